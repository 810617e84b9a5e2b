// 号码遗漏走势: one number's omissions and their hand-over to the indicator analysis window.
#include "u_dgqzyl.h"

#include "analysis_testing.h"
#include "u_errors.h"
#include "u_public.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

namespace {

class dgqzyl : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};

    // 05 in draws 2, 3 and 7 of 9.
    void SetUp() override
    {
        usekind(pub, {"测试", 2, 1, 11, 0, 0, 0, 0, 1, "", ""});
        pub.zcount = 2;
        filldraws(pub.workdm, {{1, 2}, {5, 6}, {3, 5}, {1, 2}, {1, 2}, {1, 2}, {5, 9}, {1, 2}, {1, 2}}, 1);
        pub.workdm.setrecno(4);
    }
};

std::vector<std::pair<int32_t, int32_t>> entries(const tyllist& yl)
{
    std::vector<std::pair<int32_t, int32_t>> e;
    for (const tylitem& it : yl.items)
        e.emplace_back(it.issue, it.omission);
    return e;
}

TEST_F(dgqzyl, EntriesAtEveryDrawHoldingTheNumberAndTheRunningOne)
{
    const tyllist yl = calc_dgqzyl(pub, 5);
    EXPECT_EQ(entries(yl), (std::vector<std::pair<int32_t, int32_t>>{{2, 1}, {3, 0}, {7, 3}, {9, 2}}));
    EXPECT_EQ(ylamplitudes(yl.items), (std::vector<int32_t>{1, 1, 3, 1}));
    EXPECT_EQ(yl.ylmax, 3);
    EXPECT_EQ(yl.ylfirst, 1);
    EXPECT_EQ(pub.workdm.recno(), 4);
    const tylimage img = dgqzylimage(yl, yl.ylfirst, "05", false, 800, 600);
    EXPECT_EQ(img.titles[0], "05的遗漏走势");
    EXPECT_EQ(img.titles[1], "05的遗漏振幅走势");
    for (const tqdimage& chart : img.charts)
        EXPECT_EQ(std::pair(chart.coord.ymin, chart.coord.ymax), std::pair(0, 10));
    EXPECT_EQ(img.charts[1].ys, (std::vector<int32_t>{1, 1, 3, 1}));
    // A number in the last draw has no running entry; one never drawn has the record count.
    EXPECT_EQ(entries(calc_dgqzyl(pub, 2)).back(), std::pair(9, 0));
    EXPECT_EQ(entries(calc_dgqzyl(pub, 11)), (std::vector<std::pair<int32_t, int32_t>>{{9, 9}}));
}

TEST_F(dgqzyl, AnalysisShowsTheSeriesInPlaceOfTheDrawsAndPutsThemBack)
{
    const tyllist yl = calc_dgqzyl(pub, 5);
    tfakeview view(pub, zbpxz_field);
    pub.tofilter_zb = "z_hz";
    pub.tofilter_gs = "x";
    dgqzyl_zbpxz(pub, view, yl, "05");
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.closed, 1);
    EXPECT_EQ(view.records, (std::vector<std::pair<int32_t, int32_t>>{{2, 1}, {3, 0}, {7, 3}, {9, 2}}));
    EXPECT_EQ(view.shown[0].minvalue, 0);
    EXPECT_EQ(view.shown[0].maxvalue, 3);
    EXPECT_EQ(view.shown[0].caption, "数字05的遗漏");
    EXPECT_TRUE(pub.tofilter_zb.empty());
    EXPECT_TRUE(pub.tofilter_gs.empty());
    EXPECT_EQ(pub.workdm.recordcount(), 9);
    EXPECT_EQ(pub.workdm.recno(), 4);
    EXPECT_EQ(pub.workdm.record(7).fields[2], 9);

    view.onshow = [] { throw erangeerror("窗口出错"); };
    EXPECT_THROW(dgqzyl_zbpxz(pub, view, yl, "05"), erangeerror);
    EXPECT_EQ(pub.workdm.recordcount(), 9);
    EXPECT_EQ(pub.workdm.recno(), 4);
    EXPECT_EQ(pub.workdm.record(3).fields[2], 5);

    // No entry at all: one record of issue 0.
    view.onshow = nullptr;
    dgqzyl_zbpxz(pub, view, tyllist{}, "07");
    EXPECT_EQ(view.records, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}}));
}

} // namespace
