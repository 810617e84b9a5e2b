// Rebuilding the working set from a large raw history.
#include "bench_support.h"
#include "u_workdm.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int drawcount = 100000;

// A state holding 100,000 ten-place draws of the ziZIz kind.
void fill(tpublic& p)
{
    tcpstyle& cp = p.cpstylelist[0];
    cp.cpname = "ziZIz";
    cp.zhgs = 10;
    cp.zh_from = 1;
    cp.zh_to = 10;
    p.cur_cpindex = 0;
    p.cp_zcount = 10;
    p.zmin = 1;
    p.zmax = 10;
    appendrandomdraws(p.basedm, drawcount, 10, 11);
}

// Arguments: number order (0 drawn, 1 ascending), interval style.
void BM_rebuildworkdm(benchmark::State& state)
{
    tpublic& pub = benchstate("workdm", fill);
    tcpdatainfotype& info = pub.curdatainfo();
    info.str_playway_site = "123456789a";
    info.b_permstyle = static_cast<uint8_t>(state.range(0));
    info.b_jgcl_style = static_cast<int32_t>(state.range(1));
    info.i_jgcl_qs = 1;
    info.b_jgcl_qwh = 7;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rebuildworkdm(pub));
        benchmark::DoNotOptimize(pub.workdm.recordcount());
    }
    state.SetItemsProcessed(state.iterations() * drawcount);
}
BENCHMARK(BM_rebuildworkdm)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({0, 2})->Unit(benchmark::kMillisecond);

} // namespace
