// The prediction page's runs over the newest 100 of 10,000 draws: 20 magic kill/fix items
// and 魔力胆组 with 20 schemes, each against the per-cell baseline that calls sh_gsfollow or
// tj_hmfollow once per cell.
#include "bench_support.h"
#include "u_follow.h"
#include "u_predict.h"
#include "u_quitflag.h"
#include "u_workdm.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int drawcount = 10000;
constexpr int tested = 100;
constexpr int items = 20;
constexpr int schemes = 20;

// 10,000 draws of three numbers 1..10.
tpublic& predictstate()
{
    tpublic& pub = benchstate("predict", [](tpublic& s) {
        fillworkset(s, drawcount, 3, 11);
        s.magicgs = {"z_num1", "z_num2", "z_hz", "z_num1*z_num2"};
    });
    pub.workdm.last();
    return pub;
}

// Half the items kill numbers, half kill values of five indicators; all by the magic method.
tmlszh_fa magicscheme()
{
    static constexpr const char* codes[5] = {"z_hw", "z_kd", "z_num1", "z_num2%5", "z_hz%10"};
    tmlszh_fa fa;
    fa.count = items;
    for (int i = 0; i < items; ++i) {
        tmlszh_fa_data& item = fa.items[static_cast<std::size_t>(i)];
        item.method = 0;
        item.algorithm = i % 4;
        if (i % 2 == 0) {
            item.kind = mlszh_shqm;
            item.qzfrom = 1;
            item.qzto = 10;
        } else {
            item.kind = mlszh_zbsz;
            item.zb = codes[(i / 2) % 5];
            item.caption = item.zb;
            item.qzfrom = 0;
            item.qzto = 9;
        }
    }
    return fa;
}

int32_t startissue(const tpublic& s)
{
    return s.workdm.record(drawcount - tested + 1).fields[0];
}

void BM_predict_mlszhrun(benchmark::State& state)
{
    tpublic& s = predictstate();
    const tmlszh_fa fa = magicscheme();
    for (auto _ : state)
        benchmark::DoNotOptimize(mlszhrun(s, fa, startissue(s), false));
}
BENCHMARK(BM_predict_mlszhrun)->Unit(benchmark::kMillisecond);

// One sh_gsfollow call per cell.
void BM_predict_mlszh_percell(benchmark::State& state)
{
    tpublic& s = predictstate();
    const tmlszh_fa fa = magicscheme();
    for (auto _ : state) {
        tforecastrow forecast(s.workdm);
        int64_t total = 0;
        for (int32_t r = drawcount - tested + 1; r <= drawcount + 1; ++r) {
            s.workdm.setrecno(r);
            for (int i = 0; i < items; ++i) {
                const tmlszh_fa_data& item = fa.items[static_cast<std::size_t>(i)];
                total += sh_gsfollow(s, item.numberkind() ? "(z_num1+z_num2)%10" : item.zb, item.qzfrom, item.qzto,
                                     item.algorithm);
            }
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_predict_mlszh_percell)->Unit(benchmark::kMillisecond);

void BM_predict_mldzrun(benchmark::State& state)
{
    tpublic& s = predictstate();
    for (auto _ : state)
        benchmark::DoNotOptimize(mldzrun(s, startissue(s), 1, schemes, 3));
}
BENCHMARK(BM_predict_mldzrun)->Unit(benchmark::kMillisecond);

// One tj_hmfollow call per cell.
void BM_predict_mldz_percell(benchmark::State& state)
{
    tpublic& s = predictstate();
    for (auto _ : state) {
        tforecastrow forecast(s.workdm);
        tfollowranks ranked{};
        int64_t total = 0;
        for (int32_t r = drawcount - tested + 1; r <= drawcount + 1; ++r) {
            s.workdm.setrecno(r);
            for (int32_t step = 1; step <= schemes; ++step) {
                tj_hmfollow(s, ranked, "1", true, 0, 1, 1, step);
                total += ranked[1];
            }
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_predict_mldz_percell)->Unit(benchmark::kMillisecond);

// 魔力定杀组合 from the first of 100,000 and 1,000,000 draws when the session ends as it starts
// (the run once read no quit flag and went to its end), and the run itself at 100,000.
tpublic& bigpredict(int64_t draws)
{
    return benchstate("predictbig" + std::to_string(draws), [draws](tpublic& s) {
        fillworkset(s, static_cast<int32_t>(draws), 3, 11);
        s.magicgs = {"z_num1", "z_num2", "z_hz", "z_num1*z_num2"};
    });
}

// A lotto kind of 6 numbers out of 1..33 with draws draws: nearly every draw is its own key.
tpublic& lottopredict(int64_t draws)
{
    return benchstate("predictlotto" + std::to_string(draws),
                      [draws](tpublic& s) { usesetkind(s, 6, 33, static_cast<int32_t>(draws), 11); });
}

// 魔力胆组 as the tab first shows it: the newest 100 draws and the forecast, schemes 1..6,
// three numbers a group, over 100,000 and 1,000,000 draws of three and of ten numbers, and
// of a 6-of-33 kind (places 633).
void BM_predict_mldz_firstshow(benchmark::State& state)
{
    const auto places = static_cast<int32_t>(state.range(1));
    tpublic& s = places == 3     ? bigpredict(state.range(0))
                 : places == 633 ? lottopredict(state.range(0))
                                 : benchstate("predictbig" + std::to_string(state.range(0)) + "x" + std::to_string(places),
                                              static_cast<int32_t>(state.range(0)), places, 11);
    const int32_t start = s.workdm.record(s.workdm.recordcount() - tested + 1).fields[0];
    for (auto _ : state)
        benchmark::DoNotOptimize(mldzrun(s, start, 1, 6, 3));
}
BENCHMARK(BM_predict_mldz_firstshow)
    ->Args({100000, 3})
    ->Args({1000000, 3})
    ->Args({100000, 10})
    ->Args({1000000, 10})
    ->Args({100000, 633})
    ->Args({1000000, 633})
    ->Unit(benchmark::kMillisecond);

void BM_predict_mlszh_fromfirst(benchmark::State& state)
{
    tpublic& s = bigpredict(state.range(0));
    const tmlszh_fa fa = magicscheme();
    for (auto _ : state)
        benchmark::DoNotOptimize(mlszhrun(s, fa, s.workdm.record(1).fields[0], false));
}
BENCHMARK(BM_predict_mlszh_fromfirst)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_predict_mlszh_stopped(benchmark::State& state)
{
    tpublic& s = bigpredict(state.range(0));
    const tmlszh_fa fa = magicscheme();
    requestquit();
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(mlszhrun(s, fa, s.workdm.record(1).fields[0], false));
            state.SkipWithError("the run did not stop");
        } catch (const equit&) {
        }
    }
    clearquitrequest();
}
BENCHMARK(BM_predict_mlszh_stopped)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
