// The follow rankings of the prediction pages over a 10,000-draw history, as a back-test
// calls them once per issue; "per_draw" is the time per draw of the history.
#include "u_follow.h"
#include "u_public.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <numeric>
#include <random>

namespace {

constexpr int drawcount = 10000;

// 10,000 ziZIz draws (ten places, numbers 1..10); the cursor on the last one.
tpublic& followstate()
{
    static tpublic pub("/tmp/");
    static const bool filled = [] {
        pub.zcount = 10;
        pub.zmin = 1;
        pub.zmax = 10;
        std::mt19937 rng(7);
        int32_t order[10];
        std::iota(order, order + 10, 1);
        for (int i = 1; i <= drawcount; ++i) {
            pub.workdm.append();
            tdraw_rec& r = pub.workdm.record(pub.workdm.recno());
            r.fields[0] = 2000000 + i;
            std::shuffle(order, order + 10, rng);
            std::copy(order, order + 10, r.fields + 1);
        }
        pub.magicgs = {"z_num1", "z_num2", "z_hz", "z_num1*z_num2"};
        return true;
    }();
    (void)filled;
    pub.workdm.last();
    return pub;
}

void perdraw(benchmark::State& state)
{
    state.counters["per_draw"] =
        benchmark::Counter(drawcount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_sh_gsfollow(benchmark::State& state)
{
    tpublic& s = followstate();
    const int32_t variant = static_cast<int32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(sh_gsfollow(s, "(z_num1+z_num2)%10", 0, 9, variant));
    perdraw(state);
}
BENCHMARK(BM_sh_gsfollow)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_tj_hmfollow(benchmark::State& state)
{
    tpublic& s = followstate();
    const bool anyorder = state.range(0) != 0;
    tfollowranks ranked{};
    for (auto _ : state) {
        tj_hmfollow(s, ranked, "100", anyorder, 0, 1, 1, 1);
        benchmark::DoNotOptimize(ranked);
    }
    perdraw(state);
}
BENCHMARK(BM_tj_hmfollow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
