// What each condition removes on its own: the report 滤除详单, the reordering of
// 自定义指标 by it, and the counts against one count per condition.
#include "u_condcount.h"
#include "u_files.h"
#include "u_text.h"
#include "zhpage_testing.h"

namespace {

using CondCount = tzhpagetest;

TEST_F(CondCount, TheReportListsEachConditionWithItsShare)
{
    page_(1, 6, 3, true);
    ASSERT_TRUE(page->addselfzb("和值", "z_hz", false, {6, 7, 8, 9}));
    hitrow(false, {1, 2}, {1});
    ASSERT_TRUE(n_lcxd(*page));
    const std::string path = dir.file("database/condlcgs.txt");
    EXPECT_EQ(*readtextlines(path),
              (std::vector<std::string>{"以下是用户设置的每个条件在单个条件过滤的情况下所滤除的注数：", "",
                                        "自定义指标过滤设置：", "<1>和值:6,7,8,9,：滤除注数13注，滤除比例65%", "",
                                        "出号设置：", "<1>号码组:1,2,命中个数:1,：滤除注数8注，滤除比例40%"}));
    EXPECT_EQ(notes.opened, std::vector<std::string>{path});
    EXPECT_EQ(notes.waits, (std::vector<std::string>{"正在计算中，请稍候...", ""}));
    EXPECT_FALSE(page->conds);
}

TEST_F(CondCount, SharesAreRoundedAndDigitKindsCountEveryFilling)
{
    page_(1, 7, 3, true);
    ASSERT_TRUE(page->addselfzb("和值", "z_hz", false, {6}));
    ASSERT_TRUE(n_lcxd(*page));
    EXPECT_EQ(readtextlines(dir.file("database/condlcgs.txt"))->back(), "<1>和值:6,：滤除注数34注，滤除比例97.14%");

    page_(0, 9, 3, false, {{1, 2, 3}, {4, 5, 6}}, {});
    s.curcp().ltorsz = 0;
    s.selfzb_count = 0;
    ASSERT_TRUE(page->addselfzb("百位", "z_num1", false, {0, 1, 2, 3, 4}));
    ASSERT_TRUE(n_lcxd(*page));
    EXPECT_EQ(readtextlines(dir.file("database/condlcgs.txt"))->back(), "<1>百位:0,1,2,3,4,：滤除注数500注，滤除比例50%");
    EXPECT_EQ(s.workdm.recordcount(), 2);
}

TEST_F(CondCount, CountsMatchOneCountPerConditionOnAnyThreads)
{
    page_(1, 12, 4, true, {{1, 2, 3, 4}, {3, 5, 7, 9}, {2, 4, 6, 8}});
    regularrow("跨度", "z_kd", {5, 6, 7});
    selfzb("z_hz", {20, 21, 22, 23, 24, 25});
    selfzb("z_jsgs", {2});
    hitrow(false, {1, 2, 3}, {0, 1});
    hitrow(true, {1, 3}, {1, 2}, false, true);
    page->collectregularzb();
    ASSERT_TRUE(page->compileconds());
    std::vector<int64_t> each;
    for (int32_t a = 1; a <= 5; ++a) {
        int32_t counter = 0;
        page->countcondzh(s.zmin - 1, s.zmax, counter, a);
        each.push_back(counter);
    }
    page->freeconds();
    for (const int32_t threads : {1, 4}) {
        page->threads = threads;
        const auto counts = countremoved(*page, "w");
        ASSERT_TRUE(counts);
        EXPECT_EQ(*counts, each) << threads;
    }
}

TEST_F(CondCount, TheWorkingDrawsAndCursorComeBackAndABadConditionWritesNothing)
{
    page_(1, 6, 3, true, {{1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {1, 5, 6}});
    ASSERT_TRUE(page->addselfzb("和值", "z_hz", false, {6}));
    page->cb_glqh = std::to_string(s.workdm.record(3).fields[0]);
    s.workdm.setrecno(2);
    ASSERT_TRUE(n_lcxd(*page));
    EXPECT_EQ(s.workdm.recordcount(), 4);
    EXPECT_EQ(s.workdm.recno(), 2);

    const std::string path = dir.file("database/condlcgs.txt");
    std::remove(path.c_str());
    ASSERT_TRUE(page->addselfzb("坏", "z_nosuch(", false, {1}));
    EXPECT_FALSE(n_lcxd(*page));
    EXPECT_FALSE(fileexists(path));
    EXPECT_EQ(s.workdm.recordcount(), 4);
    EXPECT_FALSE(page->conds);
}

TEST_F(CondCount, SortingAsksTheDirection)
{
    page_(1, 6, 3, true);
    ASSERT_TRUE(page->addselfzb("a", "z_hz", false, {9, 10, 11, 12}));
    ASSERT_TRUE(page->addselfzb("b", "z_hz", false, {6, 7, 8, 9, 10, 11, 12, 13, 14}));
    ASSERT_TRUE(page->addselfzb("c", "z_hz", false, {10, 11, 12, 13}));
    ASSERT_TRUE(page->addselfzb("d", "z_hz", false, {6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    const auto order = [&] {
        std::string o;
        for (int32_t r = 1; r <= s.selfzb_count; ++r)
            o += s.selfzb_list[static_cast<std::size_t>(r)].name;
        return o;
    };
    const auto counts = countremoved(*page, "w");
    ASSERT_TRUE(counts);
    const std::vector<int64_t> removed = *counts;
    notes.answers = {tanswer::cancel};
    sortbyremoved(*page);
    EXPECT_EQ(order(), "abcd");
    notes.answers = {tanswer::yes};
    sortbyremoved(*page);
    std::vector<int64_t> desc = removed;
    std::stable_sort(desc.begin(), desc.end(), std::greater<>());
    EXPECT_EQ(notes.captions.back(), "选择");
    EXPECT_EQ(notes.waits[notes.waits.size() - 2], "正在排序中，请稍候...");
    const auto after = countremoved(*page, "w");
    EXPECT_EQ(*after, desc);
    notes.answers = {tanswer::no};
    sortbyremoved(*page);
    std::vector<int64_t> asc = removed;
    std::stable_sort(asc.begin(), asc.end());
    EXPECT_EQ(*countremoved(*page, "w"), asc);
}

} // namespace
