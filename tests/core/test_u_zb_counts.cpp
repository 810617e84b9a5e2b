#include "u_errors.h"
#include "u_public.h"
#include "u_zb_counts.h"
#include "u_zones.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

struct tdrawcase {
    const char* name;
    int32_t zmin, zmax;
    std::vector<int32_t> nums;
};

// Draws of the cases below; zones and D follow from zmin..zmax.
const tdrawcase ten{"ten", 1, 10, {3, 8, 1, 10, 5, 7, 2, 9, 4, 6}};    // D 5, T 3,6,10
const tdrawcase runs{"runs", 1, 10, {4, 5, 6, 1, 2}};
const tdrawcase acdraw{"acdraw", 1, 10, {2, 3, 5, 9}};
const tdrawcase gaps{"gaps", 1, 10, {1, 3, 5, 8}};
const tdrawcase fives{"fives", 0, 9, {5, 5, 5}};                       // D 5, T 2,5,9
const tdrawcase digits{"digits", 0, 9, {0, 9, 8}};
const tdrawcase one{"one", 1, 10, {7}};
const tdrawcase big{"big", 1, 33, {16, 17, 11, 12, 22, 23, 33}};       // D 16, T 11,22,33

tzbfunc findfunc(std::string_view key)
{
    const auto it = std::find_if(zbtable_counts.begin(), zbtable_counts.end(),
                                 [key](const tzbfuncentry& e) { return e.key == key; });
    return it == zbtable_counts.end() ? nullptr : it->func;
}

class ZbCounts : public ::testing::Test {
protected:
    ttempfolder dir;
    tpublic s{dir.path()};

    void setkind(int32_t zmin, int32_t zmax, int32_t zcount)
    {
        s.zmin = zmin;
        s.zmax = zmax;
        s.zcount = zcount;
        buildfqtables(s);
    }

    void adddraw(int32_t issue, const std::vector<int32_t>& nums) { ::adddraw(s.workdm, issue, nums); }

    void usedraw(const tdrawcase& d)
    {
        setkind(d.zmin, d.zmax, int32_t(d.nums.size()));
        adddraw(1, d.nums);
    }

    int32_t eval(std::string_view key)
    {
        const tzbfunc f = findfunc(key);
        if (!f)
            throw std::logic_error("no key " + std::string(key));
        return f(s, false);
    }
};

struct tvaluecase {
    const tdrawcase* draw;
    const char* key;
    int32_t expected;
};

// Worked out by hand from the definitions of each key.
const tvaluecase valuecases[] = {
    // 3,8,1,10,5,7,2,9,4,6 over 1..10
    {&ten, "z_jsgs", 5}, {&ten, "z_zsgs", 5}, {&ten, "z_dsgs", 5}, {&ten, "z_gwgs", 5},
    {&ten, "z_ymgs", 5}, {&ten, "z_wzgs", 10},
    {&ten, "z_c3y0", 3}, {&ten, "z_c3y1", 4}, {&ten, "z_c3y2", 3},
    {&ten, "z_c4y0", 2}, {&ten, "z_c4y1", 3}, {&ten, "z_c4y2", 3}, {&ten, "z_c4y3", 2},
    {&ten, "z_c5y0", 2}, {&ten, "z_c5y1", 2}, {&ten, "z_c5y2", 2}, {&ten, "z_c5y3", 2},
    {&ten, "z_c5y4", 2},
    {&ten, "z_3fq_1qgs", 3}, {&ten, "z_3fq_2qgs", 3}, {&ten, "z_3fq_3qgs", 4},
    {&ten, "z_lmzs", 0}, {&ten, "z_jhlx", 1}, {&ten, "z_ohlx", 1}, {&ten, "z_zhlx", 2},
    {&ten, "z_hhlx", 2}, {&ten, "z_dds", 9},
    {&ten, "z_zdjj", 9}, {&ten, "z_zxjj", 2}, {&ten, "z_jjgs", 4}, {&ten, "z_dxmj", 9},
    {&ten, "z_zxmj", 1}, {&ten, "z_maxlh", 1}, {&ten, "z_ac", 0},
    // 4,5,6,1,2: a run of three, differences 1..5
    {&runs, "z_maxlh", 3}, {&runs, "z_lmzs", 3}, {&runs, "z_jjgs", 2}, {&runs, "z_zdjj", 5},
    {&runs, "z_zxjj", 1}, {&runs, "z_dxmj", 11}, {&runs, "z_zxmj", 4}, {&runs, "z_ac", 1},
    {&runs, "z_zhlx", 1}, {&runs, "z_hhlx", 0}, {&runs, "z_dsgs", 1},
    {&runs, "z_3fq_1qgs", 2}, {&runs, "z_3fq_2qgs", 3}, {&runs, "z_3fq_3qgs", 0},
    // 2,3,5,9: six different differences
    {&acdraw, "z_ac", 3}, {&acdraw, "z_dxmj", 4}, {&acdraw, "z_zxmj", 4},
    // 1,3,5,8: gaps 2,2,3
    {&gaps, "z_jjgs", 2}, {&gaps, "z_zdjj", 3}, {&gaps, "z_zxjj", 2},
    // digits 5,5,5: a difference of 0 is a value; 5 is not above D = 5
    {&fives, "z_ac", -1}, {&fives, "z_dds", 0}, {&fives, "z_dsgs", 0}, {&fives, "z_jjgs", 1},
    {&fives, "z_zdjj", 1}, {&fives, "z_zxjj", 0}, {&fives, "z_zxmj", 9}, {&fives, "z_wzgs", 1},
    {&fives, "z_3fq_2qgs", 3}, {&fives, "z_gwgs", 3}, {&fives, "z_ymgs", 3},
    {&fives, "z_jhlx", 2}, {&fives, "z_zhlx", 2}, {&fives, "z_c5y0", 3},
    // digits 0,9,8: 0 is even and not prime; a step down is no run
    {&digits, "z_jsgs", 1}, {&digits, "z_zsgs", 0}, {&digits, "z_dsgs", 2}, {&digits, "z_gwgs", 2},
    {&digits, "z_ymgs", 2}, {&digits, "z_hhlx", 2}, {&digits, "z_ohlx", 0}, {&digits, "z_c3y0", 2},
    {&digits, "z_c4y0", 2}, {&digits, "z_maxlh", 1}, {&digits, "z_lmzs", 0},
    {&digits, "z_dxmj", 9}, {&digits, "z_zxmj", 8},
    {&digits, "z_3fq_1qgs", 1}, {&digits, "z_3fq_2qgs", 0}, {&digits, "z_3fq_3qgs", 2},
    // one number: no gaps, no pairs
    {&one, "z_zdjj", 1}, {&one, "z_zxjj", 999}, {&one, "z_jjgs", 1}, {&one, "z_maxlh", 1},
    {&one, "z_lmzs", 0}, {&one, "z_dxmj", 9}, {&one, "z_zxmj", 9}, {&one, "z_ac", 0},
    {&one, "z_dds", 0}, {&one, "z_jhlx", 0},
    // 16,17,11,12,22,23,33 over 1..33: negative ring step, three runs of two
    {&big, "z_dsgs", 4}, {&big, "z_3fq_1qgs", 1}, {&big, "z_3fq_2qgs", 4},
    {&big, "z_3fq_3qgs", 2}, {&big, "z_maxlh", 2}, {&big, "z_lmzs", 3}, {&big, "z_jjgs", 3},
    {&big, "z_zdjj", 10}, {&big, "z_zxjj", 1}, {&big, "z_ac", 6}, {&big, "z_wzgs", 5},
    {&big, "z_dxmj", 10}, {&big, "z_zxmj", 10}, {&big, "z_zsgs", 3}, {&big, "z_zhlx", 1},
    {&big, "z_hhlx", 1}, {&big, "z_jhlx", 2}, {&big, "z_ohlx", 1},
};

} // namespace

TEST_F(ZbCounts, ValuesOfHandWorkedDraws)
{
    for (const tvaluecase& c : valuecases) {
        s.workdm.clear();
        usedraw(*c.draw);
        EXPECT_EQ(eval(c.key), c.expected) << c.draw->name << " " << c.key;
    }
}

TEST_F(ZbCounts, TableHoldsEachKeyOnceWithItsFlags)
{
    // The keys getzbvalue dispatches to this unit; the rest are formula identifiers only.
    const std::set<std::string_view> ekeys = {
        "z_dsgs", "z_jsgs", "z_zsgs", "z_wzgs", "z_lmzs", "z_ac", "z_zdjj", "z_zxjj",
        "z_jjgs", "z_gwgs", "z_jhlx", "z_ohlx", "z_zhlx", "z_hhlx", "z_maxlh",
        "z_c3y0", "z_c3y1", "z_c3y2", "z_c4y0", "z_c4y1", "z_c4y2", "z_c4y3",
        "z_c5y0", "z_c5y1", "z_c5y2", "z_c5y3", "z_c5y4",
        "z_3fq_1qgs", "z_3fq_2qgs", "z_3fq_3qgs"};
    const std::set<std::string_view> fonly = {"z_ymgs", "z_dds", "z_dxmj", "z_zxmj"};
    const std::set<std::string_view> notf = {"z_3fq_1qgs", "z_3fq_2qgs", "z_3fq_3qgs"};

    std::set<std::string_view> seen;
    for (const tzbfuncentry& e : zbtable_counts) {
        EXPECT_TRUE(seen.insert(e.key).second) << e.key;
        EXPECT_NE(e.func, nullptr) << e.key;
        EXPECT_EQ(e.e, ekeys.count(e.key) == 1) << e.key;
        EXPECT_EQ(e.f, notf.count(e.key) == 0) << e.key;
        EXPECT_TRUE(ekeys.count(e.key) || fonly.count(e.key)) << e.key;
    }
    EXPECT_EQ(seen.size(), ekeys.size() + fonly.size());
}

TEST_F(ZbCounts, ReadsTheDrawUnderTheCursorAndLeavesItThere)
{
    setkind(1, 10, 10);
    adddraw(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    adddraw(2, ten.nums);
    adddraw(3, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1});
    s.workdm.setrecno(2);
    for (const tzbfuncentry& e : zbtable_counts) {
        e.func(s, false);
        EXPECT_EQ(s.workdm.recno(), 2) << e.key;
    }
    // Both neighbours have gaps of 1 only.
    EXPECT_EQ(eval("z_jjgs"), 4);
    EXPECT_EQ(eval("z_zdjj"), 9);
}

TEST_F(ZbCounts, WorkAreasOfTenNumbersAndByteDifferencesAreRangeChecked)
{
    // Eleven numbers exceed the work array of the gap-set and AC keys.
    setkind(1, 20, 11);
    adddraw(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    for (const char* key : {"z_jjgs", "z_dxmj", "z_zxmj", "z_ac"})
        EXPECT_THROW(eval(key), erangeerror) << key;
    EXPECT_EQ(eval("z_maxlh"), 11); // no work array here
    EXPECT_EQ(eval("z_zdjj"), 1);

    // A gap or difference above 255 does not fit a byte.
    s.zcount = 2;
    s.workdm.setfield(1, 1);
    s.workdm.setfield(2, 300);
    EXPECT_THROW(eval("z_jjgs"), erangeerror);
    EXPECT_THROW(eval("z_ac"), erangeerror);
    EXPECT_EQ(eval("z_zdjj"), 299);
    s.workdm.setfield(2, 256);
    EXPECT_EQ(eval("z_ac"), 0);  // difference 255 still fits
    s.workdm.setfield(2, 257);
    EXPECT_THROW(eval("z_ac"), erangeerror);
}

TEST_F(ZbCounts, ImpossibleCountsAndMissingDrawsAreErrorsNotReadsOutsideTheRecord)
{
    setkind(1, 10, 61);
    adddraw(1, ten.nums);
    for (const tzbfuncentry& e : zbtable_counts)
        EXPECT_THROW(e.func(s, false), erangeerror) << e.key;

    s.zcount = 0; // the ring step needs a first and a last number
    EXPECT_THROW(eval("z_dxmj"), erangeerror);
    EXPECT_THROW(eval("z_zxmj"), erangeerror);
    EXPECT_EQ(eval("z_jsgs"), 0);

    s.zcount = 10;
    s.workdm.clear();
    for (const tzbfuncentry& e : zbtable_counts)
        EXPECT_THROW(e.func(s, false), erangeerror) << e.key;
}

TEST_F(ZbCounts, ExtremeFieldValuesCompareExactlyAndOverflowOnlyWhenAResultCannotFit)
{
    setkind(1, 10, 2);
    adddraw(1, {INT_MIN, INT_MAX});
    EXPECT_EQ(eval("z_lmzs"), 0);
    EXPECT_EQ(eval("z_maxlh"), 1);
    EXPECT_EQ(eval("z_zxjj"), 999);
    EXPECT_THROW(eval("z_zdjj"), eintoverflow);
    s.workdm.setfield(1, INT_MAX - 1);
    EXPECT_EQ(eval("z_lmzs"), 1);
    EXPECT_EQ(eval("z_maxlh"), 2);
}

// The AC value counts the distinct differences of all pairs (0 for a repeated number),
// less count − 1; close numbers take a bit-mask path, wide ones the pairwise path.
TEST_F(ZbCounts, AcAgreesWithPairwiseCountOnRandomDraws)
{
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t m) { seed = seed * 1103515245u + 12345u; return (seed >> 8) % m; };
    for (int round = 0; round < 2000; ++round) {
        const int32_t size = 1 + int32_t(next(10));
        const int32_t spread = round % 2 ? 12 : 200;
        std::vector<int32_t> nums;
        for (int32_t i = 0; i < size; ++i)
            nums.push_back(int32_t(next(uint32_t(spread))));
        std::set<int32_t> diffs;
        for (std::size_t i = 0; i < nums.size(); ++i)
            for (std::size_t j = i + 1; j < nums.size(); ++j)
                diffs.insert(std::abs(nums[i] - nums[j]));
        s.workdm.clearall(false);
        setkind(0, 255, size);
        adddraw(1, nums);
        EXPECT_EQ(findfunc("z_ac")(s, false), int32_t(diffs.size()) - (size - 1)) << round;
    }
}
