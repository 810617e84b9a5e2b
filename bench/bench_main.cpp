// The main window: start-up to the shown window on 100,000 raw draws with the update
// server refusing the connection, and one wm_datachanged broadcast to every page attached
// (the number-group page among them).
#include "bench_support.h"
#include "f_main.h"
#include "u_program.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <algorithm>
#include <array>
#include <random>
#include <string>

namespace {

constexpr int32_t rawdraws = 100000;

// A program folder of the default kind (6 of 1..33, 1 of 1..16) holding rawdraws draws,
// whose update server is a closed local port; made once per process.
const std::string& programfolder100k()
{
    static const std::string folder = [] {
        char name[] = "/tmp/ziz_bench_mainXXXXXX";
        const std::string dir = std::string(mkdtemp(name)) + "/";
        std::filesystem::create_directories(dir + "database");
        std::filesystem::create_directories(dir + "save");
        std::ofstream(dir + "save/datainfo.ini", std::ios::binary)
            << "[direct_update]\r\nstr_netinfo_server=http://127.0.0.1:1\r\n";
        std::mt19937 gen(7);
        std::ofstream out(dir + "database/basedata0.rec", std::ios::binary);
        for (int32_t i = 0; i < rawdraws; ++i) {
            tdraw_rec r{};
            r.fields[0] = 2000001 + i;
            std::array<int32_t, 33> pool{};
            std::iota(pool.begin(), pool.end(), 1);
            std::shuffle(pool.begin(), pool.end(), gen);
            for (int k = 0; k < 6; ++k)
                r.fields[k + 1] = pool[static_cast<std::size_t>(k)];
            r.fields[7] = static_cast<int32_t>(gen() % 16) + 1;
            out.write(reinterpret_cast<const char*>(&r), sizeof r);
        }
        return dir;
    }();
    return folder;
}

void BM_main_startup(benchmark::State& st)
{
    ensureguiapp();
    const std::string& folder = programfolder100k();
    for (auto _ : st) {
        tprogram program(folder, &silentnotifier());
        program.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(program.pub().workdm.recordcount());
        st.PauseTiming();
        program.mainwindow().hide();
        st.ResumeTiming();
    }
    st.counters["draws"] = rawdraws;
}
BENCHMARK(BM_main_startup)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_main_datachanged(benchmark::State& st)
{
    ensureguiapp();
    tprogram program(programfolder100k(), &silentnotifier());
    program.show();
    program.mainwindow().n_zh->trigger(); // the number-group page showing
    QApplication::processEvents();
    for (auto _ : st) {
        program.mainwindow().broadcast(wm_datachanged);
        QApplication::processEvents();
    }
    program.mainwindow().hide();
}
BENCHMARK(BM_main_datachanged)->Unit(benchmark::kMillisecond);

} // namespace
