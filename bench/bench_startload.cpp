// The start's load of the draw file and build of the working set (loadstartup) on a program
// folder whose draw file holds 3, 100,000 or 1,000,000 draws, and the close's saves
// (shutdownsaves) of such a history left unchanged.
#include "bench_support.h"
#include "u_main.h"
#include "u_startup.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// A program folder with count ten-place draws in the draw file of kind 0, made once.
std::string drawfolder(int32_t count)
{
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("ziz_bench_startload_" + std::to_string(count))).string();
    const std::string file = folder + "/" + basedatafile(0);
    if (std::error_code ec; std::filesystem::file_size(file, ec) != std::uintmax_t(count) * sizeof(tdraw_rec)) {
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        t_s_dm dm;
        dm.setfilename(file);
        appendrandomdraws(dm, count, 10, 12);
        dm.sortandsave();
    }
    return folder;
}

void BM_startload(benchmark::State& state)
{
    const auto draws = static_cast<int32_t>(state.range(0));
    const std::string folder = drawfolder(draws);
    for (auto _ : state) {
        tpublic pub(folder);
        loadstartup(pub);
        benchmark::DoNotOptimize(pub.workdm.recordcount());
        if (pub.basedm.recordcount() != draws)
            state.SkipWithError("the draws were not loaded");
    }
    setperdraw(state, draws);
}
BENCHMARK(BM_startload)->Arg(3)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The close after a start and no change: what a logout's few seconds must cover.
void BM_shutdownsaves_unchanged(benchmark::State& state)
{
    const auto draws = static_cast<int32_t>(state.range(0));
    const std::string folder = drawfolder(draws);
    for (auto _ : state) {
        state.PauseTiming();
        auto pub = std::make_unique<tpublic>(folder);
        loadstartup(*pub);
        if (pub->basedm.recordcount() != draws)
            state.SkipWithError("the draws were not loaded");
        state.ResumeTiming();
        shutdownsaves(*pub);
        state.PauseTiming();
        pub.reset();
        state.ResumeTiming();
    }
    state.counters["draws"] = draws;
}
BENCHMARK(BM_shutdownsaves_unchanged)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
