// The painted back-test grid of the fix/kill page over 1,000 draws and 60 formulas: the
// colours computed once per back-test, one paint of the cells a window shows, and one row
// click (the row's list into the memo).
#include "bench_support.h"
#include "u_fxgriddelegate.h"
#include "u_fxgridmodel.h"
#include "u_tdsh.h"
#include "u_tdshrow.h"

#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTableView>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int32_t drawcount = 1000;
constexpr int32_t formulacount = 60;

struct tpaintbench {
    tpublic& s = benchstate("tdshpaint", drawcount, 3, 13);
    std::unique_ptr<ttdsh> page = std::make_unique<ttdsh>(s);
    tfxgrid grid;
    std::unique_ptr<QTableView> view;
    tfxgridmodel* model = nullptr;

    tpaintbench()
    {
        ensureguiapp();
        s.zmin = 1;
        s.zmax = 11;
        s.randomgen.seed(31);
        for (int32_t i = 1; i <= formulacount; ++i)
            page->fa_hmsh.line(1, i) = page->makerandgs(1, 11);
        tfxparams p;
        p.n = formulacount;
        p.startqh = s.workdm.record(1).fields[0];
        grid = tdshfx(*page, ttdshtab::hmsh, p);
        view = std::make_unique<QTableView>();
        model = new tfxgridmodel(view.get());
        model->settab(ttdshtab::hmsh);
        view->setModel(model);
        view->setItemDelegate(new tfxgriddelegate(model, view.get()));
        view->horizontalHeader()->hide();
        view->verticalHeader()->hide();
        view->verticalHeader()->setDefaultSectionSize(20);
        view->resize(1100, 480);
        showfxgrid(view.get(), model, grid);
        view->show();
    }
};

tpaintbench& bench()
{
    static tpaintbench b;
    return b;
}

void BM_tdsh_gridcolours(benchmark::State& st)
{
    tpaintbench& b = bench();
    tfxgridmodel model;
    model.settab(ttdshtab::hmsh);
    for (auto _ : st)
        model.setgrid(b.grid);
    st.SetItemsProcessed(st.iterations() * static_cast<int64_t>(b.grid.cells.size()));
}
BENCHMARK(BM_tdsh_gridcolours)->Unit(benchmark::kMillisecond);

void BM_tdsh_paintvisible(benchmark::State& st)
{
    tpaintbench& b = bench();
    QImage image(b.view->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : st) {
        QPainter painter(&image);
        b.view->viewport()->render(&painter);
    }
}
BENCHMARK(BM_tdsh_paintvisible)->Unit(benchmark::kMillisecond);

void BM_tdsh_rowclick(benchmark::State& st)
{
    tpaintbench& b = bench();
    const ttabvalues v = clickvalues(*b.page, ttdshtab::hmsh);
    QPlainTextEdit memo;
    for (auto _ : st)
        memo.setPlainText(QString::fromStdString(rowlisttext(b.grid, ttdshtab::hmsh, forecastrow(b.grid), v)));
}
BENCHMARK(BM_tdsh_rowclick)->Unit(benchmark::kMicrosecond);

} // namespace
