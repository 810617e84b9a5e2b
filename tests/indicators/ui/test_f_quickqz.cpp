// Quick values of a common indicator, typed or as a range; the plain value list 取值.
#include "f_fqfw.h"
#include "f_hint.h"
#include "f_quickqz.h"
#include "f_xtqz.h"
#include "indicators_testing.h"
#include "u_checklist.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class quickqztest : public statetest {
protected:
    std::unique_ptr<Tf_hint> hint;
    std::unique_ptr<Tf_quickqz> dlg;

    void SetUp() override
    {
        ensureqtapp();
        hint = std::make_unique<Tf_hint>();
        dlg = std::make_unique<Tf_quickqz>(pub, *hint);
    }
    std::vector<int32_t> values()
    {
        return {dlg->result.values.begin(), dlg->result.values.begin() + dlg->result.valuecount};
    }
    int typed(const char* text)
    {
        dlg->e_qz->setText(text);
        return execwith(*dlg, [&](QDialog&) { clickbutton(dlg->b_ok); });
    }
};

TEST_F(quickqztest, TypedValuesComeBackSorted)
{
    EXPECT_EQ(typed("2,4,10"), QDialog::Accepted);
    EXPECT_EQ(values(), (std::vector<int32_t>{2, 4, 10}));
    EXPECT_EQ(typed("10 4 2"), QDialog::Accepted);
    EXPECT_EQ(values(), (std::vector<int32_t>{2, 4, 10}));
    EXPECT_EQ(typed("-3 5"), QDialog::Accepted);
    EXPECT_EQ(values(), (std::vector<int32_t>{-3, 5}));
    EXPECT_EQ(typed(""), QDialog::Accepted);
    EXPECT_EQ(dlg->result.valuecount, 0);
}

TEST_F(quickqztest, AnInvalidNumberKeepsTheDialogOpen)
{
    typed("2 4");
    dlg->e_qz->setText("2    4--10");
    execwith(*dlg, [&](QDialog&) {
        clickbutton(dlg->b_ok);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_TRUE(savescreenshot(*dlg, "quickqz"));
    });
    EXPECT_EQ(notes.messages, std::vector<std::string>{"'4--10' 不是有效的整数值"});
    EXPECT_EQ(values(), (std::vector<int32_t>{2, 4})) << "取消 and refusals keep the values";
}

// Where the caret stands in each dialog whose showing places it, once the dialog is the
// active window, and what the user's typing then does.
TEST_F(quickqztest, TheCaretStandsWhereTheShowingPutsIt)
{
    Tf_fqfw fqfw(pub);
    fqfw.me_zbqzfrom->setText("1");
    fqfw.me_zbqzto->setText("16");
    hint->m_hint->setPlainText("第1行\n第2行");
    struct tcase {
        const char* name;
        QDialog* dialog;
        std::function<void()> act; // after the showing, before the typing
        QWidget* focus;
        int caret;
        const char* typed;    // into the focused edit; nullptr: nothing typed
        const char* expected; // the edit's text then
    };
    const std::vector<tcase> cases = {
        {"取值 on showing", dlg.get(), [] {}, dlg->e_qz, 3, " 9", "5 6 9"},
        {"取值 clicked again", dlg.get(),
         [&] {
             clickbutton(dlg->rb_setfw);
             clickbutton(dlg->rb_qz);
         },
         dlg->e_qz, 3, " 9", "5 6 9"},
        {"提示", hint.get(), [] {}, hint->m_hint, 0, nullptr, nullptr},
        {"取值范围及分区", &fqfw, [] {}, fqfw.Memo1, 0, nullptr, nullptr},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.name);
        dlg->e_qz->setText("5 6");
        dlg->rb_qz->setChecked(true);
        execwith(*c.dialog, [&](QDialog& d) {
            d.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
            c.act();
            EXPECT_EQ(QApplication::focusWidget(), c.focus);
            if (auto* edit = qobject_cast<QLineEdit*>(c.focus)) {
                EXPECT_EQ(edit->cursorPosition(), c.caret);
                EXPECT_FALSE(edit->hasSelectedText());
            } else if (auto* memo = qobject_cast<QPlainTextEdit*>(c.focus)) {
                EXPECT_EQ(memo->textCursor().position(), c.caret);
                EXPECT_FALSE(memo->textCursor().hasSelection());
            }
            if (c.typed) {
                QTest::keyClicks(QApplication::focusWidget(), c.typed);
                EXPECT_EQ(static_cast<QLineEdit*>(c.focus)->text(), c.expected);
                EXPECT_TRUE(savescreenshot(d, "quickqz_typed"));
            }
        });
    }
}

TEST_F(quickqztest, RangeMode)
{
    dlg->cgmin = 3;
    dlg->cgmax = 7;
    const int result = execwith(*dlg, [&](QDialog&) {
        clickbutton(dlg->rb_setfw);
        EXPECT_FALSE(dlg->e_qz->isEnabled());
        EXPECT_TRUE(dlg->gb_from->isEnabled());
        clickbutton(dlg->b_cgfw);
        EXPECT_EQ(dlg->gb_from->currentText(), "3");
        EXPECT_EQ(dlg->gb_to->currentText(), "7");
        clickbutton(dlg->b_ok);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(values(), (std::vector<int32_t>{3, 4, 5, 6, 7}));

    dlg->gb_from->setCurrentText("-5000");
    dlg->gb_to->setCurrentText("5000");
    execwith(*dlg, [&](QDialog&) {
        clickbutton(dlg->b_ok);
        EXPECT_TRUE(dlg->isVisible());
    });
    EXPECT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(dlg->result.valuecount, 5);

    dlg->gb_from->setCurrentText("9");
    dlg->gb_to->setCurrentText("2");
    EXPECT_EQ(execwith(*dlg, [&](QDialog&) { clickbutton(dlg->b_ok); }), QDialog::Accepted);
    EXPECT_EQ(dlg->result.valuecount, 0);
}

TEST_F(quickqztest, TheHintExplainsTheFormat)
{
    QTimer::singleShot(0, hint.get(), [&] {
        EXPECT_TRUE(hint->m_hint->toPlainText().startsWith("文本框中输入的取值格式要求"));
        EXPECT_TRUE(hint->m_hint->toPlainText().contains("2    4--10"));
        hint->reject();
    });
    clickbutton(dlg->Button1);
}

TEST_F(quickqztest, PlainValueListUnchecksOnShowing)
{
    Tf_xtqz xtqz(pub);
    for (const char* t : {"0", "1", "2", "3"})
        xtqz.cb_xtqz->additem(t);
    xtqz.cb_xtqz->setchecked(2, true);
    xtqz.cb_xtqz_rc->setChecked(true);
    const int result = execwith(xtqz, [&](QDialog&) {
        EXPECT_TRUE(xtqz.cb_xtqz->checkedrows().empty());
        EXPECT_FALSE(xtqz.cb_xtqz_rc->isChecked());
        clickbutton(xtqz.b_all);
        xtqz.cb_xtqz->setchecked(0, false);
        EXPECT_TRUE(savescreenshot(xtqz, "xtqz"));
        clickbutton(xtqz.b_ok);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(xtqz.cb_xtqz->checkedvalues(0), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(quickqztest, FilterAssistantsOfBothDialogs)
{
    pub.zcount = 2;
    filldraws(pub.workdm, {{4, 1}, {6, 2}}, 2009001);
    tfakezbpxz view(pub);
    dlg->setzbpxz(&view);
    dlg->zbcode = "z_num1+z_num2";
    dlg->zbname = "和";
    dlg->show();
    clickbutton(dlg->Button2);
    Tf_xtqz xtqz(pub);
    xtqz.setzbpxz(&view);
    xtqz.zbcode = "z_num1";
    xtqz.e_zbmm->setText("首");
    xtqz.show();
    clickbutton(xtqz.b_glzs);
    ASSERT_EQ(view.shown.size(), 2u);
    EXPECT_EQ(view.shown[0].caption, "和（过滤助手）");
    EXPECT_EQ(view.shown[0].minvalue, 5);
    EXPECT_EQ(view.shown[0].maxvalue, 8);
    EXPECT_EQ(view.shown[1].caption, "z_num1（过滤助手）");
    EXPECT_EQ(view.shown[1].zbcaption, "首");
    EXPECT_EQ(pub.tofilter_zb, "z_num1");
}

} // namespace
