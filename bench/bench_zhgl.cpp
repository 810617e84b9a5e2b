// The plans page's apply step: an item of three formula groups of ten parts each (a
// 直选复式 plan over 1..10), periods 1,000, cycle 3, over 1,000 draws; one plain run and
// one apply with the dynamic scheme choice (twenty runs and the shown one).
#include "bench_support.h"
#include "u_quitflag.h"
#include "u_zhgl.h"
#include "u_zhgl_ssjh.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t drawcount = 1000;

// The item over draws random draws, its periods every draw from the last periods on.
struct tbenchplans {
    tpublic& s;
    tzhgl z;
    tssjhcontrols c;

    tbenchplans(const std::string& name, int32_t draws, int32_t periods, const char* type = "直选复式",
                int32_t groups = 3)
        : s(benchstate(name, draws, 3, 7)), z(s)
    {
        s.zmin = 1;
        s.zmax = 10;
        s.randomgen.seed(41);
        tplanrandomgen random(s.randomgen);
        tzhgl_ssjh_item_data& it = s.zhgl_ssjh.items[0];
        it.mm = "直选";
        it.item_type = type;
        it.hmgs = 5;
        it.zq = 3;
        it.qs = periods;
        for (std::string& gs : it.gs)
            gs = randomformula(100, groups, defaultsearchgszb(), random); // groups of 10 parts
        c = {0, 0, it.qs, it.hmgs, it.zq, false, 0};
    }
};

tbenchplans& plans()
{
    static tbenchplans b("zhgl", drawcount, 1000);
    return b;
}

void BM_zhgl_run(benchmark::State& state)
{
    tbenchplans& b = plans();
    for (auto _ : state) {
        tssjhrun r;
        benchmark::DoNotOptimize(b.z.runssjh(0, r));
        benchmark::DoNotOptimize(r.lines.size());
    }
    tssjhrun r;
    benchmark::DoNotOptimize(b.z.runssjh(0, r));
    state.counters["plans"] = r.count;
}
BENCHMARK(BM_zhgl_run)->Unit(benchmark::kMillisecond);

void BM_zhgl_applywithchoice(benchmark::State& state)
{
    tbenchplans& b = plans();
    b.s.zhgl_ssjh.set[ssjh_dym] = 1;
    for (auto _ : state) {
        std::vector<std::string> memo;
        benchmark::DoNotOptimize(applyssjh(b.z, 0, b.c, memo));
        benchmark::DoNotOptimize(memo.size());
    }
    b.s.zhgl_ssjh.set[ssjh_dym] = 0;
}
BENCHMARK(BM_zhgl_applywithchoice)->Unit(benchmark::kMillisecond);

// 动态显示方案 over 100,000 and 1,000,000 draws (periods: every draw), as each showing of
// the tab runs it: the twenty scheme runs and the shown one, and the same when the session ends as it starts (the runs once
// read no quit flag and went to their end).
struct tbigplans : tbenchplans {
    explicit tbigplans(int32_t draws) : tbenchplans("zhglbig" + std::to_string(draws), draws, draws) {}
};

void BM_zhgl_dym(benchmark::State& state)
{
    tbigplans& b = drawsfixture<tbigplans>(state.range(0));
    b.s.zhgl_ssjh.set[ssjh_dym] = 1;
    for (auto _ : state) {
        std::vector<std::string> memo;
        benchmark::DoNotOptimize(applyssjh(b.z, 0, b.c, memo));
    }
    b.s.zhgl_ssjh.set[ssjh_dym] = 0;
}
BENCHMARK(BM_zhgl_dym)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same with an item whose hit test reads an indicator of each draw (和值, one group):
// its range and its values are the same for the twenty runs.
struct tbigindicatorplans : tbenchplans {
    explicit tbigindicatorplans(int32_t draws)
        : tbenchplans("zhglbigzb" + std::to_string(draws), draws, draws, "和值 z_hz", 1)
    {
    }
};

void BM_zhgl_dym_indicator(benchmark::State& state)
{
    tbigindicatorplans& b = drawsfixture<tbigindicatorplans>(state.range(0));
    b.s.zhgl_ssjh.set[ssjh_dym] = 1;
    for (auto _ : state) {
        std::vector<std::string> memo;
        benchmark::DoNotOptimize(applyssjh(b.z, 0, b.c, memo));
    }
    b.s.zhgl_ssjh.set[ssjh_dym] = 0;
}
BENCHMARK(BM_zhgl_dym_indicator)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_zhgl_dym_stopped(benchmark::State& state)
{
    tbigplans& b = drawsfixture<tbigplans>(state.range(0));
    b.s.zhgl_ssjh.set[ssjh_dym] = 1;
    requestquit();
    for (auto _ : state) {
        std::vector<std::string> memo;
        try {
            benchmark::DoNotOptimize(applyssjh(b.z, 0, b.c, memo));
            state.SkipWithError("the run did not stop");
        } catch (const equit&) {
        }
    }
    clearquitrequest();
    b.s.zhgl_ssjh.set[ssjh_dym] = 0;
}
BENCHMARK(BM_zhgl_dym_stopped)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
