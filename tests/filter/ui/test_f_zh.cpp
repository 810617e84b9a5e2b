// The number-group window through its controls: tabs by kind, the number choice and the
// radios, editing the three condition lists through the pickers, the adders, a run with its
// result pages, the common-indicator grid and the answers to the change bus.
#include "f_getchoiceextend.h"
#include "f_getchoiceextend_plus.h"
#include "f_hint.h"
#include "f_selfcond.h"
#include "f_wsset.h"
#include "f_zbchoose.h"
#include "f_zh.h"
#include "u_checklist.h"
#include "u_choicetools.h"
#include "u_formparts.h"
#include "u_files.h"
#include "u_gridview.h"
#include "u_groupforms.h"
#include "u_selfdraw.h"
#include "u_zhgrid.h"
#include "u_zhlines.h"
#include "u_zhresultmodel.h"
#include "zhpage_testing.h"
#include "ziz_qtapp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <regex>

namespace {

// Acts on a modal dialog once it shows (a later one of a chain too), then closes it if the act did not.
template <class D>
void whenshown(D* dialog, std::function<void(D&)> act, int tries = 200)
{
    QTimer::singleShot(10, dialog, [dialog, act, tries] {
        if (!dialog->isVisible()) {
            if (tries > 0)
                whenshown(dialog, act, tries - 1);
            return;
        }
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

void click(QAbstractButton* b)
{
    const bool boxed = qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, boxed ? QPoint(6, b->height() / 2) : b->rect().center());
}

class zhform : public tzhpagetest {
protected:
    std::unique_ptr<QWidget> owner;
    tindicatorforms forms;
    tgroupforms groupforms; // the group-list dialogs the page shares
    std::unique_ptr<Tf_zh> form;

    void SetUp() override
    {
        ensureqtapp();
        loadtilestrips(ZIZ_PROGRAMDIR);
        owner = std::make_unique<QWidget>();
        forms.create(s, owner.get());
        groupforms.create(s, forms.f_hint, owner.get());
    }
    void TearDown() override
    {
        form.reset();
        owner.reset();
    }

    // Kind lo..hi, k a group, with special numbers f labelled label; then the window shown.
    Tf_zh& open(int32_t lo, int32_t hi, int32_t k, bool sets, const std::vector<std::vector<int32_t>>& draws = {},
                int32_t f = 0, const std::string& label = "蓝号")
    {
        page_(lo, hi, k, sets, draws);
        s.fcount = f;
        s.fmax = f ? 16 : 0;
        s.curcp().zh_label = "红号";
        s.curcp().spec_label = label;
        s.curcp().ltorsz = 1;
        form = std::make_unique<Tf_zh>(*page, forms, groupforms);
        form->resize(1200, 800);
        form->show();
        form->datachanged();
        QApplication::processEvents();
        return *form;
    }
    bool tabshown(QWidget* tab) const { return form->p_hmzh->isTabVisible(form->p_hmzh->indexOf(tab)); }
    std::vector<std::string> lines(const QListWidget* list) const
    {
        std::vector<std::string> out;
        for (int i = 0; i < list->count(); ++i)
            out.push_back(list->item(i)->text().toStdString());
        return out;
    }
    // A click in the middle of a cell of the common-indicator grid.
    void clickcell(int col, int row)
    {
        const trect e = form->regulargrid.extent(col, row);
        QTest::mouseClick(form->i_loadzb->canvas(), Qt::LeftButton, {}, QPoint(e.left + e.width() / 2, e.top + e.height() / 2));
    }
    void commonindicators()
    {
        EXPECT_TRUE(savetextlines(dir.file("database/zhzbcollect_p30.zbc"),
                      {"<<<形态", "奇数个数 z_jsgs", "跨度 z_kd", "<<<和值", "和值 z_hz", "尾和 z_hw"}));
        page->zbsetchanged();
        form->zbsetchanged();
        form->PageControl2->setCurrentWidget(form->ts_loadzb);
        QApplication::processEvents();
    }
};

TEST_F(zhform, TheTabsFollowTheSpecialNumbers)
{
    const struct {
        int32_t f;
        std::string label;
        bool lhgl, fqgl, sqzh;
    } cases[] = {
        {2, "蓝号", false, true, true},
        {1, "蓝号", true, false, true},
        {0, "蓝号", false, false, false},
        {1, "特别号", true, false, false},
    };
    for (const auto& c : cases) {
        open(1, 10, 3, true, {}, c.f, c.label);
        EXPECT_EQ(tabshown(form->ts_lhgl), c.lhgl) << c.f << c.label;
        EXPECT_EQ(tabshown(form->ts_fqgl), c.fqgl) << c.f << c.label;
        EXPECT_EQ(tabshown(form->ts_sqzh), c.sqzh) << c.f << c.label;
        EXPECT_EQ(form->p_hmzh->tabText(form->p_hmzh->indexOf(form->ts_lhgl)), q(c.label + "过滤"));
    }
    EXPECT_EQ(form->p_hmzh->tabText(0), "红号过滤");
    EXPECT_EQ(form->b_addselfzb->toolTip(), "最多可添加2000个自定义指标条件");
    EXPECT_EQ(form->b_addanyzh->toolTip(), "最多可添加1000个自设条件");
    EXPECT_EQ(form->b_wsset_add->toolTip(), "最多可添加500个出号条件");
    EXPECT_EQ(form->advsel.size(), 4u);
    EXPECT_EQ(form->advsel[1]->text(), "定位匹配");
}

// The set-up column is as wide as its longest caption needs, at both screen sizes.
TEST_F(zhform, TheSetUpCaptionsShowWhole)
{
    open(1, 10, 3, true);
    for (const QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        form->resize(size);
        QApplication::processEvents();
        for (QCheckBox* c : {form->cb_nothistory, form->cb_notequaldist, form->cb_specnext})
            EXPECT_GE(c->width(), c->sizeHint().width()) << c->text().toStdString();
    }
    savescreenshot(*form, "f_zh_setup");
}

TEST_F(zhform, TheNumberPickerSetsTheFlagsAndCancelChangesNothing)
{
    open(1, 10, 3, true);
    Tf_getchoiceextend& d = *forms.f_getchoiceextend;
    whenshown<Tf_getchoiceextend>(&d, [](Tf_getchoiceextend& p) {
        EXPECT_TRUE(p.isselected(7)); // every number starts selectable
        click(p.b_allnotsel);
        for (int n : {2, 5, 9})
            QTest::mouseClick(p.valuelabels[std::size_t(n)], Qt::LeftButton);
        click(p.b_ok);
    });
    click(form->b_zqkxhm);
    for (int32_t n = 1; n <= 10; ++n)
        EXPECT_EQ(page->zsel[std::size_t(n)] != 0, n == 2 || n == 5 || n == 9) << n;
    EXPECT_EQ(form->m_zqkxhm->toPlainText(), "02 05 09 ");
    savescreenshot(d, "f_zh_numberpicker");

    whenshown<Tf_getchoiceextend>(&d, [](Tf_getchoiceextend& p) {
        EXPECT_TRUE(p.isselected(5));
        EXPECT_FALSE(p.isselected(6));
        click(p.b_allsel);
        click(p.b_cancel);
    });
    QTest::mouseClick(form->m_zqkxhm->viewport(), Qt::LeftButton); // the memo clicks its button
    EXPECT_EQ(form->m_zqkxhm->toPlainText(), "02 05 09 ");
    EXPECT_EQ(page->zsel[6], 0);
    EXPECT_TRUE(d.b_filterzs->isEnabled() || d.b_filterzs->isHidden());
    EXPECT_TRUE(d.GroupBox1->cb_change->isEnabled()); // given back after the choice

    click(form->rb_jxzh);
    EXPECT_EQ(form->me_jxzh->text(), "10");
    EXPECT_TRUE(form->me_jxzh->isEnabled());
    EXPECT_EQ(form->b_filter->text(), "机选组号");
    EXPECT_TRUE(form->b_xzsgl->isEnabled());
    click(form->rb_cgzh);
    EXPECT_EQ(form->me_jxzh->text(), "");
    EXPECT_FALSE(form->me_jxzh->isEnabled());
    EXPECT_EQ(form->b_filter->text(), "常规过滤");
}

TEST_F(zhform, AThreeDigitGameOffersTheDigitZero)
{
    open(0, 9, 3, false);
    Tf_getchoiceextend& d = *forms.f_getchoiceextend;
    for (QPushButton* b : {form->b_zqkxhm, form->b_zqdm}) {
        whenshown<Tf_getchoiceextend>(&d, [](Tf_getchoiceextend& p) {
            EXPECT_TRUE(p.valuelabels[0]->isVisible());
            EXPECT_TRUE(p.valuelabels[9]->isVisible());
            click(p.b_allnotsel);
            for (int n : {0, 4})
                QTest::mouseClick(p.valuelabels[std::size_t(n)], Qt::LeftButton);
            click(p.b_ok);
        });
        click(b);
    }
    EXPECT_NE(page->zsel[0], 0);
    EXPECT_NE(page->zdm[0], 0);
    EXPECT_EQ(page->zsel[1], 0);
    EXPECT_EQ(form->m_zqkxhm->toPlainText(), "00 04 ");
    EXPECT_EQ(form->m_zqdm->toPlainText(), "00 04 ");
}

TEST_F(zhform, AnIndicatorIsAddedAndChangedThroughThePicker)
{
    std::vector<std::vector<int32_t>> draws;
    for (int32_t v = 3; v <= 11; ++v)
        draws.push_back({v, 1, 2});
    open(1, 12, 3, false, draws);
    Tf_zbchoose& chooser = *forms.f_zbchoose;
    Tf_getchoiceextend_plus& picker = *forms.f_getchoiceextend_plus;
    whenshown<Tf_zbchoose>(&chooser, [](Tf_zbchoose& c) {
        c.e_zbcode->setText("z_ num1");
        c.e_zbname->setText("");
        click(c.b_ok);
    });
    whenshown<Tf_getchoiceextend_plus>(&picker, [](Tf_getchoiceextend_plus& p) {
        EXPECT_EQ(p.minvalue, 3);
        EXPECT_EQ(p.maxvalue, 11);
        EXPECT_EQ(p.CheckListBox1->count(), 9);
        EXPECT_EQ(p.windowTitle(), "z_num1(取值选择)");
        p.checkvalue(4);
        p.checkvalue(6);
        click(p.cb_selfzbrc);
        click(p.b_ok);
    });
    s.workdm.setrecno(2);
    click(form->b_addselfzb);
    ASSERT_EQ(s.selfzb_count, 1);
    EXPECT_EQ(s.selfzb_list[1].name, "z_num1"); // an empty name stores the code
    EXPECT_EQ(s.workdm.recno(), s.workdm.recordcount()); // 添加 leaves the cursor on the last draw
    EXPECT_EQ(lines(form->lb_selfzb), (std::vector<std::string>{"z_num1 容错 取值: 4 6 "}));

    click(form->b_selfzb_modify);
    EXPECT_EQ(notes.messages.back(), "请先在自定义指标列表框中选择一项要修改的条件");

    s.selfzb_list[1].values = {15};
    form->lb_selfzb->setCurrentRow(0);
    whenshown<Tf_getchoiceextend_plus>(&picker, [](Tf_getchoiceextend_plus& p) {
        EXPECT_EQ(p.minvalue, 0);
        EXPECT_EQ(p.maxvalue, 2000);
        EXPECT_EQ(p.checkedvalues(), (std::vector<int32_t>{15}));
        EXPECT_TRUE(p.cb_selfzbrc->isChecked());
        p.e_zbmm->setText("和值");
        p.checkvalue(15, false);
        for (int v : {20, 21, 22})
            p.checkvalue(v);
        click(p.b_ok);
    });
    s.workdm.setrecno(2);
    click(form->b_selfzb_modify);
    EXPECT_EQ(lines(form->lb_selfzb), (std::vector<std::string>{"和值  容错 取值: 20 21 22 "}));
    EXPECT_EQ(s.workdm.recno(), 2); // 修改 does not move it
    savescreenshot(*form, "f_zh_selfzb");
}

TEST_F(zhform, NumberAndTailRowsAreAddedAndDeleted)
{
    open(1, 10, 3, true);
    whenshown<Tf_selfcond>(forms.f_selfcond, [](Tf_selfcond& d) {
        for (int n : {1, 5, 9})
            d.checknumber(n);
        d.clb_gs->setchecked(1, true);
        d.clb_gs->setchecked(2, true);
        click(d.cb_selfcondrc);
        click(d.b_ok);
    });
    click(form->b_addanyzh);
    EXPECT_EQ(lines(form->lb_selfcond), (std::vector<std::string>{"号码组: 01 05 09 ;命中个数: 1 2 容错"}));

    whenshown<Tf_wsset>(forms.f_wsset, [](Tf_wsset& d) {
        for (int t : {1, 3, 5})
            d.cb1->setchecked(t, true);
        d.clb_gs->setchecked(0, true);
        click(d.cb_onlyone);
        click(d.b_ok);
    });
    click(form->b_wsset_add);
    EXPECT_EQ(lines(form->lb_wsset), (std::vector<std::string>{"尾号组: 1 3 5 ;命中个数: 0 (重复号码不累加)"}));
    page->reloadwssetlist();
    form->showstate();
    EXPECT_EQ(lines(form->lb_wsset), (std::vector<std::string>{"尾号组: 1 3 5 ;命中个数: 0 (重复尾数不累加)"}));

    // 修改 opens the row ticked; cancelling leaves it.
    form->lb_selfcond->setCurrentRow(0);
    whenshown<Tf_selfcond>(forms.f_selfcond, [](Tf_selfcond& d) {
        EXPECT_EQ(d.checkednumbers(), (std::vector<int32_t>{1, 5, 9}));
        EXPECT_EQ(d.checkedcounts(), (std::vector<int32_t>{1, 2}));
        EXPECT_TRUE(d.cb_selfcondrc->isChecked());
        click(d.Button1);
    });
    click(form->b_selfcond_modify);
    EXPECT_EQ(s.selfcond_count, 1);

    for (int32_t n = 2; n <= 5; ++n)
        EXPECT_TRUE(page->addselfcond(::hitrow({n}, {1}, false, false)));
    form->showstate();
    form->lb_selfcond->item(1)->setSelected(true);
    form->lb_selfcond->item(3)->setSelected(true);
    click(form->b_selfcondsub);
    ASSERT_EQ(s.selfcond_count, 3);
    EXPECT_EQ(s.selfcond_list[2].numbers[0], 3);
    EXPECT_EQ(s.selfcond_list[3].numbers[0], 5);
    EXPECT_EQ(form->lb_selfcond->count(), 3);
}

TEST_F(zhform, ModifyingARowRewritesOnlyItsLine)
{
    open(1, 10, 3, true);
    tzhadder& adder = *form;
    for (int32_t n : {3, 4}) {
        const std::string t = std::to_string(n);
        ASSERT_TRUE(adder.appendselfcond(::hitrow({n}, {1}, false, false), "号码组: " + t + " ;出现个数:1 "));
        ASSERT_TRUE(adder.appendselfcond_ws(::hitrow({n}, {0}, false, true), "尾号组: " + t + " ;命中个数:0 "));
    }
    form->showstate();

    form->lb_selfcond->setCurrentRow(1);
    whenshown<Tf_selfcond>(forms.f_selfcond, [](Tf_selfcond& d) {
        d.checknumber(8);
        click(d.b_ok);
    });
    click(form->b_selfcond_modify);
    EXPECT_EQ(lines(form->lb_selfcond), (std::vector<std::string>{"号码组: 3 ;出现个数:1 ", "号码组: 04 08 ;命中个数: 1 "}));

    form->lb_wsset->setCurrentRow(1);
    whenshown<Tf_wsset>(forms.f_wsset, [](Tf_wsset& d) {
        d.cb1->setchecked(7, true);
        click(d.b_ok);
    });
    click(form->b_wsset_modify);
    EXPECT_EQ(lines(form->lb_wsset),
              (std::vector<std::string>{"尾号组: 3 ;命中个数:0 ", "尾号组: 4 7 ;命中个数: 0 (重复号码不累加)"}));
}

TEST_F(zhform, TheAddersOpenTheirPickerAndAppend)
{
    std::vector<std::vector<int32_t>> draws;
    for (int32_t v = 3; v <= 9; ++v)
        draws.push_back({v, 1, 2});
    open(1, 10, 3, false, draws);
    Tf_getchoiceextend_plus& picker = *forms.f_getchoiceextend_plus;
    s.workdm.setrecno(2);
    whenshown<Tf_getchoiceextend_plus>(&picker, [](Tf_getchoiceextend_plus& p) {
        EXPECT_EQ(p.CheckListBox1->count(), 7);
        p.checkvalue(4);
        p.checkvalue(6);
        click(p.b_ok);
    });
    tzhadder& adder = *form;
    adder.addforselfzb(" z_num1 ", "第一位");
    EXPECT_EQ(s.workdm.recno(), 2);
    EXPECT_EQ(s.tofilter_zb, "z_num1");
    EXPECT_EQ(lines(form->lb_selfzb), (std::vector<std::string>{"第一位 取值: 4 6 "}));
    EXPECT_EQ(notes.messages.back().rfind("过滤条件设置结果是：", 0), 0u);

    whenshown<Tf_getchoiceextend_plus>(&picker, [](Tf_getchoiceextend_plus& p) { click(p.b_cancel); });
    adder.addforselfzb("z_num1", "第一位");
    EXPECT_EQ(s.selfzb_count, 1);

    bool opened = false;
    whenshown<Tf_getchoiceextend_plus>(&picker, [&](Tf_getchoiceextend_plus&) { opened = true; }, 5);
    adder.addforfqselfzb("f_num1", "蓝号");
    EXPECT_EQ(notes.messages.back(), "本彩种没有副区");
    QTest::qWait(100);
    EXPECT_FALSE(opened);

    whenshown<Tf_selfcond>(forms.f_selfcond, [](Tf_selfcond& d) {
        d.checknumber(2);
        d.clb_gs->setchecked(1, true);
        click(d.b_ok);
    });
    adder.addforselfcond();
    EXPECT_EQ(lines(form->lb_selfcond), (std::vector<std::string>{"号码组: 02  ;命中个数: 1  "}));
    whenshown<Tf_wsset>(forms.f_wsset, [](Tf_wsset& d) { click(d.Button1); });
    adder.addforselfcond_ws();
    EXPECT_EQ(s.selfcond_ws_count, 0);
}

// A mode radio sets the mode's controls only, and new draws refill the issue box only: the group
// chosen in the result grid and the line chosen in 自定义指标 stay chosen.
TEST_F(zhform, TheModeRadiosAndNewDrawsLeaveTheChosenLinesChosen)
{
    open(1, 10, 3, true);
    click(form->b_filter);
    selfzb("z_kd", {2});
    selfzb("z_hz", {6});
    page->lb_selfzb = {"z_kd  取值：2 ", "z_hz  取值：6 "};
    form->showstate();
    ASSERT_EQ(form->resultmodel->rowCount(), 120);
    form->sg_zqresult->selectRow(5);
    form->PageControl2->setCurrentWidget(form->ts_zh_selfzb);
    QApplication::processEvents();
    QTest::mouseClick(form->lb_selfzb->viewport(), Qt::LeftButton, {},
                      form->lb_selfzb->visualItemRect(form->lb_selfzb->item(1)).center());
    for (QRadioButton* radio : {form->rb_jxzh, form->rb_cgzh}) {
        click(radio);
        EXPECT_EQ(form->b_filter->text(), radio == form->rb_jxzh ? "机选组号" : "常规过滤");
        const QModelIndexList rows = form->sg_zqresult->selectionModel()->selectedRows();
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].row(), 5);
        ASSERT_EQ(form->lb_selfzb->selectedItems().size(), 1);
        EXPECT_EQ(form->lb_selfzb->row(form->lb_selfzb->selectedItems()[0]), 1);
    }
    // A new draw refills the issue box only, reloaded collections the common indicators only.
    filldraws(s.workdm, {{1, 2, 3}, {4, 5, 6}}, 2024001);
    page->datachanged();
    form->datachanged();
    EXPECT_EQ(form->cb_glqh->count(), 3);
    commonindicators();
    EXPECT_EQ(form->tc_regular->count(), 3);
    ASSERT_EQ(form->sg_zqresult->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(form->sg_zqresult->selectionModel()->selectedRows()[0].row(), 5);
    ASSERT_EQ(form->lb_selfzb->selectedItems().size(), 1);
}

TEST_F(zhform, ARunFillsTheResultPagesInTheirColours)
{
    open(1, 10, 3, true);
    click(form->b_filter);
    EXPECT_EQ(s.zh_result_count, 120);
    EXPECT_TRUE(std::regex_match(form->l_zhgl_tzresult->text().toStdString(),
                                 std::regex("投注结果：共120注  耗时[0-9]+微秒")));
    EXPECT_EQ(form->resultmodel->rowCount(), 120);
    EXPECT_EQ(form->resultmodel->columnCount(), 4);
    EXPECT_EQ(form->resultmodel->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "号1");
    EXPECT_EQ(form->resultmodel->index(0, 0).data().toString(), "第1条");
    EXPECT_EQ(form->resultmodel->index(119, 3).data().toString(), "10");
    EXPECT_EQ(form->resultmodel->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(251, 232, 210));
    EXPECT_EQ(form->resultmodel->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::blue));
    EXPECT_EQ(form->resultmodel->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(206, 255, 255));
    EXPECT_TRUE(form->b_contfilter->isEnabled());
    EXPECT_EQ(form->l_zh_pageinfo->text(), "第1页/ 1页");
    savescreenshot(*form, "f_zh_result");

    s.zh_result_count = 25001;
    page->showresultpage();
    form->showstate();
    click(form->b_zh_nextpage);
    click(form->b_zh_nextpage);
    click(form->b_zh_nextpage);
    // Page 3 holds groups 20001 to 25001 at 10000 a page.
    EXPECT_EQ(form->l_zh_pageinfo->text(), "第3页/ 3页");
    ASSERT_EQ(form->resultmodel->rowCount(), 5001);
    EXPECT_EQ(form->resultmodel->index(0, 0).data().toString(), "第20001条");
    EXPECT_EQ(form->resultmodel->index(5000, 0).data().toString(), "第25001条");
    s.zh_result_count = 20001; // one group on the last page
    click(form->b_zh_lastpage);
    ASSERT_EQ(form->resultmodel->rowCount(), 1);
    EXPECT_EQ(form->resultmodel->index(0, 0).data().toString(), "第20001条");
    s.zh_result_count = 25001;
    click(form->b_zh_firstpage);
    EXPECT_EQ(form->resultmodel->rowCount(), 10000);
    click(form->b_zh_lastpage);
    click(form->b_zh_priorpage);
    EXPECT_EQ(form->l_zh_pageinfo->text(), "第2页/ 3页");
}

TEST_F(zhform, TheCommonIndicatorGridAnswersTheMouse)
{
    open(1, 10, 3, true);
    commonindicators();
    ASSERT_EQ(form->tc_regular->count(), 3);
    EXPECT_EQ(form->tc_regular->tabText(0), "形态");
    EXPECT_EQ(form->tc_regular->tabText(2), "取值汇总");
    EXPECT_EQ(form->regulargrid.getcelltext(1, 2), "奇数个数");

    clickcell(0, 2);
    EXPECT_EQ(page->tloadzbinfo[0].selected, 1);
    clickcell(4, 3);
    EXPECT_EQ(page->tloadzbinfo[1].tolerance, 1);
    EXPECT_EQ(form->regulargrid.cell(0, 2).tileindex, 1);
    EXPECT_EQ(notes.sounds.back(), s.path("sound/start.wav"));
    clickcell(0, 1); // a group header does nothing
    EXPECT_EQ(notes.sounds.size(), 2u);
    savescreenshot(*form, "f_zh_common");

    const trect e = form->regulargrid.extent(0, 3);
    QTest::mouseMove(form->i_loadzb->canvas(), QPoint(e.left + 5, e.top + 5));
    QApplication::processEvents();
    EXPECT_EQ(form->i_loadzb->canvas()->toolTip(), "勾选此处,将跨度纳入过滤条件");

    QWheelEvent down(QPointF(e.left + 5, e.top + 5), QPointF(), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(form->i_loadzb->canvas(), &down);
    EXPECT_EQ(form->sb_loadzb_v->value(), std::min(6, 1 + QApplication::wheelScrollLines()));
    form->sb_loadzb_v->setValue(6);
    form->tc_regular->setCurrentIndex(1);
    EXPECT_EQ(form->sb_loadzb_v->value(), 4);
    EXPECT_EQ(form->regulargrid.getcelltext(0, 1), "和值");

    whenshown<Tf_hint>(forms.f_hint, [](Tf_hint& h) {
        EXPECT_TRUE(h.m_hint->toPlainText().startsWith("常用指标中，总共选定条件：1个，其中有1个条件未取值"));
    });
    QTest::mouseClick(form->tc_regular, Qt::LeftButton, {}, form->tc_regular->tabRect(2).center());
    EXPECT_EQ(form->sb_loadzb_v->value(), 4); // 取值汇总 leaves the bar

    // The horizontal bar runs from 1, also when the grid fits.
    EXPECT_EQ(form->sb_loadzb_h->minimum(), 1);
    EXPECT_GE(form->sb_loadzb_h->maximum(), 1);
    EXPECT_EQ(form->sb_loadzb_h->singleStep(), 10);
    EXPECT_EQ(form->sb_loadzb_h->pageStep(), 50);
}

TEST_F(zhform, TakingACommonIndicatorsValuesLeavesTheCursorOnTheLastDraw)
{
    open(1, 10, 3, true, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    commonindicators();
    s.workdm.setrecno(1);
    whenshown<Tf_getchoiceextend_plus>(forms.f_getchoiceextend_plus, [](Tf_getchoiceextend_plus& p) {
        EXPECT_EQ(p.windowTitle(), "奇数个数(取值选择)");
        EXPECT_FALSE(p.cb_selfzbrc->isVisible());
        p.checkvalue(p.minvalue);
        click(p.b_ok);
    });
    clickcell(2, 2);
    EXPECT_EQ(page->tloadzbinfo[0].values.size(), 1u);
    EXPECT_EQ(s.workdm.recno(), 3);
}

TEST_F(zhform, TheChangeBusRefillsAndResets)
{
    open(1, 10, 3, true, {{1, 2, 3}, {4, 5, 6}});
    ASSERT_EQ(form->cb_glqh->count(), 3);
    EXPECT_EQ(form->cb_glqh->itemText(0), "2024001");
    EXPECT_EQ(form->cb_glqh->itemText(2), "未开奖期");
    EXPECT_EQ(form->cb_glqh->currentText(), "未开奖期");
    form->cb_glqh->setCurrentIndex(1);
    EXPECT_EQ(page->cb_glqh, "2024002");

    click(form->b_filter);
    ASSERT_EQ(s.zh_result_count, 120);
    s.curdatainfo().str_playway_name = "任选玩法";
    page->playwaychanged();
    form->playwaychanged();
    EXPECT_TRUE(form->gb_rx->isVisible());
    EXPECT_EQ(form->resultmodel->rowCount(), 0);
    s.curdatainfo().str_playway_name = "";
    page->playwaychanged();
    form->playwaychanged();
    EXPECT_FALSE(form->gb_rx->isVisible());

    struct tshownwindows final : tzhwindows {
        std::string shown;
        bool hasfxdtab(const std::string&) const override { return true; }
        void showfxdtab(const std::string& tab) override { shown = tab; }
        void analysezb(const std::string&, const std::string&) override {}
    } windows;
    form->windows = &windows;
    form->links[6]->setEnabled(true);
    QTest::mouseClick(form->links[6], Qt::RightButton); // a click is the left button's
    EXPECT_EQ(windows.shown, "");
    QTest::mouseClick(form->links[6], Qt::LeftButton);
    EXPECT_EQ(windows.shown, "ts_ver_zsd");
    form->windows = nullptr;
}

// The issue box shows the item its stored text names, as a match of the text through the box
// finds it (none: the box as the refill left it), on a list ascending, with an issue twice,
// and out of order; the stored text stays as it was.
TEST_F(zhform, TheIssueBoxShowsTheItemItsStoredTextNames)
{
    open(1, 10, 3, true, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 5, 9}});
    const std::vector<std::vector<int32_t>> orders = {
        {2024001, 2024002, 2024003, 2024004},
        {2024001, 2024002, 2024002, 2024004},
        {2024004, 2024001, 2024003, 2024002},
    };
    const std::vector<std::string> texts = {"未开奖期", "2024001", "2024002", "2024003", "2024004", "2024005",
                                            "2023999", "02024001", "2024x", "", " 2024002", "-1"};
    for (const auto& issues : orders) {
        for (int32_t r = 1; r <= 4; ++r)
            s.workdm.editrecord(r).fields[0] = issues[static_cast<std::size_t>(r - 1)];
        page->datachanged();
        for (const std::string& text : texts) {
            SCOPED_TRACE(std::to_string(issues[2]) + " " + text);
            page->cb_glqh = text;
            form->datachanged();
            const int expected = form->cb_glqh->findText(QString::fromStdString(text));
            if (expected >= 0) {
                EXPECT_EQ(form->cb_glqh->currentIndex(), expected);
            }
            EXPECT_EQ(page->cb_glqh, text);
        }
    }
    page->cb_glqh = "未开奖期";
    form->datachanged();
    EXPECT_EQ(form->cb_glqh->currentIndex(), 4);
    EXPECT_EQ(form->cb_glqh->currentText(), "未开奖期");
}

} // namespace
