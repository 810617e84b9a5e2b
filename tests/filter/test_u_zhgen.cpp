#include "u_errors.h"
#include "u_zhgen.h"
#include "zh_testing.h"

#include <algorithm>
#include <set>

namespace {

using Generation = tzhtest;

TEST_F(Generation, SetsComeInLexicographicOrder)
{
    kind(1, 10, 4, true);
    page->zsel.fill(0);
    for (int32_t c = 1; c <= 6; ++c)
        page->zsel[static_cast<std::size_t>(c)] = 1;
    generate();
    ASSERT_EQ(s.zh_result_count, 15);
    EXPECT_EQ(row(1), "01 02 03 04");
    EXPECT_EQ(row(2), "01 02 03 05");
    EXPECT_EQ(row(15), "03 04 05 06");
    const std::vector<std::string> all = rows();
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 15u);
}

TEST_F(Generation, FewerSelectableNumbersThanPlacesGiveNoSet)
{
    kind(1, 10, 4, true);
    page->zsel.fill(0);
    page->zsel[2] = page->zsel[5] = page->zsel[9] = 1;
    generate();
    EXPECT_EQ(s.zh_result_count, 0);
}

TEST_F(Generation, OrderedGroupsRunPositionOneOutermost)
{
    kind(1, 5, 3, false);
    generate();
    ASSERT_EQ(s.zh_result_count, 60);
    EXPECT_EQ(row(1), "01 02 03");
    EXPECT_EQ(row(2), "01 02 04");
    EXPECT_EQ(row(60), "05 04 03");

    kind(1, 10, 2, false);
    generate();
    ASSERT_EQ(s.zh_result_count, 90);
    EXPECT_EQ(row(1), "01 02");
    EXPECT_EQ(row(9), "01 10");
    EXPECT_EQ(row(10), "02 01");
}

TEST_F(Generation, UnselectableNumbersOfOrderedGroupsAreRejectedByTheCheck)
{
    kind(1, 5, 3, false);
    page->zsel[4] = 0;
    generate();
    EXPECT_EQ(s.zh_result_count, 24); // 4 * 3 * 2 without the 4
    for (const std::string& r : rows())
        EXPECT_EQ(r.find("04"), std::string::npos) << r;
}

TEST_F(Generation, OrderedGroupsOfSixPlacesOrNoneAreNotGenerated)
{
    for (const int32_t k : {6, 0}) {
        kind(1, 10, k, false);
        generate();
        EXPECT_EQ(s.zh_result_count, 0) << k;
    }
}

TEST_F(Generation, CursorsStartAnywhereInTheirOrder)
{
    // A chunk that starts at index i sees the same groups as the walk from 0 does there.
    const std::vector<int32_t> entries = {2, 3, 5, 7, 11, 13, 17};
    tzhspace sets;
    sets.entries = entries;
    sets.k = 3;
    sets.total = tcombcursor(entries, 3).total();
    tzhspace fills;
    fills.sets = false;
    fills.k = 3;
    fills.lo = 0;
    fills.hi = 4;
    fills.total = tfillcursor(0, 4, 3).total();
    for (const tzhspace* space : {&sets, &fills}) {
        std::vector<std::vector<uint8_t>> whole;
        walkspace(*space, false, 0, space->total, [&](const uint8_t* g) { whole.emplace_back(g, g + 3); });
        ASSERT_EQ(static_cast<int64_t>(whole.size()), space->total);
        for (int64_t first = 0; first < space->total; first += 7) {
            std::vector<std::vector<uint8_t>> part;
            walkspace(*space, false, first, std::min(space->total, first + 7), [&](const uint8_t* g) { part.emplace_back(g, g + 3); });
            EXPECT_TRUE(std::equal(part.begin(), part.end(), whole.begin() + first)) << first;
        }
    }
    EXPECT_EQ(sets.total, 35);
    EXPECT_EQ(fills.total, 125);
}

TEST_F(Generation, RandomGroupsIgnoreSelectionAndCountTenWhenEmpty)
{
    kind(1, 33, 6, true);
    page->zsel.fill(0);
    s.randomgen.seed(7);
    page->me_jxzh = "  ";
    page->jxzh();
    ASSERT_EQ(s.zh_result_count, 10);
    for (int32_t r = 1; r <= 10; ++r) {
        const tzh_result_item& g = s.zh_result->row(r);
        EXPECT_TRUE(std::is_sorted(g.begin(), g.begin() + 6)) << row(r);
        EXPECT_EQ(std::set<uint8_t>(g.begin(), g.begin() + 6).size(), 6u) << row(r);
        EXPECT_GE(g[0], 1);
        EXPECT_LE(g[5], 33);
    }
    // The same seed gives the same groups.
    const std::vector<std::string> first = rows();
    s.randomgen.seed(7);
    page->jxzh();
    EXPECT_EQ(rows(), first);

    page->me_jxzh = "3";
    page->jxzh();
    EXPECT_EQ(s.zh_result_count, 3);
}

TEST_F(Generation, RandomCountOutsideItsRangeOrNoNumberIsRefused)
{
    kind(1, 33, 6, true);
    s.zh_result_count = 4;
    page->me_jxzh = "1000001";
    EXPECT_THROW(page->jxzh(), erangeerror);
    page->me_jxzh = "-1";
    EXPECT_THROW(page->jxzh(), erangeerror);
    page->me_jxzh = "5注";
    EXPECT_THROW(page->jxzh(), econverterror);
    EXPECT_EQ(s.zh_result_count, 4);
}

TEST_F(Generation, RandomPickAfterFilteringKeepsFewerGroupsThanAsked)
{
    kind(1, 5, 3, true);
    page->zsel[5] = 0;
    page->zdm[1] = 1; // 01 02 03, 01 02 04, 01 03 04 pass
    page->countdm();
    page->me_jxzh = "10";
    page->threads = 1;
    ASSERT_TRUE(page->compileconds());
    const std::vector<int32_t> nums = page->selnums();
    std::set<std::vector<std::string>> orders;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        s.randomgen.seed(seed);
        s.zh_result_count = 0;
        page->xzsgl(nums);
        ASSERT_EQ(s.zh_result_count, 3);
        std::vector<std::string> got = rows();
        orders.insert(got);
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, (std::vector<std::string>{"01 02 03", "01 02 04", "01 03 04"}));
    }
    EXPECT_GT(orders.size(), 1u) << "the order is shuffled";

    page->me_jxzh = "2";
    s.zh_result_count = 0;
    page->xzsgl(nums);
    EXPECT_EQ(s.zh_result_count, 2);
}

} // namespace
