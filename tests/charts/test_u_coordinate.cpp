#include "charts_testing.h"
#include "u_coordinate.h"
#include "u_s_dm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Draw numbers 1..35 under x, values 0..50 up y: 10 px per draw, 3 px per value.
tcoordinate frame()
{
    tcoordinate c = chartframe(200);
    c.xlabelwidth = 40;
    c.ylabelwidth = 12;
    c.xlabelheight = 14;
    c.ylabelheight = 14;
    return c;
}

// Major ticks along x (vertical lines) and along y (horizontal lines).
int xmajorticks(const tcoordframe& f)
{
    return static_cast<int>(std::count_if(f.majorticks.begin(), f.majorticks.end(),
                                          [](const tcoordline& l) { return l.x1 == l.x2; }));
}

int ymajorticks(const tcoordframe& f)
{
    return static_cast<int>(f.majorticks.size()) - xmajorticks(f);
}

TEST(coordinate, CalccoordScalesStepsAndCounts)
{
    for (bool reversed : {false, true}) {
        tcoordinate c = frame();
        if (reversed)
            std::swap(c.xmin, c.xmax); // the span is taken whole
        calccoord(c);
        EXPECT_FLOAT_EQ(c.xscale, 10);
        EXPECT_FLOAT_EQ(c.yscale, 3);
        EXPECT_FLOAT_EQ(c.xminorpx, 10);
        EXPECT_FLOAT_EQ(c.xmajorpx, 50);
        EXPECT_FLOAT_EQ(c.yminorpx, 6);
        EXPECT_FLOAT_EQ(c.ymajorpx, 30);
        EXPECT_EQ(c.xminorcount, 35);
        EXPECT_EQ(c.xmajorcount, 7);
        EXPECT_EQ(c.yminorcount, 25);
        EXPECT_EQ(c.ymajorcount, 5);
    }
}

TEST(coordinate, FlatAxisOrZeroStepGivesNoTicksInsteadOfDividingByZero)
{
    tcoordinate c = frame();
    c.xmax = c.xmin;
    c.ymajorstep = 0;
    const tcoordframe f = coordaxes(c, "", 0);
    EXPECT_EQ(c.xscale, 0);
    EXPECT_EQ(c.xminorcount, 0);
    EXPECT_EQ(c.ymajorcount, 0);
    EXPECT_TRUE(f.majorticks.empty());
    EXPECT_EQ(f.axes.size(), 2u);
}

TEST(coordinate, RoundingGoesHalvesToEven)
{
    EXPECT_EQ(coordround(0.5), 0);
    EXPECT_EQ(coordround(1.5), 2);
    EXPECT_EQ(coordround(2.5), 2);
    EXPECT_EQ(coordround(-1.5), -2);
    EXPECT_EQ(coordround(2.6), 3);

    tcoordinate c = frame();
    c.xmax = 11; // 2.5 px per draw
    c.plotwidth = 25;
    const tcoordframe f = coordaxes(c, "", 0);
    std::vector<int32_t> xs;
    for (const tcoordline& l : f.minorticks)
        if (l.x1 == l.x2)
            xs.push_back(l.x1 - c.x0);
    EXPECT_EQ(xs, (std::vector<int32_t>{2, 5, 8, 10, 12, 15, 18, 20, 22, 25}));
}

TEST(coordinate, NoXLabelsDrawsOneMajorTickAndNoXLabel)
{
    tcoordinate c = frame();
    const tcoordframe f = coordaxes(c, "", 0);
    EXPECT_EQ(xmajorticks(f), 1);
    EXPECT_EQ(f.majorticks.front(), (tcoordline{80, 200, 80, 190}));
    EXPECT_EQ(ymajorticks(f), 1);
    EXPECT_TRUE(f.texts.empty());
    EXPECT_EQ(f.minorticks.size(), 35u + 25u);
}

TEST(coordinate, MajorTicksStopOneTickPastTheLabels)
{
    tcoordinate c = frame();
    c.xlabelcount = 3;
    c.xlabels[1] = "2008005";
    c.xlabels[2] = "2008010";
    c.xlabels[3] = "2111111111";
    c.ylabelcount = 5;
    for (int k = 1; k <= 5; ++k)
        c.ylabels[k] = std::to_string(k * 10);
    const tcoordframe f = coordaxes(c, "", 0);
    EXPECT_EQ(xmajorticks(f), 4);
    EXPECT_EQ(ymajorticks(f), 5);
    ASSERT_EQ(f.texts.size(), 8u);
    EXPECT_EQ(f.texts[0], (tcoordtext{80 - 20, 205, "2008005"}));
    EXPECT_EQ(f.texts[2], (tcoordtext{180 - 20, 205, "预测区"}));
    EXPECT_EQ(f.texts[3], (tcoordtext{30 - 12 - 7, 170 - 7, "10"}));
    EXPECT_EQ(f.texts[7], (tcoordtext{30 - 12 - 7, 50 - 7, "50"}));
}

TEST(coordinate, LabelCountsPastTheArrayReadNoFurther)
{
    tcoordinate c = frame();
    c.xmax = 1000;
    c.xmajorstep = 1;
    c.xlabelcount = 500;
    const tcoordframe f = coordaxes(c, "", 0);
    EXPECT_EQ(xmajorticks(f), coord_maxlabels + 1);
}

TEST(coordinate, TitleCentredTwentyPixelsAboveAndAxes)
{
    tcoordinate c = frame();
    const tcoordframe f = coordaxes(c, "除3余数", 51);
    ASSERT_FALSE(f.texts.empty());
    EXPECT_EQ(f.texts.front(), (tcoordtext{30 + 175 - 25, 200 - 150 - 20, "除3余数"}));
    EXPECT_EQ(f.axes, (std::vector<tcoordline>{{30, 200, 30, 50}, {30, 200, 380, 200}}));
}

TEST(coordinate, PixelOfAPointMirrorsDistancesLeftOfTheMinimum)
{
    tcoordinate c = frame();
    calccoord(c);
    EXPECT_EQ(coordpixel(c, 1, 0), QPoint(30, 200));
    EXPECT_EQ(coordpixel(c, 4, 20), QPoint(60, 140));
    EXPECT_EQ(coordpixel(c, -2, -10), QPoint(60, 170));
    EXPECT_EQ(coordforecastbox(c, QPoint(60, 140)), (tcoordbox{55, 50, 65, 200}));
}

class coordcursor : public ::testing::Test {
protected:
    t_s_dm dm;

    void SetUp() override { addforecastrows(dm); }
};

TEST_F(coordcursor, LastForecastRecordGetsTheColumnAndLeavesEofSet)
{
    dm.setrecno(3);
    EXPECT_TRUE(coordforecastcolumn(dm));
    EXPECT_EQ(dm.recno(), 3);
    EXPECT_TRUE(dm.eof());
}

TEST_F(coordcursor, OtherRecordsComeBackWithBothFlagsCleared)
{
    for (int32_t r : {1, 2}) {
        dm.setrecno(r);
        EXPECT_FALSE(coordforecastcolumn(dm));
        EXPECT_EQ(dm.recno(), r);
        EXPECT_FALSE(dm.eof());
        EXPECT_FALSE(dm.bof());
    }
}

TEST_F(coordcursor, LastRecordThatIsNoForecastLeavesEofSetWithoutColumn)
{
    dm.last();
    dm.edit();
    dm.setfield(0, 2008003);
    EXPECT_FALSE(coordforecastcolumn(dm));
    EXPECT_EQ(dm.recno(), 3);
    EXPECT_TRUE(dm.eof());
    t_s_dm empty;
    EXPECT_FALSE(coordforecastcolumn(empty));
}

} // namespace
