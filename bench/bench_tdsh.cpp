// The back-test of the fix/kill page: 60 random formulas of the page's own making over
// 1,000 draws and the forecast row, as compiled formulas and as "[q]" lines. Each whole run
// (values, verdicts, summaries, lists, texts) stands beside the bare evaluation of the same
// formulas on the same rows.
#include "bench_support.h"
#include "u_btree_node.h"
#include "u_gs.h"
#include "u_tdsh.h"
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
    s.workdm.record(s.workdm.recno()).fields[0] = qh_predict;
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

} // namespace
