// The up-down beside a whole-number edit: a press steps the number the edit shows within the
// range and tells the owner; a text that holds no whole number stays as typed.
#include "u_updown.h"

#include "ziz_qtapp.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A dialog with one edit of 0..100 made by the maker, as a form lays it out.
struct tupdowndialog {
    QDialog dialog;
    QLineEdit* edit = nullptr;
    tupdown* arrows = nullptr;

    tupdowndialog()
    {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(updownedit(&dialog, "e_count", "ud_count", "5", 0, 100, edit, arrows));
        dialog.show();
    }
};

void click(QToolButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

TEST(updown, APressStepsTheNumberShownWithinTheRangeAndLeavesAnyOtherText)
{
    ensureqtapp();
    const struct {
        const char* shown;
        bool up;
        const char* after;
    } cases[] = {
        {"5", true, "6"},       {"5", false, "4"},   {"99", true, "100"}, {"100", true, "100"},
        {"1", false, "0"},      {"0", false, "0"},   {"150", false, "100"}, {"-3", true, "0"},
        {" 7 ", true, "8"},     {"abc", true, "abc"}, {"abc", false, "abc"}, {"", true, ""},
        {"", false, ""},        {"3.5", true, "3.5"}, {"12a", false, "12a"},
    };
    for (const auto& c : cases) {
        tupdowndialog d;
        QSignalSpy pressed(d.arrows, &tupdown::pressed);
        QSignalSpy changed(d.arrows, &tupdown::changed);
        typeover(d.edit, c.shown);
        changed.clear();
        click(c.up ? d.arrows->b_up : d.arrows->b_down);
        EXPECT_EQ(d.edit->text().toStdString(), c.after) << '"' << c.shown << '"' << (c.up ? " up" : " down");
        EXPECT_EQ(pressed.count(), 1) << "the owner is told of every press: " << c.shown;
        EXPECT_EQ(changed.count(), 1) << c.shown;
    }
}

TEST(updown, TheFirstPressStepsFromTheTextTheProgramSet)
{
    ensureqtapp();
    tupdowndialog d;
    d.edit->setText("7");
    click(d.arrows->b_up);
    EXPECT_EQ(d.edit->text(), "8");
    d.edit->setText("40");
    click(d.arrows->b_down);
    click(d.arrows->b_down);
    EXPECT_EQ(d.edit->text(), "38");
}

// What is typed tells the owner through changed() only; the arrows are named after the edit
// for the forms and their tests, and stay in one box with it.
TEST(updown, TypingChangesWithoutAPressAndTheBoxKeepsItsNames)
{
    ensureqtapp();
    tupdowndialog d;
    QSignalSpy pressed(d.arrows, &tupdown::pressed);
    QSignalSpy changed(d.arrows, &tupdown::changed);
    typeover(d.edit, "12");
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_GE(changed.count(), 1);
    changed.clear();
    d.edit->setText("9"); // the program's own text is no keystroke
    EXPECT_EQ(changed.count(), 0);

    EXPECT_EQ(d.dialog.findChild<QLineEdit*>("e_count"), d.edit);
    EXPECT_EQ(d.dialog.findChild<tupdown*>("ud_count"), d.arrows);
    EXPECT_EQ(d.dialog.findChild<QToolButton*>("e_count_up"), d.arrows->b_up);
    EXPECT_EQ(d.dialog.findChild<QToolButton*>("e_count_down"), d.arrows->b_down);
    EXPECT_EQ(d.edit->parentWidget(), d.arrows->parentWidget());

    QLineEdit* plain = nullptr;
    updownedit(&d.dialog, "e_plain", "1", 1, 10, plain);
    EXPECT_NE(d.dialog.findChild<tupdown*>("ud_e_plain"), nullptr);
    EXPECT_TRUE(savescreenshot(d.dialog, "updown_box"));
}

TEST(updown, TheIncrementStepsByItsSizeWithinTheRange)
{
    ensureqtapp();
    tupdowndialog d;
    d.arrows->setincrement(10);
    const struct {
        const char* shown;
        bool up;
        const char* after;
    } cases[] = {{"35", false, "25"}, {"5", false, "0"}, {"95", true, "100"}, {"x", true, "x"}};
    for (const auto& c : cases) {
        d.edit->setText(c.shown);
        click(c.up ? d.arrows->b_up : d.arrows->b_down);
        EXPECT_EQ(d.edit->text().toStdString(), c.after) << c.shown;
    }
}
