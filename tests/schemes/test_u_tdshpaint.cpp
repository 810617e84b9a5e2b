// The colours of the back-test grids, read from their texts: verdict cells, rows, the
// caption and accuracy rows, and the list items coloured by the drawn result.
#include "schemes_testing.h"
#include "u_tdshpaint.h"

namespace {

using namespace tdshcolours;

class tdshpainttest : public schemetest {
protected:
    // A grid of the tab's shape with one body row (row 1) filled from cells.
    static tfxgrid onerow(int32_t cols, const std::vector<std::pair<int32_t, std::string>>& cells)
    {
        tfxgrid g;
        g.resize(cols, 5);
        for (const auto& [c, text] : cells)
            g.cell(c, 1) = text;
        return g;
    }
    static std::vector<std::pair<std::string, trgb>> items(const tcellpaint& p)
    {
        std::vector<std::pair<std::string, trgb>> out;
        for (const tlistitem& i : p.items)
            out.emplace_back(i.text, i.colour);
        return out;
    }
};

TEST_F(tdshpainttest, MainNumberKillGridByCellAndRow)
{
    killdraws();
    ttdsh t(pub);
    const tfxgrid g = backtest(t, ttdshtab::hmsh, {"3", "z_num1", "7"}, 5);
    ASSERT_EQ(g.cell(2, 3), "01 05 07 ");
    const tcellpaint right3 = cellpaint(g, ttdshtab::hmsh, 3, 3);
    EXPECT_EQ(g.cell(3, 3), "03    正确");
    EXPECT_EQ(right3.fill, right);
    EXPECT_EQ(right3.text, righttext);
    const tcellpaint wrong = cellpaint(g, ttdshtab::hmsh, 4, 3);
    EXPECT_EQ(g.cell(4, 3), "01");
    EXPECT_EQ(wrong.fill, white);
    EXPECT_EQ(wrong.text, other);
    const tcellpaint list = cellpaint(g, ttdshtab::hmsh, 6, 3);
    EXPECT_EQ(g.cell(6, 3), " 01 03 07");
    EXPECT_TRUE(list.listcell);
    EXPECT_EQ(list.slotsample, "012");
    EXPECT_EQ(items(list), (std::vector<std::pair<std::string, trgb>>{{"01", red}, {"03", black}, {"07", red}}));
    EXPECT_EQ(list.items[2].slot, 2);
    for (int32_t row : {0, 6}) {
        EXPECT_EQ(cellpaint(g, ttdshtab::hmsh, 3, row).fill, header);
        EXPECT_EQ(cellpaint(g, ttdshtab::hmsh, 3, row).text, black);
    }
    EXPECT_EQ(cellpaint(g, ttdshtab::hmsh, 3, 7).fill, accuracy);
    EXPECT_TRUE(cellpaint(g, ttdshtab::hmsh, 3, 7).normaltext);
    const std::pair<int32_t, trgb> fixedcols[] = {{0, blue}, {1, issue}, {2, red}, {7, other}};
    for (const auto& [col, colour] : fixedcols) {
        EXPECT_EQ(cellpaint(g, ttdshtab::hmsh, col, 3).text, colour) << col;
        EXPECT_EQ(cellpaint(g, ttdshtab::hmsh, col, 3).fill, white) << col;
    }
}

TEST_F(tdshpainttest, RowBackgroundsOfThePerRowGridsAndTheBigBase)
{
    // 蓝码杀号 (ColCount 8): an all-right row is green in every cell, the list too.
    const tfxgrid lm = onerow(8, {{2, "03 "}, {3, "05    正确"}, {5, " 05"}, {6, "0"}});
    for (int32_t c = 0; c < 8; ++c)
        EXPECT_EQ(cellpaint(lm, ttdshtab::lmsh, c, 1).fill, right) << c;
    const tfxgrid lmwrong = onerow(8, {{2, "03 "}, {3, "03"}, {6, "1"}});
    EXPECT_EQ(cellpaint(lmwrong, ttdshtab::lmsh, 3, 1).fill, white);

    const std::pair<const char*, trgb> verdicts[] = {{"是", right}, {"否", white}, {"组三除外", except}, {"", white}};
    for (const auto& [verdict, fill] : verdicts) {
        const tfxgrid dd = onerow(6, {{3, verdict}, {4, "045    正确"}});
        EXPECT_EQ(cellpaint(dd, ttdshtab::ddtj, 1, 1).fill, fill) << verdict;
        EXPECT_EQ(cellpaint(dd, ttdshtab::ddtj, 4, 1).text, righttext);
        EXPECT_FALSE(cellpaint(dd, ttdshtab::ddtj, 4, 1).listcell);
    }
}

TEST_F(tdshpainttest, ListItemsOfTheCustomTailAndShapeGrids)
{
    // 自定义杀 (ColCount 9, list 6): three characters a slot, red when in the indicator value.
    const tfxgrid self = onerow(9, {{3, "5"}, {6, "  5  12 "}, {7, "1"}});
    const tcellpaint p = cellpaint(self, ttdshtab::selfsh, 6, 1);
    EXPECT_EQ(items(p), (std::vector<std::pair<std::string, trgb>>{{"  5", red}, {" 12", black}}));
    EXPECT_EQ(p.slotsample, "0123");
    EXPECT_EQ(p.items[1].slot, 1);
    EXPECT_TRUE(cellpaint(onerow(9, {{3, ""}, {6, "  5 "}}), ttdshtab::selfsh, 6, 1).items.empty())
        << "no indicator value: no list";
    // 红码杀尾 (ColCount 10, list 5): one character a slot.
    const tcellpaint tail = cellpaint(onerow(10, {{2, "1 5 7 "}, {5, " 1 3 7"}}), ttdshtab::hmsw, 5, 1);
    EXPECT_EQ(items(tail), (std::vector<std::pair<std::string, trgb>>{{"1", red}, {"3", black}, {"7", red}}));
    EXPECT_EQ(tail.slotleft, 1);
    // The shape grid (ColCount 9, list 6): words, red when the drawn shape.
    const tfxgrid shape = onerow(9, {{2, ""}, {3, "两大一小"}, {6, " 三大  两大一小 三小"}});
    const tcellpaint words = cellpaint(shape, ttdshtab::xtjs, 6, 1);
    EXPECT_EQ(items(words),
              (std::vector<std::pair<std::string, trgb>>{{"三大", black}, {"两大一小", red}, {"三小", black}}));
    EXPECT_TRUE(words.slotsample.empty());
    EXPECT_EQ(cellpaint(shape, ttdshtab::xtjs, 2, 1).text, shapedraw);
    EXPECT_EQ(cellpaint(shape, ttdshtab::xtjs, 3, 1).text, red);
    EXPECT_EQ(cellpaint(shape, ttdshtab::xtjs, 4, 1).text, red);
}

} // namespace
