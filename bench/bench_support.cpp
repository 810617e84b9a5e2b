#include "bench_support.h"

#include "u_zones.h"

#include <QApplication>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

void appendrandomdraws(t_s_dm& dm, int32_t count, int32_t places, uint32_t seed)
{
    std::mt19937 rng(seed);
    int32_t nums[10];
    for (int32_t i = 1; i <= count; ++i) {
        dm.append();
        tdraw_rec& r = dm.editrecord(dm.recno());
        r.fields[0] = 2000000 + i;
        std::iota(std::begin(nums), std::end(nums), 1);
        std::shuffle(std::begin(nums), std::end(nums), rng);
        std::copy(nums, nums + places, r.fields + 1);
    }
}

void usesetkind(tpublic& s, int32_t k, int32_t hi, int32_t count, uint32_t seed)
{
    s.zmin = 1;
    s.zmax = hi;
    s.zcount = k;
    s.curdatainfo().b_permstyle = 1;
    s.curcp().ltorsz = 1;
    buildfqtables(s);
    t_s_dm& dm = s.workdm;
    std::mt19937 rng(seed);
    std::vector<int32_t> nums(static_cast<std::size_t>(hi));
    for (int32_t i = 1; i <= count; ++i) {
        std::iota(nums.begin(), nums.end(), 1);
        std::shuffle(nums.begin(), nums.end(), rng);
        std::sort(nums.begin(), nums.begin() + k);
        dm.append();
        tdraw_rec& r = dm.editrecord(dm.recno());
        r.fields[0] = 2000000 + i;
        std::copy(nums.begin(), nums.begin() + k, r.fields + 1);
    }
}

void fillworkset(tpublic& s, int32_t count, int32_t places, uint32_t seed)
{
    s.zcount = places;
    s.zmin = 1;
    s.zmax = 10;
    appendrandomdraws(s.workdm, count, places, seed);
}

tpublic& benchstate(const std::string& name, const std::function<void(tpublic&)>& fill)
{
    static std::map<std::string, std::unique_ptr<tpublic>> states;
    std::unique_ptr<tpublic>& s = states[name];
    if (!s) {
        s = std::make_unique<tpublic>((std::filesystem::temp_directory_path() / ("ziz_bench_" + name)).string());
        fill(*s);
    }
    return *s;
}

tpublic& benchstate(const std::string& name, int32_t count, int32_t places, uint32_t seed)
{
    return benchstate(name, [=](tpublic& s) { fillworkset(s, count, places, seed); });
}

void setperdraw(benchmark::State& state, int32_t count)
{
    state.counters["per_draw"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ensureguiapp()
{
    static int argc = 1;
    static char name[] = "ziz_bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return;
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Never destroyed: Qt's own globals are gone by the time statics are torn down.
    new QApplication(argc, argv);
}
