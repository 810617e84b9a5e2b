// The program's message boxes: a text of any length shows at once.
#include "u_guinotifier.h"

#include "ziz_qtapp.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(guinotifier, AHugeTextIsCutForTheBox)
{
    ensureqtapp();
    tguinotifier notifier;
    // A whole damaged line quoted in a message; the box would take seconds per megabyte.
    const std::string line(300000, '1');
    QStringList shown;
    auto read = [&shown](QMessageBox::StandardButton press) {
        QTimer::singleShot(0, [&shown, press] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown << box->text();
            EXPECT_TRUE(savescreenshot(*box, "guinotifier_" + QString::number(shown.size())));
            box->button(press)->click();
        });
    };
    read(QMessageBox::Ok);
    notifier.showmessage("第1行不是两个号码：" + line);
    read(QMessageBox::No);
    EXPECT_EQ(notifier.ask("第1行：" + line, "提示", taskbuttons::yesno), tanswer::no);
    ASSERT_EQ(shown.size(), 2);
    for (const QString& text : shown) {
        EXPECT_EQ(text.size(), 20002);
        EXPECT_TRUE(text.endsWith("1……"));
    }
    EXPECT_TRUE(shown[0].startsWith("第1行不是两个号码：111"));

    read(QMessageBox::Ok);
    notifier.showmessage("消息");
    EXPECT_EQ(shown.back(), "消息");
}

} // namespace
