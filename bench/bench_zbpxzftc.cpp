// The signal tab of the analysis window on 100,000 draws (transform into field 24, O/X
// table, chart page), its page changes and zooms; the omission statistics and table over
// 10,000 draws and 200 values, one pass against the step-back walk.
#include "bench_support.h"
#include "f_zbpxz.h"
#include "u_zbpxz.h"
#include "u_zbpxzftc.h"
#include "u_zbpxzylfbd.h"

#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <random>

namespace {

// A series of values 0..width-1 in field 23 of count draws.
tpublic& seriesstate(int32_t count, int32_t width)
{
    return benchstate("zbpxzftc" + std::to_string(count) + "_" + std::to_string(width), [=](tpublic& s) {
        fillworkset(s, count, 5, 37);
        std::mt19937 gen(11);
        for (int32_t r = 1; r <= count; ++r)
            s.workdm.editrecord(r).fields[zbpxz_field] = int32_t(gen() % uint32_t(width));
    });
}

// The window on the series, shown once; the signal tab is its first.
Tf_zbpxz& signalwindow()
{
    static Tf_zbpxz* f = [] {
        ensureguiapp();
        tpublic& s = seriesstate(100000, 36);
        auto* w = new Tf_zbpxz(s);
        w->resize(1200, 800);
        w->show();
        tzbpxzseries series;
        series.minvalue = 0;
        series.maxvalue = 35;
        series.caption = series.zbcaption = "和值";
        w->setseries(series);
        return w;
    }();
    return *f;
}

void BM_zbpxz_signaltab_100000(benchmark::State& state)
{
    Tf_zbpxz& f = signalwindow();
    QRadioButton* kinds[] = {f.rb_ftc_cgd, f.rb_ftc_yld, f.rb_ftc_ylzfd};
    f.rb_ftc_cgd->setChecked(true);
    kinds[state.range(0)]->setChecked(true);
    for (auto _ : state) {
        f.ftcrefresh();
        benchmark::DoNotOptimize(f.ftcgrid.issues.data());
    }
    state.SetLabel(kinds[state.range(0)]->text().toStdString() + ", " + std::to_string(f.ftcpoints.size()) + " draws, " +
                   std::to_string(f.ftcgrid.columns()) + " columns");
}
BENCHMARK(BM_zbpxz_signaltab_100000)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_zbpxz_signalpage_100000(benchmark::State& state)
{
    Tf_zbpxz& f = signalwindow();
    f.rb_ftc_cgd->setChecked(true);
    f.ftcrefresh();
    int i = 0;
    for (auto _ : state) {
        if (state.range(0) == 0)
            f.sb_ftc_h->setValue(f.sb_ftc_h->value() == 500 ? 900 : 500);
        else
            (++i % 2 ? f.bb_ftc_larger : f.bb_ftc_smaller)->click();
    }
    state.SetLabel(state.range(0) == 0 ? "scroll" : "zoom");
}
BENCHMARK(BM_zbpxz_signalpage_100000)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BM_zbpxz_valuestats_10000(benchmark::State& state)
{
    tpublic& s = seriesstate(10000, 200);
    const bool walk = state.range(0) == 1;
    for (auto _ : state) {
        const auto st = walk ? calcvaluestats_walk(s.workdm, zbpxz_field, 0, 199, 1, 10000)
                             : calcvaluestats(s.workdm, zbpxz_field, 0, 199, 1, 10000);
        benchmark::DoNotOptimize(st.data());
    }
    state.SetLabel(walk ? "step-back walk" : "one pass");
}
BENCHMARK(BM_zbpxz_valuestats_10000)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BM_zbpxz_ylfbdtable_10000(benchmark::State& state)
{
    tpublic& s = seriesstate(10000, 200);
    for (auto _ : state) {
        const tylfbdtable t = ylfbdtable(s.workdm, zbpxz_field, 0, 199, 1, 10000, uint8_t(state.range(0)), 3);
        benchmark::DoNotOptimize(t.counters.data());
    }
}
BENCHMARK(BM_zbpxz_ylfbdtable_10000)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace
