// 综合分析 → 形态图表 (组合形态对比) from the first draw: the fill of the table (three
// indicators, eleven shape formulas per draw) and the table shown in the tab's grid and
// painted, at 100,000 and 1,000,000 draws.
#include "bench_support.h"
#include "f_fxd.h"
#include "f_zbzhxt.h"
#include "f_zhxtdb.h"

#include <QComboBox>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <string>

namespace {

tpublic& lotto(int32_t draws)
{
    return benchstate("zhxtdb" + std::to_string(draws), [draws](tpublic& p) { usesetkind(p, 6, 33, draws, 45); });
}

void BM_zhxtdb_firstdraw(benchmark::State& state)
{
    ensureguiapp();
    const auto draws = static_cast<int32_t>(state.range(0));
    tpublic& s = lotto(draws);
    tfxdstate fxd;
    const tfxdforms forms;
    Tf_zbzhxt trend(s, fxd, forms);
    Tf_zhxtdb tab(s, forms, trend);
    tab.resize(1200, 700);
    tab.show();
    tab.fillissues();
    {
        const QSignalBlocker quiet(tab.cb_zhxtdb_startfrom);
        tab.cb_zhxtdb_startfrom->setCurrentIndex(0);
    }
    for (auto _ : state) {
        tab.fillzhxtdb();
        tab.sg_zhxtdb->viewport()->repaint();
    }
    setperdraw(state, draws);
}
BENCHMARK(BM_zhxtdb_firstdraw)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
