// Evaluating compiled formulas draw by draw over a large working set, as the trend
// columns, conditions and back-tests do; the counter "per_draw" is the time of one
// evaluation.
#include "bench_support.h"
#include "u_btree_gs.h"
#include "u_btree_gs_float.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int drawcount = 100000;

// 100,000 working draws of the first five places of a ziZIz draw (numbers 1..10).
tpublic& bigstate() { return benchstate("formula", drawcount, 5, 5); }

template <class Tree>
void everydraw(benchmark::State& state, const Tree& root)
{
    timeeverydraw(state, bigstate().workdm, drawcount, [&] { return double(root.evaluate()); });
    setperdraw(state, drawcount);
}

void BM_formula(benchmark::State& state, const char* text)
{
    const tnodeptr root = bigstate().mycompiler.compile(text);
    if (!root) {
        state.SkipWithError("no formula");
        return;
    }
    everydraw(state, *root);
}
// One indicator, a five-node formula, a condition, and look-backs over earlier draws.
BENCHMARK_CAPTURE(BM_formula, z_hz, "z_hz")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_formula, five_nodes, "(z_hz+z_kd)%10")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_formula, condition, "(z_hz>20)&(z_hz<30)")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_formula, ylz, "ylz(z_num1)")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_formula, sum10, "sum(z_hz,10)>150")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_formula, omission_toall, "z_num1yl_toall")->Unit(benchmark::kMillisecond);

void BM_formula_f(benchmark::State& state, const char* text)
{
    const tfnodeptr root = bigstate().mycompiler.compile_f(text);
    if (!root) {
        state.SkipWithError("no formula");
        return;
    }
    everydraw(state, *root);
}
BENCHMARK_CAPTURE(BM_formula_f, five_nodes, "(z_hz+z_kd)%10")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_formula_f, ratio, "roundto(z_hz/z_kd,-2)")->Unit(benchmark::kMillisecond);

// The indicator functions called directly: the floor under the five-node formula.
void BM_direct_hz_kd(benchmark::State& state)
{
    tpublic& s = bigstate();
    const tzbfunc hz = findident("z_hz"), kd = findident("z_kd");
    timeeverydraw(state, s.workdm, drawcount, [&] { return (hz(s, false) + kd(s, false)) % 10; });
    setperdraw(state, drawcount);
}
BENCHMARK(BM_direct_hz_kd)->Unit(benchmark::kMillisecond);

void BM_compile(benchmark::State& state)
{
    tpublic& s = bigstate();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.mycompiler.compile("'a{z_num1+z_num2}>10&(z_hz>20)&(z_hz<30)&max('a,z_kd*2,ylz(z_num1))>5"));
}
BENCHMARK(BM_compile);

} // namespace
