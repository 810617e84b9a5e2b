// 形态走势 and 形态图表: shape formulas, state names and legends, the rows of the shape
// table with their symbol colours, and a shape handed on as a condition.
#include "u_zbzhxt.h"

#include "analysis_testing.h"
#include "u_public.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

namespace {

class zbzhxt : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    tfakeadder adder;

    void SetUp() override
    {
        usekind(pub, {"测试", 3, 1, 20, 0, 0, 0, 0, 1, "红球", "蓝球"});
        pub.zcount = 3;
        pub.fcount = 0;
        filldraws(pub.workdm, {{1, 2, 3}, {5, 12, 8}}, 2024001);
        pub.zhadder = &adder;
    }
};

TEST_F(zbzhxt, FormulasStatesAndLegends)
{
    const std::vector<std::string> codes{"z_num1", "z_num2", "z_num3"};
    EXPECT_EQ(zbzhxt_formula(codes, false, 9), "e_2zbxt(z_num1,z_num2,9)");
    EXPECT_EQ(zbzhxt_formula(codes, true, 0), "e_3zbxt(z_num1,z_num2,z_num3,0)");
    EXPECT_EQ(zbzhxt_formula(codes, true, 22 + 5), "e_3zbxt(z_num1,z_num2,z_num3,27)");
    EXPECT_EQ(xt_morekinds[5], std::string("跨度值"));
    EXPECT_EQ(zbzhxt_legend(9, false),
              "      0=  两0路      1=  一0路一1路      2=  一0路一2路      3=  两1路      4=  一1路一2路      5=  两2路");
    EXPECT_EQ(zbzhxt_legend(27, true), "");
    EXPECT_EQ(xt_stateitems(2, false), (std::vector<std::string>{"0=  质质", "1=  质合", "2=  合质", "3=  合合"}));
    const struct {
        int32_t kind;
        bool three;
        std::size_t states;
    } counts[] = {{0, false, 4}, {1, false, 3}, {8, false, 9}, {9, false, 6},
                  {0, true, 8},  {1, true, 4},  {8, true, 27}, {9, true, 10}, {38, true, 0}};
    for (const auto& c : counts)
        EXPECT_EQ(xt_statenames(c.kind, c.three).size(), c.states) << c.kind;
    EXPECT_EQ(xt_statenames(7, true)[4], "一大一中一小");
    // Each shape column stands for its 单选 kind; other columns for none.
    EXPECT_EQ(zhxtdb_columnkind(4, false), 0);
    EXPECT_EQ(zhxtdb_columnkind(5, false), 2);
    EXPECT_EQ(zhxtdb_columnkind(5, true), 0);
    EXPECT_EQ(zhxtdb_columnkind(15, true), 20);
    for (int32_t c : {0, 1, 3, 15})
        EXPECT_EQ(zhxtdb_columnkind(c, false), -1) << c;
}

TEST_F(zbzhxt, TheTableShowsNumbersValuesAndColouredStates)
{
    tzhxtdb table;
    ASSERT_TRUE(fillzhxtdb(pub, {"z_num1", "z_num2", "z_num3"}, true, "2024001", "2024002", table));
    ASSERT_EQ(table.rowcount(), 3);
    EXPECT_EQ(table.fixed, 5);
    EXPECT_EQ(table.cell(0, 5), "奇偶");
    EXPECT_EQ(table.columncount(), 16);
    std::vector<std::string> row;
    for (int32_t c = 0; c < table.columncount(); ++c)
        row.push_back(table.cell(2, c));
    EXPECT_EQ(row[0], "2024002");
    EXPECT_EQ(row[1], "05 12 08 ");
    EXPECT_EQ((std::vector<std::string>{row[2], row[3], row[4]}), (std::vector<std::string>{"5", "12", "8"}));
    EXPECT_EQ(row[5], "奇偶偶");
    EXPECT_EQ(row[6], "质合合");
    EXPECT_EQ(xt_symbolclasses(row[5]), (std::vector<int32_t>{2, 1, 1})); // red, green, green
    EXPECT_EQ(xt_symbolclasses(row[6]), (std::vector<int32_t>{0, 2, 2})); // blue, red, red
    EXPECT_EQ(xt_symbols("012"), (std::vector<std::string>{"0", "1", "2"}));

    // Two indicators: four fixed columns; special numbers follow a "-".
    pub.fcount = 1;
    filldraws(pub.workdm, {{1, 5, 10, 3}}, 2024001);
    ASSERT_TRUE(fillzhxtdb(pub, {"z_num1", "z_num2"}, false, "2024001", "2024001", table));
    EXPECT_EQ(table.fixed, 4);
    EXPECT_EQ(table.cell(1, 1), "01 05 10 -03 ");
    EXPECT_EQ(table.cell(1, 4), "奇奇");
}

TEST_F(zbzhxt, BadCodesAndRangesEndTheTable)
{
    tzhxtdb table;
    const struct {
        std::vector<std::string> codes;
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        {{"z_num1", "z_num2", ""}, "2024001", "2024002", "第三个公式有误"},
        {{"", "z_num2", "z_num3"}, "2024001", "2024002", "第一个公式有误"},
        {{"z_num1", "x(", "z_num3"}, "2024001", "2024002", "第二个公式有误"},
    };
    for (const auto& c : cases) {
        notes.messages.clear();
        EXPECT_FALSE(fillzhxtdb(pub, c.codes, true, c.from, c.to, table));
        EXPECT_EQ(notes.messages, (std::vector<std::string>{c.message}));
        // The rows of the range are set up and stay empty.
        ASSERT_EQ(table.rowcount(), 3);
        EXPECT_EQ(table.cell(0, 0), "期数");
        EXPECT_EQ(table.cell(1, 0), "");
        EXPECT_EQ(table.cell(2, 1), "");
    }
}

// A start after the end gives as many rows as the pickers' item indexes span, |to − from + 1|,
// filled from the start issue on until the draws end; the rows past the last draw stay empty.
TEST_F(zbzhxt, AReversedRangeCountsItsRowsFromTheStartIssue)
{
    filldraws(pub.workdm, {{1, 2, 3}, {5, 12, 8}, {2, 4, 6}, {7, 9, 11}, {3, 6, 9}, {1, 4, 7}}, 2024001);
    const struct {
        const char *from, *to;
        std::vector<std::string> issues;
    } cases[] = {{"2024004", "2024001", {"2024004", "2024005"}},  // |1 − 4 + 1| = 2
                 {"2024005", "2024001", {"2024005", "2024006", ""}}, // 3 rows, the draws end after two
                 {"2024002", "2024001", {}},                      // |1 − 2 + 1| = 0: the header alone
                 {"2024002", "2024003", {"2024002", "2024003"}}}; // in order, as before
    for (const auto& c : cases) {
        tzhxtdb table;
        notes.messages.clear();
        EXPECT_TRUE(fillzhxtdb(pub, {"z_num1", "z_num2", "z_num3"}, true, c.from, c.to, table)) << c.from;
        EXPECT_TRUE(notes.messages.empty());
        std::vector<std::string> issues;
        for (int32_t r = 1; r < table.rowcount(); ++r)
            issues.push_back(table.cell(r, 0));
        EXPECT_EQ(issues, c.issues) << c.from << " " << c.to;
        EXPECT_EQ(table.rowcount(), int32_t(c.issues.size()) + 1);
    }
}

TEST_F(zbzhxt, AShapeConditionBecomesOneSelfDefinedRow)
{
    ASSERT_TRUE(xt_addcond(pub, "质合形态", "e_2zbxt(z_num1,z_num2,2)", {1, 2}, true));
    ASSERT_EQ(pub.selfzb_count, 1);
    const tselfzbnode& row = pub.selfzb_list[1];
    EXPECT_EQ(row.name, "质合形态");
    EXPECT_EQ(row.code, "e_2zbxt(z_num1,z_num2,2)");
    EXPECT_EQ(row.values, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(row.tolerance, 1);
    ASSERT_EQ(adder.lines.size(), 1u);
    EXPECT_EQ(adder.lines[0].second, "质合形态  容错  取值: 1  2  ");
    EXPECT_EQ(adder.places, (std::vector<tzhplace>{tzhplace::selfzb}));
    EXPECT_EQ(notes.messages.back(), "指标组合形态设置条件现已成功导出到超强组号，可在超强组号中的自定义指标列表中查看。"
                                     "点击过滤即可得到投注结果。");
    EXPECT_EQ(xt_condline("a", {}, false), "a  取值: ");

    // A full table takes nothing more.
    pub.selfzb_count = selfzb_rows;
    notes.messages.clear();
    EXPECT_FALSE(xt_addcond(pub, "x", "e_2zbxt(z_num1,z_num2,0)", {0}, false));
    EXPECT_EQ(pub.selfzb_count, selfzb_rows);
    EXPECT_EQ(adder.lines.size(), 1u);
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(notes.messages[0], condtablefull(selfzb_rows));
}

} // namespace
