// The main window's menu as a user meets it: every item in its menu, docking pages from
// the menu and the tabs, the play-way rule, skins, the tray, help and the desktop tools,
// the wait notice's texts, a program folder without pictures, and the close.
#include "ziz_mainwindow.h"
#include "f_main.h"
#include "f_predict.h"
#include "f_tdsh.h"
#include "f_zh.h"
#include "f_zhgl.h"
#include "u_datainfo.h"
#include "u_drawentry.h"
#include "u_files.h"
#include "u_formparts.h"
#include "u_localcmd.h"
#include "u_main.h"
#include "u_program.h"
#include "u_skin.h"
#include "u_startup.h"
#include "u_tools.h"
#include "u_workdm.h"
#include "u_zh.h"
#include "u_zhfile.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string click = "sound/mousedown.wav";


class mainmenutest : public tprogramtest {
protected:
    void SetUp() override
    {
        tprogramtest::SetUp();
        threedraws();
    }
    tpublic& pub() { return program->pub(); }
    // A notched wheel turn of steps (down positive) over the tab strip.
    void wheelstrip(int steps)
    {
        QTabBar* strip = main().PageControl1;
        QWheelEvent e(QPointF(strip->tabRect(0).center()), QPointF(strip->mapToGlobal(strip->tabRect(0).center())),
                      QPoint(), QPoint(0, -120 * steps), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(strip, &e);
    }
    QString currenttab() { return main().PageControl1->tabText(main().PageControl1->currentIndex()); }
    std::size_t heard(const std::string& sound)
    {
        return static_cast<std::size_t>(std::count(notes.sounds.begin(), notes.sounds.end(), folder.file(sound)));
    }
    // The texts of the wait notice since the last call, "" for each hide.
    std::vector<std::string> waits()
    {
        std::vector<std::string> w = notes.waits;
        notes.waits.clear();
        return w;
    }
};

TEST_F(mainmenutest, EveryItemInItsMenuAndEnabledAfterTheFirstShowing)
{
    start();
    struct titem {
        const char* menu;
        const char* name;
        const char* caption;
        bool enabled;
    };
    const std::vector<titem> items = {
        {"N1", "n_zh", "超强组号", true},          {"N1", "n_fxd", "综合分析", true},
        {"N1", "n_moredb", "更多图表", true},      {"N1", "n_tjq", "统计区", true},
        {"N1", "n_tdsh", "定胆杀号", true},        {"N1", "n_sjbh", "数据变换荐杀", true},
        {"N1", "n_zntj", "智能推荐", true},        {"N1", "n_predict", "预测集锦", true},
        {"N1", "n_zhgl", "追号攻略", true},        {"N1", "n_jzcondsearch", "极限条件搜索", true},
        {"N2", "n_zbpx", "指标管理", true},        {"N2", "n_gqcl", "隔期处理", true},
        {"N2", "n_saveset", "保存用户配置", true}, {"N2", "n_loadset", "载入用户配置", true},
        {"N7", "n_jsq", "计算器", true},           {"N7", "n_jsb", "记事本", true},
        {"N7", "n_pltjq", "频率统计器", true},    {"N7", "n_ggroll", "允许广告滚动", true},
        {"N7", "n_changeskin", "改变皮肤", true},  {"N7", "n_forbiddenskin", "精简版皮肤", true},
        {"N8", "n_gxsjq", "数据更新", true},       {"N10", "n_cpstyle", "彩种选择", true},
        {"N10", "n_playway", "玩法", true},        {"N10", "n_perm_style", "排列方式", true},
        {"N10", "n_playsel", "玩法设置", true},    {"N10", "n_set", "参数设置", true},
        {"n9", "n_help", "帮助主题", true},
    };
    for (const titem& it : items) {
        const auto* menu = main().MainMenu1->findChild<QMenu*>(it.menu);
        ASSERT_NE(menu, nullptr) << it.menu;
        const QList<QAction*> actions = menu->actions();
        const auto at = std::find_if(actions.begin(), actions.end(), [&](QAction* a) { return a->objectName() == it.name; });
        ASSERT_NE(at, actions.end()) << it.name << " in " << it.menu;
        EXPECT_EQ((*at)->text().toStdString(), it.caption);
        EXPECT_EQ((*at)->isEnabled(), it.enabled) << it.name;
    }
    std::vector<std::string> menus;
    for (QAction* a : main().MainMenu1->actions())
        menus.push_back(a->text().toStdString());
    EXPECT_EQ(menus, (std::vector<std::string>{"功能组件", "配置管理", "工具", "站点数据管理", "玩法及参数设置", "帮助"}));
    // The kind commands stay first in their menu, before 玩法设置.
    std::vector<std::string> n10;
    for (QAction* a : main().N10->actions())
        n10.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    EXPECT_EQ(n10, (std::vector<std::string>{"彩种选择", "玩法", "排列方式", "-", "玩法设置", "参数设置"}));
    EXPECT_TRUE(main().n_ggroll->isChecked());
    EXPECT_EQ(main().n_searchcond, main().n_jzcondsearch);
    std::vector<std::string> status;
    for (QAction* a : main().pm_cpdatainfo->actions())
        status.push_back(a->text().toStdString() + (a->isEnabled() ? "" : " (disabled)"));
    EXPECT_EQ(status, (std::vector<std::string>{"玩法设置", "隔期处理", "数据变换"}));
    EXPECT_TRUE(savescreenshot(main(), "f_main_menu"));
}

TEST_F(mainmenutest, CreationFillsItsTablesAndStopsItsTimers)
{
    start();
    EXPECT_EQ(pub().rowcolors[0], 251 | 183 << 8 | 166 << 16);
    EXPECT_EQ(pub().rowcolors[4], 254 | 121 << 8 | 255 << 16);
    ASSERT_EQ(pub().zbpxz_zj1.count, 8);
    EXPECT_EQ(pub().zbpxz_zj1.items[1].caption, "尾号");
    EXPECT_EQ(pub().zbpxz_zj1.items[1].columncount, 10);
    EXPECT_EQ(pub().zbpxz_zj1.items[8].caption, "除四余数");
    EXPECT_EQ(pub().zbpxz_zj1.items[8].firstcolumn, 27);
    EXPECT_GT(pub().screenwidth, 0);
    struct ttimer {
        QTimer* timer;
        int interval;
        bool running; // the news line and the update check run from the first showing
    };
    for (const ttimer& t : {ttimer{main().Timer1, 30, true}, ttimer{main().timer_dirup, 60000, true}}) {
        EXPECT_EQ(t.timer->interval(), t.interval);
        EXPECT_EQ(t.timer->isActive(), t.running) << t.timer->objectName().toStdString();
    }
    // The first showing's data change evaluated the alarms and armed their delay.
    EXPECT_EQ(main().Timer_alarm->interval(), pub().cpdatainfo.i_alarm_delay);
    EXPECT_TRUE(main().Timer_alarm->isActive());
    EXPECT_TRUE(savescreenshot(main(), "f_main_created"));
}

TEST_F(mainmenutest, DockingFromTheMenuAndTheTabs)
{
    start();
    // Start-up docked the plans page, the first of the tab order.
    EXPECT_EQ(currenttab(), "追号攻略");
    EXPECT_TRUE(main().f_zhgl->isVisible());
    EXPECT_TRUE(main().pageopened(0));
    EXPECT_FALSE(main().pageopened(2));
    EXPECT_FALSE(main().pageopened(4));
    // The plans page drops a forecast row: it appends its own next-issue row for every run.
    setforecastrow(pub(), std::vector<int32_t>{1, 2, 3, 4, 5, 6});
    main().n_zhgl->trigger();
    EXPECT_EQ(findissue(pub().workdm, qh_predict), 0);

    setforecastrow(pub(), std::vector<int32_t>{1, 2, 3, 4, 5, 6});
    const int32_t draws = pub().workdm.recordcount();
    const std::size_t before = heard(click);
    main().n_zh->trigger();
    EXPECT_TRUE(main().f_zh->isVisible());
    EXPECT_TRUE(main().Panel1->isAncestorOf(main().f_zh));
    EXPECT_EQ(currenttab(), "超强组号");
    EXPECT_TRUE(main().pageopened(4));
    EXPECT_EQ(heard(click), before + 1);
    EXPECT_EQ(pub().workdm.recordcount(), draws) << "the number-group page leaves the forecast row";
    main().n_zh->trigger();
    EXPECT_TRUE(main().f_zh->isVisible());
    EXPECT_EQ(heard(click), before + 2) << "docked again, with the sound";

    // A click on a tab runs its menu item: the fix/kill page drops the forecast row.
    const int tdsh = 2;
    QTest::mouseClick(main().PageControl1, Qt::LeftButton, {}, main().PageControl1->tabRect(tdsh).center());
    EXPECT_TRUE(main().f_tdsh->isVisible());
    EXPECT_FALSE(main().f_zh->isVisible());
    EXPECT_EQ(currenttab(), "定胆杀号");
    EXPECT_EQ(pub().workdm.recordcount(), draws - 1);
    EXPECT_EQ(findissue(pub().workdm, qh_predict), 0);
    EXPECT_EQ(heard(click), before + 3);
    EXPECT_TRUE(savescreenshot(main(), "f_main_docked_tdsh"));

    // selectpage only makes the tab active.
    main().selectpage("统计区");
    EXPECT_EQ(currenttab(), "统计区");
    EXPECT_TRUE(main().f_tdsh->isVisible());
    EXPECT_EQ(heard(click), before + 3);
}

// A wheel step or an arrow key on the tab strip changes the current tab as a click does, and
// the tab's page comes to the front with it.
TEST_F(mainmenutest, TheTabStripsWheelAndKeysBringTheirPage)
{
    start();
    ASSERT_EQ(currenttab(), "追号攻略");
    QTabBar* strip = main().PageControl1;
    const auto wheel = [this](int steps) { wheelstrip(steps); };
    const struct {
        const char* how;
        std::function<void()> act;
        const char* tab;
        QWidget* page;
    } cases[] = {
        {"wheel down", [&] { wheel(1); }, "预测集锦", main().f_predict},
        {"right arrow", [&] { QTest::keyClick(strip, Qt::Key_Right); }, "定胆杀号", main().f_tdsh},
        {"left arrow", [&] { QTest::keyClick(strip, Qt::Key_Left); }, "预测集锦", main().f_predict},
        {"wheel up", [&] { wheel(-1); }, "追号攻略", main().f_zhgl},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const std::size_t before = heard(click);
        c.act();
        EXPECT_EQ(currenttab(), c.tab);
        EXPECT_TRUE(c.page->isVisible());
        EXPECT_EQ(heard(click), before + 1) << "docked by its menu item";
    }
    EXPECT_TRUE(savescreenshot(main(), "f_main_tabkeys"));
}

// Under the ordinary play way the wheel and the arrow keys step over the hidden tabs (预测集锦,
// 定胆杀号, 超强组号): their pages never come to the front, and a step past the last visible
// tab changes nothing.
TEST_F(mainmenutest, TheTabStripsWheelAndKeysSkipTheHiddenTabs)
{
    start();
    pub().curdatainfo().str_playway_name = "普通玩法";
    main().broadcast(wm_playwaychanged);
    ASSERT_EQ(currenttab(), "追号攻略");
    QTabBar* strip = main().PageControl1;
    const auto wheel = [this](int steps) { wheelstrip(steps); };
    const auto key = [strip](Qt::Key k) { return [strip, k] { QTest::keyClick(strip, k); }; };
    const struct {
        const char* how;
        std::function<void()> act;
        const char* tab;
    } cases[] = {
        {"wheel down over 预测集锦 and 定胆杀号", [&] { wheel(1); }, "综合分析"},
        {"right arrow over 超强组号", key(Qt::Key_Right), "统计区"},
        {"left arrow over 超强组号", key(Qt::Key_Left), "综合分析"},
        {"wheel up over 定胆杀号 and 预测集锦", [&] { wheel(-1); }, "追号攻略"},
        {"left arrow at the first tab", key(Qt::Key_Left), "追号攻略"},
        {"right arrow", key(Qt::Key_Right), "综合分析"},
        {"right arrow", key(Qt::Key_Right), "统计区"},
        {"right arrow", key(Qt::Key_Right), "更多图表"},
        {"right arrow", key(Qt::Key_Right), "指标管理"},
        {"right arrow at the last tab", key(Qt::Key_Right), "指标管理"},
        {"wheel down at the last tab", [&] { wheel(1); }, "指标管理"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        c.act();
        EXPECT_EQ(currenttab(), c.tab);
        for (QWidget* hidden : {static_cast<QWidget*>(main().f_predict), static_cast<QWidget*>(main().f_tdsh),
                                static_cast<QWidget*>(main().f_zh)})
            EXPECT_TRUE(hidden == nullptr || !hidden->isVisible());
    }
    EXPECT_TRUE(savescreenshot(main(), "f_main_tabkeys_ordinary"));
}

TEST_F(mainmenutest, TheOrdinaryPlayWayHidesItsPagesItemsAndSeparators)
{
    start();
    const std::vector<const char*> hidden = {"n_zh",   "n_tdsh",  "n_predict", "n_sjbh",    "n_zntj",
                                             "n_jzcondsearch", "n_gqcl", "N_zh_jg", "N_zhgl_jg", "n_zbpx_jg",
                                             "n_cpdatainfo_gqcl", "n_cpdatainfo_sjbh"};
    const std::vector<const char*> kept = {"n_fxd", "n_moredb", "n_tjq", "n_zhgl", "n_zbpx", "n_saveset"};
    auto action = [&](const char* name) {
        QAction* a = main().findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    };
    for (const char* name : {"普通玩法", "普通玩法2", "原始玩法"}) {
        const bool ordinary = std::string(name) == "普通玩法";
        pub().curdatainfo().str_playway_name = name;
        main().broadcast(wm_playwaychanged);
        EXPECT_EQ(main().PageControl1->isTabVisible(4), !ordinary) << name;
        EXPECT_EQ(main().PageControl1->isTabVisible(2), !ordinary) << name;
        EXPECT_TRUE(main().PageControl1->isTabVisible(3)) << name;
        for (const char* item : hidden) {
            if (QAction* a = action(item)) {
                EXPECT_EQ(a->isVisible(), !ordinary) << item << " with " << name;
            }
        }
        for (const char* item : kept) {
            if (QAction* a = action(item)) {
                EXPECT_TRUE(a->isVisible()) << item << " with " << name;
            }
        }
        if (ordinary) {
            EXPECT_TRUE(savescreenshot(main(), "f_main_ordinaryplayway"));
        }
    }
}

TEST_F(mainmenutest, SkinsGoRoundAndOffAndSurviveARestart)
{
    const std::vector<std::string> sheets = {"QMenuBar { background: #112233; }", "QMenuBar { background: #445566; }",
                                             "QMenuBar { background: #778899; }"};
    for (std::size_t i = 0; i < sheets.size(); ++i)
        folder.write("skin/0" + std::to_string(i) + ".qss", sheets[i]);
    start();
    EXPECT_EQ(pub().cpdatainfo.i_skin_index, 0);
    EXPECT_EQ(main().styleSheet().toStdString(), sheets[0]) << "the saved skin at the first showing";
    for (int n = 1; n <= 3; ++n) {
        main().n_changeskin->trigger();
        EXPECT_EQ(main().styleSheet().toStdString(), sheets[static_cast<std::size_t>(n % 3)]) << n;
    }
    EXPECT_EQ(pub().cpdatainfo.i_skin_index, 0) << "once per skin comes back to the first";
    main().n_forbiddenskin->trigger();
    EXPECT_EQ(pub().cpdatainfo.i_skin_index, -1);
    EXPECT_TRUE(main().styleSheet().isEmpty());
    main().n_changeskin->trigger();
    EXPECT_EQ(pub().cpdatainfo.i_skin_index, 0) << "from off to the first";
    pub().cpdatainfo.i_skin_index = 7; // beyond the store
    main().applyskin();
    EXPECT_TRUE(main().styleSheet().isEmpty());

    pub().cpdatainfo.i_skin_index = 2;
    main().applyskin();
    EXPECT_TRUE(savescreenshot(main(), "f_main_skin"));
    notes.answers = {tanswer::yes};
    main().close();
    program.reset();
    start();
    EXPECT_EQ(pub().cpdatainfo.i_skin_index, 2);
    EXPECT_EQ(main().styleSheet().toStdString(), sheets[2]);
}

// A skin too large to apply is refused once with a message; the window keeps the default
// look, and the next start does not try it again.
TEST_F(mainmenutest, ASkinTooLargeFallsBackToTheDefaultAndIsNotTriedAgain)
{
    folder.write("skin/01.qss", "QMenuBar { background: #112233; }\n" + std::string(skin_maxbytes, ' '));
    folder.write("skin/02.qss", "QMenuBar { background: #445566; }");
    start();
    const std::string message = "皮肤文件“" + folder.file("skin/01.qss") + "”大于" +
                                std::to_string(skin_maxbytes / 1024) + "KB，已改用默认界面。";
    EXPECT_EQ(std::count(notes.messages.begin(), notes.messages.end(), message), 1);
    EXPECT_EQ(pub().cpdatainfo.i_skin_index, skin_off);
    EXPECT_TRUE(main().styleSheet().isEmpty());
    EXPECT_TRUE(savescreenshot(main(), "f_main_skin_refused"));
    notes.answers = {tanswer::yes};
    main().close();
    program.reset();
    notes.messages.clear();
    start();
    EXPECT_EQ(std::count(notes.messages.begin(), notes.messages.end(), message), 0);
    EXPECT_EQ(pub().cpdatainfo.i_skin_index, skin_off);
    EXPECT_TRUE(main().styleSheet().isEmpty());
}

// The skins the build installs beside the program, each on the window.
TEST_F(mainmenutest, TheInstalledSkins)
{
    executablefolder_fortest = ZIZ_PROGRAMDIR;
    start();
    main().n_zh->trigger();
    const std::string first = main().styleSheet().toStdString();
    EXPECT_NE(first, "");
    for (int n = 0; n < 3; ++n) {
        EXPECT_TRUE(savescreenshot(main(), QString("f_main_skin%1").arg(pub().cpdatainfo.i_skin_index)));
        main().n_changeskin->trigger();
        EXPECT_NE(main().styleSheet().toStdString(), "");
    }
    EXPECT_EQ(main().styleSheet().toStdString(), first) << "three skins are installed";
}

TEST_F(mainmenutest, MinimizingGoesToTheTrayOnlyWhenSet)
{
    folder.write("save/datainfo.ini", "[normal]\r\nb_min_tray=0\r\n");
    start();
    main().setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(main().trayicon, nullptr);
    EXPECT_TRUE(main().isVisible()) << "minimized as usual";
    main().setWindowState(Qt::WindowNoState);

    // Set, on a desktop without a tray: the window must stay reachable.
    pub().cpdatainfo.b_min_tray = 1;
    main().hastray = false;
    main().setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(main().trayicon, nullptr);
    EXPECT_TRUE(main().isVisible());
    main().setWindowState(Qt::WindowNoState);

    main().hastray = true;
    main().setWindowState(Qt::WindowMinimized);
    ASSERT_NE(main().trayicon, nullptr);
    EXPECT_FALSE(main().isVisible());
    EXPECT_FALSE(main().trayicon->icon().isNull());
    emit main().trayicon->activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(main().windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(savescreenshot(main(), "f_main_fromtray"));
}

TEST_F(mainmenutest, HelpCalculatorAndNotepad)
{
    start();
    notes.messages.clear();
    main().n_help->trigger();
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"帮助文件丢失"}));
    EXPECT_EQ(notes.opened, (std::vector<std::string>{folder.file("help.htm")}));
    folder.write("database/help.chm", "help");
    notes.opened.clear();
    main().n_help->trigger();
    EXPECT_EQ(notes.opened, (std::vector<std::string>{folder.file("database/help.chm"), folder.file("help.htm")}));
    EXPECT_EQ(notes.messages.size(), 1u);

    notes.opened.clear();
    main().notepadfolder = folder.file("notes");
    main().n_jsb->trigger();
    ASSERT_EQ(notes.opened.size(), 1u);
    EXPECT_TRUE(fileexists(notes.opened[0]));
    EXPECT_EQ(readfilebytes(notes.opened[0]), std::string());

    notes.messages.clear();
    main().calculatorfolders = {folder.file("nothing")};
    main().n_jsq->trigger();
    EXPECT_EQ(notes.messages, (std::vector<std::string>{calculator_missing}));
    EXPECT_EQ(heard(click), 4u + 1u) << "each tool clicks, as the docking at start-up did";
    EXPECT_TRUE(savescreenshot(main(), "f_main_tools"));
}

// 记事本 makes its file in the local socket's folder, which only the user may enter; a folder
// another local user made first (open to all, a link planted in it) or owns is refused with
// a message, and nothing is made where the link points.
TEST_F(mainmenutest, TheNotepadRefusesAFolderAnotherUserCouldHavePlantedIn)
{
    namespace fs = std::filesystem;
    start();
    EXPECT_EQ(main().notepadfolder, localsocketfolder());
    EXPECT_EQ(main().notepadowner, ::geteuid());
    fs::create_directory(folder.file("shared"));
    ::chmod(folder.file("shared").c_str(), 0777);
    fs::create_symlink(folder.file("database/chosen"), folder.file("shared/记事本1.txt"));
    struct tcase {
        const char* folder;
        unsigned owner;
        const char* why;
    };
    const tcase cases[] = {
        {"shared", ::geteuid(), "其他用户也可以进入或写入（权限须为0700）"},
        {"theirs", ::geteuid() + 1, "属于其他用户"},
    };
    for (const tcase& c : cases) {
        notes.messages.clear();
        notes.opened.clear();
        main().notepadfolder = folder.file(c.folder);
        main().notepadowner = c.owner;
        main().n_jsb->trigger();
        EXPECT_TRUE(notes.opened.empty()) << c.folder;
        EXPECT_EQ(notes.messages, (std::vector<std::string>{std::string("记事本的文件夹") + folder.file(c.folder) + c.why +
                                                            "，记事本没有打开。"}));
    }
    EXPECT_FALSE(fs::exists(folder.file("database/chosen")));
    EXPECT_TRUE(savescreenshot(main(), "f_main_notepadrefused"));
}

TEST_F(mainmenutest, TheWaitNoticeSaysWhatRuns)
{
    start();
    const std::vector<std::string> first = waits();
    const auto at = std::find(first.begin(), first.end(), "请稍候，正在配置中...");
    ASSERT_NE(at, first.end());
    ASSERT_NE(at + 1, first.end());
    EXPECT_EQ(*(at + 1), "");

    main().adddraw_qh = "2009004";
    main().adddraw_nums = "1,2,3,4,5,6,7";
    main().onadddraw();
    EXPECT_EQ(waits(), (std::vector<std::string>{"数据已更新好，正在配置中...", ""}));
    main().quickupdate();
    EXPECT_EQ(waits(), (std::vector<std::string>{"请稍候，正在配置中...", ""}));

    notes.files = {folder.file("mine")};
    main().n_saveset->trigger();
    EXPECT_EQ(waits(), (std::vector<std::string>{"正在保存中，请稍候...", ""}));
    notes.files = {folder.file("mine.sst")};
    main().n_loadset->trigger();
    EXPECT_EQ(waits(), (std::vector<std::string>{"正在载入中，请稍候...", ""}));

    notes.answers = {tanswer::yes};
    main().close();
    EXPECT_EQ(waits(), (std::vector<std::string>{"正在保存配置，稍后即将退出软件。", ""}));
    EXPECT_TRUE(savescreenshot(main(), "f_main_closed"));
}

TEST_F(mainmenutest, AProgramFolderWithoutPicturesStillStarts)
{
    ttempfolder bare; // beside "the executable": no pictures either
    executablefolder_fortest = bare.path();
    start();
    EXPECT_TRUE(main().isVisible());
    const auto named = std::count_if(notes.messages.begin(), notes.messages.end(),
                                     [](const std::string& m) { return m.find("缺少图片文件") == 0; });
    EXPECT_EQ(named, 1);
    const auto it = std::find_if(notes.messages.begin(), notes.messages.end(),
                                 [](const std::string& m) { return m.find("缺少图片文件") == 0; });
    ASSERT_NE(it, notes.messages.end());
    EXPECT_NE(it->find("pic/pic1.bmp"), std::string::npos);
    EXPECT_NE(it->find("pic/zbzs_bg.bmp"), std::string::npos);
    EXPECT_TRUE(savescreenshot(main(), "f_main_nopictures"));
}

TEST_F(mainmenutest, ClosingWritesTheConditionsAndDeletesTheRestorePoints)
{
    start();
    tselfcond_item row;
    row.n = 3;
    row.numbers[0] = 1;
    row.numbers[1] = 5;
    row.numbers[2] = 9;
    row.hits = {1, 2};
    pub().selfcond_list[1] = row;
    pub().selfcond_count = 1;
    folder.write("hfset1.zh", "");
    folder.write("hfset3.zh", "");

    notes.answers = {tanswer::no};
    main().close();
    EXPECT_EQ(notes.questions, (std::vector<std::string>{"是否退出本软件？"}));
    EXPECT_EQ(notes.captions, (std::vector<std::string>{"关闭软件确认"}));
    EXPECT_EQ(notes.buttons, (std::vector<taskbuttons>{taskbuttons::yesnodefaultno}));
    EXPECT_TRUE(main().isVisible());
    EXPECT_FALSE(fileexists(folder.file("exitset.zh")));
    EXPECT_TRUE(fileexists(folder.file("hfset1.zh")));
    EXPECT_TRUE(fileexists(folder.file("hfset3.zh")));

    notes.answers = {tanswer::yes};
    main().close();
    EXPECT_FALSE(main().isVisible());
    for (int n = 0; n < 5; ++n)
        EXPECT_FALSE(fileexists(folder.file("hfset" + std::to_string(n) + ".zh"))) << n;

    // The page's own loader finds the same conditions.
    tpublic again(folder.path(), &notes);
    loadstartup(again);
    tzhpage page(again);
    page.formcreate();
    ASSERT_EQ(tpartload::whole, page.loadzhfile(folder.file("exitset.zh")));
    ASSERT_EQ(again.selfcond_count, 1);
    EXPECT_EQ(again.selfcond_list[1].n, 3);
    EXPECT_EQ(std::vector<uint8_t>(again.selfcond_list[1].numbers.begin(), again.selfcond_list[1].numbers.begin() + 3),
              (std::vector<uint8_t>{1, 5, 9}));
    EXPECT_EQ(again.selfcond_list[1].hits, (std::vector<int32_t>{1, 2}));
}

} // namespace
