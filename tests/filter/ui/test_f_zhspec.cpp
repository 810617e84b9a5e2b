// The special-zone tabs through their controls: a blue-number run and its list, the sub-zone
// number choice and run into its grid, and double-zone matching with the prize check.
#include "f_checkreward.h"
#include "f_getchoiceextend.h"
#include "f_getchoiceextend_plus.h"
#include "f_printzh.h"
#include "f_xgzh.h"
#include "f_zbchoose.h"
#include "u_zhresultmenu.h"
#include "f_zh.h"
#include "f_zhfqgl.h"
#include "f_zhlhgl.h"
#include "f_zhsqzh.h"
#include "u_formparts.h"
#include "u_groupforms.h"
#include "zhpage_testing.h"
#include "ziz_modal.h"
#include "ziz_qtapp.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

void click(QAbstractButton* b)
{
    const bool boxed = qobject_cast<QCheckBox*>(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, boxed ? QPoint(6, b->height() / 2) : b->rect().center());
}

class zhspecform : public tzhpagetest {
protected:
    std::unique_ptr<QWidget> owner;
    tindicatorforms forms;
    tgroupforms groupforms; // the group-list dialogs the page shares
    std::unique_ptr<Tf_zh> form;

    void SetUp() override
    {
        ensureqtapp();
        owner = std::make_unique<QWidget>();
        forms.create(s, owner.get());
        groupforms.create(s, forms.f_hint, owner.get());
    }
    void TearDown() override
    {
        form.reset();
        owner.reset();
    }
    Tf_zh& open(int32_t f)
    {
        page_(1, 33, 6, true, {{1, 2, 3, 4, 5, 6, 7, 8}});
        s.fcount = f;
        s.fmin = 1;
        s.fmax = 12;
        s.curcp().zh_label = "红号";
        s.curcp().spec_label = "蓝号";
        s.curcp().hasspec = 1;
        form = std::make_unique<Tf_zh>(*page, forms, groupforms);
        form->resize(1200, 800);
        form->show();
        form->playwaychanged();
        QApplication::processEvents();
        return *form;
    }
    std::vector<std::string> lines(const QListWidget* list) const
    {
        std::vector<std::string> out;
        for (int i = 0; i < list->count(); ++i)
            out.push_back(list->item(i)->text().toStdString());
        return out;
    }
};

TEST_F(zhspecform, BlueRunAndItsList)
{
    open(1);
    Tf_zhlhgl& t = *form->lhgl;
    form->p_hmzh->setCurrentWidget(form->ts_lhgl);
    EXPECT_FALSE(t.rowui[lh_dxq].setting->isEnabled());
    click(t.rowui[lh_dxq].tick);
    EXPECT_TRUE(t.rowui[lh_dxq].setting->isEnabled());
    click(t.rowui[lh_fourjz].tick);
    EXPECT_EQ(t.rowui[lh_fourjz].to->text(), "12");
    click(t.rowui[lh_fourjz].tick);
    const std::size_t sounds = notes.sounds.size();
    click(t.b_bluefilter);
    EXPECT_EQ(lines(t.lb_bluefilter), (std::vector<std::string>{"01", "02", "03", "04", "05", "06"}));
    EXPECT_EQ(t.l_lhgl_tzresult->text(), "过滤结果：共6个");
    EXPECT_EQ(notes.sounds.size(), sounds); // the run ends without a sound
    t.cb_spec_add->setCurrentText("9");
    click(t.b_spec_add);
    EXPECT_EQ(t.lb_bluefilter->count(), 7);
    EXPECT_EQ(t.lb_bluefilter->item(6)->text(), "9");
    click(t.b_spec_delete);
    EXPECT_EQ(notes.messages.back(), "请先在上边的列表中选择一组需要删除的号码");

    // A typed text that is no number: one message, the list and the draws as they were.
    const std::vector<std::string> listed = lines(t.lb_bluefilter);
    const int32_t draws = s.workdm.recordcount();
    click(t.cb_bluercnum);
    const struct {
        QComboBox* box;
        QAbstractButton* button;
        const char* typed;
        const char* message;
    } typed[] = {{t.cb_spec_add, t.b_spec_add, "abc", "'abc' 不是有效的整数值"},
                 {t.cb_spec_add, t.b_spec_add, "", "'' 不是有效的整数值"},
                 {t.combo_bluercnum_from, t.b_bluefilter, "", "'' 不是有效的整数值"},
                 {t.combo_bluercnum_to, t.b_bluefilter, "x", "'x' 不是有效的整数值"}};
    for (const auto& c : typed) {
        const QString was = c.box->currentText();
        c.box->lineEdit()->selectAll();
        QTest::keyClick(c.box->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(c.box->lineEdit(), c.typed);
        notes.messages.clear();
        click(c.button);
        EXPECT_EQ(notes.messages, (std::vector<std::string>{c.message})) << c.typed;
        EXPECT_EQ(lines(t.lb_bluefilter), listed) << c.typed;
        EXPECT_EQ(s.workdm.recordcount(), draws) << c.typed;
        c.box->setCurrentText(was);
    }
    savescreenshot(*form, "f_zh_bluefilter");
}

TEST_F(zhspecform, BlueValueListAndConditionFile)
{
    open(1);
    Tf_zhlhgl& t = *form->lhgl;
    form->p_hmzh->setCurrentWidget(form->ts_lhgl);
    click(t.rowui[lh_c3ys].tick);
    whenvisible<Tf_getchoiceextend_plus>(forms.f_getchoiceextend_plus, [](Tf_getchoiceextend_plus& p) {
        EXPECT_EQ(p.e_zbmm->text(), "蓝号除3余数");
        EXPECT_EQ(p.minvalue, 1); // the one draw's special number is 7
        p.checkvalue(1);
        click(p.b_ok);
    });
    click(t.rowui[lh_c3ys].pick);
    EXPECT_EQ(static_cast<QLineEdit*>(t.rowui[lh_c3ys].setting)->text().toStdString(), "1 ");
    click(t.b_bluefilter);
    EXPECT_EQ(lines(t.lb_bluefilter), (std::vector<std::string>{"01", "04", "07", "10"}));

    notes.files.push_back(dir.file("save/blue"));
    click(t.b_lhgl_savecond);
    click(t.rowui[lh_c3ys].tick);
    EXPECT_FALSE(t.rowui[lh_c3ys].pick->isEnabled());
    notes.files.push_back(dir.file("save/blue.lzh"));
    click(t.b_lhgl_loadcond);
    EXPECT_TRUE(t.rowui[lh_c3ys].tick->isChecked());
    EXPECT_TRUE(t.rowui[lh_c3ys].pick->isEnabled());
    EXPECT_EQ(t.lb_bluefilter->count(), 0); // a load starts from 重置

    // 添加 with a code that does not compile: its message, and the chooser keeps the long caption.
    whenvisible<Tf_zbchoose>(forms.f_zbchoose, [](Tf_zbchoose& c) {
        c.e_zbcode->setText("nosuch(");
        click(c.b_ok);
    });
    click(t.b_lhgl_selfzb_add);
    EXPECT_EQ(notes.messages.back(), "无权限使用该指标，或指标有误");
    EXPECT_EQ(forms.f_zbchoose->windowTitle(), "指标选择(请选择只与蓝号相关的指标)");
    EXPECT_EQ(s.lhselfzb_count, 0);

    // 修改 of a row whose line is current but not selected asks for a line first.
    s.lhselfzb_count = 1;
    s.lhselfzb_list[1] = {};
    s.lhselfzb_list[1].name = s.lhselfzb_list[1].code = "f_num1";
    page->lb_lhgl_selfzb = {"f_num1 取值: "};
    t.showstate();
    t.lb_lhgl_selfzb->setCurrentRow(0);
    t.lb_lhgl_selfzb->clearSelection();
    whenvisible<Tf_getchoiceextend_plus>(forms.f_getchoiceextend_plus,
                                         [](Tf_getchoiceextend_plus& p) { click(p.b_cancel); }, 0);
    click(t.b_lhgl_selfzb_modify);
    EXPECT_EQ(notes.messages.back(), "请先在自定义指标列表框中选择一项要修改的条件");
}

// A tick box, 总容错 or a value list changes only its row: the line chosen in each list (and
// the row chosen in the sub-zone grid) stays chosen, and 加到预测区 then takes it.
TEST_F(zhspecform, RowControlsLeaveTheChosenLinesChosen)
{
    const auto chooseline = [](QListWidget* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    const auto chosen = [](const QListWidget* list) {
        const QList<QListWidgetItem*> items = list->selectedItems();
        return items.size() == 1 ? list->row(items[0]) : -1;
    };
    // Each row control on and off, 总容错 on and off, and a value list with OK and with 取消.
    const auto everycontrol = [this](std::vector<QAbstractButton*> ticks, QAbstractButton* rc, QAbstractButton* pick,
                                     const std::function<void(const char*)>& check) {
        for (QAbstractButton* tick : ticks) {
            click(tick);
            check("tick on");
            click(tick);
            check("tick off");
        }
        click(rc);
        check("总容错 on");
        click(rc);
        check("总容错 off");
        click(ticks[0]);
        for (const bool ok : {true, false}) {
            bool shown = false;
            whenvisible<Tf_getchoiceextend_plus>(forms.f_getchoiceextend_plus, [ok, &shown](Tf_getchoiceextend_plus& p) {
                shown = true;
                if (ok) {
                    p.checkvalue(p.minvalue);
                    click(p.b_ok);
                } else {
                    click(p.b_cancel);
                }
            });
            click(pick);
            EXPECT_TRUE(shown);
            check(ok ? "... OK" : "... 取消");
        }
        click(ticks[0]);
    };

    open(1);
    {
        Tf_zhlhgl& t = *form->lhgl;
        form->p_hmzh->setCurrentWidget(form->ts_lhgl);
        click(t.b_bluefilter);
        ASSERT_EQ(t.lb_bluefilter->count(), 12);
        s.lhselfzb_count = 2;
        s.lhselfzb_list[1] = s.lhselfzb_list[2] = {};
        s.lhselfzb_list[1].name = s.lhselfzb_list[1].code = "f_num1";
        s.lhselfzb_list[2].name = s.lhselfzb_list[2].code = "f_num1";
        page->lb_lhgl_selfzb = {"f_num1 取值: ", "f_num1 取值: "};
        t.showstate();
        chooseline(t.lb_bluefilter, 4);
        chooseline(t.lb_lhgl_selfzb, 1);
        everycontrol({t.rowui[lh_c3ys].tick, t.rowui[lh_dxq].tick, t.rowui[lh_fourjz].tick}, t.cb_bluercnum,
                     t.rowui[lh_c3ys].pick, [&](const char* what) {
                         EXPECT_EQ(chosen(t.lb_bluefilter), 4) << what;
                         EXPECT_EQ(chosen(t.lb_lhgl_selfzb), 1) << what;
                     });
        t.pm_lhgl_result->findChild<QAction*>("n_lhgl_1")->trigger();
        ASSERT_EQ(s.workdm.record(s.workdm.recordcount()).fields[0], qh_predict);
        EXPECT_EQ(s.workdm.record(s.workdm.recordcount()).fields[7], 5);
        t.pm_lhgl_result->findChild<QAction*>("n_lhgl_2")->trigger();
    }
    open(2);
    {
        Tf_zhfqgl& t = *form->fqgl;
        form->p_hmzh->setCurrentWidget(form->ts_fqgl);
        click(t.b_fqgl_start);
        ASSERT_GE(t.sg_fqresult->model()->rowCount(), 4);
        s.fqselfzb_count = 2;
        s.fqselfzb_list[1] = s.fqselfzb_list[2] = {};
        s.fqselfzb_list[1].name = s.fqselfzb_list[1].code = "f_num1";
        s.fqselfzb_list[2].name = s.fqselfzb_list[2].code = "f_num2";
        page->lb_fqgl_selfzb = {"f_num1 取值: ", "f_num2 取值: "};
        t.showstate();
        const QModelIndex cell = t.sg_fqresult->model()->index(3, 1);
        QTest::mouseClick(t.sg_fqresult->viewport(), Qt::LeftButton, {}, t.sg_fqresult->visualRect(cell).center());
        chooseline(t.lb_fqgl_selfzb, 1);
        const auto chosenrow = [&t] {
            const QModelIndexList rows = t.sg_fqresult->selectionModel()->selectedRows();
            return rows.size() == 1 ? rows[0].row() : -1;
        };
        everycontrol({t.rowui[0].tick, t.rowui[2].tick, t.rowui[4].tick}, t.cb_fqgl_rcnum, t.rowui[0].pick,
                     [&](const char* what) {
                         EXPECT_EQ(chosenrow(), 3) << what;
                         EXPECT_EQ(chosen(t.lb_fqgl_selfzb), 1) << what;
                     });
        // 副区可选号码 (OK and 取消) rewrites its memo only.
        for (const bool ok : {true, false}) {
            bool shown = false;
            whenvisible<Tf_getchoiceextend>(forms.f_getchoiceextend, [ok, &shown](Tf_getchoiceextend& p) {
                shown = true;
                if (ok)
                    click(p.b_ok);
                else
                    p.reject();
            });
            click(t.b_fqkxhm);
            EXPECT_TRUE(shown);
            EXPECT_EQ(chosenrow(), 3) << ok;
            EXPECT_EQ(chosen(t.lb_fqgl_selfzb), 1) << ok;
        }
        const std::string a = t.sg_fqresult->model()->index(3, 1).data().toString().toStdString();
        const std::string b = t.sg_fqresult->model()->index(3, 2).data().toString().toStdString();
        t.pm_fqgl_result->findChild<QAction*>("n_fqgl_addycq")->trigger();
        const auto& forecast = s.workdm.record(s.workdm.recordcount());
        ASSERT_EQ(forecast.fields[0], qh_predict);
        EXPECT_EQ(forecast.fields[7], std::stoi(a));
        EXPECT_EQ(forecast.fields[8], std::stoi(b));
    }
}

TEST_F(zhspecform, SubZoneChoiceAndRun)
{
    open(2);
    Tf_zhfqgl& t = *form->fqgl;
    form->p_hmzh->setCurrentWidget(form->ts_fqgl);
    Tf_getchoiceextend& d = *forms.f_getchoiceextend;
    whenvisible<Tf_getchoiceextend>(&d, [](Tf_getchoiceextend& p) {
        click(p.b_allnotsel);
        for (int n : {1, 2, 3, 4, 5})
            QTest::mouseClick(p.valuelabels[std::size_t(n)], Qt::LeftButton);
        click(p.b_ok);
    });
    const int32_t recno = s.workdm.recno();
    click(t.b_fqkxhm);
    EXPECT_EQ(t.m_fqkxhm->toPlainText(), "01 02 03 04 05 ");
    EXPECT_EQ(s.workdm.recno(), recno);
    const std::size_t sounds = notes.sounds.size();
    click(t.b_fqgl_start);
    EXPECT_EQ(t.l_fqgl_tzresult->text(), "投注结果：共10注");
    EXPECT_EQ(notes.sounds.size(), sounds); // the run ends without a sound
    EXPECT_EQ(form->windowTitle(), "超强组号  已得到符合条件的副号组有10个");
    EXPECT_EQ(t.sg_fqresult->model()->rowCount(), 10);
    EXPECT_EQ(t.sg_fqresult->model()->index(9, 1).data().toString(), "04");
    EXPECT_EQ(t.sg_fqresult->model()->headerData(2, Qt::Horizontal).toString(), "副号二");
    savescreenshot(*form, "f_zh_fqfilter");

    // 修改组号 of the selected pair through the entry dialog.
    t.sg_fqresult->selectRow(1);
    whenvisible<Tf_xgzh>(form->resultmenu->f_xgzh, [](Tf_xgzh& d) {
        EXPECT_FALSE(d.e_zh->isVisible());
        EXPECT_EQ(d.e_spec->text(), "01-03");
        d.e_spec->setText("03-09");
        click(d.b_ok);
    });
    t.pm_fqgl_result->findChild<QAction*>("n_fqgl_modifyzh")->trigger();
    EXPECT_EQ(t.sg_fqresult->model()->index(1, 1).data().toString(), "03");
    EXPECT_EQ(t.sg_fqresult->model()->index(1, 2).data().toString(), "09");
    EXPECT_TRUE(form->resultmenu->f_xgzh->e_zh->isVisibleTo(form->resultmenu->f_xgzh));

    // 载入条件 of a saved .fzh file hands the input focus to the selectable numbers, caret first.
    notes.files.push_back(dir.file("save/sub"));
    click(t.b_savefq);
    t.b_fqgl_start->setFocus();
    notes.files.push_back(dir.file("save/sub.fzh"));
    click(t.Button4);
    EXPECT_EQ(t.m_fqkxhm->toPlainText(), "01 02 03 04 05 ");
    EXPECT_EQ(form->focusWidget(), t.m_fqkxhm);
    EXPECT_EQ(t.m_fqkxhm->textCursor().position(), 0);
}

TEST_F(zhspecform, DoubleZoneMatchAndPrizeCheck)
{
    open(1);
    Tf_zhsqzh& t = *form->sqzh;
    form->p_hmzh->setCurrentWidget(form->ts_sqzh);
    EXPECT_EQ(t.l_sqzh_zs->text(), "投注结果：") << "the bare caption until the grid is rebuilt";
    click(t.b_kszh);
    EXPECT_EQ(notes.messages.back(), "主区没有过滤结果，请先在主区号码中得出过滤结果");
    EXPECT_EQ(t.l_sqzh_zs->text(), "投注结果：") << "a refused match rebuilds nothing";
    s.zh_result_count = 2;
    s.zh_result->row(1) = {3, 8, 15, 22, 27, 33};
    s.zh_result->row(2) = {1, 2, 4, 5, 6, 7};
    s.fq_result_count = 1;
    s.fq_result.row(1) = {12, 0};
    click(t.b_kszh);
    EXPECT_EQ(t.l_sqzh_zs->text(), "投注结果：共2注");
    EXPECT_EQ(t.sg_sqzh->model()->headerData(7, Qt::Horizontal).toString(), "蓝号");
    whenvisible<Tf_checkreward>(t.f_checkreward, [](Tf_checkreward& c) {
        c.e_zh->setText("01-02-03-04-05-06");
        c.e_spec->setText("12");
        c.accept();
    });
    click(t.Button14);
    EXPECT_EQ(t.m_reward->toPlainText().toStdString(), "一等奖:0个;二等奖:0个;三等奖:1个;四等奖:0个;五等奖:0个;六等奖:1个;未中奖:0个");
    EXPECT_EQ(t.sg_sqzh->model()->index(0, 8).data().toString().toStdString(), "三等奖");
    EXPECT_EQ(t.sg_sqzh->model()->index(0, 1).data().toString().toStdString(), "01");
    savescreenshot(*form, "f_zh_sqzh");

    whenvisible<Tf_printzh>(form->resultmenu->f_printzh, [](Tf_printzh& d) {
        d.cb_redandred->setCurrentText(",");
        d.cb_redandblue->setCurrentText("+");
        click(d.b_ok);
    });
    click(t.b_zh_print);
    ASSERT_FALSE(notes.opened.empty());
    EXPECT_EQ(dir.read("temppadnote.txt").substr(0, 20), "01,02,04,05,06,07+12");

    // 更多操作 drops its menu as the mouse goes down.
    QTest::mousePress(t.b_sq_more, Qt::LeftButton, {}, t.b_sq_more->rect().center());
    EXPECT_TRUE(t.pm_sqgl->isVisible());
    t.pm_sqgl->hide();
    QTest::mouseRelease(t.b_sq_more, Qt::LeftButton, {}, t.b_sq_more->rect().center());
}

TEST_F(zhspecform, DoubleZoneEntryKeepsTextUntilTaken)
{
    open(1);
    Tf_zhsqzh& t = *form->sqzh;
    form->p_hmzh->setCurrentWidget(form->ts_sqzh);
    s.zh_result_count = 1;
    s.zh_result->row(1) = {3, 8, 15, 22, 27, 33};
    s.fq_result_count = 1;
    s.fq_result.row(1) = {12, 0};
    click(t.b_kszh);
    t.sg_sqzh->selectRow(0);
    Tf_xgzh* d = form->resultmenu->f_xgzh;
    const auto menu = [&t](const char* name) { t.pm_sqgl->findChild<QAction*>(name)->trigger(); };

    // A cancelled change leaves the ticket in the boxes; 添加组号 offers it again.
    whenvisible<Tf_xgzh>(d, [](Tf_xgzh& x) {
        EXPECT_EQ(x.windowTitle(), "修改");
        click(x.b_cancel);
    });
    menu("MenuItem9");
    whenvisible<Tf_xgzh>(d, [](Tf_xgzh& x) {
        EXPECT_EQ(x.windowTitle(), "添加组号");
        EXPECT_EQ(x.e_zh->text(), "03-08-15-22-27-33");
        EXPECT_EQ(x.e_spec->text(), "12");
        click(x.b_ok);
    });
    menu("MenuItem7");
    EXPECT_EQ(t.l_sqzh_zs->text(), "投注结果：共2注");
    EXPECT_EQ(t.sg_sqzh->model()->index(1, 6).data().toString(), "33");
    EXPECT_EQ(t.sg_sqzh->model()->index(1, 7).data().toString(), "12");

    // Once a ticket is taken the boxes start empty.
    whenvisible<Tf_xgzh>(d, [](Tf_xgzh& x) {
        EXPECT_EQ(x.e_zh->text().remove('-'), "");
        EXPECT_EQ(x.e_spec->text(), "");
        click(x.b_cancel);
    });
    menu("MenuItem7");
    EXPECT_EQ(t.l_sqzh_zs->text(), "投注结果：共2注");
}

} // namespace
