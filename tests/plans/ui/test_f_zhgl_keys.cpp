// The plans page's lists chosen with the keys as with the mouse, and its commands acting only
// on what the user chose: the formula library, the item editor, the item list, 更多操作.
#include "f_zhgl.h"
#include "f_zhgl_ssjh_editor.h"
#include "f_zhgl_ssjh_gs_library.h"
#include "zhgl_pagetesting.h"
#include "ziz_qtapp.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class zhglkeystest : public zhglpagetest {
protected:
    // Opens the library, runs act in it, then presses 载入公式 (act may press another button).
    void library(Tf_zhgl& p, std::function<void(Tf_zhgl_ssjh_gs_library&)> act)
    {
        Tf_zhgl_ssjh_gs_library& d = *p.f_zhgl_ssjh_gs_library;
        whenopen(&d, [&d, act] {
            act(d);
            if (d.isVisible())
                click(d.b_load);
        });
        click(p.b_ssjh_loadgs);
    }
    // The focus as a Tab gives it (the reason is what the list sees).
    static void focusbytab(QWidget* list)
    {
        QApplication::setActiveWindow(list->window());
        list->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), list);
    }
};

// 载入公式 hands back the formula of the row shown current, however it became current.
TEST_F(zhglkeystest, TheLibraryLoadsTheFormulaOfTheRowShownCurrent)
{
    addlibrary({"测试", "别的", "测试"}); // two formulas of the item around another's
    Tf_zhgl& p = open();
    library(p, [](Tf_zhgl_ssjh_gs_library& d) {
        ASSERT_EQ(d.sg_library->rowCount(), 2);
        EXPECT_EQ(d.sg_library->currentRow(), 1);
        EXPECT_EQ(d.e_gs->text(), "12.15");
        EXPECT_EQ(d.Memo1->toPlainText(), "") << "the page clears the statistics at the opening";
    });
    EXPECT_EQ(item().gs[0], "12.15") << "untouched at the first opening";

    // A row clicked and left with 退出, then a second opening left untouched.
    library(p, [](Tf_zhgl_ssjh_gs_library& d) {
        QTest::mouseClick(d.sg_library->viewport(), Qt::LeftButton, {},
                          d.sg_library->visualItemRect(d.sg_library->item(0, 1)).center());
        EXPECT_EQ(d.Memo1->toPlainText(), "统计0");
        click(d.b_exit);
    });
    library(p, [](Tf_zhgl_ssjh_gs_library& d) { EXPECT_EQ(d.e_gs->text(), "12.15"); });
    EXPECT_EQ(item().gs[0], "12.15");

    // Up and Down choose the row as a click does.
    library(p, [](Tf_zhgl_ssjh_gs_library& d) {
        d.sg_library->setFocus();
        QTest::keyClick(d.sg_library, Qt::Key_Up);
        EXPECT_EQ(d.e_gs->text(), "10.15");
        EXPECT_EQ(d.Memo1->toPlainText(), "统计0");
        QTest::keyClick(d.sg_library, Qt::Key_Down);
        EXPECT_EQ(d.Memo1->toPlainText(), "统计2");
        QTest::keyClick(d.sg_library, Qt::Key_Up);
    });
    EXPECT_EQ(item().gs[0], "10.15");
}

TEST_F(zhglkeystest, TheItemEditorFillsItsFieldsFromALineChosenWithTheKeys)
{
    item(1) = item(0);
    item(1).mm = "第二";
    item(1).item_type = "杀尾";
    Tf_zhgl& p = open();
    Tf_zhgl_ssjh_editor& d = *p.f_zhgl_ssjh_editor;
    whenopen(&d, [&] {
        // A Tab into the list chooses no line: 修改 and 下移 have none to act on.
        focusbytab(d.lb_jhxm);
        EXPECT_EQ(d.lb_jhxm->currentRow(), -1);
        click(d.b_down);
        click(d.b_modify);
        EXPECT_EQ(notes.messages, std::vector<std::string>{"请先在右边列表中选择要修改的计划项目。"});
        EXPECT_EQ(d.lb_jhxm->item(0)->text(), "测试|不定位胆码");

        d.lb_jhxm->setFocus();
        QTest::keyClick(d.lb_jhxm, Qt::Key_Down);
        QTest::keyClick(d.lb_jhxm, Qt::Key_Down);
        EXPECT_EQ(d.e_jhmm->text(), "第二");
        EXPECT_EQ(d.combo_jhlx->currentText(), "杀尾");
        QTest::keyClick(d.lb_jhxm, Qt::Key_Up);
        EXPECT_EQ(d.e_jhmm->text(), "测试");
        EXPECT_EQ(d.combo_jhlx->currentText(), "不定位胆码");
        d.e_jhmm->setText("改名");
        click(d.b_modify);
        EXPECT_EQ(d.lb_jhxm->item(0)->text(), "改名|不定位胆码");
        EXPECT_EQ(d.lb_jhxm->item(1)->text(), "第二|杀尾");
    });
    click(p.b_ssjh_editor);
}

TEST_F(zhglkeystest, AnItemChosenWithTheKeysIsShownAndRun)
{
    item(1) = item(0);
    item(1).mm = "第二";
    item(1).gs[0] = "11.14";
    Tf_zhgl& p = open();
    ASSERT_EQ(p.lb_ssjh_item_style->count(), 2);
    EXPECT_EQ(p.e_ssjh_gs->text(), "13.15");
    p.lb_ssjh_item_style->setFocus();
    QTest::keyClick(p.lb_ssjh_item_style, Qt::Key_Down);
    EXPECT_EQ(p.e_ssjh_gs->text(), "11.14");
    EXPECT_NE(memo().back().indexOf("第二"), -1);
    QTest::keyClick(p.lb_ssjh_item_style, Qt::Key_Up);
    EXPECT_EQ(p.e_ssjh_gs->text(), "13.15");
}

TEST_F(zhglkeystest, MoreOpensItsMenuOnAnyButtonsPress)
{
    Tf_zhgl& p = open();
    for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(p.b_ssjh_more, b);
        EXPECT_TRUE(p.pm->isVisible()) << b;
        p.pm->close();
        QTest::mouseRelease(p.b_ssjh_more, b);
    }
}

} // namespace
