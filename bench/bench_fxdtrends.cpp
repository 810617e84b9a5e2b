// The analysis page's trend views and data tables on 100,000 draws of 6 numbers out of 1..33:
// one 指标走势 refresh of z_hz (values, feature, statistics), a repaint of both trend charts
// after a scroll, the omission series of one number, and each regular data table.
#include "bench_support.h"
#include "u_cgsjb.h"
#include "u_dgqzyl.h"
#include "u_s_zsdpaint.h"
#include "u_zbzs.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

constexpr int32_t draws = 100000;

tpublic& lotto()
{
    return benchstate("lotto100k", [](tpublic& p) {
        usesetkind(p, 6, 33, draws, 44);
        p.cpstylelist[p.cur_cpindex].zh_label = "红球";
    });
}

void BM_zbzs_refresh_100000(benchmark::State& state)
{
    tpublic& s = lotto();
    t_s_zsd zb, tz;
    // 遗漏振幅 and 升降, which evaluates sj() on every draw as well.
    const tzbzschoice choice{tzbzsradio::tz, int(state.range(0))};
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc_zbzs(s, "z_hz", "和值", choice, zb, tz));
        zbzs_scale(s, zb, tz);
        benchmark::DoNotOptimize(stat_zbzs(zb, tz));
    }
}
BENCHMARK(BM_zbzs_refresh_100000)->Arg(tz_ylzf)->Arg(tz_sj)->Unit(benchmark::kMillisecond);

void BM_zbzs_scrollrepaint_100000(benchmark::State& state)
{
    ensureguiapp();
    tpublic& s = lotto();
    t_s_zsd zb, tz;
    benchmark::DoNotOptimize(calc_zbzs(s, "z_hz", "和值", {tzbzsradio::tz, tz_jo}, zb, tz));
    zb.chartrect = {10, 10, 1180, 330};
    tz.chartrect = {10, 360, 1180, 680};
    zb.plotrect = tz.plotrect = {30, 25, 1150, 295};
    QImage canvas(1200, 700, QImage::Format_RGB32);
    t_s_zsdpaint pz, pt;
    int32_t first = 1;
    for (auto _ : state) {
        zbzs_scrollto(zb, tz, first = first % (draws - 61) + 1);
        zbzs_scale(s, zb, tz);
        zb.calcscale();
        tz.calcscale();
        pz.paint(zb, canvas);
        pt.paint(tz, canvas);
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK(BM_zbzs_scrollrepaint_100000)->Unit(benchmark::kMillisecond);

void BM_dgqzyl_series_100000(benchmark::State& state)
{
    tpublic& s = lotto();
    for (auto _ : state)
        benchmark::DoNotOptimize(calc_dgqzyl(s, 5).items.data());
}
BENCHMARK(BM_dgqzyl_series_100000)->Unit(benchmark::kMillisecond);

// A fill of each regular data table that computes its values (as 刷新 does), at 100,000 and
// 1,000,000 draws.
tpublic& lottodraws(int64_t count)
{
    if (count <= draws)
        return lotto();
    return benchstate("lotto1m", [](tpublic& p) {
        usesetkind(p, 6, 33, 1000000, 44);
        p.cpstylelist[p.cur_cpindex].zh_label = "红球";
    });
}

void BM_cgsjb_fill(benchmark::State& state)
{
    tpublic& s = lottodraws(state.range(1));
    const auto table = int32_t(state.range(0));
    for (auto _ : state) {
        tcgsjb t;
        benchmark::DoNotOptimize(fill_cgsjb(s, table, t, true));
        benchmark::DoNotOptimize(t.values.data());
    }
}
BENCHMARK(BM_cgsjb_fill)->ArgsProduct({{1, 2, 3}, {100000, 1000000}})->Unit(benchmark::kMillisecond);

// The same table shown again with nothing changed: the check that its values still hold.
void BM_cgsjb_shownagain(benchmark::State& state)
{
    tpublic& s = lottodraws(state.range(1));
    tcgsjb t;
    (void)fill_cgsjb(s, int32_t(state.range(0)), t, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(fill_cgsjb(s, int32_t(state.range(0)), t, false));
}
BENCHMARK(BM_cgsjb_shownagain)->ArgsProduct({{1, 2, 3}, {100000, 1000000}})->Unit(benchmark::kMillisecond);

// The texts of a screen of cells (40 rows, every column) at the end of the table.
void BM_cgsjb_screen(benchmark::State& state)
{
    tpublic& s = lotto();
    tcgsjb t;
    (void)fill_cgsjb(s, int32_t(state.range(0)), t, true);
    for (auto _ : state)
        for (int32_t r = t.rowcount() - 40; r < t.rowcount(); ++r)
            for (int32_t c = 0; c < t.columns(); ++c)
                benchmark::DoNotOptimize(t.cell(r, c));
}
BENCHMARK(BM_cgsjb_screen)->DenseRange(1, 3)->Unit(benchmark::kMicrosecond);

} // namespace
