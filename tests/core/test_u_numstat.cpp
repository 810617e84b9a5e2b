#include "u_errors.h"
#include "u_numstat.h"
#include "u_public.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tdraw = std::vector<int32_t>;

class Numstat : public ::testing::Test {
protected:
    ttempfolder dir;
    tpublic s{dir.path()};

    // Draws oldest first, fields 1.. in order; the cursor on the last.
    void setdraws(int32_t zcount, const std::vector<tdraw>& draws, int32_t fcount = 0)
    {
        s.zcount = zcount;
        s.fcount = fcount;
        s.zmin = 1;
        s.zmax = 10;
        filldraws(s.workdm, draws, 2024001);
    }

    std::string text(std::string (*f)(const tpublic&), const tdraw& draw)
    {
        setdraws(static_cast<int32_t>(draw.size()), {draw});
        return f(s);
    }
};

struct ttextcase {
    tdraw draw;
    const char* text;
};

TEST_F(Numstat, RunsAreAscendingStepsOfOneInStoredOrder)
{
    const ttextcase cases[] = {
        {{3, 4, 5, 9, 10, 1}, "03,04,05 | 09,10"},
        {{5, 4, 3}, ""},
        {{1, 2}, "01,02"},
        {{7}, ""},
        {{1, 3, 4}, "03,04"},
        {{1, 2, 4, 5, 7}, "01,02 | 04,05"},
        {{2, 1, 2, 3}, "01,02,03"},
        {{10, 11, 12}, "10,11,12"},
    };
    for (const ttextcase& c : cases)
        EXPECT_EQ(text(getlhtext, c.draw), c.text) << ::testing::PrintToString(c.draw);
}

TEST_F(Numstat, EqualTailsGroupInStoredOrder)
{
    const ttextcase cases[] = {
        {{3, 13, 5, 25, 7}, "03,13 | 05,25"},
        {{1, 2, 3}, ""},
        {{1, 11, 21, 2}, "01,11,21"},
        {{5, 3, 15, 13, 25}, "05,15,25 | 03,13"},
        {{5, 5, 3}, "05,05"},  // digit games repeat numbers
        {{4, 2, 4}, "04,04"},
        {{7}, ""},
    };
    for (const ttextcase& c : cases)
        EXPECT_EQ(text(gettwtext, c.draw), c.text) << ::testing::PrintToString(c.draw);
}

TEST_F(Numstat, NeighboursOfThePreviousDrawAscendWithATrailingComma)
{
    setdraws(3, {{3, 5, 9}, {11, 8, 2}});
    s.zmax = 11;
    EXPECT_EQ(getnmtext(s), "02,08,");
    s.zmax = 12;
    s.zmin = 3;
    EXPECT_EQ(getnmtext(s), "08,") << "only numbers of zmin..zmax are listed";

    setdraws(3, {{3, 4, 8}, {1, 6, 10}});
    EXPECT_EQ(getnmtext(s), "");
    s.workdm.first();
    EXPECT_EQ(getnmtext(s), "03,04,") << "the first draw is compared with itself";
    EXPECT_EQ(s.workdm.recno(), 1);
}

TEST_F(Numstat, MissesCountBackToTheLatestDrawHoldingTheNumber)
{
    setdraws(2, {{1, 2}, {3, 4}, {5, 1}, {6, 7}, {8, 3}, {9, 3}});
    tmisstable misses;
    misses.fill(-7);
    calcyl_z(s, misses);
    //                     0   1  2  3  4  5  6  7  8  9 10
    const tmisstable want{-7, 3, 5, 0, 4, 3, 2, 2, 1, 0, 0};
    for (int n = 0; n <= 10; ++n)
        EXPECT_EQ(misses[n], want[n]) << "number " << n << (n == 10 ? " (never drawn keeps 0)" : "");
    EXPECT_EQ(misses[11], -7) << "outside zmin..zmax untouched";
    EXPECT_EQ(s.workdm.recno(), 6);

    s.workdm.setrecno(3);
    calcyl_z(s, misses);
    EXPECT_EQ(misses[1], 0);
    EXPECT_EQ(misses[3], 1);
    EXPECT_EQ(misses[2], 2);
    EXPECT_EQ(misses[9], 0);
    EXPECT_EQ(s.workdm.recno(), 3);
}

TEST_F(Numstat, SpecialMissesReadTheSpecialPositions)
{
    setdraws(2, {{1, 2, 3}, {3, 4, 1}, {5, 6, 2}}, 1);
    s.fmax = 4;
    tmisstable misses{};
    calcyl_f(s, misses);
    EXPECT_EQ(misses[1], 1);
    EXPECT_EQ(misses[2], 0);
    EXPECT_EQ(misses[3], 2);
    EXPECT_EQ(misses[4], 0) << "never drawn as a special number";
}

TEST_F(Numstat, NumbersOutsideTheMissTableRaiseAndChangeNothing)
{
    setdraws(2, {{50, 2}, {3, 4}});
    tmisstable misses;
    misses.fill(9);
    EXPECT_THROW(calcyl_z(s, misses), erangeerror);
    EXPECT_EQ(misses[3], 9);

    setdraws(2, {{1, 2}});
    s.zmax = 50;
    EXPECT_THROW(calcyl_z(s, misses), erangeerror);
    s.zmax = 10;
    s.fcount = 60;
    EXPECT_THROW(calcyl_f(s, misses), erangeerror);
    EXPECT_EQ(misses[1], 9);
}

TEST_F(Numstat, AverageAndPopulationDeviation)
{
    float aver = 0, sd = 0;
    calcaversd(aver, sd, std::vector<int32_t>{1, 2, 3, 4});
    EXPECT_FLOAT_EQ(aver, 2.5f);
    EXPECT_NEAR(sd, 1.118f, 0.0005f);
    calcaversd(aver, sd, std::vector<int32_t>{7, 7, 7});
    EXPECT_FLOAT_EQ(aver, 7.0f);
    EXPECT_FLOAT_EQ(sd, 0.0f);
    calcaversd(aver, sd, std::vector<int32_t>{1, 2});
    EXPECT_FLOAT_EQ(sd, 0.5f);
    EXPECT_THROW(calcaversd(aver, sd, {}), edivbyzero);
}

} // namespace
