// The recommendation and its optimisers: the history check of 100 targets × 1,000 bets on a
// 6-of-33 kind, the recommendation optimiser over every offset of a 5-of-20 kind with a
// condition never met, and candidates of the magic search (10 items, 100 periods, 10,000
// draws) against one sh_gsfollow call per item and period.
#include "bench_support.h"
#include "f_hint.h"
#include "f_qh.h"
#include "f_zntj.h"
#include "u_dztj_yh.h"
#include "u_follow.h"
#include "u_predict_scfa.h"
#include "u_zntj.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>

#include <benchmark/benchmark.h>

namespace {

void BM_zntj_historycheck(benchmark::State& state)
{
    tpublic& s = benchstate("zntj33", [](tpublic& p) { usesetkind(p, 6, 33, 2000, 5); });
    const tzntj_space sp = zntjspace(s);
    const int32_t to = s.workdm.record(2000).fields[0], from = s.workdm.record(1901).fields[0];
    for (auto _ : state)
        benchmark::DoNotOptimize(historycheck(s, sp, {3, 12345}, 1000, from, to));
}
BENCHMARK(BM_zntj_historycheck)->Unit(benchmark::kMillisecond);

void BM_dztj_everyoffset(benchmark::State& state)
{
    tpublic& s = benchstate("zntj20", [](tpublic& p) { usesetkind(p, 5, 20, 500, 6); });
    const tzntj_space sp = zntjspace(s);
    tdztj_cond never;
    never.from = s.workdm.record(471).fields[0];
    never.to = s.workdm.record(500).fields[0];
    never.zhits = 5;
    never.count = 1000;
    for (auto _ : state) {
        tdztj_search search(s, sp, {false, 3, 10, 0, 0}, {never}, 1);
        while (search.step()) {
        }
        benchmark::DoNotOptimize(search.tried());
    }
}
BENCHMARK(BM_dztj_everyoffset)->Unit(benchmark::kMillisecond);

constexpr int magicdraws = 10000, magicperiods = 100, magicitems = 10;

tpublic& magicstate()
{
    return benchstate("scfamagic", [](tpublic& p) {
        fillworkset(p, magicdraws, 3, 11);
        p.magicgs = {"z_num1", "z_num2", "z_hz", "z_num1*z_num2"};
    });
}

std::vector<tmlszh_fa_data> magicitems_()
{
    std::vector<tmlszh_fa_data> items(magicitems);
    for (int i = 0; i < magicitems; ++i) {
        items[i].method = 0;
        items[i].algorithm = i % 4;
        items[i].kind = i % 2 ? mlszh_zbsz : mlszh_shqm;
        items[i].zb = i % 2 ? "z_hw" : "";
        items[i].qzfrom = i % 2 ? 0 : 1;
        items[i].qzto = i % 2 ? 9 : 10;
    }
    return items;
}

// Candidates a second once the rankings are built; no candidate is ever accepted.
void BM_scfa_magiccandidates(benchmark::State& state)
{
    tpublic& s = magicstate();
    tscfa_limits never;
    never.mbfrom = 101;
    tscfa_search search(s, 0, magicitems_(), never, magicdraws - magicperiods + 1, magicdraws);
    search.randgs = [&s](bool) { return makerandgs(s, false); };
    search.step(); // builds the rankings
    for (auto _ : state)
        search.step();
    if (!search.error.empty())
        state.SkipWithError(search.error.c_str());
    state.SetItemsProcessed(search.candidates - 1);
}
BENCHMARK(BM_scfa_magiccandidates)->Unit(benchmark::kMicrosecond);

// The baseline candidate: one sh_gsfollow per item and period.
void BM_scfa_magic_percell(benchmark::State& state)
{
    tpublic& s = magicstate();
    const std::vector<tmlszh_fa_data> items = magicitems_();
    for (auto _ : state) {
        int64_t total = 0;
        for (int32_t r = magicdraws - magicperiods + 1; r <= magicdraws; ++r) {
            s.workdm.setrecno(r);
            for (const tmlszh_fa_data& item : items)
                total += sh_gsfollow(s, item.numberkind() ? "(z_num1+z_num2)%10" : item.zb, item.qzfrom, item.qzto,
                                     item.algorithm);
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_scfa_magic_percell)->Unit(benchmark::kMillisecond);

// 复式推荐 → 计算结果 from the first of 100,000 and 1,000,000 draws (6 of 33): the computation,
// the whole command with its grid shown, and the grid filled with an item per cell as it once
// was (the display adds the difference between the first two).
struct tduplexwindow {
    tpublic& s;
    std::unique_ptr<Tf_qh> qh;
    std::unique_ptr<Tf_hint> hint;
    std::unique_ptr<Tf_zntj> w;

    explicit tduplexwindow(int32_t draws)
        : s(benchstate("zntjbig" + std::to_string(draws), [draws](tpublic& p) { usesetkind(p, 6, 33, draws, 8); }))
    {
        ensureguiapp();
        qh = std::make_unique<Tf_qh>(s);
        hint = std::make_unique<Tf_hint>();
        w = std::make_unique<Tf_zntj>(s, *qh, *hint);
        w->show();
        QApplication::processEvents();
        w->pc_zntj->setCurrentWidget(w->ts_fstj);
        w->cb_fstj_qsq->setCurrentIndex(0);
    }
};

void BM_zntj_duplex_compute(benchmark::State& st)
{
    tduplexwindow& b = drawsfixture<tduplexwindow>(st.range(0));
    const tzntj_space sp = zntjspace(b.s);
    for (auto _ : st)
        benchmark::DoNotOptimize(calcfs(b.s, sp, {8, 1}, 1, 6, 0));
}
BENCHMARK(BM_zntj_duplex_compute)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_zntj_duplex_shown(benchmark::State& st)
{
    tduplexwindow& b = drawsfixture<tduplexwindow>(st.range(0));
    for (auto _ : st)
        b.w->calcfs();
    st.counters["rows"] = b.w->sg_fstj->model()->rowCount();
}
BENCHMARK(BM_zntj_duplex_shown)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_zntj_duplex_items_before(benchmark::State& st)
{
    tduplexwindow& b = drawsfixture<tduplexwindow>(st.range(0));
    const tzntj_fsgrid grid = calcfs(b.s, zntjspace(b.s), {8, 1}, 1, 6, 0);
    for (auto _ : st) {
        QTableWidget sg;
        sg.setColumnCount(5);
        sg.setRowCount(static_cast<int>(grid.rows.size()));
        for (int r = 0; r < static_cast<int>(grid.rows.size()); ++r)
            for (int c = 0; c < 5; ++c) {
                auto* item = new QTableWidgetItem(QString::fromStdString(grid.rows[r][c]));
                item->setTextAlignment(Qt::AlignCenter);
                item->setBackground(r == 0 ? QColor(251, 183, 166) : QColor(Qt::white));
                item->setForeground(QColor(Qt::blue));
                sg.setItem(r, c, item);
            }
        sg.resizeColumnsToContents();
    }
}
BENCHMARK(BM_zntj_duplex_items_before)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
