// The number-group page's condition editing without its window: the wording of every list
// line, the number choice and radios, adding, changing and deleting rows, full tables, the
// adders' rows and messages, the hints and the common-indicator grid.
#include "u_files.h"
#include "u_zhgrid.h"
#include "u_zhlines.h"
#include "zhpage_testing.h"

namespace {

using ZhEdit = tzhpagetest;

tselfcond_item hits(std::vector<int32_t> numbers, std::vector<int32_t> counts, bool rc = false, bool distinct = false)
{
    return ::hitrow(numbers, std::move(counts), rc, distinct);
}

tselfzbnode zb(const std::string& name, const std::string& code, std::vector<int32_t> values, bool rc)
{
    tselfzbnode row;
    row.name = name;
    row.code = code;
    row.values = std::move(values);
    row.tolerance = rc;
    return row;
}

TEST(ZhLines, EachWayOfFillingAListKeepsItsWording)
{
    const tselfcond_item num = hits({1, 5, 9}, {1, 2}, true);
    const tselfcond_item tail = hits({1, 3, 5}, {0}, false, true);
    const tselfcond_item tailrc = hits({1, 3, 5}, {0, 1}, true, true);
    const struct {
        std::string line, expected;
    } cases[] = {
        {showselfcondline(num), "号码组: 01 05 09 ;命中个数: 1 2 容错"},
        {addforselfcondline(num), "号码组: 01  05  09  ;命中个数: 1  2  容错"},
        {showwssetline(tail), "尾号组: 1 3 5 ;命中个数: 0 (重复号码不累加)"},
        {showwssetline(tailrc), "尾号组: 1 3 5 ;命中个数: 0 1 容错(重复号码不累加)"},
        {addforwssetline(tail), "尾号组: 1 3 5 ;命中个数: 0 (相同尾数仅计算一次)"},
        {reloadwssetline(tail, true), "尾号组: 1 3 5 ;命中个数: 0 (重复尾数不累加)"},
        {reloadwssetline(tail, false), "号码组: 1 3 5 ;命中个数: 0 (重复号码不累加)"},
        {showselfzbline(zb("甲", "a1", {10, 11}, true)), "甲 容错 取值: 10 11 "},
        {showselfzbline(zb("", "z_hz", {20}, false)), "z_hz 取值: 20 "},
        {showselfzbline(zb("E|0-1,K-A{[甲],[乙]},容错", "combine_cond(in(a1,10),0,1)", {1}, true)),
         "E|0-1,K-A{[甲],[乙]},容错"},
        {showfqselfzbline(zb("E|x", "f_num1", {1}, false)), "E|x 取值: 1 "},
        {addselfzbline("和值", true, {20, 21, 22}), "和值 容错 取值: 20 21 22 "},
        {modifyselfzbline("", "z_hz", true, {3}), "z_hz  容错 取值: 3 "},
        {showwssetline(hits({0, 5}, {})), "尾号组: 0 5 ;命中个数: "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.line, c.expected);
}

TEST_F(ZhEdit, TheNumberChoiceSetsExactlyTheHighlightedFlags)
{
    page_(1, 10, 3, true);
    std::vector<bool> picked(11);
    picked[2] = picked[5] = picked[9] = true;
    page->setnumflags(false, picked);
    for (int32_t n = 1; n <= 10; ++n)
        EXPECT_EQ(page->zsel[static_cast<std::size_t>(n)] != 0, n == 2 || n == 5 || n == 9) << n;
    EXPECT_EQ(page->m_zqkxhm, "02 05 09 ");
    EXPECT_EQ(page->m_zqdm, "");

    page->setnumflags(true, std::vector<bool>(11)); // no 胆码 at all is allowed
    EXPECT_EQ(page->m_zqdm, "");
    picked.assign(11, false);
    picked[10] = true;
    page->setnumflags(true, picked);
    EXPECT_EQ(page->m_zqdm, "10 ");
    EXPECT_EQ(page->m_zqkxhm, "02 05 09 "); // 胆码 need not be selectable
}

TEST_F(ZhEdit, TheRadiosSetTheRunButtonsAndTheRandomCount)
{
    page_(1, 10, 3, true);
    EXPECT_EQ(page->b_filter, "常规过滤 ") << "the button's own caption until a radio is clicked";
    EXPECT_FALSE(page->b_xzsgl_enabled);
    page->rb_jxzhclick();
    EXPECT_TRUE(page->rb_jxzh);
    EXPECT_EQ(page->b_filter, "机选组号");
    EXPECT_TRUE(page->b_xzsgl_enabled);
    EXPECT_TRUE(page->me_jxzh_enabled);
    EXPECT_EQ(page->me_jxzh, "10");
    page->rb_cgzhclick();
    EXPECT_FALSE(page->rb_jxzh);
    EXPECT_EQ(page->me_jxzh, "");
    EXPECT_FALSE(page->me_jxzh_enabled);
    EXPECT_EQ(page->b_filter, "常规过滤");
}

TEST_F(ZhEdit, TheValueRangeRunsOverEveryWorkingDraw)
{
    std::vector<std::vector<int32_t>> draws;
    for (int32_t v = 11; v >= 3; --v)
        draws.push_back({v, 1, 2});
    page_(1, 12, 3, false, draws);
    s.workdm.setrecno(4);
    int32_t min = 0, max = 0;
    ASSERT_TRUE(page->zbvaluerange("z_num1", min, max));
    EXPECT_EQ(min, 3);
    EXPECT_EQ(max, 11);
    EXPECT_EQ(s.workdm.recno(), 4);
    EXPECT_FALSE(page->zbvaluerange("z_num1+", min, max));
    EXPECT_EQ(notes.messages.back(), "无权限使用该指标，或指标有误");
}

TEST_F(ZhEdit, RowsAreAddedChangedAndDeletedWithTheirLines)
{
    page_(1, 10, 3, true);
    ASSERT_TRUE(page->addselfzb("", "z_hz", false, {}));
    ASSERT_TRUE(page->addselfzb("和值", "z_hz", true, {20, 21, 22}));
    EXPECT_EQ(page->lb_selfzb, (std::vector<std::string>{" 取值: ", "和值 容错 取值: 20 21 22 "}));
    EXPECT_EQ(s.selfzb_list[2].values, (std::vector<int32_t>{20, 21, 22}));

    page->modifyselfzb(1, "", true, {4});
    EXPECT_EQ(page->lb_selfzb[0], "z_hz  容错 取值: 4 ");
    EXPECT_EQ(s.selfzb_list[1].values, (std::vector<int32_t>{4}));
    EXPECT_EQ(s.selfzb_list[1].code, "z_hz");

    for (int32_t i = 1; i <= 5; ++i) {
        ASSERT_TRUE(page->addselfcond(hits({i}, {1})));
        ASSERT_TRUE(page->addwsset(hits({i}, {0})));
    }
    page->deleteselfcond({1, 3});
    page->deletewsset({1, 3});
    ASSERT_EQ(s.selfcond_count, 3);
    ASSERT_EQ(s.selfcond_ws_count, 3);
    for (int32_t r = 1; r <= 3; ++r) {
        EXPECT_EQ(s.selfcond_list[static_cast<std::size_t>(r)].numbers[0], 2 * r - 1);
        EXPECT_EQ(s.selfcond_ws_list[static_cast<std::size_t>(r)].numbers[0], 2 * r - 1);
    }
    EXPECT_EQ(page->lb_selfcond, (std::vector<std::string>{"号码组: 01 ;命中个数: 1 ", "号码组: 03 ;命中个数: 1 ",
                                                            "号码组: 05 ;命中个数: 1 "}));
    page->deleteselfcond({});
    EXPECT_EQ(s.selfcond_count, 3);

    page->modifywsset(2, hits({1, 3, 5}, {0}, false, true));
    EXPECT_EQ(page->lb_wsset[1], "尾号组: 1 3 5 ;命中个数: 0 (重复号码不累加)");
    s.curcp().ltorsz = 1;
    page->reloadwssetlist();
    EXPECT_EQ(page->lb_wsset[1], "尾号组: 1 3 5 ;命中个数: 0 (重复尾数不累加)");
    s.curcp().ltorsz = 0;
    page->reloadwssetlist();
    EXPECT_EQ(page->lb_wsset[1], "号码组: 1 3 5 ;命中个数: 0 (重复号码不累加)");
}

TEST_F(ZhEdit, AFullTableRefusesAndChangesNothing)
{
    page_(1, 10, 3, true);
    s.selfzb_count = selfzb_rows;
    page->lb_selfzb.assign(selfzb_rows, "x");
    EXPECT_FALSE(page->hasroom(tzhpage::tcondtable::selfzb));
    EXPECT_EQ(notes.messages.back(), "条件已达到2000条的上限，不能再添加。");
    EXPECT_FALSE(page->addforselfzbrow("甲", "z_hz", false, {1}));
    EXPECT_EQ(s.selfzb_count, selfzb_rows);
    EXPECT_EQ(page->lb_selfzb.size(), std::size_t(selfzb_rows));

    s.selfcond_ws_count = 255;
    EXPECT_FALSE(page->addwsset(hits({1}, {1})));
    EXPECT_EQ(notes.messages.back(), "条件已达到255条的上限，不能再添加。");
    EXPECT_TRUE(page->hasroom(tzhpage::tcondtable::wsset)); // the adders take up to 500
    EXPECT_TRUE(page->addforselfcond_wsrow(hits({1}, {1})));
    s.selfcond_ws_count = selfcond_ws_rows;
    EXPECT_FALSE(page->addforselfcond_wsrow(hits({1}, {1})));
    EXPECT_EQ(s.selfcond_ws_count, selfcond_ws_rows);

    s.selfcond_count = selfcond_rows;
    EXPECT_FALSE(page->addselfcond(hits({1}, {1})));
    EXPECT_FALSE(page->hasroom(tzhpage::tcondtable::selfcond));
    EXPECT_EQ(notes.messages.back(), "条件已达到1000条的上限，不能再添加。");

    std::vector<int32_t> fifty(50);
    std::iota(fifty.begin(), fifty.end(), 1);
    s.selfcond_count = 0;
    EXPECT_FALSE(page->addselfcond(hits(fifty, {1})));
    EXPECT_EQ(s.selfcond_count, 0);
}

TEST_F(ZhEdit, TheAddersAppendTheirRowAndSaySo)
{
    page_(1, 10, 3, true);
    ASSERT_TRUE(page->addforselfzbrow("和值", "z_hz", false, {4, 6}));
    EXPECT_EQ(page->lb_selfzb.back(), "和值 取值: 4 6 ");
    EXPECT_EQ(notes.messages.back(), "过滤条件设置结果是：和值 取值: 4 6 。现已成功导出到超强组号的自定义指标条件中。"
                                     "如果点击超强组号中的过滤按钮即可得到组号结果。");
    ASSERT_TRUE(page->addforselfcondrow(hits({1, 5}, {1})));
    EXPECT_EQ(notes.messages.back(), "过滤条件设置结果是：号码组: 01  05  ;命中个数: 1  。现已成功导出到超强组号的出号设置条件列表中");
    ASSERT_TRUE(page->addforselfcond_wsrow(hits({3}, {1}, true, true)));
    EXPECT_EQ(notes.messages.back(), "尾号设置过滤条件：尾号组: 3 ;命中个数: 1 容错(相同尾数仅计算一次)。现已成功导出到超强组号的尾号设置中");

    s.fcount = 1;
    s.curcp().spec_label = "蓝号";
    ASSERT_TRUE(page->addforfqselfzbrow("蓝号奇偶", "f_num1%2", true, {1}));
    EXPECT_EQ(s.lhselfzb_count, 1);
    EXPECT_EQ(s.lhselfzb_list[1].name, "蓝号奇偶");
    EXPECT_EQ(page->lb_lhgl_selfzb, (std::vector<std::string>{"蓝号奇偶 容错 取值: 1 "}));
    EXPECT_EQ(notes.messages.back(), "过滤条件设置结果是：蓝号奇偶 容错 取值: 1 。现已成功导出到超强组号的蓝号自定义指标条件中。"
                                     "如果点击超强组号中的过滤按钮即可得到组号结果。");
    EXPECT_EQ(page->lhselfzbhint(0), "该指标代码是：f_num1%2");
    EXPECT_EQ(page->lhselfzbhint(1), "");
    s.fcount = 2;
    ASSERT_TRUE(page->addforfqselfzbrow("后区和", "f_num1+f_num2", false, {3}));
    EXPECT_EQ(s.fqselfzb_count, 1);
    EXPECT_EQ(page->lb_fqgl_selfzb.size(), 1u);
    page->lb_fqgl_selfzb.clear();
    page->showfqselfzblist();
    EXPECT_EQ(page->lb_fqgl_selfzb, (std::vector<std::string>{"后区和 取值: 3 "}));
}

TEST_F(ZhEdit, TheListHintNamesTheLineAndItsPlace)
{
    page_(1, 10, 3, true);
    EXPECT_TRUE(page->addselfzb("甲", "z_hz", false, {1}));
    EXPECT_TRUE(page->addselfzb("乙", "z_kd", false, {2}));
    EXPECT_EQ(page->selfzbhint(1), "乙 取值: 2 \n当前行:2 总行数:2");
    EXPECT_EQ(page->selfzbhint(2), "");
    EXPECT_EQ(page->selfzbhint(-1), "");
}

class ZhGrid : public tzhpagetest {
protected:
    t_s_grid grid{regulargrid_cols, regulargrid_rows};
    static constexpr std::array<int32_t, regulargrid_usedcols> widths = {40, 160, 22, 200, 40};

    void SetUp() override
    {
        page_(1, 10, 3, true);
        EXPECT_TRUE(savetextlines(dir.file("database/zhzbcollect_p30.zbc"),
                      {"<<<形态", "奇数个数 z_jsgs", "跨度 z_kd", "<<<和值", "和值 z_hz", "尾和 z_hw"}));
        page->zbsetchanged();
        grid.setrect({0, 0, 600, 22 * 4}); // the header and three lines
        drawregularzb(*page, grid, widths);
    }
};

TEST_F(ZhGrid, TheLinesFromTheScrollPositionFillTheRows)
{
    EXPECT_EQ(grid.paintrows(), 4);
    EXPECT_EQ(grid.getcelltext(0, 0), "选");
    EXPECT_EQ(grid.getcelltext(3, 0), "取值显示");
    EXPECT_EQ(grid.getcelltext(0, 1), "形态"); // a group header across the five columns
    EXPECT_TRUE(grid.cell(0, 1).merged);
    EXPECT_EQ(grid.getcelltext(1, 2), "奇数个数");
    EXPECT_EQ(grid.cell(0, 2).pickind, pktile);
    EXPECT_EQ(grid.cell(0, 2).tilestrip(), 5);
    EXPECT_EQ(grid.cell(0, 2).tileindex, 0);
    EXPECT_EQ(grid.cell(2, 2).tileindex, 2);
    EXPECT_EQ(grid.getcolwidth(2), regulargrid_rowheight);
    EXPECT_EQ(regularrowat(*page, 0, 0), -1);
    EXPECT_EQ(regularrowat(*page, 0, 1), -1);
    EXPECT_EQ(regularrowat(*page, 4, 3), 1);
    EXPECT_EQ(regularrowat(*page, 5, 3), -1);

    page->toggleregular(1, 0);
    page->toggleregular(1, 4);
    page->setregularvalues(1, {2, 3});
    page->tc_regularchange(1);
    EXPECT_EQ(page->sb_loadzb_v, 4);
    drawregularzb(*page, grid, widths);
    EXPECT_EQ(grid.getcelltext(0, 1), "和值");
    EXPECT_EQ(grid.getcelltext(1, 2), "和值");
    EXPECT_EQ(regularrowat(*page, 0, 3), 3);
    page->sb_loadzb_v = 2;
    drawregularzb(*page, grid, widths);
    EXPECT_EQ(grid.getcelltext(1, 2), "跨度");
    EXPECT_EQ(grid.cell(0, 2).tileindex, 1);
    EXPECT_EQ(grid.cell(4, 2).tileindex, 1);
    EXPECT_EQ(grid.getcelltext(3, 2), "2 3 ");
    page->sb_loadzb_v = 5;
    drawregularzb(*page, grid, widths);
    EXPECT_EQ(regularrowat(*page, 0, 2), 3);
    EXPECT_EQ(regularrowat(*page, 0, 3), -1); // past the last line
    EXPECT_EQ(grid.getcelltext(1, 3), "");
}

TEST_F(ZhGrid, TheHintSaysWhatAClickDoes)
{
    const struct {
        int32_t col;
        std::string hint;
    } cases[] = {
        {0, "勾选此处,将跨度纳入过滤条件"},
        {1, "跨度"},
        {2, "给跨度取值"},
        {3, "显示跨度已取的值,点击此处可通过键盘赋值或设定范围"},
        {4, "勾选此处,将跨度纳入容错范围"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(regularhint(*page, 1, c.col), c.hint);
}

} // namespace
