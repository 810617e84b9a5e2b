// The scheme optimiser's search: candidates of z_hw over six earlier draws back-tested as
// main-number kills over 200 periods. The band admits nothing, so every candidate makes the
// full pass; the search object stands beside a hand-written loop over the same values.
#include "bench_support.h"
#include "u_scfa.h"

#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

constexpr int32_t drawcount = 260;
constexpr int32_t periods = 200;
constexpr int32_t hsqs = 6;
constexpr int32_t candidates = 1000;

tpublic& scfastate()
{
    return benchstate("scfa", [](tpublic& s) { usesetkind(s, 5, 35, drawcount, 7); });
}

tscfasettings settings(const tpublic& s)
{
    tscfasettings x;
    x.kind = tscfakind::hmsh;
    x.hsqs = hsqs;
    x.from = 1;
    x.to = 35;
    x.count = 1;
    x.bandfrom = 101; // nothing passes: every candidate is a full pass
    x.bandto = 101;
    x.firstqh = s.workdm.record(drawcount - periods + 1).fields[0];
    x.lastqh = s.workdm.record(drawcount).fields[0];
    return x;
}

void BM_scfa_search(benchmark::State& state)
{
    tpublic& s = scfastate();
    s.randomgen.seed(3);
    tscfasearch search(s);
    if (!search.start(settings(s)).empty())
        state.SkipWithError("refused");
    for (auto _ : state)
        for (int32_t i = 0; i < candidates; ++i)
            search.step();
    state.SetItemsProcessed(state.iterations() * candidates);
}
BENCHMARK(BM_scfa_search)->Unit(benchmark::kMillisecond);

// The same candidates tested by a plain loop over precomputed z_hw values and drawn sets.
void BM_scfa_handloop(benchmark::State& state)
{
    tpublic& s = scfastate();
    std::vector<int32_t> hw(drawcount + 1);
    std::vector<uint64_t> drawn(drawcount + 1);
    for (int32_t r = 1; r <= drawcount; ++r) {
        const int32_t* f = s.workdm.record(r).fields;
        for (int32_t k = 1; k <= s.zcount; ++k) {
            hw[static_cast<std::size_t>(r)] += f[k];
            drawn[static_cast<std::size_t>(r)] |= uint64_t{1} << f[k];
        }
        hw[static_cast<std::size_t>(r)] %= 10;
    }
    // The range and the look-back are the user's: not known when the loop is compiled.
    int64_t modulus = 35;
    int32_t l = hsqs;
    benchmark::DoNotOptimize(modulus);
    benchmark::DoNotOptimize(l);
    std::mt19937 gen(3);
    std::uniform_int_distribution<int32_t> weight(0, 99);
    int64_t kept = 0;
    for (auto _ : state) {
        for (int32_t i = 0; i < candidates; ++i) {
            int32_t c[hsqs + 1];
            for (int32_t k = 0; k <= l; ++k)
                c[k] = weight(gen);
            int32_t hits = 0;
            for (int32_t r = drawcount - periods + 1; r <= drawcount; ++r) {
                int64_t sum = c[l];
                for (int32_t k = 1; k <= l; ++k)
                    sum += int64_t{c[k - 1]} * hw[static_cast<std::size_t>(r - k)];
                const auto v = static_cast<int32_t>(sum % modulus + 1);
                hits += !((drawn[static_cast<std::size_t>(r)] >> v) & 1u);
            }
            kept += hits * 100.0 / periods > 100.0;
        }
    }
    benchmark::DoNotOptimize(kept);
    state.SetItemsProcessed(state.iterations() * candidates);
}
BENCHMARK(BM_scfa_handloop)->Unit(benchmark::kMillisecond);

} // namespace
