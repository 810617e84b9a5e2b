// Rebuilding the working set from a large raw history.
#include "u_public.h"
#include "u_workdm.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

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
    std::mt19937 rng(11);
    for (int i = 1; i <= drawcount; ++i) {
        p.basedm.append();
        tdraw_rec& r = p.basedm.record(p.basedm.recno());
        r.fields[0] = 2000000 + i;
        for (int f = 1; f <= 10; ++f)
            r.fields[f] = f;
        std::shuffle(r.fields + 1, r.fields + 11, rng);
    }
}

tpublic& bigstate()
{
    static tpublic pub("/tmp/");
    static const bool filled = (fill(pub), true);
    (void)filled;
    return pub;
}

// Arguments: number order (0 drawn, 1 ascending), interval style.
void BM_rebuildworkdm(benchmark::State& state)
{
    tpublic& pub = bigstate();
    tcpdatainfotype& info = pub.curdatainfo();
    info.str_playway_site = "123456789a";
    info.b_permstyle = static_cast<uint8_t>(state.range(0));
    info.b_jgcl_style = static_cast<int32_t>(state.range(1));
    info.i_jgcl_qs = 1;
    info.b_jgcl_qwh = 7;
    for (auto _ : state) {
        rebuildworkdm(pub);
        benchmark::DoNotOptimize(pub.workdm.recordcount());
    }
    state.SetItemsProcessed(state.iterations() * drawcount);
}
BENCHMARK(BM_rebuildworkdm)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({0, 2})->Unit(benchmark::kMillisecond);

} // namespace
