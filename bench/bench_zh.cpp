// The group filter over every set of six out of 33 against ten common indicators, on one
// thread and on all, beside a hand-written loop of the same ten tests: the floor a filter
// run is measured against. The counter "accepted" must agree between them.
#include "bench_support.h"
#include "u_zh.h"
#include "u_zones.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>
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
            appendcondrow(s.regularzb_list, s.regularzb_count, std::move(row), *s.notifier);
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

bool isprimeorone(int32_t n)
{
    if (n < 2)
        return n == 1;
    for (int32_t d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

// The numbers 1..33 that pass test, as bits.
template <class Test>
uint64_t numbermask(Test test)
{
    uint64_t mask = 0;
    for (int32_t n = 1; n <= 33; ++n)
        if (test(n))
            mask |= uint64_t{1} << n;
    return mask;
}

// The same ten tests written out by hand over the same sets, as tight as plain code gets:
// the sets enumerated in place, every test on the six numbers and their bit mask, the
// cheapest and most selective first, each ending the candidate when it fails.
// history: the past draws' masks, or null.
int32_t handloop(const tfqbound& zones3, const std::unordered_set<uint64_t>* history)
{
    const uint64_t odd = numbermask([](int32_t n) { return n % 2 == 1; });
    const uint64_t prime = numbermask(isprimeorone);
    const uint64_t big = numbermask([](int32_t n) { return n > 16; });
    const uint64_t zone3 = numbermask([&](int32_t n) { return n > zones3[2] && n <= zones3[3]; });
    const auto within = [](int32_t v, int32_t lo, int32_t hi) { return static_cast<uint32_t>(v - lo) <= static_cast<uint32_t>(hi - lo); };
    int32_t accepted = 0;
    for (int32_t a = 1; a <= 28; ++a)
        for (int32_t b = a + 1; b <= 29; ++b)
            for (int32_t c = b + 1; c <= 30; ++c)
                for (int32_t d = c + 1; d <= 31; ++d)
                    for (int32_t e = d + 1; e <= 32; ++e)
                        for (int32_t f = e + 1; f <= 33; ++f) {
                            if (f - a < 20) // z_kd
                                continue;
                            const int32_t hz = a + b + c + d + e + f;
                            if (!within(hz, 90, 130) || hz % 10 == 3)
                                continue;
                            const uint64_t mask = (uint64_t{1} << a) | (uint64_t{1} << b) | (uint64_t{1} << c) |
                                                  (uint64_t{1} << d) | (uint64_t{1} << e) | (uint64_t{1} << f);
                            if (!within(std::popcount(mask & odd), 2, 4) || !within(std::popcount(mask & big), 2, 4) ||
                                !within(std::popcount(mask & prime), 1, 3) || !within(std::popcount(mask & zone3), 1, 3))
                                continue;
                            if (mask & (mask >> 1) & (mask >> 2)) // three in a row: z_maxlh > 2
                                continue;
                            const int32_t jhlx = (a & b & 1) + (b & c & 1) + (c & d & 1) + (d & e & 1) + (e & f & 1);
                            if (jhlx > 2)
                                continue;
                            const uint64_t diffs = (mask >> a) | (mask >> b) | (mask >> c) | (mask >> d) | (mask >> e) | (mask >> f);
                            accepted += within(std::popcount(diffs & ~uint64_t{1}) - 5, 6, 10) &&
                                        !(history && history->contains(mask));
                        }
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
