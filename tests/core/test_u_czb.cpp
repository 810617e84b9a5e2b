#include "u_czb.h"
#include "u_errors.h"
#include "u_public.h"
#include "u_zbvalue.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct tkeyvalue {
    const char* key;
    int32_t value;
};

// A working set of one kind whose main numbers are 1..zmax.
class ParamKeys : public ::testing::Test {
protected:
    ttempfolder dir;
    tpublic s{dir.path()};

    void SetUp() override { setkind(4, 0, 10); }

    void setkind(int32_t zcount, int32_t fcount, int32_t zmax, int32_t zmin = 1)
    {
        s.zcount = zcount;
        s.fcount = fcount;
        s.zmin = zmin;
        s.zmax = zmax;
    }

    // Appends a draw (fields 1, 2, ...); the cursor is on it.
    void adddraw(std::initializer_list<int32_t> fields) { ::adddraw(s.workdm, 1001 + s.workdm.recordcount(), fields); }

    // A five-draw history ending on the draw 01 02 04 07.
    void addhistory()
    {
        adddraw({1, 2, 3, 4});
        adddraw({5, 6, 7, 8});
        adddraw({9, 10, 1, 2});
        adddraw({3, 5, 7, 9});
        adddraw({1, 2, 4, 7});
    }

    int32_t value(const std::string& key)
    {
        const int32_t r = s.workdm.recno();
        const int32_t v = getzbvalue(s, false, key);
        EXPECT_EQ(s.workdm.recno(), r) << key << " moved the cursor";
        return v;
    }

    void expectall(std::initializer_list<tkeyvalue> cases)
    {
        for (const tkeyvalue& c : cases)
            EXPECT_EQ(value(c.key), c.value) << c.key;
    }
};

} // namespace

TEST_F(ParamKeys, PairsInsideTheDraw)
{
    adddraw({1, 2, 4, 7});
    expectall({
        {"c_cz_3", 2}, // 01-04, 04-07
        {"c_cz_1", 1},
        {"c_cz_6", 1},
        {"c_cz_0", 0},
        {"c_cz_49", 0},
        {"c_hz_9", 1}, // 02-07
        {"c_hz_3", 1},
        {"c_hz_11", 1},
        {"c_hz_10", 0},
        {"c_hz_98", 0},
    });
}

TEST_F(ParamKeys, KeyTextIsReadFromThePrefixOn)
{
    adddraw({1, 2, 4, 7});
    expectall({
        {"c_czx3", 2},     // the character after the prefix is skipped unseen
        {"my_c_cz_3", 2},  // the prefix may stand anywhere
        {"c_cz_+3", 2},
        {"c_ylz_0_0_255", 4},
        {"nothing", zb_nokey},
        {"C_CZ_3", zb_nokey},
    });
    for (const char* key : {"c_cz3", "c_cz_", "c_cz", "c_cz_3x", "c_cz_ 3", "c_cz_2147483648", "c_ylz_0_1",
                            "c_ylz_0__1", "c_ylz_0_1_2_3", "c_ylz_0_1_x"})
        EXPECT_THROW(value(key), econverterror) << key;
}

TEST_F(ParamKeys, ParametersOutsideTheirTablesAreRangeErrors)
{
    addhistory();
    for (const char* key : {"c_cz_50", "c_cz_-1", "c_hz_99", "c_xw_cz_50", "c_xw_hz_99", "c_ylz_256_0_0",
                            "c_ylz_0_0_256", "c_ylz_0_-1_0", "c_gqch_256_0_0", "c_twyc_0_256_0", "c_twyc_0_0_-1",
                            "c_fq_0_50_1", "c_fq_0_3_0", "c_fq_0_3_4", "c_fq_256_3_1", "c_ys_0_256_1",
                            "c_ys_0_3_256", "c_same_256_4_2", "c_same_0_4_256"})
        EXPECT_THROW(value(key), erangeerror) << key;
    for (const char* key : {"c_fq_0_0_1", "c_ys_0_0_1"})
        EXPECT_THROW(value(key), edivbyzero) << key;
}

TEST_F(ParamKeys, NumbersOutsideTheWorkTablesAreRangeErrors)
{
    adddraw({1, 2, 4, 99});
    for (const char* key : {"c_cz_3", "c_hz_3", "c_gqch_0_0_0", "c_lwr_1_0_0", "c_same_0_1_1"})
        EXPECT_THROW(value(key), erangeerror) << key;
    setkind(11, 0, 10);
    EXPECT_THROW(value("c_xw_cz_0"), erangeerror); // the previous draw is held for 10 numbers
}

TEST_F(ParamKeys, PairsWithThePreviousDraw)
{
    adddraw({1, 2, 4, 7});
    expectall({{"c_xw_cz_0", 4}, {"c_xw_hz_8", 3}}); // the first draw is its own previous one: 1+7, 4+4, 7+1
    adddraw({3, 5, 6, 9});
    expectall({
        {"c_xw_cz_1", 4}, // 02-03, 04-03, 04-05, 07-06 among all 16 pairs
        {"c_xw_cz_0", 0},
        {"c_xw_hz_10", 3}, // 1+9, 4+6, 7+3
    });
}

TEST_F(ParamKeys, MissesOfTheCurrentNumbers)
{
    addhistory(); // misses of 01 02 04 07: 1, 1, 3, 0
    expectall({
        {"c_ylz_0_0_0", 1},
        {"c_ylz_0_1_1", 2},
        {"c_ylz_1_1_1", 3},
        {"c_ylz_0_0_255", 4},
        {"c_ylz_1_0_3", 14},
        {"c_ylz_0_3_3", 1},
        {"c_ylz_0_2_1", 0},
    });
    s.workdm.setrecno(2); // 05 06 07 08 never drawn before: miss = the one earlier draw
    expectall({{"c_ylz_0_1_1", 4}});
    s.workdm.setrecno(1);
    expectall({{"c_ylz_0_0_0", 4}});
}

TEST_F(ParamKeys, NumbersSeenAGivenNumberOfDrawsBack)
{
    addhistory();
    expectall({
        {"c_gqch_0_0_0", 1},  // 07 repeated from the previous draw
        {"c_gqch_1_1_2", 10}, // two draws from two back: 01, 02, 07
        {"c_gqch_0_3_1", 0},  // hi < lo
        {"c_gqch_0_4_10", 0}, // five back is before the first draw
        {"c_gqch_0_3_10", 3}, // from the first draw, not past it
    });
    s.workdm.setrecno(1);
    expectall({{"c_gqch_0_0_0", 0}});
}

TEST_F(ParamKeys, ClassesAtTheSamePosition)
{
    addhistory();
    expectall({
        {"c_twyc_0_0_0", 2},  // parity against 03 05 07 09
        {"c_twyc_1_0_0", 8},
        {"c_twyc_0_2_1", 1},  // mod 3 against 09 10 01 02
        {"c_twyc_0_1_3", 2},  // prime (1 included) against 01 02 03 04
        {"c_twyc_0_1_10", 2}, // not further back than the first draw
        {"c_twyc_0_3_2", 1},  // tail below 5 against 05 06 07 08
        {"c_twyc_0_4_0", 1},  // tail 0-2 / 3-6 / 7-9
        {"c_twyc_0_5_0", 0},
    });
}

TEST_F(ParamKeys, ZonesOfOneToZmax)
{
    adddraw({6, 7, 9, 10});
    expectall({
        {"c_fq_0_3_3", 3}, // zones 1-3, 4-6, 7-10
        {"c_fq_1_3_3", 26},
        {"c_fq_0_3_2", 1},
        {"c_fq_0_49_49", 1}, // the last ten zones hold one number each
        {"c_fq_0_49_1", 0},
    });
    setkind(4, 0, 10, 0);
    adddraw({0, 1, 2, 3});
    expectall({{"c_fq_0_2_1", 3}}); // 0 lies in no zone
}

TEST_F(ParamKeys, RemaindersAndByteSums)
{
    adddraw({1, 2, 4, 7});
    expectall({{"c_ys_0_3_1", 3}, {"c_ys_1_3_1", 12}, {"c_ys_0_1_0", 4}, {"c_ys_0_2_5", 0}});
    setkind(7, 0, 49);
    adddraw({40, 41, 42, 43, 44, 45, 46});
    EXPECT_THROW(value("c_ys_1_1_0"), erangeerror); // a sum above 255
}

TEST_F(ParamKeys, OccurrencesInAWindow)
{
    addhistory();
    expectall({
        {"c_lwr_2_1_1", 3},   // 03 05 07 09, 09 10 01 02: 01, 02, 07 once
        {"c_lwr_4_2_2", 3},   // 01, 02, 07 twice
        {"c_lwr_100_2_2", 3}, // not past the first draw
        {"c_lwr_0_0_0", 4},
        {"c_lwr_-3_0_0", 4},
    });
    s.workdm.setrecno(1);
    expectall({{"c_lwr_5_0_0", 4}});
}

TEST_F(ParamKeys, EarlierDrawsSharingNumbers)
{
    addhistory(); // shared with 01 02 04 07, going back: 1, 2, 1, 3
    expectall({
        {"c_same_0_4_2", 2},
        {"c_same_0_10_2", 2},
        {"c_same_0_4_1", 4},
        {"c_same_0_2_2", 1},
        {"c_same_0_4_0", 4},
        {"c_same_9_4_3", 1},
    });
    s.workdm.setrecno(1);
    expectall({{"c_same_0_10_0", 0}});
}

TEST_F(ParamKeys, AveragesSkewAndSpread)
{
    setkind(4, 1, 10);
    adddraw({3, 5, 7, 9, 8});
    expectall({{"z_pd", 0}, {"f_pd", 0}}); // first draw
    adddraw({1, 2, 4, 7, 3});
    expectall({
        {"z_aver", 4}, // 3.5 rounds up
        {"f_aver", 3},
        {"z_pd", 2},   // 01 is 2 from 03
        {"f_pd", 5},
        {"z_sd", 3},   // 07 is 3 from 04
    });
    setkind(10, 0, 10);
    adddraw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    expectall({{"z_aver", 6}, {"f_pd", 0}}); // 5.5 rounds up; no special numbers
    EXPECT_THROW(value("f_aver"), edivbyzero);
    setkind(1, 0, 10);
    expectall({{"z_sd", 255}}); // nothing to compare with
}

TEST(ParamTable, FlagsOfTheFixedKeys)
{
    struct twant {
        const char* key;
        bool f;
    };
    constexpr twant want[] = {{"z_aver", true}, {"z_pd", true}, {"z_sd", true}, {"f_aver", false}, {"f_pd", false}};
    ASSERT_EQ(zbtable_param.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(zbtable_param[i].key, want[i].key);
        EXPECT_EQ(zbtable_param[i].f, want[i].f) << want[i].key;
        EXPECT_TRUE(zbtable_param[i].e) << want[i].key;
        EXPECT_EQ(findzbfunc(want[i].key), &zbtable_param[i]) << want[i].key;
    }
}
