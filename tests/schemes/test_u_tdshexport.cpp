// The back-test grids as worksheet cells and as text files.
#include "schemes_testing.h"
#include "u_tdshexport.h"

namespace {

class tdshexporttest : public schemetest {};

// A 蓝码杀号 grid (ColCount N + 6) of one draw row 2024005 with these formula cells.
tfxgrid lmshgrid(const std::vector<std::string>& formulas)
{
    tfxgrid g;
    g.resize(static_cast<int32_t>(formulas.size()) + 6, 5);
    g.cell(1, 1) = "2024005";
    g.cell(1, 2) = "预测期";
    for (std::size_t i = 0; i < formulas.size(); ++i) {
        g.cell(3 + static_cast<int32_t>(i), 1) = formulas[i];
        g.cell(3 + static_cast<int32_t>(i), 2) = "07";
    }
    return g;
}

TEST_F(tdshexporttest, TextLinesKeepTheFirstCharactersOfEachValue)
{
    const tfxgrid g = lmshgrid({"03    正确", "11"});
    EXPECT_EQ(exportlines(g, ttdshtab::lmsh, gridformulas(g, ttdshtab::lmsh)),
              (std::vector<std::string>{" 期 数 公式1 公式2 ", "2024005  03     11     ", "预测期   07     07     "}));
    tfxgrid wide = lmshgrid({"123"});
    EXPECT_EQ(exportlines(wide, ttdshtab::lmsh, gridformulas(wide, ttdshtab::lmsh))[1], "2024005  12     ");
    // 红码杀尾 (ColCount N + 8): one character and six blanks.
    tfxgrid tails;
    tails.resize(9, 5);
    tails.cell(1, 1) = "2024005";
    tails.cell(3, 1) = "3    正确";
    EXPECT_EQ(exportlines(tails, ttdshtab::hmsw, gridformulas(tails, ttdshtab::hmsw))[1], "2024005  3      ");
    // Formulas 1..n only: the count box may name fewer than the grid holds.
    EXPECT_EQ(exportlines(g, ttdshtab::lmsh, 1),
              (std::vector<std::string>{" 期 数 公式1 ", "2024005  03     ", "预测期   07     "}));

    const std::pair<const char*, const char*> names[] = {{"kill", "kill.txt"}, {"a.txt.bak", "a.txt.bak"},
                                                         {"a.TXT", "a.TXT.txt"}, {"b.csv", "b.csv.txt"}};
    for (const auto& [chosen, used] : names)
        EXPECT_EQ(withext(chosen, ".txt"), used);
}

TEST_F(tdshexporttest, WorksheetCellsDropTheVerdict)
{
    killdraws();
    ttdsh t(pub);
    const tfxgrid g = backtest(t, ttdshtab::hmsh, {"3", "z_num1", "7"}, 5);
    ASSERT_EQ(g.rowcount, 8);
    std::vector<std::vector<std::string>> cells;
    for (int32_t r = 0; r < g.rowcount; ++r)
        cells.push_back(xlsxrow(g, r));
    for (const auto& row : cells)
        EXPECT_EQ(row.size(), 11u);
    EXPECT_EQ(g.cell(3, 1), "03    正确");
    EXPECT_EQ(cells[1][3], "03");
    EXPECT_EQ(cells[1][2], "06 08 10 ") << "other texts as they stand";
    EXPECT_EQ(cells[0][6], "杀号列表");
}

} // namespace
