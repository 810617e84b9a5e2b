// 参数设置 in the running program: what its controls show, what 确定 takes (and what it
// refuses), the update timer, chat names, combined groups through the real one-line dialog,
// the tab kept between openings; 频率统计器 beside the main window.
#include "ziz_mainwindow.h"
#include "f_edit.h"
#include "f_hmtj.h"
#include "f_main.h"
#include "f_set.h"
#include "f_tjfh.h"
#include "f_zhgl.h"
#include "u_bus.h"
#include "u_program.h"
#include "u_updown.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class setpagetest : public tprogramtest {
protected:
    void SetUp() override
    {
        tprogramtest::SetUp();
        start();
    }
    tpublic& pub() { return program->pub(); }
    Tf_set& page() { return *main().f_set; }
    template <class W>
    W* child(const char* name)
    {
        W* w = page().findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // 参数设置 from the menu, with act run while the page shows.
    void opensettings(std::function<void(Tf_set&)> act)
    {
        whenvisible<Tf_set>(&page(), act);
        main().n_set->trigger();
    }
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // The one-line dialog answered with text (OK), once it shows.
    void answeredit(const QString& text, QString* label = nullptr)
    {
        whenvisible<Tf_edit>(page().f_edit, [text, label](Tf_edit& e) {
            if (label)
                *label = e.label1->text();
            e.edit1->setText(text);
            e.b_ok->click();
        });
    }
};

TEST_F(setpagetest, TheUpdateAndAlarmSettingsGoInAndBackAndTheTabIsKept)
{
    ASSERT_TRUE(main().n_set->isEnabled());
    tcpdatainfo& info = pub().cpdatainfo;
    info.i_alarm_delay = 7000;
    info.i_interval = 60000;
    info.b_check_site = 5;
    info.i_quick_site = 7;
    int firsttab = -1;
    opensettings([&](Tf_set& s) {
        firsttab = s.pc_set->currentIndex();
        EXPECT_EQ(s.windowTitle(), "设置");
        EXPECT_EQ(s.e_alarm_delay->text(), "7");
        EXPECT_EQ(s.e_dirup_interval->text(), "60");
        EXPECT_TRUE(child<QRadioButton>("rb_check_5")->isChecked());
        EXPECT_EQ(child<QRadioButton>("rb_check_5")->text(), "更新站点六");
        EXPECT_TRUE(child<QRadioButton>("rb_quick_site_no")->isChecked());
        for (int i = 0; i < s.pc_set->count(); ++i) {
            s.pc_set->setCurrentIndex(i);
            QApplication::processEvents();
            EXPECT_TRUE(savescreenshot(s, QString("f_set_%1").arg(s.pc_set->widget(i)->objectName())));
        }
        // The arrows stay within 0..10000 seconds and 30..10000 seconds by tens; a text that is
        // no number stays as typed.
        const struct {
            QLineEdit* edit;
            QWidget* arrow;
            const char* from;
            const char* to;
        } steps[] = {
            {s.e_alarm_delay, s.up_alarm_delay->b_up, "10000", "10000"},
            {s.e_alarm_delay, s.up_alarm_delay->b_down, "0", "0"},
            {s.e_dirup_interval, s.ud_dirup_interval->b_up, "60", "70"},
            {s.e_dirup_interval, s.ud_dirup_interval->b_down, "35", "30"},
            {s.e_dirup_interval, s.ud_dirup_interval->b_up, "9995", "10000"},
            {s.e_alarm_delay, s.up_alarm_delay->b_up, "abc", "abc"}, // kept for 确定 to refuse
            {s.e_dirup_interval, s.ud_dirup_interval->b_down, "", ""},
        };
        for (const auto& step : steps) {
            step.edit->setText(step.from);
            click(step.arrow);
            EXPECT_EQ(step.edit->text().toStdString(), step.to) << step.from;
        }
        s.pc_set->setCurrentWidget(s.ts_gxsz);
        s.e_alarm_delay->setText("30");
        ASSERT_TRUE(s.cb_dirup_allow->isChecked());
        s.e_dirup_interval->setText("120");
        click(s.b_ok);
    });
    EXPECT_EQ(firsttab, 0) << "警报设置 at first";
    EXPECT_EQ(info.i_alarm_delay, 30000);
    EXPECT_EQ(info.i_interval, 120000);
    EXPECT_EQ(info.b_allow, 1);
    EXPECT_TRUE(main().timer_dirup->isActive());
    EXPECT_EQ(main().timer_dirup->interval(), 120000);
    EXPECT_EQ(info.b_check_site, 5);
    EXPECT_EQ(info.b_update_site, 5);
    EXPECT_EQ(info.i_quick_site, -1);

    // Unticked: the timer stops, the interval stays; the page opened on the tab left.
    opensettings([&](Tf_set& s) {
        EXPECT_EQ(s.pc_set->currentWidget(), s.ts_gxsz);
        click(s.cb_dirup_allow);
        EXPECT_FALSE(s.e_dirup_interval->isEnabled());
        s.e_dirup_interval->setText("90");
        click(s.b_ok);
    });
    EXPECT_EQ(info.b_allow, 0);
    EXPECT_FALSE(main().timer_dirup->isActive());
    EXPECT_EQ(info.i_interval, 120000);
}

// 确定 with a field that cannot be taken closes the page and ends the taking at that field
// with its message: what came before it is taken, the rest stays. A bad interval while
// updates are on leaves the update timer running as it was.
TEST_F(setpagetest, ABadFieldEndsTheTakingThereAndTheTimerRunsOn)
{
    tcpdatainfo& info = pub().cpdatainfo;
    ASSERT_TRUE(main().timer_dirup->isActive());
    const int interval = main().timer_dirup->interval();
    const tcpdatainfo before = info;
    bool closed = false;
    opensettings([&](Tf_set& s) {
        ASSERT_TRUE(s.cb_dirup_allow->isChecked());
        click(s.flagboxes[0]);               // 是否启动警报: taken before the interval
        s.e_alarm_delay->setText("30");
        s.e_dirup_interval->setText("1o0");
        click(s.flagboxes[1]);               // 是否自动更新开奖数据: after it
        click(s.b_ok);
        closed = !s.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(notes.messages.back(), "'1o0' 不是有效的整数值");
    EXPECT_NE(info.b_alarm_active, before.b_alarm_active);
    EXPECT_EQ(info.i_alarm_delay, 30000);
    EXPECT_EQ(info.i_interval, before.i_interval);
    EXPECT_EQ(info.b_allow, 1);
    EXPECT_EQ(info.b_auto_gxsjq, before.b_auto_gxsjq);
    EXPECT_TRUE(main().timer_dirup->isActive()) << "the timer runs on";
    EXPECT_EQ(main().timer_dirup->interval(), interval);

    // A later field: the updates were taken, the timer follows them; what comes after stays.
    opensettings([&](Tf_set& s) {
        s.e_dirup_interval->setText("90");
        child<QLineEdit>("e_jhcs_zhjhgs")->setText("300");
        click(s.flagboxes[9]);
        click(s.b_ok);
    });
    EXPECT_NE(notes.messages.back().find("综合计划个数"), std::string::npos) << notes.messages.back();
    EXPECT_EQ(info.i_interval, 90000);
    EXPECT_TRUE(main().timer_dirup->isActive());
    EXPECT_EQ(main().timer_dirup->interval(), 90000);
    EXPECT_EQ(info.b_jhcs_cpjc, before.b_jhcs_cpjc);
}

// The delay and the update interval take every number of seconds their milliseconds fit in,
// typed past the arrows' ends; only what cannot be kept or would check without pause is
// refused, with the range, and the setting stays.
TEST_F(setpagetest, TheDelayAndTheIntervalTakeEverySecondsTheirFieldHolds)
{
    tcpdatainfo& info = pub().cpdatainfo;
    const struct {
        bool delay; // else the interval
        const char* text;
        const char* message; // empty: taken
        int32_t ms;          // stored afterwards
    } cases[] = {
        {true, "20000", "", 20000000},
        {true, "2147483", "", 2147483000},
        {true, "0", "", 0},
        {true, "2147484", "“延迟”必须是0到2147483之间的整数", 7000},
        {true, "-1", "“延迟”必须是0到2147483之间的整数", 7000},
        {true, "12a", "'12a' 不是有效的整数值", 7000},
        {true, "", "'' 不是有效的整数值", 7000},
        {false, "1", "", 1000},
        {false, "20000", "", 20000000},
        {false, "2147483", "", 2147483000},
        {false, "0", "“更新间隔”必须是1到2147483之间的整数", 60000},
        {false, "-5", "“更新间隔”必须是1到2147483之间的整数", 60000},
        {false, "2147484", "“更新间隔”必须是1到2147483之间的整数", 60000},
        {false, "12a", "'12a' 不是有效的整数值", 60000},
        {false, "", "'' 不是有效的整数值", 60000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.delay ? "延迟 " : "间隔 ") + c.text);
        info.i_alarm_delay = 7000;
        info.i_interval = 60000;
        info.b_allow = 1;
        notes.messages.clear();
        opensettings([&](Tf_set& s) {
            QLineEdit* e = c.delay ? s.e_alarm_delay : s.e_dirup_interval;
            s.pc_set->setCurrentWidget(c.delay ? s.ts_alarm : s.ts_gxsz);
            QApplication::setActiveWindow(&s);
            e->setFocus();
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Backspace);
            QTest::keyClicks(e, c.text);
            EXPECT_EQ(e->text(), c.text);
            click(s.b_ok);
        });
        EXPECT_EQ(notes.messages, *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(c.delay ? info.i_alarm_delay : info.i_interval, c.ms);
        if (!c.delay && !*c.message) {
            EXPECT_EQ(main().timer_dirup->interval(), c.ms) << "the update timer follows";
        }
    }
}

TEST_F(setpagetest, ChatNamesAreAddedThroughTheOneLineDialog)
{
    pub().cpdatainfo.cp[pub().cur_cpindex].str_cpjc.clear();
    opensettings([&](Tf_set& s) {
        EXPECT_EQ(s.e_jhcs_cpjc->text().toStdString(), pub().curcp().cpname);
        s.pc_set->setCurrentWidget(s.ts_jhqfsz);
        answeredit("甲群");
        click(s.b_fs_add);
        answeredit(" 乙 群 ");
        click(s.b_fs_add);
        answeredit("a\\b");
        click(s.b_fs_add);
        EXPECT_EQ(s.lb_fs->count(), 2) << "a name holding \\ is refused";
        EXPECT_EQ(page().f_edit->windowTitle(), "添加要发送的qq或qq群名称");
        click(s.b_ok);
    });
    EXPECT_EQ(pub().cpdatainfo.str_deliver_qqlist, "甲群\\乙 群\\");
    EXPECT_NE(notes.messages.back().find("\\"), std::string::npos);
    opensettings([&](Tf_set& s) {
        ASSERT_EQ(s.lb_fs->count(), 2);
        EXPECT_EQ(s.lb_fs->item(1)->text(), "乙 群");
        s.lb_fs->setCurrentRow(0);
        click(s.b_fs_delete);
        EXPECT_EQ(s.lb_fs->item(0)->text(), "乙 群");
        click(s.b_fs_clear);
        EXPECT_EQ(s.lb_fs->count(), 0);
        click(s.b_cancel);
    });
    EXPECT_EQ(pub().cpdatainfo.str_deliver_qqlist, "甲群\\乙 群\\") << "取消 takes nothing";
}

TEST_F(setpagetest, ACombinedGroupIsEditedAgainstThePlanItems)
{
    QListWidget* items = main().f_zhgl->lb_ssjh_item_style;
    items->clear();
    items->addItems({"计划A", "计划B"});
    pub().cpdatainfo.zhjh[1].content = "计划A\\计划X";
    const auto editgroup = [&](Tf_set& s) {
        s.pc_set->setCurrentWidget(s.ts_zhjhsz);
        s.cb_zhjh_from_group->setCurrentIndex(1);
        ASSERT_EQ(s.clb_zhjh->count(), 2);
        EXPECT_EQ(s.clb_zhjh->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(s.clb_zhjh->item(1)->checkState(), Qt::Unchecked);
        ASSERT_EQ(s.clb_zhjh_none->count(), 1);
        EXPECT_EQ(s.clb_zhjh_none->item(0)->text(), "计划X");
        EXPECT_EQ(s.clb_zhjh_none->item(0)->checkState(), Qt::Checked);
        s.clb_zhjh_none->item(0)->setCheckState(Qt::Unchecked);
        s.clb_zhjh->item(1)->setCheckState(Qt::Checked);
    };
    opensettings([&](Tf_set& s) {
        editgroup(s);
        click(s.b_cancel);
    });
    EXPECT_EQ(pub().cpdatainfo.zhjh[1].content, "计划A\\计划X");

    QString label;
    opensettings([&](Tf_set& s) {
        editgroup(s);
        EXPECT_TRUE(savescreenshot(s, "f_set_zhjh_edited"));
        answeredit("组|一", &label);
        click(s.b_zhjh_xgmc);
        EXPECT_EQ(s.cb_zhjh_from_group->currentText(), "综合计划2") << "a name with | is refused";
        answeredit(" 新组 ");
        click(s.b_zhjh_xgmc);
        EXPECT_EQ(s.cb_zhjh_from_group->currentText(), "新组");
        EXPECT_EQ(s.cb_zhjh_from_group->currentIndex(), 1);
        click(s.b_ok);
    });
    EXPECT_EQ(label, "修改第2个综合计划组的名称");
    EXPECT_EQ(pub().cpdatainfo.zhjh[1].content, "计划A\\计划B");
    EXPECT_EQ(pub().cpdatainfo.zhjh[1].name, "新组");
}

TEST_F(setpagetest, ThePlansPageOpensTheSettingsOnItsTab)
{
    ASSERT_TRUE(main().f_zhgl->N4->isEnabled());
    QWidget* shown = nullptr;
    whenvisible<Tf_set>(&page(), [&](Tf_set& s) { shown = s.pc_set->currentWidget(); });
    main().f_zhgl->N4->trigger();
    EXPECT_EQ(shown, page().ts_jhcssz);
    whenvisible<Tf_set>(&page(), [&](Tf_set& s) { shown = s.pc_set->currentWidget(); });
    main().f_zhgl->N3->trigger();
    EXPECT_EQ(shown, page().ts_jhqfsz);
}

TEST_F(setpagetest, TheFrequencyCounterCountsBesideTheMainWindow)
{
    ASSERT_TRUE(main().n_pltjq->isEnabled());
    main().n_pltjq->trigger();
    Tf_hmtj& w = *main().f_hmtj;
    ASSERT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isWindow());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the main window is not blocked";
    EXPECT_EQ(w.e_qzfrom->text(), QString::number(pub().zmin));
    EXPECT_EQ(w.e_qzto->text(), QString::number(pub().zmax));
    w.e_qzfrom->setText("3");
    w.e_qzto->setText("5");
    w.memo1->setPlainText("12,5 5;a9\n-3 5");
    click(w.Button1);
    EXPECT_EQ(w.memo1->toPlainText(), "12 5 5  9\n 3 5");
    EXPECT_EQ(w.Memo2->toPlainText(), "======一共6次，平均2次=====\n共0次:04,\n共1次:03,\n共2次:\n共3次:05,");
    EXPECT_TRUE(savescreenshot(w, "f_hmtj"));

    w.e_qzfrom->setText("5");
    w.e_qzto->setText("4");
    notes.messages.clear();
    click(w.Button1);
    EXPECT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(w.Memo2->toPlainText(), "") << "no result of the earlier range stays";
    click(w.Button2);
    EXPECT_FALSE(w.isVisible());
}

} // namespace

namespace {

// 警报设置 holds the alarm list: it shows the current alarms, and every way out but 确定
// (取消, the window's close button) puts back a list the visit changed (清空 here), while 确定
// keeps the change. Esc closes no dialog.
TEST_F(setpagetest, TheAlarmListIsOnItsTabAndCancelPutsItBack)
{
    enum class leave { cancel, escape, close, ok };
    const talarmlist before = {{"和值大", "z_hz>150", "", false}, {"跨度小", "z_kd<10", "", false}};
    for (const leave how : {leave::cancel, leave::escape, leave::close, leave::ok}) {
        main().alarms.alarm_list = before;
        opensettings([&](Tf_set& s) {
            s.pc_set->setCurrentWidget(s.ts_alarm);
            ASSERT_NE(main().f_alarmlist, nullptr);
            EXPECT_TRUE(main().f_alarmlist->isVisible());
            EXPECT_EQ(main().f_alarmlist->lb_alarm_set->count(), 2);
            main().alarms.alarm_list.clear(); // as 清空 leaves it
            if (how == leave::cancel) {
                EXPECT_TRUE(savescreenshot(s, "f_set_alarmlist"));
            }
            switch (how) {
            case leave::cancel: s.b_cancel->click(); break;
            case leave::escape:
                QTest::keyClick(&s, Qt::Key_Escape);
                EXPECT_TRUE(s.isVisible());
                s.close();
                break;
            case leave::close: s.close(); break;
            case leave::ok: s.b_ok->click(); break;
            }
        });
        EXPECT_FALSE(page().isVisible());
        EXPECT_EQ(main().alarms.alarm_list.size(), how == leave::ok ? 0u : 2u) << static_cast<int>(how);
    }
}

// The copies that 取消 puts back are taken when the page opens: a kind change while it shows
// reruns its show handler and leaves them, so the alarms deleted before it come back.
TEST_F(setpagetest, AKindChangeWhileThePageShowsKeepsTheCopiesOfTheOpening)
{
    const talarmlist before = {{"和值大", "z_hz>150", "", false}, {"跨度小", "z_kd<10", "", false}};
    main().alarms.alarm_list = before;
    pub().cpdatainfo.zhjh[0].content = "计划A";
    int listed = -1;
    opensettings([&](Tf_set& s) {
        s.pc_set->setCurrentWidget(s.ts_alarm);
        notes.answers = {tanswer::yes};
        click(main().f_alarmlist->b_alarm_clear);
        ASSERT_TRUE(main().alarms.alarm_list.empty());
        s.pc_set->setCurrentWidget(s.ts_zhjhsz);
        ASSERT_EQ(s.clb_zhjh_none->count(), 1);
        s.clb_zhjh_none->item(0)->setCheckState(Qt::Unchecked); // 计划A leaves the group
        main().broadcast(wm_playwaychanged);
        QApplication::processEvents();
        listed = main().f_alarmlist->lb_alarm_set->count();
        s.b_cancel->click();
    });
    EXPECT_EQ(listed, 0) << "the list shows what 清空 left";
    EXPECT_EQ(main().alarms.alarm_list.size(), 2u);
    EXPECT_EQ(pub().cpdatainfo.zhjh[0].content, "计划A");
}

// The group combo's items live with the window: an item takes the stored name when that is
// not empty and otherwise keeps its text, so a group renamed to blanks stays blank for the run.
TEST_F(setpagetest, AGroupRenamedToBlanksKeepsItsBlankItem)
{
    opensettings([&](Tf_set& s) {
        s.pc_set->setCurrentWidget(s.ts_zhjhsz);
        s.cb_zhjh_from_group->setCurrentIndex(1);
        answeredit("   ");
        click(s.b_zhjh_xgmc);
        EXPECT_EQ(s.cb_zhjh_from_group->itemText(1), "");
        click(s.b_ok);
    });
    EXPECT_EQ(pub().cpdatainfo.zhjh[1].name, "");
    QString shown, other;
    opensettings([&](Tf_set& s) {
        shown = s.cb_zhjh_from_group->itemText(1);
        other = s.cb_zhjh_from_group->itemText(2);
        EXPECT_TRUE(savescreenshot(s, "f_set_zhjh_blank_name"));
        click(s.b_ok);
    });
    EXPECT_EQ(shown, "");
    EXPECT_EQ(other, "综合计划3");
    EXPECT_EQ(pub().cpdatainfo.zhjh[1].name, "");
    EXPECT_EQ(pub().cpdatainfo.zhjh[2].name, "综合计划3");
}

} // namespace

namespace {

// The plans page's 综合计划设置 opens the settings page on its tab; after 确定 the page lists
// the combined groups the settings hold.
TEST_F(setpagetest, CombinedPlanSettingsOpenFromThePlansPage)
{
    QPushButton* set = main().f_zhgl->b_zhjh_set;
    ASSERT_TRUE(set->isEnabled());
    bool ontab = false;
    whenvisible<Tf_set>(&page(), [&](Tf_set& s) {
        ontab = s.pc_set->currentWidget() == s.ts_zhjhsz;
        s.b_ok->click();
    });
    set->click();
    EXPECT_TRUE(ontab);
    EXPECT_EQ(main().f_zhgl->lb_zhjh_group->count(), static_cast<int>(pub().cpdatainfo.zhjh.size()));
}

} // namespace

namespace {

// Typed key by key, any character (QTest's key clicks take ASCII only).
void typekeys(QWidget* w, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c == ' ' ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, c == ' ' ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

std::vector<std::string> alarmcaptions(const talarms& a)
{
    std::vector<std::string> c;
    for (const talarminfodata& d : a.alarm_list)
        c.push_back(d.str_caption);
    return c;
}

// 警报设置 driven with the mouse and the keys: lines chosen by click, Shift+Down and
// Ctrl+click; 删除 takes the chosen lines and leaves the focus at the focused line's place
// with nothing chosen; 条件复合 joins the chosen formulas by the relation picked, trims the
// typed name and writes it back, ignores Enter in the name box, and puts the new alarm last;
// 修改名称 keeps the name as typed.
TEST_F(setpagetest, TheAlarmListByMouseAndKeys)
{
    main().alarms.alarm_list = {{"1", "a", "", false}, {"2", "b", "", false}, {"3", "c", "", false},
                                {"4", "d", "", false}, {"5", "e", "", false}};
    std::vector<std::string> afterdelete, aftercombine, tjfhlines;
    int focusafterdelete = -2, chosenafterdelete = -1;
    QString written;
    bool openafterenter = false, refusedopen = false;
    std::string named;
    opensettings([&](Tf_set& s) {
        s.pc_set->setCurrentWidget(s.ts_alarm);
        Tf_alarmlist& l = *main().f_alarmlist;
        QListWidget* lb = l.lb_alarm_set;
        const auto at = [lb](int r) { return lb->visualItemRect(lb->item(r)).center(); };
        // Lines 2 and 4 chosen, line 2 focused.
        QTest::mouseClick(lb->viewport(), Qt::LeftButton, {}, at(3));
        QTest::mouseClick(lb->viewport(), Qt::LeftButton, Qt::ControlModifier, at(1));
        ASSERT_EQ(lb->currentRow(), 1);
        ASSERT_EQ(lb->selectedItems().size(), 2);
        click(l.b_alarm_delete);
        afterdelete = alarmcaptions(main().alarms);
        focusafterdelete = lb->currentRow();
        chosenafterdelete = int(lb->selectedItems().size());

        // "3" and "5" chosen by a click and Shift+Down, then combined with 或关系.
        QTest::mouseClick(lb->viewport(), Qt::LeftButton, {}, at(1));
        QTest::keyClick(lb, Qt::Key_Down, Qt::ShiftModifier);
        ASSERT_EQ(lb->selectedItems().size(), 2);
        whenvisible<Tf_tjfh>(l.f_tjfh, [&](Tf_tjfh& d) {
            for (int i = 0; i < d.lb_alarm_set->count(); ++i)
                tjfhlines.push_back(d.lb_alarm_set->item(i)->text().toStdString());
            QTest::mouseClick(d.rb_or, Qt::LeftButton);
            d.e_caption->setFocus();
            typekeys(d.e_caption, QString::fromUtf8("  新名  "));
            QTest::keyClick(d.e_caption, Qt::Key_Return);
            openafterenter = d.isVisible();
            QTest::mouseClick(d.b_ok, Qt::LeftButton);
        });
        click(l.b_alarm_tjfh);
        written = l.f_tjfh->e_caption->text();
        aftercombine = alarmcaptions(main().alarms);

        // 修改名称 on the combined alarm: blanks at either end would not come back from the
        // alarm file and are refused with the dialog left open; a blank inside is kept.
        QTest::mouseClick(lb->viewport(), Qt::LeftButton, {}, at(lb->count() - 1));
        whenvisible<Tf_edit>(l.f_edit, [&](Tf_edit& e) {
            e.edit1->clear();
            typekeys(e.edit1, QString::fromUtf8(" 改 "));
            e.b_ok->click();
            refusedopen = e.isVisible();
            e.edit1->clear();
            typekeys(e.edit1, QString::fromUtf8("改 名"));
            e.b_ok->click();
        });
        click(l.b_alarm_name);
        named = main().alarms.alarm_list.back().str_caption;
        s.b_ok->click();
    });
    EXPECT_EQ(afterdelete, (std::vector<std::string>{"1", "3", "5"}));
    EXPECT_EQ(focusafterdelete, 1);
    EXPECT_EQ(chosenafterdelete, 0);
    EXPECT_EQ(tjfhlines, (std::vector<std::string>{"3", "5"}));
    EXPECT_TRUE(openafterenter) << "Enter in the name box presses nothing";
    EXPECT_EQ(aftercombine, (std::vector<std::string>{"1", "新名"}));
    EXPECT_EQ(written.toStdString(), "新名");
    ASSERT_EQ(main().alarms.alarm_list.size(), 2u);
    EXPECT_EQ(main().alarms.alarm_list.back().str_zb, "(c)#(e)");
    EXPECT_TRUE(refusedopen);
    EXPECT_EQ(notes.messages.back(), "“警报条件的名称”的首尾不能是空格（文件读回时会去掉首尾的空格），请修改后再确定。");
    EXPECT_EQ(named, "改 名");
}

// Enter in a box of the settings page presses no button: the page stays open and nothing is
// taken until 确定 is clicked.
TEST_F(setpagetest, EnterInABoxPressesNothing)
{
    pub().cpdatainfo.i_alarm_delay = 5000;
    bool openafterenter = false;
    opensettings([&](Tf_set& s) {
        s.pc_set->setCurrentWidget(s.ts_alarm);
        s.e_alarm_delay->setFocus();
        s.e_alarm_delay->selectAll();
        QTest::keyClicks(s.e_alarm_delay, "12");
        QTest::keyClick(s.e_alarm_delay, Qt::Key_Return);
        QTest::keyClick(s.e_alarm_delay, Qt::Key_Enter, Qt::KeypadModifier);
        openafterenter = s.isVisible();
        EXPECT_EQ(pub().cpdatainfo.i_alarm_delay, 5000);
        click(s.b_ok);
    });
    EXPECT_TRUE(openafterenter);
    EXPECT_EQ(pub().cpdatainfo.i_alarm_delay, 12000);
}

} // namespace
