// The plan file of a new program folder: 21 kinds x 10 position counts x 150 empty items
// (31,500 elements). Every change of kind or play way, packed configuration and close
// loads and rewrites it whole.
#include "u_statefiles.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

struct tplanfolder {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "ziz_bench_statefiles";
    std::unique_ptr<tpublic> pub;

    tplanfolder()
    {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "save");
        pub = std::make_unique<tpublic>(dir.string() + "/");
        pub->cur_cpindex = 2;
        pub->zcount = 5;
        benchmark::DoNotOptimize(loadssjh(*pub)); // writes the skeleton
        for (int i = 0; i < 10; ++i) {
            pub->zhgl_ssjh.items[static_cast<std::size_t>(i)].mm = "计划" + std::to_string(i);
            pub->zhgl_ssjh.items[static_cast<std::size_t>(i)].gs[0] = "z_hw";
        }
    }
    ~tplanfolder() { std::filesystem::remove_all(dir); }
};

void BM_loadssjh(benchmark::State& state)
{
    tplanfolder f;
    for (auto _ : state)
        benchmark::DoNotOptimize(loadssjh(*f.pub));
}
BENCHMARK(BM_loadssjh)->Unit(benchmark::kMillisecond);

void BM_savessjh(benchmark::State& state)
{
    tplanfolder f;
    for (auto _ : state)
        benchmark::DoNotOptimize(savessjh(*f.pub));
}
BENCHMARK(BM_savessjh)->Unit(benchmark::kMillisecond);

// The check of a packed configuration: every one of the 210 nodes judged from one reading.
void BM_judgezhglxml(benchmark::State& state)
{
    tplanfolder f;
    const std::string path = zhglxmlfile(*f.pub);
    for (auto _ : state)
        benchmark::DoNotOptimize(judgezhglxml(*f.pub, path, "save/zhgl_xml_file.xml"));
}
BENCHMARK(BM_judgezhglxml)->Unit(benchmark::kMillisecond);

} // namespace
