// The main window on big histories: start-up to the shown window with every page created
// (3, 100,000 and 1,000,000 raw draws, the update server refusing the connection), with the
// resident memory after start and its peak; one wm_datachanged broadcast with the
// number-group page in front; a draw added from outside; a page brought to the front
// after a broadcast reached it hidden; the start-up with name lists of a million lines; and
// the sweep of every docked page's tabs and of the menu commands that open a window.
#include "bench_support.h"
#include "f_fxd.h"
#include "f_main.h"
#include "f_moredb.h"
#include "f_predict.h"
#include "f_tdsh.h"
#include "f_tjq.h"
#include "f_zbpx.h"
#include "f_zh.h"
#include "f_zhgl.h"
#include "u_program.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTabWidget>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

// A program folder of the default kind (6 of 1..33, 1 of 1..16) holding draws draws, whose
// update server is a closed local port; made once per process and size.
const std::string& programfolder(int32_t draws)
{
    static std::map<int32_t, std::string> folders;
    auto [at, made] = folders.try_emplace(draws);
    if (!made)
        return at->second;
    char name[] = "/tmp/ziz_bench_mainXXXXXX";
    const std::string dir = std::string(mkdtemp(name)) + "/";
    std::filesystem::create_directories(dir + "database");
    std::filesystem::create_directories(dir + "save");
    std::ofstream(dir + "save/datainfo.ini", std::ios::binary)
        << "[direct_update]\r\nstr_netinfo_server=http://127.0.0.1:1\r\n";
    std::mt19937 gen(7);
    std::ofstream out(dir + "database/basedata0.rec", std::ios::binary);
    for (int32_t i = 0; i < draws; ++i) {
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
    at->second = dir;
    return at->second;
}

// A figure of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 when it cannot be read.
double statuskb(const std::string& key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + ":", 0) == 0)
            return std::atof(line.c_str() + key.size() + 1);
    return 0;
}

// The peak resident memory starts again from what is resident now.
void resetpeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The program started on a folder of draws, its window shown; the number-group page in front
// when zhfront.
std::unique_ptr<tprogram> startprogram(int32_t draws, bool zhfront = false)
{
    auto program = std::make_unique<tprogram>(programfolder(draws), &silentnotifier());
    program->show();
    if (zhfront)
        program->mainwindow().n_zh->trigger();
    QApplication::processEvents();
    return program;
}

void BM_main_startup(benchmark::State& st)
{
    ensureguiapp();
    const auto draws = static_cast<int32_t>(st.range(0));
    programfolder(draws); // made before the clock runs
    double rss = 0, peak = 0;
    for (auto _ : st) {
        st.PauseTiming();
        resetpeak();
        st.ResumeTiming();
        std::unique_ptr<tprogram> program = startprogram(draws);
        benchmark::DoNotOptimize(program->pub().workdm.recordcount());
        st.PauseTiming();
        rss = statuskb("VmRSS") / 1024;
        peak = statuskb("VmHWM") / 1024;
        program->mainwindow().hide();
        program.reset();
        st.ResumeTiming();
    }
    st.counters["draws"] = draws;
    // The whole process's, Qt and the benchmark's own state included; the peak of the last
    // start-up (the figure is reset before each).
    st.counters["rss_after_start_MB"] = rss;
    st.counters["peak_rss_MB"] = peak;
}
BENCHMARK(BM_main_startup)->Arg(3)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The start-up when the order and style lists the pages show hold a million short names each
// (3 MB, under their cap): the selectors list their first names only.
void BM_main_startup_longlists(benchmark::State& st)
{
    ensureguiapp();
    static const std::string folder = [] {
        const std::string dir = programfolder(1001); // a folder of its own
        for (const char* name : {"save/hnssort.txt", "save/tyzsdstyle.txt"}) {
            std::ofstream out(dir + name, std::ios::binary);
            for (int32_t i = 0; i < 1000000; ++i)
                out << 'x' << "\r\n";
        }
        return dir;
    }();
    for (auto _ : st) {
        auto program = std::make_unique<tprogram>(folder, &silentnotifier());
        program->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(program->pub().workdm.recordcount());
        st.PauseTiming();
        program->mainwindow().hide();
        program.reset();
        st.ResumeTiming();
    }
}
BENCHMARK(BM_main_startup_longlists)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_main_datachanged(benchmark::State& st)
{
    ensureguiapp();
    std::unique_ptr<tprogram> program = startprogram(100000, true);
    for (auto _ : st) {
        program->mainwindow().broadcast(wm_datachanged);
        QApplication::processEvents();
    }
    program->mainwindow().hide();
}
BENCHMARK(BM_main_datachanged)->Unit(benchmark::kMillisecond);

// The wall time and the process's processor time since a start, in ms: on a shared machine
// the second is the work's own.
class tsweepclock {
public:
    tsweepclock() : cpu_(cpunow()) { wall_.start(); }
    void record(std::map<std::string, double>& ms, const std::string& name) const
    {
        ms[name] = double(wall_.nsecsElapsed()) / 1e6;
        ms[name + " cpu"] = (cpunow() - cpu_) * 1e3;
    }

private:
    static double cpunow()
    {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    }
    QElapsedTimer wall_;
    double cpu_;
};

// The tab widgets under root that lie in no other tab widget under root.
std::vector<QTabWidget*> outertabs(QWidget* root)
{
    std::vector<QTabWidget*> outer;
    for (QTabWidget* tabs : root->findChildren<QTabWidget*>()) {
        QWidget* up = tabs->parentWidget();
        while (up && up != root && !qobject_cast<QTabWidget*>(up))
            up = up->parentWidget();
        if (up == root || !up)
            outer.push_back(tabs);
    }
    return outer;
}

// Every tab under root brought to the front in turn, a tab's own tabs after it, each time
// in ms under its captions joined by "/" (suffix: " again" on a second walk).
void walktabs(QWidget* root, const std::string& prefix, const std::string& suffix, std::map<std::string, double>& ms)
{
    for (QTabWidget* tabs : outertabs(root)) {
        if (!tabs->isVisible())
            continue;
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i) || !tabs->isTabEnabled(i))
                continue;
            const std::string name = prefix + tabs->tabText(i).toStdString();
            const tsweepclock clock;
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            clock.record(ms, name + suffix);
            walktabs(tabs->widget(i), name + "/", suffix, ms);
        }
    }
}

// The docked pages in the order of their menu items.
struct tdocked {
    QAction* Tf_main::*show;
    QWidget* (*page)(Tf_main&);
};
const tdocked dockedpages[] = {
    {&Tf_main::n_fxd, [](Tf_main& m) -> QWidget* { return m.f_fxd; }},
    {&Tf_main::n_moredb, [](Tf_main& m) -> QWidget* { return m.f_moredb; }},
    {&Tf_main::n_tjq, [](Tf_main& m) -> QWidget* { return m.f_tjq; }},
    {&Tf_main::n_zbpx, [](Tf_main& m) -> QWidget* { return m.f_zbpx; }},
    {&Tf_main::n_zh, [](Tf_main& m) -> QWidget* { return m.f_zh; }},
    {&Tf_main::n_tdsh, [](Tf_main& m) -> QWidget* { return m.f_tdsh; }},
    {&Tf_main::n_predict, [](Tf_main& m) -> QWidget* { return m.f_predict; }},
    {&Tf_main::n_zhgl, [](Tf_main& m) -> QWidget* { return m.f_zhgl; }},
};

// A docked page brought to the front, then every tab and sub-tab of it in turn, twice (the
// second walk: each tab shown again with nothing changed), each tab's time a counter (ms).
void BM_main_pagetabs(benchmark::State& st)
{
    ensureguiapp();
    std::unique_ptr<tprogram> program = startprogram(static_cast<int32_t>(st.range(0)));
    Tf_main& main = program->mainwindow();
    const tdocked& docked = dockedpages[static_cast<std::size_t>(st.range(1))];
    QAction* page = main.*docked.show;
    std::map<std::string, double> ms;
    const tsweepclock first;
    page->trigger();
    QApplication::processEvents();
    first.record(ms, "(first showing)");
    QWidget* shown = docked.page(main);
    for (auto _ : st) {
        walktabs(shown, "", "", ms);
        walktabs(shown, "", " again", ms);
    }
    for (const auto& [name, t] : ms)
        st.counters[name] = t;
    st.SetLabel(page->text().toStdString() + ", " + std::to_string(st.range(0)) + " draws");
    main.hide();
}
BENCHMARK(BM_main_pagetabs)
    ->ArgsProduct({{100000, 1000000}, {0, 1, 2, 3, 4, 5, 6, 7}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The menu commands that open a window: the time until the window is up (a modal one
// running its loop), each of its tabs in turn, and the whole command once the window is
// closed again without a choice (ms).
void BM_main_commands(benchmark::State& st)
{
    ensureguiapp();
    std::unique_ptr<tprogram> program = startprogram(static_cast<int32_t>(st.range(0)));
    Tf_main& main = program->mainwindow();
    QAction* Tf_main::*const commands[] = {&Tf_main::n_sjbh,   &Tf_main::n_gqcl,    &Tf_main::n_zntj,
                                           &Tf_main::n_searchcond, &Tf_main::n_selfhns, &Tf_main::n_searchgs,
                                           &Tf_main::n_pltjq,  &Tf_main::n_set,     &Tf_main::n_playsel,
                                           &Tf_main::n_cpstyle, &Tf_main::n_playway, &Tf_main::n_perm_style};
    QAction* command = main.*commands[static_cast<std::size_t>(st.range(1))];
    std::map<std::string, double> ms;
    for (auto _ : st) {
        const tsweepclock clock;
        // A modal window is walked and closed from inside its own loop; the dialogs it may
        // open in turn are closed as they come.
        QTimer poll;
        QWidget* walked = nullptr;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (!walked) {
                walked = modal;
                clock.record(ms, "open");
                walktabs(modal, "", "", ms);
            }
            modal->close();
        });
        poll.start(1);
        command->trigger();
        QApplication::processEvents();
        if (!walked) { // a window of its own beside the main window
            clock.record(ms, "open");
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != &main && w->isVisible() && w->isWindow()) {
                    walktabs(w, "", "", ms);
                    w->hide();
                }
        }
        poll.stop();
        clock.record(ms, "(whole command)");
    }
    for (const auto& [name, t] : ms)
        st.counters[name] = t;
    st.SetLabel(command->text().toStdString() + ", " + std::to_string(st.range(0)) + " draws");
    main.hide();
}
BENCHMARK(BM_main_commands)
    ->ArgsProduct({{100000, 1000000}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// wm_adddraw as the local socket hands it over: append, rebuild, broadcast, answer.
void BM_main_adddraw(benchmark::State& st)
{
    ensureguiapp();
    std::unique_ptr<tprogram> program = startprogram(100000, true);
    Tf_main& main = program->mainwindow();
    int32_t issue = 2100001;
    for (auto _ : st) {
        main.adddraw_qh = std::to_string(issue++);
        main.adddraw_nums = "1,2,3,4,5,6,7";
        benchmark::DoNotOptimize(main.onadddraw());
        QApplication::processEvents();
    }
    main.hide();
}
BENCHMARK(BM_main_adddraw)->Unit(benchmark::kMillisecond);

// A page brought to the front after a broadcast reached it hidden: it answers then.
void BM_main_showstale(benchmark::State& st)
{
    ensureguiapp();
    std::unique_ptr<tprogram> program = startprogram(100000);
    Tf_main& main = program->mainwindow();
    QAction* const shows[] = {main.n_zhgl, main.n_predict, main.n_tdsh, main.n_fxd,
                              main.n_zh,   main.n_tjq,     main.n_moredb, main.n_zbpx};
    const auto tab = static_cast<std::size_t>(st.range(0));
    QAction* other = tab == 0 ? main.n_tjq : main.n_zhgl;
    shows[tab]->trigger(); // its first showing is no part of the figure
    QApplication::processEvents();
    for (auto _ : st) {
        st.PauseTiming();
        other->trigger();
        main.broadcast(wm_datachanged);
        QApplication::processEvents();
        st.ResumeTiming();
        shows[tab]->trigger();
        QApplication::processEvents();
    }
    st.SetLabel(shows[tab]->text().toStdString());
    main.hide();
}
BENCHMARK(BM_main_showstale)->DenseRange(0, 7)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
