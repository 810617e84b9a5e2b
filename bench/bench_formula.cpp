// Evaluating compiled formulas draw by draw over a large working set, as the trend
// columns, conditions and back-tests do; the counter "per_draw" is the time of one
// evaluation.
#include "u_btree_gs.h"
#include "u_btree_gs_float.h"
#include "u_public.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <numeric>
#include <random>

namespace {

constexpr int drawcount = 100000;

// 100,000 working draws of the first five places of a ziZIz draw (numbers 1..10).
tpublic& bigstate()
{
    static tpublic pub("/tmp/");
    static const bool filled = [] {
        pub.zcount = 5;
        pub.zmin = 1;
        pub.zmax = 10;
        std::mt19937 rng(5);
        int32_t order[10];
        std::iota(order, order + 10, 1);
        for (int i = 1; i <= drawcount; ++i) {
            pub.workdm.append();
            tdraw_rec& r = pub.workdm.record(pub.workdm.recno());
            r.fields[0] = 2000000 + i;
            std::shuffle(order, order + 10, rng);
            std::copy(order, order + 5, r.fields + 1);
        }
        return true;
    }();
    (void)filled;
    return pub;
}

template <class Tree>
void everydraw(benchmark::State& state, const Tree& root)
{
    t_s_dm& dm = bigstate().workdm;
    for (auto _ : state) {
        double total = 0;
        for (int32_t r = 1; r <= drawcount; ++r) {
            dm.setrecno(r);
            total += root.evaluate();
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["per_draw"] =
        benchmark::Counter(drawcount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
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
    for (auto _ : state) {
        int64_t total = 0;
        for (int32_t r = 1; r <= drawcount; ++r) {
            s.workdm.setrecno(r);
            total += (hz(s, false) + kd(s, false)) % 10;
        }
        benchmark::DoNotOptimize(total);
    }
    state.counters["per_draw"] =
        benchmark::Counter(drawcount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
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
