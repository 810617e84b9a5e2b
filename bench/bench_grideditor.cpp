// The chart editor's 刷新取值: the value range of every column of a 31-column chart over
// 100,000 working draws, each code compiled once.
#include "bench_support.h"
#include "u_grideditor.h"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* codes[] = {"z_hz", "z_kd", "z_num1", "z_num2", "z_num3", "z_num4", "z_num5", "z_hw",
                                 "z_hz%3", "z_kd%2", "z_num1+z_num2"};

void BM_refreshranges(benchmark::State& state)
{
    tpublic& s = benchstate("grideditor100000", [](tpublic& p) { fillworkset(p, 100000, 5, 35); });
    tgrid_item chart;
    for (int i = 0; i < ver_maxcolumns; ++i) {
        titem_data_info c;
        c.str_zb = codes[i % std::size(codes)];
        c.gridtype = i % 2 ? gt_trend : gt_value;
        chart.items.push_back(c);
    }
    for (auto _ : state) {
        refreshranges(s, chart);
        benchmark::DoNotOptimize(chart.items[0].i_qz_to);
    }
}
BENCHMARK(BM_refreshranges)->Unit(benchmark::kMillisecond);

} // namespace
