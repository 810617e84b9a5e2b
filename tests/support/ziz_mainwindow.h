#pragma once
// The whole program on a program folder of its own, for tests that go through the real main
// window (the app tests, which link the program's libraries).
#include "f_main.h"
#include "f_zhgl.h"
#include "u_cpstyle.h"
#include "u_files.h"
#include "u_program.h"
#include "u_statefiles.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QApplication>
#include <QListWidget>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

class tprogramtest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    std::unique_ptr<tprogram> program;

    void SetUp() override
    {
        ensureqtapp();
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void TearDown() override
    {
        program.reset();
        executablefolder_fortest.clear();
    }

    // The folder as a first start finds it: no database or save folder, and the program's own
    // files beside "the executable" those the build wrote.
    void freshinstall()
    {
        executablefolder_fortest = ZIZ_PROGRAMDIR;
        std::filesystem::remove_all(folder.file("database"));
        std::filesystem::remove_all(folder.file("save"));
    }
    // Three working draws from 2009001 on.
    void threedraws() { folder.write("database/basedata0.rec", drawfilebytes(2009001, 3)); }
    // The same with numbers that rise from draw to draw.
    void risingdraws()
    {
        folder.write("database/basedata0.rec", drawfilebytes(2009001, 3, [](int32_t i, int32_t k) { return k + i; }));
    }
    // Three draws whose numbers step with the draw.
    void steppeddraws()
    {
        folder.write("database/basedata0.rec", drawfilebytes(2009001, 3, [](int32_t i, int32_t k) { return k + i % 3; }));
    }
    // count draws from 2009001 on whose numbers run over the whole range.
    void spreaddraws(int32_t count)
    {
        folder.write("database/basedata0.rec",
                     drawfilebytes(2009001, count, [](int32_t i, int32_t k) { return (k * 3 + i * 7) % 10 + 1; }));
    }
    void thirtydraws() { spreaddraws(30); }
    // Starts the program on the folder; start() also shows its main window.
    void create() { program = std::make_unique<tprogram>(folder.path(), &notes); }
    void start()
    {
        create();
        program->show();
    }
    // start() with the main window at the size the screenshots share.
    void startsized()
    {
        start();
        main().setWindowState(Qt::WindowNoState);
        main().resize(1100, 760);
        QApplication::processEvents();
    }
    // The running program's kind becomes lotto 1..10 with three red numbers and no special
    // number, over the draws 2024001..2024008.
    void threeoften()
    {
        tpublic& p = pub();
        tcpstyle cp = p.cpstylelist[p.cur_cpindex];
        cp.zhgs = 3;
        cp.zh_from = 1;
        cp.zh_to = 10;
        cp.fhgs = 0;
        cp.hasspec = 0;
        cp.zh_label = "红码";
        p.cpstylelist[p.cur_cpindex] = cp;
        setcurcpvalues(p);
        p.zcount = 3;
        p.fcount = 0;
        filldraws(p.workdm, {{1, 2, 3}, {4, 5, 9}, {2, 7, 10}, {1, 3, 5}, {6, 8, 10}, {2, 3, 9}, {1, 5, 7}, {4, 6, 8}},
                  2024001);
    }
    Tf_main& main() { return program->mainwindow(); }
    tpublic& pub() { return program->pub(); }

    // The main window's tab of the page named so, brought to the front as a click does.
    void showpage(const char* sheet)
    {
        QTabBar* tabs = main().PageControl1;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabData(i).toString() == sheet) {
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
                QApplication::processEvents();
                return;
            }
        FAIL() << sheet;
    }
    // 追号攻略 on the plan set in memory, saved and read again by the page, its first item
    // shown as it is when the user comes back to the page.
    Tf_zhgl& showplanitems()
    {
        EXPECT_EQ(savessjh(pub()), tsaved::written);
        showpage("ts_zhgl");
        Tf_zhgl& z = *main().f_zhgl;
        z.wm_playwaychanged(); // the page reads the plan set
        showpage("ts_tdsh");
        showpage("ts_zhgl"); // and shows its first item
        EXPECT_EQ(z.lb_ssjh_item_style->currentRow(), 0);
        return z;
    }
};

// The program on thirty draws, its main window at the screenshots' size; its parts open to
// the helper functions of a test file.
class tthirtydrawsprogramtest : public tprogramtest {
public:
    using tprogramtest::folder;
    using tprogramtest::main;
    using tprogramtest::notes;
    using tprogramtest::pub;

    void SetUp() override
    {
        tprogramtest::SetUp();
        thirtydraws();
        startsized();
    }
};

// The same with a kind of three numbers out of 1..10 in force, so that a page's run over every
// group or every formula ends at once.
class tthreeoftenprogramtest : public tthirtydrawsprogramtest {
public:
    void SetUp() override
    {
        tthirtydrawsprogramtest::SetUp();
        usetestkind(pub(), pub().cur_cpindex, true, 3, 0);
        main().broadcast(1035);
        QApplication::processEvents();
    }
};
