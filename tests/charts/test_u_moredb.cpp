#include "moredb_testing.h"

#include "u_codec.h"
#include "u_files.h"

namespace {

using strings = std::vector<std::string>;

tglfxinput position(int32_t k, const std::string& number)
{
    tglfxinput in;
    in.pos[std::size_t(k - 1)] = number;
    return in;
}

// ---- association table

TEST_F(moredbtest, AssociationListsMatchingDrawsBesideTheNextDraw)
{
    ASSERT_TRUE(calcglfx(m, position(1, "01")));
    EXPECT_EQ(glfxcolumn(0), (strings{"2024001", "2024003", "2024005", "2024007"}));
    EXPECT_EQ(glfxcolumn(4), (strings{"2024002", "2024004", "2024006", ""}));
    EXPECT_EQ(glfxcolumn(5), (strings{"02", "03", "04", ""}));
    EXPECT_EQ(glfxlabel(m.glfx), "本期系列共有4条;下期系列共有3条");
    EXPECT_EQ(m.glfx.cols(), 8);
    EXPECT_EQ(m.glfx.headers[0], "本期期号");
    EXPECT_EQ(m.glfx.headers[4], "下期期号");
    EXPECT_EQ(pub.workdm.recno(), 7) << "left on the last working draw";

    tglfxinput anywhere = position(1, "05");
    anywhere.bdw = true;
    ASSERT_TRUE(calcglfx(m, anywhere));
    EXPECT_EQ(glfxcolumn(0), (strings{"2024002", "2024003", "2024006"}));
    EXPECT_EQ(glfxlabel(m.glfx), "本期系列共有3条;下期系列共有3条");

    // A number for position 5 of three compares field 5 even with 主号不对位.
    anywhere = position(5, "05");
    anywhere.bdw = true;
    ASSERT_TRUE(calcglfx(m, anywhere));
    EXPECT_EQ(m.glfx.rows, 0);

    tglfxinput tail;
    tail.qhw = "3";
    ASSERT_TRUE(calcglfx(m, tail));
    EXPECT_EQ(glfxcolumn(0), (strings{"2024003"}));

    tglfxinput none;
    ASSERT_TRUE(calcglfx(m, none));
    EXPECT_EQ(glfxlabel(m.glfx), "本期系列共有7条;下期系列共有6条");
}

TEST_F(moredbtest, AssociationIndicatorsInForceFilterAndFillBothSeries)
{
    m.glfx_zbon = {0, 1, 0};
    tglfxinput in;
    in.gs[1] = " z_hz ";
    in.qz[1] = setglfxqz(m, 1, {15});
    EXPECT_EQ(in.qz[1], "15  ");
    ASSERT_TRUE(calcglfx(m, in));
    EXPECT_EQ(glfxcolumn(0), (strings{"2024002", "2024003", "2024006"}));
    EXPECT_EQ(m.glfx.cols(), 10);
    EXPECT_EQ(m.glfx.headers[4], "指标1");
    EXPECT_EQ(m.glfx.headers[9], "指标1");
    EXPECT_EQ(glfxcolumn(4), (strings{"15", "15", "15"}));
    EXPECT_EQ(glfxcolumn(9), (strings{"15", "18", "18"}));

    // An empty accepted-values edit shows the values without filtering.
    in.qz[1].clear();
    ASSERT_TRUE(calcglfx(m, in));
    EXPECT_EQ(m.glfx.rows, 7);

    // Exported: the issue and six cells after it (seven with special numbers), each followed by
    // a blank; with three numbers the line takes the indicator cell, then cells past the grid.
    in.qz[1] = "15  ";
    ASSERT_TRUE(calcglfx(m, in));
    EXPECT_EQ(glfxexportlines(m, false),
              (strings{"2024003 01 05 09 15   ", "2024004 03 06 09 18   ", "2024007 01 08 09 18   "}));
    EXPECT_EQ(glfxexportlines(m, true),
              (strings{"2024003 01 05 09 15    ", "2024004 03 06 09 18    ", "2024007 01 08 09 18    "}));
}

TEST_F(moredbtest, AssociationRefusalsLeaveTheTableAsItWas)
{
    ASSERT_TRUE(calcglfx(m, position(1, "01")));
    m.glfx_zbon = {1, 0, 0};
    tglfxinput in = position(1, "01");
    EXPECT_FALSE(calcglfx(m, in));
    in.gs[0] = "z_hz+";
    EXPECT_FALSE(calcglfx(m, in));
    m.glfx_zbon = {0, 0, 1};
    in.gs[2] = "10/(z_hz-15)"; // divides by zero on 2024002
    EXPECT_FALSE(calcglfx(m, in));
    m.glfx_zbon = {};
    EXPECT_FALSE(calcglfx(m, position(2, "x")));
    EXPECT_EQ(notes.messages, (strings{"指标一输入有误或为空", "指标一输入有误或为空", "被零除", "'x' 不是有效的整数值"}));
    EXPECT_EQ(m.glfx.rows, 4);
    EXPECT_EQ(m.glfx.cols(), 8);
}

TEST_F(moredbtest, ValuePickerRangeAndItsMessages)
{
    std::string formula;
    int32_t lo = 0, hi = 0;
    EXPECT_FALSE(glfxqzrange(m, "  ", formula, lo, hi));
    EXPECT_FALSE(glfxqzrange(m, "z_hz+", formula, lo, hi));
    EXPECT_EQ(notes.messages, (strings{"请先选择指标", "公式有误"}));
    ASSERT_TRUE(glfxqzrange(m, "z_ h z", formula, lo, hi));
    EXPECT_EQ(formula, "z_hz");
    EXPECT_EQ(lo, 6);
    EXPECT_EQ(hi, 18);
}

TEST_F(moredbtest, DetailedAnalysisPutsTheColumnInPlaceOfTheWorkingDraws)
{
    std::string caption;
    EXPECT_FALSE(glfxdetail(m, 1, caption)) << "no table yet";
    ASSERT_TRUE(calcglfx(m, position(1, "01")));
    EXPECT_FALSE(glfxdetail(m, 0, caption));
    EXPECT_FALSE(glfxdetail(m, 4, caption));
    EXPECT_EQ(pub.workdm.recordcount(), 7);

    ASSERT_TRUE(glfxdetail(m, 6, caption)); // second number of the next draw
    ASSERT_EQ(pub.workdm.recordcount(), 3) << "up to the row without a next draw";
    EXPECT_EQ(pub.workdm.record(1).fields[0], 2024002);
    EXPECT_EQ(pub.workdm.record(2).fields[2], 6);
    EXPECT_EQ((std::vector<int32_t>{pub.workdm.record(1).fields[23], pub.workdm.record(2).fields[23],
                                    pub.workdm.record(3).fields[23]}),
              (std::vector<int32_t>{5, 6, 5}));
}

// ---- association statistics

TEST_F(moredbtest, AssociationStatisticsCountTheFollowingDraws)
{
    tgltjinput in;
    in.group[1] = 1;
    in.from = 2024001;
    in.to = 2024007;
    const auto lines = gltjcompute(pub, in);
    ASSERT_TRUE(lines);
    EXPECT_EQ((*lines)[0], "号码组01，all，all，定位，期号尾：all");
    EXPECT_EQ((*lines)[2], "01（0），02（1），03（1），04（1），05（2），06（2），07（0），08（1），09（1），10（0），");

    in.bysort = true;
    EXPECT_EQ((*gltjcompute(pub, in))[2].substr(0, std::string("05（2），06（2），02（1），03（1），").size()),
              "05（2），06（2），02（1），03（1），");

    in.bysort = false;
    in.from = 2024003;
    EXPECT_EQ((*gltjcompute(pub, in))[2], "01（0），02（0），03（1），04（1），05（1），06（2），07（0），08（0），09（1），10（0），");

    tgltjinput both;
    both.group[1] = 9;
    both.group[2] = 1;
    both.unordered = true;
    both.d = 0;
    both.from = 2024001;
    both.to = 2024007;
    EXPECT_EQ((*gltjcompute(pub, both))[2], "01（2），02（0），03（0），04（0），05（1），06（0），07（0），08（1），09（2），10（0），");
    EXPECT_EQ((*gltjcompute(pub, both))[0], "号码组09，01，all，不定位，期号尾：all");

    // A match whose followers lie beyond the range counts only up to its end; an unknown end issue gives nothing.
    in.from = 2024001;
    in.to = 2024005;
    in.next = 3;
    EXPECT_EQ((*gltjcompute(pub, in))[2], "01（2），02（2），03（3），04（0），05（2），06（2），07（0），08（1），09（3），10（0），");
    in.to = 2024099;
    EXPECT_FALSE(gltjcompute(pub, in));
}

TEST_F(moredbtest, AssociationStatisticsTakeTheTabsConditions)
{
    tglfxinput in = position(2, "05");
    in.bdw = true;
    in.qhw = "7";
    const std::optional<tgltjinput> g = gltjfromglfx(pub, in);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->group[1], -1);
    EXPECT_EQ(g->group[2], 5);
    EXPECT_EQ(g->group[8], -1) << "positions beyond the seven boxes are any";
    EXPECT_TRUE(g->unordered);
    EXPECT_EQ(g->issuetail, 7);
}

// ---- pair co-occurrence table

TEST_F(moredbtest, PairTableCountsDrawsTogether)
{
    txsxkinput in;
    in.nearqs = "5";
    in.xs = "1";
    in.xk = "1";
    const std::optional<txsxkresult> r = calcxsxk(pub, in);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->xslist, (strings{"1:9==>2次"}));
    EXPECT_EQ(r->xklist.size(), 31u);
    EXPECT_EQ(r->xklist.front(), "1:4==>0次");
    EXPECT_EQ(r->size() + 1, 11);
    EXPECT_EQ(r->text(0, 0), "");
    EXPECT_EQ(r->text(0, 10), "10");
    EXPECT_EQ(r->text(1, 9), "2");
    EXPECT_EQ(r->text(9, 1), "2");
    EXPECT_EQ(r->text(4, 4), "") << "the diagonal is blank";
    EXPECT_EQ(r->background(4, 4), rgb(209, 254, 254));
    EXPECT_EQ(r->background(1, 9), clred);
    EXPECT_EQ(r->background(1, 4), rgb(0, 128, 0));

    in.self = true;
    in.from = "2024006";
    in.to = "2024003";
    ASSERT_TRUE((calcxsxk(pub, in)));
    EXPECT_EQ(calcxsxk(pub, in)->xklist.size(), 45u) << "a reversed window counts nothing";
    EXPECT_EQ(xsxkwindowlabel(pub, "2024003", "2024006"), "共4期");

    in.self = false;
    in.nearqs = "所有";
    in.xk = "0";
    EXPECT_EQ(calcxsxk(pub, in)->xslist, (strings{"1:9==>2次"}));
    EXPECT_EQ(calcxsxk(pub, in)->count(5, 5), 3);
    in.nearqs = "1000"; // more than there are: every draw once
    EXPECT_EQ(calcxsxk(pub, in)->count(5, 5), 3);

    pub.workdm.setrecno(3);
    for (const char* bad : {"x", "", "2.5"}) {
        in.xs = bad;
        EXPECT_FALSE(calcxsxk(pub, in));
    }
    EXPECT_EQ(notes.messages.front(), "'x' 不是有效的整数值");
    EXPECT_EQ(pub.workdm.recno(), 3);
}

// ---- grouped charts

TEST_F(moredbtest, FeatureChartGroupsAndHiddenSeparators)
{
    filltxfb(m, txfb_jo, 1000, 1000);
    const t_s_grid& g = m.whfb.grid;
    EXPECT_EQ(g.usedcols, 9);
    EXPECT_EQ(g.fixedrows, 2);
    EXPECT_EQ(g.datainfo.count, 3);
    EXPECT_EQ(g.datainfo.ranges[1].first, 4);
    EXPECT_EQ(g.datainfo.ranges[1].last, 5);
    for (int32_t c : {3, 6}) {
        EXPECT_FALSE(g.cell(c, 5).visible);
        EXPECT_EQ(g.getcolwidth(c), 20);
    }
    EXPECT_EQ(g.getcolwidth(1), 40);
    EXPECT_EQ(g.getcolwidth(0), 60);
    EXPECT_EQ(g.getcelltext(1, 1), "奇");
    EXPECT_EQ(g.getcelltext(2, 1), "偶");
    // Seven draws from the first (rows 2..8), then the pick row.
    EXPECT_EQ(g.getcelltext(0, 2), "2024001");
    EXPECT_EQ(g.getcelltext(0, 5), "2024004");
    EXPECT_EQ(g.getcelltext(0, 9), "选号区");
    EXPECT_EQ(g.getcelltext(1, 5), "奇");
    EXPECT_EQ(g.getcelltext(5, 5), "偶");
    EXPECT_EQ(g.getcelltext(7, 5), "奇");
    EXPECT_EQ(g.cell(7, 5).tileindex, 2);
    EXPECT_TRUE(g.cell(1, 5).hasline);
    EXPECT_EQ(g.cell(1, 5).lineto, (tcellref{1, 6})); // 3, then the odd 1 of 2024005
}

TEST_F(moredbtest, FeatureModesPlaceByTheirRule)
{
    filltxfb(m, 5, 1000, 1000); // 除五余数
    const t_s_grid& g = m.whfb.grid;
    EXPECT_EQ(g.getcelltext(4, 5), "3");
    EXPECT_EQ(g.getcelltext(8, 5), "1");
    EXPECT_EQ(g.getcelltext(17, 5), "4");
    EXPECT_EQ(g.getcelltext(4, 1), "3");

    filltxfb(m, txfb_zh, 1000, 1000);
    EXPECT_EQ(g.getcelltext(1, 2), "质") << "1 counts as prime";

    filltxfb(m, 0, 1000, 1000);
    EXPECT_EQ(g.usedcols, 33);
    EXPECT_EQ(g.getcelltext(23 + 7, 2), "7");
}

TEST_F(moredbtest, PicksOnePerPositionAndClickingAgainRemovesIt)
{
    filltxfb(m, txfb_jo, 1000, 1000);
    t_s_grid& g = m.whfb.grid;
    ASSERT_TRUE(groupedmousedown(m.whfb, {5, 9}, true, txfb_jo));
    filltxfb(m, txfb_jo, 1000, 1000);
    EXPECT_EQ(g.getcelltext(5, 9), "偶");
    EXPECT_TRUE(g.cell(5, 8).hasline) << "the last draw joins the pick";
    ASSERT_TRUE(groupedmousedown(m.whfb, {4, 9}, true, txfb_jo));
    filltxfb(m, txfb_jo, 1000, 1000);
    EXPECT_EQ(g.getcelltext(4, 9), "奇");
    EXPECT_EQ(g.getcelltext(5, 9), "");
    EXPECT_EQ(g.cell(4, 9).tileindex, 1);

    groupedmousedown(m.whfb, {4, 9}, true, txfb_jo);
    filltxfb(m, txfb_jo, 1000, 1000);
    EXPECT_EQ(g.getcelltext(4, 9), "");

    groupedmousedown(m.whfb, {4, 9}, true, txfb_jo);
    groupedmousedown(m.whfb, {1, 9}, false, txfb_jo); // right button: nothing
    clearpicks(m.whfb);
    filltxfb(m, txfb_jo, 1000, 1000);
    EXPECT_EQ(g.getcelltext(4, 9), "");

    // A data row is selected by its record number; a header row selects nothing on screen.
    ASSERT_TRUE(groupedmousedown(m.whfb, {1, 4}, true, txfb_jo));
    EXPECT_EQ(g.selrow, 3);
    groupedmousedown(m.whfb, {1, 0}, true, txfb_jo);
    EXPECT_LT(g.selrow, 1);
}

TEST_F(moredbtest, LongHistoriesShowTheLastDrawsAboveThePickRow)
{
    std::vector<std::vector<int32_t>> draws;
    for (int32_t i = 0; i < 60; ++i)
        draws.push_back({i % 10 + 1, 2, 3});
    filldraws(pub.workdm, draws, 2024001);
    pub.workdm.setrecno(5);
    filltxfb(m, 0, 1000, 20 + 40 * 20); // 38 visible rows
    const t_s_grid& g = m.whfb.grid;
    EXPECT_EQ(g.visrows, 38);
    EXPECT_EQ(g.toprow, 60 - 36);
    EXPECT_EQ(g.getcelltext(0, 2 + 36), "2024060");
    EXPECT_EQ(g.getcelltext(0, 2 + 37), "选号区");
    EXPECT_EQ(pub.workdm.recno(), 5);

    EXPECT_FALSE(groupedscroll(m.whfb, pub, 61));
    ASSERT_TRUE(groupedscroll(m.whfb, pub, 1));
    filltxfb(m, 0, 1000, 20 + 40 * 20);
    EXPECT_EQ(g.getcelltext(0, 2), "2024001");
    EXPECT_EQ(g.getcelltext(0, 2 + 37), "2024038") << "every visible row a draw";
}

TEST_F(moredbtest, TooManyPositionsShowWhatFitsAndSayItOnce)
{
    usekind(pub, {"宽", 10, 1, 80, 0, 0, 0, 0, 1, "", ""});
    pub.zcount = 30;
    filldraws(pub.workdm, {std::vector<int32_t>(30, 11)}, 2024001);
    filltxfb(m, 0, 1000, 1000); // 尾号图: 11 columns a position
    EXPECT_EQ(m.whfb.groups, 27);
    EXPECT_LE(m.whfb.grid.usedcols, moredb_gridcols);
    filltxfb(m, 0, 1000, 1000);
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].find("第28个位置"), std::string::npos) << notes.messages[0];
}

// ---- field trend chart and matrix files

TEST_F(moredbtest, StyleListIsCreatedWithTheTenDefaultNames)
{
    m.tyzsd_styles = loadtyzsdstyles(pub);
    ASSERT_EQ(m.tyzsd_styles.size(), 10u);
    EXPECT_EQ(m.tyzsd_styles[0], "田野走势图1");
    EXPECT_EQ(m.tyzsd_styles[9], "田野走势图10");
    EXPECT_EQ(folder.read("save/tyzsdstyle.txt").substr(0, 13), utf8togbk("田野走势图1\r\n"));

    folder.write("save/tyzsdstyle.txt", "");
    EXPECT_EQ(loadtyzsdstyles(pub).size(), 10u);
    EXPECT_FALSE(folder.read("save/tyzsdstyle.txt").empty());
    folder.write("save/tyzsdstyle.txt", utf8togbk("甲\r\n\r\n乙\r\n"));
    EXPECT_EQ(loadtyzsdstyles(pub), (strings{"甲", "", "乙"}));
}

TEST_F(moredbtest, FieldTrendDefaultMatrixAndPlacement)
{
    m.tyzsd_styles = loadtyzsdstyles(pub);
    ASSERT_TRUE(loadtyzsdstyle(m, 0));
    EXPECT_EQ(folder.read("save/mb_tyd0.jz"),
              utf8togbk("田野走势图1\r\n6\r\n6\r\n01 02 03 04 05 06 \r\n07 08 09 10 11 12 \r\n13 14 15 16 17 18 \r\n"
                        "19 20 21 22 23 24 \r\n25 26 27 28 29 30 \r\n31 32 33 34 35 36 \r\n"));
    EXPECT_EQ(m.tyzsd_jz.name, "田野走势图1");

    filldraws(pub.workdm, {{23, 17, 40}}, 2024001);
    filltyzsd(m, false, 1000, 1000);
    const t_s_grid& g = m.tyzsd.grid;
    EXPECT_EQ(g.fixedrows, 7);
    EXPECT_EQ(g.getcelltext(1, 1), "1");
    EXPECT_EQ(g.getcelltext(6, 6), "36");
    EXPECT_EQ(g.getcelltext(1 + 4, 7), "23");
    EXPECT_EQ(g.getcelltext(8 + 4, 7), "17");
    EXPECT_EQ(g.getcelltext(15 + 5, 7), "40") << "no cell holds it: the last column";

    filltyzsd(m, true, 1000, 1000);
    EXPECT_EQ(g.getcelltext(8 + 0, 7), "7");
    EXPECT_EQ(g.getcelltext(15 + 5, 7), "0");
    EXPECT_EQ(g.getcelltext(1, 0), "1尾");
}

TEST_F(moredbtest, MatrixEditorSaveAsAndLoad)
{
    m.tyzsd_styles = loadtyzsdstyles(pub);
    ASSERT_TRUE(loadtyzsdstyle(m, 2));
    tjzboxes ed = tyzsdboxes(m);
    EXPECT_EQ(ed.boxes[0], "1");
    EXPECT_EQ(ed.boxes[6 * 10], "空");
    ed.name = "新图";
    ed.cols = 2;
    ed.rows = 1;
    ed.boxes[0] = "7";
    ed.boxes[10] = "空";
    ASSERT_TRUE(modifytyzsdstyle(m, 2, ed));
    EXPECT_EQ(folder.read("save/mb_tyd2.jz"), utf8togbk("新图\r\n2\r\n1\r\n07 99 \r\n"));
    EXPECT_EQ(loadtyzsdstyles(pub)[2], "新图");

    ed.boxes[10] = "";
    ed.boxes[0] = "123";
    ASSERT_TRUE(modifytyzsdstyle(m, 2, ed));
    EXPECT_EQ(folder.read("save/mb_tyd2.jz"), utf8togbk("新图\r\n2\r\n1\r\n23 0 \r\n"));
    ed.boxes[0] = "x";
    EXPECT_FALSE(modifytyzsdstyle(m, 2, ed));
    EXPECT_EQ(folder.read("save/mb_tyd2.jz"), utf8togbk("新图\r\n2\r\n1\r\n23 0 \r\n"));

    ASSERT_TRUE(loadtyzsdstyle(m, 0));
    ASSERT_TRUE(savetyzsdas(m, folder.file("m")));
    EXPECT_EQ(folder.read("m.jz").substr(0, std::string(utf8togbk("田野走势图1\r\n6\r\n6\r\n1 2 3 4 5 6 \r\n")).size()),
              utf8togbk("田野走势图1\r\n6\r\n6\r\n1 2 3 4 5 6 \r\n"));

    // 载入 of a good file renames the style and copies its lines.
    folder.write("in.jz", utf8togbk("载入的\r\n3 列\r\n1\r\n5 6 7 \r\n"));
    ASSERT_TRUE(loadtyzsdfrom(m, 1, folder.file("in.jz")));
    EXPECT_EQ(folder.read("save/mb_tyd1.jz"), utf8togbk("载入的\r\n3\r\n1\r\n5 6 7 \r\n"));
    EXPECT_EQ(loadtyzsdstyles(pub)[1], "载入的");
}

// The values are read one after the other, across line ends; what follows them is not read.
// 载入 writes the matrix it read, one row a line.
TEST_F(moredbtest, MatrixFilesAreReadValueByValue)
{
    m.tyzsd_styles = loadtyzsdstyles(pub);
    std::string eleven = "十一行\r\n1\r\n1\r\n";
    for (int i = 0; i < 11; ++i)
        eleven += "1 \r\n";
    const struct {
        std::string file, written;
    } cases[] = {
        {"散\r\n3\r\n2\r\n1 2\r\n3 4 5\r\n6\r\n", "散\r\n3\r\n2\r\n1 2 3 \r\n4 5 6 \r\n"},
        {"一行\r\n2\r\n2\r\n01 02 03 99 \r\n", "一行\r\n2\r\n2\r\n1 2 \r\n3 99 \r\n"},
        {"多\r\n2\r\n1\r\n1 2 3 \r\n", "多\r\n2\r\n1\r\n1 2 \r\n"},
        {"尾\r\n1\r\n1\r\n5\r\n说明\r\n", "尾\r\n1\r\n1\r\n5 \r\n"},
        {eleven, "十一行\r\n1\r\n1\r\n1 \r\n"},
    };
    for (const auto& c : cases) {
        folder.write("in.jz", utf8togbk(c.file));
        ASSERT_TRUE(loadtyzsdfrom(m, 1, folder.file("in.jz"))) << c.file;
        EXPECT_EQ(gbktoutf8(folder.read("save/mb_tyd1.jz")), c.written);
        ASSERT_TRUE(loadtyzsdstyle(m, 1));
    }
    EXPECT_EQ(m.tyzsd_jz.name, "十一行");
    folder.write("in.jz", utf8togbk(cases[0].file));
    ASSERT_TRUE(loadtyzsdfrom(m, 1, folder.file("in.jz")));
    ASSERT_TRUE(loadtyzsdstyle(m, 1));
    EXPECT_EQ((std::tuple{m.tyzsd_jz.at(0, 1), m.tyzsd_jz.at(2, 0), m.tyzsd_jz.at(2, 1)}), (std::tuple{4, 3, 6}));
}

TEST_F(moredbtest, BadMatrixFilesChangeNothing)
{
    m.tyzsd_styles = loadtyzsdstyles(pub);
    ASSERT_TRUE(loadtyzsdstyle(m, 0));
    const std::string before = folder.read("save/mb_tyd0.jz");
    const strings bad = {
        "片\r\n2\r\n1\r\n1 x \r\n",
        "少\r\n2\r\n2\r\n1 2 \r\n",
        "散而少\r\n2\r\n2\r\n1\r\n2 3\r\n",
        "大\r\n1\r\n1\r\n256 \r\n",
        "零\r\n0\r\n1\r\n\r\n",
        "宽\r\n11\r\n1\r\n1 2 3 4 5 6 7 8 9 10 11 \r\n",
        "短\r\n",
    };
    for (const std::string& text : bad) {
        folder.write("bad.jz", utf8togbk(text));
        EXPECT_FALSE(loadtyzsdfrom(m, 0, folder.file("bad.jz"))) << text;
    }
    EXPECT_EQ(notes.messages.back(), "矩阵文件有误：" + folder.file("bad.jz"));
    EXPECT_EQ(folder.read("save/mb_tyd0.jz"), before);
    EXPECT_EQ(loadtyzsdstyles(pub)[0], "田野走势图1");

    // A style file gone wrong leaves the matrix in use.
    folder.write("save/mb_tyd0.jz", "broken");
    EXPECT_FALSE(loadtyzsdstyle(m, 0));
    EXPECT_EQ(m.tyzsd_jz.name, "田野走势图1");
    EXPECT_EQ(folder.read("save/mb_tyd0.jz"), "broken");
}

// Every cut of a good matrix file either loads whole or leaves the style as it was.
TEST_F(moredbtest, EveryCutOfAMatrixFileLoadsOrChangesNothing)
{
    m.tyzsd_styles = loadtyzsdstyles(pub);
    ASSERT_TRUE(loadtyzsdstyle(m, 0));
    const std::string good = utf8togbk("名\r\n3\r\n2\r\n1 2 3 \r\n4 5 6 \r\n");
    int loaded = 0;
    for (std::size_t n = 0; n <= good.size(); ++n) {
        const std::string before = folder.read("save/mb_tyd0.jz");
        folder.write("cut.jz", good.substr(0, n));
        if (loadtyzsdfrom(m, 0, folder.file("cut.jz"))) {
            ++loaded;
            ASSERT_TRUE(loadtyzsdstyle(m, 0)) << n;
            EXPECT_EQ((std::tuple{m.tyzsd_jz.cols, m.tyzsd_jz.rows, m.tyzsd_jz.at(2, 1)}), (std::tuple{3, 2, 6})) << n;
        } else {
            EXPECT_EQ(folder.read("save/mb_tyd0.jz"), before) << n;
        }
    }
    EXPECT_GE(loaded, 1);
}

TEST(moredbwheel, EveryFifthMessageActs)
{
    int32_t count = -3;
    std::vector<bool> acted;
    for (int i = 0; i < 10; ++i)
        acted.push_back(wheelstep(count));
    EXPECT_EQ(acted, (std::vector<bool>{false, false, false, false, true, false, false, false, false, true}));
}

} // namespace
