#include "u_errors.h"
#include "u_zhcheck.h"
#include "zh_testing.h"

#include <random>
#include <set>

namespace {

using Check = tzhtest;

TEST_F(Check, EveryGroupMustHoldEveryBankerNumber)
{
    kind(1, 10, 3, true);
    EXPECT_TRUE(accepts({1, 2, 3}));
    page->zdm[5] = 1;
    page->countdm();
    EXPECT_FALSE(accepts({1, 2, 3}));
    EXPECT_TRUE(accepts({1, 5, 7}));
    page->zsel[7] = 0;
    EXPECT_FALSE(accepts({1, 5, 7}));
}

TEST_F(Check, NumbersOutsideTheKindAreRejected)
{
    kind(1, 33, 3, true);
    EXPECT_FALSE(accepts({0, 2, 3}));
    EXPECT_FALSE(accepts({1, 2, 34}));
    EXPECT_FALSE(accepts({1, 2, 200}));
}

TEST_F(Check, NumberHitRows)
{
    kind(1, 33, 3, true);
    hitrow(false, {1, 2, 3}, {0, 1});
    EXPECT_FALSE(accepts({1, 2, 9}));
    EXPECT_TRUE(accepts({1, 8, 9}));
    s.selfcond_list[1].tolerance = 1;
    EXPECT_TRUE(accepts({1, 2, 9}));
    // A row without accepted hit counts always fails.
    s.selfcond_list[1] = {};
    s.selfcond_list[1].n = 1;
    s.selfcond_list[1].numbers[0] = 30;
    EXPECT_FALSE(accepts({1, 8, 9}));
}

TEST_F(Check, TailRowsCountADigitOnceOnlyWhenDistinct)
{
    kind(1, 33, 3, true);
    hitrow(true, {3}, {1}, false, true);
    EXPECT_TRUE(accepts({3, 13, 25}));
    EXPECT_TRUE(accepts({3, 13, 23})); // one digit, counted once
    s.selfcond_ws_list[1].distinct = 0;
    EXPECT_FALSE(accepts({3, 13, 25})); // two hits
    s.selfcond_ws_list[1].hits = {2};
    EXPECT_TRUE(accepts({3, 13, 25}));
}

TEST_F(Check, EqualDistancesAndSpecialRuns)
{
    struct tcase {
        std::vector<uint8_t> group;
        bool equaldist, specialruns;
    };
    const tcase cases[] = {
        {{2, 5, 8, 11}, true, false},
        {{2, 5, 8, 12}, false, false},
        {{2, 5}, false, false},
        {{1, 2, 3, 7, 8, 9}, false, true},    // two runs of three
        {{1, 2, 4, 5, 7, 8}, false, true},    // three pairs
        {{1, 2, 3, 4, 10, 20}, false, true},  // a run of four
        {{1, 3, 5, 7, 9, 11}, true, false},
        {{1, 2, 4, 6, 8, 20}, false, false},
        {{1, 2, 3, 4, 9}, false, true},       // p4 - p1 = 3 exists in five places
        {{5, 11, 12, 13, 14}, false, true},   // p5 - p2 = 3
        {{1, 2, 4, 5, 7}, false, false},      // pairs need a sixth place
        {{1, 2, 3}, true, false},
    };
    for (const tcase& c : cases) {
        const auto k = static_cast<int32_t>(c.group.size());
        EXPECT_EQ(equaldistance(c.group.data(), k), c.equaldist) << k << " places, first " << int(c.group[0]);
        EXPECT_EQ(specialruns(c.group.data(), k), c.specialruns) << k << " places, first " << int(c.group[0]);
    }
    kind(1, 33, 4, true);
    page->cb_notequaldist = true;
    EXPECT_FALSE(accepts({2, 5, 8, 11}));
    EXPECT_TRUE(accepts({2, 5, 8, 12}));
}

// z_num1 = 1, z_num2 = 2, z_num3 = 3, each tolerant: a group fails as many as it misses.
class Tolerance : public tzhtest {
protected:
    void SetUp() override
    {
        kind(1, 10, 3, true, true, {{4, 5, 6}, {7, 8, 9}});
        selfzb("z_num1", {1}, true);
        selfzb("z_num2", {2}, true);
        selfzb("z_num3", {3}, true);
        s.workdm.setrecno(1);
    }

    // The check, and the working draws as before it, also when it fails with an error.
    bool tolerated(const std::vector<uint8_t>& group)
    {
        struct tsame {
            t_s_dm& dm;
            int32_t count = dm.recordcount(), recno = dm.recno();
            ~tsame()
            {
                EXPECT_EQ(dm.recordcount(), count);
                EXPECT_EQ(dm.recno(), recno);
            }
        } same{s.workdm};
        return accepts(group);
    }
};

TEST_F(Tolerance, TotalToleranceBoundsTheFailures)
{
    page->cb_rcnumlimit = true;
    page->rc_from = 1;
    page->rc_to = 2;
    EXPECT_FALSE(tolerated({1, 2, 3}));
    EXPECT_TRUE(tolerated({1, 2, 4}));
    EXPECT_TRUE(tolerated({1, 5, 6}));
    EXPECT_FALSE(tolerated({4, 5, 6}));

    // The third failure rejects before a later condition is evaluated.
    selfzb("1/0", {1});
    page->freeconds();
    EXPECT_FALSE(tolerated({4, 5, 6}));
    EXPECT_THROW(tolerated({1, 5, 6}), edivbyzero);
}

TEST_F(Tolerance, WithoutTotalToleranceFailuresNeverReject)
{
    for (const auto& g : std::vector<std::vector<uint8_t>>{{1, 2, 3}, {1, 2, 4}, {4, 5, 6}})
        EXPECT_TRUE(tolerated(g));
    // A condition without tolerance rejects; one without values is evaluated and ignored.
    selfzb("z_num1", {2});
    page->freeconds();
    EXPECT_FALSE(tolerated({1, 2, 3}));
    s.selfzb_list[4].values.clear();
    EXPECT_TRUE(tolerated({1, 2, 3}));
    s.selfzb_list[4].code = "z_hz/(z_num1-1)";
    page->freeconds();
    EXPECT_THROW(tolerated({1, 2, 3}), edivbyzero);
}

TEST_F(Tolerance, CandidateDrawHoldsOnlyTheGroup)
{
    // Fields past the group read 0 on the candidate draw, not a stale record's values.
    s.workdm.append();
    s.workdm.setfield(4, 77);
    s.workdm.setrecordcount(2);
    s.selfzb_count = 0;
    selfzb("z_num4", {0});
    selfzb("z_num1*100+z_num2*10+z_num3", {123});
    EXPECT_TRUE(tolerated({1, 2, 3}));
}

TEST_F(Check, PastDrawsAreRefusedAsSetsInAnyOrder)
{
    kind(1, 10, 3, false, true, {{3, 1, 2}, {7, 9, 8}});
    page->cb_nothistory = true;
    page->fillhist();
    for (const auto& g : std::vector<std::vector<uint8_t>>{{1, 2, 3}, {2, 3, 1}, {3, 1, 2}, {9, 8, 7}})
        EXPECT_FALSE(accepts(g));
    EXPECT_TRUE(accepts({1, 2, 4}));
    page->cb_nothistory = false;
    EXPECT_TRUE(accepts({1, 2, 3}));
}

TEST_F(Check, HistoryCountsARepeatedNumberAsOftenAsItStands)
{
    // Past draw 1 1 2 (digit kind): 继续过滤 refuses its own numbers in any order, not the
    // groups that merely use the same digits.
    kind(0, 9, 3, false, false, {{1, 1, 2}});
    page->cb_nothistory = true;
    page->fillhist();
    ASSERT_TRUE(page->compileconds());
    page->countdm();
    const std::vector<std::vector<uint8_t>> groups = {{1, 2, 2}, {2, 1, 1}, {1, 1, 2}, {2, 2, 1}, {5, 5, 5}};
    s.zh_result_count = 0;
    for (const auto& g : groups) {
        ++s.zh_result_count;
        std::copy(g.begin(), g.end(), s.zh_result->row(s.zh_result_count).begin());
    }
    page->filterresult();
    EXPECT_EQ(rows(), (std::vector<std::string>{"01 02 02", "02 02 01", "05 05 05"}));
    // A group of distinct numbers against a past draw with a repeat, and the reverse.
    kind(0, 9, 3, false, false, {{1, 1, 2}, {3, 4, 5}});
    page->cb_nothistory = true;
    page->fillhist();
    EXPECT_TRUE(accepts({0, 1, 2}));
    EXPECT_FALSE(accepts({5, 3, 4}));
    EXPECT_TRUE(accepts({3, 4, 4}));
}

TEST_F(Check, HistoryRefusesExactlyThePastSets)
{
    std::mt19937 rng(11);
    std::vector<std::vector<int32_t>> draws;
    std::set<std::set<int32_t>> past;
    for (int i = 0; i < 1000; ++i) {
        std::vector<int32_t> nums = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        std::shuffle(nums.begin(), nums.end(), rng);
        nums.resize(4);
        draws.push_back(nums);
        past.insert(std::set<int32_t>(nums.begin(), nums.end()));
    }
    kind(1, 15, 4, true, true, draws);
    page->cb_nothistory = true;
    page->fillhist();
    generate();
    int32_t expected = 0;
    for (int32_t a = 1; a <= 15; ++a)
        for (int32_t b = a + 1; b <= 15; ++b)
            for (int32_t c = b + 1; c <= 15; ++c)
                for (int32_t d = c + 1; d <= 15; ++d)
                    expected += !past.contains({a, b, c, d});
    EXPECT_EQ(s.zh_result_count, expected);
    EXPECT_LT(expected, 1365);
    for (int32_t r = 1; r <= s.zh_result_count; ++r) {
        const tzh_result_item& g = s.zh_result->row(r);
        EXPECT_FALSE(past.contains({g[0], g[1], g[2], g[3]})) << row(r);
    }
}

TEST_F(Check, HistoryFollowsAKindWithMoreNumbers)
{
    kind(1, 10, 3, true);
    s.zmax = 49;
    s.zcount = 6;
    filldraws(s.workdm, {{49, 1, 40, 2, 45, 3}}, 2024001);
    page->zsel.fill(1);
    page->cb_nothistory = true;
    page->fillhist();
    EXPECT_FALSE(accepts({1, 2, 3, 40, 45, 49}));
    EXPECT_TRUE(accepts({1, 2, 3, 40, 45, 48}));
}

TEST_F(Check, KindsAboveFortyNineAndBrokenConditionsAreReported)
{
    kind(1, 10, 3, true);
    s.zmax = 50;
    EXPECT_FALSE(page->compileconds());
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages.back().find("49"), std::string::npos);
    s.zmax = 10;

    struct tcase {
        int table; // 0 常用指标, 1 自定义指标, 2 高级条件
        std::string message;
    };
    const tcase cases[] = {
        {0, "选中的第2条指标你无权限使用，或者指标有误,请修正好"},
        {1, "第2条自定义指标有误,请修正好"},
        {2, "第4个高级条件<数据类型>条件设置有误或者条件为空,请修正好再过滤！"},
    };
    for (const tcase& c : cases) {
        s.regularzb_count = s.selfzb_count = 0;
        page->tfuncpart_collect_count = 0;
        if (c.table == 0) {
            s.regularzb_list[1].code = "z_hz";
            s.regularzb_list[2].code = "z_hz+";
            s.regularzb_count = 2;
        } else if (c.table == 1) {
            selfzb("z_kd", {1});
            selfzb("nosuchname(", {1});
        } else {
            page->tfuncpart[3].kind = "数据类型";
            page->tfuncpart_collect[0] = {"", "", 3, 0};
            page->tfuncpart_collect_count = 1;
        }
        EXPECT_FALSE(page->compileconds());
        EXPECT_EQ(notes.messages.back(), c.message);
        EXPECT_EQ(page->conds, nullptr);
    }
}

// One group, each condition list with one row: which of them it passes, by number.
TEST_F(Check, OneConditionIsAddressedAcrossTheLists)
{
    kind(1, 10, 3, true);
    s.regularzb_list[1].code = "z_num1";
    s.regularzb_list[1].values = {1};
    s.regularzb_count = 1;
    selfzb("z_num1", {9}, true);      // fails, tolerance or not
    hitrow(false, {1, 2}, {2});       // passes
    hitrow(true, {3}, {0});           // fails
    page->tfuncpart[0].kind = "数据类型";
    page->tfuncpart_collect[0] = {"", "z_num1=1", 0, 0};
    page->tfuncpart_collect_count = 1;
    ASSERT_TRUE(page->compileconds());
    page->cur_zh = {3, 1, 2, 3};
    const bool expected[] = {true, false, true, false, true, true};
    for (int32_t a = 1; a <= 6; ++a)
        EXPECT_EQ(page->checkcondzh(a), expected[a - 1]) << a;
    EXPECT_EQ(s.workdm.recordcount(), 1);
}

TEST_F(Check, CountingMatchesBruteForce)
{
    // A three-place digit kind: every filling of 0..9, repetition allowed.
    kind(0, 9, 3, false, false);
    selfzb("z_hz", {10, 11, 12, 13, 14, 15});
    hitrow(true, {1, 2}, {1});
    ASSERT_TRUE(page->compileconds());
    int32_t sumfails = 0, tailfails = 0;
    for (int a = 0; a <= 9; ++a)
        for (int b = 0; b <= 9; ++b)
            for (int c = 0; c <= 9; ++c) {
                const int sum = a + b + c;
                sumfails += sum < 10 || sum > 15;
                tailfails += (a == 1 || a == 2) + (b == 1 || b == 2) + (c == 1 || c == 2) != 1;
            }
    for (const int32_t threads : {1, 4}) {
        page->threads = threads;
        int32_t counter = 5;
        page->countcondzh(0, 9, counter, 1);
        EXPECT_EQ(counter, 5 + sumfails) << threads;
        counter = 0;
        page->countcondzh(0, 9, counter, 2);
        EXPECT_EQ(counter, tailfails) << threads;
    }

    // A lotto kind: the sets of start+1..end.
    kind(1, 12, 3, true);
    selfzb("z_hz", {10, 11, 12, 13, 14, 15});
    ASSERT_TRUE(page->compileconds());
    int32_t fails = 0;
    for (int a = 3; a <= 12; ++a)
        for (int b = a + 1; b <= 12; ++b)
            for (int c = b + 1; c <= 12; ++c)
                fails += a + b + c < 10 || a + b + c > 15;
    int32_t counter = 0;
    page->countcondzh(2, 12, counter, 1);
    EXPECT_EQ(counter, fails);
}

} // namespace
