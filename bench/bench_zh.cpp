// The group filter over every set of six out of 33 against ten common indicators, on one
// thread and on all, beside a hand-written loop of the same ten tests: the floor a filter
// run is measured against. The counter "accepted" must agree between them.
#include "bench_support.h"
#include "bench_zhhand.h"
#include "u_zh.h"
#include "u_zones.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <unordered_set>

namespace {

struct trange {
    std::string code;
    int32_t from, to;
    int32_t except = -1; // one value inside the range that is not accepted
};
constexpr trange commonconds[] = {
    {"z_hz", 90, 130},  {"z_jsgs", 2, 4},     {"z_zsgs", 1, 3},     {"z_dsgs", 2, 4}, {"z_kd", 20, 32},
    {"z_hw", 0, 9, 3},  {"z_maxlh", 0, 2},    {"z_jhlx", 0, 2},     {"", 1, 3} /* z_3fq_3qgs */, {"z_ac", 6, 10},
};

// A kind of six numbers out of 1..33 kept sorted, 999 random past draws (the candidate draw
// then takes the working draws across a step of the table's store) or 5,000 for the history
// test, the ten conditions in force as common indicators. z_3fq_3qgs is no name of the
// formula language, so its condition counts the numbers of the third zone with combine_count.
constexpr int32_t plaindraws = 999, historydraws = 5000;
tpublic& c33state(int32_t draws = plaindraws)
{
    return benchstate("zh_c33_6_" + std::to_string(draws), [draws](tpublic& s) {
        usesetkind(s, 6, 33, draws, 33);
        const tfqbound& zones3 = s.zones.fqbounds3();
        const std::string zone3 = "combine_count(z_num1,z_num2,z_num3,z_num4,z_num5,z_num6," +
                                  std::to_string(zones3[2] + 1) + "," + std::to_string(zones3[3]) + ")";
        for (const trange& c : commonconds) {
            tselfzbnode row;
            row.code = c.code.empty() ? zone3 : c.code;
            for (int32_t v = c.from; v <= c.to; ++v)
                if (v != c.except)
                    row.values.push_back(v);
            benchmark::DoNotOptimize(appendcondrow(s.regularzb_list, s.regularzb_count, std::move(row), *s.notifier));
        }
    });
}

// threads: state.range(0); the history test over historydraws draws when state.range(1).
void BM_filter_c33_6(benchmark::State& state)
{
    const bool history = state.range(1) != 0;
    tpublic& s = c33state(history ? historydraws : plaindraws);
    tzhpage page(s);
    page.threads = static_cast<int32_t>(state.range(0));
    if (!page.compileconds()) {
        state.SkipWithError("conditions do not compile");
        return;
    }
    page.countdm();
    page.cb_nothistory = history;
    if (history)
        page.fillhist();
    const std::vector<int32_t> nums = page.selnums();
    for (auto _ : state) {
        s.zh_result_count = 0;
        page.genzh(nums);
    }
    state.counters["accepted"] = s.zh_result_count;
    state.counters["threads"] = page.threads;
}
// threads 1, 2, 4 and 0 (as many as the machine runs); without and with the history test
BENCHMARK(BM_filter_c33_6)
    ->ArgsProduct({{1, 2, 4, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The ten tests by hand over the same sets, enumerated in place. history: the past draws'
// masks, or null.
int32_t handloop(const tfqbound& zones3, const std::unordered_set<uint64_t>* history)
{
    const thandcheck check(zones3);
    int32_t accepted = 0;
    for (int32_t a = 1; a <= 28; ++a)
        for (int32_t b = a + 1; b <= 29; ++b)
            for (int32_t c = b + 1; c <= 30; ++c)
                for (int32_t d = c + 1; d <= 31; ++d)
                    for (int32_t e = d + 1; e <= 32; ++e)
                        for (int32_t f = e + 1; f <= 33; ++f)
                            accepted += check.passes(a, b, c, d, e, f, history);
    return accepted;
}

// The history test when state.range(0).
void BM_handloop_c33_6(benchmark::State& state)
{
    const bool withhistory = state.range(0) != 0;
    tpublic& s = c33state(withhistory ? historydraws : plaindraws);
    const tfqbound zones3 = s.zones.fqbounds3();
    std::unordered_set<uint64_t> history;
    for (int32_t r = 1; r <= s.workdm.recordcount(); ++r) {
        uint64_t mask = 0;
        for (int32_t j = 1; j <= 6; ++j)
            mask |= uint64_t{1} << s.workdm.record(r).fields[j];
        history.insert(mask);
    }
    int32_t accepted = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(accepted = handloop(zones3, withhistory ? &history : nullptr));
    state.counters["accepted"] = accepted;
}
BENCHMARK(BM_handloop_c33_6)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
