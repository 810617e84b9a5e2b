// 极限条件搜索 over 10,000 draws: 50 system indicators, all 17 features, both rules
// (序列 lengths 5..15), once over every draw and once over the last 50; and the 100-step
// history validation of the same list, with the window sliding (近 50) and growing (所有期);
// 追加载入 of a list of 200,000 lines into the search list.
#include "bench_support.h"
#include "u_dialogparts.h"
#include "u_searchcond.h"

#include <QPlainTextEdit>

#include <filesystem>

namespace {

constexpr int32_t draws = 10000;

// 50 indicators: the first sums of the system catalogue, the amplitude of each, the first
// numbers.
constexpr const char* keys[] = {
    "z_hz", "z_hw", "z_wh", "z_jshe", "z_oshe", "z_zshe", "z_hshe", "z_dxqdshe", "z_dxqxshe", "z_dzxqdshe",
    "z_dzxqzshe", "z_dzxqxshe", "z_c3yshe", "z_c4yshe", "z_c5yshe", "z_0lhe", "z_1lhe", "z_2lhe", "z_gwhe",
    "z_xjhe", "z_djhe", "z_xohe", "z_dohe", "z_xzhe", "z_dzhe", "z_xhhe", "z_dhhe", "zf(z_hz)", "zf(z_hw)",
    "zf(z_wh)", "zf(z_jshe)", "zf(z_oshe)", "zf(z_zshe)", "zf(z_hshe)", "zf(z_dxqdshe)", "zf(z_dxqxshe)",
    "zf(z_dzxqdshe)", "zf(z_dzxqzshe)", "zf(z_dzxqxshe)", "zf(z_c3yshe)", "zf(z_c4yshe)", "zf(z_c5yshe)",
    "zf(z_0lhe)", "zf(z_1lhe)", "zf(z_2lhe)", "zf(z_gwhe)", "z_num1", "z_num2", "z_num3", "z_num4"};
static_assert(std::size(keys) == 50);

tpublic& searchstate()
{
    return benchstate("searchcond", [](tpublic& s) {
        std::filesystem::create_directories(s.exepath);
        fillworkset(s, draws, 10, 28);
    });
}

// The dialog's state with every feature and both rules over the last `near` draws (0: all).
tsearchcond searchwith(tpublic& s, int32_t near)
{
    tsearchcond sc(s);
    for (const char* k : keys)
        sc.searchlist.push_back("指标" + std::to_string(sc.searchlist.size() + 1) + "    " + k);
    sc.settings.features.fill(true);
    sc.settings.xl = true;
    sc.region.mode = near > 0 ? tsearchregionmode::near : tsearchregionmode::all;
    sc.region.nearqs = near;
    sc.setregion(regiontexts(s.workdm, sc.region));
    return sc;
}

// Counts the lines a command got through.
class tlinecount final : public tsearchprogress {
public:
    int32_t lines = 0;
    void setcaption(const std::string&) override {}
    bool setprogress(int32_t position, int32_t) override
    {
        lines = position;
        return true;
    }
};

void BM_searchcond_search(benchmark::State& state)
{
    tpublic& s = searchstate();
    tsearchcond sc = searchwith(s, int32_t(state.range(0)));
    tlinecount count;
    sc.progress = &count;
    bool ran = true;
    for (auto _ : state) {
        ran = sc.search() && ran;
        benchmark::DoNotOptimize(s.fitcond_count);
    }
    if (!ran || count.lines != int32_t(std::size(keys)))
        state.SkipWithError("the search did not run through every line");
    state.counters["rows"] = double(s.fitcond_count);
}
BENCHMARK(BM_searchcond_search)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_searchcond_history_100(benchmark::State& state)
{
    tpublic& s = searchstate();
    tsearchcond sc = searchwith(s, int32_t(state.range(0)));
    const thistoryparams params{std::to_string(s.workdm.record(draws - 100).fields[0]),
                                std::to_string(s.workdm.record(draws - 1).fields[0]), false};
    const auto region = std::pair{sc.fromtext, sc.totext};
    bool ran = true;
    for (auto _ : state) {
        sc.setregion(region); // the validation leaves the combos on its last window
        ran = sc.history(params, [] { return std::optional<int32_t>(); }) && ran;
        benchmark::DoNotOptimize(s.fitcond_count);
    }
    if (!ran)
        state.SkipWithError("the validation did not run to its end");
}
BENCHMARK(BM_searchcond_history_100)->Arg(50)->Arg(0)->Unit(benchmark::kMillisecond);

// A quit signal waits for the load to end: it must take seconds at most.
void BM_searchcond_appendlist(benchmark::State& state)
{
    ensureguiapp();
    const std::vector<std::string> lines(200000, "和值    z_hz");
    for (auto _ : state) {
        QPlainTextEdit memo;
        memo.setPlainText("要搜索的指标    z_hw");
        appendmemolines(&memo, lines);
        benchmark::DoNotOptimize(memo.blockCount());
    }
}
BENCHMARK(BM_searchcond_appendlist)->Unit(benchmark::kMillisecond);

} // namespace
