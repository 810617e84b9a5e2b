// 公式搜索 through its controls: the values come line by line from the timer and stop at the
// first draw; a key that names no indicator is refused.
#include "f_searchgs.h"
#include "indicators_testing.h"
#include "ziz_qtapp.h"
#include "ziz_teststate.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class searchgstest : public statetest {
protected:
    void SetUp() override
    {
        ensureqtapp();
        pub.zcount = 3;
        filldraws(pub.workdm, {{4, 5, 6}, {5, 8, 9}, {3, 7, 8}, {9, 10, 11}}, 2024001);
        pub.workdm.setrecno(3);
    }
};

TEST_F(searchgstest, TheValuesOfAKeyAreListedFromTheLastDrawBack)
{
    Tf_searchgs dlg(pub);
    EXPECT_EQ(dlg.windowTitle(), "公式搜索");
    dlg.show();
    QTest::keyClicks(dlg.e_zb, "z_hz");
    QTest::mouseClick(dlg.b_start, Qt::LeftButton);
    EXPECT_TRUE(dlg.b_stop->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dlg.Timer1->isActive(); }, 5000));
    EXPECT_EQ(dlg.m_result->toPlainText().toStdString(), "2024004 30\n2024003 18\n2024002 22\n2024001 15");
    EXPECT_EQ(pub.workdm.recno(), 3);
    EXPECT_TRUE(dlg.b_start->isEnabled());
    savescreenshot(dlg, "f_searchgs");

    // 停止 ends the walk at once.
    QTest::mouseClick(dlg.b_start, Qt::LeftButton);
    QTest::mouseClick(dlg.b_stop, Qt::LeftButton);
    EXPECT_FALSE(dlg.Timer1->isActive());
    EXPECT_LT(dlg.m_result->toPlainText().count('\n'), 3);

    dlg.e_zb->setText("z_xyz");
    QTest::mouseClick(dlg.b_start, Qt::LeftButton);
    EXPECT_EQ(notes.messages.back(), "指标代码有误");
    EXPECT_FALSE(dlg.Timer1->isActive());
}

} // namespace
