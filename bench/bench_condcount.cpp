// 滤除详单: what each of 20 conditions removes on its own over every set of six out of 33
// (1,107,568 sets), counted in one walk with every condition per set, against the baseline
// of one walk per condition (countcondzh); one thread and all.
#include "bench_support.h"
#include "u_condcount.h"
#include "u_zh.h"
#include "u_zhconds.h"
#include "u_zhlines.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

struct tcond {
    const char* code;
    int32_t from, to;
};
// Fifteen indicator conditions of 自定义指标 and five 出号设置 rows.
constexpr tcond indicators[] = {
    {"z_hz", 90, 130}, {"z_jsgs", 2, 4}, {"z_zsgs", 1, 3}, {"z_dsgs", 2, 4}, {"z_kd", 20, 32},
    {"z_hw", 0, 8},    {"z_maxlh", 0, 2}, {"z_jhlx", 0, 2}, {"z_ac", 6, 10}, {"z_hz", 80, 140},
    {"z_kd", 15, 30},  {"z_jsgs", 1, 5}, {"z_zsgs", 0, 4}, {"z_hw", 2, 9},   {"z_ac", 4, 10},
};

tzhpage& condpage()
{
    tpublic& s = benchstate("condcount_c33_6", [](tpublic& st) {
        std::filesystem::create_directories(st.exepath);
        usesetkind(st, 6, 33, 10000, 10000);
        st.selfzb_count = 0;
        for (const tcond& c : indicators) {
            tselfzbnode row;
            row.name = c.code;
            row.code = c.code;
            for (int32_t v = c.from; v <= c.to; ++v)
                row.values.push_back(v);
            benchmark::DoNotOptimize(appendcondrow(st.selfzb_list, st.selfzb_count, std::move(row), silentnotifier()));
        }
        st.selfcond_count = 0;
        for (int32_t r = 0; r < 5; ++r)
            benchmark::DoNotOptimize(appendcondrow(st.selfcond_list, st.selfcond_count, hitrow({1 + r, 7 + r, 13 + r, 19 + r, 25 + r}, {0, 1, 2}, false, false),
                          silentnotifier()));
    });
    static tzhpage page(s);
    return page;
}

void BM_lcxd_onewalk(benchmark::State& state)
{
    tzhpage& page = condpage();
    page.threads = static_cast<int32_t>(state.range(0));
    int64_t first = 0;
    for (auto _ : state) {
        const auto counts = countremoved(page, "");
        first = counts ? counts->front() : -1;
    }
    state.counters["removed1"] = static_cast<double>(first);
}
BENCHMARK(BM_lcxd_onewalk)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The baseline: countcondzh once per condition.
void BM_lcxd_percondition(benchmark::State& state)
{
    tzhpage& page = condpage();
    tpublic& s = page.pub;
    page.threads = static_cast<int32_t>(state.range(0));
    int32_t first = 0;
    for (auto _ : state) {
        page.collectregularzb();
        page.collectfuncpart();
        benchmark::DoNotOptimize(page.compileconds());
        s.workdm.last();
        for (int32_t a = 1; a <= s.selfzb_count + s.selfcond_count; ++a) {
            int32_t counter = 0;
            page.countcondzh(s.zmin - 1, s.zmax, counter, a);
            if (a == 1)
                first = counter;
        }
        page.freeconds();
    }
    state.counters["removed1"] = first;
}
BENCHMARK(BM_lcxd_percondition)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
