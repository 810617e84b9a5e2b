// Loading, finding and saving a large draw file.
#include "u_files.h"
#include "u_s_dm.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>

namespace {

constexpr int drawcount = 100000;

// A draw file of 100,000 draws in issue order, written once per process.
const std::string& drawfile()
{
    static const std::string path = [] {
        std::string p = (std::filesystem::temp_directory_path() / "ziz_bench_basedata.rec").string();
        std::string bytes;
        bytes.reserve(drawcount * sizeof(tdraw_rec));
        std::mt19937 rng(7);
        for (int i = 1; i <= drawcount; ++i) {
            tdraw_rec r{};
            r.fields[0] = 2000000 + i;
            for (int f = 1; f <= 10; ++f)
                r.fields[f] = f;
            std::shuffle(r.fields + 1, r.fields + 11, rng);
            bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
        }
        savefileatomic(p, bytes);
        return p;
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
