// A number box with arrows keeps the text typed into it when it loses the focus or takes
// Enter, also one that is no number of its range, so the command reading it can refuse it.
#include "u_spinbox.h"
#include "ziz_qtapp.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A window with the box (1..50, showing 3) and a button to take the focus.
class spinboxtest : public ::testing::Test {
protected:
    std::unique_ptr<QWidget> window;
    tspinbox* box = nullptr;
    QPushButton* other = nullptr;

    void SetUp() override
    {
        ensureqtapp();
        window = std::make_unique<QWidget>();
        box = new tspinbox(window.get());
        box->setRange(1, 50);
        box->setValue(3);
        other = new QPushButton("other", window.get());
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(box);
        layout->addWidget(other);
        window->show();
        QApplication::setActiveWindow(window.get());
    }
    void type(const char* text)
    {
        box->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
    void leave()
    {
        QTest::mouseClick(other, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), other);
    }
};

TEST_F(spinboxtest, ATextThatIsNoNumberOfTheRangeStaysShown)
{
    struct tcase {
        const char* typed;
        const char* shown; // after Enter and after leaving the box
        int value;
    };
    const tcase cases[] = {
        {"", "", 3},     // emptied
        {"0", "0", 3},   // below the least value
        {"12", "12", 12}, // a number of the range is taken as ever
    };
    for (const tcase& c : cases) {
        box->setValue(3);
        type(c.typed);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->text(), c.shown) << c.typed;
        leave();
        EXPECT_EQ(box->text(), c.shown) << c.typed;
        EXPECT_EQ(box->value(), c.value) << c.typed;
    }
    EXPECT_TRUE(savescreenshot(*window, "u_spinbox"));
    // The arrows step from the value in force, as an up-down does.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->text(), "13");
}

} // namespace
