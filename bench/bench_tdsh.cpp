// The back-test of the fix/kill page: 60 random formulas of the page's own making over
// 1,000 draws and the forecast row, as compiled formulas and as "[q]" lines. Each whole run
// (values, verdicts, summaries, lists, texts) stands beside the bare evaluation of the same
// formulas on the same rows.
#include "bench_support.h"
#include "u_btree_node.h"
#include "u_gs.h"
#include "u_tdsh.h"
#include "u_quitflag.h"
#include "u_tdshfx.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

constexpr int32_t drawcount = 1000;
constexpr int32_t formulacount = 60;

struct tbenchpage {
    tpublic& s = benchstate("tdsh", drawcount, 3, 11);
    std::unique_ptr<ttdsh> page = std::make_unique<ttdsh>(s);
    std::vector<std::string> texts;

    tbenchpage()
    {
        s.zmin = 1;
        s.randomgen.seed(29);
        for (int32_t i = 1; i <= formulacount; ++i) {
            texts.push_back(page->makerandgs(0, 9));
            page->fa_hmsh.line(1, i) = texts.back();
            page->fa_hmsh.line(2, i) = "[q]" + texts.back();
        }
    }
    tfxparams params(int32_t fa) const
    {
        tfxparams p;
        p.fa = fa;
        p.n = formulacount;
        p.startqh = s.workdm.record(1).fields[0];
        return p;
    }
};

tbenchpage& page()
{
    static tbenchpage b;
    return b;
}

// The rows of a run: every draw, then a forecast row.
template <class F>
void everyrow(tpublic& s, F evaluate)
{
    s.workdm.append();
    s.workdm.editrecord(s.workdm.recno()).fields[0] = qh_predict;
    for (int32_t r = 1; r <= drawcount + 1; ++r) {
        s.workdm.setrecno(r);
        evaluate();
    }
    s.workdm.setrecordcount(drawcount);
}

// A run whose formulas failed would time the failure path.
bool runsclean(benchmark::State& st, int32_t fa)
{
    const tfxgrid g = tdshfx(*page().page, ttdshtab::hmsh, page().params(fa));
    if (g.message.empty() && g.filled)
        return true;
    st.SkipWithError(g.message.c_str());
    return false;
}

void BM_tdshfx_compiled(benchmark::State& st)
{
    tbenchpage& b = page();
    if (!runsclean(st, 1))
        return;
    for (auto _ : st)
        benchmark::DoNotOptimize(tdshfx(*b.page, ttdshtab::hmsh, b.params(1)));
    st.SetItemsProcessed(st.iterations() * drawcount * formulacount);
}
BENCHMARK(BM_tdshfx_compiled)->Unit(benchmark::kMillisecond);

void BM_tdshfx_compiled_bare(benchmark::State& st)
{
    tbenchpage& b = page();
    std::vector<tnodeptr> trees;
    for (const std::string& t : b.texts)
        trees.push_back(b.s.mycompiler.compile(t));
    for (auto _ : st) {
        int64_t total = 0;
        everyrow(b.s, [&] {
            for (const tnodeptr& tree : trees)
                total += tree->evaluate();
        });
        benchmark::DoNotOptimize(total);
    }
    st.SetItemsProcessed(st.iterations() * drawcount * formulacount);
}
BENCHMARK(BM_tdshfx_compiled_bare)->Unit(benchmark::kMillisecond);

void BM_tdshfx_q(benchmark::State& st)
{
    tbenchpage& b = page();
    if (!runsclean(st, 2))
        return;
    for (auto _ : st)
        benchmark::DoNotOptimize(tdshfx(*b.page, ttdshtab::hmsh, b.params(2)));
    st.SetItemsProcessed(st.iterations() * drawcount * formulacount);
}
BENCHMARK(BM_tdshfx_q)->Unit(benchmark::kMillisecond);

void BM_tdshfx_q_bare(benchmark::State& st)
{
    tbenchpage& b = page();
    std::vector<tgs_program> programs;
    for (const std::string& t : b.texts)
        programs.push_back(b.s.mygs.program(t));
    std::string message;
    for (auto _ : st) {
        int64_t total = 0;
        everyrow(b.s, [&] {
            for (const tgs_program& p : programs) {
                int32_t v = 0;
                benchmark::DoNotOptimize(p.run(b.s, v, message));
                total += v;
            }
        });
        benchmark::DoNotOptimize(total);
    }
    st.SetItemsProcessed(st.iterations() * drawcount * formulacount);
}
BENCHMARK(BM_tdshfx_q_bare)->Unit(benchmark::kMillisecond);

// 开始分析 over 100,000 and 1,000,000 draws (60 formulas from the first draw) when the session
// ends at the first draw: the time from the start to the stop. Beside it, what the run once
// made before its first draw: an empty text for every cell of the grid.
tpublic& bigpage(int32_t draws, std::unique_ptr<ttdsh>& page)
{
    tpublic& s = benchstate("tdshbig" + std::to_string(draws), draws, 3, 23);
    if (!page) {
        s.zmin = 1;
        s.randomgen.seed(29);
        page = std::make_unique<ttdsh>(s);
        for (int32_t i = 1; i <= formulacount; ++i)
            page->fa_hmsh.line(1, i) = page->makerandgs(0, 9);
    }
    return s;
}

void BM_tdshfx_stopatfirstdraw(benchmark::State& st)
{
    static std::unique_ptr<ttdsh> pages[2];
    std::unique_ptr<ttdsh>& page = pages[st.range(0) > 100000];
    tpublic& s = bigpage(static_cast<int32_t>(st.range(0)), page);
    tfxparams p;
    p.n = formulacount;
    p.startqh = s.workdm.record(1).fields[0];
    p.progress = [](int32_t) { requestquit(); };
    for (auto _ : st) {
        try {
            benchmark::DoNotOptimize(tdshfx(*page, ttdshtab::hmsh, p));
            st.SkipWithError("the run did not stop");
        } catch (const equit&) {
        }
        clearquitrequest();
    }
}
BENCHMARK(BM_tdshfx_stopatfirstdraw)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_tdshfx_cellsahead_before(benchmark::State& st)
{
    const auto cells = static_cast<std::size_t>(formulacount + 8) * static_cast<std::size_t>(st.range(0) + 4);
    for (auto _ : st) {
        std::vector<std::string> grid;
        grid.assign(cells, std::string());
        benchmark::DoNotOptimize(grid.data());
    }
}
BENCHMARK(BM_tdshfx_cellsahead_before)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
