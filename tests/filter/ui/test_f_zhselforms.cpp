// The forms through which chart pages hand selections over: the pick-to-filter pop-up, the
// data-set condition, the forecast numbers and the kill-value criteria, driven through
// their controls.
#include "f_addpredict.h"
#include "f_sjq_selfcond.h"
#include "f_xhq_to_gl.h"
#include "f_zhfsz_set.h"
#include "u_checklist.h"
#include "u_public.h"
#include "u_vergrid.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

void click(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, qobject_cast<QCheckBox*>(b) ? QPoint(6, b->height() / 2) : b->rect().center());
}

class zhselforms : public ::testing::Test {
protected:
    ttempfolder dir;
    tscriptednotifier notes;
    tpublic s{dir.path(), &notes};

    void SetUp() override
    {
        ensureqtapp();
        s.zcount = 1;
        std::vector<std::vector<int32_t>> rows;
        for (int32_t n = 0; n <= 9; ++n)
            rows.push_back({n});
        filldraws(s.workdm, rows, 2024001);
    }
    // The forecast dialog of a 5 + 1 kind, shown.
    std::unique_ptr<Tf_addpredict> openaddpredict()
    {
        s.zcount = 5;
        s.fcount = 1;
        auto d = std::make_unique<Tf_addpredict>(s);
        d->prepare();
        d->show();
        return d;
    }
};

TEST_F(zhselforms, ThePopupTurnsTypedValuesIntoACondition)
{
    txhqtogl state{"z_num1", "和尾", 2, "", "和尾  z_num1"};
    Tf_xhq_to_gl pop(s, state);
    pop.popup(QPoint(100, 100));
    ASSERT_TRUE(pop.isVisible());
    EXPECT_EQ(pop.e_zb->text().toStdString(), "和尾  z_num1");
    EXPECT_EQ(pop.size(), QSize(184, 99));
    click(pop.b_add);
    state.pickvalue = 7; // a pick in the same column
    pop.popup(QPoint(100, 100));
    click(pop.b_add);
    QTest::keyClicks(pop.e_qz, "12");
    EXPECT_EQ(pop.e_qz->text().toStdString(), "2 7 12");
    EXPECT_EQ(state.e_qz, "2 7 12") << "what is typed is the state";
    savescreenshot(pop, "f_xhq_to_gl");
    click(pop.Button1);
    EXPECT_FALSE(pop.isVisible());
    ASSERT_EQ(s.selfzb_count, 1);
    EXPECT_EQ(s.selfzb_list[1].values, (std::vector<int32_t>{2, 7}));

    state.pickvalue = 3;
    pop.popup(QPoint(100, 100));
    pop.e_qz->setText("3.5");
    click(pop.Button1);
    EXPECT_TRUE(pop.isVisible()); // the message leaves it open with its text
    EXPECT_EQ(notes.messages.back(), "'3.5' 不是有效的整数值");
    EXPECT_EQ(s.selfzb_count, 1);
    state.e_qz.clear(); // a pick in another column empties the values
    pop.popup(QPoint(100, 100));
    EXPECT_TRUE(pop.e_qz->text().isEmpty());
}

TEST_F(zhselforms, TheDataSetDialogBuildsItsFormulaAndCaption)
{
    Tf_sjq_selfcond d(s);
    EXPECT_EQ(d.windowTitle(), "当前数据集的出号设置");
    d.items = {"z_num1", "z_num2", "z_num3"};
    d.clb_hm->setitems({"1=甲", "2=乙", "3=丙"});
    d.clb_gs->setcounts(3);
    d.e_caption->setText("位置");
    d.show();
    click(d.b_ok);
    EXPECT_EQ(notes.messages.back(), "请先选择号码！");
    d.clb_hm->setchecked(0, true);
    d.clb_hm->setchecked(2, true);
    click(d.b_ok);
    EXPECT_EQ(notes.messages.back(), "请对命中个数进行设置!");
    d.clb_gs->setchecked(1, true);
    click(d.cb_onlyone);
    savescreenshot(d, "f_sjq_selfcond");
    click(d.b_ok);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.condformula, "combine_hmzh(0,1,3,z_num1,z_num2,z_num3,1,3)");
    EXPECT_EQ(d.condcaption, "位置：号码组（甲,丙）的出号个数（重复号码不累加）");
    EXPECT_EQ(d.counts(), (std::vector<int32_t>{1}));

    std::vector<std::string> numbers;
    for (int n = 1; n <= 12; ++n)
        numbers.push_back(std::to_string(n));
    d.clb_hm->setitems(numbers);
    d.combo_ws_sel->setFocus();
    for (int i = 0; i < 9; ++i) // down to "0路"
        QTest::keyClick(d.combo_ws_sel, Qt::Key_Down);
    EXPECT_EQ(d.combo_ws_sel->currentText().toStdString(), "0路");
    std::vector<int> rows = d.clb_hm->checkedrows();
    EXPECT_EQ(rows, (std::vector<int>{2, 5, 8, 11}));
}

TEST_F(zhselforms, TheForecastNumbersAreTypedIntoTheMaskedFields)
{
    const std::unique_ptr<Tf_addpredict> dlg = openaddpredict();
    Tf_addpredict& d = *dlg;
    EXPECT_EQ(d.windowTitle(), "添加预测区数据");
    click(d.b_ok);
    EXPECT_EQ(notes.messages.back(), "所有号码格不能为空或字符");
    EXPECT_TRUE(d.isVisible());
    d.e_zh->setCursorPosition(0);
    QTest::keyClicks(d.e_zh, "010203040506");
    EXPECT_EQ(d.e_zh->text().toStdString(), "01-02-03-04-05:06");
    click(d.Button2); // 暂存
    savescreenshot(d, "f_addpredict");
    click(d.b_ok);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.numbers, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(d.l_addpredict->count(), 1);
}

TEST_F(zhselforms, AParkedEntryChosenWithTheKeysGoesBackIntoTheField)
{
    const std::unique_ptr<Tf_addpredict> dlg = openaddpredict();
    Tf_addpredict& d = *dlg;
    for (const char* entry : {"01-02-03-04-05:06", "03-04-05-06-07:08"}) {
        d.e_zh->setText(entry);
        click(d.Button2); // 暂存
    }
    ASSERT_EQ(d.l_addpredict->count(), 2);
    d.e_zh->clear();
    const QString empty = d.e_zh->text();
    QApplication::setActiveWindow(&d);
    d.l_addpredict->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(d.l_addpredict->currentRow(), -1);
    EXPECT_EQ(d.e_zh->text(), empty) << "the focus alone puts nothing back";
    QTest::keyClick(d.l_addpredict, Qt::Key_Down);
    EXPECT_EQ(d.e_zh->text().toStdString(), "01-02-03-04-05:06");
    QTest::keyClick(d.l_addpredict, Qt::Key_End);
    EXPECT_EQ(d.e_zh->text().toStdString(), "03-04-05-06-07:08");
    QTest::keyClick(d.l_addpredict, Qt::Key_Up);
    EXPECT_EQ(d.e_zh->text().toStdString(), "01-02-03-04-05:06");
}

TEST_F(zhselforms, TheKillValueCriteriaOpenAsSet)
{
    Tf_zhfsz_set d;
    EXPECT_EQ(d.windowTitle(), "转换法杀值标准设置");
    EXPECT_TRUE(d.cb_repeat->isChecked());
    EXPECT_TRUE(d.cb_dj->isChecked());
    EXPECT_EQ(d.combo_repeat_cs->currentText(), "2");
    EXPECT_EQ(d.combo_dj_cs->currentText(), "2");
    EXPECT_EQ(d.combo_dj_cs->count(), 20);
    EXPECT_FALSE(d.cb_dj1->isChecked());
    EXPECT_FALSE(d.cb_dj1->isEnabled());
    d.show();
    savescreenshot(d, "f_zhfsz_set");
    click(d.Button2);
    EXPECT_EQ(d.result(), QDialog::Rejected);
}

} // namespace
