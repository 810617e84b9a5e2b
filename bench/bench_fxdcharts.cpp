// The analysis page's line-and-bar charts on 100,000 draws of 6 numbers out of 1..33: one
// refresh of an extension, a combination and a shape formula (one evaluation per draw),
// the page move of a scroll and of a zoom, a crosshair move, and a shape table of 1,000 rows;
// the shape table from the first draw at 100,000 and 1,000,000 draws.
#include "bench_support.h"
#include "u_fxdchart.h"
#include "f_fxd.h"
#include "f_zbzhxt.h"
#include "f_zhxtdb.h"
#include "u_zbzhxt.h"

#include <QComboBox>
#include <QTableView>

#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int32_t draws = 100000;

tpublic& lotto()
{
    return benchstate("lotto100k", [](tpublic& p) {
        usesetkind(p, 6, 33, draws, 44);
        p.cpstylelist[p.cur_cpindex].zh_label = "红球";
    });
}

constexpr const char* formulas[] = {"e_fq(0,4,1)", "combine(z_num1,z_num2,z_num3,7)",
                                    "e_3zbxt(z_num1,z_num2,z_num3,9)"};

void BM_fxdchart_series_100000(benchmark::State& state)
{
    tpublic& s = lotto();
    tfxdseries series;
    for (auto _ : state) {
        benchmark::DoNotOptimize(calcfxdseries(s, formulas[state.range(0)], series));
        benchmark::DoNotOptimize(series.amps.data());
    }
}
BENCHMARK(BM_fxdchart_series_100000)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The chart on a window: the whole refresh, then page moves and crosshair moves.
struct tbenchchart {
    QScrollBar bar{Qt::Horizontal};
    tfxdchart chart{"bench", &bar};
    tbenchchart()
    {
        chart.resize(1100, 600);
        chart.show();
        QApplication::processEvents();
    }
};

void BM_fxdchart_refresh_100000(benchmark::State& state)
{
    ensureguiapp();
    tpublic& s = lotto();
    tbenchchart c;
    for (auto _ : state) {
        benchmark::DoNotOptimize(c.chart.refresh(s, formulas[0]));
        c.chart.repaint();
    }
}
BENCHMARK(BM_fxdchart_refresh_100000)->Unit(benchmark::kMillisecond);

void BM_fxdchart_scroll_zoom(benchmark::State& state)
{
    ensureguiapp();
    tpublic& s = lotto();
    tbenchchart c;
    benchmark::DoNotOptimize(c.chart.refresh(s, formulas[0]));
    int32_t p = 1000;
    for (auto _ : state) {
        c.chart.scrollto(p++ % (draws - 100));
        if (state.range(0))
            p % 2 ? c.chart.zoomin() : c.chart.zoomout();
        c.chart.repaint();
    }
}
BENCHMARK(BM_fxdchart_scroll_zoom)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_fxdchart_crosshair(benchmark::State& state)
{
    ensureguiapp();
    tpublic& s = lotto();
    tbenchchart c;
    benchmark::DoNotOptimize(c.chart.refresh(s, formulas[0]));
    int x = 100;
    for (auto _ : state) {
        x = 100 + (x + 7) % 800;
        c.chart.setcross(x, 200);
        c.chart.viewport()->repaint(QRect(x - 10, 0, 20, 600));
    }
}
BENCHMARK(BM_fxdchart_crosshair)->Unit(benchmark::kMillisecond);

void BM_zhxtdb_1000rows(benchmark::State& state)
{
    tpublic& s = lotto();
    tzhxtdb table;
    const std::string from = std::to_string(s.workdm.record(draws - 999).fields[0]);
    const std::string to = std::to_string(s.workdm.record(draws).fields[0]);
    for (auto _ : state) {
        benchmark::DoNotOptimize(fillzhxtdb(s, {"z_num1", "z_num2", "z_num3"}, true, from, to, table));
        benchmark::DoNotOptimize(table.rowcount());
    }
}
BENCHMARK(BM_zhxtdb_1000rows)->Unit(benchmark::kMillisecond);

// The shape table's tab on s, laid out and shown, its pickers filled.
struct tbenchzhxtdb {
    tfxdstate fxd;
    const tfxdforms forms;
    Tf_zbzhxt trend;
    Tf_zhxtdb tab;
    explicit tbenchzhxtdb(tpublic& s) : trend(s, fxd, forms), tab(s, forms, trend)
    {
        tab.resize(1200, 700);
        tab.show();
        tab.fillissues();
    }
};

// The same table shown in the tab's grid, painted.
void BM_zhxtdb_tab_1000rows(benchmark::State& state)
{
    ensureguiapp();
    tpublic& s = lotto();
    tbenchzhxtdb b(s);
    b.tab.cb_zhxtdb_startfrom->setCurrentIndex(draws - 1000);
    for (auto _ : state) {
        b.tab.fillzhxtdb();
        b.tab.sg_zhxtdb->viewport()->repaint();
    }
}
BENCHMARK(BM_zhxtdb_tab_1000rows)->Unit(benchmark::kMillisecond);

// 组合形态对比 from the first draw (three indicators, eleven shape formulas per draw): the
// fill of the table and the table shown and painted, at 100,000 and 1,000,000 draws.
void BM_zhxtdb_firstdraw(benchmark::State& state)
{
    ensureguiapp();
    const auto count = static_cast<int32_t>(state.range(0));
    tpublic& s = benchstate("zhxtdb" + std::to_string(count), [count](tpublic& p) { usesetkind(p, 6, 33, count, 45); });
    tbenchzhxtdb b(s);
    {
        const QSignalBlocker quiet(b.tab.cb_zhxtdb_startfrom);
        b.tab.cb_zhxtdb_startfrom->setCurrentIndex(0);
    }
    for (auto _ : state) {
        b.tab.fillzhxtdb();
        b.tab.sg_zhxtdb->viewport()->repaint();
    }
    setperdraw(state, count);
}
BENCHMARK(BM_zhxtdb_firstdraw)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
