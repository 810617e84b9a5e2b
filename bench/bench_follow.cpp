// The follow rankings of the prediction pages over a 10,000-draw history, as a back-test
// calls them once per issue; "per_draw" is the time per draw of the history.
#include "bench_support.h"
#include "u_follow.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int drawcount = 10000;

// 10,000 ziZIz draws (ten places, numbers 1..10); the cursor on the last one.
tpublic& followstate()
{
    tpublic& pub = benchstate("follow", [](tpublic& s) {
        fillworkset(s, drawcount, 10, 7);
        s.magicgs = {"z_num1", "z_num2", "z_hz", "z_num1*z_num2"};
    });
    pub.workdm.last();
    return pub;
}

void BM_sh_gsfollow(benchmark::State& state)
{
    tpublic& s = followstate();
    const int32_t variant = static_cast<int32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(sh_gsfollow(s, "(z_num1+z_num2)%10", 0, 9, variant));
    setperdraw(state, drawcount);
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
    setperdraw(state, drawcount);
}
BENCHMARK(BM_tj_hmfollow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
