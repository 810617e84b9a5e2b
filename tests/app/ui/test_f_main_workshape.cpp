// A newcomer's first hour on a fresh program folder: the empty draw table's placeholder draw has
// the kind's six numbers, the play way 原始玩法 five. A plan item and an alarm made before or
// after the first draws are shown at once and found at every later start, also through a packed
// configuration; a save refused when the draws change the working draws' counts keeps them in
// memory, and the close writes them.
#include "ziz_mainwindow.h"
#include "dialog_testing.h"
#include "f_alarm_set.h"
#include "f_alarmlist.h"
#include "f_gxsjq.h"
#include "f_main.h"
#include "f_set.h"
#include "f_zhgl.h"
#include "f_zhgl_ssjh_editor.h"
#include "fulldisk_testing.h"
#include "u_alarm.h"
#include "u_codec.h"
#include "u_main.h"
#include "u_statefiles.h"
#include "u_workdm.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr char planname[] = "新手计划";

class workshapetest : public tprogramtest {
protected:
    void SetUp() override
    {
        tprogramtest::SetUp();
        freshinstall();
    }
    void close()
    {
        notes.answers = {tanswer::yes};
        main().close();
        ASSERT_FALSE(main().isVisible());
    }
    void restart()
    {
        close();
        program.reset();
        start();
    }
    tshape working() { return {pub().zcount, pub().fcount}; }
    // 数据更新: five draws typed and added, then 返回.
    void addfivedraws()
    {
        whenshown<Tf_gxsjq>(main().f_gxsjq, [](Tf_gxsjq& g) {
            for (int i = 1; i <= 5; ++i) {
                g.e_qs->setText(QString("202400%1").arg(i));
                QTest::keyClicks(g.e_zh, "010203040506");
                QTest::keyClicks(g.e_spec, "07");
                QTest::mouseClick(g.b_add, Qt::LeftButton);
            }
            EXPECT_EQ(g.sg_sjk->model()->rowCount(), 5);
            QTest::mouseClick(g.b_return, Qt::LeftButton);
        });
        main().n_gxsjq->trigger();
        EXPECT_EQ(pub().basedm.recordcount(), 5);
    }
    // 追号攻略 → 编辑项目: one item named planname added, 确定.
    void addplanitem()
    {
        main().n_zhgl->trigger();
        QApplication::processEvents();
        whenshown<Tf_zhgl_ssjh_editor>(main().f_zhgl->f_zhgl_ssjh_editor, [](Tf_zhgl_ssjh_editor& d) {
            d.e_jhmm->setText(planname);
            d.b_add->click();
            d.b_ok->click();
        });
        main().f_zhgl->b_ssjh_editor->click();
    }
    // 参数设置 → 警报设置 → 添加: an alarm on number 1, 确定.
    void addalarm()
    {
        whenvisible<Tf_set>(main().f_set, [this](Tf_set& s) {
            s.pc_set->setCurrentWidget(s.ts_alarm);
            ASSERT_NE(main().f_alarmlist, nullptr);
            whenvisible<Tf_alarm_set>(main().f_alarmlist->f_alarm_set, [](Tf_alarm_set& d) {
                d.rb_dm->setChecked(true);
                d.combo_dm_hm->setCurrentIndex(1);
                d.combo_dm_style->setCurrentText("出现次数");
                d.e_dm_qs->setText("4");
                d.e_dm_cs->setText("1");
                d.Button1->click();
            });
            main().f_alarmlist->b_alarm_add->click();
            s.b_ok->click();
        });
        main().n_set->trigger();
        ASSERT_FALSE(main().alarms.alarm_list.empty());
    }
    // The plan item in memory and on the plans page's list, and the alarms as made.
    void expectkept(const talarmlist& alarms)
    {
        EXPECT_EQ(pub().zhgl_ssjh.items[0].mm, planname);
        main().n_zhgl->trigger();
        QApplication::processEvents();
        const QListWidget* list = main().f_zhgl->lb_ssjh_item_style;
        ASSERT_GE(list->count(), 1);
        EXPECT_EQ(list->item(0)->text().toStdString(), planname);
        EXPECT_EQ(main().alarms.alarm_list, alarms);
    }
    int said(const std::string& part) const
    {
        return static_cast<int>(std::count_if(notes.messages.begin(), notes.messages.end(),
                                              [&](const std::string& m) { return m.find(part) != std::string::npos; }));
    }
};

// Both orders, each followed by a start again, or by 保存用户配置 and 载入用户配置 of what was
// just saved and then a start again.
TEST_F(workshapetest, ThePlanItemAndTheAlarmOfTheFirstHourAreKeptAtEveryStart)
{
    struct tcase {
        const char* what;
        bool drawsfirst;
        bool throughpack;
    };
    for (const tcase c : {tcase{"draws, then the items", true, false}, tcase{"the items, then the draws", false, false},
                          tcase{"draws, items, packed and loaded", true, true},
                          tcase{"items, draws, packed and loaded", false, true}}) {
        SCOPED_TRACE(c.what);
        program.reset();
        freshinstall();
        std::filesystem::remove(folder.file("mine.sst"));
        notes = {};
        start();
        EXPECT_EQ(working(), (tshape{6, 0})) << "the placeholder draw has the kind's six numbers";
        EXPECT_EQ(stateshape(pub()), (tshape{5, 0})) << "what is kept is named by the play way 12345";
        EXPECT_EQ(alarmsetpath(pub()), pub().path("save/alarm_set_p50.ini"));
        if (c.drawsfirst)
            addfivedraws();
        addplanitem();
        addalarm();
        const talarmlist alarms = main().alarms.alarm_list;
        if (!c.drawsfirst) {
            addfivedraws();
            SCOPED_TRACE("right after the first draws");
            expectkept(alarms);
        }
        EXPECT_EQ(working(), (tshape{5, 0}));
        if (c.throughpack) {
            notes.files = {folder.file("mine")};
            main().n_saveset->trigger();
            ASSERT_TRUE(fileexists(folder.file("mine.sst")));
            notes.files = {folder.file("mine.sst")};
            main().n_loadset->trigger();
            SCOPED_TRACE("after 载入用户配置");
            expectkept(alarms);
        }
        restart();
        EXPECT_EQ(working(), (tshape{5, 0}));
        {
            SCOPED_TRACE("at the next start");
            expectkept(alarms);
        }
        EXPECT_NE(folder.read("save/zhgl_xml_file.xml").find(utf8togbk(planname)), std::string::npos);
        EXPECT_TRUE(fileexists(folder.file("save/alarm_set_p50.ini")));
        EXPECT_FALSE(fileexists(folder.file("save/alarm_set_p60.ini"))) << "the placeholder's shape names nothing";
        EXPECT_EQ(said("号码个数"), 0) << "nothing to say";
        close();
    }
}

// The plans and alarms made on the empty table whose saves the full disk refuses as 数据更新
// closes over the first draws: they stay in memory and on the page, that is said once, and the
// close writes them once there is room.
TEST_F(workshapetest, ASaveRefusedWhenTheDrawsChangeTheShapeKeepsTheItemsForTheClose)
{
    start();
    addplanitem();
    addalarm();
    const talarmlist alarms = main().alarms.alarm_list;
    notes.messages.clear();
    {
        const tfulldisk disk({"zhgl_xml_file", "alarm_set_p"});
        addfivedraws();
    }
    EXPECT_EQ(working(), (tshape{5, 0}));
    EXPECT_EQ(said(std::string(shape_notfollowed) + reload_keptmsg), 1);
    EXPECT_EQ(said("磁盘已满"), 2) << "each file that could not be written";
    {
        SCOPED_TRACE("after the refused saves");
        expectkept(alarms);
    }
    EXPECT_TRUE(pub().zhgl_ssjh_held);
    EXPECT_FALSE(fileexists(folder.file("save/alarm_set_p50.ini")));
    EXPECT_EQ(folder.read("save/zhgl_xml_file.xml").find(utf8togbk(planname)), std::string::npos);
    EXPECT_TRUE(savescreenshot(main(), "f_main_workshape_kept"));

    notes.messages.clear();
    restart();
    EXPECT_EQ(said("未能保存"), 0) << "the close wrote them";
    EXPECT_EQ(said("号码个数"), 0);
    expectkept(alarms);
    close();
}

// The last draws removed in 数据更新 bring the placeholder draw back: what is kept stays the play
// way's, and nothing of it is read over.
TEST_F(workshapetest, TheTableEmptiedAgainKeepsThePlayWaysItems)
{
    start();
    addfivedraws();
    addplanitem();
    addalarm();
    const talarmlist alarms = main().alarms.alarm_list;
    notes.answers = {tanswer::yes};
    whenshown<Tf_gxsjq>(main().f_gxsjq, [](Tf_gxsjq& g) {
        QTest::mouseClick(g.Button4, Qt::LeftButton); // 清空
        QTest::mouseClick(g.b_return, Qt::LeftButton);
    });
    main().n_gxsjq->trigger();
    ASSERT_TRUE(pub().basedm.isempty());
    EXPECT_EQ(working(), (tshape{6, 0}));
    expectkept(alarms);
    restart();
    expectkept(alarms);
    close();
}

} // namespace
