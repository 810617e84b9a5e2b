#include "u_verpick.h"

#include "chartlinks_testing.h"
#include "u_quitflag.h"
#include "vergrid_testing.h"
#include "ziz_adder.h"

namespace {

using strings = std::vector<std::string>;

// The value chooser and the hit-count dialog answered by the script.
class tscriptlinks final : public tnullchartlinks {
public:
    std::vector<tvaluepick> valuepicks;
    std::vector<thitcountpick> hitpicks;
    std::vector<int32_t> tick;          // items (or counts) to tick; empty: cancelled
    bool tolerance = false;

    void showhint(const std::string&) override {}
    bool askforecast(const std::string&, std::string&) override { return false; }
    void notifyviews(int32_t) override {}
    bool choosextqz(tvaluepick& pick) override
    {
        valuepicks.push_back(pick);
        pick.checked = tick;
        pick.tolerance = tolerance;
        return !tick.empty();
    }
    bool choosehitcount(thitcountpick& pick) override
    {
        hitpicks.push_back(pick);
        pick.condformula = "combine_hmzh(...)";
        pick.condcaption = pick.caption + "：号码组";
        pick.hits = tick;
        pick.tolerance = tolerance;
        return !tick.empty();
    }
};

class tfakeadder final : public tnulladder {
public:
    strings calls;
    void addforselfzb(const std::string& code, const std::string& caption) override
    {
        calls.push_back("selfzb " + code + " " + caption);
    }
    void addforfqselfzb(const std::string& code, const std::string& caption) override
    {
        calls.push_back("fqselfzb " + code + " " + caption);
    }
    void addforselfcond() override {}
    void addforselfcond_ws() override {}
    void showselfzblist() override { calls.push_back("list"); }
    void showfqselfzblist() override { calls.push_back("fqlist"); }
    void addselfzbline(bool special, const std::string& line) override
    {
        calls.push_back((special ? "fqline " : "line ") + line);
    }
};

class verpicktest : public vergridtest {
protected:
    tscriptlinks links;
    tfakeadder adder;
    txhqtogl window;
    int32_t pickrow = -1;

    // 图A: 奇偶 of 和值, a distribution column, a trend column over 0..9.
    void SetUp() override
    {
        vergridtest::SetUp();
        pub.zhadder = &adder;
        titem_data_info jo = vercolumn(gt_trend, "z_hz", 0, 9, 1);
        jo.str_caption = "和值";
        titem_data_info d = vercolumn(gt_distribution, "z_num1", 1, 10);
        d.str_caption = "分布";
        d.str_b = "z_num1\\z_num2\\z_num3\\2";
        usechart({jo, d, vercolumn(gt_trend, "z_num1", 0, 9)});
        pub.grid_admin.setting.grids[0].str_grid_mm = "图A";
        ASSERT_TRUE(calc_ver_zsd(v));
        fill();
        pickrow = rowof("选号区");
        ASSERT_GT(pickrow, 0);
    }
    tpickresult click(int32_t i, int32_t offset)
    {
        return verclick(v, v.vergrid.datainfo.items[i].firstcol + offset, pickrow, true, "图A之", &window);
    }
    strings picks(int32_t i) const
    {
        strings out;
        for (const std::string& t : rowtexts(i, pickrow))
            if (!t.empty())
                out.push_back(t);
        return out;
    }
    int32_t firstcol(int32_t i) const { return v.vergrid.datainfo.items[i].firstcol; }
};

TEST_F(verpicktest, TrendColumnsHoldOnePickAndFillThePickWindow)
{
    EXPECT_TRUE(click(2, 3).trendpick);
    EXPECT_TRUE(click(2, 5).trendpick);
    EXPECT_EQ(picks(2), strings{"5"});
    const t_s_cell& c = v.vergrid.cell(firstcol(2) + 5, pickrow);
    EXPECT_EQ(c.shapecolor, clred);
    EXPECT_EQ(c.tag, 1);
    EXPECT_EQ(window.zbcode, "z_num1");
    EXPECT_EQ(window.pickvalue, 5);

    window.e_qz = "5 ";
    EXPECT_FALSE(click(0, 1).repaint) << "the gap between two states";
    EXPECT_EQ(window.e_qz, "5 ");
    EXPECT_TRUE(click(0, 2).trendpick);
    EXPECT_EQ(picks(0), strings{"偶"});
    EXPECT_EQ(window.zbcode, "jo(z_hz)");
    EXPECT_EQ(window.zbcaption, "图A之和值奇偶");
    EXPECT_EQ(window.pickvalue, 1);
    EXPECT_EQ(window.e_qz, "") << "another formula";
    window.e_qz = "1 ";
    click(0, 0);
    EXPECT_EQ(window.e_qz, "1 ") << "the same formula keeps the values";

    const tpickresult un = click(2, 5);
    EXPECT_TRUE(un.unpicked && !un.trendpick);
    EXPECT_TRUE(picks(2).empty());
    fill();
    EXPECT_EQ(picks(0), strings{"奇"}) << "picks survive a painting";
}

TEST_F(verpicktest, DistributionPicksAddUpAndFormTheSelection)
{
    click(1, 2);
    click(1, 6);
    EXPECT_EQ(picks(1), (strings{"3", "7"}));
    EXPECT_EQ(pub.fbd_selmode, 1);
    EXPECT_EQ((std::pair{pub.fbd_from, pub.fbd_to}), (std::pair{1, 10}));
    std::vector<int32_t> selected;
    for (int32_t x = 0; x < 2001; ++x)
        if (pub.fbd_sel[x])
            selected.push_back(x);
    EXPECT_EQ(selected, (std::vector<int32_t>{3, 7}));
    EXPECT_EQ(v.vergrid.cell(firstcol(1) + 2, pickrow).shapecolor, v.vergrid.markpalette[2]);
    click(1, 2);
    EXPECT_EQ(picks(1), strings{"7"});
    EXPECT_EQ(pub.fbd_sel[3], 0);

    v.vergrid.datainfo.items[1].str_b = "z_num1\\(";
    EXPECT_FALSE(click(1, 4).repaint);
    EXPECT_EQ(notes.messages, strings{"函数指标有误!"});
    fill();
    EXPECT_EQ(picks(1), strings{"7"}) << "nothing saved";
    notes.messages.clear();
    const tpickresult un = click(1, 6);
    EXPECT_TRUE(un.unpicked) << "the pick-to-filter window closes";
    EXPECT_FALSE(un.repaint || un.trendpick);
    EXPECT_EQ(notes.messages, strings{"函数指标有误!"});
    fill();
    EXPECT_EQ(picks(1), strings{"7"}) << "the unpicked cell comes back at the next painting";

    v.vergrid.datainfo.items[1].str_b = "z_num1\\2";
    v.vergrid.datainfo.items[1].i_qz_from = 1999;
    EXPECT_FALSE(click(1, 3).repaint) << "2002 has no selection flag";
}

TEST_F(verpicktest, DrawRowsSelectTheirDraw)
{
    v.vergrid.toprow = 2;
    EXPECT_TRUE(verclick(v, 3, v.vergrid.fixedrows + 1, false, "", &window).repaint);
    EXPECT_EQ(v.vergrid.selrow, 3);
    EXPECT_FALSE(verclick(v, -1, 2, true, "", &window).repaint);
}

TEST_F(verpicktest, ValueConditionsThroughTheChooser)
{
    links.tick = {1};
    ver_zq(v, 0, firstcol(0), "图A之", links);
    ASSERT_EQ(links.valuepicks.size(), 1u);
    EXPECT_EQ(links.valuepicks[0].items, (strings{"0= 奇", "1= 偶"}));
    EXPECT_EQ(links.valuepicks[0].name, "图A之和值奇偶");
    ASSERT_EQ(pub.selfzb_count, 1);
    EXPECT_EQ(pub.selfzb_list[1].code, "jo(z_hz)");
    EXPECT_EQ(pub.selfzb_list[1].values, std::vector<int32_t>{1});
    EXPECT_EQ(valuelisttext(pub.selfzb_list[1]), "图A之和值奇偶  取值: 1  ");
    EXPECT_EQ(notes.messages, strings{"过滤条件设置结果是：图A之和值奇偶  取值: 1  。现已成功导出到超强组号的自定义指标条件中。"
                                      "如果点击超强组号中的过滤按钮即可得到组号结果。"});
    EXPECT_EQ(adder.calls, strings{"line 图A之和值奇偶  取值: 1  "}); // the line as added, no rebuild

    tselfzbnode row{"名", "z_hz", 1, {1, 3}};
    EXPECT_EQ(valuelisttext(row), "名  取值: 1  3    容错");
    row.tolerance = 0;
    EXPECT_EQ(hitlisttext(row), "名  取值: 1 3 ");

    // 012路 items, labels, padded values, the filter page's own export.
    std::vector<std::string> items;
    titem_data_info c = vercolumn(gt_value, "z_hz", 8, 11, 6);
    EXPECT_EQ(valueitems(c, items), tvaluechoice::items);
    EXPECT_EQ(items, (strings{"0= 0路", "1= 1路", "2= 2路"}));
    c.tzstyle = 0;
    c.str_a = "甲\\乙";
    valueitems(c, items);
    EXPECT_EQ(items, (strings{"0 = 甲", "1 = 乙"}));
    c.str_a.clear();
    c.b_szws = 2;
    valueitems(c, items);
    EXPECT_EQ(items, (strings{"08", "09", "10", "11"}));
    EXPECT_EQ(checkedvalues(items, {0, 3}), (std::vector<int32_t>{8, 11}));
    c.i_qz_from = -1;
    c.i_qz_to = 2000;
    EXPECT_EQ(valueitems(c, items), tvaluechoice::toomany);
    c.i_qz_to = 2001;
    EXPECT_EQ(valueitems(c, items), tvaluechoice::none);
    c.b_szws = 0;
    EXPECT_EQ(valueitems(c, items), tvaluechoice::filterpage);

    ver_zq(v, 2, firstcol(2), "图A之", links);
    EXPECT_EQ(adder.calls.back(), "selfzb z_num1 图A之z_num1");
}

TEST_F(verpicktest, SpecialNumberConditionsAndRefusals)
{
    pub.fcount = 1;
    pub.curcp().spec_label = "蓝号";
    titem_data_info& c = v.vergrid.datainfo.items[0];
    c.str_zb = "f_num1";
    links.tick = {0};
    ver_zq(v, 0, firstcol(0), "", links);
    EXPECT_EQ(pub.lhselfzb_count, 1);
    EXPECT_EQ(pub.lhselfzb_list[1].code, "jo(f_num1)");
    EXPECT_EQ(adder.calls, strings{"fqline 和值奇偶  取值: 0  "});
    EXPECT_EQ(notes.messages.back().find("过滤条件设置结果是：和值奇偶  取值: 0  。现已成功导出到超强组号的蓝号自定义指标条件中"), 0u);
    pub.fcount = 2;
    EXPECT_EQ(conditiontable(pub, "f_num1"), 2);

    c.gridtype = gt_list;
    ver_zq(v, 0, firstcol(0), "", links);
    EXPECT_EQ(notes.messages.back(), "列表图暂不支持形成过滤条件。");
    c.gridtype = gt_trend;

    links.tick.clear(); // cancelled
    ver_zq(v, 0, firstcol(0), "", links);
    EXPECT_EQ(pub.lhselfzb_count, 1);

    pub.selfzb_count = selfzb_rows;
    links.tick = {0};
    c.str_zb = "z_hz";
    ver_zq(v, 0, firstcol(0), "", links);
    EXPECT_EQ(notes.messages.back(), condtablefull(selfzb_rows));
}

TEST_F(verpicktest, HitCountConditionsOfDistributionColumns)
{
    links.tick = {1, 2};
    links.tolerance = true;
    ver_zq(v, 1, firstcol(1), "图A之", links);
    ASSERT_EQ(links.hitpicks.size(), 1u);
    const thitcountpick& p = links.hitpicks[0];
    EXPECT_EQ(p.numbers.size(), 10u);
    EXPECT_EQ(p.numbers.front(), "1");
    EXPECT_EQ(p.counts, (strings{"0", "1", "2", "3"}));
    EXPECT_EQ(p.formulas, (strings{"z_num1", "z_num2", "z_num3"}));
    EXPECT_EQ(p.caption, "图A之分布");
    ASSERT_EQ(pub.selfzb_count, 1);
    EXPECT_EQ(pub.selfzb_list[1].values, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(hitlisttext(pub.selfzb_list[1]), "图A之分布：号码组  容错  取值: 1 2 ");
    EXPECT_EQ(adder.calls, strings{"line 图A之分布：号码组  容错  取值: 1 2 "});
    EXPECT_EQ(notes.messages.back(), "图A之分布：号码组的过滤取值已设置好,可在超强组号的自定义指标中查看");

    titem_data_info& d = v.vergrid.datainfo.items[1];
    d.str_a = "甲\\乙";
    thitcountpick q;
    ASSERT_TRUE(hitcountinput(d, "", q, notes));
    EXPECT_EQ(q.numbers, (strings{"0=甲", "1=乙"}));
    d.str_a.clear();
    d.i_qz_from = 0;
    d.i_qz_to = 2001;
    EXPECT_FALSE(hitcountinput(d, "", q, notes)) << "2002 numbers";
}

TEST_F(verpicktest, ConditionsOfGroupColumnsAndCodeLabels)
{
    titem_data_info g = vercolumn(gt_group, "z_hz", 1, 3);
    g.str_caption = "组";
    g.str_b = "z_num1\\z_num2\\z_num3\\甲$乙$丙";
    v.vergrid.datainfo.items[1] = g;
    v.vergrid.datainfo.items[1].firstcol = 40;
    const tcolcond cond = columncondition(v, 1, 41, "图A之");
    EXPECT_EQ(cond.formula, "z_num2");
    EXPECT_EQ(cond.name, "组第2列(列名:乙)");
    EXPECT_EQ(cond.prefixed, "图A之组第2列(列名:乙)");
    EXPECT_EQ(codelabel(columncondition(v, 0, firstcol(0), "图A之")), "和值奇偶的指标代码");
    EXPECT_TRUE(isnotindicator(vercolumn(gt_empty, "")));
    EXPECT_FALSE(isnotindicator(g));
    EXPECT_EQ(chartprefix(v, true), "图A之");
    EXPECT_EQ(chartprefix(v, false), "");
}

TEST_F(verpicktest, WorkbookCellsOfAllColumns)
{
    titem_data_info jo = vercolumn(gt_trend, "z_hz", 0, 9, 1);
    jo.str_caption = "和值";
    titem_data_info kd = vercolumn(gt_value, "z_kd");
    kd.str_caption = "跨度";
    titem_data_info list = vercolumn(gt_list, "");
    list.str_caption = "号码";
    tverexport sheet;
    const auto cellsof = [&sheet] {
        std::vector<std::vector<std::string>> cells;
        for (int32_t r = 0; r < sheet.rows(); ++r)
            cells.push_back(sheet.row(r));
        return cells;
    };
    ASSERT_TRUE(exportcells(pub, {jo, kd, list}, true, sheet));
    auto cells = cellsof();
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[0], (strings{"期号", "奇偶", "跨度"}));
    EXPECT_EQ(cells[1], (strings{"2024001", "偶", "4"}));
    strings b, c;
    for (int r = 2; r <= 5; ++r) {
        b.push_back(cells[r][1]);
        c.push_back(cells[r][2]);
    }
    EXPECT_EQ(b, strings(4, "奇"));
    EXPECT_EQ(c, (strings{"4", "2", "5", "3"}));

    EXPECT_FALSE(exportcells(pub, {kd, list}, false, sheet)) << "one list column alone has no formula";
    cells = cellsof();
    EXPECT_EQ(notes.messages, strings{"无权限使用该指标，或指标有误"});
    EXPECT_EQ(cells[0], (strings{"期号", "跨度", "号码"})) << "columns before the fault stay, the faulty one's header too";
    EXPECT_EQ(cells[1], (strings{"2024001", "4"}));
}

// The session's end in the walk over the draws leaves no sheet to show and says nothing.
TEST_F(verpicktest, TheSessionsEndStopsTheWorkbookCellsWithNoneLeft)
{
    titem_data_info kd = vercolumn(gt_value, "z_kd");
    kd.str_caption = "跨度";
    tverexport sheet;
    requestquit();
    const bool made = exportcells(pub, {kd}, true, sheet);
    clearquitrequest();
    EXPECT_FALSE(made);
    EXPECT_EQ(sheet.rows(), 0);
    EXPECT_TRUE(notes.messages.empty());
}

} // namespace
