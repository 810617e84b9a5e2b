// Alarms as the user meets them: evaluated after a data change and slid in after the delay,
// paged, turned into a condition group, and kept in the alarm list with its builder.
#include "ziz_mainwindow.h"
#include "f_alarm.h"
#include "f_alarm_set.h"
#include "f_alarmlist.h"
#include "f_edit.h"
#include "f_main.h"
#include "f_selectwh.h"
#include "f_tjfh.h"
#include "f_tjfz.h"
#include "f_zh.h"
#include "u_alarm.h"
#include "u_bus.h"
#include "u_checklist.h"
#include "u_files.h"
#include "u_indicatorforms.h"
#include "u_program.h"
#include "u_s_dm.h"
#include "u_zhcondforms.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

talarminfodata alarm(const std::string& caption, const std::string& zb, const std::string& param = {})
{
    return {caption, zb, param, false};
}

std::vector<std::string> lines(const QListWidget* list)
{
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i)
        texts.push_back(list->item(i)->text().toStdString());
    return texts;
}

class alarmuitest : public tprogramtest {
protected:
    void SetUp() override
    {
        tprogramtest::SetUp();
        threedraws();
        start();
        main().Timer_alarm->stop();
        // Kind 1..10, three positions; the last working draw 2024012: 03 05 01.
        usekind(pub(), {"测试", 3, 1, 10, 0, 0, 0, 0, 1, "", ""});
        pub().zcount = 3;
        pub().fcount = 0;
        filldraws(pub().workdm, {{1, 2, 3}, {4, 5, 6}, {3, 5, 1}}, 2024010);
        notes.messages.clear();
    }
    void TearDown() override
    {
        main().f_alarm->close();
        tprogramtest::TearDown();
    }
    tpublic& pub() { return program->pub(); }
    talarms& alarms() { return main().alarms; }
    tf_alarm& popup() { return *main().f_alarm; }
    std::size_t reminders()
    {
        return std::size_t(std::count(notes.sounds.begin(), notes.sounds.end(), folder.file("sound/reminder.wav")));
    }
    // The slide, tick by tick, until it is over.
    int slide()
    {
        int ticks = 0;
        while (popup().sliding() && ticks < 1000) {
            popup().Timer1Timer();
            ++ticks;
        }
        return ticks;
    }
};

TEST_F(alarmuitest, ADataChangeEvaluatesAndTheDelaySlidesThePopupIn)
{
    alarms().alarm_list = {alarm("A", "z_num1=3"), alarm("B", "z_num1"), alarm("C", "x+"), alarm("D", "z_num2>4")};
    pub().workdm.setrecno(1);
    pub().cpdatainfo.i_alarm_delay = 3000;
    main().broadcast(wm_datachanged);
    const talarm_calc& c = alarms().alarm_calc;
    ASSERT_EQ(c.history[c.b_cur].size(), 2u);
    EXPECT_EQ(c.str_qs[c.b_cur], "2024012期");
    EXPECT_EQ(lines(popup().clb_alarm), (std::vector<std::string>{"A", "D"}));
    EXPECT_EQ(popup().clb_alarm->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(popup().title->text().toStdString(), "警报信息（截至2024012期）");
    EXPECT_EQ(alarms().broken, std::vector<int32_t>{2});
    EXPECT_EQ(pub().workdm.recno(), 1);
    EXPECT_TRUE(main().Timer_alarm->isActive());
    EXPECT_EQ(main().Timer_alarm->interval(), 3000);

    // Switched off: the tick shows nothing, but the slot is written.
    pub().cpdatainfo.b_alarm_active = 0;
    main().Timer_alarmTimer();
    EXPECT_FALSE(popup().isVisible());
    EXPECT_FALSE(main().Timer_alarm->isActive());
    EXPECT_EQ(reminders(), 0u);

    pub().cpdatainfo.b_alarm_active = 1;
    main().activateWindow();
    main().Timer_alarmTimer();
    ASSERT_TRUE(popup().isVisible());
    EXPECT_EQ(reminders(), 1u);
    EXPECT_NE(QApplication::activeWindow(), &popup()) << "shown without taking the focus";
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(popup().height(), 0);
    popup().Timer1Timer();
    EXPECT_EQ(popup().height(), 3);
    EXPECT_EQ(popup().y(), area.bottom() + 1 - 3);
    slide();
    EXPECT_GE(popup().height(), tf_alarm::alarm_fullheight);
    EXPECT_EQ(popup().geometry().right(), area.right() - 1);
    EXPECT_TRUE(savescreenshot(popup(), "f_alarm_shown"));

    // A new evaluation collapses and closes it.
    main().broadcast(wm_datachanged);
    EXPECT_FALSE(popup().isVisible());
}

// The title's bold CJK glyphs in the bundled font need more than 12 pixel rows: a label 12 high
// cuts them, the pop-up's shows every row a tall label shows.
TEST_F(alarmuitest, TheTitleIsHighEnoughForItsBoldGlyphs)
{
    alarms().alarm_list = {alarm("A", "z_num1=3")};
    main().broadcast(wm_datachanged);
    QLabel& title = *popup().title;
    ASSERT_EQ(title.text().toStdString(), "警报信息（截至2024012期）");
    ASSERT_EQ(title.font().family(), QApplication::font().family());
    EXPECT_EQ(QApplication::font().family().toStdString(), "WenQuanYi Micro Hei");
    const auto inkrows = [](QWidget& w) {
        const QImage image = w.grab().toImage();
        int rows = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    ++rows;
                    break;
                }
        return rows;
    };
    const auto rowsat = [&](int height) {
        QLabel copy(title.text());
        copy.setFont(title.font());
        copy.resize(title.width(), height);
        return inkrows(copy);
    };
    const int whole = rowsat(40);
    EXPECT_GT(whole, 12);
    EXPECT_LT(rowsat(12), whole) << "cut at 12";
    EXPECT_EQ(title.size(), QSize(224, 14));
    EXPECT_EQ(inkrows(title), whole);
    EXPECT_TRUE(savescreenshot(title, "f_alarm_title"));
}

TEST_F(alarmuitest, PagingGoesRoundTheRingAndStopsAtTheNewest)
{
    alarms().alarm_list = {alarm("A", "z_num1=3")};
    for (int i = 0; i < 11; ++i) {
        alarms().alarm_list[0].str_caption = "A" + std::to_string(i);
        main().calcalarms();
    }
    const uint8_t newest = alarms().alarm_calc.b_cur;
    popup().b_top->click();
    EXPECT_EQ(alarms().shownslot, (newest + 1) % 10);
    EXPECT_EQ(lines(popup().clb_alarm), std::vector<std::string>{"A1"});
    popup().b_bottom->click();
    popup().b_next->click();
    EXPECT_EQ(alarms().shownslot, newest);
    for (int i = 0; i < 10; ++i)
        popup().b_prior->click();
    EXPECT_EQ(alarms().shownslot, newest);
    EXPECT_EQ(lines(popup().clb_alarm), std::vector<std::string>{"A10"});

    // A silent evaluation changes no slot.
    alarms().alarm_list = {alarm("silent", "z_num1=9")};
    const talarm_calc before = alarms().alarm_calc;
    main().calcalarms();
    EXPECT_EQ(alarms().alarm_calc.b_cur, before.b_cur);
    EXPECT_EQ(alarms().alarm_calc.history, before.history);
    EXPECT_EQ(alarms().alarm_calc.str_qs, before.str_qs);
}

TEST_F(alarmuitest, CheckedAlarmsOfAnOlderSlotBecomeAConditionGroup)
{
    ASSERT_TRUE(main().f_zh);
    alarms().alarm_list = {alarm("A", "z_num1=3"), alarm("D", "z_num2>4")};
    main().calcalarms();
    alarms().alarm_list = {alarm("E", "z_num3=1")};
    main().calcalarms();
    popup().b_prior->click();
    ASSERT_EQ(lines(popup().clb_alarm), (std::vector<std::string>{"A", "D"}));
    Tf_tjfz* tjfz = main().f_zh->condforms->f_tjfz;
    const int32_t rows = pub().selfzb_count;
    std::string caption;
    std::vector<std::string> shown;
    whenvisible<Tf_tjfz>(tjfz, [&](Tf_tjfz& d) {
        caption = d.windowTitle().toStdString();
        shown = lines(d.lb_tjfz);
        EXPECT_TRUE(savescreenshot(d, "f_alarm_tjfz"));
        d.e_rcfrom->setText("0");
        d.e_rcto->setText("0");
        d.b_ok->click();
    });
    popup().b_cond->click();
    EXPECT_EQ(caption, "条件分组（警报条件取值为0，代表使警报条件不成立，即消除警报）");
    EXPECT_EQ(shown, (std::vector<std::string>{"消除警报：A 取值：0 ", "消除警报：D 取值：0 "}));
    ASSERT_EQ(pub().selfzb_count, rows + 1);
    EXPECT_EQ(pub().selfzb_list[std::size_t(rows + 1)].code, "combine_cond(in(z_num1=3,0),in(z_num2>4,0),0,0)");
    EXPECT_EQ(notes.messages.back(),
              "该条件组已经设好，可在超强组号的自定义指标条件列表中查看。如果点击超强组号中的过滤按钮即可得到组号结果。");
    EXPECT_EQ(tjfz->windowTitle().toStdString(), "条件分组");
}

TEST_F(alarmuitest, TheListFollowsThePlayWayShapeAndTheCloseSavesIt)
{
    main().broadcast(wm_playwaychanged); // now three positions: no file yet
    EXPECT_TRUE(alarms().alarm_list.empty());
    alarms().alarm_list = {alarm("X", "z_num1=3", "p")};
    pub().zcount = 8;
    main().broadcast(wm_playwaychanged);
    EXPECT_TRUE(alarms().alarm_list.empty());
    EXPECT_FALSE(fileexists(folder.file("save/alarm_set_p80.ini"))) << "a shape without a file creates none";
    EXPECT_TRUE(fileexists(folder.file("save/alarm_set_p30.ini")));
    pub().zcount = 3;
    main().broadcast(wm_playwaychanged);
    ASSERT_EQ(alarms().alarm_list.size(), 1u);
    EXPECT_EQ(alarms().alarm_list[0].str_caption, "X");

    main().calcalarms();
    alarms().alarm_list.push_back(alarm("Y", "z_num2=5"));
    notes.answers.push_back(tanswer::yes);
    main().close();
    EXPECT_EQ(loadalarmset(folder.file("save/alarm_set_p30.ini")).size(), 2u);
    talarms back;
    EXPECT_EQ(loadalarmcalc(folder.file("save/alarm_calc.xml"), back), "");
    EXPECT_EQ(back.alarm_calc.str_qs[back.alarm_calc.b_cur], "2024012期");
}

class alarmlisttest : public alarmuitest {
protected:
    std::unique_ptr<Tf_alarmlist> list;
    void SetUp() override
    {
        alarmuitest::SetUp();
        list = std::make_unique<Tf_alarmlist>(pub(), alarms(), main().indicatorforms, main().alarmlisthost());
    }
    void TearDown() override
    {
        list.reset();
        alarmuitest::TearDown();
    }
    void setlist(std::initializer_list<talarminfodata> items)
    {
        alarms().alarm_list = items;
        list->fill();
    }
    std::vector<std::string> captions()
    {
        std::vector<std::string> c;
        for (const talarminfodata& d : alarms().alarm_list)
            c.push_back(d.str_caption);
        return c;
    }
};

TEST_F(alarmlisttest, AddingAnyNumberMakesOneAlarmPerNumber)
{
    usekind(pub(), {"测试", 3, 1, 6, 0, 0, 0, 0, 1, "", ""});
    whenvisible<Tf_alarm_set>(list->f_alarm_set, [](Tf_alarm_set& d) {
        d.rb_dm->setChecked(true);
        d.combo_dm_hm->setCurrentIndex(0);
        d.combo_dm_style->setCurrentText("出现次数");
        d.e_dm_qs->setText("4");
        d.e_dm_cs->setText("1");
        d.cb_dm_onlyone->setChecked(true);
        EXPECT_TRUE(d.e_dm_cs->isVisibleTo(&d));
        EXPECT_TRUE(savescreenshot(d, "f_alarm_set"));
        d.Button1->click();
    });
    list->b_alarm_addClick();
    ASSERT_EQ(alarms().alarm_list.size(), 6u);
    EXPECT_EQ(alarms().alarm_list[3].str_zb, "combine_num_cs(z_num1,z_num2,z_num3,04,4,0)>1");
    EXPECT_EQ(alarms().alarm_list[3].str_param, "0@4@1@4@>@1@1");
    EXPECT_EQ(list->lb_alarm_set->count(), 6);
    EXPECT_EQ(notes.messages.back(), "任意码条件已转换成6个具体的警报条件。");
}

// A draws edit whose number the formula takes less one, emptied with the keys: 确定 says the
// text is no number, keeps the dialog open with the edit as typed and builds nothing.
// Every draws and count edit keeps what is typed; 确定 converts the ones the alarm uses:
// "12a" and "" build nothing with the conversion message and leave the dialog open, "20000"
// builds with 20000.
TEST_F(alarmlisttest, EveryTypedDrawsOrCountIsTakenAsTypedOrRefused)
{
    usekind(pub(), {"测试", 3, 1, 6, 0, 0, 0, 0, 1, "", ""});
    const auto single = [](Tf_alarm_set& d, const char* style) {
        d.rb_dm->setChecked(true);
        d.combo_dm_hm->setCurrentIndex(1);
        d.combo_dm_style->setCurrentText(style);
    };
    const auto group = [](Tf_alarm_set& d, QRadioButton* kind, QComboBox* style, const char* text) {
        kind->setChecked(true);
        style->setCurrentText(text);
    };
    const auto indicator = [](Tf_alarm_set& d, QRadioButton* sub) {
        d.rb_zb->setChecked(true);
        d.e_zb_sel->setText("和 z_num1+z_num2");
        sub->setChecked(true);
    };
    const struct {
        const char* name;
        std::function<void(Tf_alarm_set&)> choose;
        QLineEdit* Tf_alarm_set::*box;
    } cases[] = {
        {"单码遗漏期数", [&](Tf_alarm_set& d) { single(d, "遗漏"); }, &Tf_alarm_set::e_dm_qs},
        {"单码次数", [&](Tf_alarm_set& d) { single(d, "出现次数"); }, &Tf_alarm_set::e_dm_cs},
        {"号码组期数", [&](Tf_alarm_set& d) { group(d, d.rb_fs, d.combo_fs_style, "遗漏"); }, &Tf_alarm_set::e_fs_qs},
        {"号码组次数", [&](Tf_alarm_set& d) { group(d, d.rb_fs, d.combo_fs_style, "出现次数"); },
         &Tf_alarm_set::e_fs_cs},
        {"尾号组期数", [&](Tf_alarm_set& d) { group(d, d.rb_whz, d.combo_whz_style, "遗漏"); },
         &Tf_alarm_set::e_whz_qs},
        {"尾号组次数", [&](Tf_alarm_set& d) { group(d, d.rb_whz, d.combo_whz_style, "出现次数"); },
         &Tf_alarm_set::e_whz_cs},
        {"形态", [](Tf_alarm_set& d) { d.rb_xt->setChecked(true); }, &Tf_alarm_set::e_xt_qs},
        {"值遗漏", [&](Tf_alarm_set& d) { indicator(d, d.rb_zb_yl); }, &Tf_alarm_set::e_zb_yl_qs},
        {"遗传", [&](Tf_alarm_set& d) { indicator(d, d.rb_zb_yc); }, &Tf_alarm_set::e_zb_yc_qs},
        {"值出现次数期数", [&](Tf_alarm_set& d) { indicator(d, d.rb_zb_cs); }, &Tf_alarm_set::e_zb_cs_qs},
        {"值出现次数次数", [&](Tf_alarm_set& d) { indicator(d, d.rb_zb_cs); }, &Tf_alarm_set::e_zb_cs_cs},
    };
    for (const auto& c : cases)
        for (const char* text : {"12a", "", "20000"}) {
            SCOPED_TRACE(std::string(c.name) + " " + text);
            notes.messages.clear();
            QString left, before;
            bool open = false;
            whenvisible<Tf_alarm_set>(list->f_alarm_set, [&](Tf_alarm_set& d) {
                c.choose(d);
                QLineEdit* box = d.*c.box;
                before = box->text();
                typeover(box, text);
                d.Button2->setFocus(); // leaving the box keeps the text
                QTest::mouseClick(d.Button1, Qt::LeftButton);
                left = box->text();
                open = d.isVisible();
                box->setText(before); // the next opening starts from the default again
                if (open)
                    d.Button2->click();
            });
            list->b_alarm_addClick();
            EXPECT_EQ(left, text);
            if (*text == '2') {
                EXPECT_TRUE(notes.messages.empty());
                ASSERT_EQ(alarms().alarm_list.size(), 1u);
                EXPECT_NE(alarms().alarm_list[0].str_caption.find("20000"), std::string::npos)
                    << alarms().alarm_list[0].str_caption;
                alarms().alarm_list.clear();
                list->lb_alarm_set->clear();
            } else {
                EXPECT_EQ(notes.messages, std::vector<std::string>{"'" + std::string(text) + "' 不是有效的整数值"});
                EXPECT_TRUE(open);
                EXPECT_TRUE(alarms().alarm_list.empty());
            }
        }
}

TEST_F(alarmlisttest, CombiningDeletingAndModifying)
{
    setlist({alarm("X", "fx"), alarm("Y", "fy"), alarm("Z", "fz")});
    for (int i = 0; i < 3; ++i)
        list->lb_alarm_set->item(i)->setSelected(true);
    whenvisible<Tf_tjfh>(list->f_tjfh, [](Tf_tjfh& d) {
        d.rb_xor->setChecked(true);
        EXPECT_TRUE(savescreenshot(d, "f_tjfh"));
        d.b_ok->click();
    });
    list->lb_alarm_set->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    list->b_alarm_tjfhClick();
    ASSERT_EQ(captions(), std::vector<std::string>{"条件复合：X、Y、Z的异或关系复合"});
    EXPECT_EQ(alarms().alarm_list[0].str_zb, "(fx)^(fy)^(fz)");
    list->lb_alarm_set->setCurrentRow(0);
    list->b_alarm_modifyClick();
    EXPECT_EQ(notes.messages.back(), "此条件不能修改!");

    setlist({alarm("1", "a"), alarm("2", "b"), alarm("3", "c"), alarm("4", "d"), alarm("5", "e")});
    list->lb_alarm_set->setCurrentRow(2);
    list->lb_alarm_set->item(0)->setSelected(true);
    list->b_alarm_deleteClick();
    EXPECT_EQ(captions(), (std::vector<std::string>{"2", "4", "5"}));
    EXPECT_EQ(list->lb_alarm_set->currentRow(), 2);

    setlist({alarm("尾号组报警：尾号组：48遗漏4期以上", "count(e_whzh(0,1,4,8)=0,4)=4", "2@48@0@4@>@3")});
    list->lb_alarm_set->setCurrentRow(0);
    bool opened = false;
    whenvisible<Tf_alarm_set>(list->f_alarm_set, [&](Tf_alarm_set& d) {
        opened = true;
        EXPECT_TRUE(d.rb_whz->isChecked());
        EXPECT_EQ(d.e_whz_hm->text().toStdString(), "48");
        EXPECT_EQ(d.combo_whz_style->currentText().toStdString(), "遗漏");
        EXPECT_EQ(d.e_whz_qs->text(), "4");
        d.e_whz_qs->setText("7");
        d.Button1->click();
    });
    list->b_alarm_modifyClick();
    EXPECT_TRUE(opened);
    EXPECT_EQ(alarms().alarm_list[0].str_zb, "count(e_whzh(0,1,4,8)=0,7)=7");
    EXPECT_EQ(list->lb_alarm_set->item(0)->text().toStdString(), "尾号组报警：尾号组：48遗漏7期以上");
    EXPECT_TRUE(savescreenshot(*list, "f_alarmlist"));

    // A single number cannot become 任意码 by a change.
    const talarminfodata single = alarm("单码报警：05遗漏5期以上", "combine_num_ylz(z_num1,z_num2,z_num3,05)>4", "0@5@0@5@>@3@0");
    setlist({single});
    list->lb_alarm_set->setCurrentRow(0);
    whenvisible<Tf_alarm_set>(list->f_alarm_set, [](Tf_alarm_set& d) {
        EXPECT_EQ(d.combo_dm_hm->currentText().toStdString(), "05");
        d.combo_dm_hm->setCurrentIndex(0);
        d.Button1->click();
    });
    list->b_alarm_modifyClick();
    EXPECT_EQ(notes.messages.back(), "修改时不能将单码报警的号码设成任意码。");
    EXPECT_EQ(alarms().alarm_list[0], single);

    // A kind code the builder does not know opens it as it stands; its result replaces the alarm.
    setlist({alarm("旧", "f", "9@x")});
    list->lb_alarm_set->setCurrentRow(0);
    opened = false;
    whenvisible<Tf_alarm_set>(list->f_alarm_set, [&](Tf_alarm_set& d) {
        opened = true;
        d.rb_xt->setChecked(true);
        d.Button1->click();
    });
    const std::size_t told = notes.messages.size();
    list->b_alarm_modifyClick();
    EXPECT_TRUE(opened);
    EXPECT_EQ(notes.messages.size(), told);
    EXPECT_EQ(alarms().alarm_list[0].str_param.substr(0, 2), "3@");
}

TEST_F(alarmlisttest, SavingAndLoadingUnderTheShapesExtension)
{
    pub().zcount = 5;
    setlist({alarm("X", "fx", "p")});
    notes.files.push_back(folder.file("mine"));
    list->b_alarm_saveClick();
    EXPECT_TRUE(fileexists(folder.file("mine.5ini")));
    setlist({});
    notes.files.push_back(folder.file("mine.5ini"));
    list->b_alarm_loadClick();
    EXPECT_EQ(lines(list->lb_alarm_set), std::vector<std::string>{"X"});

    notes.answers.push_back(tanswer::yes);
    list->b_alarm_clearClick();
    EXPECT_EQ(notes.questions.back(), "是否清除已有警报设置？");
    EXPECT_TRUE(alarms().alarm_list.empty());
}

TEST_F(alarmlisttest, RefreshNamesTheBrokenAlarmsAndHistoryShowsTheNewestSlot)
{
    setlist({alarm("A", "z_num1=3"), alarm("C", "x+")});
    list->b_alarm_refreshClick();
    EXPECT_NE(notes.messages.back().find("C"), std::string::npos);
    EXPECT_EQ(list->lb_alarm_set->item(1)->toolTip().toStdString(), "无权限使用该指标，或指标有误");
    EXPECT_TRUE(main().Timer_alarm->isActive());
    list->b_alarm_historyClick();
    EXPECT_TRUE(popup().isVisible());
    EXPECT_EQ(lines(popup().clb_alarm), std::vector<std::string>{"A"});
}

TEST_F(alarmlisttest, TheNumberPickerChecksTheGroupAndNeedsOne)
{
    Tf_alarm_set* d = list->f_alarm_set;
    d->e_fs_hm->setText("01,02,10");
    std::vector<int> checked;
    whenvisible<Tf_selectwh>(main().indicatorforms.f_selectwh, [&](Tf_selectwh& s) {
        checked = s.cb1->checkedrows();
        EXPECT_TRUE(savescreenshot(s, "f_selectwh_alarm"));
        s.cb1->checkall(false);
        s.b_ok->click();
        EXPECT_TRUE(s.isVisible());
        s.cb1->setchecked(4, true);
        s.b_ok->click();
    });
    d->e_fs_hmClick();
    EXPECT_EQ(checked, (std::vector<int>{0, 1, 9}));
    EXPECT_EQ(notes.messages.back(), "请选择号码！");
    EXPECT_EQ(d->e_fs_hm->text().toStdString(), "05");
}

} // namespace
