// 方案组合 of ten schemes of 60 formulas over 1,000 issues beside the bare evaluation of the
// same 600 formulas on the same rows, and 随机统计演绎 with its defaults over 50 issues.
#include "bench_support.h"
#include "u_btree_node.h"
#include "u_fazh.h"
#include "u_tdshtj.h"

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
        b.s.workdm.record(b.s.workdm.recno()).fields[0] = qh_predict;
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

} // namespace
