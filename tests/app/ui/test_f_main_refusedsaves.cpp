// What the user makes after a file of the program was refused at its read: the file is left
// as it is, and the loss is said at the first save that skips it and again at the close. An
// alarm file whose count runs past its sections is no such file: it loads, empty alarms in
// the places it lacks. A refused file comes free once a load reads it whole again.
#include "ziz_mainwindow.h"
#include "dialog_testing.h"
#include "f_alarm_set.h"
#include "f_alarmlist.h"
#include "f_coldhotset.h"
#include "f_cpstyle.h"
#include "f_fxd.h"
#include "f_hns.h"
#include "f_hns_save.h"
#include "f_jzset.h"
#include "f_main.h"
#include "f_perm_style.h"
#include "f_playway.h"
#include "f_predict.h"
#include "f_set.h"
#include "u_alarm.h"
#include "u_codec.h"
#include "u_compression.h"
#include "u_controlini.h"
#include "u_datainfo.h"
#include "u_files.h"
#include "u_inifile.h"
#include "u_predict.h"
#include "u_refusedsaves.h"
#include "u_statefiles.h"
#include "u_workdm.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"
#include "ziz_teststate.h"
#include "ziz_testing.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class refusedsavestest : public tprogramtest {
protected:
    void close()
    {
        notes.answers = {tanswer::yes};
        main().close();
        ASSERT_FALSE(main().isVisible());
    }
    int said(const std::string& part) const
    {
        return static_cast<int>(std::count_if(notes.messages.begin(), notes.messages.end(),
                                              [&](const std::string& m) { return m.find(part) != std::string::npos; }));
    }
    // The alarm file of the shape a start is on, relative to the program folder.
    std::string alarmfile()
    {
        start();
        const std::string path = alarmsetpath(pub());
        close();
        program.reset();
        return path.substr(folder.path().size());
    }
    // 参数设置 → 警报设置 → 添加 with 任意码 on a kind of 33 numbers: one alarm per number; 确定.
    void addanynumberalarms()
    {
        usekind(pub(), {"测试", 6, 1, 33, 0, 0, 0, 0, 1, "", ""});
        whenvisible<Tf_set>(main().f_set, [this](Tf_set& s) {
            s.pc_set->setCurrentWidget(s.ts_alarm);
            ASSERT_NE(main().f_alarmlist, nullptr);
            whenvisible<Tf_alarm_set>(main().f_alarmlist->f_alarm_set, [](Tf_alarm_set& d) {
                d.rb_dm->setChecked(true);
                d.combo_dm_hm->setCurrentIndex(0); // 任意码
                d.combo_dm_style->setCurrentText("出现次数");
                d.e_dm_qs->setText("4");
                d.e_dm_cs->setText("1");
                d.Button1->click();
            });
            main().f_alarmlist->b_alarm_add->click();
            EXPECT_TRUE(savescreenshot(s, "f_set_alarms_added"));
            s.b_ok->click();
        });
        main().n_set->trigger();
    }
    bool ondisk(const std::string& relative, const std::string& text) const
    {
        return folder.read(relative).find(utf8togbk(text)) != std::string::npos;
    }
    std::string shape() { return std::to_string(pub().zcount) + std::to_string(pub().fcount); }
    // A first start and close on three draws, its save/ packed into cfg.sst; what setup
    // returns, asked while the program runs.
    std::string firstrun(const std::function<std::string()>& setup)
    {
        program.reset();
        for (const char* gone : {"save", "save.bak", "cfg.sst"})
            fs::remove_all(folder.file(gone));
        threedraws();
        start();
        const std::string result = setup();
        close();
        program.reset();
        EXPECT_EQ(compressfolder(folder.file("save"), folder.file("cfg.sst")), sst_packed);
        return result;
    }
    // A start that may not read relative, which is given back once the start (and then) ran.
    void startrefusing(const std::string& relative, const std::function<void()>& then = {})
    {
        notes = {};
        {
            const tunreadable shut(folder, relative);
            start();
            if (then)
                then();
        }
        const std::string name = fs::path(relative).filename().string();
        EXPECT_EQ(std::count_if(notes.messages.begin(), notes.messages.end(),
                                [&](const std::string& m) {
                                    return m.find(name) != std::string::npos && m.find("没有权限") != std::string::npos;
                                }),
                  1)
            << "the refusal, with its cause";
    }
    void loadpack()
    {
        notes.files = {folder.file("cfg.sst")};
        main().n_loadset->trigger();
        EXPECT_EQ(said("用户配置已载入"), 1);
    }
    // 排列方式 to the other order.
    void permstyle()
    {
        whenshown<Tf_perm_style>(main().f_perm_style, [](Tf_perm_style& d) {
            QTest::mouseClick(d.rb_zx->isChecked() ? d.rb_dx : d.rb_zx, Qt::LeftButton);
            QTest::mouseClick(d.b_ok, Qt::LeftButton);
        });
        main().n_perm_style->trigger();
    }
    // 玩法 to 前三 and back: the shape's own files are read again at the way back.
    void playwaythereandback()
    {
        const std::string name = pub().curdatainfo().str_playway_name;
        const std::string site = pub().curdatainfo().str_playway_site;
        const std::pair<std::string, std::string> ways[] = {{"前三", "123+67"}, {name, site}};
        for (const auto& way : ways) {
            whenshown<Tf_playway>(main().f_playway, [way](Tf_playway& d) {
                d.e_name->setText(QString::fromStdString(way.first));
                d.e_site->setText(QString::fromStdString(way.second));
                QTest::mouseClick(d.b_ok, Qt::LeftButton);
            });
            main().n_playway->trigger();
        }
        EXPECT_EQ(pub().curdatainfo().str_playway_site, site);
    }
    // 彩种选择 of kind.
    void cpstyle(int kind)
    {
        whenshown<Tf_cpstyle>(main().f_cpstyle, [kind](Tf_cpstyle& d) {
            QTest::mouseClick(d.rb[kind], Qt::LeftButton);
            QTest::mouseClick(d.b_ok, Qt::LeftButton);
        });
        main().n_cpstyle->trigger();
        EXPECT_EQ(pub().cur_cpindex, kind);
    }
    // 参数设置 → 冷温热设置 → 尾号冷温热设置 answered with values; 确定.
    void settaillwr(const QStringList& values)
    {
        whenvisible<Tf_set>(main().f_set, [this, values](Tf_set& s) {
            s.pc_set->setCurrentWidget(s.ts_lwrset);
            whenshown<Tf_coldhotset>(main().indicatorforms.f_coldhotset, [values](Tf_coldhotset& d) {
                d.e_qsfield->setText(values[0]);
                d.e_cold->setText(values[1]);
                d.e_hot->setText(values[2]);
                d.b_ok->click();
            });
            QTest::mouseClick(s.b_whlwr, Qt::LeftButton);
            s.b_ok->click();
        });
        main().n_set->trigger();
    }
};

// The count above the sections there, at the end or in a gap: the missing alarms are empty
// ones, nothing is refused, and the close writes the list with what the user added.
TEST_F(refusedsavestest, AnAlarmFileCountingMoreThanItsSectionsLoadsEmptyAlarmsAndTheCloseWritesTheUsers)
{
    const std::string file = alarmfile();
    const talarminfodata empty;
    const talarminfodata first{"甲", "z_num1=1", "", false};
    const struct {
        const char* what;
        std::string text;
        talarmlist loaded;
    } cases[] = {
        {"count above its sections", "[basic]\r\ni_count=3\r\n[data0]\r\nstr_caption=甲\r\nstr_zb=z_num1=1\r\n",
         {first, empty, empty}},
        {"a gap", "[basic]\r\ni_count=3\r\n[data0]\r\nstr_caption=甲\r\nstr_zb=z_num1=1\r\n[data2]\r\nstr_caption=丙\r\n",
         {first, empty, {"丙", "", "", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write(file, utf8togbk(c.text));
        notes = {};
        start();
        EXPECT_EQ(said("警报"), 0);
        EXPECT_EQ(main().alarms.alarm_list, c.loaded);
        addanynumberalarms();
        ASSERT_EQ(main().alarms.alarm_list.size(), 36u);
        const talarmlist kept = main().alarms.alarm_list;
        close();
        program.reset();
        EXPECT_EQ(said("没有保存"), 0);
        EXPECT_EQ(loadalarmset(folder.file(file)), kept);
        const tinifile ini(folder.file(file));
        EXPECT_EQ(ini.readinteger("basic", "i_count", -1), 36);
        EXPECT_TRUE(ini.sectionexists("data1")) << "the empty alarm is written as one";
    }
}

// A refused alarm file (a count past any the program writes, something not a file at its
// name) is left as it is; the 33 alarms added since are said lost at the close, once.
TEST_F(refusedsavestest, AlarmsAddedAfterTheirFileWasRefusedAreSaidLostAtTheClose)
{
    const std::string file = alarmfile();
    const struct {
        const char* what;
        bool folder; // a folder at the name, else the text
        std::string text;
        bool add;
    } cases[] = {
        {"count past the cap, 33 added", false, "[basic]\r\ni_count=10001\r\n[data0]\r\nstr_caption=a\r\n", true},
        {"a folder at its name, 33 added", true, "", true},
        {"count past the cap, nothing added", false, "[basic]\r\ni_count=10001\r\n[data0]\r\nstr_caption=a\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder.file(file));
        if (c.folder)
            ASSERT_TRUE(makefolders(folder.file(file + "/x")));
        else
            folder.write(file, c.text);
        notes = {};
        start();
        EXPECT_EQ(said(file), 1) << "the refusal";
        const std::string lost = droppedchangesmessage(alarmsetpath(pub()), "警报条件");
        if (c.add) {
            addanynumberalarms();
            ASSERT_EQ(main().alarms.alarm_list.size(), 33u);
        }
        close();
        program.reset();
        EXPECT_EQ(said(lost), c.add ? 1 : 0);
        if (c.folder) {
            EXPECT_TRUE(fs::is_directory(folder.file(file + "/x")));
        } else {
            EXPECT_EQ(folder.read(file), c.text);
        }
    }
}

// A settings file refused at its read is never written; a change of the user's is said lost
// at the first save that skips it (保存用户配置, cancelled at its file dialog), not at the
// next, and again at the close. Without a change nothing is said.
TEST_F(refusedsavestest, ASettingChangedAfterItsFileWasRefusedIsSaidOnceAndAtTheClose)
{
    const std::string big(inifile_maxbytes + 1, ';');
    for (const bool change : {true, false}) {
        SCOPED_TRACE(change ? "changed" : "unchanged");
        fs::remove(folder.file("save/datainfo.ini")); // the last row's start refused it: another file is written
        folder.write("save/datainfo.ini", big);
        notes = {};
        start();
        EXPECT_EQ(said("datainfo.ini大于4MB"), 1);
        const std::string lost = droppedchangesmessage(folder.file("save/datainfo.ini"), "设置");
        if (change) {
            whenvisible<Tf_set>(main().f_set, [](Tf_set& s) {
                s.e_alarm_delay->setText("30");
                s.b_ok->click();
            });
            main().n_set->trigger();
            ASSERT_EQ(pub().cpdatainfo.i_alarm_delay, 30000);
        }
        main().n_saveset->trigger();
        EXPECT_EQ(said(lost), change ? 1 : 0) << "at the first save that skips it";
        main().n_saveset->trigger();
        EXPECT_EQ(said(lost), change ? 1 : 0) << "once before the close";
        close();
        program.reset();
        EXPECT_EQ(said(lost), change ? 2 : 0) << "and again at the close";
        EXPECT_TRUE(folder.read("save/datainfo.ini") == big);
    }
}

// Each file refused at the start and given back, then read whole again: by the command whose
// broadcast reads it (the settings have none) or by 载入用户配置. What the user changes after
// that read is written at the close, and the user's file was not written before it.
TEST_F(refusedsavestest, AFileRefusedAtTheStartComesFreeWhenItIsReadWholeAgain)
{
    enum class tagain { permstyle, playway, loadset };
    struct tfile {
        const char* what;
        std::function<std::string()> relative; // asked of a running program
        std::function<void(const std::string& text)> change;
        std::vector<tagain> again;
    };
    const tfile files[] = {
        {"计划", [] { return std::string("save/zhgl_xml_file.xml"); },
         [this](const std::string& text) { pub().zhgl_ssjh.items[0].mm = text; }, {tagain::permstyle, tagain::loadset}},
        {"方案", [this] { return "save/predict_xml_file_" + shape() + ".xml"; },
         [this](const std::string& text) {
             tmlszh_fa fa;
             fa.name = text;
             pub().mlszh_fa_list.push_back(fa);
         },
         {tagain::permstyle, tagain::loadset}},
        {"图表", [this] { return "save/vergrid_p" + shape() + ".vg"; },
         [this](const std::string& text) { pub().grid_admin.classes.classnames.push_back(text); },
         {tagain::playway, tagain::loadset}},
        {"设置", [] { return std::string("save/datainfo.ini"); },
         [this](const std::string& text) { pub().cpdatainfo.str_jhcs_jxz = text; }, {tagain::loadset}},
        {"警报", [this] { return alarmsetpath(pub()).substr(folder.path().size()); },
         [this](const std::string& text) { main().alarms.alarm_list.push_back({text, "z_num1=3", "", false}); },
         {tagain::playway, tagain::loadset}},
    };
    for (const tfile& f : files)
        for (const tagain again : f.again) {
            const std::string text = std::string("新") + f.what + std::to_string(static_cast<int>(again));
            SCOPED_TRACE(text);
            const std::string relative = firstrun(f.relative);
            ASSERT_TRUE(fs::is_regular_file(folder.file(relative)));
            const std::string before = folder.read(relative);
            startrefusing(relative);
            switch (again) {
            case tagain::permstyle:
                permstyle();
                break;
            case tagain::playway:
                playwaythereandback();
                break;
            case tagain::loadset:
                loadpack();
                EXPECT_EQ(folder.read("save.bak" + relative.substr(4)), before) << "the user's file, kept as it was";
                break;
            }
            EXPECT_EQ(folder.read(relative), before) << "not written before it was read";
            f.change(text);
            close();
            program.reset();
            EXPECT_TRUE(ondisk(relative, text)) << "written at the close";
            EXPECT_EQ(said("未能保存"), 0);
            EXPECT_EQ(said("没有保存"), 0);
        }
}

// A plan file given back and read by 排列方式: the save writes the node of the kind it loaded
// into the file as it then reads, so a plan made at another kind leaves this kind's as it was.
TEST_F(refusedsavestest, APlanFileReadAgainKeepsTheOtherKindsNodes)
{
    const std::string relative = firstrun([this] {
        pub().zhgl_ssjh.items[0].mm = "甲种计划";
        return std::string("save/zhgl_xml_file.xml");
    });
    ASSERT_TRUE(ondisk(relative, "甲种计划"));
    startrefusing(relative);
    permstyle();
    EXPECT_EQ(pub().zhgl_ssjh.items[0].mm, "甲种计划");
    cpstyle(5);
    pub().zhgl_ssjh.items[0].mm = "乙种计划";
    close();
    program.reset();
    EXPECT_TRUE(ondisk(relative, "甲种计划")) << "the first kind's node";
    EXPECT_TRUE(ondisk(relative, "乙种计划"));
    EXPECT_EQ(said("未能保存"), 0);
}

// A twelve-line cold/warm/hot file refused at the start and given back, then a pack holding
// another twelve lines loaded: one group set in 参数设置 writes that group and keeps the
// pack's last three lines, which only the start's reading of all twelve had read.
TEST_F(refusedsavestest, TheColdWarmHotFileOfALoadedPackKeepsItsLastThreeLines)
{
    const std::string pack = "30\r\n3\r\n8\r\n16\r\n0\r\n2\r\n16\r\n0\r\n2\r\n7\r\n1\r\n4\r\n";
    firstrun([this, &pack] {
        folder.write("save/lwrset.lwr", pack); // the close leaves it: nothing changed
        return std::string();
    });
    ASSERT_EQ(folder.read("save/lwrset.lwr"), pack);
    const std::string mine = "30\r\n3\r\n8\r\n16\r\n0\r\n2\r\n16\r\n0\r\n2\r\n9\r\n2\r\n6\r\n";
    folder.write("save/lwrset.lwr", mine);
    startrefusing("save/lwrset.lwr");
    loadpack();
    settaillwr({"8", "2", "5"});
    const std::vector<std::string> lines = *readtextlines(folder.file("save/lwrset.lwr"));
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3), (std::vector<std::string>{"8", "2", "5"}))
        << "the group written";
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 9, lines.end()), (std::vector<std::string>{"7", "1", "4"}))
        << "the pack's last three lines";
    EXPECT_EQ(folder.read("save.bak/lwrset.lwr"), mine);
    close();
}

// save/hnssort.txt is read only when the 行列式 page is made: the pack's copy that 载入用户配置
// put in its place is not read again and stays refused. A matrix saved under a name leaves it
// as the pack had it, and the refusal names the cause its read met.
TEST_F(refusedsavestest, TheMatrixNamesFileALoadDoesNotReadAgainStaysRefusedWithItsCause)
{
    const auto showhns = [this] {
        main().n_fxd->trigger();
        main().f_fxd->showtab(tab_hns);
        QApplication::processEvents();
    };
    const std::string relative = firstrun([&showhns] {
        showhns();
        return std::string("save/hnssort.txt");
    });
    ASSERT_TRUE(fs::is_regular_file(folder.file(relative)));
    const std::string packed = folder.read(relative);
    startrefusing(relative, showhns);
    loadpack();
    whenmodal<Tf_jzset>([](Tf_jzset& m) {
        m.cb_jz_c->setCurrentText("2");
        m.cb_jz_r->setCurrentText("2");
        m.e_qm->setText("甲");
        m.jzboxes[0]->setCurrentText("5");
        m.jzboxes[1]->setCurrentText("12");
        whenmodal<Tf_hns_save>([](Tf_hns_save& s) {
            s.rb_1->setChecked(true);
            s.cb_sort->setCurrentIndex(1);
            s.b_ok->click();
        });
        m.b_ok->click();
    });
    QTest::mouseClick(main().f_fxd->ts_hns->b_modrandsx, Qt::LeftButton);
    // 载入用户配置 does not read it again: only a restart lifts its refusal.
    EXPECT_EQ(said("hnssort.txt”未能保存：读取时没有权限，为保护原文件不会改写它；重新启动本软件后会重新读取该文件。"), 1);
    EXPECT_EQ(said("未能完整读取"), 0);
    close();
    EXPECT_EQ(folder.read(relative), packed);
}

// A play way added after the play-way list was refused (a folder at its name) is said lost
// when the dialog closes, stays in the list when the dialog opens again, and is said once
// more at the close; the folder is left as it is.
TEST_F(refusedsavestest, APlayWayAddedAfterItsListWasRefusedIsSaidOnceAndAtTheClose)
{
    const std::string file = folder.file("save/cpplaywayset.cps");
    fs::remove_all(file);
    ASSERT_TRUE(makefolders(file + "/x"));
    notes = {};
    start();
    const std::string lost = droppedchangesmessage(file, "玩法");
    whenvisible<Tf_playway>(main().f_playway, [](Tf_playway& d) {
        EXPECT_EQ(d.ListBox1->count(), 0);
        d.e_name->setText("新玩法");
        d.e_site->setText("123");
        d.b_add->click();
        EXPECT_EQ(d.ListBox1->count(), 1);
        d.b_cancel->click();
    });
    main().n_playway->trigger();
    EXPECT_EQ(said(lost), 1) << "at the dialog's close";
    whenvisible<Tf_playway>(main().f_playway, [](Tf_playway& d) {
        ASSERT_EQ(d.ListBox1->count(), 1);
        EXPECT_EQ(d.ListBox1->item(0)->text().toStdString(), playwayline("新玩法", "123"));
        d.b_cancel->click();
    });
    main().n_playway->trigger();
    EXPECT_EQ(said(lost), 1) << "once before the close";
    close();
    program.reset();
    EXPECT_EQ(said(lost), 2) << "and again at the close";
    EXPECT_TRUE(fs::is_directory(file + "/x"));
}

// The settings, the fix/kill page's choices and the alarm history, each shut while 保存用户配置
// reads it to merge its fields, are refused by that save. Given back byte for byte, the next
// save writes the file (the setting changed since is on disk) and nothing is said; given back
// changed by another program, the file stays as that program left it and the refusal says
// what lets it be written again.
TEST_F(refusedsavestest, AFileRefusedAtASaveComesFreeWhenGivenBackUnchanged)
{
    threedraws();
    start();
    const std::string home = folder.path();
    const std::string files[] = {datainfopath(pub().exepath).substr(home.size()), controlinifile(pub()).substr(home.size()),
                                 alarmcalcpath(pub()).substr(home.size())};
    close();
    program.reset();
    for (const std::string& relative : files) {
        for (const bool changed : {false, true}) {
            SCOPED_TRACE(relative + (changed ? ", given back changed" : ", given back unchanged"));
            ASSERT_TRUE(fs::exists(folder.file(relative)));
            notes = {};
            start();
            {
                const tunreadable shut(folder, relative);
                main().n_saveset->trigger(); // the file dialog cancelled: only the saves ran
            }
            EXPECT_EQ(std::count_if(notes.messages.begin(), notes.messages.end(),
                                    [&](const std::string& m) {
                                        return m.find(relative) != std::string::npos &&
                                               m.find("没有权限") != std::string::npos;
                                    }),
                      1)
                << "refused by the save's own read: " << ::testing::PrintToString(notes.messages);
            if (changed)
                folder.write(relative, folder.read(relative) + "\r\n");
            const std::string before = folder.read(relative);
            whenvisible<Tf_set>(main().f_set, [](Tf_set& s) {
                s.e_alarm_delay->setText(s.e_alarm_delay->text() == "30" ? "31" : "30");
                s.b_ok->click();
            });
            main().n_set->trigger();
            const int32_t delay = pub().cpdatainfo.i_alarm_delay;
            notes.messages.clear();
            close();
            program.reset();
            if (changed && relative.ends_with("control.ini")) {
                // The page's choices did not change: merged into the other program's file they
                // are its bytes already, so there is nothing to refuse.
                EXPECT_EQ(folder.read(relative), before);
            } else if (changed) {
                EXPECT_EQ(folder.read(relative), before);
                EXPECT_EQ(said(relative + "”未能保存：读取时没有权限，为保护原文件不会改写它；该文件恢复为本软件上次读取或写入时的"
                                          "内容后，下次保存即会写入它；重新启动本软件或载入用户配置后会重新读取该文件。"),
                          1)
                    << ::testing::PrintToString(notes.messages);
                if (relative.ends_with("datainfo.ini"))
                    fs::remove(folder.file(relative)); // the next row starts from a file of the program's
            } else {
                EXPECT_EQ(said("未能保存"), 0) << ::testing::PrintToString(notes.messages);
                EXPECT_EQ(tinifile(folder.file("save/datainfo.ini")).readinteger("normal", "i_alarm_delay", -1), delay);
            }
        }
    }
}

// The alarm file shut while 保存用户配置 merges the list into it, and the scheme file shut while
// 克隆方案系统至所有的彩种 merges the schemes into every kind: each refusal is the writer's, said
// with what lifts it. Given back byte for byte, the alarms and the scheme added since are
// written at the close, and nothing is said.
TEST_F(refusedsavestest, AFileRefusedAtItsWritersOwnReadComesFreeWhenGivenBack)
{
    threedraws();
    start();
    tmlszh_fa fa;
    fa.name = "方案甲";
    pub().mlszh_fa_list = {fa};
    const std::string home = folder.path();
    const std::string alarms = alarmsetpath(pub()).substr(home.size());
    const std::string schemes = predictxmlfile(pub()).substr(home.size());
    close();
    program.reset();
    const auto count = [this](const std::string& relative, const std::string& text) {
        const std::string bytes = folder.read(relative), gbk = utf8togbk(text);
        int n = 0;
        for (std::size_t at = bytes.find(gbk); at != std::string::npos; at = bytes.find(gbk, at + 1))
            ++n;
        return n;
    };
    ASSERT_EQ(count(schemes, "方案甲"), 1);
    const std::string lift = "该文件恢复为本软件上次读取或写入时的内容后，下次保存即会写入它；"
                             "重新启动本软件或载入用户配置后会重新读取该文件。";

    notes = {};
    start();
    const std::string alarmsbefore = folder.read(alarms);
    {
        const tunreadable shut(folder, alarms);
        main().n_saveset->trigger(); // the file dialog cancelled: only the saves ran
    }
    EXPECT_EQ(said("文件“" + folder.file(alarms) + "”未能保存：读取时没有权限，为保护原文件不会改写它；" + lift), 1)
        << ::testing::PrintToString(notes.messages);
    EXPECT_EQ(folder.read(alarms), alarmsbefore);
    addanynumberalarms();
    ASSERT_EQ(main().alarms.alarm_list.size(), 33u);

    main().n_predict->trigger();
    Tf_predict& page = *main().f_predict;
    ASSERT_EQ(page.lb_mlszh->count(), 1);
    QTest::mouseClick(page.lb_mlszh->viewport(), Qt::LeftButton, {},
                      page.lb_mlszh->visualItemRect(page.lb_mlszh->item(0)).center());
    const std::string schemesbefore = folder.read(schemes);
    notes.messages.clear();
    {
        const tunreadable shut(folder, schemes);
        notes.answers = {tanswer::yes};
        page.n_mlszh_clone->trigger();
    }
    EXPECT_EQ(said("文件“" + folder.file(schemes) + "”无法读取：没有权限，也不会改写它。" + lift), 1)
        << ::testing::PrintToString(notes.messages);
    EXPECT_EQ(folder.read(schemes), schemesbefore);
    page.N_mlszh_addaclone->trigger();
    ASSERT_EQ(pub().mlszh_fa_list.size(), 2u);

    notes.messages.clear();
    close();
    program.reset();
    EXPECT_EQ(said("未能保存"), 0) << ::testing::PrintToString(notes.messages);
    EXPECT_EQ(said("没有保存"), 0) << ::testing::PrintToString(notes.messages);
    EXPECT_EQ(tinifile(folder.file(alarms)).readinteger("basic", "i_count", -1), 33);
    EXPECT_EQ(count(schemes, "方案甲"), 2);
}

// The plans file refused at 排列方式's read (the loader's) and then at 保存用户配置's, and
// given back byte for byte: the loader's refusal stands, so a plan renamed since is said not
// kept, naming the cause the read met and what lifts it, at the save and at the close; the
// file stays as it was.
TEST_F(refusedsavestest, ALoadersRefusalOfThePlansFileStandsWhenGivenBackAndIsSaidWithItsCause)
{
    threedraws();
    start();
    close();
    program.reset();
    notes = {};
    start();
    const std::string path = zhglxmlfile(pub());
    const std::string relative = path.substr(folder.path().size());
    const std::string before = folder.read(relative);
    {
        const tunreadable shut(folder, relative);
        permstyle();
        pub().zhgl_ssjh.items[0].mm = "计划改名";
        main().n_saveset->trigger();
    }
    const std::string lost = "文件“" + path +
                             "”未能载入（原因：没有权限），为保护原文件不改写它，之后新建或修改的计划没有保存。"
                             "重新启动本软件或载入用户配置后会重新读取该文件。";
    EXPECT_EQ(said(lost), 1) << ::testing::PrintToString(notes.messages);
    EXPECT_TRUE(savescreenshot(main(), "refusedplans_givenback"));
    notes.messages.clear();
    close();
    program.reset();
    EXPECT_EQ(said(lost), 1) << "at the close";
    EXPECT_EQ(folder.read(relative), before);
}

// 载入设置 of a file of which nothing can be read names it and leaves the list as it was: 确定
// keeps it, and the close writes it back as it stood.
TEST_F(refusedsavestest, LoadingAnAlarmFileThatCannotBeReadKeepsTheListThroughOkAndTheClose)
{
    const std::string file = alarmfile();
    folder.write(file, utf8togbk("[basic]\r\ni_count=2\r\n[data0]\r\nstr_caption=甲\r\nstr_zb=z_num1=1\r\n"
                                 "[data1]\r\nstr_caption=乙\r\nstr_zb=z_num2=2\r\n"));
    folder.write("chosen/locked.5ini", utf8togbk("[basic]\r\ni_count=1\r\n[data0]\r\nstr_caption=丙\r\n"));
    ASSERT_TRUE(makefolders(folder.file("chosen/folder.5ini")));
    fs::create_symlink(folder.file("chosen/nowhere"), folder.file("chosen/dangling.5ini"));
    fs::create_symlink(folder.file("chosen/loop.5ini"), folder.file("chosen/loop.5ini"));
    const struct {
        const char* name;
        const char* cause;
        bool locked; // read while the file may not be read
    } cases[] = {
        {"dangling.5ini", "是指向不存在位置的符号链接", false},
        {"loop.5ini", "", false},
        {"locked.5ini", "没有权限", true},
        {"folder.5ini", "不是普通文件", false},
        {"missing.5ini", "文件不存在", false},
    };
    start();
    const talarmlist kept = main().alarms.alarm_list;
    ASSERT_EQ(kept.size(), 2u);
    main().alarms.broken = {1}; // as the last evaluation found it
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string chosen = folder.file(std::string("chosen/") + c.name);
        notes.messages.clear();
        notes.files = {chosen};
        whenvisible<Tf_set>(main().f_set, [&](Tf_set& s) {
            s.pc_set->setCurrentWidget(s.ts_alarm);
            if (c.locked) {
                const tunreadable shut(folder, std::string("chosen/") + c.name);
                main().f_alarmlist->b_alarm_load->click();
            } else {
                main().f_alarmlist->b_alarm_load->click();
            }
            EXPECT_EQ(main().f_alarmlist->lb_alarm_set->count(), 2);
            s.b_ok->click();
        });
        main().n_set->trigger();
        ASSERT_EQ(notes.messages.size(), 1u);
        EXPECT_NE(notes.messages[0].find(chosen), std::string::npos) << notes.messages[0];
        EXPECT_NE(notes.messages[0].find(c.cause), std::string::npos) << notes.messages[0];
        EXPECT_TRUE(notes.messages[0].ends_with("警报条件未改变。")) << notes.messages[0];
        EXPECT_EQ(main().alarms.alarm_list, kept);
        EXPECT_EQ(main().alarms.broken, std::vector<int32_t>{1});
    }
    close();
    program.reset();
    EXPECT_EQ(loadalarmset(folder.file(file)), kept);
    EXPECT_EQ(gbktoutf8(folder.read("chosen/locked.5ini")), "[basic]\r\ni_count=1\r\n[data0]\r\nstr_caption=丙\r\n");
}

} // namespace
