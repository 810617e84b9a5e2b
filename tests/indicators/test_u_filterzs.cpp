// The filter assistants: the series written into the draws, its range and caption, and
// the cursor put back.
#include "indicators_testing.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class filterzstest : public statetest {
protected:
    tfakezbpxz view{pub};

    void SetUp() override
    {
        pub.zcount = 5;
        std::vector<std::vector<int32_t>> draws;
        for (int i = 0; i < 40; ++i)
            draws.push_back({i % 10 + 1, 12, 14, 16, 18});
        draws.push_back({3, 7, 1, 9, 10});
        filldraws(pub.workdm, draws, 2009001);
        pub.workdm.setrecno(7);
    }
};

TEST_F(filterzstest, FormulaSeriesWithItsRangeAndFormula)
{
    pub.tofilter_zb = "old";
    ASSERT_TRUE(filterzs_formula(pub, "z_num1", "首位(过滤助手)", "首位", view));
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.shown[0].minvalue, 1);
    EXPECT_EQ(view.shown[0].maxvalue, 10);
    EXPECT_EQ(view.shown[0].caption, "首位(过滤助手)");
    EXPECT_EQ(view.shown[0].zbcaption, "首位");
    EXPECT_EQ(view.series[0], 1);
    EXPECT_EQ(view.series[40], 3);
    EXPECT_EQ(view.recnowhenshown, 41 - 36) << "the view starts 36 draws back from the last";
    EXPECT_EQ(pub.tofilter_zb, "z_num1");
    EXPECT_EQ(pub.workdm.recno(), 7);
}

TEST_F(filterzstest, AFlatSeriesSpansZcountValues)
{
    ASSERT_TRUE(filterzs_formula(pub, "z_num2*0+2", "c", "n", view));
    EXPECT_EQ(view.shown[0].minvalue, 2);
    EXPECT_EQ(view.shown[0].maxvalue, 6);
}

TEST_F(filterzstest, AFormulaThatDoesNotCompileShowsNothing)
{
    pub.tofilter_zb = "kept";
    EXPECT_FALSE(filterzs_formula(pub, "z_num1+", "c", "n", view));
    EXPECT_EQ(notes.messages, std::vector<std::string>{"公式有误"});
    EXPECT_TRUE(view.shown.empty());
    EXPECT_EQ(pub.tofilter_zb, "kept");
    EXPECT_EQ(pub.workdm.recno(), 7);
}

TEST_F(filterzstest, HitCountsOfChosenNumbers)
{
    std::vector<uint8_t> chosen(11, 0);
    chosen[1] = chosen[3] = 1;
    const std::array<int32_t, 5> draw{3, 7, 1, 9, 10};
    EXPECT_EQ(selfcondhits(draw, chosen), 2);
    EXPECT_EQ(selfcondcaption(std::vector<int32_t>{1, 3}), "号码组：01,03, 的出现奖号个数走势图（过滤助手）");

    pub.tofilter_zb = "z_hz";
    pub.tofilter_gs = "x";
    filterzs_count(pub, "t", [&](std::span<const int32_t> n) { return selfcondhits(n, chosen); }, view);
    EXPECT_EQ(view.series[40], 2);
    EXPECT_EQ(view.series[0], 1);
    EXPECT_EQ(view.series[2], 1);
    EXPECT_EQ(view.series[1], 0);
    EXPECT_EQ(view.shown[0].minvalue, 0);
    EXPECT_EQ(view.shown[0].maxvalue, 5);
    EXPECT_EQ(pub.tofilter_zb, "");
    EXPECT_EQ(pub.tofilter_gs, "");
    EXPECT_EQ(pub.workdm.recno(), 7);
}

TEST_F(filterzstest, TailCountsOnceOrPerNumber)
{
    std::array<bool, 10> tails{};
    tails[3] = true;
    const std::array<int32_t, 3> draw{3, 13, 21};
    EXPECT_EQ(wssethits(draw, tails, false), 2);
    EXPECT_EQ(wssethits(draw, tails, true), 1);
    tails[0] = true;
    EXPECT_EQ(wssethits(std::array<int32_t, 3>{10, 3, 5}, tails, false), 2);
    EXPECT_EQ(wssetcaption(tails, false), "号码组：0,3, 的出现个数走势图（过滤助手）");
    EXPECT_EQ(wssetcaption(tails, true), "号码组：0,3, 的出现个数走势图（过滤助手）(相同号仅计算一次)");
}

} // namespace
