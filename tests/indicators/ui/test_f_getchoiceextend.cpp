// The number tiles: laid out 20 to a row, preset from flags, selected by click and by rule.
#include "f_getchoiceextend.h"
#include "indicators_testing.h"
#include "u_choicetools.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class tilestest : public statetest {
protected:
    std::unique_ptr<Tf_getchoiceextend> dlg;

    void SetUp() override
    {
        ensureqtapp();
        pub.zmin = 1;
        pub.zmax = 10;
        dlg = std::make_unique<Tf_getchoiceextend>(pub);
    }
    QLabel* tile(int n) { return dlg->valuelabels[std::size_t(n)]; }
    std::vector<int32_t> selected()
    {
        std::vector<int32_t> s;
        for (int n = 0; n < choicelabelcount; ++n)
            if (dlg->isselected(n))
                s.push_back(n);
        return s;
    }
};

TEST_F(tilestest, TenNumbersInOneRowFortyFiveInThree)
{
    ASSERT_TRUE(dlg->layoutchoicelabels(1, 10, 0));
    dlg->show();
    EXPECT_TRUE(tile(1)->isVisible());
    EXPECT_EQ(tile(1)->text(), "01");
    EXPECT_EQ(tile(10)->text(), "10");
    EXPECT_FALSE(tile(0)->isVisible());
    EXPECT_FALSE(tile(11)->isVisible());
    EXPECT_EQ(tile(1)->pos(), QPoint(5, 5));
    EXPECT_EQ(tile(10)->pos(), QPoint(275, 5));
    EXPECT_EQ(dlg->GroupBox1->y(), 45);
    EXPECT_EQ(dlg->gb_oper->y(), 45 + dlg->GroupBox1->height() + 10);
    EXPECT_EQ(dlg->height(), dlg->gb_oper->geometry().bottom() + 1 + 10);
    EXPECT_TRUE(savescreenshot(*dlg, "getchoiceextend"));

    ASSERT_TRUE(dlg->layoutchoicelabels(1, 45, 0));
    EXPECT_EQ(tile(20)->pos(), QPoint(575, 5));
    EXPECT_EQ(tile(21)->pos(), QPoint(5, 35));
    EXPECT_EQ(tile(41)->pos(), QPoint(5, 65));
    EXPECT_EQ(tile(45)->pos(), QPoint(125, 65));
    EXPECT_FALSE(tile(46)->isVisible());
    EXPECT_EQ(dlg->GroupBox1->y(), 105);
}

TEST_F(tilestest, ARangeBeyondTheTilesIsRefused)
{
    ASSERT_TRUE(dlg->layoutchoicelabels(1, 10, 0));
    EXPECT_FALSE(dlg->layoutchoicelabels(1, 100, 0));
    EXPECT_FALSE(dlg->layoutchoicelabels(-1, 5, 0));
    EXPECT_EQ(notes.messages.size(), 2u);
    EXPECT_EQ(dlg->maxvalue, 10);
    EXPECT_FALSE(tile(10)->isHidden());
}

TEST_F(tilestest, AReversedRangeShowsNoTileAndNoMessage)
{
    ASSERT_TRUE(dlg->layoutchoicelabels(1, 45, 0));
    EXPECT_TRUE(dlg->layoutchoicelabels(30, 29, 0));
    EXPECT_TRUE(notes.messages.empty());
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(tile(i)->isHidden()) << i;
    EXPECT_EQ(dlg->GroupBox1->y(), 35 + 40) << "below tile 29 where it stood";
    EXPECT_TRUE(savescreenshot(*dlg, "getchoiceextend_reversed"));
}

TEST_F(tilestest, FlagsPresetTheSelectionAndClicksToggle)
{
    ASSERT_TRUE(dlg->layoutchoicelabels(1, 10, 0));
    dlg->presetmode = -2;
    dlg->presetflags[3] = dlg->presetflags[7] = 1;
    execwith(*dlg, [&](QDialog&) {
        EXPECT_EQ(selected(), (std::vector<int32_t>{3, 7}));
        EXPECT_EQ(tile(3)->palette().color(QPalette::Window), QColor(227, 28, 199));
        QTest::mouseClick(tile(3), Qt::LeftButton);
        QTest::mouseClick(tile(5), Qt::LeftButton);
        EXPECT_EQ(selected(), (std::vector<int32_t>{5, 7}));
        clickbutton(dlg->b_ok);
    });
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    dlg->presetmode = 0;
    execwith(*dlg, [&](QDialog&) { EXPECT_TRUE(selected().empty()) << "showing presses 重置"; });
}

TEST_F(tilestest, OddWithRemainderFive)
{
    ASSERT_TRUE(dlg->layoutchoicelabels(1, 10, 0));
    dlg->show();
    clickbutton(dlg->GroupBox1->cb_jo);
    clickbutton(dlg->GroupBox1->cb_cys[2]);
    clickbutton(dlg->GroupBox1->cb_cy[2][0]);
    clickbutton(dlg->GroupBox1->b_tjxz);
    EXPECT_EQ(selected(), std::vector<int32_t>{5});
    clickbutton(dlg->b_reverse);
    EXPECT_EQ(selected(), (std::vector<int32_t>{1, 2, 3, 4, 6, 7, 8, 9, 10}));
    clickbutton(dlg->b_reset);
    EXPECT_TRUE(selected().empty());
    EXPECT_FALSE(dlg->GroupBox1->cb_jo->isChecked());
}

TEST_F(tilestest, TwoDrawMeanAgainstTheReference)
{
    ASSERT_TRUE(dlg->layoutchoicelabels(1, 10, 4));
    dlg->show();
    clickbutton(dlg->GroupBox1->cb_twojz);
    dlg->GroupBox1->me_twojzfrom->setText("4.5");
    clickbutton(dlg->GroupBox1->b_tjxz);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"二期均值未输入数据"});
    EXPECT_TRUE(selected().empty());
    dlg->GroupBox1->me_twojzto->setText("5");
    clickbutton(dlg->GroupBox1->b_tjxz);
    EXPECT_EQ(selected(), (std::vector<int32_t>{5, 6}));
}

} // namespace
