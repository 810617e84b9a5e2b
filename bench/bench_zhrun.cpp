// The filter run of the number-group page end to end (compile, history set, back-test
// split, generation, restore point, result page): 常规过滤 over every set of six out of 33
// against the ten common indicators of the plain filter benchmark plus 不允许所有主号与历史
// 完全相同 over 10,000 draws, and 继续过滤 over 1,000,000 groups on one thread and more,
// beside a hand-written loop of the same ten tests over that list.
#include "bench_support.h"
#include "bench_zhhand.h"
#include "u_zh.h"
#include "u_zhgen.h"
#include "u_zones.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <random>
#include <string>

namespace {

// The ten conditions as ticked rows of the common-indicator table: code, first and last
// accepted value, one value left out inside (or -1).
struct tcommon {
    const char* code;
    int32_t from, to, except;
};
constexpr tcommon commons[] = {
    {"z_hz", 90, 130, -1}, {"z_jsgs", 2, 4, -1}, {"z_zsgs", 1, 3, -1}, {"z_dsgs", 2, 4, -1}, {"z_kd", 20, 32, -1},
    {"z_hw", 0, 9, 3},     {"z_maxlh", 0, 2, -1}, {"z_jhlx", 0, 2, -1}, {nullptr, 1, 3, -1}, {"z_ac", 6, 10, -1},
};

// Six out of 1..33 kept sorted, 10,000 random past draws.
tpublic& runstate()
{
    return benchstate("zhrun_c33_6", [](tpublic& s) {
        std::filesystem::create_directories(s.exepath);
        usesetkind(s, 6, 33, 10000, 10000);
    });
}

// The page with the ten common indicators ticked (z_3fq_3qgs, no name of the formula
// language, as the count of numbers in the third zone).
void tickcommons(tzhpage& page)
{
    const tfqbound& zones3 = page.pub.zones.fqbounds3();
    const std::string zone3 = "combine_count(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6," + std::to_string(zones3[2] + 1) +
                              "," + std::to_string(zones3[3]) + ")";
    page.tloadzbinfo_count = 0;
    for (const tcommon& c : commons) {
        tloadzbinfo_data& row = page.tloadzbinfo[static_cast<std::size_t>(page.tloadzbinfo_count++)];
        row.code = c.code ? c.code : zone3;
        row.selected = 1;
        for (int32_t v = c.from; v <= c.to; ++v)
            if (v != c.except)
                row.values.push_back(v);
    }
}

void BM_filterrun_c33_6_history(benchmark::State& state)
{
    tpublic& s = runstate();
    tzhpage page(s);
    tickcommons(page);
    page.cb_nothistory = state.range(1) != 0;
    page.threads = static_cast<int32_t>(state.range(0));
    page.b_filterclick(false); // threads started, second list made
    for (auto _ : state) {
        state.PauseTiming();
        page.waitrestorepoint(); // the user looks at the result while it goes to disk
        state.ResumeTiming();
        page.b_filterclick(false);
    }
    state.counters["accepted"] = s.zh_result_count;
}
// threads (1, all) and the history test (on, off)
BENCHMARK(BM_filterrun_c33_6_history)->Args({1, 1})->Args({0, 1})->Args({1, 0})->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The first 1,000,000 sets of six out of 1..33, in the order the filter enumerates them.
const std::vector<tzh_result_item>& firstmillion()
{
    static const std::vector<tzh_result_item> groups = [] {
        std::vector<tzh_result_item> list;
        list.reserve(1000000);
        std::vector<int32_t> entries(33);
        std::iota(entries.begin(), entries.end(), 1);
        for (tcombcursor cur(entries, 6); list.size() < 1000000; cur.next()) {
            tzh_result_item& g = list.emplace_back();
            g.fill(0);
            std::copy(cur.group(), cur.group() + 6, g.begin());
        }
        return list;
    }();
    return groups;
}

// 继续过滤 over the first 1,000,000 sets of six out of 33, refilled before each run; threads:
// state.range(0).
void BM_contfilter_1m(benchmark::State& state)
{
    tpublic& s = runstate();
    tzhpage page(s);
    tickcommons(page);
    page.threads = static_cast<int32_t>(state.range(0));
    const std::vector<tzh_result_item>& groups = firstmillion();
    const auto refill = [&] {
        std::copy(groups.begin(), groups.end(), &s.zh_result->row(1));
        s.zh_result_count = static_cast<int32_t>(groups.size());
    };
    // The page has run once, as after a user's first click: its threads are started and its
    // second list is there.
    refill();
    page.b_contfilterclick();
    int32_t kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        refill();
        page.waitrestorepoint(); // the user looks at the result while it goes to disk
        state.ResumeTiming();
        page.b_contfilterclick();
        kept = s.zh_result_count;
    }
    state.counters["kept"] = kept;
    state.counters["threads"] = page.threads;
}
// threads 1, 2, 4 and 0 (as many as the machine runs)
BENCHMARK(BM_contfilter_1m)->Arg(1)->Arg(2)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The same ten tests written out by hand over the same list, on one thread: the floor of
// 继续过滤 on one thread. The counter "kept" must agree with BM_contfilter_1m's.
void BM_handloop_list_1m(benchmark::State& state)
{
    const thandcheck check(runstate().zones.fqbounds3());
    const std::vector<tzh_result_item>& groups = firstmillion();
    std::vector<tzh_result_item> kept(groups.size());
    std::size_t count = 0;
    for (auto _ : state) {
        count = 0;
        for (const tzh_result_item& g : groups)
            if (check.passes(g[0], g[1], g[2], g[3], g[4], g[5]))
                kept[count++] = g;
        benchmark::DoNotOptimize(kept.data());
    }
    state.counters["kept"] = static_cast<double>(count);
}
BENCHMARK(BM_handloop_list_1m)->Unit(benchmark::kMillisecond);

} // namespace
