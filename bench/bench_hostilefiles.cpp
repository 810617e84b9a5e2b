// A start on a program folder whose settings and list files are each 100 MB (sparse) and
// whose settings file leads to /dev/zero: every reader refuses its file at once.
#include "u_startup.h"

#include "u_files.h"
#include "u_zbcollect.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

struct thostilefolder {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "ziz_bench_hostilefiles";
    tsilentnotifier quiet;
    std::unique_ptr<tpublic> pub;

    thostilefolder()
    {
        namespace fs = std::filesystem;
        fs::remove_all(dir);
        fs::create_directories(dir / "save");
        fs::create_directories(dir / "database");
        for (const char* name : {"save/lwrset.lwr", "save/cpplaywayset.cps", "save/selfzbcollect.zbc",
                                 "save/zhgl_ssjh_gs_library.txt", "database/procinfo.ini"}) {
            benchmark::DoNotOptimize(savefileatomic((dir / name).string(), "x"));
            fs::resize_file(dir / name, std::size_t{100} << 20);
        }
        fs::create_symlink("/dev/zero", dir / "save/datainfo.ini");
        pub = std::make_unique<tpublic>(dir.string() + "/", &quiet);
    }
    ~thostilefolder() { std::filesystem::remove_all(dir); }
};

void BM_startwithhostilefiles(benchmark::State& state)
{
    thostilefolder f;
    for (auto _ : state) {
        loadstartup(*f.pub);
        loadselfzbcollect(*f.pub);
    }
}
BENCHMARK(BM_startwithhostilefiles)->Unit(benchmark::kMillisecond);

} // namespace
