// The one-line text dialog: the caller's caption, label and text, the focus in the edit, and
// the modal result of each button.
#include "f_text.h"

#include "ziz_modal.h"
#include "ziz_qtapp.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(ftext, ShowsTheCallersTextsWithTheFocusInTheEdit)
{
    ensureqtapp();
    Tf_text t;
    t.setWindowTitle("统一设置出号个数");
    t.l_text->setText("出号个数：");
    t.e_text->setText("3");
    bool focused = false;
    QString shown;
    whenvisible<Tf_text>(&t, [&](Tf_text& d) {
        focused = d.focusWidget() == d.e_text;
        shown = d.windowTitle() + "|" + d.l_text->text() + "|" + d.e_text->text();
        EXPECT_TRUE(savescreenshot(d, "f_text"));
        d.b_ok->click();
    });
    EXPECT_EQ(t.exec(), QDialog::Accepted);
    EXPECT_TRUE(focused);
    EXPECT_EQ(shown, "统一设置出号个数|出号个数：|3");
    whenvisible<Tf_text>(&t, [](Tf_text& d) { d.b_cancel->click(); });
    EXPECT_EQ(t.exec(), QDialog::Rejected);
}

} // namespace
