// The prediction page through its controls: runs on a new start issue or tick, the tabs a
// kind shows, the scheme list and editor, conditions handed to the number-group page and
// the error history in the analysis window.
#include "f_fwfs.h"
#include "f_mlszh_set.h"
#include "f_predict.h"
#include "f_selfsh_set.h"
#include "f_zbchoose.h"
#include "f_tjfz.h"
#include "f_zbpxz.h"
#include "f_zh.h"
#include "predict_testing.h"
#include "u_groupforms.h"
#include "u_indicatorforms.h"
#include "u_mlszhset.h"
#include "u_predictgrid.h"
#include "u_zh.h"
#include "u_zhcondforms.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

void click(QAbstractButton* b)
{
    const bool boxed = qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, boxed ? QPoint(6, b->height() / 2) : b->rect().center());
}

void choose(QComboBox* c, int index)
{
    c->setFocus();
    while (c->currentIndex() != index)
        QTest::keyClick(c, c->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
}

std::vector<std::string> lines(const QListWidget* list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i)
        out.push_back(list->item(i)->text().toStdString());
    return out;
}

class predictform : public predicttest {
protected:
    std::unique_ptr<QWidget> owner;
    tindicatorforms forms;
    tgroupforms groupforms; // the group-list dialogs the page shares
    std::unique_ptr<tzhpage> zhpage;
    std::unique_ptr<Tf_zh> zh;
    std::unique_ptr<Tf_predict> page;

    void SetUp() override
    {
        ensureqtapp();
        owner = std::make_unique<QWidget>();
        forms.create(pub, owner.get());
        groupforms.create(pub, forms.f_hint, owner.get());
    }
    void TearDown() override
    {
        page.reset();
        pub.zhadder = nullptr;
        zh.reset();
        owner.reset();
    }

    Tf_predict& open(std::vector<tmlszh_fa> schemes = {schemeA()})
    {
        pub.mlszh_fa_list = std::move(schemes);
        page = std::make_unique<Tf_predict>(pub, forms);
        page->resize(1200, 600);
        page->wm_playwaychanged();
        page->wm_datachanged();
        page->show();
        QApplication::processEvents();
        return *page;
    }
    // The number-group page the conditions go to.
    Tf_zh& openzh()
    {
        zhpage = std::make_unique<tzhpage>(pub);
        zhpage->formcreate();
        zh = std::make_unique<Tf_zh>(*zhpage, forms, groupforms);
        pub.zhadder = zh.get();
        page->zh = zh.get();
        return *zh;
    }
    const tfxgrid& grid(tpredicttab tab) const { return page->grid(tab); }
    // A right click on a grid cell: the cell is remembered and the menu pops up.
    void rightclick(QTableView* view, int col, int row, QMenu* menu)
    {
        const QPoint at = view->visualRect(view->model()->index(row, col)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &event);
        QApplication::processEvents();
        menu->hide();
    }
};

TEST_F(predictform, TheKillFixTabRunsOnEveryChange)
{
    drawsA();
    Tf_predict& p = open();
    EXPECT_EQ(p.pc_predict->tabText(0), "魔力定杀组合");
    EXPECT_FALSE(p.pc_predict->isTabVisible(2)) << "no break groups for lotto";
    EXPECT_EQ(p.cb_mlszh_qsq->count(), 8);
    EXPECT_EQ(p.cb_mlszh_qsq->currentText(), "2024001") << "the newest 100, or from the first";
    EXPECT_EQ(lines(p.clb_mlszh), (std::vector<std::string>{"1：公式法杀全码", "2：公式法定和尾"}));
    EXPECT_EQ(p.curfa(), 0);

    click(p.b_mlszh_start); // no scheme selected in the list yet, but one is current
    choose(p.cb_mlszh_qsq, 4);
    const tfxgrid& g = grid(tpredicttab::mlszh);
    ASSERT_EQ(g.rowcount, 9);
    EXPECT_EQ(g.cell(5, 6), "75%");
    EXPECT_EQ(g.cell(7, 5), "8");
    EXPECT_TRUE(p.b_mlszh_tjz->isEnabled());
    EXPECT_TRUE(p.n_mlszh_tj->isEnabled());
    EXPECT_EQ(pub.workdm.recordcount(), 8);
    const QFontMetrics fm(p.sg_mlszh->font());
    EXPECT_EQ(p.sg_mlszh->columnWidth(3), 2);
    EXPECT_EQ(p.sg_mlszh->columnWidth(4), fm.horizontalAdvance(QString::fromStdString(g.cell(4, 0))) + 5)
        << "a value column is as wide as its header + 5";
    EXPECT_EQ(p.sg_mlszh->columnWidth(5), fm.horizontalAdvance(" 正确 ") + 5);
    EXPECT_TRUE(savescreenshot(p, "f_predict_mlszh"));

    click(p.cb_mlszh_showzbz);
    EXPECT_EQ(grid(tpredicttab::mlszh).cell(8, 2), "正确 <值: 4>");
    p.clb_mlszh->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(grid(tpredicttab::mlszh).colcount, 6) << "the unticked item left the run";
    EXPECT_EQ(pub.mlszh_fa_list[0].items[1].enabled, 0);
    EXPECT_TRUE(notes.messages.empty());
}

// Ten numbers a draw are wider than the seven the draw column is laid out for: each column
// grows just enough to show its texts whole, and never below the width it is given.
TEST_F(predictform, MagicGroupColumnsShowTheirTextsWhole)
{
    setkind(1, true, 10);
    std::vector<std::vector<int32_t>> draws;
    for (int i = 0; i < 8; ++i) {
        std::vector<int32_t> d(10);
        for (int k = 0; k < 10; ++k)
            d[static_cast<std::size_t>(k)] = (k + i) % 10 + 1;
        draws.push_back(d);
    }
    filldraws(pub.workdm, draws, 2024001);
    Tf_predict& p = open();
    p.pc_predict->setCurrentWidget(p.ts_mldz);
    choose(p.cb_mldz_dzgs, 4);
    click(p.b_mldz_start);
    const tfxgrid& g = grid(tpredicttab::mldz);
    ASSERT_GT(g.rowcount, 5);
    const QFontMetrics fm(p.sg_mldz->font());
    EXPECT_GE(p.sg_mldz->columnWidth(2), fm.horizontalAdvance(" 01 02 03 04 05 06 07 "));
    for (int32_t c = 0; c < g.colcount; ++c)
        for (int32_t r = 0; r < g.rowcount; ++r) {
            const QString cell = QString::fromStdString(g.cell(c, r));
            const int needed = predictgroupcell(tpredicttab::mldz, g, c, r)
                                   ? fm.horizontalAdvance("01 ") * static_cast<int>((cell.trimmed().size() + 2) / 3) +
                                         fm.horizontalAdvance("01")
                                   : fm.horizontalAdvance(cell);
            EXPECT_LE(needed, p.sg_mldz->columnWidth(c)) << c << " " << r << " " << g.cell(c, r);
        }
    EXPECT_TRUE(savescreenshot(p, "f_predict_mldz_ten"));
}

TEST_F(predictform, TheBreakGroupTabShowsForThreeDigitPositions)
{
    drawsB();
    Tf_predict& p = open({});
    EXPECT_TRUE(p.pc_predict->isTabVisible(2));
    choose(p.cb_faz_to, 0);
    p.pc_predict->setCurrentWidget(p.ts_dz);
    choose(p.cb_dz_qsq, 3);
    EXPECT_EQ(grid(tpredicttab::dz).cell(5, 3), "024");
    EXPECT_EQ(grid(tpredicttab::dz).cell(4, 4), "50%");
    EXPECT_TRUE(savescreenshot(p, "f_predict_dz"));
    p.pc_predict->setCurrentWidget(p.ts_mldz);
    choose(p.cb_mldz_faz_to, 0);
    choose(p.cb_mldz_dzgs, 1);
    choose(p.cb_mldz_qsq, 3);
    EXPECT_EQ(grid(tpredicttab::mldz).cell(5, 3), "00 02");
    EXPECT_TRUE(p.n_mldz_sjfx->isEnabled());
    EXPECT_TRUE(savescreenshot(p, "f_predict_mldz"));

    // 当前列数据分析 on a group column: the message.
    rightclick(p.sg_mldz, 5, 1, p.pm_mldz);
    EXPECT_EQ(p.clickcol, 5);
    p.n_mldz_sjfx->trigger();
    EXPECT_EQ(notes.messages.back(), mldz_colmessage);

    // 历史容错 of the break groups in the analysis window; the working draws come back.
    std::string caption;
    whenvisible<Tf_zbpxz>(forms.f_zbpxz, [&caption](Tf_zbpxz& w) {
        caption = w.windowTitle().toStdString();
        EXPECT_TRUE(savescreenshot(w, "f_predict_dz_history"));
    });
    p.pc_predict->setCurrentWidget(p.ts_dz);
    click(p.b_dz_history_rc);
    EXPECT_EQ(caption, "断组方案组(方案1至方案1)历史容错情况(即错误个数)");
    EXPECT_EQ(pub.workdm.recordcount(), 5);
    EXPECT_EQ(pub.workdm.record(4).fields[1], 9);

    // A lotto kind after a kind change hides the tab again.
    drawsA();
    p.wm_playwaychanged();
    EXPECT_FALSE(p.pc_predict->isTabVisible(2));
}

TEST_F(predictform, TheEditorAddsARandomFormulaItemAndTheListFollows)
{
    drawsA();
    Tf_predict& p = open();
    p.f_mlszh_set->randgs = [] { return randgsplain({0, 0, 0, 0, 0, 0}); };
    whenvisible<Tf_mlszh_set>(p.f_mlszh_set, [](Tf_mlszh_set& d) {
        d.e_fa_name->setText("新方案");
        click(d.b_add);
        EXPECT_TRUE(savescreenshot(d, "f_mlszh_set"));
        click(d.b_ok);
    });
    click(p.b_mlszh_addfa);
    ASSERT_EQ(pub.mlszh_fa_list.size(), 2u);
    const tmlszh_fa& added = pub.mlszh_fa_list[1];
    EXPECT_EQ(added.name, "新方案");
    ASSERT_EQ(added.count, 1);
    EXPECT_EQ(added.items[0].gs,
              "[q]((0*ref(z_hw,1))+(0*ref(z_hw,2))+(0*ref(z_hw,3))+(0*ref(z_hw,4))+(0*ref(z_hw,5))+(0*ref(z_hw,6)))%10+1");
    EXPECT_EQ(notes.messages, (std::vector<std::string>{mlszh_randnotice, mlszh_rangediffers}));
    EXPECT_EQ(p.curfa(), 1);
    EXPECT_EQ(lines(p.clb_mlszh), std::vector<std::string>{"1：公式法杀全码"});
    EXPECT_EQ(grid(tpredicttab::mlszh).colcount, 6) << "the new scheme ran";
    // A line chosen with the keyboard becomes the current scheme, as a clicked one does.
    QTest::keyClick(p.lb_mlszh, Qt::Key_Up);
    EXPECT_EQ(p.curfa(), 0);
    EXPECT_EQ(lines(p.clb_mlszh), (std::vector<std::string>{"1：公式法杀全码", "2：公式法定和尾"}));
    EXPECT_EQ(grid(tpredicttab::mlszh).colcount, 9);
    QTest::keyClick(p.lb_mlszh, Qt::Key_Down);
    EXPECT_EQ(p.curfa(), 1);

    // 复制 with two lines selected.
    whenvisible<Tf_mlszh_set>(p.f_mlszh_set, [](Tf_mlszh_set& d) {
        EXPECT_EQ(lines(d.lb_mlszh)[1],
                  "类别：指标定值 指标名：和尾（指标代码：z_hw）  方式：公式算法（，公式代码：ref(z_hw,1)） 值范围：0-9，状态：可用");
        d.lb_mlszh->selectAll();
        click(d.b_copy);
        d.lb_mlszh->clearSelection();
        d.lb_mlszh->setCurrentRow(1);
        click(d.b_copy);
        click(d.b_cancel);
    });
    p.lb_mlszh->setCurrentRow(0);
    p.lb_mlszhClick();
    click(p.b_mlszh_modifyfa);
    EXPECT_EQ(notes.messages.back(), mlszh_selectone);
    EXPECT_EQ(pub.mlszh_fa_list[0].count, 2) << "Cancel keeps the scheme";

    // Deleting the last scheme selects the one before; after 清除, 修改 has nothing to edit.
    p.lb_mlszh->setCurrentRow(1);
    p.lb_mlszhClick();
    notes.answers.push_back(tanswer::yes);
    click(p.b_mlszh_delete);
    EXPECT_EQ(pub.mlszh_fa_list.size(), 1u);
    EXPECT_EQ(p.curfa(), 0);
    EXPECT_EQ(p.lb_mlszh->currentRow(), 0);
    QTest::mousePress(p.b_gl, Qt::LeftButton);
    EXPECT_TRUE(p.pm_mlszh_fa->isVisible()) << "更多 opens its menu as it goes down";
    p.pm_mlszh_fa->hide();
    QTest::mouseRelease(p.b_gl, Qt::LeftButton);
    notes.answers.push_back(tanswer::yes);
    p.n_mlszh_clear->trigger();
    EXPECT_TRUE(pub.mlszh_fa_list.empty());
    EXPECT_EQ(p.clb_mlszh->count(), 0);
    click(p.b_mlszh_modifyfa);
    EXPECT_EQ(notes.messages.back(), modifyfa_none);
    EXPECT_FALSE(p.n_mlszh_clone->isEnabled());
}

TEST_F(predictform, TheEditorAddsAnIndicatorItemAndModifiesItems)
{
    drawsA();
    Tf_predict& p = open({});
    Tf_mlszh_set& d = *p.f_mlszh_set;
    d.randgs = [] { return randgsplain({0, 0, 0, 0, 0, 0}); };
    d.data.fa = tmlszh_fa{};
    d.show();
    // 指标杀值 by the magic method: the chooser, then the range its values span.
    click(d.rb_zbsz);
    click(d.rb_mls);
    d.cb_mlszh_index->setCurrentIndex(2);
    std::string rangefrom, rangeto;
    whenvisible<Tf_zbchoose>(forms.f_zbchoose, [](Tf_zbchoose& c) {
        c.e_zbcode->setText("z_num 1");
        c.e_zbname->setText(" 一位 ");
        c.accept();
    });
    whenvisible<Tf_selfsh_set>(forms.f_selfsh_set, [&](Tf_selfsh_set& r) {
        rangefrom = r.cb_qzfrom->currentText().toStdString();
        rangeto = r.cb_qzto->currentText().toStdString();
        r.accept();
    });
    click(d.b_add);
    ASSERT_EQ(d.data.fa.count, 1);
    EXPECT_EQ(rangefrom, "1");
    EXPECT_EQ(rangeto, "6");
    EXPECT_EQ(lines(d.lb_mlszh)[0], "类别：指标杀值 指标名：一位（指标代码：z_num1）  方式：魔力算法（智算） 值范围：1-6，状态：可用");

    // A 定全码 formula item, then its 修改 with an empty code: a generated one.
    click(d.rb_dd);
    click(d.rb_gss);
    click(d.b_add);
    ASSERT_EQ(d.data.fa.count, 2);
    d.lb_mlszh->setCurrentRow(1);
    d.lb_mlszhClick();
    EXPECT_TRUE(d.rb_dd->isChecked()) << "the item's category is shown, so 修改 keeps it";
    // With two lines selected the editor shows the one clicked last.
    const auto clickline = [&d](int row, Qt::KeyboardModifiers keys) {
        QTest::mouseClick(d.lb_mlszh->viewport(), Qt::LeftButton, keys,
                          d.lb_mlszh->visualItemRect(d.lb_mlszh->item(row)).center());
    };
    clickline(1, {});
    clickline(0, Qt::ShiftModifier);
    ASSERT_EQ(d.lb_mlszh->selectedItems().size(), 2);
    EXPECT_TRUE(d.rb_zbsz->isChecked());
    EXPECT_TRUE(d.rb_mls->isChecked());
    clickline(1, {});
    EXPECT_TRUE(d.rb_dd->isChecked());
    QTest::keyClick(d.lb_mlszh, Qt::Key_Up);
    EXPECT_TRUE(d.rb_zbsz->isChecked()) << "a line chosen with the keyboard shows its item";
    clickline(1, {});
    EXPECT_TRUE(d.rb_dd->isChecked());
    d.e_gs_code->clear();
    d.e_gs_caption->setText(" 零 ");
    notes.messages.clear();
    click(d.b_modify);
    EXPECT_EQ(notes.messages.front(), mlszh_randempty);
    EXPECT_EQ(d.data.fa.items[1].kind, mlszh_dqm);
    EXPECT_EQ(d.data.fa.items[1].gs_caption, "零");
    EXPECT_EQ(mlszhitemtext(d.data.fa.items[1], 2), "2：零定全码");
    // A quick formula that the reader refuses is not stored.
    d.lb_mlszh->setCurrentRow(1);
    d.e_gs_code->setText("[q]((");
    click(d.b_modify);
    EXPECT_EQ(notes.messages.back(), "简易公式有误！");
    EXPECT_EQ(d.data.fa.items[1].gs.substr(0, 4), "[q](");
    EXPECT_NE(d.data.fa.items[1].gs, "[q]((");
    // Up, down, delete of selected lines.
    d.lb_mlszh->setCurrentRow(1);
    click(d.b_up);
    EXPECT_EQ(d.data.fa.items[0].kind, mlszh_dqm);
    EXPECT_EQ(d.lb_mlszh->currentRow(), 0);
    d.lb_mlszh->selectAll();
    click(d.b_delete);
    EXPECT_EQ(d.data.fa.count, 0);
    // A full scheme refuses 添加.
    d.data.fa.count = mlszh_maxitems;
    click(d.rb_bdws);
    click(d.b_add);
    EXPECT_EQ(notes.messages.back(), mlszh_full);
    EXPECT_EQ(d.data.fa.count, mlszh_maxitems);
    d.hide();
}

TEST_F(predictform, ForecastsBecomeConditionsOfTheNumberGroupPage)
{
    drawsA();
    Tf_predict& p = open();
    Tf_zh& z = openzh();
    choose(p.cb_mlszh_qsq, 4);

    // 形成条件组: the group editor with one row per ticked item.
    std::vector<std::string> editorlines;
    whenvisible<Tf_tjfz>(z.condforms->f_tjfz, [&editorlines](Tf_tjfz& d) {
        editorlines = lines(d.lb_tjfz);
        d.accept();
    });
    click(p.b_mlszh_tjz);
    EXPECT_EQ(editorlines, (std::vector<std::string>{"号码<3>是否滤除(结果:0代表滤除,1代表保留) 取值：0 ", "和尾 取值：8 "}));
    EXPECT_EQ(pub.selfzb_count, 1);
    EXPECT_EQ(notes.messages.back(), tjz_done);
    EXPECT_EQ(z.PageControl2->currentWidget(), z.ts_zh_selfzb);
    z.PageControl2->setCurrentIndex(0);

    // 当前魔力定杀形成条件 in the first item's value column, no tolerance.
    rightclick(p.sg_mlszh, 4, 2, p.pm_mlszh);
    notes.answers.push_back(tanswer::no);
    p.n_mlszh_tj->trigger();
    EXPECT_EQ(notes.questions.back(), "是否进行容错?");
    EXPECT_EQ(pub.selfzb_count, 2);
    EXPECT_EQ(pub.selfzb_list[2].code, "e_hmzh(0,3)");
    EXPECT_EQ(pub.selfzb_list[2].tolerance, 0);
    EXPECT_EQ(z.lb_selfzb->item(1)->text().toStdString(), "号码<3>是否滤除(结果:0代表滤除,1代表保留) 取值: 0 ");
    EXPECT_EQ(z.PageControl2->currentWidget(), z.ts_zh_selfzb);
    EXPECT_EQ(notes.messages.back(),
              "已将“1：杀全码”预测期的推荐数据转换成过滤条件，可在超强组号中的自定义指标列表中查看。");
    // Column 2 is no item: nothing happens.
    const std::size_t asked = notes.questions.size();
    rightclick(p.sg_mlszh, 2, 2, p.pm_mlszh);
    p.n_mlszh_tj->trigger();
    EXPECT_EQ(notes.questions.size(), asked);
    EXPECT_EQ(pub.selfzb_count, 2);
    // A full table refuses the row.
    pub.selfzb_count = selfzb_rows;
    rightclick(p.sg_mlszh, 4, 2, p.pm_mlszh);
    notes.answers.push_back(tanswer::no);
    const std::string before = notes.messages.back();
    p.n_mlszh_tj->trigger();
    EXPECT_EQ(pub.selfzb_count, selfzb_rows);
    EXPECT_NE(notes.messages.back(), before);
    EXPECT_EQ(notes.messages.back().find("已将"), std::string::npos);
}

TEST_F(predictform, TheKillFixHistoryOpensTheAnalysisWindow)
{
    drawsA();
    Tf_predict& p = open();
    choose(p.cb_mlszh_qsq, 4);
    pub.workdm.setrecno(6);
    std::string caption;
    int32_t shown = 0;
    whenvisible<Tf_zbpxz>(forms.f_zbpxz, [&](Tf_zbpxz& w) {
        caption = w.windowTitle().toStdString();
        shown = pub.workdm.recordcount();
    });
    click(p.b_mlszh_history);
    EXPECT_EQ(caption, "魔力杀组合（方案：1,2）历史容错情况（即错误个数）");
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(pub.workdm.recordcount(), 8);
    EXPECT_EQ(pub.workdm.recno(), 6);
}

// The commands on the ticked items read the ticks as they stand: an unticked item is left
// out, and after 清除 (no scheme, no line) nothing opens and nothing is added.
TEST_F(predictform, TheTickedItemCommandsTakeTheTicksAsTheyStand)
{
    drawsA();
    Tf_predict& p = open();
    Tf_zh& z = openzh();
    choose(p.cb_mlszh_qsq, 4);
    // A Tab into the scheme list chooses no scheme and runs nothing.
    QApplication::setActiveWindow(&p);
    p.lb_mlszh->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(p.lb_mlszh->currentRow(), -1);
    EXPECT_EQ(p.curfa(), 0);

    // The space bar unticks the first item, which the group then leaves out.
    p.clb_mlszh->setFocus();
    p.clb_mlszh->setCurrentRow(0);
    QTest::keyClick(p.clb_mlszh, Qt::Key_Space);
    ASSERT_EQ(p.clb_mlszh->item(0)->checkState(), Qt::Unchecked);
    std::vector<std::string> editorlines;
    whenvisible<Tf_tjfz>(z.condforms->f_tjfz, [&editorlines](Tf_tjfz& d) {
        editorlines = lines(d.lb_tjfz);
        d.reject();
    });
    click(p.b_mlszh_tjz);
    EXPECT_EQ(editorlines, std::vector<std::string>{"和尾 取值：8 "});

    notes.answers.push_back(tanswer::yes);
    p.n_mlszh_clear->trigger();
    ASSERT_EQ(p.clb_mlszh->count(), 0);
    int opened = 0;
    whenvisible<Tf_tjfz>(z.condforms->f_tjfz, [&opened](Tf_tjfz& d) {
        ++opened;
        d.reject();
    });
    click(p.b_mlszh_tjz);
    click(p.b_mlszh_history);
    rightclick(p.sg_mlszh, 4, 2, p.pm_mlszh);
    p.n_mlszh_tj->trigger();
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(forms.f_zbpxz->isVisible());
    EXPECT_EQ(pub.selfzb_count, 0);
    EXPECT_TRUE(notes.questions.size() == 1u) << "only 清除 asked";
}

TEST_F(predictform, TheBreakGroupConditionDialog)
{
    drawsB();
    Tf_predict& p = open({});
    openzh();
    choose(p.cb_faz_to, 0);
    p.pc_predict->setCurrentWidget(p.ts_dz);
    choose(p.cb_dz_qsq, 3);
    rightclick(p.sg_dz, 6, 1, p.pm_dz);
    whenvisible<Tf_fwfs>(p.f_fwfs, [](Tf_fwfs& d) {
        EXPECT_EQ(d.Edit3->text(), "1378");
        EXPECT_TRUE(savescreenshot(d, "f_fwfs"));
        click(d.cb_rc);
        click(d.b_ok);
    });
    p.n_dz_tj->trigger();
    ASSERT_EQ(pub.selfzb_count, 1);
    EXPECT_EQ(pub.selfzb_list[1].code, "fw_ljfs(0,2,4,jgf,5,6,9,jgf,1,3,7,8)");
    EXPECT_EQ(pub.selfzb_list[1].values, std::vector<int32_t>{1});
    EXPECT_EQ(pub.selfzb_list[1].tolerance, 1);
    EXPECT_EQ(notes.messages.back(), "过滤条件：分位不定位垃圾复式(024,569,1378) 容错 取值: 1。现已成功导出到超强组号的自定义指标条件中。"
                                     "如果点击超强组号中的过滤按钮即可得到组号结果。");
}

} // namespace
