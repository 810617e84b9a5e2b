// The painted back-test grid of the fix/kill page over 1,000 draws and 60 formulas: the
// hand-over of a grid to its model (colours are worked out for the cells painted), one paint
// of the cells a window shows, and one row click (the row's list into the memo). Then the
// hand-over of a finished grid of 100,000 and 1,000,000 draws to its view, beside the colours
// of every cell worked out ahead, as the model once did.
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
    st.SetItemsProcessed(st.iterations() * int64_t{b.grid.colcount} * b.grid.rowcount);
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
        memo.setPlainText(QString::fromStdString(rowlisttext(b.grid, ttdshtab::hmsh, forecastrow(b.grid), v, gridformulas(b.grid, ttdshtab::hmsh))));
}
BENCHMARK(BM_tdsh_rowclick)->Unit(benchmark::kMicrosecond);

// A finished back-test of 100,000 draws and 60 formulas, or of 1,000,000 draws and 6 (the
// texts of 60 columns over 1,000,000 rows are more than a benchmark machine holds).
struct tbiggrid {
    tpublic& s;
    std::unique_ptr<ttdsh> page;
    tfxgrid grid;

    explicit tbiggrid(int32_t draws)
        : s(benchstate("tdshpaintbig" + std::to_string(draws), draws, 3, 13)), page(std::make_unique<ttdsh>(s))
    {
        ensureguiapp();
        s.zmin = 1;
        s.zmax = 11;
        s.randomgen.seed(31);
        tfxparams p;
        p.n = draws > 100000 ? 6 : formulacount;
        for (int32_t i = 1; i <= p.n; ++i)
            page->fa_hmsh.line(1, i) = page->makerandgs(1, 11);
        p.startqh = s.workdm.record(1).fields[0];
        grid = tdshfx(*page, ttdshtab::hmsh, p);
    }
};

void BM_tdsh_showbiggrid(benchmark::State& st)
{
    tbiggrid& b = drawsfixture<tbiggrid>(st.range(0));
    QTableView view;
    auto* model = new tfxgridmodel(&view);
    model->settab(ttdshtab::hmsh);
    view.setModel(model);
    view.setItemDelegate(new tfxgriddelegate(model, &view));
    view.horizontalHeader()->hide();
    view.verticalHeader()->hide();
    view.verticalHeader()->setDefaultSectionSize(20);
    view.resize(1100, 480);
    view.show();
    for (auto _ : st) {
        st.PauseTiming();
        tfxgrid grid = b.grid; // the run's result, handed over as the page does
        st.ResumeTiming();
        showfxgrid(&view, model, std::move(grid));
        QImage image(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        view.viewport()->render(&painter);
    }
    st.counters["columns"] = b.grid.colcount;
}
BENCHMARK(BM_tdsh_showbiggrid)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_tdsh_coloureverycell_before(benchmark::State& st)
{
    const tfxgrid& g = drawsfixture<tbiggrid>(st.range(0)).grid;
    for (auto _ : st) {
        std::vector<tcellpaint> paints;
        paints.reserve(static_cast<std::size_t>(g.colcount) * static_cast<std::size_t>(g.rowcount));
        for (int32_t r = 0; r < g.rowcount; ++r)
            for (int32_t c = 0; c < g.colcount; ++c)
                paints.push_back(cellpaint(g, ttdshtab::hmsh, c, r));
        benchmark::DoNotOptimize(paints.data());
    }
    st.counters["columns"] = g.colcount;
}
BENCHMARK(BM_tdsh_coloureverycell_before)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
