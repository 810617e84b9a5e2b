// A simple ("[q]") formula of five terms over every draw of a 10,000-draw working set,
// read from the compiled cache and read afresh each time.
#include "bench_support.h"
#include "u_gs.h"
#include "u_zbvalue.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t drawcount = 10000;
constexpr const char* formula = "[-1]z_num1+z_num2*3-z_hz%7+(z_num3>5)";

// A state with 10,000 random draws of five numbers 1..10 in the working set.
tpublic& state() { return benchstate("gs", drawcount, 5, 11); }

template <bool cached>
void evaluateall(benchmark::State& st)
{
    tpublic& s = state();
    timeeverydraw(st, s.workdm, drawcount, [&] {
        int32_t v = 0;
        if (cached)
            benchmark::DoNotOptimize(s.mygs.check(s, formula, v));
        else
            benchmark::DoNotOptimize(s.mygs.scan(s, formula, v));
        return v;
    });
    st.SetItemsProcessed(st.iterations() * drawcount);
}

void BM_gs_cached(benchmark::State& st) { evaluateall<true>(st); }
void BM_gs_uncached(benchmark::State& st) { evaluateall<false>(st); }
BENCHMARK(BM_gs_cached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_gs_uncached)->Unit(benchmark::kMillisecond);

// The amplitude routine as the group filter calls it, once per draw.
void BM_gs_getzf(benchmark::State& st)
{
    tpublic& s = state();
    timeeverydraw(st, s.workdm, drawcount, [&] { return gs_getzf(s, false, "z_num1+z_num2"); });
    st.SetItemsProcessed(st.iterations() * drawcount);
}
BENCHMARK(BM_gs_getzf)->Unit(benchmark::kMillisecond);

} // namespace
