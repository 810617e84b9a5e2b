// 指标走势: the indicator's series and its features, value ranges, run statistics, zooming,
// and the hand-over of indicator and feature to the number-group page.
#include "u_zbzs.h"

#include "analysis_testing.h"
#include "u_public.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

namespace {

std::vector<int32_t> values(const t_s_zsd& z)
{
    std::vector<int32_t> v;
    for (int32_t i = 1; i <= z.last; ++i)
        v.push_back(z.value(i));
    return v;
}

class zbzs : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    tfakeadder adder;
    t_s_zsd zb, tz;

    // Sums 12, 15, 15, 9, 20, 9.
    void SetUp() override
    {
        usekind(pub, {"测试", 2, 1, 20, 1, 1, 12, 1, 1, "红球", "蓝球"});
        pub.zcount = 2;
        filldraws(pub.workdm, {{5, 7}, {7, 8}, {6, 9}, {4, 5}, {9, 11}, {4, 5}}, 2024001);
        pub.zhadder = &adder;
    }
    bool calc(const tzbzschoice& choice) { return calc_zbzs(pub, "z_hz", "和值", choice, zb, tz); }
};

TEST_F(zbzs, FeaturesFollowTheIndicatorDrawByDraw)
{
    const struct {
        tzbzschoice choice;
        std::vector<int32_t> feature;
        std::string title;
    } cases[] = {
        {{tzbzsradio::tz, tz_yl}, {0, 1, 0, 3, 4, 1}, "和值的遗漏"},
        {{tzbzsradio::tz, tz_zf}, {12, 3, 0, 6, 11, 11}, "和值的振幅"},
        {{tzbzsradio::tz, tz_ylzf}, {0, 1, 1, 3, 1, 3}, "和值的遗漏振幅"},
        {{tzbzsradio::tz, tz_jo}, {1, 2, 2, 2, 1, 2}, "和值的奇偶"},
        {{tzbzsradio::tz, tz_ws}, {2, 5, 5, 9, 0, 9}, "和值的尾数"},
        {{tzbzsradio::dx, 0, "15"}, {1, 2, 2, 1, 2, 1}, "和值的大小"},
        {{tzbzsradio::ys, 0, "17", "4"}, {0, 3, 3, 1, 0, 1}, "和值的除4余数"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(calc(c.choice)) << c.title;
        EXPECT_EQ(values(zb), (std::vector<int32_t>{12, 15, 15, 9, 20, 9}));
        EXPECT_EQ(values(tz), c.feature) << c.title;
        EXPECT_EQ(tz.title, c.title);
        EXPECT_EQ(zb.point(1).qh, 2024001);
    }
    ASSERT_TRUE(calc({tzbzsradio::tz, tz_jo}));
    EXPECT_TRUE(tz.uselabels);
    EXPECT_EQ(tz.labelcount, 2);
    EXPECT_EQ(tz.labels[0], "偶");
    EXPECT_EQ(tz.labels[1], "奇");
    ASSERT_TRUE(calc({tzbzsradio::tz, tz_yl}));
    EXPECT_FALSE(tz.uselabels);
}

TEST_F(zbzs, FirstLineOfTheMemoCountsValuesAndRuns)
{
    ASSERT_TRUE(calc({tzbzsradio::tz, tz_yl}));
    const auto lines = stat_zbzs(zb, tz);
    EXPECT_EQ(lines[0], "和值统计结果：（最小值：9；最大值：20；中间值：14）；（最小遗传：0；最大遗传：1；当前遗传：0）；"
                        "（最小升序：0；最大升序：1；当前升序：0）；（最小降序：0；最大降序：2；当前降序：1）；");
    EXPECT_EQ(lines[1].substr(0, lines[1].find("：")), "和值的遗漏统计结果");
    EXPECT_EQ(lines[2], "（统计范围：从2024001至2024006）（在走势图上右键菜单中可进行转至过滤等操作）");
}

TEST_F(zbzs, RefusedInputLeavesTheChartsAsTheyWere)
{
    ASSERT_TRUE(calc({tzbzsradio::tz, tz_yl}));
    const struct {
        tzbzschoice choice;
        const char* code;
        const char* message;
    } cases[] = {
        {{tzbzsradio::ys, 0, "17", "0"}, "z_hz", "除数不能为0"},
        {{tzbzsradio::ys, 0, "17", "abc"}, "z_hz", "'abc' 不是有效的整数值"},
        {{tzbzsradio::dx, 0, "1.5"}, "z_hz", "'1.5' 不是有效的整数值"},
        {{tzbzsradio::tz, tz_yl}, "z_hz+(", "无权限使用该指标，或指标有误"},
    };
    for (const auto& c : cases) {
        notes.messages.clear();
        EXPECT_FALSE(calc_zbzs(pub, c.code, "x", c.choice, zb, tz));
        EXPECT_EQ(notes.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(tz.title, "和值的遗漏");
        EXPECT_EQ(values(tz), (std::vector<int32_t>{0, 1, 0, 3, 4, 1}));
    }
}

TEST_F(zbzs, ValueRangesByScalingMode)
{
    filldraws(pub.workdm, std::vector<std::vector<int32_t>>(100, {3, 4}), 2024001);
    pub.zcount = 5;
    ASSERT_TRUE(calc({tzbzsradio::tz, tz_ws}));
    zbzs_scale(pub, zb, tz);
    EXPECT_EQ(zb.minvalue, 7);
    EXPECT_EQ(zb.maxvalue, 11);
    EXPECT_EQ(zb.first, 40); // the last 61 points
    ASSERT_TRUE(calc({tzbzsradio::tz, tz_012}));
    zbzs_scale(pub, zb, tz);
    EXPECT_EQ(tz.minvalue, 0);
    EXPECT_EQ(tz.maxvalue, 4); // three labels

    int32_t limit = 0;
    notes.messages.clear();
    EXPECT_FALSE(zbzs_limit(pub, zb, "5", limit));
    EXPECT_FALSE(zbzs_limit(pub, zb, "x", limit));
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"y轴最大值必须大于最小值", "'x' 不是有效的整数值"}));
    ASSERT_TRUE(zbzs_limit(pub, zb, "30", limit));
    zb.rangemode = 2;
    zb.fixedmax = limit;
    zbzs_scale(pub, zb, tz);
    EXPECT_EQ(zb.minvalue, 7);
    EXPECT_EQ(zb.maxvalue, 30);
}

TEST_F(zbzs, ZoomKeepsTheLastPointShown)
{
    const auto fresh = [] {
        t_s_zsd z;
        z.points.resize(101);
        z.last = 100;
        z.window = 61;
        z.first = 40;
        return z;
    };
    t_s_zsd a = fresh(), b = fresh();
    EXPECT_TRUE(zbzs_zoomout(a, b));
    EXPECT_EQ(std::pair(a.window, a.first), std::pair(66, 35));
    EXPECT_EQ(std::pair(b.window, b.first), std::pair(66, 35));
    a = fresh();
    EXPECT_TRUE(zbzs_zoomin(a, b));
    EXPECT_EQ(std::pair(a.window, a.first), std::pair(56, 45));
    a = fresh();
    EXPECT_TRUE(zbzs_extendto(a, b, 60));
    EXPECT_EQ(a.lastshown(), 100);
    EXPECT_EQ(a.window, 60);
    EXPECT_FALSE(zbzs_extendto(a, b, 101));
    EXPECT_FALSE(zbzs_extendto(a, b, 1));
    a = fresh();
    a.first = 6;
    EXPECT_FALSE(zbzs_zoomout(a, b));
    EXPECT_EQ(std::pair(a.window, a.first), std::pair(61, 6));
    a.window = 6;
    EXPECT_FALSE(zbzs_zoomin(a, b));
}

TEST_F(zbzs, SetStatisticsRangeShrinksWithTheDraws)
{
    filldraws(pub.workdm, std::vector<std::vector<int32_t>>(12, {3, 4}), 2024001);
    ASSERT_TRUE(calc({tzbzsradio::tz, tz_yl}));
    zb.showstats = 2;
    zb.statsfrom = 3;
    zb.statsto = 10;
    EXPECT_EQ(stat_zbzs(zb, tz)[2], "（统计范围：从2024003至2024010）（在走势图上右键菜单中可进行转至过滤等操作）");
    filldraws(pub.workdm, std::vector<std::vector<int32_t>>(8, {3, 4}), 2024001);
    ASSERT_TRUE(calc({tzbzsradio::tz, tz_yl}));
    EXPECT_EQ(std::pair(zb.statsfrom, zb.statsto), std::pair(3, 8));
}

TEST_F(zbzs, FeaturesGoToTheAdderOfTheirNumbers)
{
    tzbzscond cond;
    ASSERT_TRUE(zbzs_featurecond(pub, "z_hz", "和值", {tzbzsradio::tz, tz_yl}, cond));
    EXPECT_TRUE(cond.twostate.empty());
    zbzs_addcond(pub, cond);
    ASSERT_TRUE(zbzs_featurecond(pub, "f_num1", "蓝球", {tzbzsradio::tz, tz_yl}, cond));
    zbzs_addcond(pub, cond);
    ASSERT_TRUE(zbzs_featurecond(pub, "z_hz", "和值", {tzbzsradio::ys, 0, "17", "5"}, cond));
    zbzs_addcond(pub, cond);
    EXPECT_EQ(adder.selfzb, (std::vector<std::pair<std::string, std::string>>{{"ylz(z_hz)", "和值遗漏"},
                                                                            {"(z_hz)%5", "和值除5余数"}}));
    EXPECT_EQ(adder.fqselfzb, (std::vector<std::pair<std::string, std::string>>{{"ylz(f_num1)", "蓝球遗漏"}}));

    ASSERT_TRUE(zbzs_featurecond(pub, "z_hz", "和值", {tzbzsradio::dx, 0, "15"}, cond));
    EXPECT_EQ(cond.formula, "if(z_hz>14,0,1)");
    EXPECT_EQ(cond.caption, "和值大小(15是中间值)");
    EXPECT_EQ(cond.twostate, (std::vector<std::string>{"0= 大", "1= 小"}));
    ASSERT_TRUE(zbzs_featurecond(pub, "z_hz", "和值", {tzbzsradio::tz, tz_ylzf}, cond));
    EXPECT_EQ(cond.formula, "zf(ylz(z_hz))");

    zbzs_tofilter(pub, "z_hz", "和值");
    zbzs_tofilter(pub, "f_num1+1", "蓝加一");
    EXPECT_EQ(adder.selfzb.back(), (std::pair<std::string, std::string>("z_hz", "和值")));
    EXPECT_EQ(adder.fqselfzb.back(), (std::pair<std::string, std::string>("f_num1+1", "蓝加一")));
}

TEST_F(zbzs, TwoStateAnswersAreAppendedWithTheirLine)
{
    tzbzscond cond;
    ASSERT_TRUE(zbzs_featurecond(pub, "z_hz", "和值", {tzbzsradio::tz, tz_jo}, cond));
    EXPECT_EQ(cond.twostate, (std::vector<std::string>{"0= 奇", "1= 偶"}));
    ASSERT_TRUE(zbzs_addtwostate(pub, cond, {1}, true));
    ASSERT_EQ(pub.selfzb_count, 1);
    EXPECT_EQ(pub.selfzb_list[1].code, "jo(z_hz)");
    EXPECT_EQ(pub.selfzb_list[1].name, "和值奇偶");
    EXPECT_EQ(pub.selfzb_list[1].values, std::vector<int32_t>{1});
    EXPECT_EQ(pub.selfzb_list[1].tolerance, 1);
    EXPECT_EQ(adder.lines, (std::vector<std::pair<bool, std::string>>{{false, "和值奇偶  取值: 1    容错"}}));
    EXPECT_EQ(notes.messages.back(), "和值奇偶的过滤取值已设置好,可在超强组号的自定义指标中查看");

    // Special numbers: one of them goes to the blue table; nothing checked still adds a row.
    pub.fcount = 1;
    ASSERT_TRUE(zbzs_featurecond(pub, "f_num1", "蓝球", {tzbzsradio::tz, tz_jo}, cond));
    ASSERT_TRUE(zbzs_addtwostate(pub, cond, {}, false));
    EXPECT_EQ(pub.lhselfzb_count, 1);
    EXPECT_EQ(pub.lhselfzb_list[1].code, "jo(f_num1)");
    EXPECT_EQ(adder.lines.back(), (std::pair<bool, std::string>(true, "蓝球奇偶  取值: ")));
    EXPECT_EQ(notes.messages.back(), "蓝球奇偶的过滤取值已设置好,可在超强组号的蓝球定义指标中查看");
    pub.fcount = 0;
    EXPECT_FALSE(zbzs_addtwostate(pub, cond, {0}, false));
    EXPECT_EQ(notes.messages.back(), "本彩种没有副区");

    // A full table adds nothing.
    pub.selfzb_count = selfzb_rows;
    ASSERT_TRUE(zbzs_featurecond(pub, "z_hz", "和值", {tzbzsradio::tz, tz_jo}, cond));
    EXPECT_FALSE(zbzs_addtwostate(pub, cond, {0}, false));
    EXPECT_EQ(pub.selfzb_count, selfzb_rows);
    EXPECT_EQ(adder.lines.size(), 2u);
}

} // namespace
