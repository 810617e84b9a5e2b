// The analysis page's frame rules: which tabs a play way shows, the symbol classes, the
// issue range, the forecast row from picks and the wheel counter.
#include "u_fxd.h"

#include "u_public.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

namespace {

class fxdstate : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};

    void SetUp() override
    {
        usekind(pub, {"测试", 3, 1, 10, 0, 0, 0, 0, 1, "", ""});
        pub.zcount = 3;
        filldraws(pub.workdm, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, 2024001);
    }
};

TEST(fxdtabs, KindTabsFollowThePlayWayAndTheCombinationTabsNeedMoreThanOneNumber)
{
    std::vector<std::string> ordinary, single, several;
    for (const tfxdtab& t : fxd_tabs) {
        if (fxd_tabvisible(t, true, 3))
            ordinary.push_back(t.caption);
        if (fxd_tabvisible(t, false, 1))
            single.push_back(t.caption);
        if (fxd_tabvisible(t, false, 2))
            several.push_back(t.caption);
    }
    EXPECT_EQ(ordinary, (std::vector<std::string>{"指标走势", "纵向走势", "指标剖析"}));
    EXPECT_EQ(single.size(), 11u);
    for (const char* hidden : {"指标组合", "形态走势", "形态图表"})
        EXPECT_EQ(std::count(single.begin(), single.end(), hidden), 0) << hidden;
    EXPECT_EQ(several.size(), 14u);
}

TEST(fxdsymbols, ClassesAreGbkBytePositionsModThree)
{
    const struct {
        const char* symbol;
        int32_t cls;
    } cases[] = {{"孤", 0}, {"隔", 0}, {"大", 0}, {"热", 0}, {"1", 0}, {"质", 0}, {"降", 0}, {"下", 0},
                 {"邻", 1}, {"复", 1}, {"小", 1}, {"温", 1}, {"2", 1}, {"偶", 1}, {"升", 1}, {"上", 1}, {"阳", 1},
                 {"传", 2}, {"中", 2}, {"冷", 2}, {"0", 2}, {"奇", 2}, {"合", 2}, {"平", 2}, {"阴", 2},
                 {"", 0}, {"x", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(tzsymbolclass(c.symbol), c.cls) << c.symbol;
    const tfxdstate state;
    EXPECT_EQ(state.tz_admin[11].names[2], std::string("热"));
    EXPECT_EQ(state.tz_admin[6].last, 2);
}

TEST_F(fxdstate, ARangeNeedsWholeNumbersOfWorkingDrawsInOrder)
{
    int32_t from = 0, to = 0;
    EXPECT_TRUE(fxd_range(pub, " 2024001", "2024003 ", from, to));
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 3);
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } bad[] = {{"2024001", "abc", "'abc' 不是有效的整数值"},
               {"", "2024002", "'' 不是有效的整数值"},
               {"2024001", "99999999999", "'99999999999' 不是有效的整数值"},
               {"2024001", "2024009", "期号2024009不存在"},
               {"2024009", "abc", "'abc' 不是有效的整数值"},
               {"x", "y", "'x' 不是有效的整数值"},
               {"2024003", "2024002", "起始期号不能大于终止期号"}};
    for (const auto& b : bad) {
        notes.messages.clear();
        from = to = -7;
        EXPECT_FALSE(fxd_range(pub, b.from, b.to, from, to)) << b.to;
        EXPECT_EQ(notes.messages, std::vector<std::string>{b.message});
        EXPECT_EQ(from, -7);
    }
    // Where a reversed range counts from its start: |to − from + 1| records from the start
    // issue on, past the last draw where the count reaches beyond it.
    EXPECT_EQ(fxd_rangeerror(pub, "2024003", "2024002", from, to, tfxdorder::fromfirst, tfxdreversed::countfromstart), "");
    EXPECT_EQ(std::pair(from, to), std::pair(3, 2));
    EXPECT_EQ(fxd_rangeerror(pub, "2024003", "2024001", from, to, tfxdorder::fromfirst, tfxdreversed::countfromstart), "");
    EXPECT_EQ(std::pair(from, to), std::pair(3, 3));
    filldraws(pub.workdm, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 5, 9}, {2, 6, 7}}, 2024001);
    EXPECT_EQ(fxd_rangeerror(pub, "2024005", "2024001", from, to, tfxdorder::fromfirst, tfxdreversed::countfromstart), "");
    EXPECT_EQ(std::pair(from, to), std::pair(5, 7));
    // A view that converts its "to" issue first names it when both are no numbers.
    EXPECT_EQ(fxd_rangeerror(pub, "x", "y", from, to, tfxdorder::tofirst), "'y' 不是有效的整数值");
    EXPECT_EQ(fxd_rangeerror(pub, "x", "2024009", from, to, tfxdorder::tofirst), "'x' 不是有效的整数值");
}

TEST_F(fxdstate, TheForecastRowHoldsThePicksThenOneAndTwoAndIsWrittenOnce)
{
    pub.workdm.setrecno(2);
    pub.workdm.editrecord(2).fields[40] = 77;
    EXPECT_TRUE(fxd_writeforecast(pub, {2, 5, 9}, "选号区主号个数应为"));
    EXPECT_TRUE(fxd_writeforecast(pub, {2, 5, 10}, "选号区主号个数应为"));
    ASSERT_EQ(pub.workdm.recordcount(), 4);
    const tdraw_rec& r = pub.workdm.record(4);
    EXPECT_EQ(r.fields[0], qh_predict);
    EXPECT_EQ(std::vector<int32_t>(r.fields + 1, r.fields + 7), (std::vector<int32_t>{2, 5, 10, 1, 2, 0}));
    EXPECT_EQ(pub.workdm.recno(), 2) << "the cursor is kept";

    EXPECT_FALSE(fxd_writeforecast(pub, {1, 2, 3, 4}, "选号区主号个数应为"));
    EXPECT_EQ(notes.messages, std::vector<std::string>{"选号区主号个数应为3个"});
    EXPECT_EQ(pub.workdm.recordcount(), 4);
}

TEST(fxdpicks, PicksStopOnceThereAreMoreThanZcount)
{
    tfxdstate s;
    for (int v : {2, 5, 9, 11, 40})
        s.xhq_flags[v] = 1;
    EXPECT_EQ(xhq_picks(s, 10, 3), (std::vector<int32_t>{2, 5, 9}));
    EXPECT_EQ(xhq_picks(s, 10, 2), (std::vector<int32_t>{2, 5, 9}));
    EXPECT_EQ(xhq_picks(s, 80, 9), (std::vector<int32_t>{2, 5, 9, 11, 40}));
}

TEST(fxdwheel, EveryFifthMessageScrollsAndANegativeCounterStartsAfresh)
{
    int32_t count = 0;
    std::vector<bool> acted;
    for (int i = 0; i < 10; ++i)
        acted.push_back(wheelstep(count));
    EXPECT_EQ(acted, (std::vector<bool>{false, false, false, false, true, false, false, false, false, true}));
    count = -9;
    EXPECT_FALSE(wheelstep(count));
    EXPECT_EQ(count, 1);
}

} // namespace
