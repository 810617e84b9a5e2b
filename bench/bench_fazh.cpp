// 方案组合 of ten schemes of 60 formulas over 1,000 issues beside the bare evaluation of the
// same 600 formulas on the same rows, and 随机统计演绎 with its defaults over 50 issues.
#include "bench_support.h"
#include "f_fazh.h"
#include "u_btree_node.h"
#include "u_fazh.h"
#include "u_tdshtj.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTableWidget>

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr int32_t drawcount = 1000;
constexpr int32_t formulacount = 60;

struct tbenchfazh {
    tpublic& s = benchstate("fazh", drawcount, 3, 17);
    std::unique_ptr<ttdsh> page = std::make_unique<ttdsh>(s);
    std::vector<std::string> texts;
    tfazhparams p;

    tbenchfazh()
    {
        s.zmin = 1;
        s.zmax = 10;
        s.randomgen.seed(31);
        for (int32_t fa = 1; fa <= tdsh_schemes; ++fa)
            for (int32_t i = 1; i <= formulacount; ++i) {
                texts.push_back(page->makerandgs(1, 10));
                page->fa_hmsh.line(fa, i) = texts.back();
            }
        p.n = formulacount;
    }
};

tbenchfazh& fazh()
{
    static tbenchfazh b;
    return b;
}

void BM_fazh_combination(benchmark::State& st)
{
    tbenchfazh& b = fazh();
    const int32_t start = b.s.workdm.record(1).fields[0];
    const tfazhgrid check = dofazh(*b.page, b.p, start);
    if (!check.g.message.empty() || check.g.rowcount != drawcount + 2) {
        st.SkipWithError("the combination did not run clean");
        return;
    }
    for (auto _ : st)
        benchmark::DoNotOptimize(dofazh(*b.page, b.p, start));
    st.SetItemsProcessed(st.iterations() * (drawcount + 1) * formulacount * tdsh_schemes);
}
BENCHMARK(BM_fazh_combination)->Unit(benchmark::kMillisecond);

void BM_fazh_combination_bare(benchmark::State& st)
{
    tbenchfazh& b = fazh();
    std::vector<tnodeptr> trees;
    for (const std::string& t : b.texts)
        trees.push_back(b.s.mycompiler.compile(t));
    for (auto _ : st) {
        int64_t total = 0;
        b.s.workdm.append();
        b.s.workdm.editrecord(b.s.workdm.recno()).fields[0] = qh_predict;
        for (int32_t r = 1; r <= drawcount + 1; ++r) {
            b.s.workdm.setrecno(r);
            for (const tnodeptr& tree : trees)
                total += tree->evaluate();
        }
        b.s.workdm.setrecordcount(drawcount);
        benchmark::DoNotOptimize(total);
    }
    st.SetItemsProcessed(st.iterations() * (drawcount + 1) * formulacount * tdsh_schemes);
}
BENCHMARK(BM_fazh_combination_bare)->Unit(benchmark::kMillisecond);

// 随机统计演绎 with the dialog's defaults (schemes 1..5, five randomisations, 60 formulas, the
// forecast row counted) on a grid of the last 50 issues.
void BM_dctj_defaults(benchmark::State& st)
{
    tpublic& s = benchstate("dctj", 50, 3, 19);
    s.zmin = 1;
    s.zmax = 10;
    s.randomgen.seed(37);
    ttdsh page(s);
    tfxgrid grid;
    tdctjparams p;
    tdctjhooks h;
    int64_t lines = 0;
    h.addline = [&lines](const std::string&) { ++lines; };
    h.checkpoint = [] { return true; };
    h.selectscheme = [](int32_t) {};
    h.backtest = [&](int32_t fa) -> const tfxgrid& {
        tfxparams fx;
        fx.fa = fa;
        fx.n = p.f;
        fx.startqh = s.workdm.record(1).fields[0];
        grid = tdshfx(page, ttdshtab::hmsh, fx);
        return grid;
    };
    h.makegs = [&page](int32_t from, int32_t to) { return page.makerandgs(from, to); };
    std::string message;
    for (auto _ : st) {
        if (!dctjrun(page, p, 50, h, message)) {
            st.SkipWithError(message.c_str());
            return;
        }
    }
    benchmark::DoNotOptimize(lines);
    st.counters["backtests"] = static_cast<double>((p.b - p.a + 1) * p.k);
}
BENCHMARK(BM_dctj_defaults)->Unit(benchmark::kMillisecond);

// 方案组合 → 更新 from the first of 100,000 and 1,000,000 draws, ten schemes of one formula:
// the computation, the whole command with its grid shown, and the grid filled with an item per
// cell as it once was (the display adds the difference between the first two).
struct tcombinationwindow {
    tpublic& s;
    std::unique_ptr<ttdsh> page;
    std::unique_ptr<Tf_fazh> w;
    tfazhparams p;

    explicit tcombinationwindow(int32_t draws)
        : s(benchstate("fazhbig" + std::to_string(draws), draws, 3, 17)), page(std::make_unique<ttdsh>(s))
    {
        ensureguiapp();
        s.zmin = 1;
        s.zmax = 10;
        s.randomgen.seed(31);
        for (int32_t fa = 1; fa <= tdsh_schemes; ++fa)
            page->fa_hmsh.line(fa, 1) = page->makerandgs(1, 10);
        p.n = 1;
        w = std::make_unique<Tf_fazh>(s, *page);
        w->fillstyles();
        w->settab("1", 0, 0, "");
        w->show();
        QApplication::processEvents();
        w->PageControl1->setCurrentIndex(1);
        w->cb_fazh_qsq->setCurrentIndex(0);
    }
};

void BM_fazh_update_compute(benchmark::State& st)
{
    tcombinationwindow& b = drawsfixture<tcombinationwindow>(st.range(0));
    const int32_t start = b.s.workdm.record(1).fields[0];
    for (auto _ : st)
        benchmark::DoNotOptimize(dofazh(*b.page, b.p, start));
}
BENCHMARK(BM_fazh_update_compute)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_fazh_update_shown(benchmark::State& st)
{
    tcombinationwindow& b = drawsfixture<tcombinationwindow>(st.range(0));
    for (auto _ : st)
        b.w->dofazh();
    st.counters["rows"] = b.w->pages[1].sg->model()->rowCount();
}
BENCHMARK(BM_fazh_update_shown)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_fazh_update_items_before(benchmark::State& st)
{
    tcombinationwindow& b = drawsfixture<tcombinationwindow>(st.range(0));
    const tfazhgrid r = dofazh(*b.page, b.p, b.s.workdm.record(1).fields[0]);
    const tfxgrid& g = r.g;
    for (auto _ : st) {
        QTableWidget sg;
        sg.setColumnCount(g.colcount);
        sg.setRowCount(g.rowcount);
        for (int32_t row = 0; row < g.rowcount; ++row)
            for (int32_t c = 0; c < g.colcount; ++c)
                sg.setItem(row, c, new QTableWidgetItem(QString::fromStdString(g.cell(c, row))));
    }
}
BENCHMARK(BM_fazh_update_items_before)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
