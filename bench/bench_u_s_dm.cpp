// Loading, finding and saving a large draw file.
#include "bench_support.h"
#include "u_s_dm.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

constexpr int drawcount = 100000;

// A draw file of 100,000 draws in issue order, written once per process.
const std::string& drawfile()
{
    static const std::string path = [] {
        t_s_dm dm;
        appendrandomdraws(dm, drawcount, 10, 7);
        dm.setfilename((std::filesystem::temp_directory_path() / "ziz_bench_basedata.rec").string());
        dm.sortandsave(); // already in issue order: written as built
        return dm.filename();
    }();
    return path;
}

void BM_loadfromfile(benchmark::State& state)
{
    t_s_dm dm;
    dm.setfilename(drawfile());
    for (auto _ : state) {
        dm.loadfromfile();
        benchmark::DoNotOptimize(dm.recordcount());
    }
    state.SetItemsProcessed(state.iterations() * drawcount);
}
BENCHMARK(BM_loadfromfile)->Unit(benchmark::kMillisecond);

void BM_gotokey(benchmark::State& state)
{
    t_s_dm dm;
    dm.setfilename(drawfile());
    dm.loadfromfile();
    dm.setkey();
    int32_t issue = 0;
    for (auto _ : state) {
        dm.setfield(0, 2000001 + (issue = (issue + 7919) % drawcount));
        benchmark::DoNotOptimize(dm.gotokey());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_gotokey);

// The usual save: one draw appended out of order, then sort and write.
void BM_sortandsave(benchmark::State& state)
{
    t_s_dm dm;
    dm.setfilename(drawfile());
    dm.loadfromfile();
    const std::string out = drawfile() + ".out";
    dm.setfilename(out);
    for (auto _ : state) {
        state.PauseTiming();
        dm.last();
        dm.delete_(false);
        dm.append();
        dm.setfield(0, 2000000 + drawcount / 2);
        state.ResumeTiming();
        dm.sortandsave();
    }
    state.SetItemsProcessed(state.iterations() * drawcount);
    std::filesystem::remove(out);
}
BENCHMARK(BM_sortandsave)->Unit(benchmark::kMillisecond);

} // namespace
