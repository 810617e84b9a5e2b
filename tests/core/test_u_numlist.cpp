#include "u_errors.h"
#include "u_numlist.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

std::vector<int32_t> parsed(std::string_view text)
{
    thmlist list{};
    parsehmlist(text, list);
    return {list.begin(), list.begin() + list[hmlist_countindex]};
}

} // namespace

TEST(NumList, PrimesCountOneAndTailClasses)
{
    const std::pair<int32_t, bool> primes[] = {{1, true},  {2, true},   {3, true},   {9, false}, {0, false},
                                               {-3, false}, {25, false}, {49, false}, {97, true}, {2147483647, true}};
    for (const auto& [n, prime] : primes)
        EXPECT_EQ(iszs(n), prime) << n;
    const std::pair<int32_t, int32_t> tails[] = {{11, 0}, {13, 1}, {20, 1}, {1, 0}, {2, 0}, {5, 0},
                                                 {8, 0},  {9, 0},  {0, 1},  {4, 1}, {6, 1}, {77, 1}};
    for (const auto& [n, yy] : tails)
        EXPECT_EQ(getyy(n), yy) << n;
}

TEST(NumList, ParsesNumbersAndRanges)
{
    struct tcase {
        const char* text;
        std::vector<int32_t> numbers;
    };
    const tcase cases[] = {
        {"01-03 05 08", {1, 2, 3, 5, 8}},
        {"  01-03 05 08  ", {1, 2, 3, 5, 8}},
        {"01,02,05-09", {1, 2, 5, 6, 7, 8, 9}},
        {"05 01-03 08", {1, 3, 4, 5, 8}},   // the dash's index points at the second number written
        {"05 -09 12", {5, 9, 10, 11, 12}},  // dash not right after its number: the next gap fills
        {"3 3", {3, 3}},
        {"", {}},
        {"   ", {}},
        {"01-", {1}},                       // dash after the last number expands nothing
        {"3-3", {3, 3}},
        {"1--4", {1, 2, 3, 4}},
        {"七1，2", {1, 2}},                  // any other character ends a number
    };
    for (const tcase& c : cases)
        EXPECT_EQ(parsed(c.text), c.numbers) << '"' << c.text << '"';
}

TEST(NumList, ParseBeyondCapacityFailsAndKeepsTheList)
{
    thmlist list{};
    parsehmlist("7 8", list);
    EXPECT_THROW(parsehmlist("1-5000", list), erangeerror);
    EXPECT_THROW(parsehmlist("1-2000000000", list), erangeerror);
    std::string many;
    for (int i = 0; i < 2002; ++i)
        many += "1 ";
    EXPECT_THROW(parsehmlist(many, list), erangeerror);
    EXPECT_THROW(parsehmlist("99999999999", list), econverterror);
    EXPECT_EQ(list[hmlist_countindex], 2);
    EXPECT_EQ(list[0], 7);
    EXPECT_EQ(list[1], 8);
    EXPECT_EQ(parsed("1-2001").size(), 2001u);
}

TEST(NumList, CountsNonOverlappingOccurrences)
{
    EXPECT_EQ(countsubstr("aa", "aaaa"), 2);
    EXPECT_EQ(countsubstr("aa", "aaa"), 1);
    EXPECT_EQ(countsubstr("ab", "xyz"), 0);
    EXPECT_EQ(countsubstr("", "xyz"), 0);
    EXPECT_EQ(countsubstr("05", "01,05,10,05"), 2);
    EXPECT_EQ(countsubstr("中", "中文中"), 2);
}

TEST(NumList, SortsOneAndZeroBasedRanges)
{
    std::vector<int32_t> v1{99, 5, 3, 4, 1, 42};
    bubblesort1(v1, 4);
    EXPECT_EQ(v1, (std::vector<int32_t>{99, 1, 3, 4, 5, 42}));
    std::vector<int32_t> v0{5, -3, 4, 1, 0};
    bubblesort0(v0, 4);
    EXPECT_EQ(v0, (std::vector<int32_t>{-3, 1, 4, 5, 0}));
    bubblesort0(v0, 1);
    bubblesort1(v1, 0);
    EXPECT_THROW(bubblesort0(v0, 6), erangeerror);
    EXPECT_THROW(bubblesort1(v1, 6), erangeerror);
}

TEST(NumList, SortsDigits)
{
    struct tcase {
        int32_t value;
        uint8_t ndigits;
        int32_t sorted;
    };
    const tcase cases[] = {{312, 3, 123}, {21, 3, 12}, {907, 3, 79}, {0, 3, 0}, {5, 1, 5},
                           {987654321, 10, 123456789}, {2147483647, 10, 1234446778}, {7, 0, 0}};
    for (const tcase& c : cases)
        EXPECT_EQ(sortdigits(c.value, c.ndigits), c.sorted) << c.value;
    EXPECT_THROW(sortdigits(1, 11), erangeerror);
}

TEST(NumList, PairDigitsAtDifferentPlaces)
{
    struct tcase {
        int32_t pair, value, zcount;
        bool has;
    };
    const tcase cases[] = {
        {33, 353, 3, true}, {33, 345, 3, false}, {12, 210, 3, true}, {21, 210, 3, true},
        {10, 21, 3, true},   // 021
        {0, 5, 3, true},     // 005: two zeros
        {0, 51, 3, false},   // 051: one zero
        {0, 50, 3, true},    // 050
        {45, 12345, 3, false}, // only the first three places count
        {12, 12, 0, false},
    };
    for (const tcase& c : cases)
        EXPECT_EQ(has2digits(c.pair, c.value, c.zcount), c.has) << c.pair << " in " << c.value;
}

TEST(NumList, ThreeDigitTables)
{
    tzxtables t;
    buildzxtables(t);
    const std::set<int32_t> six(t.zx6table.begin(), t.zx6table.end());
    const std::set<int32_t> three(t.zx3table.begin(), t.zx3table.end());
    EXPECT_EQ(six.size(), 120u);
    EXPECT_EQ(three.size(), 90u);
    EXPECT_TRUE(std::is_sorted(t.zx6table.begin(), t.zx6table.end()));
    EXPECT_TRUE(std::is_sorted(t.zx3table.begin(), t.zx3table.end()));
    EXPECT_TRUE(std::is_sorted(t.zxtable.begin(), t.zxtable.end()));
    EXPECT_EQ(t.zx6table.front(), 12);
    EXPECT_EQ(t.zx6table.back(), 789);
    EXPECT_EQ(t.zx3table.front(), 1);   // 001
    EXPECT_EQ(t.zx3table.back(), 899);
    EXPECT_EQ(t.zxtable.front(), 0);
    EXPECT_EQ(t.zxtable.back(), 999);
    EXPECT_FALSE(six.count(0) || three.count(0));
    EXPECT_FALSE(three.count(111)); // leopards are in no group table
    EXPECT_TRUE(three.count(112) && three.count(122));
    EXPECT_FALSE(three.count(121)); // digits must not decrease
}

TEST(NumList, MapsIndicesToNonDecreasingNumbers)
{
    std::vector<int32_t> v{1, 2, 11, 220, 77};
    mapzxindex(v, 3, 3); // entries 0..3
    EXPECT_EQ(v, (std::vector<int32_t>{0, 1, 11, 999, 77}));
    std::vector<int32_t> two{1, 55};
    mapzxindex(two, 1, 2);
    EXPECT_EQ(two, (std::vector<int32_t>{0, 99}));
    std::vector<int32_t> five{2002};
    mapzxindex(five, 0, 5);
    EXPECT_EQ(five[0], 99999);
}

TEST(NumList, MapRefusesBadIndicesWithoutChangingAnything)
{
    std::vector<int32_t> v{1, 0, 3};
    EXPECT_THROW(mapzxindex(v, 2, 3), erangeerror);
    EXPECT_EQ(v, (std::vector<int32_t>{1, 0, 3}));
    v = {1, 221};
    EXPECT_THROW(mapzxindex(v, 1, 3), erangeerror);
    EXPECT_EQ(v[0], 1);
    EXPECT_THROW(mapzxindex(v, 5, 3), erangeerror); // n past the values given
    EXPECT_THROW(mapzxindex(v, 0, 6), erangeerror);
}

TEST(NumList, OrderingsInSwapOrder)
{
    tpermdata perm;
    const std::vector<int32_t> numbers{0, 1, 2, 3};
    buildpermzh(perm, numbers, 3);
    ASSERT_EQ(perm.permcount, 6);
    std::vector<int> rows;
    for (int r = 1; r <= perm.permcount; ++r)
        rows.push_back(perm.row(r)[1] * 100 + perm.row(r)[2] * 10 + perm.row(r)[3]);
    EXPECT_EQ(rows, (std::vector<int>{123, 132, 213, 231, 321, 312}));

    const std::vector<int32_t> seven{0, 1, 2, 3, 4, 5, 6, 7};
    buildpermzh(perm, seven, 7);
    EXPECT_EQ(perm.permcount, 5040);
    std::set<std::vector<uint8_t>> distinct;
    for (int r = 1; r <= perm.permcount; ++r)
        distinct.insert({perm.row(r) + 1, perm.row(r) + 8});
    EXPECT_EQ(distinct.size(), 5040u);
}

TEST(NumList, OrderingsRefuseWhatRowsCannotHold)
{
    tpermdata perm;
    EXPECT_THROW(buildpermzh(perm, std::vector<int32_t>{0, 1, 256}, 2), erangeerror);
    EXPECT_THROW(buildpermzh(perm, std::vector<int32_t>(12, 1), 11), erangeerror);
    EXPECT_THROW(buildpermzh(perm, std::vector<int32_t>{0, 1}, 2), erangeerror); // too few numbers
    EXPECT_EQ(perm.permcount, 0);
}
