// 转换法杀值 and 行列式 on 5,000 draws of 5 numbers out of 1..35: 开始转换 (200 levels of the
// sum), 开始计算 with 100 shown draws, levels 1..100 and both rules, 计算对应值 on conversion 100 for the next issue, and the determinant view: one page of
// 36 dynamic matrices and the hit-count history of one row over every draw.
#include "bench_support.h"
#include "u_fxdseries.h"
#include "u_hns.h"
#include "u_zhb.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t draws = 5000;

tpublic& lotto()
{
    return benchstate("lotto5k", [](tpublic& p) { usesetkind(p, 5, 35, draws, 45); });
}

const std::vector<int32_t>& sums()
{
    static const std::vector<int32_t> values = [] {
        tfxdseries s;
        benchmark::DoNotOptimize(calcfxdseries(lotto(), "z_hz", s));
        return s.values;
    }();
    return values;
}

void BM_zhb_table_5000(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(zhb_table(sums()));
}
BENCHMARK(BM_zhb_table_5000)->Unit(benchmark::kMillisecond);

void BM_zhb_kills_5000(benchmark::State& state)
{
    const std::vector<tzhbrow> table = zhb_table(sums());
    for (auto _ : state) {
        // 开始计算 converts the indicator itself before it searches.
        const std::vector<tzhbrow> t = zhb_table(sums());
        benchmark::DoNotOptimize(zhb_kills(t, 1, 100, 100, {true, 2, true, 2}));
    }
}
BENCHMARK(BM_zhb_kills_5000)->Unit(benchmark::kMillisecond);

void BM_zhb_dyz_5000(benchmark::State& state)
{
    const std::vector<tzhbrow> table = zhb_table(sums());
    for (auto _ : state)
        benchmark::DoNotOptimize(zhb_dyztext(table, int32_t(state.range(0)), draws));
}
BENCHMARK(BM_zhb_dyz_5000)->Arg(1)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_hns_dynamicpage_5000(benchmark::State& state)
{
    tpublic& s = lotto();
    thnssx sx{};
    hns_conventional(sx, false);
    const thnsorder order{true, state.range(0) == 1, true, 30, false};
    for (auto _ : state)
        for (int32_t rec = draws - 34; rec <= draws + 1; ++rec) {
            const thnssx o = hns_orderfor(s, sx, order, rec);
            const thnsflags flags = rec <= draws ? hns_drawflags(s.workdm.record(rec), 5, false) : thnsflags{};
            benchmark::DoNotOptimize(hns_matrix(o, 6, 6, flags));
        }
}
BENCHMARK(BM_hns_dynamicpage_5000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_hns_history_5000(benchmark::State& state)
{
    tpublic& s = lotto();
    thnssx sx{};
    hns_conventional(sx, false);
    const thnsorder order{true, false, true, 5, false};
    std::vector<bool> rows(hns_boxes + 1);
    rows[1] = true;
    const thnschoice choice{6, 6, rows, std::vector<bool>(hns_boxes + 1), false};
    for (auto _ : state)
        for (int32_t rec = 1; rec <= draws; ++rec)
            benchmark::DoNotOptimize(hns_historyvalue(s, sx, order, choice, rec));
}
BENCHMARK(BM_hns_history_5000)->Unit(benchmark::kMillisecond);

} // namespace
