#include "vergrid_testing.h"

#include "u_vergridlib.h"
#include "u_workdm.h"

#include <numeric>

namespace {

using strings = std::vector<std::string>;

TEST(vergridfeatures, TransformsFollowTheTable)
{
    struct tcase {
        uint8_t tz;
        int32_t v, p, q, want;
    };
    const tcase cases[] = {
        {0, 17, 0, 0, 17},  {1, 4, 0, 0, 1},   {1, -3, 0, 0, 0},  {2, 1, 0, 0, 0},   {2, 0, 0, 0, 1},
        {2, -7, 0, 0, 1},   {2, 9, 0, 0, 1},   {3, 14, 0, 0, 1},  {3, 15, 0, 0, 0},  {4, 18, 0, 0, 1},
        {4, 13, 0, 0, 0},   {4, -8, 0, 0, 1},  {4, -3, 0, 0, 0},  {5, 6, 5, 0, 0},   {5, 5, 5, 0, 1},
        {6, 7, 0, 0, 1},    {6, -4, 0, 0, -1}, {7, 12, 0, 0, 2},  {7, 16, 0, 0, 0},  {7, 4, 0, 0, 1},
        {8, 5, 5, 0, 2},    {8, 4, 5, 0, 0},   {8, 6, 5, 0, 0},   {8, 9, 5, 0, 1},   {9, 5, 5, 9, 0},
        {9, 5, 7, 5, 1},    {9, 5, 7, 8, 2},   {10, 6, 5, 0, 0},  {10, 5, 5, 0, 1},  {10, 4, 5, 0, 2},
        {12, 33, 1, 1, 33},
    };
    for (const tcase& c : cases)
        EXPECT_EQ(tzvalue(c.tz, c.v, c.p, c.q), c.want) << int(c.tz) << " of " << c.v;
}

TEST(vergridlabels, ListEntryNumberOrPaddedNumber)
{
    const strings three = {"甲", "乙", "丙"};
    EXPECT_EQ(verlabel(three, 1, 0), "乙");
    EXPECT_EQ(verlabel(three, 5, 0), "5");
    EXPECT_EQ(verlabel(three, -1, 0), "-1");
    EXPECT_EQ(verlabel({"单"}, 0, 3), "0"); // one entry: numbers, unpadded
    EXPECT_EQ(verlabel({}, 7, 3), "007");
    EXPECT_EQ(verlabel({}, 1234, 3), "1234");
    EXPECT_EQ(verlabel({}, 7, 0), "7");
}

TEST_F(vergridtest, FeaturesOfTheFirstColumnGoToTheirFieldsAndListColumnsAreSkipped)
{
    usechart({vercolumn(gt_trend, "z_num1", 0, 2, 10), vercolumn(gt_list, "z_num1"),
              vercolumn(gt_trend, "z_num1", 0, 2, 9)});
    for (int32_t r = 1; r <= 5; ++r)
        pub.workdm.editrecord(r).fields[31] = 77;
    ASSERT_TRUE(calc_ver_zsd(v));
    EXPECT_EQ(v.vergrid.datainfo.count, 3);
    EXPECT_EQ(field(30), (std::vector<int32_t>{1, 1, 0, 2, 2})); // 升平降 of 5 5 8 5 3
    EXPECT_EQ(field(31), (std::vector<int32_t>(5, 77)));
    EXPECT_EQ(field(32), (std::vector<int32_t>{0, 0, 2, 1, 2})); // 复隔中

    // A range that starts later takes the previous value from before it.
    for (int32_t r = 1; r <= 5; ++r)
        pub.workdm.editrecord(r).fields[30] = -1;
    userange(2024003, 2024005);
    ASSERT_TRUE(calc_ver_zsd(v));
    EXPECT_EQ(field(30), (std::vector<int32_t>{-1, -1, 0, 2, 2}));
}

// The draw before the range (two before for feature 9) is evaluated whatever the feature, so
// a formula that fails there ends the computation; 100/(z_num1-8) fails at draw 3 only.
TEST_F(vergridtest, TheDrawBeforeTheRangeIsEvaluatedForEveryFeature)
{
    struct tcase {
        uint8_t gridtype, tzstyle;
        int32_t from, to;
        bool fails;
    };
    const tcase cases[] = {
        {gt_trend, 0, 2024004, 2024005, true},  {gt_value, 0, 2024004, 2024005, true},
        {gt_trend, 1, 2024004, 2024005, true},  {gt_trend, 4, 2024004, 2024005, true},
        {gt_trend, 5, 2024004, 2024005, true},  {gt_trend, 11, 2024004, 2024005, true},
        {gt_trend, 9, 2024005, 2024005, true},  {gt_trend, 10, 2024005, 2024005, false},
        {gt_trend, 0, 2024005, 2024005, false}, {gt_trend, 1, 2024005, 2024005, false},
    };
    for (const tcase& c : cases) {
        const std::string what = std::to_string(c.gridtype) + " feature " + std::to_string(c.tzstyle) + " from " +
                                 std::to_string(c.from);
        notes.messages.clear();
        usechart({vercolumn(c.gridtype, "100/(z_num1-8)", 0, 9, c.tzstyle)});
        userange(c.from, c.to);
        EXPECT_EQ(calc_ver_zsd(v), !c.fails) << what;
        EXPECT_EQ(v.vergrid.datainfo.count, c.fails ? 0 : 1) << what;
        EXPECT_EQ(notes.messages, c.fails ? strings{"被零除"} : strings{}) << what;
    }
}

// At each draw the draw itself comes first, then the one before, then two before (feature 9):
// 100/(z_num1-8)*(z_num1-3)*1000000000 overflows at draws 1, 2 and 4, divides by zero at
// draw 3 and is 0 at draw 5.
TEST_F(vergridtest, EachDrawIsEvaluatedBeforeTheDrawsBeforeIt)
{
    struct tcase {
        uint8_t tzstyle;
        int32_t from;
    };
    const tcase cases[] = {{0, 2024004}, {1, 2024004}, {5, 2024004}, {9, 2024004}, {11, 2024004}, {9, 2024005}};
    for (const tcase& c : cases) {
        const std::string what = "feature " + std::to_string(c.tzstyle) + " from " + std::to_string(c.from);
        notes.messages.clear();
        usechart({vercolumn(gt_trend, "100/(z_num1-8)*(z_num1-3)*1000000000", 0, 9, c.tzstyle)});
        userange(c.from, 2024005);
        EXPECT_FALSE(calc_ver_zsd(v)) << what;
        EXPECT_EQ(v.vergrid.datainfo.count, 0) << what;
        EXPECT_EQ(notes.messages, strings{"整数溢出"}) << what;
    }
}

TEST_F(vergridtest, RangeFlagsOnlyForPlainTrendColumnsOutsideTheirRange)
{
    usechart({vercolumn(gt_trend, "z_num1", 4, 6), vercolumn(gt_trend, "z_num1", 3, 8),
              vercolumn(gt_trend, "z_num1", 4, 6, 1), vercolumn(gt_distribution, "z_num1", 4, 6)});
    pub.grid_admin.setting.grids[0].items[3].str_b = "z_num1\\1";
    ASSERT_TRUE(calc_ver_zsd(v));
    const auto flags = [&](int i) {
        const titem_data_info& c = v.vergrid.datainfo.items[i];
        return std::make_pair(int(c.hasbelow), int(c.hasabove));
    };
    EXPECT_EQ(flags(0), std::make_pair(1, 1)); // 3 below, 8 above
    EXPECT_EQ(flags(1), std::make_pair(0, 0)); // 3 and 8 are the ends themselves
    EXPECT_EQ(flags(2), std::make_pair(0, 0));
    EXPECT_EQ(flags(3), std::make_pair(0, 0));
}

TEST_F(vergridtest, AColumnThatDoesNotCompileStopsTheComputation)
{
    struct tcase {
        titem_data_info second;
        const char* why;
    };
    titem_data_info badzb = vercolumn(gt_trend, "nosuchkey");
    titem_data_info badparts = vercolumn(gt_distribution, "z_num1");
    badparts.str_b = "z_num1\\z_num2\\+";
    titem_data_info badgroup = vercolumn(gt_group, "z_num1", 1, 2);
    badgroup.str_b = "z_num1\\)(\\甲$乙";
    for (const tcase& c : {tcase{badzb, "formula"}, tcase{badparts, "distribution part"},
                           tcase{badgroup, "group part"}}) {
        notes.messages.clear();
        usechart({vercolumn(gt_value, "z_num1"), c.second, vercolumn(gt_value, "z_num2")});
        for (int32_t r = 1; r <= 5; ++r)
            pub.workdm.editrecord(r).fields[32] = 5;
        EXPECT_FALSE(calc_ver_zsd(v)) << c.why;
        EXPECT_EQ(notes.messages, strings{"此图表中，第2列指标你无权限使用，或指标有误"}) << c.why;
        EXPECT_EQ(v.vergrid.datainfo.count, 0);
        EXPECT_EQ(field(30), (std::vector<int32_t>{5, 5, 8, 5, 3})) << "the first column stays computed";
        EXPECT_EQ(field(32), (std::vector<int32_t>(5, 5)));
    }
}

TEST_F(vergridtest, ThirtyOneColumnsHaveFieldsAndNumbersAreNeverOverwritten)
{
    usechart(std::vector<titem_data_info>(40, vercolumn(gt_value, "z_num2")));
    EXPECT_TRUE(calc_ver_zsd(v));
    EXPECT_EQ(v.vergrid.datainfo.count, ver_maxcolumns);
    EXPECT_EQ(field(60), (std::vector<int32_t>{6, 7, 9, 8, 4}));
    EXPECT_TRUE(calc_ver_zsd(v));
    ASSERT_EQ(notes.messages.size(), 1u) << "said once";
    EXPECT_NE(notes.messages[0].find("只显示前31列"), std::string::npos);
    EXPECT_EQ(pub.grid_admin.setting.grids[0].itemcount(), 40) << "the chart keeps its columns";

    notes.messages.clear();
    pub.zcount = 30;
    pub.workdm.editrecord(1).fields[30] = 30;
    EXPECT_FALSE(calc_ver_zsd(v));
    EXPECT_EQ(pub.workdm.record(1).fields[30], 30);
    EXPECT_EQ(notes.messages.size(), 1u);
}

TEST_F(vergridtest, ScrollableRowsShowTheNewestDrawsThenPickAndStatisticsRows)
{
    std::vector<int32_t> values(80);
    std::iota(values.begin(), values.end(), 0);
    for (int32_t& x : values)
        x %= 10;
    usevalues(values);
    usechart({vercolumn(gt_trend, "z_num1")});
    userange(2025021, 2025080); // 60 draws
    ASSERT_TRUE(calc_ver_zsd(v));
    fill();
    ASSERT_EQ(v.vergrid.visrows, 30);
    EXPECT_EQ(text(0, 2), "2025057") << "23 draws before the last";
    EXPECT_EQ(text(0, 25), "2025080");
    EXPECT_EQ(text(0, 26), "选号区");
    EXPECT_EQ(text(0, 27), "出现总次数");
    EXPECT_EQ(text(0, 31), "最大连出值");
    EXPECT_EQ(v.vergrid.toprow, 57);

    userange(2025061, 2025080); // 20 draws fit
    v.vergrid.toprow = 0;
    fill();
    EXPECT_EQ(text(0, 2), "2025061");
    EXPECT_EQ(text(0, 22), "选号区");
    EXPECT_EQ(text(0, 27), "最大连出值");
    EXPECT_EQ(text(0, 28), "");

    userange(2025021, 2025080); // scrolled up: draws in every row
    v.vergrid.toprow = 21;
    fill();
    EXPECT_EQ(text(0, 2), "2025021");
    EXPECT_EQ(text(0, 31), "2025050");
    EXPECT_EQ(rowof("选号区"), -1);
    EXPECT_EQ(rowof("出现总次数"), -1);
}

TEST_F(vergridtest, StatisticsRowsOmissionsAndTheLastMark)
{
    usevalues({0, 2, 2, 1, 2, 0});
    usechart({vercolumn(gt_trend, "z_num1", 0, 2)});
    ASSERT_TRUE(calc_ver_zsd(v));
    fill();
    const int32_t pick = rowof("选号区");
    ASSERT_EQ(pick, 8);
    EXPECT_EQ(rowtexts(0, pick + 1), (strings{"2", "1", "3"}));
    EXPECT_EQ(rowtexts(0, pick + 2), (strings{"4", "3", "1"}));
    EXPECT_EQ(rowtexts(0, pick + 3), (strings{"2", "3", "0"}));
    EXPECT_EQ(rowtexts(0, pick + 4), (strings{"0", "2", "1"}));
    EXPECT_EQ(rowtexts(0, pick + 5), (strings{"1", "1", "2"}));
    EXPECT_EQ(rowtexts(0, pick - 1), (strings{"0", "2", "1"}));
    const t_s_cell& mark = v.vergrid.cell(v.vergrid.datainfo.items[0].firstcol, pick - 1);
    EXPECT_EQ(mark.pickind, pknone + 2);
    EXPECT_EQ(mark.tag, 1);
    EXPECT_FALSE(mark.hasline) << "nothing picked below it";
    const t_s_cell& before = v.vergrid.cell(v.vergrid.datainfo.items[0].firstcol + 2, pick - 2);
    EXPECT_TRUE(before.hasline);
    EXPECT_EQ(before.lineto, (tcellref{v.vergrid.datainfo.items[0].firstcol, pick - 1}));
    // No cell shows an omission of 0: the drawn value's cell holds its mark.
    for (int32_t r = 2; r < pick; ++r)
        for (int32_t c = 0; c < 3; ++c) {
            const t_s_cell& cell = v.vergrid.cell(v.vergrid.datainfo.items[0].firstcol + c, r);
            EXPECT_TRUE(cell.tag == 1 || cell.text != "0") << r;
        }
}

TEST_F(vergridtest, ValuesBeyondTheRangeAreMarkedAtItsEnds)
{
    usevalues({3, 5, 7});
    usechart({vercolumn(gt_trend, "z_num1", 4, 6)});
    ASSERT_TRUE(calc_ver_zsd(v));
    fill();
    EXPECT_EQ(rowtexts(0, 1), (strings{"4-", "5", "6+"}));
    EXPECT_EQ(rowtexts(0, 2), (strings{"3", "1", "1"}));
    EXPECT_EQ(rowtexts(0, 4)[2], "7");
    EXPECT_EQ(v.vergrid.cell(v.vergrid.datainfo.items[0].firstcol + 2, 4).tag, 1);
    EXPECT_EQ(rowtexts(0, 6), (strings{"1", "1", "1"})) << "counted at the ends";
}

TEST_F(vergridtest, FeatureColumnsPutTheirStatesInEveryOtherSubColumn)
{
    usevalues({4, 5, -1});
    usechart({vercolumn(gt_trend, "z_num1", 0, 9, 6)});
    ASSERT_TRUE(calc_ver_zsd(v));
    fill();
    EXPECT_EQ(v.vergrid.datainfo.items[0].colspan, 5);
    EXPECT_EQ(rowtexts(0, 1), (strings{"0", "", "1", "", "2"}));
    EXPECT_EQ(rowtexts(0, 2), (strings{"1", "", "1", "", "1"}));
    EXPECT_EQ(rowtexts(0, 3), (strings{"2", "", "1", "", "2"}));
    EXPECT_EQ(v.vergrid.cell(v.vergrid.datainfo.items[0].firstcol + 4, 3).tag, 1);
    // 012路 of -1 is no state: the number, unmarked and uncounted.
    EXPECT_EQ(rowtexts(0, 4)[1], "-1");
    EXPECT_EQ(rowtexts(0, 6), (strings{"0", "", "1", "", "1"}));
}

TEST_F(vergridtest, DistributionMarksOutsideTheColumnAreSkipped)
{
    titem_data_info d = vercolumn(gt_distribution, "z_num1", 5, 9);
    d.str_b = "z_num1\\z_num2\\z_num3\\1";
    d.b_szws = 2;
    usechart({d});
    ASSERT_TRUE(calc_ver_zsd(v));
    fill();
    EXPECT_EQ(rowtexts(0, 1), (strings{"05", "06", "07", "08", "09"}));
    EXPECT_EQ(rowtexts(0, 2), (strings{"05", "06", "1", "1", "09"})); // 5 6 9
    EXPECT_EQ(rowtexts(0, 4), (strings{"1", "2", "1", "08", "09"})); // 8 9 10: 10 skipped
    EXPECT_EQ(v.vergrid.cell(v.vergrid.datainfo.items[0].firstcol, 2).shapecolor, v.vergrid.markpalette[1]);
    EXPECT_EQ(rowtexts(0, rowof("出现总次数")), (strings{"3", "2", "1", "2", "3"}));
}

TEST_F(vergridtest, GroupColumnsAndEmptyRangesAndWideCharts)
{
    titem_data_info g = vercolumn(gt_group, "z_num1", 1, 2);
    g.str_b = "z_num2\\z_num3\\中$右";
    titem_data_info empty = vercolumn(gt_trend, "z_num1", 5, 4);
    usechart({g, empty, vercolumn(gt_trend, "z_num1", 0, 299)});
    ASSERT_TRUE(calc_ver_zsd(v));
    fill();
    EXPECT_EQ(rowtexts(0, 1), (strings{"中", "右"}));
    EXPECT_EQ(rowtexts(0, 2), (strings{"6", "9"}));
    EXPECT_EQ(v.vergrid.datainfo.items[1].colspan, 1);
    EXPECT_EQ(rowtexts(1, 2), (strings{""}));
    EXPECT_EQ(v.shown, 2) << "300 sub-columns more do not fit";
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].find("第3列"), std::string::npos);
    fill();
    EXPECT_EQ(notes.messages.size(), 1u) << "named once";
}

// A group column whose instruction was emptied in the editor (range 1..-1) is drawn as one
// empty sub-column, without a message.
TEST_F(vergridtest, AGroupColumnWithoutInstructionIsOneEmptySubColumn)
{
    titem_data_info g = vercolumn(gt_group, "z_num1", 1, -1);
    g.str_b.clear();
    usechart({g, vercolumn(gt_value, "z_num1")});
    ASSERT_TRUE(calc_ver_zsd(v));
    fill();
    EXPECT_EQ(v.vergrid.datainfo.items[0].colspan, 1);
    EXPECT_EQ(rowtexts(0, 2), (strings{""}));
    EXPECT_EQ(v.shown, 2);
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(vergridtest, DigitKindsShowTheDrawnDigitsAndValueColumnsTheirLabels)
{
    usekind(pub, {"三位", 3, 0, 9, 0, 0, 0, 0, 0, "", ""});
    filldraws(pub.workdm, {{0, 6, 9}, {5, 5, 5}}, 2024001);
    titem_data_info labelled = vercolumn(gt_value, "z_num2");
    labelled.str_a = "零\\一\\二\\三\\四\\五";
    labelled.bln_vari_bgcolor = 1;
    titem_data_info list = vercolumn(gt_list, "");
    list.str_b = "js";
    titem_data_info spacer = vercolumn(gt_empty, "z_num1", 0, 33);
    usechart({labelled, list, spacer});
    ASSERT_TRUE(calc_ver_zsd(v));
    fill();
    EXPECT_EQ(v.vergrid.fixedcols, 2);
    EXPECT_EQ(text(1, 0), "奖号");
    EXPECT_EQ(text(1, 2), "069");
    EXPECT_EQ(v.vergrid.cell(1, 2).color, v.vergrid.palette[0]) << "three different tails";
    EXPECT_EQ(v.vergrid.cell(1, 3).color, v.vergrid.palette[2]);
    EXPECT_EQ(rowtexts(0, 2), strings{"6"});
    EXPECT_EQ(rowtexts(0, 3), strings{"五"});
    EXPECT_EQ(v.vergrid.cell(v.vergrid.datainfo.items[0].firstcol, 3).color, v.vergrid.valuepalette[5]);
    EXPECT_EQ(rowtexts(1, 2), strings{"9"});
    EXPECT_EQ(rowtexts(1, 3), strings{"5,5,5"});
    EXPECT_EQ(v.vergrid.getcolwidth(v.vergrid.datainfo.items[2].firstcol), 33);
    EXPECT_EQ(text(v.vergrid.datainfo.items[2].firstcol, 0), "");
}

TEST_F(vergridtest, OmissionBarsRunFromTheLatestHitToTheEnd)
{
    usevalues({0, 1, 0, 0});
    titem_data_info c = vercolumn(gt_trend, "z_num1", 0, 2);
    c.bln_showcyli = 1;
    usechart({c});
    ASSERT_TRUE(calc_ver_zsd(v));
    fill();
    const auto bar = [&](int32_t sub, int32_t row) {
        return v.vergrid.cell(v.vergrid.datainfo.items[0].firstcol + sub, row).color == rgb(128, 128, 128);
    };
    EXPECT_FALSE(bar(1, 2)) << "1 comes again";
    EXPECT_TRUE(bar(1, 4));
    EXPECT_TRUE(bar(1, 5));
    EXPECT_TRUE(bar(2, 3));
}

TEST_F(vergridtest, TheForecastDrawIsOneZeroedRecord)
{
    usekind(pub, {"乐透", 5, 1, 35, 2, 1, 12, 1, 1, "", ""});
    pub.zcount = 5;
    pub.fcount = 2;
    EXPECT_EQ(forecastmask(pub), "!99-99-99-99-99:99-99;1;_");
    usekind(pub, {"数字", 3, 0, 9, 0, 1, 16, 0, 0, "", ""});
    pub.zcount = 3;
    pub.fcount = 0;
    EXPECT_EQ(forecastmask(pub), "!9-9-9;1;_");

    std::vector<int32_t> numbers;
    std::string why;
    EXPECT_TRUE(parseforecast(pub, "1-2-3", numbers, why));
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_FALSE(parseforecast(pub, "1- -3", numbers, why));
    EXPECT_EQ(why, "所有号码格不能为空或字符") << "the forecast dialog's own words";
    EXPECT_FALSE(parseforecast(pub, "1-x-3", numbers, why));
    EXPECT_EQ(why, "'x' 不是有效的整数值");
    EXPECT_FALSE(parseforecast(pub, "1-2-13", numbers, why));
    EXPECT_EQ(why, "预测区号码有误：号码13不在0至9之间，预测区未改变。");

    pub.workdm.editrecord(5).fields[40] = 9;
    const int32_t before = pub.workdm.recordcount();
    for (const std::vector<int32_t>& n : {std::vector<int32_t>{1, 1, 1}, std::vector<int32_t>{2, 3, 4}}) {
        setforecastrow(pub, n);
        pub.workdm.editrecord(pub.workdm.recordcount()).fields[40] = 7;
    }
    ASSERT_EQ(pub.workdm.recordcount(), before + 1);
    const tdraw_rec& r = pub.workdm.record(before + 1);
    EXPECT_EQ(r.fields[0], qh_predict);
    EXPECT_EQ(std::vector<int32_t>(r.fields + 1, r.fields + 4), (std::vector<int32_t>{2, 3, 4}));
    EXPECT_TRUE(removeforecastrow(pub));
    EXPECT_FALSE(removeforecastrow(pub));
    EXPECT_EQ(pub.workdm.recordcount(), before);
}

TEST_F(vergridtest, ChartsMoveOnlyWithinTheirClass)
{
    pub.grid_admin.classes.classnames = {"常用", "形态"};
    pub.grid_admin.setting.grids = {verchart("P", 0), verchart("Q", 1), verchart("R", 0)};
    std::vector<tvernode> nodes = vertreenodes(pub);
    ASSERT_EQ(nodes.size(), 5u);
    EXPECT_EQ(nodes[1].text, "P");
    EXPECT_EQ(nodes[2].text, "R");
    EXPECT_EQ(nodes[4].text, "Q");
    EXPECT_EQ(nodes[3].classindex, 1);
    EXPECT_EQ(movegridnode(pub, nodes, 1, -1), -1);
    EXPECT_EQ(movegridnode(pub, nodes, 2, 1), -1);
    EXPECT_EQ(movegridnode(pub, nodes, 0, 1), -1) << "a class node moves nothing";
    EXPECT_EQ(movegridnode(pub, nodes, 2, -1), 1);
    nodes = vertreenodes(pub);
    EXPECT_EQ(nodes[1].text, "R");
    EXPECT_EQ(nodes[2].text, "P");
}

TEST(vergridtab, RangeZoomAndHelp)
{
    EXPECT_EQ(verdefaultfrom(130), 30);
    EXPECT_EQ(verdefaultfrom(100), 0);
    int32_t size = 6;
    EXPECT_TRUE(verzoomout(size));
    EXPECT_EQ(size, 4);
    EXPECT_FALSE(verzoomout(size));
    size = 5;
    EXPECT_FALSE(verzoomout(size));
    EXPECT_EQ(ver_speeds[3], 200);
}

} // namespace
