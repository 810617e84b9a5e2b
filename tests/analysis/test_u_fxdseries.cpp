// The line-and-bar charts' data and page: values and amplitudes on every working draw,
// the draw labels, and the scroll bar and zoom rules.
#include "u_fxdseries.h"

#include "u_fxd.h"
#include "u_public.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

namespace {

class fxdseries : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};

    void SetUp() override
    {
        usekind(pub, {"测试", 2, 1, 20, 0, 0, 0, 0, 1, "红球", "蓝球"});
        pub.zcount = 2;
        pub.fcount = 0;
        filldraws(pub.workdm, {{5, 7}, {7, 8}, {6, 9}, {4, 5}, {9, 11}, {4, 5}}, 2024001);
    }
};

TEST_F(fxdseries, ValuesAmplitudesAndLabelsFollowTheDraws)
{
    pub.workdm.setrecno(3);
    tfxdseries s;
    ASSERT_TRUE(calcfxdseries(pub, "z_hz", s));
    EXPECT_EQ(s.values, (std::vector<int32_t>{12, 15, 15, 9, 20, 9}));
    EXPECT_EQ(s.amps, (std::vector<int32_t>{0, 3, 0, 6, 11, 11}));
    EXPECT_EQ(s.labels.front(), "2024001");
    EXPECT_EQ(pub.workdm.recno(), 3);
    // The bars are what zf() of the formula gives, without evaluating it twice.
    tfxdseries zf;
    for (const char* f : {"z_hz", "e_cz(3)", "z_num1*2-z_num2"}) {
        ASSERT_TRUE(calcfxdseries(pub, f, s)) << f;
        ASSERT_TRUE(calcfxdseries(pub, std::string("zf(") + f + ")", zf)) << f;
        EXPECT_EQ(s.amps, zf.values) << f;
    }

    ASSERT_TRUE(fxd_writeforecast(pub, {1, 2}, "选号区主号个数应为"));
    ASSERT_TRUE(calcfxdseries(pub, "z_hz", s));
    EXPECT_EQ(s.labels.back(), "预测区");
    EXPECT_EQ(s.values.size(), 7u);
}

TEST_F(fxdseries, AFormulaThatDoesNotCompileLeavesTheChartEmpty)
{
    pub.workdm.setrecno(2);
    tfxdseries s;
    EXPECT_FALSE(calcfxdseries(pub, "e_cz(x)", s));
    EXPECT_TRUE(s.values.empty() && s.amps.empty() && s.labels.empty());
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"无权限使用该指标，或指标有误"}));
    EXPECT_EQ(pub.workdm.recno(), 2);
}

TEST(fxdwindow, ScrollBarAxisAndZoomFollowThePage)
{
    tfxdwindow w;
    w.refresh(250);
    EXPECT_EQ(std::tuple(w.sbmin, w.sbmax, w.sbpos), std::tuple(0, 249, 181));
    EXPECT_EQ(std::pair(w.axismin, w.axismax), std::pair(181.0, 250.0));
    EXPECT_TRUE(w.zoomin());
    EXPECT_EQ(std::pair(w.axismin, w.axismax), std::pair(186.0, 250.0));
    EXPECT_EQ(w.perpage, 65);
    EXPECT_EQ(w.sbpos, 186);
    EXPECT_TRUE(w.zoomout());
    EXPECT_EQ(w.axismin, 181.0);
    EXPECT_EQ(w.perpage, 70);
    w.scroll(10);
    EXPECT_EQ(std::pair(w.axismin, w.axismax), std::pair(10.0, 79.0));
    w.scroll(0);
    EXPECT_FALSE(w.zoomout()) << "not below the scroll bar's minimum";
    w.scroll(245);
    EXPECT_FALSE(w.zoomin()) << "not past the last point";

    // Fewer points than a page: the bar is 0..0 and the axis stays.
    w.refresh(40);
    EXPECT_EQ(std::tuple(w.sbmin, w.sbmax, w.sbpos), std::tuple(0, 0, 0));
    EXPECT_EQ(std::pair(w.axismin, w.axismax), std::pair(245.0, 314.0));
    tfxdwindow fresh;
    fresh.refresh(40);
    EXPECT_EQ(std::pair(fresh.axismin, fresh.axismax), std::pair(0.0, 69.0));
}

} // namespace
