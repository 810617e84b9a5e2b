// 数据更新 opened over a long history: the window shown with its grid of every raw draw, the
// last row selected and in view, and painted once.
#include "bench_support.h"
#include "f_addsj.h"
#include "f_gxsjq.h"
#include "f_xgzh.h"

#include <QApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_gxsjq_open(benchmark::State& state)
{
    ensureguiapp();
    const auto count = static_cast<int32_t>(state.range(0));
    tpublic& pub = benchstate("gxsjq" + std::to_string(count), [count](tpublic& s) {
        usesetkind(s, 7, 33, 1, 1);
        appendrandomdraws(s.basedm, count, 7, 1);
    });
    Tf_addsj addsj(pub);
    Tf_xgzh xgzh;
    Tf_gxsjq window(pub, addsj, xgzh);
    for (auto _ : state) {
        window.show();
        window.sg_sjk->viewport()->repaint();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.sg_sjk->currentIndex().row());
        state.PauseTiming();
        window.hide();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_gxsjq_open)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
