// The analysis window opened on 100,000 and 1,000,000 draws (built, given its series and
// shown on its signal tab, as 指标剖析 and 开始剖析 open it), each of its tabs brought to the
// front, and the fixed-cell grid under a new column width with 10,000 and 100,000 columns.
#include "bench_support.h"
#include "f_zbpxz.h"
#include "u_fixedgrid.h"
#include "u_tablemodel.h"
#include "u_zbpxz.h"

#include <QApplication>
#include <QHeaderView>
#include <QTabWidget>

#include <map>
#include <memory>
#include <random>

namespace {

// A series of values 0..35 in the window's field over count draws.
tpublic& openstate(int32_t count)
{
    return benchstate("zbpxzopen" + std::to_string(count), [=](tpublic& s) {
        fillworkset(s, count, 5, 41);
        std::mt19937 gen(13);
        for (int32_t r = 1; r <= count; ++r)
            s.workdm.editrecord(r).fields[zbpxz_field] = int32_t(gen() % 36u);
    });
}

tzbpxzseries openseries()
{
    tzbpxzseries series;
    series.minvalue = 0;
    series.maxvalue = 35;
    series.caption = series.zbcaption = "和值";
    return series;
}

std::unique_ptr<Tf_zbpxz> openwindow(tpublic& s)
{
    auto w = std::make_unique<Tf_zbpxz>(s);
    w->resize(1200, 800);
    w->show();
    w->setseries(openseries());
    QApplication::processEvents();
    return w;
}

void BM_zbpxz_opensignal(benchmark::State& state)
{
    ensureguiapp();
    tpublic& s = openstate(int32_t(state.range(0)));
    for (auto _ : state) {
        std::unique_ptr<Tf_zbpxz> w = openwindow(s);
        benchmark::DoNotOptimize(w->ftcgrid.columns());
        state.PauseTiming();
        w.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(state.range(0)) + " draws");
}
BENCHMARK(BM_zbpxz_opensignal)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);

// Each tab in its turn, from the signal tab: what bringing it to the front computes and shows.
void BM_zbpxz_tab(benchmark::State& state)
{
    ensureguiapp();
    tpublic& s = openstate(int32_t(state.range(0)));
    // Never destroyed, as the application: Qt's globals are gone when statics are torn down.
    static std::map<int64_t, Tf_zbpxz*> windows;
    Tf_zbpxz*& w = windows[state.range(0)];
    if (!w)
        w = openwindow(s).release();
    const int tab = int(state.range(1));
    for (auto _ : state) {
        w->pc_zbpxz->setCurrentIndex(tab);
        QApplication::processEvents();
        state.PauseTiming();
        w->pc_zbpxz->setCurrentIndex(tab == 0 ? 1 : 0);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(w->pc_zbpxz->tabText(tab).toStdString() + ", " + std::to_string(state.range(0)) + " draws");
}
BENCHMARK(BM_zbpxz_tab)
    ->ArgsProduct({{100000, 1000000}, benchmark::CreateDenseRange(0, 10, 1)})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// The fixed-cell grid of two rows and range(0) columns, its first row and column fixed, under
// a new default column width: every column changes size.
void BM_fixedcells_columnwidth(benchmark::State& state)
{
    ensureguiapp();
    const int columns = int(state.range(0));
    ttablemodel model;
    model.rows = [] { return 2; };
    model.cols = [columns] { return columns; };
    model.text = [](int, int) { return std::string("1"); };
    tfixedtableview grid;
    grid.setModel(&model);
    grid.resize(800, 200);
    grid.freeze(1, 1);
    grid.show();
    QApplication::processEvents();
    int width = 40;
    for (auto _ : state) {
        width = width == 40 ? 60 : 40;
        grid.horizontalHeader()->setDefaultSectionSize(width);
        QApplication::processEvents();
    }
    state.SetLabel(std::to_string(columns) + " columns");
}
BENCHMARK(BM_fixedcells_columnwidth)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
