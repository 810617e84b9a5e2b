// What the user makes after a file of the program was refused at its read: the file is left
// as it is, and the loss is said at the first save that skips it and again at the close. An
// alarm file whose count runs past its sections is no such file: it loads, empty alarms in
// the places it lacks.
#include "ziz_mainwindow.h"
#include "dialog_testing.h"
#include "f_alarm_set.h"
#include "f_alarmlist.h"
#include "f_main.h"
#include "f_playway.h"
#include "f_set.h"
#include "u_alarm.h"
#include "u_codec.h"
#include "u_files.h"
#include "u_inifile.h"
#include "u_refusedsaves.h"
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

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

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
                d.e_dm_qs->setValue(4);
                d.e_dm_cs->setValue(1);
                d.Button1->click();
            });
            main().f_alarmlist->b_alarm_add->click();
            EXPECT_TRUE(savescreenshot(s, "f_set_alarms_added"));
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

} // namespace
