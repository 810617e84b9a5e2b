// 批量过滤 of the number-group page: three condition files in a row over every set of six
// out of 33 (常规过滤 with the first, 继续过滤 with the others), loads and restore points
// included; one thread and all.
#include "bench_support.h"
#include "u_zh.h"
#include "u_zhcondset.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

tpublic& batchstate()
{
    return benchstate("zhbatch_c33_6", [](tpublic& s) {
        std::filesystem::create_directories(s.exepath + "save");
        usesetkind(s, 6, 33, 2000, 2000);
    });
}

tselfzbnode range(const char* code, int32_t from, int32_t to)
{
    tselfzbnode row;
    row.code = code;
    for (int32_t v = from; v <= to; ++v)
        row.values.push_back(v);
    return row;
}

// A: 和值 and 跨度; B: one to three of 1..11; C: two to four odd numbers.
std::vector<std::string> writefiles(tzhpage& page)
{
    tpublic& s = page.pub;
    std::vector<std::string> files;
    const auto save = [&](const char* name) {
        files.push_back(s.exepath + "save/" + name);
        benchmark::DoNotOptimize(page.savezhfile(files.back()));
        page.resetzqgl();
        s.selfzb_count = s.selfcond_count = 0;
    };
    benchmark::DoNotOptimize(appendcondrow(s.selfzb_list, s.selfzb_count, range("z_hz", 80, 124), *s.notifier));
    benchmark::DoNotOptimize(appendcondrow(s.selfzb_list, s.selfzb_count, range("z_kd", 20, 32), *s.notifier));
    save("bench_a.zh");
    tselfcond_item row;
    for (uint8_t n = 1; n <= 11; ++n)
        row.numbers[n - 1] = n;
    row.n = 11;
    row.hits = {1, 2, 3};
    benchmark::DoNotOptimize(appendcondrow(s.selfcond_list, s.selfcond_count, row, *s.notifier));
    save("bench_b.zh");
    benchmark::DoNotOptimize(appendcondrow(s.selfzb_list, s.selfzb_count, range("z_jsgs", 2, 4), *s.notifier));
    save("bench_c.zh");
    return files;
}

void BM_batchfilter_c33_6(benchmark::State& state)
{
    tpublic& s = batchstate();
    tzhpage page(s);
    page.formcreate();
    page.threads = static_cast<int32_t>(state.range(0));
    const std::vector<std::string> files = writefiles(page);
    for (auto _ : state)
        if (!batchfilter(page, files))
            state.SkipWithError("the batch stopped");
    state.counters["accepted"] = s.zh_result_count;
}
// threads: 1, all
BENCHMARK(BM_batchfilter_c33_6)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
