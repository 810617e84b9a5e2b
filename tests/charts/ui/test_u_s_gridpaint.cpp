#include "u_s_gridpaint.h"

#include "u_selfdraw.h"
#include "ziz_qtapp.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QColor grey(128, 128, 128);

// 10 columns of 30 px and 12 rows of 20 px, painted into (20, 10)-(320, 250) of a grey
// 400 x 300 picture: 11 scrollable rows fit.
struct gridpaint : ::testing::Test {
    static constexpr trect area{20, 10, 320, 250};

    t_s_grid g{10, 12};
    t_s_gridpainter painter;
    QImage target{400, 300, QImage::Format_RGB32};

    void SetUp() override
    {
        ensureqtapp();
        for (int c = 0; c < g.colcount; ++c)
            g.setcolwidth(c, 30);
        g.usedcols = g.colcount;
        g.setrect(area);
    }

    void paint()
    {
        target.fill(grey);
        QPainter p(&target);
        painter.paint(g, p);
    }

    // Where a point of the grid's bitmap lands on the picture: the fixed columns as they
    // are, the rest shifted by the scroll (one pixel left of the fixed edge).
    QPoint screen(int bx, int by) const
    {
        const int fw = g.fixedwidth();
        const int x = bx < fw ? area.left + bx : area.left + fw + bx - (fw + g.hscroll - 1);
        return {x, area.top + by};
    }
    QColor at(int bx, int by) const { return target.pixelColor(screen(bx, by)); }

    // Pixels of the bitmap rectangle [x1, x2) x [y1, y2) that differ from colour.
    int others(int x1, int x2, int y1, int y2, const QColor& colour) const
    {
        int n = 0;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                n += at(x, y) != colour;
        return n;
    }

    QImage screenrows(int row) const { return target.copy(area.left, area.top + row * 20, area.right - area.left, 20); }
};

TEST_F(gridpaint, columns_land_in_the_rectangle_with_the_scrolled_part_shifted)
{
    for (int c = 0; c < g.colcount; ++c) {
        g.setcolcolor(c, rgb(20 * c, 100, 200));
        g.setcolborders(c, false);
    }
    paint();
    for (int c = 0; c < g.colcount; ++c)
        EXPECT_EQ(at(30 * c + 15, 50), QColor(20 * c, 100, 200)) << c;
    // With no scroll the first scrolled pixel column repeats the last fixed one.
    EXPECT_EQ(target.pixelColor(area.left + 29, 60), QColor(0, 100, 200));
    EXPECT_EQ(target.pixelColor(area.left + 30, 60), QColor(0, 100, 200));
    EXPECT_EQ(target.pixelColor(area.left + 31, 60), QColor(20, 100, 200));
    // Nothing outside the rectangle is touched.
    EXPECT_EQ(target.pixelColor(area.left - 1, 60), grey);
    EXPECT_EQ(target.pixelColor(area.right, 60), grey);
    EXPECT_EQ(target.pixelColor(100, area.bottom), grey);
    EXPECT_EQ(target.pixelColor(100, area.top - 1), grey);

    g.hscroll = 60;
    paint();
    EXPECT_EQ(target.pixelColor(area.left + 15, 60), QColor(0, 100, 200));
    EXPECT_EQ(target.pixelColor(area.left + 31, 60), QColor(60, 100, 200)); // column 3 follows column 0
    // Right of the last column the bitmap is white.
    EXPECT_EQ(target.pixelColor(area.right - 1, 60), Qt::white);
}

TEST_F(gridpaint, the_owners_canvas_state_is_kept)
{
    target.fill(grey);
    QPainter p(&target);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(QPen(Qt::red, 3));
    painter.paint(g, p);
    EXPECT_EQ(p.compositionMode(), QPainter::RasterOp_SourceXorDestination);
    EXPECT_EQ(p.pen().color(), QColor(Qt::red));
}

TEST_F(gridpaint, merged_cells_paint_once_across_their_span)
{
    const QColor green(0, 200, 0);
    for (int c = 0; c < g.colcount; ++c)
        g.cell(c, 2).color = rgb(255, 0, 0);
    g.mergeinrow(2, 1, 3);
    t_s_cell& head = g.cell(1, 2);
    head.color = rgb(0, 200, 0);
    head.text = "合并";
    for (int c = 2; c <= 3; ++c)
        g.cell(c, 2).text = "X"; // covered: never drawn
    paint();

    // Block (30, 40)-(120, 60): its left border, then green with no inner borders.
    EXPECT_EQ(at(30, 50), Qt::black);
    EXPECT_EQ(at(60, 50), green);
    EXPECT_EQ(at(90, 50), green);
    EXPECT_EQ(others(31, 120, 41, 60, QColor(255, 0, 0)), 89 * 19); // no red anywhere
    // The text is centred on the block (x 75), not on its first column (x 45).
    EXPECT_GT(others(62, 89, 41, 60, green), 10);
    EXPECT_EQ(others(31, 58, 41, 60, green), 0);
    EXPECT_EQ(others(92, 120, 41, 60, green), 0);
}

TEST_F(gridpaint, a_vertical_merge_covers_its_rows)
{
    g.mergeincol(4, 3, 6);
    g.cell(4, 3).color = rgb(0, 0, 255);
    for (int r = 4; r <= 6; ++r)
        g.cell(4, r).color = rgb(255, 0, 0);
    paint();
    EXPECT_EQ(others(121, 150, 61, 140, QColor(0, 0, 255)), 0);
}

TEST_F(gridpaint, a_line_from_a_covered_cell_is_still_drawn)
{
    g.mergeinrow(5, 0, 2);
    t_s_cell& from = g.cell(1, 5);
    from.hasline = 1;
    from.lineto = {1, 9};
    from.linecolor = rgb(255, 0, 0);
    paint();
    // From (45, 110) down to (45, 190), over the backgrounds and borders between.
    for (int y : {111, 120, 140, 160, 189})
        EXPECT_EQ(at(45, y), QColor(255, 0, 0)) << y;
    EXPECT_EQ(at(46, 150), Qt::white);
}

TEST_F(gridpaint, saved_row_survives_a_repaint)
{
    for (int c = 0; c < g.colcount; ++c) {
        t_s_cell& cell = g.cell(c, 3);
        cell.text = c < 9 ? "0" + std::to_string(c + 1) : "10";
        cell.font.color = rgb(200, 0, 0);
        cell.font.style = fsbold;
    }
    t_s_cell& shape = g.cell(2, 3);
    shape.pickind = pkellipse;
    shape.shapecolor = rgb(0, 160, 0);
    paint();
    const QImage before = screenrows(3);

    g.saverow(3);
    g.clearcells();
    paint();
    ASSERT_NE(screenrows(3), before);
    g.restorerow(3);
    paint();
    EXPECT_EQ(screenrows(3), before);
}

TEST_F(gridpaint, palette_colours_wrap_across_columns)
{
    for (int c = 0; c < g.colcount; ++c)
        g.setcolcolor(c, palettecolor(g.palette, g.palettecount, c));
    paint();
    const QColor first = toqcolor(g.palette[0]);
    EXPECT_EQ(at(15, 50), first);
    EXPECT_EQ(at(7 * 30 + 15, 50), first);
    EXPECT_EQ(at(8 * 30 + 15, 50), toqcolor(g.palette[1]));
    EXPECT_EQ(at(6 * 30 + 15, 50), toqcolor(g.palette[6]));
}

TEST_F(gridpaint, selected_row_and_marked_cell_show)
{
    for (int c = 0; c < g.colcount; ++c)
        g.cell(c, 4).text = "88";
    g.toprow = 1;
    g.selrow = 4; // screen row 1 + 4 - 1
    g.markrow = 4;
    g.markcol = 3;
    paint();
    const QColor sel(0, 128, 192);
    EXPECT_EQ(at(35, 62), Qt::white);
    EXPECT_EQ(at(35, 82), sel);
    EXPECT_EQ(at(295, 98), sel);
    // White text on the selection; red text in the marked cell.
    EXPECT_GT(others(31, 60, 81, 100, sel), 0);
    int red = 0;
    for (int y = 81; y < 100; ++y)
        for (int x = 91; x < 120; ++x)
            red += at(x, y).red() > 200 && at(x, y).green() < 100;
    EXPECT_GT(red, 0);
}

TEST_F(gridpaint, borders_follow_their_pens_and_flag)
{
    g.cell(4, 3).leftpen = {rgb(0, 0, 255), 1, tpenstyle::solid};
    g.cell(5, 3).showborder = 0;
    g.cell(5, 3).leftpen = {rgb(0, 0, 255), 1, tpenstyle::solid};
    paint();
    EXPECT_EQ(at(120, 70), QColor(0, 0, 255));
    EXPECT_EQ(at(121, 70), Qt::white);
    EXPECT_EQ(at(150, 70), Qt::white); // borders off
    EXPECT_EQ(at(150, 80), Qt::black); // the next row's own top border
}

TEST_F(gridpaint, left_aligned_text_is_clipped_to_its_cell)
{
    g.setcolcolor(2, rgb(0, 0, 255));
    g.setcolborders(2, false);
    t_s_cell& c = g.cell(1, 3);
    c.alignleft = 1;
    c.text = "123456789012345";
    paint();
    EXPECT_GT(others(32, 60, 61, 80, Qt::white), 0);
    EXPECT_EQ(others(61, 90, 61, 80, QColor(0, 0, 255)), 0);
}

TEST_F(gridpaint, tiles_come_from_the_strip_tileset_chooses)
{
    // Strip 4 with ten 18 px tiles, tile i in grey level 20 * i (its mask, tile 9, white).
    QImage strip(180, 18, QImage::Format_RGB32);
    for (int i = 0; i < 10; ++i)
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 18; ++x)
                strip.setPixelColor(18 * i + x, y, i == 9 ? QColor(Qt::white) : QColor(20 * i, 20 * i, 20 * i));
    tilestrips().strips[3] = strip;
    t_s_cell& c = g.cell(2, 3);
    c.pickind = pktile;
    c.tileset = 1;
    c.tileindex = 4;
    paint();
    freetilestrips();
    EXPECT_EQ(at(75, 70), QColor(80, 80, 80));
}

TEST_F(gridpaint, the_bitmap_is_as_high_as_a_tall_rectangle)
{
    t_s_grid tall(3, 150);
    for (int c = 0; c < 3; ++c)
        tall.setcolwidth(c, 30);
    for (int r = 0; r < 150; ++r)
        tall.setrowheight(r, 15);
    tall.usedcols = 3;
    tall.setrect({0, 0, 90, 2000});
    ASSERT_EQ(tall.visrows, 132);
    tall.setrowcolor(130, rgb(0, 0, 255));
    QImage big(90, 2000, QImage::Format_RGB32);
    big.fill(grey);
    {
        QPainter p(&big);
        painter.paint(tall, p);
    }
    EXPECT_GE(painter.bitmap().height(), 2000);
    EXPECT_EQ(big.pixelColor(45, 130 * 15 + 7), QColor(0, 0, 255));
    EXPECT_EQ(big.pixelColor(45, 1999), Qt::white);
}

} // namespace
