// The program as a user meets it: started in a program folder, driven through its menu,
// dialogs, local socket and close box.
#include "dialog_testing.h"
#include "f_addsj.h"
#include "f_cpstyle.h"
#include "f_fxd.h"
#include "f_gxsjq.h"
#include "f_hmtj.h"
#include "busspy_testing.h"
#include "f_main.h"
#include "gxsjq_testing.h"
#include "f_perm_style.h"
#include "f_playsel.h"
#include "f_playway.h"
#include "f_tdsh.h"
#include "f_zh.h"
#include "u_fxgridmodel.h"
#include "u_codec.h"
#include "u_cpstyle.h"
#include "u_datainfo.h"
#include "u_drawentry.h"
#include "u_files.h"
#include "u_formparts.h"
#include "u_inifile.h"
#include "u_localcmd.h"
#include "u_main.h"
#include "u_program.h"
#include "u_refusedsaves.h"
#include "u_zh.h"
#include "ziz_mainwindow.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocalSocket>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTableView>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <sys/stat.h>

#include <set>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <utility>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string drawbytes(const std::vector<std::vector<int32_t>>& draws)
{
    std::string bytes;
    for (const std::vector<int32_t>& d : draws) {
        tdraw_rec r{};
        for (std::size_t i = 0; i < d.size(); ++i)
            r.fields[i] = d[i];
        bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    return bytes;
}

std::vector<int32_t> fileissues(const std::string& bytes)
{
    std::vector<int32_t> issues;
    for (std::size_t at = 0; at + sizeof(tdraw_rec) <= bytes.size(); at += sizeof(tdraw_rec)) {
        int32_t issue = 0;
        std::memcpy(&issue, bytes.data() + at, sizeof issue);
        issues.push_back(issue);
    }
    return issues;
}

bool splashexists()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "f_runpic")
            return true;
    return false;
}

// The program on the default kind table; a page receiver records every broadcast.
class mainwindowtest : public tprogramtest {
protected:
    std::vector<int32_t> heard;

    void start()
    {
        create();
        listenonsetslot(main(), heard);
        program->show();
    }

    std::string ask(QLocalSocket& socket, const std::string& line)
    {
        socket.write(QByteArray::fromStdString(line));
        socket.flush();
        if (!QTest::qWaitFor([&] { return socket.canReadLine(); }, 5000))
            return "(no answer)";
        return socket.readLine().toStdString();
    }
    void expectnodrawtaken(const std::string& why);
};

TEST_F(mainwindowtest, FirstStartInAnEmptyProgramFolder)
{
    std::filesystem::remove_all(folder.file("database"));
    std::filesystem::remove_all(folder.file("save"));
    program = std::make_unique<tprogram>(folder.path(), &notes);
    EXPECT_FALSE(splashexists());
    bool splashatshow = true;
    QObject::connect(&main(), &Tf_main::firstshown, [&] { splashatshow = splashexists(); });
    listenonsetslot(main(), heard);
    program->show();

    EXPECT_FALSE(splashatshow);
    EXPECT_EQ(folder.read("database/cps.typ").size(), 3402u);
    EXPECT_TRUE(fileexists(folder.file("database/procinfo.ini")));
    EXPECT_TRUE(fileexists(folder.file("database/basedata0.rec")));
    EXPECT_TRUE(fileexists(folder.file("save/lwrset.lwr")));
    EXPECT_TRUE(fileexists(folder.file("save/cpplaywayset.cps")));
    EXPECT_TRUE(pub().cpdatainfo == tcpdatainfo{});
    // The application is named, but no display name is set (the desktop's window plugins would
    // append it to every title): the display name follows the application name.
    EXPECT_EQ(QApplication::applicationName(), "riVAvudoz");
    QApplication::setApplicationName("probe");
    EXPECT_EQ(QApplication::applicationDisplayName(), "probe");
    QApplication::setApplicationName("riVAvudoz");
    EXPECT_EQ(main().windowTitle(), "ziZIz衡岳数枢");
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(heard, (std::vector<int32_t>{wm_playwaychanged, wm_datachanged, wm_zbsetchanged}));

    // Eight tabs, hidden while their pages do not exist.
    const std::set<std::string_view> built = {"ts_zhgl", "ts_predict", "ts_fxd", "ts_zh", "ts_tdsh", "ts_tjq", "ts_moredb", "ts_zbpx"};
    ASSERT_EQ(main().PageControl1->count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(main().PageControl1->tabText(i), QString::fromUtf8(main_tabs[i].caption));
        EXPECT_EQ(main().PageControl1->isTabVisible(i), built.count(main_tabs[i].name) == 1) << i;
    }
    EXPECT_EQ(main().PageControl1->currentIndex(), 0) << "the plans page shows first";
    for (QAction* a : {main().n_zh, main().n_tdsh, main().n_zhgl, main().n_cpstyle, main().n_playway, main().n_perm_style, main().n_playsel, main().n_gxsjq,
                       main().n_saveset, main().n_loadset})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_EQ(main().n_cpstyle->text(), "彩种选择");
    EXPECT_EQ(main().n_playway->text(), "玩法");
    EXPECT_EQ(main().n_perm_style->text(), "排列方式");
    EXPECT_EQ(main().l_status2_info2->text(), "自定义彩种0  原始玩法  无间隔  无变换");
    EXPECT_EQ(main().l_status2_info1->text(), "");
    EXPECT_FALSE(main().localservername().isEmpty());
}

TEST_F(mainwindowtest, ChoosingKind5LoadsItsDrawsAndTellsThePagesInOrder)
{
    folder.write("database/basedata0.rec", drawbytes({{2009001, 1, 2, 3, 4, 5, 6, 7}}));
    folder.write("database/basedata5.rec",
                 drawbytes({{2010001, 1, 2, 3, 4, 5, 6, 7}, {2010002, 7, 6, 5, 4, 3, 2, 1}, {2010003, 3, 4, 5, 6, 7, 8, 9}}));
    start();
    heard.clear();
    whenshown<Tf_cpstyle>(main().f_cpstyle, [](Tf_cpstyle& d) {
        QTest::mouseClick(d.rb[5], Qt::LeftButton);
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    main().n_cpstyle->trigger();

    EXPECT_EQ(pub().cur_cpindex, 5);
    EXPECT_EQ(pub().basedm.filename(), folder.file("database/basedata5.rec"));
    EXPECT_EQ(pub().basedm.recordcount(), 3);
    ASSERT_EQ(pub().workdm.recordcount(), 3);
    EXPECT_EQ(pub().workdm.record(3).fields[0], 2010003);
    EXPECT_EQ(pub().workdm.recno(), 1); // nine draws before the end, clamped
    EXPECT_EQ(heard, (std::vector<int32_t>{wm_playwaychanged, wm_datachanged, wm_zbsetchanged}));
    EXPECT_EQ(main().l_status2_info2->text(), "自定义彩种5  原始玩法  无间隔  无变换");
    EXPECT_TRUE(main().l_status2_info1->text().contains("期号:2010003"));
}

TEST_F(mainwindowtest, TheFixKillPageDocksAndFollowsTheKind)
{
    folder.write("database/basedata0.rec", drawbytes({{2009001, 1, 2, 3, 4, 5, 6, 7}, {2009002, 7, 6, 5, 4, 3, 2, 1}}));
    start();
    ASSERT_NE(main().f_tdsh, nullptr);
    EXPECT_TRUE(fileexists(folder.file("save/tdsh/hmsh0.txt")));
    main().n_fxd->trigger(); // start-up docked the fix/kill page, the first of the tab order
    EXPECT_FALSE(main().f_tdsh->isVisible());
    adddraw(pub().workdm, qh_predict, {}); // a forecast row some page left behind
    main().n_tdsh->trigger();
    EXPECT_TRUE(main().f_tdsh->isVisible());
    EXPECT_TRUE(main().Panel1->isAncestorOf(main().f_tdsh));
    EXPECT_EQ(main().PageControl1->tabData(main().PageControl1->currentIndex()).toString(), "ts_tdsh");
    EXPECT_EQ(pub().workdm.recordcount(), 2);
    EXPECT_EQ(main().f_tdsh->tab(ttdshtab::hmsh).cb_qsq->currentText(), "2009001");
    EXPECT_EQ(main().f_tdsh->tab(ttdshtab::hmsh).model->grid().rowcount, 6) << "the page tested its scheme";
    EXPECT_TRUE(savescreenshot(main(), "f_main_tdsh"));

    whenshown<Tf_cpstyle>(main().f_cpstyle, [](Tf_cpstyle& d) {
        QTest::mouseClick(d.rb[5], Qt::LeftButton);
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    main().n_cpstyle->trigger();
    EXPECT_TRUE(fileexists(folder.file("save/tdsh/hmsh5.txt"))) << "the kind's schemes load before the broadcast";
}

TEST_F(mainwindowtest, TheNumberGroupPageDocksOutsideTheOrdinaryPlayWayAndSavesAtTheClose)
{
    folder.write("database/basedata0.rec", drawbytes({{2009001, 1, 2, 3, 4, 5, 6, 7}, {2009002, 7, 6, 5, 4, 3, 2, 1}}));
    start();
    ASSERT_NE(main().f_zh, nullptr);
    EXPECT_EQ(pub().zhadder, main().f_zh);
    const int zh = 4;
    ASSERT_EQ(std::string(main_tabs[zh].name), "ts_zh");
    EXPECT_TRUE(main().PageControl1->isTabVisible(zh));
    EXPECT_EQ(main().f_zh->cb_glqh->itemText(main().f_zh->cb_glqh->count() - 1), "未开奖期");
    EXPECT_EQ(main().f_zh->cb_glqh->itemText(0), "2009001");

    main().n_zh->trigger();
    EXPECT_TRUE(main().f_zh->isVisible());
    EXPECT_TRUE(main().Panel1->isAncestorOf(main().f_zh));
    main().n_tdsh->trigger();
    EXPECT_FALSE(main().f_zh->isVisible());
    QTest::mouseClick(main().PageControl1, Qt::LeftButton, {}, main().PageControl1->tabRect(zh).center());
    EXPECT_TRUE(main().f_zh->isVisible());
    EXPECT_EQ(main().PageControl1->tabData(main().PageControl1->currentIndex()).toString(), "ts_zh");
    EXPECT_TRUE(savescreenshot(main(), "f_main_zh"));
    // The analysis page holds every tab the links name.
    EXPECT_TRUE(main().f_zh->links[0]->isEnabled());
    EXPECT_TRUE(main().f_zh->links[6]->isEnabled());
    main().f_zh->PageControl2->setCurrentWidget(main().f_zh->ts_extend); // where the links are
    QApplication::processEvents();
    QTest::mouseClick(main().f_zh->links[6], Qt::LeftButton);
    EXPECT_TRUE(main().f_fxd->isVisible());

    pub().curdatainfo().str_playway_name = ordinaryplayway;
    main().broadcast(wm_playwaychanged);
    EXPECT_FALSE(main().PageControl1->isTabVisible(zh));

    folder.write("hfset0.zh", "");
    notes.answers = {tanswer::yes};
    main().close();
    EXPECT_TRUE(fileexists(folder.file("exitset.zh")));
    EXPECT_FALSE(fileexists(folder.file("hfset0.zh")));
}

// 取消 and the close box end the kind dialog as 确定 does: the kind selected is loaded.
TEST_F(mainwindowtest, CancellingTheKindDialogKeepsTheKindSelected)
{
    folder.write("database/basedata0.rec", drawbytes({{2009001, 1, 2, 3, 4, 5, 6, 7}}));
    folder.write("database/basedata5.rec", drawbytes({{2010001, 1, 2, 3, 4, 5, 6, 7}, {2010002, 7, 6, 5, 4, 3, 2, 1}}));
    start();
    const std::pair<int, std::function<void(Tf_cpstyle&)>> ways[] = {
        {5, [](Tf_cpstyle& d) { QTest::mouseClick(d.Button3, Qt::LeftButton); }},
        {0, [](Tf_cpstyle& d) { d.close(); }},
    };
    for (const auto& [kind, leave] : ways) {
        heard.clear();
        whenshown<Tf_cpstyle>(main().f_cpstyle, [kind, leave](Tf_cpstyle& d) {
            QTest::mouseClick(d.rb[kind], Qt::LeftButton);
            leave(d);
        });
        main().n_cpstyle->trigger();
        EXPECT_EQ(pub().cur_cpindex, kind);
        EXPECT_EQ(pub().basedm.filename(), folder.file("database/basedata" + std::to_string(kind) + ".rec"));
        EXPECT_EQ(pub().basedm.recordcount(), kind == 5 ? 2 : 1);
        EXPECT_EQ(heard, (std::vector<int32_t>{wm_playwaychanged, wm_datachanged, wm_zbsetchanged})) << kind;
    }
}

// A session that ends while the dialog is open closes it unanswered: the kind whose draws are
// loaded stays current, so that the close saves them and the settings under that kind.
TEST_F(mainwindowtest, ASessionEndingDuringTheKindDialogKeepsTheLoadedKind)
{
    folder.write("database/basedata0.rec", drawbytes({{2009001, 1, 2, 3, 4, 5, 6, 7}}));
    start();
    heard.clear();
    whenshown<Tf_cpstyle>(main().f_cpstyle, [this](Tf_cpstyle& d) {
        QTest::mouseClick(d.rb[5], Qt::LeftButton);
        main().forceclose();
        d.reject(); // as the end of the session closes every modal window
    });
    main().n_cpstyle->trigger();
    EXPECT_EQ(pub().cur_cpindex, 0);
    EXPECT_EQ(pub().basedm.filename(), folder.file("database/basedata0.rec"));
    EXPECT_TRUE(heard.empty());
    main().close();
    EXPECT_EQ(fileissues(folder.read("database/basedata0.rec")), (std::vector<int32_t>{2009001}));
    EXPECT_FALSE(fileexists(folder.file("database/basedata5.rec")));
}

TEST_F(mainwindowtest, UntickingSpecialNumbersThenStoringKeepsNone)
{
    start();
    whenshown<Tf_cpstyle>(main().f_cpstyle, [](Tf_cpstyle& d) {
        QTest::mouseClick(d.cb_hasspec, Qt::LeftButton);
        QTest::mouseClick(d.Button1, Qt::LeftButton);
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    main().n_cpstyle->trigger();
    EXPECT_EQ(pub().cpstylelist[0].hasspec, 0);
    EXPECT_EQ(pub().cpstylelist[0].fhgs, 0);
    EXPECT_EQ(pub().cp_fcount, 0);
    const std::string file = folder.read("database/cps.typ");
    EXPECT_EQ(file.at(58), 0);
    EXPECT_EQ(file.at(55), 0);
}

TEST_F(mainwindowtest, PlayWayDialogRefusesAndThenChangesTheWorkingSet)
{
    folder.write("database/basedata0.rec", drawbytes({{2009001, 1, 2, 3, 4, 5, 6, 7}}));
    start();
    heard.clear();
    whenshown<Tf_playway>(main().f_playway, [this](Tf_playway& d) {
        d.e_site->clear();
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        QTest::mouseClick(d.b_modify, Qt::LeftButton);
        EXPECT_EQ(notes.messages, (std::vector<std::string>{"数据位置文本框内不能为空!", "请先在左边列表中选中要修改的条目！"}));
        d.e_name->setText("前三");
        QTest::keyClicks(d.e_site, "321");
        QTest::mouseClick(d.b_add, Qt::LeftButton);
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    notes.messages.clear();
    main().n_playway->trigger();

    EXPECT_EQ(readtextlines(folder.file("save/cpplaywayset.cps")),
              (std::vector<std::string>{"原始玩法      123456", "前三      321"}));
    EXPECT_EQ(pub().curdatainfo().str_playway_name, "前三");
    EXPECT_EQ(pub().curdatainfo().str_playway_site, "321");
    EXPECT_EQ(pub().zcount, 3);
    EXPECT_EQ(std::vector<int32_t>(pub().workdm.record(1).fields + 1, pub().workdm.record(1).fields + 4),
              (std::vector<int32_t>{3, 2, 1}));
    EXPECT_EQ(heard, (std::vector<int32_t>{wm_playwaychanged, wm_datachanged, wm_zbsetchanged}));
}

TEST_F(mainwindowtest, CancellingThePlayWayDialogStillWritesTheList)
{
    start();
    heard.clear();
    whenshown<Tf_playway>(main().f_playway, [](Tf_playway& d) {
        d.e_name->setText("前三");
        d.e_site->setText("321");
        QTest::mouseClick(d.b_add, Qt::LeftButton);
        QTest::mouseClick(d.b_cancel, Qt::LeftButton);
    });
    main().n_playway->trigger();
    EXPECT_EQ(readtextlines(folder.file("save/cpplaywayset.cps")),
              (std::vector<std::string>{"原始玩法      123456", "前三      321"}));
    EXPECT_EQ(pub().curdatainfo().str_playway_site, "12345");
    EXPECT_TRUE(heard.empty());
}

TEST_F(mainwindowtest, NumberOrder)
{
    folder.write("database/basedata0.rec", drawbytes({{2009001, 5, 4, 3, 2, 1, 6, 7}}));
    start();
    heard.clear();
    whenshown<Tf_perm_style>(main().f_perm_style, [](Tf_perm_style& d) {
        EXPECT_TRUE(d.rb_dx->isChecked());
        QTest::mouseClick(d.rb_zx, Qt::LeftButton);
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    main().n_perm_style->trigger();
    EXPECT_EQ(pub().curdatainfo().b_permstyle, 1);
    EXPECT_EQ(std::vector<int32_t>(pub().workdm.record(1).fields + 1, pub().workdm.record(1).fields + 6),
              (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(heard, (std::vector<int32_t>{wm_playwaychanged, wm_datachanged}));

    whenshown<Tf_perm_style>(main().f_perm_style, [](Tf_perm_style& d) {
        EXPECT_TRUE(d.rb_zx->isChecked());
        QTest::mouseClick(d.rb_dx, Qt::LeftButton);
        QTest::mouseClick(d.b_cancel, Qt::LeftButton);
    });
    main().n_perm_style->trigger();
    EXPECT_EQ(pub().curdatainfo().b_permstyle, 1);
}

TEST_F(mainwindowtest, PlaySelectionStoresNothing)
{
    start();
    pub().curdatainfo().b_playsel = 2;
    heard.clear();
    whenshown<Tf_playsel>(main().f_playsel, [](Tf_playsel& d) {
        EXPECT_TRUE(d.findChild<QRadioButton*>("rb_3")->isChecked());
        QTest::mouseClick(d.findChild<QRadioButton*>("rb_10"), Qt::LeftButton);
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    main().n_playsel->trigger();
    EXPECT_EQ(main().f_playsel->playtype, 5);
    EXPECT_EQ(pub().curdatainfo().b_playsel, 2);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(notes.sounds.back(), folder.file("sound/mousedown.wav"));
}

TEST_F(mainwindowtest, ClosingAsksFirst)
{
    folder.write("database/basedata0.rec", drawbytes({{2009003, 1, 2, 3, 4, 5, 6, 7}, {2009001, 1, 2, 3, 4, 5, 6, 7}}));
    const std::string before = folder.read("database/basedata0.rec");
    start();
    notes.answers = {tanswer::no};
    main().close();
    EXPECT_EQ(notes.questions, (std::vector<std::string>{"是否退出本软件？"}));
    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(folder.read("database/basedata0.rec"), before);
    EXPECT_FALSE(fileexists(folder.file("save/datainfo.ini")));

    pub().curdatainfo().str_cpjc = "简称";
    notes.answers = {tanswer::yes};
    main().close();
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(fileissues(folder.read("database/basedata0.rec")), (std::vector<int32_t>{2009001, 2009003}));
    tcpdatainfo saved;
    loaddatainfo(saved, folder.path());
    EXPECT_EQ(saved.cp[0].str_cpjc, "简称");
}

TEST_F(mainwindowtest, DrawsAndReloadsFromOutside)
{
    folder.write("database/basedata0.rec", drawbytes({{2009001, 1, 2, 3, 4, 5, 6, 7}}));
    start();
    heard.clear();
    QLocalSocket socket;
    socket.connectToServer(main().localservername());
    ASSERT_TRUE(socket.waitForConnected(2000));

    EXPECT_EQ(ask(socket, "adddraw\t2009002\t11,12,13,14,15,16,9\t2009-01-02 20:30\n"), "ok\n");
    ASSERT_EQ(pub().basedm.recordcount(), 2);
    EXPECT_EQ(pub().basedm.record(2).fields[0], 2009002);
    EXPECT_EQ(pub().workdm.recordcount(), 2);
    EXPECT_EQ(heard, (std::vector<int32_t>{wm_datachanged}));
    EXPECT_EQ(main().l_status2_info1->text(),
              "开奖时间:2009-01-02 20:30 期号:2009002 奖号:11,12,13,14,15,16-09 点此可快速更新数据");
    EXPECT_EQ(notes.sounds.back(), folder.file("sound/dingdong.wav"));

    // A draw that is no draw of the kind is refused; the pages hear of it all the same.
    EXPECT_EQ(ask(socket, "adddraw\t2009002\t1,2,3,4,5,6,7\n"), "error 数据库中已经存在此期的记录\n");
    EXPECT_EQ(ask(socket, "adddraw\t2009003\t1,2,3,4,5,6,7,8\n"), "error 特别号应有1个号码，多了1个\n");
    // What is no number is named, the issue before the numbers.
    EXPECT_EQ(ask(socket, "adddraw\t20a9003\t1,2,x\n"), "error '20a9003' 不是有效的整数值\n");
    EXPECT_EQ(ask(socket, "adddraw\t2009003\t1,2,3,,5,6,7\n"), "error '' 不是有效的整数值\n");
    EXPECT_EQ(pub().basedm.recordcount(), 2);
    EXPECT_EQ(heard.size(), 5u);
    // What is no command does not reach the window.
    EXPECT_EQ(ask(socket, "bogus\n"), "error 未知命令\n");
    EXPECT_EQ(ask(socket, "reload\textra\n"), "error reload命令不带参数\n");
    EXPECT_EQ(heard.size(), 5u);

    EXPECT_EQ(ask(socket, "reload\r\n"), "ok\n");
    EXPECT_EQ(heard.size(), 6u);
    EXPECT_EQ(heard.back(), wm_datachanged);
    // The draw answered "ok" is in the file already.
    EXPECT_EQ(fileissues(folder.read("database/basedata0.rec")), (std::vector<int32_t>{2009001, 2009002}));
}

// A draw answered "ok" over the socket, or shown as taken by 数据更新's 添加, is in the draw
// file at that moment, so that a kill right after loses nothing: appended after the whole
// records it was loaded with, or, where the file ends in a cut piece, the file saved whole
// (the damaged one kept first) so that no record is read shifted. A write that fails is
// answered with its cause instead of "ok", said in the window, and leaves the file as it was;
// the draw stays in memory for the close. A draw file another program put in its place
// meanwhile is kept as a backup (a hard link) by the whole save that follows. The sender is
// answered before the program says anything in a box or shows its wait notice.
TEST_F(mainwindowtest, ADrawTakenIsInTheDrawFileAtOnce)
{
    enum class tway { socket, window };
    enum class tfault { none, readonly, disklimit, replaced };
    struct tcase {
        const char* what;
        tway way;
        bool cut;     // the file ends in a piece shorter than a record
        tfault fault;
        const char* says; // in the answer and the window's message; nullptr when it is taken
    };
    const tcase cases[] = {
        {"socket", tway::socket, false, tfault::none, nullptr},
        {"socket after a cut record", tway::socket, true, tfault::none, nullptr},
        {"数据更新", tway::window, false, tfault::none, nullptr},
        {"数据更新 after a cut record", tway::window, true, tfault::none, nullptr},
        {"socket on a read-only file", tway::socket, false, tfault::readonly, drawentry_readonlymsg},
        {"socket on a disk that takes part of the record", tway::socket, false, tfault::disklimit, "文件超过了允许的大小"},
        {"数据更新 on a disk that takes part of the record", tway::window, false, tfault::disklimit, "文件超过了允许的大小"},
        {"socket after the file was replaced", tway::socket, false, tfault::replaced, nullptr},
        {"数据更新 after the file was replaced", tway::window, false, tfault::replaced, nullptr},
    };
    const std::string theirs = drawfilebytes(2008001, 2);
    const std::string path = folder.file("database/basedata0.rec");
    const std::string whole = drawfilebytes(2009001, 3);
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder.file("database"));
        const std::string original = whole + (c.cut ? std::string(100, '\x01') : std::string());
        folder.write("database/basedata0.rec", original);
        if (c.fault == tfault::readonly) {
            ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
        }
        notes = {};
        start();
        if (c.fault == tfault::replaced) {
            folder.write("database/theirs.rec", theirs);
            std::filesystem::rename(folder.file("database/theirs.rec"), path);
        }

        struct rlimit old {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto oldhandler = std::signal(SIGXFSZ, SIG_IGN);
        if (c.fault == tfault::disklimit) {
            struct rlimit small = old;
            small.rlim_cur = original.size() + 100; // a third of the record goes, the rest not
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        std::string answer; // the socket's; the window's is the message it shows
        std::string now;    // the file as the next start would read it once the draw is taken
        if (c.way == tway::socket) {
            QLocalSocket socket;
            socket.connectToServer(main().localservername());
            ASSERT_TRUE(socket.waitForConnected(2000));
            // Whether the answer is there when the first box or wait notice comes.
            std::optional<bool> answeredfirst;
            notes.onshow = [&] {
                char byte = 0;
                if (!answeredfirst)
                    answeredfirst = ::recv(static_cast<int>(socket.socketDescriptor()), &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 1;
            };
            answer = ask(socket, "adddraw\t2009004\t11,12,13,14,15,16,9\n");
            notes.onshow = nullptr;
            EXPECT_EQ(answeredfirst, std::optional<bool>(true));
        } else {
            whenshown<Tf_gxsjq>(main().f_gxsjq, [&](Tf_gxsjq& g) {
                QTest::keyClicks(g.e_zh, "111213141516");
                QTest::keyClicks(g.e_spec, "09");
                QTest::mouseClick(g.b_add, Qt::LeftButton);
                now = folder.read("database/basedata0.rec"); // while the window is open
                EXPECT_EQ(g.sg_sjk->model()->rowCount(), 4) << "shown as taken";
                QTest::mouseClick(g.b_return, Qt::LeftButton);
            });
            main().n_gxsjq->trigger();
            for (const std::string& m : notes.messages)
                answer += m;
        }
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldhandler);
        if (c.way == tway::socket)
            now = folder.read("database/basedata0.rec");

        if (!c.says) {
            if (c.way == tway::socket) {
                EXPECT_EQ(answer, "ok\n");
            }
            EXPECT_EQ(now.size() % sizeof(tdraw_rec), 0u);
            EXPECT_EQ(fileissues(now), (std::vector<int32_t>{2009001, 2009002, 2009003, 2009004}));
            EXPECT_EQ(now.substr(0, whole.size()), whole);
            EXPECT_EQ(fileexists(path + ".bak"), c.cut || c.fault == tfault::replaced);
            if (c.cut) {
                EXPECT_EQ(folder.read("database/basedata0.rec.bak"), original);
            }
            if (c.fault == tfault::replaced) {
                EXPECT_EQ(folder.read("database/basedata0.rec.bak"), theirs);
                const std::string told = "原样保留为“" + path + ".bak”";
                EXPECT_EQ(std::count_if(notes.messages.begin(), notes.messages.end(),
                                        [&](const std::string& m) { return m.find(told) != std::string::npos; }),
                          1);
            }
        } else {
            if (c.way == tway::socket) {
                EXPECT_EQ(answer.rfind(std::string("error "), 0), 0u) << answer;
            }
            EXPECT_NE(answer.find(c.says), std::string::npos) << answer;
            EXPECT_EQ(now, original) << "no piece of the record stays at the end";
            const auto said = [&](const std::string& part) {
                return std::count_if(notes.messages.begin(), notes.messages.end(),
                                     [&](const std::string& m) { return m.find(part) != std::string::npos; });
            };
            if (c.fault == tfault::disklimit) {
                EXPECT_EQ(said(c.says), 1) << "said in the window";
                EXPECT_EQ(pub().basedm.recordcount(), 4) << "kept in memory for the close";
                EXPECT_EQ(said("新添加的开奖数据仍保留在本软件中"), 1);
            }
        }
        ::chmod(path.c_str(), 0644);
        notes.answers = {tanswer::yes};
        main().close();
        program.reset();
    }
}

// A draw file that could not be read is never saved over, and one that cannot be written
// would lose what is added at the close: no path may take a draw into its table. The
// socket, the grid and the tile dialog all refuse and say why.
void mainwindowtest::expectnodrawtaken(const std::string& why)
{
    notes.messages.clear();
    QLocalSocket socket;
    socket.connectToServer(main().localservername());
    ASSERT_TRUE(socket.waitForConnected(2000));
    EXPECT_EQ(ask(socket, "adddraw\t2009002\t11,12,13,14,15,16,9\n"), "error " + why + "\n");

    bool tilesstayed = false;
    whenshown<Tf_gxsjq>(main().f_gxsjq, [&](Tf_gxsjq& g) {
        typeandadddraw(g, "2009002");
        QTest::mouseDClick(g.gb_add, Qt::LeftButton);
        whenshown<Tf_addsj>(main().f_addsj, [&](Tf_addsj& d) {
            QTest::keyClicks(d.e_qs, "2009003");
            for (int v : {11, 12, 13, 14, 15, 16, 9})
                QTest::mouseClick(d.findChild<QLabel*>(QString("tile%1").arg(v)), Qt::LeftButton);
            QTest::mouseClick(d.b_add, Qt::LeftButton);
            tilesstayed = d.isVisible();
        });
        QTest::mouseClick(g.b_picadd, Qt::LeftButton);
        EXPECT_EQ(g.sg_sjk->model()->rowCount(), pub().basedm.recordcount());
    });
    const int32_t before = pub().basedm.recordcount();
    main().n_gxsjq->trigger();

    EXPECT_TRUE(tilesstayed);
    EXPECT_EQ(notes.messages, std::vector<std::string>(2, why));
    EXPECT_EQ(pub().basedm.recordcount(), before);
    notes.answers = {tanswer::yes};
    main().close();
}

TEST_F(mainwindowtest, NoDrawIsTakenWhileTheDrawFileCouldNotBeRead)
{
    folder.write("database/basedata0.rec/x", ""); // a folder in the file's place
    start();
    ASSERT_TRUE(pub().basedm_loadfailed);
    expectnodrawtaken(drawentry_loadfailedmsg);
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("database/basedata0.rec")));
}

TEST_F(mainwindowtest, NoDrawIsTakenWhileTheDrawFileCannotBeWritten)
{
    namespace fs = std::filesystem;
    tdraw_rec r{};
    r.fields[0] = 2009001;
    for (int i = 1; i <= 7; ++i)
        r.fields[i] = i;
    const std::string draws(reinterpret_cast<const char*>(&r), sizeof r);
    folder.write("database/basedata0.rec", draws);
    fs::permissions(folder.file("database/basedata0.rec"), fs::perms::owner_read | fs::perms::group_read |
                                                               fs::perms::others_read);
    start();
    ASSERT_FALSE(pub().basedm_loadfailed);
    expectnodrawtaken(drawentry_readonlymsg);
    EXPECT_EQ(folder.read("database/basedata0.rec"), draws);
}

// The kind dialog makes its kind current at once and replaces the draw table on 确定: a draw
// from outside meanwhile waits for the dialog, then goes to the kind chosen.
TEST_F(mainwindowtest, ADrawFromOutsideWaitsForAnOpenDialog)
{
    folder.write("database/basedata0.rec", drawbytes({{2009001, 1, 2, 3, 4, 5, 6, 7}}));
    start();
    QLocalSocket socket;
    socket.connectToServer(main().localservername());
    ASSERT_TRUE(socket.waitForConnected(2000));
    bool answeredwhileopen = true;
    whenshown<Tf_cpstyle>(main().f_cpstyle, [&](Tf_cpstyle& d) {
        QTest::mouseClick(d.rb[5], Qt::LeftButton);
        socket.write("adddraw\t2010001\t1,2,3,4,5,6,7\n");
        socket.flush();
        answeredwhileopen = QTest::qWaitFor([&] { return socket.canReadLine(); }, 1000);
        QTest::mouseClick(d.b_ok, Qt::LeftButton);
    });
    main().n_cpstyle->trigger();

    EXPECT_FALSE(answeredwhileopen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket.canReadLine(); }, 5000));
    EXPECT_EQ(socket.readLine().toStdString(), "ok\n");
    EXPECT_EQ(pub().cur_cpindex, 5);
    EXPECT_GT(findissue(pub().basedm, 2010001), 0);
    EXPECT_EQ(fileissues(folder.read("database/basedata0.rec")), (std::vector<int32_t>{2009001}));
}

TEST_F(mainwindowtest, AnOverlongCommandEndsTheConnection)
{
    start();
    QLocalSocket socket;
    socket.connectToServer(main().localservername());
    ASSERT_TRUE(socket.waitForConnected(2000));
    EXPECT_EQ(ask(socket, std::string(localcmd_maxline + 10, 'x')), "error 命令太长\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }, 5000));
    EXPECT_TRUE(pub().basedm.isempty());
}

TEST_F(mainwindowtest, ASecondProgramInTheSameFolderLeavesTheSocketToTheFirst)
{
    start();
    const QString name = main().localservername();
    ASSERT_FALSE(name.isEmpty());
    tprogram second(folder.path(), &notes);
    second.show();
    EXPECT_TRUE(second.mainwindow().localservername().isEmpty());
    EXPECT_EQ(main().localservername(), name);
}

// The socket goes only where no other user can put one first; a folder that others may
// write is said at start, and the program goes on without a socket.
TEST_F(mainwindowtest, TheSocketIsMadeOnlyInAFolderNoOtherUserMayWrite)
{
    ttempfolder runtime;
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    const std::string kept = old ? old : "";
    struct trestore {
        const char* old;
        const std::string& kept;
        ~trestore() { old ? ::setenv("XDG_RUNTIME_DIR", kept.c_str(), 1) : ::unsetenv("XDG_RUNTIME_DIR"); }
    } restore{old, kept};
    ::chmod(runtime.path().c_str(), 0777);
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    start();
    const auto socketmessages = [this] {
        return std::count_if(notes.messages.begin(), notes.messages.end(),
                             [](const std::string& m) { return m.find("本地命令接口") != std::string::npos; });
    };
    EXPECT_TRUE(main().localservername().isEmpty());
    EXPECT_EQ(socketmessages(), 1);
    EXPECT_EQ(std::count_if(notes.messages.begin(), notes.messages.end(),
                            [](const std::string& m) { return m.find("其他用户也可以进入或写入") != std::string::npos; }),
              1);
    EXPECT_FALSE(std::filesystem::exists(localsocketpath(runtime.path(), folder.path())));
    main().forceclose();
    main().close();

    ::chmod(runtime.path().c_str(), 0700);
    notes.messages.clear();
    start();
    EXPECT_EQ(socketmessages(), 0);
    EXPECT_EQ(main().localservername().toStdString(), localsocketpath(runtime.path(), folder.path()));
    QLocalSocket socket;
    socket.connectToServer(main().localservername());
    ASSERT_TRUE(socket.waitForConnected(2000));
    EXPECT_EQ(ask(socket, "reload\n"), "ok\n");
}

TEST_F(mainwindowtest, SavingAndLoadingAPackedConfiguration)
{
    folder.write("database/basedata0.rec", drawbytes({{2009001, 1, 2, 3, 4, 5, 6, 7}}));
    start();
    pub().curdatainfo().str_playway_site = "321";
    notes.files = {folder.file("mine")};
    main().n_saveset->trigger();
    ASSERT_TRUE(fileexists(folder.file("mine.sst")));

    // Another configuration on disk, then the packed one loaded over it.
    pub().curdatainfo().str_playway_site = "12345";
    ASSERT_TRUE(savedatainfo(pub().cpdatainfo, 0, folder.path()));
    heard.clear();
    notes.files = {folder.file("mine.sst")};
    main().n_loadset->trigger();
    EXPECT_EQ(pub().curdatainfo().str_playway_site, "321");
    EXPECT_EQ(pub().zcount, 3);
    EXPECT_EQ(heard, (std::vector<int32_t>{wm_playwaychanged, wm_datachanged, wm_zbsetchanged, wm_selfzbchanged}));

    // A file that is no packed configuration is reported and changes nothing.
    folder.write("bad.sst", "this is not packed");
    heard.clear();
    notes.messages.clear();
    notes.files = {folder.file("bad.sst")};
    main().n_loadset->trigger();
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"载入用户配置失败：该文件不是用户配置文件，或已损坏。"}));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(pub().curdatainfo().str_playway_site, "321");
}

TEST_F(mainwindowtest, TheDrawDatabaseWindowOpensFromTheMenuAndThePagesHearOfIt)
{
    folder.write("database/basedata0.rec", drawbytes({{2009001, 1, 2, 3, 4, 5, 6, 7}}));
    start();
    heard.clear();
    pub().bhno = 3;
    whenshown<Tf_gxsjq>(main().f_gxsjq, [](Tf_gxsjq& d) { QTest::mouseClick(d.b_return, Qt::LeftButton); });
    main().n_gxsjq->trigger();
    EXPECT_EQ(pub().bhno, 0);
    EXPECT_EQ(heard, (std::vector<int32_t>{wm_datachanged}));
}

// A settings file no settings file is that large: said once, defaults used, and the file
// is as it was after the close, which says the user's change since is not kept.
TEST_F(mainwindowtest, ASettingsFileOverTheLimitIsNeitherReadNorWrittenOver)
{
    std::string huge = "[cp0]\r\nstr_playway_site=321\r\n";
    huge.resize(std::size_t{5} << 20, ';');
    folder.write("save/datainfo.ini", huge);
    start();
    auto aboutsettings = [&] {
        return std::count_if(notes.messages.begin(), notes.messages.end(),
                             [](const std::string& m) { return m.find("datainfo.ini") != std::string::npos; });
    };
    EXPECT_EQ(aboutsettings(), 1);
    EXPECT_EQ(pub().curdatainfo().str_playway_site, "12345");
    pub().curdatainfo().str_cpjc = "改过";
    notes.answers = {tanswer::yes};
    main().close();
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(aboutsettings(), 2);
    EXPECT_EQ(notes.messages.back(), droppedchangesmessage(folder.file("save/datainfo.ini"), "设置"));
    EXPECT_TRUE(folder.read("save/datainfo.ini") == huge);
}

// Files of the start that are no files, faulty or read-only: each fault is told once, in
// words that name the file and what is wrong with it, and a close leaves the file as it was.
TEST_F(mainwindowtest, AFaultyStartFileIsToldOnceAndLeftAsItWas)
{
    struct tcase {
        const char* file;
        std::function<void(const ttempfolder&)> make;
        const char* told; // part of the one message; nullptr: no message at all
    };
    const auto folderat = [](const char* file) {
        return [file](const ttempfolder& f) { std::filesystem::create_directories(f.file(file)); };
    };
    const tcase cases[] = {
        {"database/cps.typ", folderat("database/cps.typ"), "不是普通文件"},
        {"database/cps.typ",
         [](const ttempfolder& f) {
             std::filesystem::create_directories(f.file("database"));
             ASSERT_EQ(::mkfifo(f.file("database/cps.typ").c_str(), 0644), 0);
         },
         "不是普通文件"},
        {"save/lwrset.lwr", folderat("save/lwrset.lwr"), "不是普通文件"},
        {"save/lwrset.lwr", [](const ttempfolder& f) { f.write("save/lwrset.lwr", "30\r\nx\r\n"); }, "第2、"},
        {"database/basedata0.rec",
         [](const ttempfolder& f) {
             f.write("database/basedata0.rec", drawbytes({{2009001, 1, 2, 3, 4, 5, 6, 7}}));
             std::filesystem::permissions(f.file("database/basedata0.rec"), std::filesystem::perms::owner_read);
         },
         nullptr},
        {"database/basedata0.rec", // an empty kind
         [](const ttempfolder& f) {
             f.write("database/basedata0.rec", "");
             std::filesystem::permissions(f.file("database/basedata0.rec"), std::filesystem::perms::owner_read);
         },
         nullptr},
    };
    for (const tcase& c : cases) {
        ttempfolder f;
        tscriptednotifier said;
        c.make(f);
        const auto kind = std::filesystem::symlink_status(f.file(c.file)).type();
        const std::string bytes = kind == std::filesystem::file_type::regular ? f.read(c.file) : "";
        const std::string name = std::filesystem::path(c.file).filename().string();
        auto about = [&] {
            return std::count_if(said.messages.begin(), said.messages.end(),
                                 [&](const std::string& m) { return m.find(name) != std::string::npos; });
        };
        {
            tprogram p(f.path(), &said);
            p.show();
            QApplication::processEvents();
            said.answers = {tanswer::yes};
            p.mainwindow().close();
            EXPECT_FALSE(p.mainwindow().isVisible()) << c.file;
        }
        EXPECT_EQ(about(), c.told ? 1 : 0) << c.file;
        for (const std::string& m : said.messages) {
            if (m.find(name) == std::string::npos)
                continue;
            EXPECT_NE(m.find(c.told ? c.told : "(none)"), std::string::npos) << m;
            EXPECT_EQ(m.find("无法写入"), std::string::npos) << m;
        }
        EXPECT_EQ(std::filesystem::symlink_status(f.file(c.file)).type(), kind) << c.file;
        if (kind == std::filesystem::file_type::regular) {
            EXPECT_EQ(f.read(c.file), bytes) << c.file;
        }
        std::filesystem::permissions(f.file(c.file), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
    }
}

// A hand-edited play-way name of 2 MB: cut when read, and shown elided, so the main window
// keeps within the screen.
TEST_F(mainwindowtest, AHugePlayWayNameKeepsTheWindowOnTheScreen)
{
    const std::string name(std::size_t{2} << 20, 'W'); // read back whole, as a save wrote it
    folder.write("save/datainfo.ini", "[cp0]\r\nstr_playway_name=" + name + "\r\n");
    start();
    EXPECT_TRUE(pub().curdatainfo().str_playway_name == name);
    QApplication::processEvents();
    const QRect screen = main().screen()->availableGeometry();
    EXPECT_LE(main().minimumSizeHint().width(), screen.width());
    EXPECT_LE(main().frameGeometry().width(), screen.width());
    EXPECT_NE(main().l_status2_info2->text().indexOf(q(name)), -1)
        << "the label keeps the whole text; only its painting is cut";
    ASSERT_TRUE(QDir().mkpath(ZIZ_SCREENSHOT_DIR));
    EXPECT_TRUE(main().grab().save(QString(ZIZ_SCREENSHOT_DIR) + "/main_longplayway.png"));
}

TEST_F(mainwindowtest, Screenshots)
{
    folder.write("database/basedata0.rec",
                 drawbytes({{2009001, 1, 5, 9, 13, 22, 31, 7}, {2009002, 2, 6, 11, 17, 25, 33, 12}, {2009003, 3, 8, 10, 19, 27, 30, 16}}));
    start();
    const QString dir = ZIZ_SCREENSHOT_DIR;
    ASSERT_TRUE(QDir().mkpath(dir));
    main().setWindowState(Qt::WindowNoState);
    main().resize(1024, 700);
    QApplication::processEvents();
    EXPECT_TRUE(main().grab().save(dir + "/main.png"));

    // The kind and play-way dialogs as the menu opens them.
    for (QDialog* d : std::initializer_list<QDialog*>{main().f_cpstyle, main().f_playway}) {
        if (d == main().f_playway)
            main().f_playway->preset(pub().curdatainfo().str_playway_site);
        d->show();
        QApplication::processEvents();
        EXPECT_TRUE(d->grab().save(dir + "/" + d->objectName() + ".png"));
        d->reject();
    }

    Tf_gxsjq& gxsjq = *main().f_gxsjq;
    gxsjq.show();
    QApplication::processEvents();
    EXPECT_TRUE(gxsjq.grab().save(dir + "/gxsjq.png"));
    gxsjq.close();
}

// Closing the main window ends the program whatever other windows are open: 频率统计器
// from the menu and every other top-level window the program holds, shown beside it. The
// message loop runs as the program's own does, ending with the last window.
TEST_F(mainwindowtest, ClosingTheMainWindowEndsTheLoopWithEveryToolWindowOpen)
{
    start();
    main().n_pltjq->trigger();
    ASSERT_TRUE(main().f_hmtj->isVisible());
    std::vector<QString> opened;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w == &main() || w->isVisible() || (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool))
            continue;
        w->show();
        if (w->isVisible())
            opened.push_back(w->objectName());
    }
    EXPECT_GT(opened.size(), 10u);
    EXPECT_TRUE(savescreenshot(*main().f_hmtj, "f_hmtj_atclose"));

    QApplication::setQuitOnLastWindowClosed(true);
    notes.answers = {tanswer::yes};
    bool ended = true;
    QTimer::singleShot(0, &main(), [&] { main().close(); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        ended = false;
        QApplication::exit(1);
    });
    guard.start(20000);
    QApplication::exec();
    guard.stop();
    QApplication::setQuitOnLastWindowClosed(false);
    EXPECT_TRUE(ended) << "the message loop went on after the main window closed";
    EXPECT_FALSE(main().isVisible());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->windowType() != Qt::Popup) << w->objectName().toStdString();
}

} // namespace
