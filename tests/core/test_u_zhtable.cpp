#include "u_errors.h"
#include "u_public.h"
#include "u_zhtable.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class ZhTable : public ::testing::Test {
protected:
    ttempfolder dir;
    tpublic pub{dir.path()};

    std::vector<int> row(int32_t r, int width)
    {
        const auto& item = pub.zh_result->row(r);
        return std::vector<int>(item.begin(), item.begin() + width);
    }
    std::vector<std::vector<int>> rows(int width)
    {
        std::vector<std::vector<int>> all;
        for (int32_t r = 1; r <= pub.zh_result_count; ++r)
            all.push_back(row(r, width));
        return all;
    }
    void setrow(int32_t r, std::initializer_list<uint8_t> bytes)
    {
        std::copy(bytes.begin(), bytes.end(), pub.zh_result->row(r).begin());
    }
};

// The recursion exactly as the enumeration runs it, counting instead of storing.
void referencecount(int32_t size, int32_t c, int32_t n, int32_t& chosen, int32_t& counter)
{
    if (chosen + (n - c) < size)
        return;
    if (chosen == size) {
        ++counter;
        return;
    }
    if (c == n)
        return;
    ++chosen;
    referencecount(size, c + 1, n, chosen, counter);
    --chosen;
    referencecount(size, c + 1, n, chosen, counter);
}

} // namespace

TEST_F(ZhTable, EnumeratesSetsInLexicographicOrder)
{
    pub.zcount = 2;
    makezhdata(pub, 4);
    EXPECT_EQ(rows(2), (std::vector<std::vector<int>>{{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}));

    pub.zcount = 3;
    makezhdata(pub, 5);
    ASSERT_EQ(pub.zh_result_count, 10);
    EXPECT_EQ(row(1, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(row(4, 3), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(row(10, 3), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(pub.zh_result->row(10)[3], 0) << "bytes past the group are cleared";
}

TEST_F(ZhTable, AppendsAfterExistingRowsAndKeepsTheChosenPrefix)
{
    pub.zcount = 3;
    pub.zh_result_count = 1;
    setrow(1, {9, 9, 9});
    tzhstate state{};
    state[0] = 1;
    state[1] = 7; // 7 already chosen; the rest come from 8..10
    makezhdata(pub, state, 7, 10);
    EXPECT_EQ(rows(3), (std::vector<std::vector<int>>{{9, 9, 9}, {7, 8, 9}, {7, 8, 10}, {7, 9, 10}}));
    EXPECT_EQ(state[0], 1);
}

TEST_F(ZhTable, EveryGroupOfTheTenNumberKindIsFoundAtItsRow)
{
    pub.zcount = 5;
    makezhdata(pub, 10);
    ASSERT_EQ(pub.zh_result_count, 252);
    for (int32_t r = 1; r <= pub.zh_result_count; ++r) {
        const auto& item = pub.zh_result->row(r);
        const std::vector<int32_t> values(item.begin(), item.begin() + 5);
        ASSERT_EQ(findzh(pub, values), r);
    }
    // not ascending, hence in no row
    EXPECT_EQ(findzh(pub, std::vector<int32_t>{2, 1, 3, 4, 5}), 0);
}

TEST_F(ZhTable, FindScansTheRowsAsWrittenAndMatchesNoWrappedByte)
{
    pub.zcount = 3;
    pub.zh_result_count = 4;
    setrow(1, {5, 1, 0});
    setrow(2, {1, 2, 3});
    setrow(3, {1, 2, 3});
    setrow(4, {0, 2, 3});
    EXPECT_EQ(findzh(pub, std::vector<int32_t>{1, 2, 3}), 2) << "the first of two equal rows";
    EXPECT_EQ(findzh(pub, std::vector<int32_t>{5, 1, 0}), 1);
    EXPECT_EQ(findzh(pub, std::vector<int32_t>{3, 2, 1}), 0);
    EXPECT_EQ(findzh(pub, std::vector<int32_t>{256, 2, 3}), 0) << "256 is no byte, not 0";
    EXPECT_EQ(findzh(pub, std::vector<int32_t>{-1, 2, 3}), 0);
    // rows past the count are not in the list
    setrow(5, {7, 7, 7});
    EXPECT_EQ(findzh(pub, std::vector<int32_t>{7, 7, 7}), 0);
    EXPECT_THROW(findzh(pub, std::vector<int32_t>{1, 2}), erangeerror);
}

TEST_F(ZhTable, SpecialGroupsFillAndFind)
{
    pub.fcount = 2;
    makefzhdata(pub, 14);
    ASSERT_EQ(pub.fzh_result_count, 91);
    EXPECT_EQ(findfzh(pub, std::vector<uint8_t>{1, 2}), 1);
    EXPECT_EQ(findfzh(pub, std::vector<uint8_t>{13, 14}), 91);
    EXPECT_EQ(findfzh(pub, std::vector<uint8_t>{14, 13}), 0);

    pub.fcount = 1;
    makefzhdata(pub, 16);
    EXPECT_EQ(pub.fzh_result_count, 16);
    EXPECT_EQ(findfzh(pub, std::vector<uint8_t>{16}), 16);
}

TEST_F(ZhTable, WhatTheTablesCannotHoldChangesNothing)
{
    pub.zcount = 5;
    makezhdata(pub, 40); // C(40, 5) = 658,008 rows
    ASSERT_EQ(pub.zh_result_count, 658008);
    tzhstate state{};
    EXPECT_THROW(makezhdata(pub, state, 0, 40), erangeerror) << "a second copy passes 1,000,000";
    EXPECT_EQ(pub.zh_result_count, 658008);
    EXPECT_EQ(pub.zh_result->row(658009)[0], 0);

    pub.zcount = 6;
    EXPECT_THROW(makezhdata(pub, 49), erangeerror); // C(49, 6) = 13,983,816
    EXPECT_EQ(pub.zh_result_count, 658008) << "a refused refill does not empty the list";

    pub.zcount = 12;
    EXPECT_THROW(makezhdata(pub, 12), erangeerror);
    pub.zcount = 1;
    EXPECT_THROW(makezhdata(pub, 256), erangeerror) << "256 is no byte";
    makezhdata(pub, 255);
    EXPECT_EQ(pub.zh_result_count, 255);
    EXPECT_EQ(pub.zh_result->row(255)[0], 255);

    pub.fcount = 2;
    EXPECT_THROW(makefzhdata(pub, 15), erangeerror); // 105 rows
    EXPECT_EQ(pub.fzh_result_count, 0);
    pub.fcount = 3;
    EXPECT_THROW(makefzhdata(pub, 5), erangeerror);
}

TEST_F(ZhTable, CountIsTheClosedFormOfTheEnumeration)
{
    pub.zcount = 2;
    int32_t chosen = 0, counter = 0;
    countzh(pub, 0, 4, chosen, counter);
    EXPECT_EQ(counter, 6);

    // zmin - 1 .. zmax as the filter's report calls it; the counter is added to
    pub.zcount = 5;
    counter = 10;
    countzh(pub, 0, 10, chosen, counter);
    EXPECT_EQ(counter, 262);
    EXPECT_EQ(chosen, 0);

    // the same as the recursion for every small case, including odd starting states
    for (int32_t size = 0; size <= 4; ++size)
        for (int32_t start = 0; start <= size + 2; ++start)
            for (int32_t c = -2; c <= 6; ++c)
                for (int32_t n = -1; n <= 8; ++n) {
                    if (start > size && c > n)
                        continue; // the recursion never ends there
                    pub.zcount = size;
                    int32_t refchosen = start, expected = 3;
                    referencecount(size, c, n, refchosen, expected);
                    chosen = start;
                    counter = 3;
                    countzh(pub, c, n, chosen, counter);
                    ASSERT_EQ(counter, expected) << size << " " << start << " " << c << " " << n;
                    ASSERT_EQ(chosen, start);
                }
}

TEST_F(ZhTable, CountPastTheInt32RangeIsAnOverflowAndChangesNothing)
{
    pub.zcount = 20;
    int32_t chosen = 0, counter = 5;
    EXPECT_THROW(countzh(pub, 0, 80, chosen, counter), eintoverflow);
    EXPECT_EQ(counter, 5);
    pub.zcount = 1;
    counter = 2147483647 - 3;
    countzh(pub, 0, 3, chosen, counter);
    EXPECT_EQ(counter, 2147483647);
    EXPECT_THROW(countzh(pub, 0, 1, chosen, counter), eintoverflow);
}

TEST_F(ZhTable, NumberListsOfTheCurrentDraw)
{
    pub.zcount = 10;
    pub.zmin = 1;
    pub.zmax = 10;
    EXPECT_EQ(getnumlisttext(pub, "js"), "") << "no current draw";
    pub.workdm.append();
    const int32_t draw[] = {3, 7, 1, 10, 5, 2, 8, 4, 9, 6};
    for (int i = 0; i < 10; ++i)
        pub.workdm.setfield(i + 1, draw[i]);
    pub.workdm.setfield(11, 3); // past zcount: not a main number

    EXPECT_EQ(getnumlisttext(pub, "js"), "3,7,1,5,9");
    EXPECT_EQ(getnumlisttext(pub, "zs"), "3,7,1,5,2");
    EXPECT_EQ(getnumlisttext(pub, "ds"), "7,10,5,8,9,6") << "above (10 - 1) div 2 = 4";
    EXPECT_EQ(getnumlisttext(pub, "DS"), "");
    EXPECT_EQ(getnumlisttext(pub, "hs"), "");

    pub.workdm.setfield(1, 0);
    pub.workdm.setfield(2, -3);
    pub.workdm.setfield(3, 49);
    EXPECT_EQ(getnumlisttext(pub, "zs"), "5,2") << "0, negatives and 49 are not prime";
    EXPECT_EQ(getnumlisttext(pub, "js"), "49,5,9") << "-3 mod 2 is -1";
}

TEST(NumberCodes, MainNumberCodesAreThoseWithoutTheSpecialField)
{
    EXPECT_TRUE(isnotfnum("z_hz"));
    EXPECT_TRUE(isnotfnum("F_NUM1"));
    EXPECT_TRUE(isnotfnum("f_hz"));
    EXPECT_FALSE(isnotfnum("f_num1"));
    EXPECT_FALSE(isnotfnum("abs(z_num1-f_num2)"));
}
