#include "u_errors.h"
#include "u_gs.h"
#include "u_public.h"
#include "u_zbvalue.h"
#include "u_zbzh.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ttypevalue {
    int32_t type;
    int32_t value;
};

// Three numbers a draw: 01 02 03, 04 05 06, 05 07 09; the cursor on the last.
class CombinationKeys : public ::testing::Test {
protected:
    ttempfolder dir;
    tpublic s{dir.path()};

    void SetUp() override
    {
        s.zcount = 3;
        s.zmin = 1;
        s.zmax = 10;
        filldraws(s.workdm, {{1, 2, 3}, {4, 5, 6}, {5, 7, 9}}, 2024001);
    }

    int32_t value(const std::string& key)
    {
        const int32_t r = s.workdm.recno();
        const int32_t v = getzbvalue(s, false, key);
        EXPECT_EQ(s.workdm.recno(), r) << key << " moved the cursor";
        return v;
    }

    // key + type for each case.
    void expecttypes(const std::string& key, std::initializer_list<ttypevalue> cases)
    {
        for (const ttypevalue& c : cases)
            EXPECT_EQ(value(key + std::to_string(c.type)), c.value) << key << c.type;
    }
};

} // namespace

TEST_F(CombinationKeys, TwoValuePatterns)
{
    // 7 and 4: odd/even, prime/not, tail >= 5 / below, tail classes 2 and 1, mod 3 both 1.
    expecttypes("c_2zbzh_7|4:", {{0, 2}, {1, 1}, {2, 2}, {3, 1}, {4, 2}, {5, 1}, {6, 7}, {7, 4}, {8, 4}, {9, 3},
                                 {14, 0}, {255, 0}});
    // The same values read from the draw 05 07 09 with an offset.
    expecttypes("c_2zbzh_z_num2|[-1]z_num1:", {{0, 2}, {6, 7}, {7, 4}});
}

TEST_F(CombinationKeys, ThreeValuePatternsAndFunctions)
{
    expecttypes("c_3zbzh_3|3|8:", {
                                      {0, 6},  // odd, odd, even
                                      {1, 2},  // 011
                                      {9, 2},  // remainders 0, 0, 2
                                      {22, 5}, {23, 33}, {24, 2}, {26, 5}, {27, 5}, {28, 4},
                                      {29, 8}, {30, 3}, {31, 3}, {32, 14}, {33, 4},
                                      {14, 0}, {21, 0}, {39, 0},
                                  });
}

TEST_F(CombinationKeys, ClassesAgainstEarlierDraws)
{
    // Now 05 07 09, one back 04 05 06, two back 01 02 03.
    expecttypes("c_2zbzh_z_num1|z_num2:", {
                                              {10, 2},  // 5 repeats, 7 is new
                                              {11, 2},  // 02
                                              {12, 7},  // 5 repeats, 7 is isolated
                                              {13, 4},  // 12
                                          });
    expecttypes("c_3zbzh_z_num1|z_num2|z_num3:", {{25, 1}, {34, 1}, {35, 2}, {36, 1}, {37, 2}, {38, 0}});
    expecttypes("c_zhfx_z_num1|z_num2|z_num3:", {{5, 1}, {6, 0}});
    // At the first draw the earlier draws are the first draw itself.
    s.workdm.setrecno(1);
    expecttypes("c_3zbzh_z_num1|z_num2|z_num3:", {{38, 3}, {10, 0}, {12, 26}});
    expecttypes("c_zhfx_z_num1|z_num2|z_num3:", {{6, 3}});
}

TEST_F(CombinationKeys, StatisticsOfUpToTwentyValues)
{
    expecttypes("c_zhfx_3|8|12|8:", {
                                        {0, 1},  {1, 1},  {2, 8},  {3, 3},  {4, 3},  {7, 9},  {8, 5},  {9, 4},
                                        {10, 2}, {11, 2}, {12, 2}, {13, 1}, {14, 1}, {15, 2}, {16, 0}, {17, 2},
                                        {18, 3}, {19, 0}, {21, 1}, {24, 1}, {25, 3}, {26, 0}, {27, 31}, {28, 1},
                                        {29, 21}, {30, 0}, {255, 0},
                                    });
    expecttypes("c_zhfx_z_num1:", {{8, -1}, {9, 999999}, {27, 5}});
    expecttypes("c_zhfx_3|0-5|8:", {{0, -1}, {27, -1}}); // a negative value
    std::string twenty = "c_zhfx_1";
    for (int i = 2; i <= 20; ++i)
        twenty += "|" + std::to_string(i);
    EXPECT_EQ(value(twenty + ":27"), 210);
    EXPECT_THROW(value(twenty + "|21:27"), erangeerror);
}

TEST_F(CombinationKeys, FailingFormulasAndBrokenKeys)
{
    expecttypes("c_2zbzh_5-|4:", {{0, 0}});
    expecttypes("c_3zbzh_1|2|5a:", {{32, 0}});
    expecttypes("c_zhfx_1|foo(1):", {{27, -1}});
    EXPECT_EQ(value("c_2zbzh_7:0"), 0);   // no "|": the first formula is empty
    EXPECT_EQ(value("c_2zbzh_7|4"), 0);   // no ":": "4" is the type, the second formula empty
    EXPECT_EQ(value("c_zhfx_7|4"), -1);
    for (const char* key : {"c_2zbzh_7|4:x", "c_3zbzh_1|2|3:", "c_zhfx_1|2:+-1"})
        EXPECT_THROW(value(key), econverterror) << key;
    for (const char* key : {"c_2zbzh_7|4:256", "c_3zbzh_1|2|3:-1", "c_zhfx_1:256", "c_zhfx_2001|1:4",
                            "c_zhfx_0|3000:10", "c_zhfx_z_num1-5:5"})
        EXPECT_THROW(value(key), erangeerror) << key;
    EXPECT_EQ(value("c_zhfx_0|3000:7"), 3000);
}

TEST_F(CombinationKeys, CompiledFormulasGiveWhatAFreshReadingGives)
{
    const std::string formulas[] = {"z_num1*2+z_num3", "[-1]z_num2", "max(z_num1,z_num3)-1", "(z_num2!3)"};
    std::string key = "c_zhfx_" + formulas[0];
    for (int i = 1; i < 4; ++i)
        key += "|" + formulas[i];
    key += ":27";
    for (int pass = 0; pass < 2; ++pass)
        for (int32_t r = 1; r <= s.workdm.recordcount(); ++r) {
            s.workdm.setrecno(r);
            int32_t sum = 0;
            tgs fresh;
            for (const std::string& f : formulas) {
                int32_t v = 0;
                ASSERT_TRUE(fresh.scan(s, f, v)) << f;
                sum += v;
            }
            EXPECT_EQ(value(key), sum) << "record " << r;
        }
}

TEST(ThreeValueFunctions, CasesFromTheirDefinitions)
{
    struct tcase {
        tzbzh3func f;
        int32_t a, b, c, value;
    };
    const tcase cases[] = {
        {zbzh3_maxgap, 1, 5, 8, 4},    {zbzh3_avg, 1, 1, 2, 1},      {zbzh3_avg, -1, -1, -2, -1},
        {zbzh3_sumtail, 9, 9, 9, 7},   {zbzh3_sumtail, -9, 0, 0, -9}, {zbzh3_mid, 1, 3, 5, 3},
        {zbzh3_mid, 2, 2, 5, 2},       {zbzh3_mid, 1, 2, 3, 2},      {zbzh3_mid, 4, 1, 1, 1},
        {zbzh3_mid, 0, 0, 1, 0},       {zbzh3_mid, 9, 1, 1, 1},      {zbzh3_mid, 3, 4, 9, 4},
        {zbzh3_spanform, 1, 1, 1, 1},  {zbzh3_spanform, 3, 3, 8, 2}, {zbzh3_spanform, 1, 2, 4, 3},
        {zbzh3_spandiff, 1, 5, 6, 3},  {zbzh3_weightsum, 1, 2, 3, 14}, {zbzh3_span, 4, -2, 7, 9},
    };
    for (const tcase& c : cases)
        EXPECT_EQ(c.f(c.a, c.b, c.c), c.value) << c.a << "," << c.b << "," << c.c;
    EXPECT_THROW(zbzh3_sum(2147483647, 1, 0), eintoverflow);
    EXPECT_THROW(zbzh3_weightsum(0, 0, 1000000000), eintoverflow);
    EXPECT_EQ(zbzh3func(22), zbzh3_spandiff);
    EXPECT_EQ(zbzh3func(25), nullptr);
    EXPECT_EQ(zbzh3func(33), zbzh3_sumtail);
    EXPECT_EQ(zbzh3func(34), nullptr);
    EXPECT_EQ(zbzh3func(21), nullptr);
}
