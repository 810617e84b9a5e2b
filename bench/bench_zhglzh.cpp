// The plans page's group forecast (a 不定位胆码 plan over the 3,003 groups of 5 out of 15,
// kept sorted) and its formula search (candidates over a range of 10 values, a period of
// 100 draws, one "$" part a formula).
#include "bench_support.h"
#include "u_zhgl.h"
#include "u_zhglsearch.h"
#include "u_zhglzh.h"

#include <benchmark/benchmark.h>

namespace {

void plainitem(tpublic& s, int32_t qs)
{
    tzhgl_ssjh_item_data& it = s.zhgl_ssjh.items[0];
    it.mm = "胆码";
    it.item_type = "不定位胆码";
    it.hmgs = 3;
    it.zq = 3;
    it.qs = qs;
    it.gs[0] = "13.15";
}

void BM_zhgl_groupforecast(benchmark::State& state)
{
    tpublic& s = benchstate("zhglzh", [](tpublic& p) {
        usesetkind(p, 5, 15, 100, 41);
        p.curdatainfo().b_permstyle = 1;
        plainitem(p, 50);
    });
    tzhgl z(s);
    tssjhrun r;
    benchmark::DoNotOptimize(z.runssjh(0, r));
    tzhglgroups list(s);
    for (auto _ : state) {
        list.yctozh(z, 0, "3", 0, true);
        benchmark::DoNotOptimize(list.groups.size());
    }
    state.counters["groups"] = static_cast<double>(list.groups.size());
}
BENCHMARK(BM_zhgl_groupforecast)->Unit(benchmark::kMillisecond);

void BM_zhgl_formulasearch(benchmark::State& state)
{
    tpublic& s = benchstate("zhglsearch", [](tpublic& p) {
        fillworkset(p, 200, 3, 41);
        p.zmin = 1;
        p.zmax = 10;
        plainitem(p, 100);
    });
    s.randomgen.seed(41);
    tzhgl z(s);
    tsearchbounds b;
    b.count = 1;
    b.zqlfrom = 101; // nothing is kept: every step is a whole candidate
    tzhglsearch search(z, 0, b);
    for (auto _ : state)
        benchmark::DoNotOptimize(search.step());
    state.counters["candidates"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_zhgl_formulasearch)->Unit(benchmark::kMicrosecond);

} // namespace
