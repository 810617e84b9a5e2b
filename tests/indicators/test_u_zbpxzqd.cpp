// 按期数分段走势 and 单个取值遗漏走势 without widgets: the segments and their figures, the
// omission list of one value, and the frames and points of both images.
#include "indicators_testing.h"
#include "u_zbpxz.h"
#include "u_zbpxzqd.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

namespace {

class zbpxzqdtest : public statetest {
protected:
    // The series in field 23 of draws 2009001..
    void series(const std::vector<int32_t>& values)
    {
        filldraws(pub.workdm, std::vector<std::vector<int32_t>>(values.size(), {1, 2, 3}), 2009001);
        for (std::size_t i = 0; i < values.size(); ++i)
            pub.workdm.editrecord(int32_t(i) + 1).fields[zbpxz_field] = values[i];
    }

    static std::vector<int32_t> draws(const std::vector<tqditem>& qd)
    {
        std::vector<int32_t> out;
        for (const tqditem& s : qd)
            out.push_back(s.draws);
        return out;
    }
};

TEST_F(zbpxzqdtest, SegmentsRunFromTheNewestWithAShortFirstOne)
{
    struct tcase {
        int32_t count, length, adjust;
        std::vector<int32_t> draws;
    };
    const tcase cases[] = {
        {13, 4, 2, {2, 4, 4, 3}},  {13, 4, -3, {3, 4, 4, 2}}, {13, 4, 6, {4, 4, 4, 1}},
        {13, 4, 4, {4, 4, 4, 1}},  {12, 5, 1, {4, 5, 3}},     {12, 5, 0, {5, 5, 2}},
        {12, 5, 5, {5, 5, 2}},     {12, 5, -1, {1, 5, 5, 1}}, {12, 5, 7, {5, 5, 2}},
        {10, 5, 0, {5, 5}},        {1, 50, 1, {1}},           {5, 2, -10, {2, 2, 1}},
    };
    for (const tcase& c : cases) {
        series(std::vector<int32_t>(std::size_t(c.count), 1));
        EXPECT_EQ(draws(calcqd(pub.workdm, zbpxz_field, c.length, c.adjust, tqdfigure::sum)), c.draws)
            << c.count << " draws, L " << c.length << ", a " << c.adjust;
    }
    series({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    pub.workdm.setrecno(4);
    const std::vector<tqditem> qd = calcqd(pub.workdm, zbpxz_field, 4, 2, tqdfigure::sum);
    EXPECT_EQ(pub.workdm.recno(), 4);
    ASSERT_EQ(qd.size(), 4u);
    EXPECT_EQ(std::tuple(qd[0].firstissue, qd[0].lastissue, qd[0].value), std::tuple(2009012, 2009013, 25));
    EXPECT_EQ(std::tuple(qd[3].firstissue, qd[3].lastissue, qd[3].value), std::tuple(2009001, 2009003, 6));
}

TEST_F(zbpxzqdtest, SegmentFigures)
{
    using enum tqdfigure;
    struct tcase {
        std::vector<int32_t> values;
        tqdfigure figure;
        int32_t value;
    };
    const tcase cases[] = {
        {{6, 2, 6, 2, 6}, same, 5},   {{6, 2, 6, 2, 6}, amplitude, 4}, {{1, 2, 3, 1}, same, 2},
        {{3, 3, 3, 5}, same, 3},      {{3, 5, 3, 5}, same, 4},         {{3, 5, 3, 5}, amplitude, 2},
        {{2, 3}, mean, 2},            {{3, 4}, mean, 4},               {{-3, -4}, mean, -4},
        {{1, 4, 2}, amplitude, 2},    {{7}, amplitude, 0},             {{-5, -2}, max, -2},
        {{-5, -2}, min, -5},          {{1000000, 3}, min, 3},          {{4, -1, 6}, sum, 9},
        {{2000000000, 2000000000}, sum, 2147483647},                   {{1, 2, 3}, same, 0},
    };
    for (const tcase& c : cases)
        EXPECT_EQ(qdvalue(c.values, c.figure), c.value) << qdfigures[std::size_t(c.figure)] << " " << c.values[0];
    std::vector<int32_t> many(80, 1);
    many.push_back(2);
    EXPECT_EQ(qdvalue(many, same), 80);
    EXPECT_EQ(qdfigureof("区段平均振幅"), amplitude);
    EXPECT_FALSE(qdfigureof("区段"));
}

TEST_F(zbpxzqdtest, SegmentImageShowsTheOldestLeft)
{
    series({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    std::vector<tqditem> qd = calcqd(pub.workdm, zbpxz_field, 4, 2, tqdfigure::sum);
    qd[1].value = 37;
    tqdimage img = qdimage(qd, 4, false, 900, 500);
    const tcoordinate& c = img.coord;
    EXPECT_EQ(std::tuple(c.x0, c.y0, c.plotwidth, c.plotheight), std::tuple(30, 420, 840.0f, 400.0f));
    EXPECT_EQ(std::tuple(c.xmin, c.xmax, c.ymin, c.ymax, c.ymajorstep), std::tuple(1, 20, 0, 40, 4));
    EXPECT_EQ(c.ylabels[1], "4");
    EXPECT_EQ(c.ylabels[10], "40");
    EXPECT_EQ(img.refy, 20);
    EXPECT_EQ(img.ys, (std::vector<int32_t>{6, 22, 37, 25}));
    EXPECT_EQ(img.under[0], (std::pair<std::string, std::string>{}));
    EXPECT_EQ(c.xlabelcount, 3);
    EXPECT_EQ(c.xlabels[3], "2009012") << "x = 4: segment 1's first issue";
    EXPECT_EQ(img.under[3], (std::pair<std::string, std::string>{"2009013", "(共2期)"}));
    EXPECT_EQ(img.forecastpoint, -1);

    EXPECT_EQ(qdimage(qd, 4, true, 900, 500).forecastpoint, 3);
    std::vector<tqditem> negative(3, tqditem{1, 1, 1, -50});
    EXPECT_EQ(qdimage(negative, 3, false, 900, 500).coord.ymajorstep, 1) << "the largest value counts from 0";
    // Scrolled back: 25 segments, the 25th at the left edge; segment 1 is not shown.
    std::vector<tqditem> long_(25, tqditem{2009001, 2009002, 2, 1});
    const tqdimage back = qdimage(long_, 25, true, 900, 500);
    EXPECT_EQ(back.ys.size(), 20u);
    EXPECT_EQ(back.forecastpoint, -1);
    EXPECT_EQ(qdclamp(-14, 5), 1);
    EXPECT_EQ(qdclamp(9, 5), 5);
    EXPECT_EQ(qdclamp(3, 0), 1);
}

TEST_F(zbpxzqdtest, OmissionListOfOneValue)
{
    series({4, 1, 4, 2, 2, 4, 1, 3});
    pub.workdm.setrecno(2);
    struct tentry {
        int32_t issue, omission;
    };
    auto entries = [](const tyllist& yl) {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const tylitem& it : yl.items)
            out.emplace_back(it.issue, it.omission);
        return out;
    };
    const tyllist four = calcyllist(pub.workdm, zbpxz_field, 4);
    EXPECT_EQ(entries(four), (std::vector<std::pair<int32_t, int32_t>>{
                                 {2009001, 0}, {2009003, 1}, {2009006, 2}, {2009008, 2}}));
    EXPECT_EQ(four.ylmax, 2);
    EXPECT_EQ(four.ylfirst, 1);
    EXPECT_EQ(ylamplitudes(four.items), (std::vector<int32_t>{0, 1, 1, 0}));
    EXPECT_EQ(entries(calcyllist(pub.workdm, zbpxz_field, 3)),
              (std::vector<std::pair<int32_t, int32_t>>{{2009008, 7}}));
    EXPECT_EQ(entries(calcyllist(pub.workdm, zbpxz_field, 9)),
              (std::vector<std::pair<int32_t, int32_t>>{{2009008, 8}}));
    EXPECT_EQ(pub.workdm.recno(), 2);

    series({5, 3, 5, 5, 2, 1});
    const tyllist five = calcyllist(pub.workdm, zbpxz_field, 5);
    EXPECT_EQ(entries(five), (std::vector<std::pair<int32_t, int32_t>>{
                                 {2009001, 0}, {2009003, 1}, {2009004, 0}, {2009006, 2}}));
    EXPECT_EQ(ylamplitudes(five.items), (std::vector<int32_t>{0, 1, 1, 2}));

    struct tcase {
        int32_t entries, ylfirst;
    };
    for (const tcase c : {tcase{40, 5}, {50, 15}, {36, 1}, {37, 2}}) {
        series(std::vector<int32_t>(std::size_t(c.entries), 6));
        EXPECT_EQ(calcyllist(pub.workdm, zbpxz_field, 6).ylfirst, c.ylfirst) << c.entries;
    }
}

TEST_F(zbpxzqdtest, OmissionImageHasTwoChartsOfThirtySixPositions)
{
    tyllist yl;
    for (int32_t i = 1; i <= 40; ++i)
        yl.items.push_back({2024000 + i, i % 3 == 0 ? 25 : 1});
    yl.ylmax = 25;
    const tylimage img = dgqzylimage(yl, 5, "4", true, 900, 600);
    EXPECT_EQ(img.titles[0], "4的遗漏走势");
    EXPECT_EQ(img.titles[1], "4的遗漏振幅走势");
    for (const tqdimage& chart : img.charts) {
        EXPECT_EQ(std::tuple(chart.coord.xmin, chart.coord.xmax, chart.coord.xlabelcount), std::tuple(1, 36, 0));
        EXPECT_EQ(chart.coord.ymajorstep, 3);
        EXPECT_EQ(chart.coord.ymax, 30);
        EXPECT_EQ(chart.coord.ylabels[10], "30");
        EXPECT_EQ(chart.ys.size(), 36u);
        EXPECT_EQ(chart.under[0], (std::pair<std::string, std::string>{"2024", "005"}));
        EXPECT_EQ(chart.forecastpoint, 35) << "the last entry is at the last draw";
        EXPECT_EQ(std::tuple(chart.coord.plotwidth, chart.coord.plotheight), std::tuple(840.0f, 240.0f));
    }
    EXPECT_EQ(img.charts[0].coord.y0, 265);
    EXPECT_EQ(img.charts[1].coord.y0, 565);
    EXPECT_EQ(img.charts[0].ys[0], 1);  // entry 5
    EXPECT_EQ(img.charts[0].ys[1], 25); // entry 6
    EXPECT_EQ(img.charts[1].ys[1], 24);
    EXPECT_EQ(dgqzylimage(yl, 1, "4", true, 900, 600).charts[0].forecastpoint, -1);

    EXPECT_EQ(ylissuetext(2024001), (std::pair<std::string, std::string>{"2024", "001"}));
    EXPECT_EQ(ylissuetext(qh_predict), (std::pair<std::string, std::string>{"2111", "111111"}));
    EXPECT_EQ(ylissuetext(12), (std::pair<std::string, std::string>{"12", ""}));
    tyllist flat;
    flat.items = {{2009001, 0}};
    EXPECT_EQ(dgqzylimage(flat, 1, "0", false, 900, 600).charts[0].coord.ylabels[1], "1")
        << "ylmax 0: step 1, labels 1..10";
}

} // namespace
