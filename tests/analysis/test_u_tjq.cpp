// 统计区 without its widgets: the groups and their order, the fourteen values of a group,
// the one-pass run against the per-group walk, the exchange sort's order, the range, the
// header clicks and 查找组号.
#include "u_tjq.h"

#include "u_public.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

const std::vector<std::vector<int32_t>> eightdraws = {{1, 2}, {3, 4}, {1, 2}, {1, 2}, {5, 6}, {1, 2}, {2, 1}, {9, 10}};

class tjqtest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    ttjq tjq{pub};

    void SetUp() override
    {
        usekind(pub, {"ziZIz", 10, 1, 10, 0, 0, 0, 0, 1, "", ""});
        pub.zcount = 10;
    }
    static std::array<bool, tjq_positioncount> positions(std::initializer_list<int> ticked)
    {
        std::array<bool, tjq_positioncount> t{};
        for (int p : ticked)
            t[static_cast<std::size_t>(p - 1)] = true;
        return t;
    }
    static ttjqrange all() { return {false, 1000000, {}, {}}; }
    // Columns from..13 of a data row.
    std::vector<std::string> row(int32_t r, int from = 2) const
    {
        std::vector<std::string> cells;
        for (int c = from; c < tjq_colcount; ++c)
            cells.push_back(tjq.cell(c, r));
        return cells;
    }
    std::vector<int64_t> column(int col) const
    {
        std::vector<int64_t> v;
        for (int32_t r = 1; r <= tjq.rowcount(); ++r)
            v.push_back(tjq.result().values[static_cast<std::size_t>(col)][static_cast<std::size_t>(tjq.group(r))]);
        return v;
    }
    std::vector<int64_t> serials() const { return column(0); }
};

using cells = std::vector<std::string>;

TEST(tjqgroups, CountsOrderRanksAndTexts)
{
    const int32_t dx[] = {10, 90, 720, 5040, 30240, 151200};
    const int32_t zx[] = {10, 45, 120, 210, 252, 210};
    for (int k = 1; k <= 6; ++k) {
        for (bool z : {false, true}) {
            const std::vector<tjqgroup> g = tjq_groups(k, z);
            ASSERT_EQ(static_cast<int32_t>(g.size()), (z ? zx : dx)[k - 1]) << k << z;
            std::vector<std::string> texts;
            for (std::size_t i = 0; i < g.size(); ++i) {
                ASSERT_EQ(tjq_rank(g[i], k, z), static_cast<int32_t>(i)) << k << z;
                texts.push_back(tjq_grouptext(g[i], k));
            }
            // The enumeration order is the plain character order of the texts.
            EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end())) << k << z;
        }
    }
    EXPECT_TRUE(tjq_groups(0, false).empty());
    EXPECT_TRUE(tjq_groups(7, true).empty());
    EXPECT_EQ(tjq_grouptext(tjq_groups(3, true)[0], 3), "01,02,03");
    EXPECT_EQ(tjq_grouptext(tjq_groups(2, false)[9], 2), "02,01");
}

TEST_F(tjqtest, EightDrawsAtTwoPositionsDirect)
{
    filldraws(pub.workdm, eightdraws, 2024001);
    ASSERT_TRUE(tjq.tjgroups(positions({1, 2}), false, all()));
    ASSERT_EQ(tjq.rowcount(), 90);
    EXPECT_EQ(tjq.cell(0, 1), "1");
    EXPECT_EQ(tjq.cell(1, 1), "01,02");
    EXPECT_EQ(row(1), (cells{"4", "2", "1", "4", "2", "1", "2", "-1", "1.5", "1", "0.8", "2.5"}));
    EXPECT_EQ(tjq.cell(1, 10), "02,01");
    EXPECT_EQ(row(10), (cells{"1", "1", "0", "8", "1", "6", "6", "5", "3.5", "2.33", "3.5", "0.29"}));
    EXPECT_EQ(tjq.cell(1, 21), "03,04");
    EXPECT_EQ(row(21), (cells{"1", "1", "0", "8", "6", "1", "6", "-5", "3.5", "2.33", "3.5", "1.71"}));
    EXPECT_EQ(tjq.cell(1, 81), "09,10");
    EXPECT_EQ(row(81), (cells{"1", "1", "0", "8", "0", "7", "7", "7", "3.5", "2.33", "3.5", "0"}));
    EXPECT_EQ(tjq.cell(1, 2), "01,03");
    EXPECT_EQ(row(2), (cells{"0", "0", "0", "8", "8", "0", "8", "-8", "4", "2.67", "8", "1"}));
    EXPECT_EQ(pub.workdm.recno(), 8);
    EXPECT_EQ(notes.waits, (std::vector<std::string>{tjq_waitrun, ""}));
}

TEST_F(tjqtest, EightDrawsAtTwoPositionsInAnyOrder)
{
    filldraws(pub.workdm, eightdraws, 2024001);
    ASSERT_TRUE(tjq.tjgroups(positions({1, 2}), true, all()));
    ASSERT_EQ(tjq.rowcount(), 45);
    EXPECT_EQ(tjq.cell(1, 1), "01,02");
    EXPECT_EQ(row(1), (cells{"5", "2", "2", "1", "1", "0", "1", "-1", "0.5", "0.67", "0.5", "2"}));
}

TEST_F(tjqtest, HalvesGoToTheEvenNeighbourAndAGroupInEveryDrawReadsZero)
{
    filldraws(pub.workdm, {{5}, {5}, {5}, {3}, {5}, {5}, {5}, {5}}, 2024001);
    ASSERT_TRUE(tjq.tjgroups(positions({1}), false, all()));
    EXPECT_EQ(tjq.cell(12, 5), "0.12") << "0.125";
    EXPECT_EQ(tjq.cell(5, 5), "0");
    EXPECT_EQ(tjq.cell(6, 3), "4");
    EXPECT_EQ(tjq.cell(7, 3), "3");
    EXPECT_EQ(tjq.cell(12, 3), "3.5");
    EXPECT_EQ(tjq.cell(13, 3), "1.14");

    filldraws(pub.workdm, {{5}, {5}, {5}, {5}, {5}, {5}, {5}, {5}}, 2024001);
    ASSERT_TRUE(tjq.tjgroups(positions({1}), false, all()));
    EXPECT_EQ(row(5), (cells{"8", "8", "7", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
}

TEST_F(tjqtest, EdgeGroups)
{
    // 03 only in the first draw, 07 in the last two, 05 at the second place before 01.
    filldraws(pub.workdm, {{3, 9}, {4, 8}, {5, 1}, {7, 2}, {7, 6}}, 2024001);
    ASSERT_TRUE(tjq.tjgroups(positions({1}), false, all()));
    EXPECT_EQ(row(3, 6), (cells{"4", "0", "4", "-4", "2", "1.33", "2", "2"})) << "one segment only";
    EXPECT_EQ(row(7, 2), (cells{"2", "2", "1", "0", "0", "0", "3", "0", "0", "1", "1", "0"}));
    ASSERT_TRUE(tjq.tjgroups(positions({1, 2}), true, all()));
    const int32_t r15 = tjq_rank({1, 5}, 2, true) + 1;
    EXPECT_EQ(tjq.cell(1, r15), "01,05");
    EXPECT_EQ(tjq.cell(2, r15), "1");
}

// Random histories with repeated numbers and numbers outside 1..10, every position count
// up to six in both modes, random ranges: the one pass equals the walk per group.
TEST_F(tjqtest, TheOnePassEqualsTheWalkPerGroup)
{
    std::mt19937 gen(43);
    std::uniform_int_distribution<int> number(-1, 12), len(1, 40), odd(0, 9);
    for (int round = 0; round < 24; ++round) {
        std::vector<std::vector<int32_t>> draws;
        for (int d = len(gen); d > 0; --d) {
            std::vector<int32_t> v(10);
            std::iota(v.begin(), v.end(), 1);
            std::shuffle(v.begin(), v.end(), gen);
            for (int32_t& n : v)
                if (odd(gen) == 0)
                    n = number(gen); // repeats and strangers
            draws.push_back(v);
        }
        filldraws(pub.workdm, draws, 2024001);
        const int32_t count = pub.workdm.recordcount();
        std::uniform_int_distribution<int32_t> at(1, count);
        int32_t first = at(gen), last = at(gen);
        if (first > last)
            std::swap(first, last);
        std::vector<int> ps(10);
        std::iota(ps.begin(), ps.end(), 1);
        std::shuffle(ps.begin(), ps.end(), gen);
        ps.resize(static_cast<std::size_t>(1 + round % 6));
        std::sort(ps.begin(), ps.end());
        for (bool zx : {false, true}) {
            const ttjqresult fast = tjq_stats(pub.workdm, first, last, ps, zx);
            const ttjqresult walked = tjq_walkstats(pub.workdm, first, last, ps, zx);
            ASSERT_EQ(fast.values, walked.values) << round << zx;
            EXPECT_EQ(pub.workdm.recno(), last);
        }
    }
}

TEST(tjqsort, TheExchangeSortsOrderWithTies)
{
    EXPECT_EQ(tjq_exchangesort(std::vector<int64_t>{3, 2, 2, 1}), (std::vector<int32_t>{3, 2, 1, 0}));
    EXPECT_EQ(tjq_exchangeorder(std::vector<int64_t>{3, 2, 2, 1}), (std::vector<int32_t>{3, 2, 1, 0}));
    EXPECT_TRUE(tjq_exchangeorder(std::vector<int64_t>{}).empty());
    std::mt19937 gen(7);
    for (int round = 0; round < 300; ++round) {
        std::uniform_int_distribution<int> size(1, round < 200 ? 30 : 700), spread(1, round % 3 == 0 ? 3 : 60);
        const int n = size(gen);
        std::uniform_int_distribution<int64_t> value(-spread(gen), spread(gen));
        std::vector<int64_t> keys(static_cast<std::size_t>(n));
        for (int64_t& k : keys)
            k = value(gen);
        ASSERT_EQ(tjq_exchangeorder(keys), tjq_exchangesort(keys)) << round;
    }
}

TEST_F(tjqtest, TooManyOrNoPositionsLeaveOnlyTheHeader)
{
    filldraws(pub.workdm, eightdraws, 2024001);
    ASSERT_TRUE(tjq.tjgroups(positions({1, 2}), false, all()));
    EXPECT_FALSE(tjq.tjgroups(positions({1, 2, 3, 4, 5, 6, 7}), false, all()));
    EXPECT_EQ(notes.messages, std::vector<std::string>{tjq_toomany});
    EXPECT_EQ(tjq.rowcount(), 0);
    EXPECT_TRUE(tjq.tjgroups(positions({}), false, all()));
    EXPECT_EQ(tjq.rowcount(), 0);
    EXPECT_FALSE(tjq.headerclick(2)) << "no data row";
    EXPECT_EQ(tjq.tjq_sortcol, 2) << "the click turns the direction all the same";
    ASSERT_TRUE(tjq.tjgroups(positions({1}), false, all()));
    EXPECT_TRUE(tjq.headerclick(2));
    EXPECT_EQ(tjq.tjq_sortcol, -2) << "the second click on the column sorts descending";
}

TEST_F(tjqtest, TheRange)
{
    filldraws(pub.workdm, eightdraws, 2024001);
    ASSERT_TRUE(tjq.tjgroups(positions({1, 2}), false, {false, 5, {}, {}}));
    EXPECT_EQ(tjq.cell(2, 1), "2") << "01,02 twice in the last five";
    EXPECT_EQ(tjq.cell(5, 81), "5");
    EXPECT_EQ(tjq_nearcount("5", 8), 5);
    EXPECT_EQ(tjq_nearcount("200", 8), 8);
    EXPECT_EQ(tjq_nearcount("所有", 8), 8);
    EXPECT_EQ(tjq_nearcount("x", 8), std::nullopt);
    EXPECT_EQ(tjq_qstext(8), "共8期");

    ASSERT_TRUE(tjq.tjgroups(positions({1, 2}), false, {true, 0, "2024002", "2024004"}));
    EXPECT_EQ(tjq.cell(2, 1), "2");
    EXPECT_EQ(tjq.cell(6, 1), "0");
    EXPECT_EQ(pub.workdm.recno(), 4);
    EXPECT_EQ(tjq_selfqs(pub.workdm, "2024002", "2024004"), 3);
    EXPECT_EQ(tjq_selfqs(pub.workdm, "2024004", "2024002"), -1);
    EXPECT_EQ(tjq_selfqs(pub.workdm, "2024009", "2024002"), std::nullopt);
    EXPECT_EQ(pub.workdm.recno(), 4);

    pub.workdm.setrecno(6);
    EXPECT_FALSE(tjq.tjgroups(positions({1}), false, {true, 0, "2024005", "2024002"}));
    EXPECT_FALSE(tjq.tjgroups(positions({1}), false, {true, 0, "2024001", "20240"}));
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"起始期号不能大于终止期号", "期号20240不存在"}));
    EXPECT_EQ(tjq.rowcount(), 90) << "the grid stays";
    EXPECT_EQ(tjq.cell(1, 1), "01,02");
    EXPECT_EQ(pub.workdm.recno(), 6);
}

TEST_F(tjqtest, HeaderClicksAlternateAndAskAboveAThousandRows)
{
    // 冠军 over ten draws: 01 three times, 02 and 03 twice, 04 once.
    filldraws(pub.workdm, {{1}, {2}, {1}, {3}, {4}, {2}, {3}, {1}}, 2024001);
    ASSERT_TRUE(tjq.tjgroups(positions({1}), false, all()));
    const std::vector<int64_t> before = column(2);
    ASSERT_EQ(std::vector<int64_t>(before.begin(), before.begin() + 4), (std::vector<int64_t>{3, 2, 2, 1}));
    std::vector<int64_t> expect;
    for (int32_t i : tjq_exchangesort(before))
        expect.push_back(i + 1);
    EXPECT_TRUE(tjq.headerclick(2));
    EXPECT_EQ(serials(), expect);
    EXPECT_EQ(tjq.tjq_sortcol, 2);
    EXPECT_TRUE(tjq.headerclick(2));
    EXPECT_EQ(tjq.tjq_sortcol, -2);
    const std::vector<int64_t> down = column(2);
    EXPECT_TRUE(std::is_sorted(down.rbegin(), down.rend()));
    EXPECT_TRUE(tjq.headerclick(2));
    EXPECT_EQ(tjq.tjq_sortcol, 2);
    const std::vector<int64_t> up = column(2);
    EXPECT_TRUE(std::is_sorted(up.begin(), up.end()));
    EXPECT_TRUE(notes.questions.empty());
    EXPECT_EQ(notes.waits.back(), "");
    EXPECT_FALSE(tjq.sortcol(false, false, 14));

    // 5,040 rows: No leaves the order yet counts as the click; Yes then sorts descending.
    ASSERT_TRUE(tjq.tjgroups(positions({1, 2, 3, 4}), false, all()));
    notes.answers = {tanswer::no, tanswer::yes};
    EXPECT_FALSE(tjq.headerclick(6));
    EXPECT_EQ(notes.questions, std::vector<std::string>{tjq_askmsg});
    EXPECT_EQ(tjq.cell(0, 1), "1");
    EXPECT_EQ(tjq.tjq_sortcol, 6);
    EXPECT_TRUE(tjq.headerclick(6));
    EXPECT_EQ(tjq.tjq_sortcol, -6);
    const std::vector<int64_t> cur = column(6);
    EXPECT_TRUE(std::is_sorted(cur.rbegin(), cur.rend()));
}

TEST_F(tjqtest, SortingEachColumnGivesTheExchangeSortsOrder)
{
    std::mt19937 gen(11);
    std::vector<std::vector<int32_t>> draws;
    for (int d = 0; d < 60; ++d) {
        std::vector<int32_t> v(10);
        std::iota(v.begin(), v.end(), 1);
        std::shuffle(v.begin(), v.end(), gen);
        draws.push_back(v);
    }
    filldraws(pub.workdm, draws, 2024001);
    ASSERT_TRUE(tjq.tjgroups(positions({2, 5}), false, all()));
    for (int col : {13, 6, 1, 12, 2, 0, 9}) {
        for (bool descending : {false, true}) {
            std::vector<int64_t> keys = column(col);
            if (col == tjq_groupcol) { // as text
                std::vector<std::string> texts;
                for (int32_t r = 1; r <= tjq.rowcount(); ++r)
                    texts.push_back(tjq.cell(1, r));
                std::vector<std::string> sorted = texts;
                std::sort(sorted.begin(), sorted.end());
                for (std::size_t i = 0; i < texts.size(); ++i)
                    keys[i] = std::lower_bound(sorted.begin(), sorted.end(), texts[i]) - sorted.begin();
            }
            for (int64_t& k : keys)
                k = descending ? -k : k;
            std::vector<int64_t> expect;
            const std::vector<int64_t> now = serials();
            for (int32_t i : tjq_exchangesort(keys))
                expect.push_back(now[static_cast<std::size_t>(i)]);
            ASSERT_TRUE(tjq.sortcol(col == 1, descending, col));
            ASSERT_EQ(serials(), expect) << col << descending;
        }
    }
}

TEST_F(tjqtest, FindingAGroup)
{
    filldraws(pub.workdm, eightdraws, 2024001);
    ASSERT_TRUE(tjq.tjgroups(positions({1, 2}), false, all()));
    EXPECT_FALSE(tjq.findzh("3,4"));
    EXPECT_EQ(notes.messages, std::vector<std::string>{tjq_notfound});
    EXPECT_EQ(tjq.rowcount(), 90);
    EXPECT_FALSE(tjq.swaprows(1, 1));
    EXPECT_FALSE(tjq.swaprows(0, 2));
    EXPECT_FALSE(tjq.swaprows(1, 91));
    EXPECT_TRUE(tjq.findzh(" 03,04 "));
    ASSERT_EQ(tjq.rowcount(), 1);
    EXPECT_EQ(tjq.cell(0, 1), "21");
    EXPECT_EQ(row(1), (cells{"1", "1", "0", "8", "6", "1", "6", "-5", "3.5", "2.33", "3.5", "1.71"}));
}

TEST(tjqpositions, ThePlayWaysPositions)
{
    auto states = tjq_positionstates("12");
    for (std::size_t p = 0; p < states.size(); ++p) {
        EXPECT_EQ(states[p].ticked, p < 2) << p;
        EXPECT_EQ(states[p].enabled, p < 2) << p;
    }
    states = tjq_positionstates("12345");
    EXPECT_TRUE(states[4].ticked && states[4].enabled);
    EXPECT_FALSE(states[5].ticked || states[5].enabled);
    for (const char* other : {"2468", "123456789a", ""}) {
        states = tjq_positionstates(other);
        for (std::size_t p = 0; p < states.size(); ++p) {
            EXPECT_EQ(states[p].ticked, p < 3) << other << p;
            EXPECT_TRUE(states[p].enabled) << other << p;
        }
    }
}

} // namespace
