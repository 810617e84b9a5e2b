// Typed values in editable combos: Qt completes a typed text inline from the items, and what
// the box's change computes with is the whole text it shows once the key is done; a text the
// program writes is shown as written.
#include "u_formparts.h"

#include "ziz_qtapp.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

enum class thelper { typedvalue, typedvalueall, textchange, textchangeall };

// A dialog holding one editable combo with the count items of the charts and a default button.
struct tcombodialog {
    QDialog dialog;
    QComboBox* box = new QComboBox(&dialog);
    QPushButton* ok = new QPushButton("确定", &dialog);
    std::vector<QString> used;  // the texts the change computed with
    std::vector<QString> enter; // the texts Enter read
    int oks = 0;

    tcombodialog(thelper helper, std::function<void(QComboBox*)> also = {})
    {
        box->setObjectName("box");
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->addItems({"5", "10", "30", "70", "100", "所有"});
        box->setCurrentText("100");
        ok->setDefault(true);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(box);
        layout->addWidget(ok);
        QObject::connect(ok, &QPushButton::clicked, &dialog, [this] { ++oks; });
        QObject::connect(box->lineEdit(), &QLineEdit::returnPressed, &dialog,
                         [this] { enter.push_back(box->currentText()); });
        const auto valid = [this] { return box->currentText().toInt() > 0; };
        const auto run = [this, also] {
            used.push_back(box->currentText());
            if (also)
                also(box);
        };
        switch (helper) {
        case thelper::typedvalue: ontypedvalue(box, valid, run); break;
        case thelper::typedvalueall: ontypedvalue(box, run); break;
        case thelper::textchange: ontextchange(box, valid, run); break;
        case thelper::textchangeall: ontextchange(box, run); break;
        }
        used.clear();
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        box->setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        box->lineEdit()->selectAll();
    }
    QString shown() const { return box->lineEdit()->text(); }
};

const thelper allhelpers[] = {thelper::typedvalue, thelper::typedvalueall, thelper::textchange,
                              thelper::textchangeall};

std::string helpername(thelper h)
{
    const char* names[] = {"ontypedvalue", "ontypedvalue(all)", "ontextchange", "ontextchange(all)"};
    return names[int(h)];
}

// The first digit of an item shows the item, and the change computes once, with the item;
// Enter reads the same text; deleting the completed part computes with what remains.
TEST(formparts, ATypedDigitComputesWithTheCompletedTextItShows)
{
    ensureqtapp();
    for (thelper h : allhelpers) {
        SCOPED_TRACE(helpername(h));
        tcombodialog d(h);
        QTest::keyClick(d.box, '7');
        EXPECT_EQ(d.shown(), "70");
        EXPECT_EQ(d.box->lineEdit()->selectedText(), "0") << "the completed part stays selected";
        EXPECT_EQ(d.used, std::vector<QString>{"70"});
        QTest::keyClick(d.box, Qt::Key_Return);
        EXPECT_EQ(d.shown(), "70");
        EXPECT_EQ(d.enter, std::vector<QString>{"70"});
        EXPECT_EQ(d.used.back(), "70");

        d.used.clear();
        d.box->lineEdit()->selectAll();
        QTest::keyClick(d.box, '3');
        EXPECT_EQ(d.shown(), "30");
        QTest::keyClick(d.box, Qt::Key_Delete);
        EXPECT_EQ(d.shown(), "3");
        EXPECT_EQ(d.used, (std::vector<QString>{"30", "3"}));

        // The next digit replaces the completion, as it would have before.
        d.used.clear();
        d.box->lineEdit()->selectAll();
        QTest::keyClick(d.box, '1');
        QTest::keyClick(d.box, '0');
        EXPECT_EQ(d.shown(), "10");
        EXPECT_EQ(d.used.back(), "10");
        if (h == thelper::typedvalue || h == thelper::typedvalueall) {
            EXPECT_EQ(d.box->currentIndex(), d.box->findText("10")) << "the typed item is the chosen one";
        }
        EXPECT_TRUE(savescreenshot(d.dialog, QString::fromStdString("formparts_typed_" + std::to_string(int(h)))));
    }
}

// A key sent to the edit itself (a test, an input method) is held back the same way.
TEST(formparts, AKeyToTheEditComputesAfterTheCompletionToo)
{
    ensureqtapp();
    for (thelper h : allhelpers) {
        SCOPED_TRACE(helpername(h));
        tcombodialog d(h);
        QTest::keyClick(d.box->lineEdit(), '7');
        EXPECT_EQ(d.shown(), "70");
        EXPECT_EQ(d.used, std::vector<QString>{"70"});
    }
}

// What the change writes into the box is shown as written, never completed.
TEST(formparts, ATextTheProgramWritesIsShownAsWritten)
{
    ensureqtapp();
    for (thelper h : allhelpers) {
        SCOPED_TRACE(helpername(h));
        bool writing = false;
        tcombodialog d(h, [&writing](QComboBox* box) {
            if (std::exchange(writing, true))
                return;
            box->setCurrentText("8"); // as a scroll bar writes its position back
            writing = false;
        });
        QTest::keyClick(d.box, '7');
        EXPECT_EQ(d.shown(), "8");
        EXPECT_EQ(d.used.front(), "70");
        writing = true; // the change writes nothing more
        d.box->setCurrentText("1");
        EXPECT_EQ(d.shown(), "1") << "written, not completed to 10";
    }
}

// Where the box's check decides, a text it does not take changes nothing while typed; the
// helpers without a check hand every text over, and the change gives its own message.
TEST(formparts, ATextThatIsNoNumberWaitsOrActsAsTheHelperSays)
{
    ensureqtapp();
    const struct {
        thelper helper;
        std::vector<QString> typed, entered; // computed with after the letter, after Enter
    } cases[] = {
        {thelper::typedvalue, {}, {}},
        {thelper::typedvalueall, {"x"}, {"x"}},
        {thelper::textchange, {}, {"x"}},
        {thelper::textchangeall, {"x"}, {"x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(helpername(c.helper));
        tcombodialog d(c.helper);
        QTest::keyClick(d.box, 'x');
        EXPECT_EQ(d.shown(), "x");
        EXPECT_EQ(d.used, c.typed);
        QTest::keyClick(d.box, Qt::Key_Return);
        EXPECT_EQ(d.used, c.entered);
    }
}

// The box still hands on the keys it leaves: Enter presses the button the test's form made the
// default once; Escape, which closes no dialog of the program, leaves it open.
TEST(formparts, TheKeysTheBoxLeavesStillReachTheDialog)
{
    ensureqtapp();
    for (thelper h : allhelpers) {
        SCOPED_TRACE(helpername(h));
        tcombodialog d(h);
        QTest::keyClick(d.box, '7');
        QTest::keyClick(d.box, Qt::Key_Delete);
        QTest::keyClick(d.box, Qt::Key_Return);
        EXPECT_EQ(d.oks, 1);
        QTest::keyClick(d.box, Qt::Key_Escape);
        EXPECT_TRUE(d.dialog.isVisible());
    }
}

// Enter in a box presses the button the form made the default, and no other: without one,
// a dialog would press its first button.
TEST(formparts, EnterPressesOnlyTheButtonTheFormMadeTheDefault)
{
    ensureqtapp();
    for (const bool withdefault : {true, false}) {
        SCOPED_TRACE(withdefault);
        tcombodialog d(thelper::textchange);
        d.dialog.hide();
        d.ok->setDefault(withdefault);
        auto* first = new QPushButton("对应值", &d.dialog);
        d.dialog.layout()->addWidget(first);
        int firsts = 0;
        QObject::connect(first, &QPushButton::clicked, &d.dialog, [&firsts] { ++firsts; });
        d.dialog.show(); // the application's watcher, as the program installs it, takes the dialog
        QApplication::setActiveWindow(&d.dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d.dialog));
        d.box->setFocus();
        d.box->lineEdit()->deselect(); // Enter on a selected completion only takes it
        QTest::keyClick(d.box, Qt::Key_Return);
        EXPECT_EQ(d.oks, withdefault ? 1 : 0);
        EXPECT_EQ(firsts, 0);
        // A button that has the focus still takes Enter.
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Return);
        EXPECT_EQ(firsts, 1);
        EXPECT_EQ(d.oks, withdefault ? 1 : 0);
        EXPECT_TRUE(savescreenshot(d.dialog, withdefault ? "formparts_enter_default" : "formparts_enter_nodefault"));
    }
}

} // namespace
