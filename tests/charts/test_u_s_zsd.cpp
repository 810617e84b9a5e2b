#include "u_errors.h"
#include "u_s_dm.h"
#include "u_s_zsd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <tuple>
#include <vector>

namespace {

std::tuple<int32_t, int32_t, int32_t> astuple(const tzsdruns& r)
{
    return {r.current, r.longest, r.shortest};
}

// Points 1..n with the given values and draw numbers 2008001.. .
t_s_zsd withvalues(std::initializer_list<int32_t> values)
{
    t_s_zsd z;
    z.points.assign(1, tzsdpoint{});
    int32_t qh = 2008001;
    for (int32_t v : values)
        z.points.push_back({qh++, v});
    z.last = static_cast<int32_t>(values.size());
    return z;
}

// A chart over the values with its plot at (40, 30)..(40 + width, 230).
t_s_zsd scaled(int32_t window, int32_t minvalue, int32_t maxvalue, int32_t width)
{
    t_s_zsd z;
    z.window = window;
    z.minvalue = minvalue;
    z.maxvalue = maxvalue;
    z.plotrect = {40, 30, 40 + width, 230};
    z.calcscale();
    return z;
}

TEST(zsd, ResetGivesTheDefaults)
{
    t_s_zsd z;
    z.window = 5;
    z.markerstyle = 1;
    z.title = "x";
    z.reset();
    EXPECT_EQ(z.window, 61);
    EXPECT_EQ(z.markersize, 4);
    EXPECT_EQ(z.markerstyle, 3);
    EXPECT_EQ(z.labelpos, 1);
    EXPECT_EQ(z.first, 0);
    EXPECT_EQ(z.last, 0);
    EXPECT_TRUE(z.title.empty());
    EXPECT_TRUE(z.showaxes && z.showgrid && z.mousetrack && z.showtext && z.enabled);
    EXPECT_EQ(z.markercolor, rgb(0, 0, 255));
    EXPECT_EQ(z.gridcolor, rgb(230, 230, 230));
    EXPECT_EQ(z.linecolor, rgb(0, 0, 0));
}

struct tvaluestepcase {
    int32_t range, label, grid;
};

TEST(zsd, ValueStepsFollowTheRange)
{
    const tvaluestepcase cases[] = {
        {1, 1, 1},     {20, 1, 1},     {21, 5, 1},     {50, 5, 1},      {51, 10, 2},      {100, 10, 2},
        {101, 20, 4},  {200, 20, 4},   {201, 50, 10},  {500, 50, 10},   {501, 100, 50},   {2000, 100, 50},
        {2001, 500, 250}, {100000, 500, 250},
    };
    for (const tvaluestepcase& c : cases) {
        const t_s_zsd z = scaled(61, -3, c.range - 3, 600);
        EXPECT_EQ(z.valuelabelstep, c.label) << c.range;
        EXPECT_EQ(z.valuegridstep, c.grid) << c.range;
    }
}

TEST(zsd, DrawLabelStepFollowsTheWindow)
{
    const std::pair<int32_t, int32_t> cases[] = {{2, 1}, {20, 1}, {21, 3}, {61, 3}, {100, 3},
                                                 {101, 5}, {200, 5}, {201, 10}, {1000, 10}};
    for (auto [window, step] : cases) {
        const t_s_zsd z = scaled(window, 0, 10, 600);
        EXPECT_EQ(z.drawlabelstep, step) << window;
        EXPECT_EQ(z.drawtickstep, 1);
        EXPECT_EQ(z.drawtickcount, window);
        EXPECT_EQ(z.drawlabelcount, (window + step - 1) / step) << window;
    }
}

TEST(zsd, RangeTwentyLabelsEveryValueRangeTwentyOneEveryFifth)
{
    const t_s_zsd twenty = scaled(61, 0, 20, 600);
    std::vector<int32_t> every;
    for (int32_t v = 1; v <= 20; ++v)
        every.push_back(v);
    EXPECT_EQ(twenty.gridvalues(), every);
    for (int32_t v : every)
        EXPECT_TRUE(twenty.islabelvalue(v)) << v;

    const t_s_zsd z = scaled(61, 0, 21, 600);
    every.push_back(21);
    EXPECT_EQ(z.gridvalues(), every); // a grid line at every value, none at minvalue
    std::vector<int32_t> labelled;
    for (int32_t v : z.gridvalues())
        if (z.islabelvalue(v))
            labelled.push_back(v);
    EXPECT_EQ(labelled, (std::vector<int32_t>{5, 10, 15, 20}));
}

TEST(zsd, GridValuesAreMultiplesOfTheStepAboveANegativeMinimum)
{
    const t_s_zsd z = scaled(61, -25, 60, 600); // range 85: grid 2, labels 10
    const std::vector<int32_t> values = z.gridvalues();
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.front(), -24);
    EXPECT_EQ(values.back(), 60);
    EXPECT_EQ(values.size(), 43u);
    EXPECT_TRUE(z.islabelvalue(-20));
    EXPECT_FALSE(z.islabelvalue(-24));
}

TEST(zsd, WindowOf61PointsLabelsEveryThirdPoint)
{
    t_s_zsd z = scaled(61, 0, 10, 600);
    z.first = 1;
    EXPECT_FLOAT_EQ(z.xscale, 10.0f); // plot width / 60
    EXPECT_EQ(z.drawlabelstep, 3);
    std::vector<int32_t> labelled;
    for (int32_t k = 1; k < z.drawlabelcount; ++k)
        labelled.push_back(z.first + k * z.drawlabelstep);
    ASSERT_EQ(labelled.size(), 20u);
    EXPECT_EQ(labelled.front(), 4);
    EXPECT_EQ(labelled.back(), 61);
    EXPECT_EQ(z.drawx(60), 640); // the last point on the right edge
}

TEST(zsd, TopixelTruncatesTowardZero)
{
    t_s_zsd z = scaled(7, 0, 3, 100); // xscale 100/6, yscale 200/3
    z.first = 5;
    EXPECT_EQ(z.topixel(5, 0), QPoint(40, 230));
    EXPECT_EQ(z.topixel(6, 1), QPoint(56, 164));
    // The single-precision scales lie just under 50/3 and 200/3: whole multiples truncate
    // one pixel short.
    EXPECT_EQ(z.topixel(8, 2), QPoint(89, 97));
    EXPECT_EQ(z.topixel(11, 3), QPoint(139, 31));
    EXPECT_EQ(z.topixel(4, -1), QPoint(24, 296)); // before the window and below the range
}

TEST(zsd, FlatRangeAndOnePointWindowDoNotDivideByZero)
{
    const t_s_zsd z = scaled(1, 5, 5, 600);
    EXPECT_TRUE(std::isfinite(z.xscale));
    EXPECT_TRUE(std::isfinite(z.yscale));
}

TEST(zsd, DrawLabelsShowTheForecastRowAndCutLongNumbers)
{
    t_s_zsd z = withvalues({1, 2, 3});
    z.points[3].qh = qh_predict;
    z.points[2].qh = 2008123;
    EXPECT_EQ(z.drawlabel(2, false), "2008123");
    EXPECT_EQ(z.drawlabel(2, true), "08123");
    EXPECT_EQ(z.drawlabel(3, true), "预测区");
    z.points[1].qh = 123;
    EXPECT_EQ(z.drawlabel(1, true), "123");
}

TEST(zsd, LabelsAreCutWhenAStepIsNarrowerThanASevenDigitNumber)
{
    const t_s_zsd z = scaled(61, 0, 10, 600); // a label step of 3 points is 30 px
    EXPECT_FALSE(z.cutdrawlabels(24));
    EXPECT_TRUE(z.cutdrawlabels(25));
}

TEST(zsd, ValueTextIsTheLabelWhenLabelsAreUsed)
{
    t_s_zsd z;
    z.labels[0] = "奇";
    z.labels[1] = "偶";
    EXPECT_EQ(z.valuetext(2), "2");
    z.uselabels = 1;
    EXPECT_EQ(z.valuetext(1), "奇");
    EXPECT_EQ(z.valuetext(2), "偶");
    EXPECT_EQ(z.valuetext(0), "0"); // no label to show: the number
    EXPECT_EQ(z.valuetext(101), "101");
}

TEST(zsd, ForecastBoxOnlyWhenTheForecastRowIsLastAndInTheWindow)
{
    t_s_zsd z = withvalues({1, 2, 3, 4, 5});
    z.window = 5;
    z.first = 1;
    EXPECT_FALSE(z.forecastshown());
    z.points[5].qh = qh_predict;
    EXPECT_TRUE(z.forecastshown());
    z.window = 4; // last = first + window: past the window
    EXPECT_FALSE(z.forecastshown());
    z.window = 5;
    z.last = 4; // the forecast row is not the last point
    EXPECT_FALSE(z.forecastshown());
    EXPECT_EQ(z.lastshown(), 4);
}

TEST(zsd, GetrangeOverThePointsAndEmpty)
{
    const t_s_zsd z = withvalues({4, -2, 9, 3});
    const tzsdrange r = z.getrange(2, 4);
    EXPECT_EQ(r.max, 9);
    EXPECT_EQ(r.min, -2);
    const tzsdrange empty = z.getrange(3, 2);
    EXPECT_EQ(empty.max, -9999999);
    EXPECT_EQ(empty.min, 9999999);
}

TEST(zsd, Runs)
{
    const t_s_zsd same = withvalues({3, 3, 3, 5});
    EXPECT_EQ(astuple(same.runs_same(1, 4)), std::make_tuple(0, 2, 0));
    EXPECT_EQ(astuple(same.runs_same(1, 3)), std::make_tuple(2, 2, 2));
    const t_s_zsd updown = withvalues({1, 2, 3, 2});
    EXPECT_EQ(astuple(updown.runs_up(1, 4)), std::make_tuple(0, 2, 0));
    EXPECT_EQ(astuple(updown.runs_notup(1, 4)), std::make_tuple(1, 1, 0));
    // The first point only seeds the comparison.
    const t_s_zsd seed = withvalues({9, 1, 2, 3});
    EXPECT_EQ(astuple(seed.runs_up(2, 4)), std::make_tuple(2, 2, 2));
    EXPECT_EQ(astuple(seed.runs_up(1, 4)), std::make_tuple(2, 2, 0));
}

TEST(zsd, Omissions)
{
    const t_s_zsd z = withvalues({1, 2, 3, 4, 1});
    EXPECT_EQ(z.getyl(5), 3);
    EXPECT_EQ(z.getyl(4), 3); // 4 seen nowhere before: index - 1
    EXPECT_EQ(z.getyl(1), 0);
    EXPECT_EQ(withvalues({7, 7}).getyl(2), 0);

    EXPECT_EQ(z.getylzf(5), 0);  // |3 - 3|
    EXPECT_EQ(z.getylzf(2), 1);  // |1 - 0|
    EXPECT_EQ(z.getylzf(1), 0);  // getyl(1) with 0 for the point before
    const t_s_zsd back = withvalues({5, 5, 6});
    EXPECT_EQ(back.getylzf(2), 0); // |0 - 0|
    EXPECT_EQ(back.getylzf(3), 2); // |2 - 0|
}

TEST(zsd, Amplitude)
{
    const t_s_zsd z = withvalues({6, 2, 9});
    EXPECT_EQ(z.getzf(1), 6);
    EXPECT_EQ(z.getzf(2), 4);
    EXPECT_EQ(z.getzf(3), 7);
    const t_s_zsd wide = withvalues({INT32_MIN, INT32_MAX});
    EXPECT_THROW(wide.getzf(2), eintoverflow);
}

TEST(zsd, IndexPastThePointsIsARangeError)
{
    const t_s_zsd z = withvalues({1, 2});
    EXPECT_THROW(z.getyl(3), erangeerror);
    EXPECT_THROW(z.getzf(-1), erangeerror);
    EXPECT_THROW(z.getrange(1, 5), erangeerror);
    EXPECT_THROW(z.runs_same(1, 3), erangeerror);
    EXPECT_THROW(z.drawlabel(3, false), erangeerror);
}

TEST(zsd, LoadsPointsFromADrawTable)
{
    t_s_dm dm;
    for (int32_t i = 1; i <= 5; ++i) {
        dm.append();
        dm.setfield(0, 2010000 + i);
        dm.setfield(3, i * 10);
    }
    dm.setrecno(2);
    t_s_zsd z;
    loadzsdpoints(z, dm, 3, 2, 9);
    ASSERT_EQ(z.last, 4);
    ASSERT_EQ(z.points.size(), 5u);
    EXPECT_EQ(z.points[1].qh, 2010002);
    EXPECT_EQ(z.points[1].value, 20);
    EXPECT_EQ(z.points[4].value, 50);
    EXPECT_EQ(dm.recno(), 2);
    loadzsdpoints(z, dm, 3, 4, 3);
    EXPECT_EQ(z.last, 0);
    EXPECT_THROW(loadzsdpoints(z, dm, 61, 1, 5), erangeerror);
}

TEST(zsd, ValueOmissionsCountSinceLastSeen)
{
    const t_s_zsd z = withvalues({2, 1, 2, 3});
    const auto rows = valueomissions(z, 2, 4, 1, 3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<int32_t>{0, 1, 2})); // point 2: 1 drawn, 2 one ago, 3 never
    EXPECT_EQ(rows[1], (std::vector<int32_t>{1, 0, 3}));
    EXPECT_EQ(rows[2], (std::vector<int32_t>{2, 1, 0}));
    EXPECT_TRUE(valueomissions(z, 1, 4, 3, 1).empty());
    EXPECT_THROW(valueomissions(z, 1, 4, 0, 1000000), erangeerror);
}

} // namespace
