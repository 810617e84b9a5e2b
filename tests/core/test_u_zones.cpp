#include "u_errors.h"
#include "u_public.h"
#include "u_zones.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<int32_t> split(int32_t k, int32_t first, int32_t last)
{
    tfqbound bound{};
    splitfq(k, first, last, bound);
    return {bound.begin(), bound.begin() + k + 1};
}

std::vector<int32_t> group(const tzones& z, int g)
{
    const thmgroup& grp = z.hmgroups[g];
    return {grp.nums.begin() + 1, grp.nums.begin() + 1 + grp.count};
}

} // namespace

TEST(Zones, SplitGivesLongerZonesLast)
{
    struct tcase {
        int32_t k, first, last;
        std::vector<int32_t> bounds;
    };
    const tcase cases[] = {
        {3, 1, 10, {0, 3, 6, 10}},
        {4, 1, 10, {0, 2, 4, 7, 10}},
        {6, 1, 10, {0, 1, 2, 4, 6, 8, 10}},
        {2, 0, 9, {-1, 4, 9}},
        {2, 1, 33, {0, 16, 33}},
        {3, 1, 33, {0, 11, 22, 33}},
        {15, 1, 10, {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, // five empty zones first
    };
    for (const tcase& c : cases)
        EXPECT_EQ(split(c.k, c.first, c.last), c.bounds) << c.k << " zones of " << c.first << ".." << c.last;
}

TEST(Zones, SplitRefusesZeroZonesAndTooSmallArrays)
{
    tfqbound bound{};
    EXPECT_THROW(splitfq(0, 1, 10, bound), edivbyzero);
    std::array<int32_t, 4> small{7, 7, 7, 7};
    EXPECT_THROW(splitfq(4, 1, 10, small), erangeerror); // needs 5 entries
    EXPECT_EQ(small, (std::array<int32_t, 4>{7, 7, 7, 7}));
    EXPECT_NO_THROW(splitfq(3, 1, 10, small));
}

TEST(Zones, TablesFollowTheKindRange)
{
    ttempfolder dir;
    tpublic pub(dir.path());
    struct tcase {
        int32_t zmin, zmax, small, t1, t2, t3;
    };
    for (const tcase& c : {tcase{1, 10, 5, 3, 6, 10}, tcase{1, 33, 16, 11, 22, 33}, tcase{0, 9, 4, 2, 5, 9}}) {
        pub.zmin = c.zmin;
        pub.zmax = c.zmax;
        buildfqtables(pub);
        EXPECT_EQ(pub.zones.fqbounds[2][1], c.small);
        const tfqbound& b3 = pub.zones.fqbounds3();
        EXPECT_EQ(b3[0], c.zmin - 1);
        EXPECT_EQ((std::array{b3[1], b3[2], b3[3]}), (std::array{c.t1, c.t2, c.t3}));
        for (int k = 2; k <= fq_maxzones; ++k)
            EXPECT_EQ(pub.zones.fqbounds[k][k], c.zmax) << k;
    }
    EXPECT_EQ(pub.zones.fqbounds5()[5], 9);
    EXPECT_EQ(pub.zones.fqbounds7()[1], 0); // 0..9 in 7 zones: 1,1,1,1,2,2,2 numbers
}

TEST(Zones, GroupsByRemainderPrimesOrAll)
{
    tzones z;
    buildhmgroups(z, 3, 1, 10);
    ASSERT_EQ(z.hmgroups_count, 3);
    EXPECT_EQ(group(z, 1), (std::vector<int32_t>{3, 6, 9}));
    EXPECT_EQ(group(z, 2), (std::vector<int32_t>{1, 4, 7, 10}));
    EXPECT_EQ(group(z, 3), (std::vector<int32_t>{2, 5, 8}));
    EXPECT_EQ((std::array{z.hmgroups_cum[1], z.hmgroups_cum[2], z.hmgroups_cum[3]}), (std::array{3, 7, 10}));
    EXPECT_EQ(gethmgroupnum(z, 1), 3);
    EXPECT_EQ(gethmgroupnum(z, 4), 1);
    EXPECT_EQ(gethmgroupnum(z, 10), 8);

    buildhmgroups(z, 1, 1, 10);
    ASSERT_EQ(z.hmgroups_count, 2);
    EXPECT_EQ(group(z, 1), (std::vector<int32_t>{1, 2, 3, 5, 7}));
    EXPECT_EQ(group(z, 2), (std::vector<int32_t>{4, 6, 8, 9, 10}));

    buildhmgroups(z, 0, 0, 9);
    ASSERT_EQ(z.hmgroups_count, 1);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(gethmgroupnum(z, i), i - 1);

    buildhmgroups(z, 2, 1, 10); // "按奇偶": even numbers first
    EXPECT_EQ(gethmgroupnum(z, 1), 2);
    EXPECT_EQ(gethmgroupnum(z, 6), 1);
}

TEST(Zones, NegativeValuesGoByTheirNonNegativeRemainder)
{
    tzones z;
    buildhmgroups(z, 3, -4, 4);
    EXPECT_EQ(group(z, 1), (std::vector<int32_t>{-3, 0, 3}));
    EXPECT_EQ(group(z, 2), (std::vector<int32_t>{-2, 1, 4}));
    EXPECT_EQ(group(z, 3), (std::vector<int32_t>{-4, -1, 2}));
    buildhmgroups(z, 1, -2, 2); // 1 counts as prime, 0 and negatives do not
    EXPECT_EQ(group(z, 1), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(group(z, 2), (std::vector<int32_t>{-2, -1, 0}));
}

TEST(Zones, NoGroupsAnswerOneEverywhere)
{
    tzones z;
    EXPECT_EQ(gethmgroupnum(z, 5), 1); // never built
    buildhmgroups(z, 3, 1, 10);
    buildhmgroups(z, 25, 1, 10);
    EXPECT_EQ(z.hmgroups_count, 0);
    for (int32_t i : {0, 1, 10, 1000})
        EXPECT_EQ(gethmgroupnum(z, i), 1);
}

TEST(Zones, PositionsOutsideTheGroupsAreRangeErrors)
{
    tzones z;
    buildhmgroups(z, 3, 1, 10);
    EXPECT_THROW(gethmgroupnum(z, 11), erangeerror);
    EXPECT_THROW(gethmgroupnum(z, 0), erangeerror);
    EXPECT_THROW(gethmgroupnum(z, -1), erangeerror);
    buildhmgroups(z, 0, 5, 4); // empty range: one empty group
    EXPECT_EQ(z.hmgroups_count, 1);
    EXPECT_THROW(gethmgroupnum(z, 1), erangeerror);
}

TEST(Zones, OverfullGroupFailsAndKeepsTheLastGrouping)
{
    tzones z;
    buildhmgroups(z, 3, 1, 10);
    EXPECT_THROW(buildhmgroups(z, 0, 1, 2001), erangeerror);
    EXPECT_EQ(z.hmgroups_count, 3);
    EXPECT_EQ(gethmgroupnum(z, 10), 8);
    buildhmgroups(z, 0, 1, 2000); // exactly full
    EXPECT_EQ(gethmgroupnum(z, 2000), 2000);
    buildhmgroups(z, 2, 1, 4000); // 2000 per group
    EXPECT_EQ(z.hmgroups_cum[2], 4000);
}

TEST(Zones, ChineseNumerals)
{
    const std::pair<uint8_t, const char*> cases[] = {
        {0, "0"}, {1, "一"}, {5, "五"}, {10, "十"}, {11, "十一"}, {15, "十五"}};
    for (const auto& [n, text] : cases) {
        std::string s = "x";
        getcnnum(n, s);
        EXPECT_EQ(s, text) << int(n);
    }
    for (uint8_t n : {16, 255}) {
        std::string s = "原样";
        getcnnum(n, s);
        EXPECT_EQ(s, "原样");
    }
}
