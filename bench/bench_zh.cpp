// The group filter over every set of six out of 33 against ten common indicators, on one
// thread and on all, beside a hand-written loop of the same ten tests: the floor a filter
// run is measured against. The counter "accepted" must agree between them.
#include "bench_support.h"
#include "u_zh.h"
#include "u_zones.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>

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
// then takes the working draws across a step of the table's store), the ten
// conditions in force as common indicators. z_3fq_3qgs is no name of the formula language,
// so its condition counts the numbers of the third zone with combine_count.
tpublic& c33state()
{
    return benchstate("zh_c33_6", [](tpublic& s) {
        usesetkind(s, 6, 33, 999, 33);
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

void BM_filter_c33_6(benchmark::State& state)
{
    tpublic& s = c33state();
    tzhpage page(s);
    page.threads = static_cast<int32_t>(state.range(0));
    if (!page.compileconds()) {
        state.SkipWithError("conditions do not compile");
        return;
    }
    page.countdm();
    const std::vector<int32_t> nums = page.selnums();
    for (auto _ : state) {
        s.zh_result_count = 0;
        page.genzh(nums);
    }
    state.counters["accepted"] = s.zh_result_count;
    state.counters["threads"] = page.threads;
}
// threads 1 and 0 (as many as the machine runs)
BENCHMARK(BM_filter_c33_6)->Arg(1)->Arg(2)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

bool isprimeorone(int32_t n)
{
    if (n < 2)
        return n == 1;
    for (int32_t d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

// The same ten tests written out by hand over the same sets.
int32_t handloop(const tfqbound& zones3)
{
    int32_t accepted = 0;
    int32_t g[6];
    for (g[0] = 1; g[0] <= 28; ++g[0])
        for (g[1] = g[0] + 1; g[1] <= 29; ++g[1])
            for (g[2] = g[1] + 1; g[2] <= 30; ++g[2])
                for (g[3] = g[2] + 1; g[3] <= 31; ++g[3])
                    for (g[4] = g[3] + 1; g[4] <= 32; ++g[4])
                        for (g[5] = g[4] + 1; g[5] <= 33; ++g[5]) {
                            int32_t hz = 0, js = 0, zs = 0, ds = 0, zone3 = 0, maxlh = 1, run = 1, jhlx = 0;
                            uint64_t mask = 0;
                            for (int j = 0; j < 6; ++j) {
                                const int32_t n = g[j];
                                hz += n;
                                js += n % 2;
                                zs += isprimeorone(n);
                                ds += n > 16;
                                zone3 += n > zones3[2] && n <= zones3[3];
                                mask |= uint64_t{1} << n;
                                if (j > 0) {
                                    run = n - g[j - 1] == 1 ? run + 1 : 1;
                                    maxlh = std::max(maxlh, run);
                                    jhlx += n % 2 && g[j - 1] % 2;
                                }
                            }
                            uint64_t diffs = 0;
                            for (int j = 0; j < 6; ++j)
                                diffs |= mask >> g[j];
                            const int32_t ac = std::popcount(diffs & ~uint64_t{1}) - 5;
                            const int32_t kd = g[5] - g[0];
                            accepted += hz >= 90 && hz <= 130 && js >= 2 && js <= 4 && zs >= 1 && zs <= 3 &&
                                        ds >= 2 && ds <= 4 && kd >= 20 && hz % 10 != 3 && maxlh <= 2 &&
                                        jhlx <= 2 && zone3 >= 1 && zone3 <= 3 && ac >= 6 && ac <= 10;
                        }
    return accepted;
}

void BM_handloop_c33_6(benchmark::State& state)
{
    const tfqbound zones3 = c33state().zones.fqbounds3();
    int32_t accepted = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(accepted = handloop(zones3));
    state.counters["accepted"] = accepted;
}
BENCHMARK(BM_handloop_c33_6)->Unit(benchmark::kMillisecond);

} // namespace
