#include "bh_testing.h"
#include "u_bh.h"
#include "u_bhgrid.h"
#include "u_errors.h"

#include <numeric>

namespace {

using nums = std::vector<int32_t>;

TEST(bhswap, PermutesByTheStepAndReducesLargeSteps)
{
    struct tcase {
        nums list;
        int32_t e;
        nums want;
    };
    const tcase cases[] = {
        {{5, 2, 8, 1, 7, 3, 6, 4}, 2, {2, 1, 8, 7, 3, 6, 5, 4}},
        {{5, 2, 8, 1, 7, 3, 6, 4}, 10, {2, 1, 8, 7, 3, 6, 5, 4}}, // 10 on eight numbers is step 2
        {{1, 2, 3, 4, 5, 6, 7, 8}, 1, {1, 2, 3, 4, 5, 6, 7, 8}},
        {{3, 7, 1, 9, 4, 10, 2, 5, 6, 8}, 1, {3, 9, 10, 6, 2, 4, 7, 5, 8, 1}},
        {{3, 7, 1, 9, 4, 10, 2, 5, 6, 8}, 3, {1, 9, 5, 2, 6, 3, 10, 4, 7, 8}},
        {{4, 9}, 2, {9, 4}},
    };
    for (const tcase& c : cases) {
        nums b = c.list;
        bhswap(b, c.e);
        EXPECT_EQ(b, c.want) << c.e;
    }
    // Every step of every transform keeps the numbers of a 33-number list.
    for (int32_t e = 1; e <= bh_count; ++e) {
        nums b(33);
        std::iota(b.begin(), b.end(), 1);
        std::rotate(b.begin(), b.begin() + e % 33, b.end());
        bhswap(b, e);
        std::sort(b.begin(), b.end());
        EXPECT_EQ(b.front(), 1);
        EXPECT_EQ(std::adjacent_find(b.begin(), b.end()), b.end()) << e;
    }
}

class bhtransform : public bhtest {
protected:
    void SetUp() override { usedraws(1, 6, 3, {{2, 5, 1}, {6, 2, 3}, {4, 1, 6}, {3, 5, 2}}); }
};

TEST_F(bhtransform, OrderListsAndTransformsOfTheDraws)
{
    ASSERT_TRUE(applybh(pub, 1, 2, false));
    EXPECT_EQ(bhlist(1), (nums{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(bhlist(2), (nums{5, 2, 1, 3, 4, 6}));
    EXPECT_EQ(bhlist(3), (nums{2, 3, 6, 5, 1, 4}));
    EXPECT_EQ(bhlist(4), (nums{1, 4, 6, 2, 3, 5}));
    const nums one[] = {{2, 5, 1}, {2, 3, 6}, {3, 5, 6}, {1, 2, 4}};
    for (int32_t r = 1; r <= 4; ++r)
        EXPECT_EQ(mainnumbers(r), one[r - 1]) << r;

    ASSERT_TRUE(applybh(pub, 2, 2, false));
    const nums two[] = {{2, 5, 1}, {2, 3, 6}, {2, 3, 4}, {1, 2, 5}};
    for (int32_t r = 1; r <= 4; ++r)
        EXPECT_EQ(mainnumbers(r), two[r - 1]) << r;
    EXPECT_EQ(pub.workdm.record(4).fields[0], 2024004);

    ASSERT_TRUE(applybh(pub, 0, 2, false));
    const nums raw[] = {{2, 5, 1}, {6, 2, 3}, {4, 1, 6}, {3, 5, 2}};
    for (int32_t r = 1; r <= 4; ++r)
        EXPECT_EQ(mainnumbers(r), raw[r - 1]) << r;
    EXPECT_EQ(bhlist(4), (nums{1, 4, 6, 2, 3, 5})); // the lists are made for 原始数据 too
}

TEST_F(bhtransform, ForecastRowStandsForTheSameDrawNumbers)
{
    setforecastrow(pub, nums{1, 4, 5});
    ASSERT_TRUE(applybh(pub, 1, 2, false));
    pub.bhno = 1;
    ASSERT_EQ(pub.workdm.recordcount(), 5);
    EXPECT_EQ(pub.workdm.record(5).fields[0], qh_predict);
    EXPECT_EQ(mainnumbers(5), (nums{1, 2, 6}));
    ASSERT_TRUE(applybh(pub, 0, 2, false));
    pub.bhno = 0;
    EXPECT_EQ(mainnumbers(5), (nums{1, 4, 5}));
}

TEST_F(bhtransform, CorrespondingValuesOfAnIssue)
{
    ASSERT_TRUE(applybh(pub, 1, 2, false));
    EXPECT_EQ(dyzlines(pub, 3), (std::vector<std::string>{"变值：01  02  03  04  05  06  ", "原值：02  03  06  05  01  04  "}));
}

TEST_F(bhtransform, ParameterFormulaFromTheSystemIndicators)
{
    EXPECT_EQ(bhformula(pub, 3), "3");
    EXPECT_EQ(bhformula(pub, 4), "1"); // no system indicators
    pub.zbcollect.sysgroups.resize(2);
    pub.zbcollect.syscount = 2;
    pub.zbcollect.sysgroups[0].add("a_code", "甲");
    pub.zbcollect.sysgroups[1].add("b_code", "乙");
    pub.zbcollect.sysgroups[1].add("c_code", "丙");
    EXPECT_EQ(bhformula(pub, 4), "a_code");
    EXPECT_EQ(bhformula(pub, 6), "c_code");
    EXPECT_EQ(bhformula(pub, 7), "1");
}

TEST_F(bhtransform, FaultyFormulaLeavesTheWorkingSetUntransformed)
{
    pub.zbcollect.sysgroups.resize(1);
    pub.zbcollect.syscount = 1;
    pub.zbcollect.sysgroups[0].add("((", "坏");
    tbhpicks picks;
    picks.reset(pub.zmin, pub.zmax);
    ASSERT_TRUE(bhtransformchange(pub, 3, 2, picks));
    EXPECT_EQ(pub.bhno, 3);
    EXPECT_FALSE(bhtransformchange(pub, 3, 4, picks));
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].find("无效"), std::string::npos);
    EXPECT_EQ(pub.bhno, 0);
    EXPECT_EQ(pub.bhdm.recordcount(), 0);
    EXPECT_EQ(mainnumbers(2), (nums{6, 2, 3}));

    // An evaluation that fails half-way also leaves the working set untransformed.
    pub.zbcollect.sysgroups[0].add("1/0", "除零");
    ASSERT_TRUE(bhtransformchange(pub, 3, 2, picks));
    EXPECT_THROW((void)bhtransformchange(pub, 3, 5, picks), ezizerror);
    EXPECT_EQ(pub.bhno, 0);
    EXPECT_EQ(mainnumbers(2), (nums{6, 2, 3}));
}

TEST_F(bhtransform, PicksKeepTheirDrawNumbersAcrossTransforms)
{
    tbhpicks picks;
    picks.reset(pub.zmin, pub.zmax);
    ASSERT_TRUE(bhtransformchange(pub, 0, 2, picks));
    for (int32_t x : {1, 4, 5})
        picks.set(x, true);
    ASSERT_TRUE(bhtransformchange(pub, 1, 2, picks));
    // The last list is 1 4 6 2 3 5: draw numbers 1, 4, 5 sit at 1, 2, 6.
    EXPECT_EQ(picks.numbers(), (nums{1, 2, 6}));
    ASSERT_TRUE(bhtransformchange(pub, 3, 2, picks));
    ASSERT_TRUE(bhtransformchange(pub, 0, 2, picks));
    EXPECT_EQ(picks.numbers(), (nums{1, 4, 5}));
}

// Kinds numbered from 0 keep every number in the lists and map positions onto 0..
TEST_F(bhtest, KindsFromZeroKeepEveryNumber)
{
    usedraws(0, 4, 2, {{0, 4}, {3, 0}, {4, 2}});
    ASSERT_TRUE(applybh(pub, 1, 1, false));
    EXPECT_EQ(bhlist(1), (nums{0, 1, 2, 3, 4}));
    EXPECT_EQ(bhlist(2), (nums{0, 4, 1, 2, 3}));
    EXPECT_EQ(mainnumbers(2), (nums{0, 3})); // the first list is the identity
    EXPECT_EQ(mainnumbers(3), (nums{1, 3})); // 4 at position 2 -> 1, 2 at position 4 -> 3
    EXPECT_EQ(dyzlines(pub, 2)[0], "变值：00  01  02  03  04  ");
}

TEST_F(bhtest, RebuildWithTheTransformInForce)
{
    usedraws(1, 6, 3, {{2, 5, 1}, {6, 2, 3}, {4, 1, 6}, {3, 5, 2}});
    pub.bhno = 1;
    pub.bhparam = 2;
    pub.workdm.clear();
    ASSERT_TRUE(rebuildbhworkdm(pub));
    EXPECT_EQ(mainnumbers(4), (nums{1, 2, 4}));
}

} // namespace

namespace {

TEST_F(bhtest, KindsOfMoreThanSixtyNumbersStayUntransformed)
{
    usedraws(1, 80, 3, {{2, 75, 1}, {61, 2, 3}});
    EXPECT_FALSE(applybh(pub, 1, 1, false));
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"当前彩种的号码多于60个，不能进行数据变换。"}));
    EXPECT_EQ(mainnumbers(2), (std::vector<int32_t>{61, 2, 3}));
    EXPECT_EQ(pub.bhdm.recordcount(), 0);
}

} // namespace
