// The data transform of a long history and the kill recommendation search over it.
#include "bench_support.h"
#include "u_bh.h"
#include "u_bhgrid.h"
#include "u_bhsearch.h"
#include "u_workdm.h"

#include <benchmark/benchmark.h>

namespace {

// A 6-of-33 kind whose raw draws are the working draws, so that a rebuild gives them again.
void sixof33(tpublic& s, int32_t count)
{
    usesetkind(s, 6, 33, count, 33);
    tcpstyle& cp = s.curcp();
    cp.zhgs = 6;
    cp.zh_from = 1;
    cp.zh_to = 33;
    s.cp_zcount = 6;
    s.curdatainfo().str_playway_site = "123456";
    s.curdatainfo().b_permstyle = 0;
    s.workdm.copyto(s.basedm);
}

// The order lists of one parameter plus a transform of every draw; argument: draws.
void BM_bhtransform(benchmark::State& state)
{
    const auto count = static_cast<int32_t>(state.range(0));
    tpublic& pub = benchstate("bh" + std::to_string(count), [count](tpublic& s) { sixof33(s, count); });
    t_s_dm source;
    pub.workdm.copyto(source);
    tbhlists lists;
    for (auto _ : state) {
        benchmark::DoNotOptimize(buildbhlists(pub, 2, lists));
        permutebhlists(lists, 3);
        transformdraws(lists, pub.zmin, pub.zcount, source, pub.workdm, 2, count);
        benchmark::DoNotOptimize(pub.workdm.record(count).fields[1]);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_bhtransform)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The number table of the transform page (sg_bhdb) over 100,000 and 1,000,000 draws of a
// 6-of-33 kind, and the texts of one screen of it.
void BM_bhtable(benchmark::State& state)
{
    const auto count = static_cast<int32_t>(state.range(0));
    tpublic& pub = benchstate("bh" + std::to_string(count), [count](tpublic& s) { sixof33(s, count); });
    for (auto _ : state) {
        const tbhtable t = bhtable(pub);
        int64_t chars = 0;
        for (int32_t r = t.rows - 40; r < t.rows; ++r)
            for (int32_t c = 0; c < t.cols; ++c)
                chars += static_cast<int64_t>(t.cell(c, r).size());
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(BM_bhtable)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// 变换荐杀 over 20 targets, parameters 1..100 and the 33 transforms: 66,000 transforms.
void BM_bhsearch(benchmark::State& state)
{
    tpublic& pub = benchstate("bhsearch", [](tpublic& s) { sixof33(s, 1000); });
    tsilentnotifier quiet;
    tnotifier* before = pub.notifier;
    pub.notifier = &quiet;
    tbhsearchset set;
    set.pmin = 1;
    set.pmax = 100;
    set.from = 1000 - 20;
    set.to = 1000 - 1;
    set.left = set.right = true;
    for (auto _ : state)
        benchmark::DoNotOptimize(bhsearch(pub, tbhsearchkind::zntj, set));
    pub.notifier = before;
    state.SetItemsProcessed(state.iterations() * 66000);
}
BENCHMARK(BM_bhsearch)->Unit(benchmark::kMillisecond);

} // namespace
