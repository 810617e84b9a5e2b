#include "u_errors.h"
#include "u_public.h"
#include "u_zb_values.h"
#include "u_zones.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

tzbfunc findvalue(std::string_view key)
{
    for (const tzbfuncentry& e : zbtable_values)
        if (e.key == key)
            return e.func;
    return nullptr;
}

struct tkeyvalue {
    const char* key;
    int32_t value;
};

// A working set of one kind: numbers zmin..zmax, zcount main and fcount special numbers.
class ValuesIndicators : public ::testing::Test {
protected:
    ttempfolder dir;
    tpublic s{dir.path()};

    void setkind(int32_t zmin, int32_t zmax, int32_t zcount, int32_t fcount)
    {
        s.zmin = zmin;
        s.zmax = zmax;
        s.zcount = zcount;
        s.fcount = fcount;
        buildfqtables(s);
    }

    // Appends a draw whose fields 1, 2, ... are the given values; the cursor is on it.
    void adddraw(std::initializer_list<int32_t> fields, int32_t issue = 0) { ::adddraw(s.workdm, issue, fields); }

    int32_t value(std::string_view key)
    {
        const tzbfunc f = findvalue(key);
        if (!f)
            throw std::runtime_error("no key " + std::string(key));
        return f(s, false);
    }

    void expectall(std::initializer_list<tkeyvalue> cases)
    {
        for (const tkeyvalue& c : cases)
            EXPECT_EQ(value(c.key), c.value) << c.key;
    }
};

} // namespace

TEST(ValuesTable, HoldsEveryKeyOnceWithItsFlags)
{
    std::map<std::string, std::pair<bool, bool>> want; // key -> (F, E)
    for (int k = 1; k <= 10; ++k)
        want["z_num" + std::to_string(k)] = {true, true};
    for (int k = 1; k <= 7; ++k)
        want["z_num" + std::to_string(k) + "_w"] = {false, true};
    for (const char* k : {"f_num1", "f_num2", "test"})
        want[k] = {true, true};
    for (const char* k : {"zqs", "jgf"})
        want[k] = {true, false};
    for (const char* k : {"z_hz", "z_hw", "z_wh", "z_jshe", "z_oshe", "z_zshe", "z_hshe", "z_dxqdshe",
                          "z_dxqxshe", "z_dzxqxshe", "z_dzxqzshe", "z_dzxqdshe", "z_c3yshe", "z_c4yshe",
                          "z_c5yshe", "z_0lhe", "z_1lhe", "z_2lhe", "z_gwhe", "z_xjhe", "z_djhe", "z_xohe",
                          "z_dohe", "z_xzhe", "z_dzhe", "z_xhhe", "z_dhhe"})
        want[k] = {true, true};
    for (const char* k : {"f_hz", "f_cz"})
        want[k] = {false, true};
    for (int a = 2; a <= 7; ++a)
        for (int b = 1; b < a; ++b) {
            want["xh" + std::to_string(a * 10 + b)] = {false, true};
            want["xc" + std::to_string(a * 10 + b)] = {false, true};
        }
    for (const char* k : {"z_zds", "z_zxs", "z_kd", "z_zjs", "z_dxhm", "z_zxhm", "z_c3ys", "z_c4ys", "z_c6ys",
                          "z_c7ys", "z_c8ys", "z_c9ys", "z_js", "z_wjh", "z_fwjh", "z_jwh"})
        want[k] = {true, false};

    std::map<std::string, std::pair<bool, bool>> have;
    for (const tzbfuncentry& e : zbtable_values) {
        EXPECT_TRUE(e.func) << e.key;
        EXPECT_TRUE(have.emplace(std::string(e.key), std::pair{e.f, e.e}).second) << "twice: " << e.key;
    }
    EXPECT_EQ(have, want);
    EXPECT_EQ(zbtable_values.size(), 109u);
}

// Ten places ranking 1..10: B = 5, three zones 3, 6, 10.
TEST_F(ValuesIndicators, TenPlaceDraw)
{
    setkind(1, 10, 10, 0);
    adddraw({3, 8, 1, 10, 5, 7, 2, 9, 4, 6});
    expectall({
        {"z_num1", 3}, {"z_num4", 10}, {"z_num10", 6},
        {"z_num2_w", 8}, {"z_num4_w", 0},
        {"z_hz", 55}, {"z_hw", 5}, {"z_wh", 45},
        {"z_jshe", 25}, {"z_oshe", 30}, {"z_zshe", 18}, {"z_hshe", 37},
        {"z_dxqdshe", 40}, {"z_dxqxshe", 15},
        {"z_dzxqxshe", 6}, {"z_dzxqzshe", 15}, {"z_dzxqdshe", 34},
        {"z_c3yshe", 10}, {"z_c4yshe", 15}, {"z_c5yshe", 20},
        {"z_0lhe", 18}, {"z_1lhe", 22}, {"z_2lhe", 15},
        {"z_gwhe", 35},
        {"z_xjhe", 9}, {"z_djhe", 16}, {"z_xohe", 6}, {"z_dohe", 24},
        {"z_xzhe", 11}, {"z_dzhe", 7}, {"z_xhhe", 4}, {"z_dhhe", 33},
        {"xh21", 11}, {"xc21", 5}, {"xc32", -7}, {"xh76", 9}, {"xc74", -8},
        {"z_zds", 10}, {"z_zxs", 1}, {"z_kd", 9},
        {"z_zjs", 5},  // average 5.5: 5 and 6 are both 0.5 away, 5 comes first
        {"z_zxhm", 20}, // not three numbers: smallest x 10 + largest
        {"z_js", 3628800},
        {"z_wjh", 311}, {"z_fwjh", 294},
    });
}

// Five of 1..35 sorted, two specials: B = 17, three zones 11, 23, 35.
TEST_F(ValuesIndicators, FiveNumbersWithSpecials)
{
    setkind(1, 35, 5, 2);
    adddraw({3, 12, 19, 27, 35, 4, 11});
    expectall({
        {"z_hz", 96}, {"z_hw", 6}, {"z_wh", 26}, {"z_gwhe", 21},
        {"z_zshe", 22}, {"z_hshe", 74},
        {"z_dxqdshe", 81}, {"z_dxqxshe", 15},
        {"z_dzxqxshe", 3}, {"z_dzxqzshe", 31}, {"z_dzxqdshe", 62},
        {"f_num1", 4}, {"f_num2", 11}, {"f_hz", 15}, {"f_cz", 7},
        {"xh76", 15}, {"xc76", 7}, {"xc71", 8}, // fields past the main numbers are read too
        {"z_num7", 11},
        {"z_dxhm", 44205},
        {"z_c3ys", 2}, {"z_c4ys", 3}, {"z_c6ys", 5}, {"z_c7ys", 5}, {"z_c8ys", 7}, {"z_c9ys", 8}, // 32975
        {"z_js", 646380}, {"z_wjh", 367}, {"z_fwjh", 209},
        {"z_kd", 32}, {"z_zjs", 19}, {"z_zxhm", 65},
    });
}

// Three digits 0..9: B = 4, three zones 2, 5, 9; 0 is not prime.
TEST_F(ValuesIndicators, ThreeDigits)
{
    setkind(0, 9, 3, 0);
    adddraw({5, 1, 5});
    expectall({
        {"z_hz", 11}, {"z_dxqdshe", 10}, {"z_dzxqxshe", 1}, {"z_dzxqzshe", 10}, {"z_dzxqdshe", 0},
        {"z_zjs", 5},    // average 3.67: the first 5 is 1.33 away, 1 is 2.67 away
        {"z_zxhm", 155}, // 1 x 100 + 5 x 10 + 5
        {"z_dxhm", 515},
        {"z_c3ys", 2}, {"z_c4ys", 3}, {"z_c6ys", 5}, {"z_c7ys", 4}, {"z_c8ys", 3}, {"z_c9ys", 2},
        {"z_js", 25}, {"z_wjh", 22}, {"z_fwjh", 22},
        {"z_jwh", 15},   // 5x1, 5x5, 1x5: tails 5 + 5 + 5
    });

    adddraw({0, 7, 3});
    expectall({
        {"z_zshe", 10}, {"z_hshe", 0}, {"z_xhhe", 0}, {"z_dhhe", 0}, {"z_xzhe", 3}, {"z_dzhe", 7},
        {"z_dxhm", 73}, {"z_c3ys", 1},
        {"z_zjs", 3},    // average 3.33
        {"z_zxhm", 37},  // 0 x 100 + 3 x 10 + 7
        {"z_js", 0}, {"z_wjh", 23}, {"z_jwh", 1}, // 0, 0, 21
    });
}

TEST_F(ValuesIndicators, PrimeSumsAboveTheUsualNumbers)
{
    setkind(1, 200, 3, 0); // B = 100
    adddraw({131, 129, 2}); // 129 = 3 x 43
    expectall({{"z_zshe", 133}, {"z_hshe", 129}, {"z_dzhe", 131}, {"z_dhhe", 129}, {"z_xzhe", 2}, {"z_xhhe", 0}});
}

TEST_F(ValuesIndicators, AverageTieGoesToTheEarlierPosition)
{
    setkind(1, 10, 4, 0);
    adddraw({1, 2, 3, 4}); // average 2.5
    EXPECT_EQ(value("z_zjs"), 2);
    adddraw({4, 3, 2, 1});
    EXPECT_EQ(value("z_zjs"), 3);
}

TEST_F(ValuesIndicators, FieldsPastTheMainNumbersAreReadAsTheyAre)
{
    setkind(1, 35, 5, 0);
    adddraw({1, 2, 3, 4, 5, 42, 0, 17});
    s.workdm.editrecord(s.workdm.recno()).fields[23] = -12;
    expectall({{"f_hz", 0}, {"f_num1", 42}, {"f_num2", 0}, {"z_num8", 17}, {"test", -12}, {"jgf", 2000000000}});
}

TEST_F(ValuesIndicators, RecordNumberOfTheCurrentDraw)
{
    setkind(1, 10, 3, 0);
    for (int i = 1; i <= 3; ++i)
        adddraw({1, 2, 3}, i);
    s.workdm.setrecno(2);
    EXPECT_EQ(value("zqs"), 2);
}

TEST_F(ValuesIndicators, DecimalNumberMustFitInt32)
{
    setkind(1, 10, 10, 0);
    adddraw({1, 10, 9, 8, 7, 6, 5, 4, 3, 2});
    EXPECT_EQ(value("z_dxhm"), 2098765432); // a two-digit number adds ten times its place value
    adddraw({2, 1, 4, 3, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(value("z_dxhm"), 2143567900);
    adddraw({2, 1, 5, 3, 4, 6, 7, 8, 9, 10});
    EXPECT_THROW(value("z_dxhm"), erangeerror);
    adddraw({3, 8, 1, 10, 5, 7, 2, 9, 4, 6});
    EXPECT_THROW(value("z_dxhm"), erangeerror);
    for (const char* key : {"z_c3ys", "z_c4ys", "z_c6ys", "z_c7ys", "z_c8ys", "z_c9ys"})
        EXPECT_THROW(value(key), erangeerror) << key;

    adddraw({10, 9, 8, 7, 6, 5, 4, 3, 2, 1}); // tails read 0987654321
    expectall({{"z_c3ys", 0}, {"z_c4ys", 1}, {"z_c6ys", 3}, {"z_c7ys", 3}, {"z_c8ys", 1}, {"z_c9ys", 0}});
}

TEST_F(ValuesIndicators, ProductsAndSumsThatLeaveInt32AreOverflows)
{
    setkind(1, 35, 7, 0);
    adddraw({35, 34, 33, 32, 31, 30, 29});
    EXPECT_THROW(value("z_js"), eintoverflow);
    EXPECT_EQ(value("z_hz"), 224);

    setkind(1, 35, 2, 0);
    adddraw({2000000000, 2000000000});
    for (const char* key : {"z_hz", "z_wjh", "z_fwjh", "z_js", "xh21", "z_jwh"})
        EXPECT_THROW(value(key), eintoverflow) << key;
    EXPECT_EQ(value("xc21"), 0);
}

TEST_F(ValuesIndicators, NoMainNumbers)
{
    setkind(1, 10, 0, 0);
    adddraw({});
    expectall({{"z_hz", 0}, {"z_js", 1}, {"z_zds", -999999999}, {"z_zxs", 999999999}, {"z_kd", -1999999998},
               {"z_dxhm", 0}, {"z_wjh", 0}});
    EXPECT_THROW(value("z_zjs"), efloaterror); // the average of no numbers is 0 / 0
    EXPECT_THROW(value("z_zxhm"), eintoverflow);
}

TEST_F(ValuesIndicators, BadCountsOrNoDrawAreRangeErrors)
{
    setkind(1, 10, 5, 0);
    EXPECT_THROW(value("z_hz"), erangeerror); // empty working set
    EXPECT_THROW(value("z_num1"), erangeerror);
    adddraw({1, 2, 3, 4, 5});
    s.zcount = 61;
    EXPECT_THROW(value("z_hz"), erangeerror);
    s.zcount = 59;
    s.fcount = 2;
    EXPECT_THROW(value("f_num2"), erangeerror);
    EXPECT_THROW(value("f_hz"), erangeerror);
}

TEST_F(ValuesIndicators, NoKeyMovesTheCursor)
{
    setkind(1, 10, 10, 0);
    adddraw({3, 8, 1, 10, 5, 7, 2, 9, 4, 6}, 1);
    adddraw({1, 10, 9, 8, 7, 6, 5, 4, 3, 2}, 2);
    adddraw({10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 3);
    for (int32_t r = 1; r <= 3; ++r)
        for (const tzbfuncentry& e : zbtable_values) {
            s.workdm.setrecno(r);
            const bool eof = s.workdm.eof(), bof = s.workdm.bof();
            try {
                e.func(s, false);
            } catch (const ezizerror&) {
            }
            EXPECT_EQ(s.workdm.recno(), r) << e.key;
            EXPECT_EQ(s.workdm.eof(), eof) << e.key;
            EXPECT_EQ(s.workdm.bof(), bof) << e.key;
        }
}
