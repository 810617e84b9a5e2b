// The statistics rows of a chart column over a 10,000-draw working set: the value
// statistics walked once per value and routine, as the per-value routines do, against
// every value settled in one walk; and the latest record of each value.
#include "bench_support.h"
#include "u_btree_node.h"
#include "u_tjgs.h"

#include <array>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int32_t drawcount = 10000;
constexpr int32_t lo = 0, hi = 9; // the values of the column

// 10,000 random draws of five numbers 1..10 and the column formula, cursor on the last.
struct tbenchstate {
    tpublic& s = benchstate("tjgs", drawcount, 5, 7);
    std::vector<tnodeptr> formulas;

    tbenchstate()
    {
        formulas.push_back(s.mycompiler.compile("(z_num1+z_num2*3)%10"));
        s.workdm.last();
    }
};

tbenchstate& state()
{
    static tbenchstate b;
    return b;
}

void BM_tjgs_pervalue(benchmark::State& st)
{
    tbenchstate& b = state();
    for (auto _ : st) {
        int64_t total = 0;
        for (int32_t v = lo; v <= hi; ++v) {
            int32_t avg = 0, max = 0;
            total += tjgs_hits(b.s, v, b.formulas, 1, 1) + tjgs_maxrun(b.s, v, b.formulas, 1, 1) +
                     tjgs_curyl(b.s, v, b.formulas, 1, 1);
            tjgs_yl(b.s, v, b.formulas, avg, max, 1, 1);
            total += avg + max;
        }
        benchmark::DoNotOptimize(total);
    }
    st.SetItemsProcessed(st.iterations() * drawcount);
}
BENCHMARK(BM_tjgs_pervalue)->Unit(benchmark::kMillisecond);

void BM_tjgs_stats(benchmark::State& st)
{
    tbenchstate& b = state();
    for (auto _ : st)
        benchmark::DoNotOptimize(tjgs_stats(b.s, b.formulas, 1, 1, lo, hi));
    st.SetItemsProcessed(st.iterations() * drawcount);
}
BENCHMARK(BM_tjgs_stats)->Unit(benchmark::kMillisecond);

// A value that is seldom drawn makes the walk long.
void BM_tjgs_lastrecno(benchmark::State& st)
{
    tbenchstate& b = state();
    std::array<int32_t, 20> recnos{};
    for (auto _ : st) {
        tjgs_lastrecno(b.s, recnos, drawcount, 19, 0, 1, b.formulas);
        benchmark::DoNotOptimize(recnos);
    }
    st.SetItemsProcessed(st.iterations() * drawcount);
}
BENCHMARK(BM_tjgs_lastrecno)->Unit(benchmark::kMillisecond);

} // namespace
