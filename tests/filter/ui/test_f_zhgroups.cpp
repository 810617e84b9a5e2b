// Condition groups and advanced rows through the number-group window's widgets: 添加分组 and
// 修改 of a group, the 更多 menu, 滤除详单, the group editor's analyses, and the four
// advanced-condition dialogs opened by the 设置 of their rows.
#include "f_adv_2mgl.h"
#include "f_adv_datastyle.h"
#include "f_adv_dwpp.h"
#include "f_adv_zypp.h"
#include "f_getchoiceextend_plus.h"
#include "f_zbchoose.h"
#include "f_tjfz.h"
#include "f_xhq_to_gl.h"
#include "u_vergrid.h"
#include "f_zbpxz.h"
#include "f_zh.h"
#include "u_checklist.h"
#include "u_files.h"
#include "u_indicatorforms.h"
#include "u_updown.h"
#include "u_zhcondforms.h"
#include "u_zhresultmenu.h"
#include "zhform_testing.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"
#include "ziz_listlines.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>

namespace {

void click(QAbstractButton* b)
{
    const bool boxed = qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, boxed ? QPoint(6, b->height() / 2) : b->rect().center());
}

void type(QLineEdit* e, const char* text)
{
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(text));
}

// The item of a popup menu, chosen as a user does: the mouse goes down on the button.
void choose(QPushButton* button, QMenu* menu, const char* name)
{
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    ASSERT_TRUE(menu->isVisible());
    QAction* a = menu->findChild<QAction*>(name);
    ASSERT_TRUE(a) << name;
    menu->close();
    a->trigger();
}

void clickrow(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    ASSERT_TRUE(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

class zhgroups : public tzhformtest {
protected:

    // Three digits 0..9 over a few draws, the window shown.
    Tf_zh& open(int32_t lo = 0, int32_t hi = 9, int32_t k = 3, bool sets = false)
    {
        page_(lo, hi, k, sets, {{1, 2, 3}, {4, 5, 6}, {9, 9, 1}, {0, 5, 8}, {7, 7, 7}});
        s.curcp().zh_label = "红号";
        form = std::make_unique<Tf_zh>(*page, forms, groupforms);
        form->resize(1200, 800);
        form->show();
        form->datachanged();
        QApplication::processEvents();
        return *form;
    }
    tzhcondforms& groups() { return *form->condforms; }
    Tf_tjfz& tjfz() { return *groups().f_tjfz; }

    // The editor filled as a user fills it (its conditions come from the chooser and picker,
    // which other tests drive): 丙 and 丁, 1..2, 滤除, name B, not in the total tolerance.
    static void example(Tf_tjfz& d)
    {
        EXPECT_TRUE(d.data.addrow("丙", "z_hz", {20, 21}));
        EXPECT_TRUE(d.data.addrow("丁", "z_kd", {5}));
        d.push();
        type(d.e_rcfrom, "1");
        type(d.e_rcto, "2");
        click(d.rb_exclude);
        type(d.e_fzcaption, "B");
        if (d.cb_rc->isChecked())
            click(d.cb_rc);
    }
};

TEST_F(zhgroups, AGroupIsAddedAndReopenedUnchanged)
{
    open();
    whenvisible<Tf_tjfz>(&tjfz(), [](Tf_tjfz& d) {
        EXPECT_TRUE(d.data.lb_tjfz.empty());
        example(d);
        savescreenshot(d, "f_tjfz");
        click(d.b_ok);
    });
    click(form->b_addfz);
    ASSERT_EQ(s.selfzb_count, 1);
    EXPECT_EQ(s.selfzb_list[1].code, "combine_cond(in(z_hz,20,21),in(z_kd,5),1,2)");
    EXPECT_EQ(lines(form->lb_selfzb), std::vector<std::string>{"E|1-2,D-B{[丙],[丁]}"});
    EXPECT_EQ(form->PageControl2->currentWidget(), form->ts_zh_selfzb);

    whenvisible<Tf_tjfz>(&tjfz(), [](Tf_tjfz& d) {
        EXPECT_EQ(lines(d.lb_tjfz), (std::vector<std::string>{"丙 取值: 20 21 ", "丁 取值: 5 "}));
        EXPECT_EQ(d.e_rcfrom->text(), "1");
        EXPECT_EQ(d.e_rcto->text(), "2");
        EXPECT_EQ(d.e_fzcaption->text(), "B");
        EXPECT_TRUE(d.rb_exclude->isChecked());
        EXPECT_FALSE(d.cb_rc->isChecked());
        EXPECT_EQ(d.l_count->text(), "总条件数：2");
        click(d.b_ok);
    });
    clickrow(form->lb_selfzb, 0);
    click(form->b_selfzb_modify);
    EXPECT_EQ(s.selfzb_list[1].code, "combine_cond(in(z_hz,20,21),in(z_kd,5),1,2)");
    EXPECT_EQ(s.selfzb_list[1].name, "E|1-2,D-B{[丙],[丁]}");

    // An empty editor gives Cancel: no row is made.
    whenvisible<Tf_tjfz>(&tjfz(), [](Tf_tjfz& d) { click(d.b_ok); });
    click(form->b_addfz);
    EXPECT_EQ(tjfz().result(), QDialog::Rejected);
    EXPECT_EQ(s.selfzb_count, 1);
}

TEST_F(zhgroups, TheMoreMenuPacksSwitchesSortsAndClears)
{
    open();
    ASSERT_TRUE(page->addselfzb("甲", "z_hz", false, {10}));
    ASSERT_TRUE(addcondgroup(*page, tjfz().data));
    ASSERT_TRUE(page->addselfzb("乙", "z_kd", false, {3}));
    form->showselfzblist();
    const std::string oldgroup = s.selfzb_list[2].name;

    // Cancelling changes nothing.
    whenvisible<Tf_tjfz>(&tjfz(), [](Tf_tjfz& d) { click(d.b_cancel); });
    choose(form->b_selfzb_moreoper, groups().pm_selfzb, "n_selfzb_allto");
    EXPECT_EQ(s.selfzb_count, 3);

    whenvisible<Tf_tjfz>(&tjfz(), [](Tf_tjfz& d) {
        EXPECT_EQ(lines(d.lb_tjfz), (std::vector<std::string>{"甲 取值: 10 ", "乙 取值: 3 "}));
        click(d.b_ok);
    });
    choose(form->b_selfzb_moreoper, groups().pm_selfzb, "n_selfzb_allto");
    ASSERT_EQ(s.selfzb_count, 2);
    EXPECT_EQ(s.selfzb_list[1].name, oldgroup);
    EXPECT_NE(s.selfzb_list[2].name.find("{[甲],[乙]}"), std::string::npos);
    EXPECT_EQ(notes.messages.back(),
              "指标条件不管原来容错与否，加入条件分组内后都将服从本级容错。原有的条件分组不能加入新的条件分组。");

    choose(form->b_selfzb_moreoper, groups().pm_selfzb, "n_selfzb_allrc");
    EXPECT_EQ(s.selfzb_list[2].tolerance, 1);
    EXPECT_EQ(lines(form->lb_selfzb)[0], oldgroup);

    notes.answers = {tanswer::no};
    choose(form->b_selfzb_moreoper, groups().pm_selfzb, "N30");
    EXPECT_EQ(s.selfzb_count, 2);
    notes.answers = {tanswer::yes};
    choose(form->b_selfzb_moreoper, groups().pm_selfzb, "N30");
    EXPECT_EQ(s.selfzb_count, 0);
    EXPECT_EQ(form->lb_selfzb->count(), 0);
    EXPECT_EQ(notes.captions.back(), "提示");
}

TEST_F(zhgroups, SelectedRowsArePackedAndRowsSortByWhatTheyRemove)
{
    open(1, 6, 3, true);
    // Removed of the 20 sets: 和值 9..12 keeps 12 (removes 8), the others as counted.
    for (const auto& [name, values] : std::vector<std::pair<const char*, std::vector<int32_t>>>{
             {"a", {9, 10, 11, 12}}, {"b", {6, 7, 8, 9, 10, 11, 12, 13, 14}}, {"c", {10, 11}}, {"d", {6}}})
        ASSERT_TRUE(page->addselfzb(name, "z_hz", false, values));
    form->showselfzblist();
    notes.answers = {tanswer::yes};
    choose(form->b_selfzb_moreoper, groups().pm_selfzb, "N27");
    EXPECT_EQ(lines(form->lb_selfzb)[0], "d 取值: 6 ");
    EXPECT_EQ(lines(form->lb_selfzb)[3], "b 取值: 6 7 8 9 10 11 12 13 14 ");

    form->lb_selfzb->clearSelection();
    clickrow(form->lb_selfzb, 0);
    QTest::mouseClick(form->lb_selfzb->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      form->lb_selfzb->visualItemRect(form->lb_selfzb->item(2)).center());
    whenvisible<Tf_tjfz>(&tjfz(), [](Tf_tjfz& d) {
        EXPECT_EQ(d.lb_tjfz->count(), 2);
        click(d.b_ok);
    });
    choose(form->b_selfzb_moreoper, groups().pm_selfzb, "n_selfzb_selectto");
    ASSERT_EQ(s.selfzb_count, 3);
    EXPECT_EQ(s.selfzb_list[1].name, "c");
    EXPECT_EQ(s.selfzb_list[2].name, "b");
    EXPECT_NE(s.selfzb_list[3].name.find("{[d],[a]}"), std::string::npos);
}

TEST_F(zhgroups, TheRemovedCountReportComesFromTheConditionMenu)
{
    open(1, 6, 3, true);
    ASSERT_TRUE(page->addselfzb("和值", "z_hz", false, {6, 7, 8, 9}));
    choose(form->b_gl, groups().pm_gl, "n_lcxd");
    const std::string path = dir.file("database/condlcgs.txt");
    ASSERT_EQ(notes.opened, std::vector<std::string>{path});
    EXPECT_EQ(readtextlines(path)->back(), "<1>和值:6,7,8,9,：滤除注数13注，滤除比例65%");
}

TEST_F(zhgroups, TheEditorsAnalysesShowTheirSeriesAndPutTheCursorBack)
{
    open();
    s.workdm.setrecno(2);
    Tf_zbpxz& view = *forms.f_zbpxz;
    std::vector<std::string> titles;
    std::vector<std::pair<int32_t, int32_t>> ranges;
    std::vector<bool> canfilter;
    const auto record = [&] {
        whenvisible<Tf_zbpxz>(&view, [&](Tf_zbpxz& v) {
            titles.push_back(v.windowTitle().toStdString());
            ranges.emplace_back(v.minvalue, v.maxvalue);
            canfilter.push_back(v.findChild<QPushButton*>("b_ftc_filter")->isEnabled());
        });
    };
    whenvisible<Tf_tjfz>(&tjfz(), [&](Tf_tjfz& d) {
        example(d);
        d.lb_tjfz->selectAll();
        record();
        choose(d.b_advance, d.pm1, "n_selectrczs");
        EXPECT_EQ(s.tofilter_zb, "combine_count(in(z_hz,20,21),in(z_kd,5),0,0)");
        record();
        click(d.b_historyrorw);
        EXPECT_EQ(s.tofilter_zb, "combine_cond(in(z_hz,20,21),in(z_kd,5),1,2)");
        d.lb_tjfz->clearSelection();
        record();
        choose(d.b_advance, d.pm1, "n_selectrczs");
        d.lb_tjfz->clearSelection();
        choose(d.b_advance, d.pm1, "n_zbpx");
        // The menu opens under any mouse button that goes down on 高级.
        for (const Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
            QTest::mousePress(d.b_advance, b);
            EXPECT_TRUE(d.pm1->isVisible()) << b;
            d.pm1->close();
            QTest::mouseRelease(d.b_advance, b);
        }
        click(d.b_cancel);
    });
    tjfz().data.prepare();
    tjfz().exec();
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_EQ(titles[0], "[丙],[丁] 共2个条件的容错助手(即错误个数))");
    EXPECT_EQ(titles[1], "[丙],[丁] 1<=组内容错<=2 历史对错(0代表错误,1代表正确)");
    EXPECT_EQ(titles[2], " 共0个条件的容错助手(即错误个数))");
    EXPECT_EQ(ranges[2], std::make_pair(0, s.zcount - 1)); // a constant series of zeros
    EXPECT_TRUE(canfilter[0]);
    EXPECT_FALSE(canfilter[1]);
    EXPECT_EQ(notes.messages.back(), "请先在右边列表中选中一个条件，再对这个条件所用指标进行剖析.");
    EXPECT_EQ(s.workdm.recno(), 2);
    EXPECT_TRUE(view.findChild<QPushButton*>("b_ftc_filter")->isEnabled());
}

// 高级 of the four advanced-condition dialogs and of the condition-group dialog: the menu
// opens as soon as any mouse button goes down on the button, or the keyboard presses it.
TEST_F(zhgroups, AnyMouseButtonDownOnAdvancedOpensItsMenu)
{
    open();
    std::vector<std::pair<QPushButton*, QMenu*>> buttons;
    for (Tf_advbase* d : groups().f_adv)
        buttons.emplace_back(d->b_advance, d->pm1);
    buttons.emplace_back(tjfz().b_advance, tjfz().pm1);
    for (const auto& [button, menu] : buttons) {
        QWidget* dialog = button->window();
        dialog->show();
        QApplication::processEvents();
        for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            SCOPED_TRACE(dialog->windowTitle().toStdString() + " " + std::to_string(b));
            ASSERT_FALSE(menu->isVisible());
            QTest::mousePress(button, b);
            EXPECT_TRUE(menu->isVisible());
            menu->close();
            QTest::mouseRelease(button, b);
        }
        QTest::keyPress(button, Qt::Key_Space); // and the keyboard's press
        EXPECT_TRUE(menu->isVisible());
        menu->close();
        QTest::keyRelease(button, Qt::Key_Space);
        dialog->hide();
    }
}

TEST_F(zhgroups, AnAdvancedRowOpensTheDialogOfItsKind)
{
    open();
    for (Tf_advbase* d : groups().f_adv) // fixed-size windows, their controls all in
        EXPECT_TRUE(d->minimumSize() == d->maximumSize() && d->minimumSize() == d->size().expandedTo(d->minimumSizeHint()))
            << d->windowTitle().toStdString();
    EXPECT_FALSE(form->advset[1]->isEnabled());
    click(form->advsel[1]);
    EXPECT_TRUE(form->advset[1]->isEnabled());
    EXPECT_TRUE(form->advtext[1]->isEnabled());
    EXPECT_TRUE(form->advrc[1]->isEnabled());

    auto& dwpp = static_cast<Tf_adv_dwpp&>(*groups().f_adv[1]);
    whenvisible<Tf_adv_dwpp>(&dwpp, [](Tf_adv_dwpp& d) {
        EXPECT_EQ(d.windowTitle(), "定位匹配");
        type(d.e_bai, "13");
        type(d.e_shi, "0");
        type(d.e_ge, "79");
        d.clb_gs->setchecked(2, true);
        click(d.b_add);
        EXPECT_EQ(d.l_total->text(), "1/1");
        if (!d.cb_rc->isChecked())
            click(d.cb_rc);
        type(d.e_rc_from, "1");
        type(d.e_rc_to, "1");
        savescreenshot(d, "f_adv_dwpp");
        click(d.b_ok);
    });
    click(form->advset[1]);
    EXPECT_EQ(form->advtext[1]->text(), "E|1-1,K-13,0,79:2;");
    EXPECT_EQ(page->tfuncpart[1].formula, "combine_cond(in(in(z_num1,1,3)+in(z_num2,0)+in(z_num3,7,9),2),1,1)");

    // The texts of the example reopen with both rows.
    form->advtext[1]->setText("E|1-1,K-13,0,79:2;D-1|258:0;");
    page->tfuncpart[1].formula =
        "combine_cond(in(in(z_num1,1,3)+in(z_num2,0)+in(z_num3,7,9),2),in(e_whzh(0,1,2,5,8),0)=0,1,1)";
    whenvisible<Tf_adv_dwpp>(&dwpp, [](Tf_adv_dwpp& d) {
        EXPECT_TRUE(d.cb_rc->isChecked());
        EXPECT_EQ(d.e_rc_from->text(), "1");
        EXPECT_EQ(d.e_rc_to->text(), "1");
        EXPECT_EQ(lines(d.ListBox1), (std::vector<std::string>{"K-13,0,79:2;", "D-1|258:0;"}));
        EXPECT_EQ(d.list.row_gs.size(), 2u);
        EXPECT_EQ(d.e_bai->text(), "");
        clickrow(d.ListBox1, 0);
        EXPECT_EQ(d.e_bai->text(), "13");
        EXPECT_EQ(d.e_shi->text(), "0");
        EXPECT_EQ(d.e_ge->text(), "79");
        EXPECT_EQ(checked(d.clb_gs), std::vector<std::string>{"2"});
        EXPECT_TRUE(d.rb_retain->isChecked());
        click(d.findChild<QPushButton*>("b_reverse"));
        EXPECT_EQ(d.e_bai->text(), "02456789");
        click(d.b_delete);
        EXPECT_EQ(d.ListBox1->currentRow(), -1);
        EXPECT_EQ(d.l_total->text(), "0/1");
        click(d.b_cancel);
    });
    click(form->advset[1]);
    EXPECT_EQ(form->advtext[1]->text(), "E|1-1,K-13,0,79:2;D-1|258:0;");
    EXPECT_TRUE(dwpp.list.row_gs.empty()); // emptied on closing

    // A kind without a dialog opens nothing.
    page->tfuncpart[1].kind = "其他";
    click(form->advset[1]);
    EXPECT_FALSE(dwpp.isVisible());
}

// Every 本级容错 arrow steps from the number its edit shows at the press, also after the
// dialog filled the edit (a row reopened, 调出 of a .fsf, 载入 of a .fz) over a number the user
// typed before: "5" shown, one press up gives "6"; "7" shown, one press down gives "6".
TEST_F(zhgroups, ToleranceArrowsStepFromTheNumberShownAfterAFill)
{
    open();
    const std::string fsf = dir.file("rc.fsf"), fz = dir.file("rc.fz");
    ASSERT_TRUE(savetextlines(fsf, {"1", "D-1|258:0;", "in(e_whzh(0,1,2,5,8),0)=0", "1", "5", "7"}));
    ASSERT_TRUE(savetextlines(fz, {"G", "1", "0", "5", "7"}));
    const auto press = [](QWidget& d, QLineEdit* e, bool up) {
        auto* arrows = d.findChild<tupdown*>("ud_" + e->objectName());
        ASSERT_TRUE(arrows) << e->objectName().toStdString();
        click(up ? arrows->b_up : arrows->b_down);
    };
    const auto typethree = [](QLineEdit* from, QLineEdit* to) {
        type(from, "3");
        type(to, "3");
    };
    struct tshown {
        std::string from, to;
    };
    const auto stepboth = [&](QWidget& d, QLineEdit* from, QLineEdit* to) {
        const tshown before{from->text().toStdString(), to->text().toStdString()};
        press(d, from, true);
        press(d, to, false);
        return std::pair{before, tshown{from->text().toStdString(), to->text().toStdString()}};
    };
    const auto opendialog = [&](int k) {
        if (!form->advset[std::size_t(k)]->isEnabled())
            click(form->advsel[std::size_t(k)]);
        click(form->advset[std::size_t(k)]);
    };
    std::vector<std::pair<std::string, std::pair<tshown, tshown>>> seen;

    // A row reopened: the user typed 3 at the last showing; the row holds 5..7.
    Tf_advbase& dwpp = *groups().f_adv[1];
    whenvisible<Tf_advbase>(&dwpp, [&](Tf_advbase& d) {
        typethree(d.e_rc_from, d.e_rc_to);
        click(d.b_cancel);
    });
    opendialog(1);
    form->advtext[1]->setText("E|5-7,K-13,0,79:2;");
    page->tfuncpart[1].formula = "combine_cond(in(in(z_num1,1,3)+in(z_num2,0)+in(z_num3,7,9),2),5,7)";
    whenvisible<Tf_advbase>(&dwpp, [&](Tf_advbase& d) {
        seen.push_back({"reopened " + d.windowTitle().toStdString(), stepboth(d, d.e_rc_from, d.e_rc_to)});
        savescreenshot(d, "adv_rc_stepped");
        click(d.b_cancel);
    });
    opendialog(1);

    // 调出 of a .fsf in each of the other advanced dialogs.
    for (int k : {0, 2, 3}) {
        Tf_advbase& adv = *groups().f_adv[std::size_t(k)];
        notes.files = {fsf};
        whenvisible<Tf_advbase>(&adv, [&](Tf_advbase& d) {
            typethree(d.e_rc_from, d.e_rc_to);
            click(d.b_load);
            seen.push_back({"fsf " + d.windowTitle().toStdString(), stepboth(d, d.e_rc_from, d.e_rc_to)});
            click(d.b_cancel);
        });
        opendialog(k);
    }

    // 载入 of a .fz in the group editor.
    notes.files = {fz};
    whenvisible<Tf_tjfz>(&tjfz(), [&](Tf_tjfz& d) {
        typethree(d.e_rcfrom, d.e_rcto);
        click(d.b_load);
        seen.push_back({"fz", stepboth(d, d.e_rcfrom, d.e_rcto)});
        click(d.b_cancel);
    });
    click(form->b_addfz);

    ASSERT_EQ(seen.size(), 5u);
    for (const auto& [where, shown] : seen) {
        EXPECT_EQ(shown.first.from + ".." + shown.first.to, "5..7") << where;
        EXPECT_EQ(shown.second.from + ".." + shown.second.to, "6..6") << where;
    }
}

TEST_F(zhgroups, DataStyleAndPairDialogsBuildTheirRows)
{
    open();
    auto& ds = static_cast<Tf_adv_datastyle&>(*groups().f_adv[0]);
    std::string title;
    whenvisible<Tf_adv_datastyle>(&ds, [&](Tf_adv_datastyle& d) {
        d.combo_style->setCurrentIndex(2);
        d.clb_hm->setchecked(1, true);
        click(d.rb_delete);
        click(d.b_add);
        whenvisible<Tf_zbpxz>(forms.f_zbpxz, [&](Tf_zbpxz& v) { title = v.windowTitle().toStdString(); });
        choose(d.b_advance, d.pm1, "N1");
        d.clb_hm->checkall(false);
        click(d.b_add);
        click(d.b_ok);
    });
    click(form->advsel[0]);
    click(form->advset[0]);
    EXPECT_EQ(form->advtext[0]->text(), "D-隔号类型:两隔;");
    EXPECT_EQ(page->tfuncpart[0].formula, "combine_cond(in(e_3zbtz(z_num1,z_num2,z_num3,2),2)=0,0,0)");
    EXPECT_EQ(title, "隔号类型(1:不隔;2:两隔;3:三隔;)");
    EXPECT_EQ(notes.messages.back(), "添加条件前请先选择好取值!");

    auto& tm = static_cast<Tf_adv_2mgl&>(*groups().f_adv[3]);
    whenvisible<Tf_adv_2mgl>(&tm, [&](Tf_adv_2mgl& d) {
        d.combo_style->setCurrentIndex(1);
        for (const char* p : {"27", "38"})
            d.clb_hm->setchecked(std::stoi(p), true);
        d.clb_gs->setchecked(1, true);
        click(d.b_add);
        EXPECT_EQ(lines(d.ListBox1), std::vector<std::string>{"1|27,38:1;"});
        EXPECT_EQ(d.list.row_gs, std::vector<std::string>{"in(in(z_num2%10*10+z_num3%10,27,38),1)"});

        d.combo_style->setCurrentIndex(3);
        EXPECT_EQ(d.clb_hm->count(), 55);
        EXPECT_EQ(d.clb_gs->count(), 4);
        d.combo_pp->setCurrentIndex(8); // "7"
        emit d.combo_pp->activated(8);
        EXPECT_EQ(checked(d.clb_hm).size(), 10u);
        d.combo_ws_sel->setCurrentText("阴码");
        emit d.combo_ws_sel->activated(d.combo_ws_sel->currentIndex());
        EXPECT_EQ(checked(d.clb_hm).size(), 25u);
        click(d.findChild<QPushButton*>("b_hm_clear"));
        click(d.b_add);
        EXPECT_EQ(notes.messages.back(), "添加条件前须选择二码!");
        savescreenshot(d, "f_adv_2mgl");
        click(d.b_cancel);
    });
    click(form->advsel[3]);
    click(form->advset[3]);
    EXPECT_EQ(form->advtext[3]->text(), "");
}

TEST_F(zhgroups, FsfFilesMoveRowsBetweenDialogs)
{
    open();
    auto& dwpp = static_cast<Tf_adv_dwpp&>(*groups().f_adv[1]);
    const std::string path = dir.file("two.fsf");
    form->advtext[1]->setText("E|1-1,K-13,0,79:2;D-1|258:0;");
    page->tfuncpart[1].formula =
        "combine_cond(in(in(z_num1,1,3)+in(z_num2,0)+in(z_num3,7,9),2),in(e_whzh(0,1,2,5,8),0)=0,1,1)";
    // Both dialogs start in the page's current folder, which follows the file chosen.
    std::string& current = form->resultmenu->tools.folder;
    current = dir.file("elsewhere/");
    notes.files = {dir.file("two")};
    whenvisible<Tf_adv_dwpp>(&dwpp, [](Tf_adv_dwpp& d) { click(d.b_save); });
    click(form->advsel[1]);
    click(form->advset[1]);
    ASSERT_TRUE(fileexists(path));
    EXPECT_EQ(readtextlines(path)->size(), 8u);
    EXPECT_EQ(notes.pickfolders.back(), dir.file("elsewhere/"));
    EXPECT_EQ(notes.pickednames.back(), "定位匹配") << "the save dialog proposes the dialog's caption as the name";
    const std::string moved = current;
    EXPECT_NE(moved, dir.file("elsewhere/"));

    auto& zypp = static_cast<Tf_adv_zypp&>(*groups().f_adv[2]);
    notes.files = {path};
    whenvisible<Tf_adv_zypp>(&zypp, [&](Tf_adv_zypp& d) {
        click(d.b_load);
        EXPECT_EQ(notes.pickfolders.back(), moved);
        EXPECT_EQ(notes.pickednames.back(), "");
        EXPECT_EQ(d.ListBox1->count(), 2);
        EXPECT_TRUE(d.cb_rc->isChecked());
        click(d.b_ok);
    });
    click(form->advsel[2]);
    click(form->advset[2]);
    EXPECT_EQ(form->advtext[2]->text(), "E|1-1,K-13,0,79:2;D-1|258:0;");
    EXPECT_EQ(page->tfuncpart[2].formula, page->tfuncpart[1].formula);
}

// The group editor's 保存 starts in the page's current folder (not the process's working folder)
// and a file chosen there moves it; 载入 starts in save and moves it too.
TEST_F(zhgroups, GroupFilesStartInThePagesCurrentFolder)
{
    open();
    std::string& current = form->resultmenu->tools.folder;
    std::filesystem::create_directories(dir.file("elsewhere"));
    std::filesystem::create_directories(dir.file("other"));
    current = dir.file("elsewhere/");
    const std::string saved = dir.file("other/g.fz");
    notes.files = {dir.file("other/g")};
    whenvisible<Tf_tjfz>(&tjfz(), [&](Tf_tjfz& d) {
        example(d);
        click(d.b_save);
        EXPECT_EQ(notes.pickfolders.back(), dir.file("elsewhere/"));
        EXPECT_EQ(current, dir.file("other/"));
        notes.files = {saved};
        click(d.b_clear);
        click(d.b_load);
        EXPECT_EQ(notes.pickfolders.back(), page->pub.path("save"));
        EXPECT_EQ(d.lb_tjfz->count(), 2);
        savescreenshot(d, "tjfz_loaded");
        click(d.b_cancel);
    });
    click(form->b_addfz);
    ASSERT_TRUE(fileexists(saved));
    EXPECT_EQ(readtextlines(saved)->front(), "B");
}

// The trend chart's pop-up keeps its 184 by 99 pixels; every caption in it shows whole (its
// text's advance and its inked height fit the control).
TEST_F(zhgroups, ThePickPopUpShowsItsCaptionsWhole)
{
    open();
    txhqtogl state;
    state.e_zb = "和值  z_hz";
    Tf_xhq_to_gl pop(s, state);
    pop.popup(QPoint(100, 100));
    QApplication::processEvents();
    EXPECT_EQ(pop.size(), QSize(184, 99));
    for (QAbstractButton* w : std::initializer_list<QAbstractButton*>{pop.cb_lc, pop.cb_rc, pop.b_add, pop.Button1, pop.Button2}) {
        const QFontMetrics m = w->fontMetrics();
        EXPECT_LT(m.horizontalAdvance(w->text().trimmed()), w->width()) << w->objectName().toStdString();
        EXPECT_LE(m.tightBoundingRect(w->text()).height(), w->height()) << w->objectName().toStdString();
    }
    EXPECT_LE(pop.e_qz->fontMetrics().height(), pop.e_qz->height());
    savescreenshot(pop, "f_xhq_to_gl");
}

// A file that ends early: the rows read before stay in the list, the message names the line,
// the tolerance box keeps what it showed, and the file is not written.
TEST_F(zhgroups, AnFsfFileThatEndsEarlyKeepsTheRowsReadBefore)
{
    open();
    auto& zypp = static_cast<Tf_adv_zypp&>(*groups().f_adv[2]);
    const std::string path = dir.file("cut.fsf");
    ASSERT_TRUE(savetextlines(path, {"2", "D-1|258:0;", "in(e_whzh(0,1,2,5,8),0)=0"}));
    const std::string bytes = *readfilebytes(path);
    notes.files = {path};
    notes.messages.clear();
    int rows = -1;
    bool rc = false;
    whenvisible<Tf_adv_zypp>(&zypp, [&](Tf_adv_zypp& d) {
        d.cb_rc->setChecked(true);
        click(d.b_load);
        rows = d.ListBox1->count();
        rc = d.cb_rc->isChecked();
        savescreenshot(d, "adv_zypp_fsf_cut");
        click(d.b_cancel);
    });
    click(form->advsel[2]);
    click(form->advset[2]);
    EXPECT_EQ(rows, 1);
    EXPECT_TRUE(rc);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"文件" + path + "第4行：读取超出文件末尾。此前读入的内容已保留。"});
    EXPECT_EQ(*readfilebytes(path), bytes);
}

TEST_F(zhgroups, TheEditorAddsChangesAndDeletesConditionsThroughThePickers)
{
    open();
    Tf_zbchoose& chooser = *forms.f_zbchoose;
    Tf_getchoiceextend_plus& picker = *forms.f_getchoiceextend_plus;
    whenvisible<Tf_tjfz>(&tjfz(), [&](Tf_tjfz& d) {
        whenvisible<Tf_zbchoose>(&chooser, [](Tf_zbchoose& c) {
            c.e_zbcode->setText("z_ hz");
            c.e_zbname->setText(" 和值 ");
            click(c.b_ok);
        });
        whenvisible<Tf_getchoiceextend_plus>(&picker, [](Tf_getchoiceextend_plus& p) {
            EXPECT_EQ(p.windowTitle(), "和值(取值选择)");
            EXPECT_TRUE(p.cb_selfzbrc->isHidden());
            EXPECT_EQ(p.minvalue, 6);
            EXPECT_EQ(p.maxvalue, 21);
            p.checkvalue(6);
            p.checkvalue(15);
            click(p.b_ok);
        });
        click(d.b_add);
        EXPECT_EQ(lines(d.lb_tjfz), std::vector<std::string>{"和值 取值: 6 15 "});
        EXPECT_EQ(d.data.row(0).code, "z_hz");
        EXPECT_FALSE(picker.cb_selfzbrc->isHidden());

        click(d.b_modify);
        EXPECT_EQ(notes.messages.back(), "请先在右边的条件列表框中选择一项要修改的条件");
        clickrow(d.lb_tjfz, 0);
        whenvisible<Tf_getchoiceextend_plus>(&picker, [](Tf_getchoiceextend_plus& p) {
            EXPECT_EQ(p.checkedvalues(), (std::vector<int32_t>{6, 15}));
            p.checkvalue(6, false);
            click(p.b_ok);
        });
        click(d.b_modify);
        EXPECT_EQ(lines(d.lb_tjfz), std::vector<std::string>{"和值 取值: 15 "});
        clickrow(d.lb_tjfz, 0);
        click(d.b_delete);
        EXPECT_EQ(d.lb_tjfz->count(), 0);
        EXPECT_EQ(d.l_count->text(), "总条件数：0");
        click(d.b_cancel);
    });
    click(form->b_addfz);
    EXPECT_EQ(s.selfzb_count, 0);
}

// A row chosen with the arrow keys is loaded as a clicked one, so 替换 replaces the row shown
// selected and no other.
TEST_F(zhgroups, AnAdvancedRowChosenWithTheKeysIsTheOneReplaced)
{
    open();
    auto& dwpp = static_cast<Tf_adv_dwpp&>(*groups().f_adv[1]);
    whenvisible<Tf_adv_dwpp>(&dwpp, [](Tf_adv_dwpp& d) {
        const auto add = [&d](const char* bai, const char* shi, const char* ge, int count) {
            type(d.e_bai, bai);
            type(d.e_shi, shi);
            type(d.e_ge, ge);
            for (int c = 0; c <= 3; ++c)
                d.clb_gs->setchecked(c, c == count);
            click(d.b_add);
        };
        add("13", "0", "79", 2);
        add("4", "5", "6", 3);
        clickrow(d.ListBox1, 0);
        EXPECT_EQ(d.e_bai->text(), "13");
        QTest::keyClick(d.ListBox1, Qt::Key_Down);
        EXPECT_EQ(d.e_bai->text(), "4");
        EXPECT_EQ(checked(d.clb_gs), std::vector<std::string>{"3"});
        EXPECT_EQ(d.l_total->text(), "2/2");
        type(d.e_bai, "7");
        type(d.e_shi, "8");
        type(d.e_ge, "9");
        click(d.b_replace);
        EXPECT_EQ(lines(d.ListBox1), (std::vector<std::string>{"K-13,0,79:2;", "K-7,8,9:3;"}));
        QTest::keyClick(d.ListBox1, Qt::Key_Up);
        EXPECT_EQ(d.e_bai->text(), "13");
        EXPECT_EQ(d.l_total->text(), "1/2");
        click(d.b_cancel);
    });
    click(form->advsel[1]);
    click(form->advset[1]);
}

// A Ctrl+click takes the highlight off the chosen row, and with it the choice: 替换 asks for a
// row and 删除<= deletes none.
TEST_F(zhgroups, AnAdvancedRowCtrlClickedOffIsNoLongerChosen)
{
    open();
    auto& dwpp = static_cast<Tf_adv_dwpp&>(*groups().f_adv[1]);
    whenvisible<Tf_adv_dwpp>(&dwpp, [this](Tf_adv_dwpp& d) {
        type(d.e_bai, "1");
        type(d.e_shi, "2");
        type(d.e_ge, "3");
        d.clb_gs->setchecked(3, true);
        click(d.b_add);
        type(d.e_bai, "4");
        click(d.b_add);
        clickrow(d.ListBox1, 0);
        const QRect r = d.ListBox1->visualItemRect(d.ListBox1->item(0));
        QTest::mouseClick(d.ListBox1->viewport(), Qt::LeftButton, Qt::ControlModifier, r.center());
        ASSERT_TRUE(d.ListBox1->selectedItems().isEmpty());
        type(d.e_bai, "9");
        notes.messages.clear();
        click(d.b_replace);
        EXPECT_EQ(notes.messages, std::vector<std::string>{"请先在右边列表中选择要替换的条件。"});
        click(d.b_delete);
        EXPECT_EQ(lines(d.ListBox1), (std::vector<std::string>{"K-1,2,3:3;", "K-4,2,3:3;"}));
        savescreenshot(d, "adv_dwpp_ctrlclick");
        // The first arrow key chooses the row the Ctrl+click left current, where it is.
        QTest::keyClick(d.ListBox1, Qt::Key_Down);
        EXPECT_EQ(d.e_bai->text(), "1");
        EXPECT_EQ(d.l_total->text(), "1/2");
        click(d.b_cancel);
    });
    click(form->advsel[1]);
    click(form->advset[1]);
}

TEST_F(zhgroups, PositionMatchingPicksDigitsAndImportsResultFiles)
{
    open();
    auto& dwpp = static_cast<Tf_adv_dwpp&>(*groups().f_adv[1]);
    Tf_getchoiceextend_plus& picker = *forms.f_getchoiceextend_plus;
    const std::string file = dir.file("groups.txt");
    ASSERT_TRUE(savetextlines(file, {"123", "456", ""}));
    notes.files = {file};
    whenvisible<Tf_adv_dwpp>(&dwpp, [&](Tf_adv_dwpp& d) {
        click(d.b_dr);
        EXPECT_EQ(notes.messages.back(), "导入文件前请先选择好匹配个数!");
        d.clb_gs->setchecked(3, true);
        click(d.b_dr);
        EXPECT_EQ(lines(d.ListBox1), (std::vector<std::string>{"K-1,2,3:3;", "K-4,5,6:3;"}));
        EXPECT_EQ(d.l_total->text(), "2/2");

        type(d.e_shi, "9");
        whenvisible<Tf_getchoiceextend_plus>(&picker, [](Tf_getchoiceextend_plus& p) {
            EXPECT_EQ(p.windowTitle(), "十位(取值选择)");
            EXPECT_EQ(p.checkedvalues(), std::vector<int32_t>{9});
            for (int v : {0, 3, 6})
                p.checkvalue(v);
            click(p.b_ok);
        });
        click(d.b_xh[1]);
        EXPECT_EQ(d.e_shi->text(), "0369");
        click(d.b_ok);
    });
    click(form->advsel[1]);
    click(form->advset[1]);
    EXPECT_EQ(page->tfuncpart[1].formula,
              "combine_cond(in(in(z_num1,1)+in(z_num2,2)+in(z_num3,3),3),in(in(z_num1,4)+in(z_num2,5)+in(z_num3,6),3),0,0)");
}

} // namespace
