#include "u_grideditor.h"

#include "u_codec.h"
#include "u_files.h"
#include "vergrid_testing.h"

namespace {

using strings = std::vector<std::string>;

class grideditortest : public vergridtest {
protected:
    tgrid_item chart;

    tcolumnform form(uint8_t gridtype, const std::string& title = "列")
    {
        tcolumnform f;
        f.title = title;
        f.gridtype = gridtype;
        return f;
    }
    strings listlines() const
    {
        strings out;
        for (const titem_data_info& c : chart.items)
            out.push_back(gridlistline(c));
        return out;
    }
};

TEST_F(grideditortest, ColumnsTakeTheControlsAndTheRangeOfTheirCode)
{
    int32_t upper = 0, lower = 0;
    ASSERT_TRUE(coderange(pub, "z_num1", upper, lower));
    EXPECT_EQ(lower, 3);
    EXPECT_EQ(upper, 8);
    EXPECT_FALSE(coderange(pub, "z_xyz", upper, lower));
    EXPECT_FALSE(coderange(pub, "z_num1/(z_num1-5)", upper, lower)) << "a division by zero on a draw has no range";

    tcolumnform group = form(gt_group, "组");
    group.instruction = "z_num1\\z_num2\\z_num3\\甲$乙$丙";
    group.note = "一\n二\n";
    const titem_data_info g = makecolumn(group, "z_hz", 30, 10);
    EXPECT_EQ(g.i_qz_from, 1);
    EXPECT_EQ(g.i_qz_to, 3);
    EXPECT_EQ(g.str_b, group.instruction);
    EXPECT_EQ(g.str_note, "一\r\n二\r\n");
    EXPECT_EQ(g.bln_drawlinkline, 1);
    EXPECT_EQ(g.bln_showylz, 1);

    tcolumnform trend = form(gt_trend, "和值");
    trend.tz = true;
    trend.tzindex = -1; // nothing chosen: the first feature
    trend.instruction = "丢弃";
    trend.wz = true;
    trend.wztext = " 甲\\乙 ";
    const titem_data_info t = makecolumn(trend, "z_hz", 27, 13);
    EXPECT_EQ(t.tzstyle, 1);
    EXPECT_EQ(t.str_b, "") << "only distribution, list and group columns keep the instruction";
    EXPECT_EQ(t.str_a, "甲\\乙");
    EXPECT_EQ((std::pair{t.i_qz_from, t.i_qz_to}), (std::pair{13, 27}));
    EXPECT_EQ(gridlistline(t), "和值（特征：奇偶）");

    titem_data_info kept = t;
    kept.bln_showylz = 0;
    tcolumnform again = columnform(kept);
    EXPECT_EQ(again.wztext, t.str_a);
    again.instruction = "丢弃";
    modifycolumn(kept, again, "z_kd", 9, 0);
    EXPECT_EQ(kept.bln_showylz, 0) << "修改确认 keeps the line options";
    EXPECT_EQ(kept.str_b, "丢弃") << "and takes the instruction whatever the kind";
    EXPECT_EQ(kept.str_note, "");
    EXPECT_EQ(kept.str_a, t.str_a);

    EXPECT_FALSE(checkinstruction(" ", gt_distribution, false, notes));
    EXPECT_TRUE(checkinstruction("", gt_group, false, notes)) << "添加 and 修改确认 differ on groups";
    EXPECT_FALSE(checkinstruction("", gt_group, true, notes));
    EXPECT_TRUE(checkinstruction("", gt_trend, true, notes));
    EXPECT_EQ(notes.messages, (strings(2, grideditor_noinstruction)));

    int32_t up = 0, low = 0;
    // The upper mask first; the first text that is no whole number is named, trimmed.
    const std::size_t said = notes.messages.size();
    EXPECT_FALSE(readmasks("9", " x ", up, low, notes));
    EXPECT_FALSE(readmasks("", "x", up, low, notes));
    EXPECT_EQ(std::vector<std::string>(notes.messages.begin() + long(said), notes.messages.end()),
              (std::vector<std::string>{"'x' 不是有效的整数值", "'' 不是有效的整数值"}));
    EXPECT_TRUE(readmasks(" 20 ", "-3", up, low, notes));
    EXPECT_EQ((std::pair{low, up}), (std::pair{-3, 20}));
}

TEST_F(grideditortest, AChartHoldsOneColumnPerDrawField)
{
    for (int k = 0; k < ver_maxcolumns; ++k)
        ASSERT_TRUE(addcolumn(chart, makecolumn(form(gt_value), "z_hz", 9, 0), notes));
    EXPECT_FALSE(addcolumn(chart, makecolumn(form(gt_value), "z_hz", 9, 0), notes));
    EXPECT_EQ(chart.itemcount(), 31);
    EXPECT_EQ(notes.messages, strings{fullchartmessage()});

    chart.items.resize(25);
    EXPECT_FALSE(batchfeatures(chart, form(gt_value), "z_hz", 27, 13, notes)) << "eleven need room";
    EXPECT_EQ(chart.itemcount(), 25);
    EXPECT_EQ(batchadd(pub, chart, form(gt_value), strings(9, "和值 z_hz"), notes), 6);
    EXPECT_EQ(notes.messages.back(), "一个图表最多只能有31列，本次已添加6列。");
}

TEST_F(grideditortest, BulkAdditions)
{
    EXPECT_EQ(batchadd(pub, chart, form(gt_value), {"和尾 z_hw", " 跨度   z_kd ", "奇数个数", "坏 z_xyz", "和值 z_hz"},
                       notes),
              2);
    EXPECT_EQ(listlines(), (strings{"和尾", "跨度"}));
    EXPECT_EQ(chart.items[1].str_zb, "z_kd");
    EXPECT_EQ((std::pair{chart.items[1].i_qz_from, chart.items[1].i_qz_to}), (std::pair{2, 5}));
    EXPECT_EQ(notes.messages, strings{"第4行指标代码有误"});

    // A line is cut at its first blank only: a tab is part of the title or the code.
    chart.items.clear();
    EXPECT_EQ(batchadd(pub, chart, form(gt_value), {"和尾\tz_hw", "和值\t z_hz"}, notes), 1);
    EXPECT_EQ(listlines(), strings{"和值"});
    EXPECT_EQ(chart.items[0].str_zb, "z_hz");

    chart.items.clear();
    tcolumnform f = form(gt_distribution, "和值");
    f.szws = true;
    f.szwsdigits = 2;
    ASSERT_TRUE(batchfeatures(chart, f, "z_hz", 27, 13, notes));
    ASSERT_EQ(chart.itemcount(), 11);
    EXPECT_EQ(listlines().front(), "和值（特征：奇偶）");
    EXPECT_EQ(listlines().back(), "和值（特征：尾的冷温热）");
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(chart.items[k].tzstyle, k + 1);
        EXPECT_EQ(chart.items[k].gridtype, gt_trend);
    }
}

TEST_F(grideditortest, RefreshingRangesLeavesGroupAndEmptyColumns)
{
    chart.items = {vercolumn(gt_trend, "z_kd", 0, 0), vercolumn(gt_group, "z_kd", 1, 3), vercolumn(gt_empty, "z_kd", 0, 20),
                   vercolumn(gt_value, "z_xyz", 4, 4)};
    refreshranges(pub, chart);
    EXPECT_EQ((std::pair{chart.items[0].i_qz_from, chart.items[0].i_qz_to}), (std::pair{2, 5}));
    EXPECT_EQ(chart.items[1].i_qz_to, 3);
    EXPECT_EQ(chart.items[2].i_qz_to, 20);
    EXPECT_EQ(chart.items[3].i_qz_to, 4) << "a code that does not compile keeps its range";
}

TEST_F(grideditortest, EnablingRules)
{
    teditorstate s;
    // 空列 then 走势图.
    applyeditrule(s, teditclick::kn);
    EXPECT_EQ(s[ec_title].text, "空列");
    EXPECT_EQ(s[ec_from].text, "0");
    EXPECT_FALSE(s[ec_from].enabled);
    EXPECT_EQ(s[ec_to].text, "20");
    EXPECT_TRUE(s[ec_to].enabled);
    EXPECT_EQ(s[ec_szwslist].text, "15");
    EXPECT_FALSE(s[ec_zbjg].enabled);
    applyeditrule(s, teditclick::zsd);
    EXPECT_TRUE(s[ec_from].enabled && s[ec_zbjg].enabled && s[ec_cyli].enabled && s[ec_tz].enabled);
    EXPECT_FALSE(s[ec_instr].enabled);

    // 特征类型 ticked clears 用文字替换数值 and 数值指定位数, whose own rules run.
    s[ec_wz].checked = true;
    applyeditrule(s, teditclick::wz);
    EXPECT_TRUE(s[ec_vari].enabled);
    s[ec_vari].checked = true;
    s[ec_wztext].text = "甲\\乙";
    s[ec_tz].checked = true;
    applyeditrule(s, teditclick::tz);
    EXPECT_FALSE(s[ec_wz].checked);
    EXPECT_FALSE(s[ec_wz].enabled);
    EXPECT_EQ(s[ec_wztext].text, "");
    EXPECT_FALSE(s[ec_vari].checked) << "the cleared box's rule ran";
    EXPECT_FALSE(s[ec_szws].enabled) << "the row's own state stays";
    EXPECT_TRUE(s[ec_tzlist].enabled);

    // 列表 clears every box and leaves them disabled.
    s[ec_szws].checked = true;
    applyeditrule(s, teditclick::lb);
    for (teditctl c : {ec_tz, ec_szws, ec_wz, ec_cyli})
        EXPECT_TRUE(!s[c].checked && !s[c].enabled) << int(c);
    EXPECT_FALSE(s[ec_tzlist].enabled);
    EXPECT_EQ(s[ec_szwslist].text, "0");
    EXPECT_TRUE(s[ec_instr].enabled);
    EXPECT_FALSE(s[ec_from].enabled);

    applyeditrule(s, teditclick::fbd);
    EXPECT_FALSE(s[ec_tz].enabled);
    EXPECT_TRUE(s[ec_szws].enabled && s[ec_wz].enabled && s[ec_instr].enabled && s[ec_cyli].enabled);
    EXPECT_FALSE(s[ec_nxzb].enabled);
    EXPECT_EQ(kindclick(gt_group), teditclick::fzd);

    // A box cleared by the program under 空列 enables 数值指定位数 by its own rule, and nothing
    // takes it away again; the rest stays as 空列 left it.
    s[ec_wz].checked = true;
    applyeditrule(s, teditclick::kn);
    s[ec_wz].checked = false;
    applyeditrule(s, teditclick::wz);
    EXPECT_TRUE(s[ec_szws].enabled);
    EXPECT_FALSE(s[ec_wz].enabled || s[ec_tz].enabled || s[ec_from].enabled);
    EXPECT_TRUE(s[ec_to].enabled);
}

// 数据单列, 走势图, 分布图 and 分组图 enable 数值指定位数 whatever else is ticked; its own rule
// leaves it so, and a box ticked after them takes it away again.
TEST_F(grideditortest, TheKindButtonsEnableTheDigitCount)
{
    for (const teditclick kind : {teditclick::sjd, teditclick::zsd, teditclick::fbd, teditclick::fzd})
        for (const teditctl box : {ec_tz, ec_wz}) {
            const teditclick boxrule = box == ec_tz ? teditclick::tz : teditclick::wz;
            teditorstate s;
            s[box].checked = true;
            applyeditrule(s, boxrule);
            ASSERT_FALSE(s[ec_szws].enabled);
            applyeditrule(s, kind);
            EXPECT_TRUE(s[ec_szws].enabled) << int(kind) << " " << int(box);
            EXPECT_FALSE(s[ec_szws].checked);
            applyeditrule(s, teditclick::szws);
            EXPECT_TRUE(s[ec_szws].enabled) << "its own rule concerns only its digits";
            if (s[box].checked) {
                applyeditrule(s, boxrule);
                EXPECT_FALSE(s[ec_szws].enabled) << "a column of features or words has none";
            }
        }
}

TEST_F(grideditortest, SubChartFiles)
{
    EXPECT_EQ(subchartname(folder.file("col")), folder.file("col.ini"));
    EXPECT_EQ(subchartname("a.ini.bak"), "a.ini.bak");

    titem_data_info c = vercolumn(gt_distribution, "z_hz", 13, 27, 0);
    c.str_caption = "和值";
    c.str_note = "第一行\r\n第二行\r\n";
    c.b_szws = 2;
    c.str_a = "甲\\乙";
    c.str_b = "z_num1\\z_num2\\fbd_color(1)";
    c.str_c = "不存";
    folder.write("col.ini", "[grid]\r\nold=1\r\n");
    ASSERT_TRUE(savesubchart(subchartname(folder.file("col")), c));
    EXPECT_EQ(gbktoutf8(folder.read("col.ini")),
              "[grid]\r\nstr_zb=z_hz\r\nstr_caption=和值\r\nstr_note=第一行  第二行  \r\ntzstyle=0\r\ngridtype=2\r\n"
              "i_qz_from=13\r\ni_qz_to=27\r\nb_szws=2\r\nbln_showcyli=0\r\nbln_vari_bgcolor=0\r\nstr_a=甲\\乙\r\n"
              "str_b=z_num1\\z_num2\\fbd_color(1)\r\nbln_drawlinkline=1\r\nbln_showylz=1\r\n");
    titem_data_info back;
    ASSERT_TRUE(loadsubchart(folder.file("col.ini"), back));
    EXPECT_EQ(back.str_b, c.str_b);
    EXPECT_EQ(back.str_c, "");
    EXPECT_EQ(back.b_szws, 2);

    folder.write("bare.ini", "[grid]\r\nstr_zb=z_kd\r\n");
    ASSERT_TRUE(loadsubchart(folder.file("bare.ini"), back));
    EXPECT_EQ(back.str_zb, "z_kd");
    EXPECT_EQ((std::pair{back.i_qz_from, back.i_qz_to}), (std::pair{0, 9}));
    EXPECT_TRUE(back.bln_drawlinkline && back.bln_showylz);
    EXPECT_EQ(back.gridtype, gt_value);

    for (const char* bad : {"tzstyle=12", "gridtype=6", "b_szws=10", "tzstyle=-1"}) {
        folder.write("bad.ini", std::string("[grid]\r\nstr_zb=z_kd\r\n") + bad + "\r\n");
        EXPECT_FALSE(loadsubchart(folder.file("bad.ini"), back)) << bad;
    }
    EXPECT_FALSE(loadsubchart(folder.file("missing.ini"), back));
}

// A sub-chart saved with texts longer than a settings value is loaded back whole.
TEST_F(grideditortest, LongSubChartTextsComeBackWhole)
{
    std::string code = "z_num1", instruction = "z_num1", words = "甲";
    for (int k = 0; k < 200; ++k) {
        code += "+z_num2";
        instruction += "\\z_num" + std::to_string(k % 3 + 1);
        words += "\\乙丙丁";
    }
    titem_data_info c = vercolumn(gt_group, code, 1, 200, 0);
    c.str_caption = std::string(1100, 'c');
    c.str_note = std::string(1100, 'n');
    c.str_a = words;
    c.str_b = instruction;
    ASSERT_TRUE(savesubchart(folder.file("long.ini"), c));
    titem_data_info back;
    ASSERT_TRUE(loadsubchart(folder.file("long.ini"), back));
    EXPECT_EQ(back.str_zb, code);
    EXPECT_EQ(back.str_caption, c.str_caption);
    EXPECT_EQ(back.str_note, c.str_note);
    EXPECT_EQ(back.str_a, words);
    EXPECT_EQ(back.str_b, instruction);
}

TEST_F(grideditortest, ClassNamesStopAtTheFirstEmptyRowAndKeepEveryChartsClass)
{
    EXPECT_EQ(readclassnames({"类型名称", " 甲 ", "", "乙"}), strings{"甲"});
    strings rows(classgrid_rows, "");
    for (int k = 1; k < classgrid_rows; ++k)
        rows[k] = "类" + std::to_string(k);
    EXPECT_EQ(readclassnames(rows).size(), 51u);

    pub.grid_admin.classes.classnames = {"常用", "形态"};
    pub.grid_admin.setting.grids = {verchart("图A", 0), verchart("图B", 1)};
    EXPECT_FALSE(setclassnames(pub, {"甲"}));
    EXPECT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].find("图B"), std::string::npos);
    EXPECT_EQ(pub.grid_admin.classes.classnames, (strings{"常用", "形态"}));
    pub.grid_admin.setting.grids.pop_back();
    EXPECT_TRUE(setclassnames(pub, {"甲"}));
    EXPECT_EQ(pub.grid_admin.classes.classnames, strings{"甲"});
}

TEST_F(grideditortest, NewChartsGoToTheClassOfTheSelectedNode)
{
    pub.grid_admin.classes.classnames = {"常用", "形态", "常用"};
    pub.grid_admin.setting.grids = {verchart("图A", 1)};
    const tvernode chartnode{false, "图A", 0, 1};
    const tvernode classnode{true, "常用", -1, 2};
    const tvernode unknown{true, "别的", -1, 0};
    EXPECT_EQ(newchartclass(pub, nullptr), 2);
    EXPECT_EQ(newchartclass(pub, &chartnode), 1);
    EXPECT_EQ(newchartclass(pub, &classnode), 0) << "the first class of that name";
    EXPECT_EQ(newchartclass(pub, &unknown), 2);
    pub.grid_admin.classes.classnames.clear();
    EXPECT_EQ(newchartclass(pub, nullptr), -1);
}

} // namespace
