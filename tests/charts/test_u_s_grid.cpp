#include "u_s_grid.h"

#include "u_errors.h"

#include <gtest/gtest.h>

namespace {

// 10 columns of 30 px, a 30 px header row and 20 px rows, like a small trend table.
struct gridfixture : ::testing::Test {
    t_s_grid g{10, 12};

    void SetUp() override
    {
        for (int c = 0; c < g.colcount; ++c)
            g.setcolwidth(c, 30);
        g.setrowheight(0, 30);
        g.usedcols = g.colcount;
    }
};

TEST(t_s_grid, creation_sets_palettes_and_cell_defaults)
{
    const t_s_grid g(92, 40);
    EXPECT_EQ(g.valuepalettecount, 10);
    EXPECT_EQ(g.valuepalette[0], rgb(166, 202, 240));
    EXPECT_EQ(g.valuepalette[9], rgb(255, 0, 255));
    EXPECT_EQ(g.palettecount, 7);
    EXPECT_EQ(g.palette[5], g.palette[0]);
    EXPECT_EQ(g.palette[6], rgb(252, 235, 154));
    EXPECT_EQ(g.textpalettecount, 0);
    EXPECT_EQ(g.markpalettecount, 0);
    EXPECT_EQ(g.fixedrows, 1);
    EXPECT_EQ(g.fixedcols, 1);
    EXPECT_EQ(g.markcol, -1);
    EXPECT_EQ(g.markrow, -1);

    const t_s_cell& c = g.cell(91, 39);
    EXPECT_EQ(c.height, 20);
    EXPECT_EQ(c.width, 0);
    EXPECT_EQ(c.font.name, "MS Sans Serif");
    EXPECT_EQ(c.font.size, 8);
    EXPECT_EQ(c.color, clwhite);
    EXPECT_TRUE(c.visible && c.showborder && !c.merged);
    EXPECT_EQ(c.leftpen.color, clblack);
    EXPECT_EQ(c.leftpen.width, 0);
    EXPECT_EQ(c.leftpen.style, tpenstyle::solid);
    EXPECT_EQ(g.savedcell(91).height, 20);
}

TEST(t_s_grid, capacities_are_enforced)
{
    EXPECT_NO_THROW(t_s_grid(300, 150));
    EXPECT_THROW(t_s_grid(301, 10), erangeerror);
    EXPECT_THROW(t_s_grid(10, 151), erangeerror);
    EXPECT_THROW(t_s_grid(0, 10), erangeerror);
    t_s_grid g(10, 40);
    EXPECT_THROW(g.cell(10, 0), erangeerror);
    EXPECT_THROW(g.cell(0, 40), erangeerror);
    EXPECT_THROW(g.setcolwidth(-1, 5), erangeerror);
    EXPECT_THROW(g.savedcell(10), erangeerror);
}

TEST(t_s_grid, palettes_wrap)
{
    const t_s_grid g(10, 10);
    for (int k = 0; k < 30; ++k)
        EXPECT_EQ(palettecolor(g.palette, g.palettecount, k), g.palette[k % 7]) << k;
    EXPECT_EQ(palettecolor(g.valuepalette, g.valuepalettecount, 23), g.valuepalette[3]);
    EXPECT_EQ(palettecolor(g.palette, g.palettecount, -1), g.palette[6]);
    // An empty table (the text and mark tables before the owner fills them).
    EXPECT_EQ(palettecolor(g.textpalette, g.textpalettecount, 5), g.textpalette[0]);
}

TEST_F(gridfixture, setrect_fits_whole_rows_below_the_fixed_rows)
{
    struct tcase {
        int fixedrows, height, visrows;
    };
    // Header 30 px, rows 20 px, 12 rows allocated.
    constexpr tcase cases[] = {
        {1, 130, 5},   // (130 - 30) div 20
        {1, 149, 5},   // a partial row does not count
        {1, 150, 6},
        {1, 30, 0},
        {1, 20, 0},    // (20 - 30) div 20 truncates to 0
        {1, 1000, 11}, // capped at rowcount - fixedrows
        {2, 130, 4},   // (130 - 50) div 20
        {2, 1000, 10},
    };
    for (const tcase& t : cases) {
        g.fixedrows = t.fixedrows;
        g.setrect({5, 7, 105, 7 + t.height});
        EXPECT_EQ(g.visrows, t.visrows) << t.fixedrows << " " << t.height;
        EXPECT_EQ(g.drawrows, t.fixedrows + t.visrows);
        EXPECT_EQ(g.rect, (trect{5, 7, 105, 7 + t.height}));
    }
}

TEST_F(gridfixture, setrect_never_gives_negative_rows_nor_divides_by_zero)
{
    g.setrect({0, 0, 100, 5});
    EXPECT_EQ(g.visrows, 0);
    EXPECT_EQ(g.drawrows, 1);
    g.setrowheight(1, 0);
    g.setrect({0, 0, 100, 500});
    EXPECT_EQ(g.visrows, 0);
    g.fixedrows = 12;
    g.setrect({0, 0, 100, 500});
    EXPECT_EQ(g.visrows, 0);
    EXPECT_EQ(g.drawrows, 12);
}

TEST_F(gridfixture, layout_places_cells_and_sums_used_widths)
{
    g.setcolwidth(2, 50);
    g.usedcols = 4;
    g.setrect({0, 0, 300, 200});
    g.layout();
    EXPECT_EQ(g.cell(3, 0).left, 110);
    EXPECT_EQ(g.cell(3, 5).left, 110);
    EXPECT_EQ(g.cell(0, 2).top, 50);
    EXPECT_EQ(g.cell(7, 2).top, 50);
    EXPECT_EQ(g.totalwidth, 140);
    EXPECT_EQ(g.fixedwidth(), 30);
    g.fixedcols = 3;
    EXPECT_EQ(g.fixedwidth(), 110);
    // Every used column fixed: all of them.
    g.fixedcols = 4;
    EXPECT_EQ(g.fixedwidth(), 140);
}

TEST_F(gridfixture, selected_row_and_marked_cell_colour_only_when_on_screen)
{
    struct tcase {
        int toprow, selrow, markrow, screenrow; // -1: nothing coloured
    };
    constexpr tcase cases[] = {
        {0, 0, 0, -1},   // selrow 0 is none, even with toprow 0
        {0, 3, 3, 4},
        {5, 5, 5, 1},
        {5, 4, 4, -1},   // above the window
        {5, 10, 10, 6},  // last visible row (visrows 6)
        {5, 11, 11, -1}, // below the window
    };
    for (const tcase& t : cases) {
        g.reset();
        SetUp();
        g.setrect({0, 0, 300, 150}); // 6 scrollable rows
        g.toprow = t.toprow;
        g.selrow = t.selrow;
        g.markrow = t.markrow;
        g.markcol = 2;
        g.layout();
        for (int r = 0; r < g.rowcount; ++r) {
            const bool sel = r == t.screenrow;
            EXPECT_EQ(g.cell(0, r).color, sel ? rgb(0, 128, 192) : clwhite) << t.selrow << " row " << r;
            EXPECT_EQ(g.cell(9, r).font.color, sel ? clwhite : clblack);
            // The mark is written after the selection.
            EXPECT_EQ(g.cell(2, r).font.color, sel ? clred : clblack);
        }
    }
}

TEST_F(gridfixture, a_mark_outside_the_used_columns_is_ignored)
{
    g.setrect({0, 0, 300, 150});
    g.markrow = 2;
    g.markcol = -1;
    EXPECT_NO_THROW(g.layout());
    g.markcol = 10;
    EXPECT_NO_THROW(g.layout());
}

TEST_F(gridfixture, cellatpoint_keeps_fixed_columns_still_while_scrolling)
{
    g.fixedcols = 2;
    g.setrect({10, 5, 160, 145}); // 150 px wide, header 30, 5 rows of 20
    g.hscroll = 95;
    g.layout();
    struct tcase {
        int x, y, col, row;
    };
    constexpr tcase cases[] = {
        {10, 5, 0, 0},    // top-left corner of the rectangle
        {39, 34, 0, 0},
        {40, 35, 1, 1},   // fixed column 1, whatever hscroll
        {69, 54, 1, 1},
        {70, 55, 5, 2},   // dx 60 + 95 = 155 lies in column 5 (150..179)
        {155, 134, 8, 5}, // dx 145 + 95 = 240; the last drawn row ends at y 130
        {9, 20, -1, 0},   // left of the rectangle
        {20, 4, 0, -1},   // above it
        {20, 145, 0, -1}, // below the drawn rows
    };
    for (const tcase& t : cases) {
        const tcellref hit = g.cellatpoint({t.x, t.y});
        EXPECT_EQ(hit, (tcellref{t.col, t.row})) << t.x << "," << t.y;
    }
}

TEST_F(gridfixture, a_point_right_of_the_last_column_hits_no_column)
{
    g.usedcols = 6; // totalwidth 180
    g.setrect({0, 0, 400, 150});
    g.hscroll = 40;
    g.layout();
    EXPECT_EQ(g.cellatpoint({139, 40}).col, 5); // 139 + 40 = 179
    EXPECT_EQ(g.cellatpoint({140, 40}), (tcellref{-1, 1}));
    EXPECT_EQ(g.cellatpoint({399, 40}).col, -1);
}

TEST_F(gridfixture, merges_hide_the_covered_cells_and_span_the_block)
{
    g.mergeinrow(2, 1, 3);
    g.mergeincol(5, 1, 4);
    g.setrect({0, 0, 300, 200});
    g.layout();
    EXPECT_TRUE(g.cell(1, 2).merged);
    EXPECT_EQ(g.cell(1, 2).mergeto, (tcellref{3, 2}));
    EXPECT_TRUE(g.cell(1, 2).visible);
    EXPECT_FALSE(g.cell(2, 2).visible);
    EXPECT_FALSE(g.cell(3, 2).visible);
    EXPECT_TRUE(g.cell(4, 2).visible);
    EXPECT_EQ(g.extent(1, 2), (trect{30, 50, 120, 70}));
    EXPECT_EQ(g.extent(5, 1), (trect{150, 30, 180, 110}));
    EXPECT_EQ(g.extent(2, 2), (trect{60, 50, 90, 70}));
    // A reversed span changes nothing.
    EXPECT_THROW(g.mergeinrow(6, 4, 3), erangeerror);
    EXPECT_TRUE(g.cell(4, 6).visible);
    EXPECT_FALSE(g.cell(4, 6).merged);

    g.clearcells();
    EXPECT_TRUE(g.cell(2, 2).visible);
    EXPECT_FALSE(g.cell(1, 2).merged);
}

TEST_F(gridfixture, a_merge_past_the_drawn_rows_still_gets_its_extent)
{
    g.mergeincol(0, 1, 11);
    g.setrect({0, 0, 300, 70}); // 2 scrollable rows drawn
    g.layout();
    EXPECT_EQ(g.extent(0, 1).bottom, 30 + 11 * 20);
}

TEST_F(gridfixture, clearcells_clears_content_and_keeps_styling)
{
    t_s_cell& c = g.cell(3, 4);
    c.text = "05";
    c.tag = 1;
    c.pickind = pktile;
    c.hasline = 1;
    c.visible = 0;
    c.color = rgb(1, 2, 3);
    c.font.size = 12;
    c.bottompen.width = 3;
    g.clearcells();
    EXPECT_EQ(c.text, "");
    EXPECT_EQ(c.tag, 0);
    EXPECT_EQ(c.pickind, pknone);
    EXPECT_EQ(c.hasline, 0);
    EXPECT_EQ(c.visible, 1);
    EXPECT_EQ(c.color, rgb(1, 2, 3));
    EXPECT_EQ(c.font.size, 12);
    EXPECT_EQ(c.bottompen.width, 3);
    EXPECT_EQ(c.width, 30);
}

TEST_F(gridfixture, border_width_setters_leave_sides_of_zero_or_less)
{
    g.setrowborderwidths(3, 2, 0, -1, 4);
    const t_s_cell& c = g.cell(7, 3);
    EXPECT_EQ(c.toppen.width, 2);
    EXPECT_EQ(c.leftpen.width, 0);
    EXPECT_EQ(c.bottompen.width, 0);
    EXPECT_EQ(c.rightpen.width, 4);
    EXPECT_EQ(g.cell(7, 4).toppen.width, 0);

    g.setcolborderwidths(5, 0, 3, 0, 0);
    EXPECT_EQ(g.cell(5, 11).leftpen.width, 3);
    EXPECT_EQ(g.cell(5, 11).toppen.width, 0);

    g.setcolborderpen(6, {rgb(9, 9, 9), 2, tpenstyle::dot});
    for (const t_s_pen* p : {&g.cell(6, 0).leftpen, &g.cell(6, 11).rightpen, &g.cell(6, 5).toppen, &g.cell(6, 5).bottompen})
        EXPECT_EQ(p->style, tpenstyle::dot);
}

TEST_F(gridfixture, saved_row_survives_clearing_and_layout)
{
    for (int c = 0; c < g.colcount; ++c) {
        t_s_cell& cell = g.cell(c, 3);
        cell.text = std::to_string(c);
        cell.tag = uint8_t(c % 2);
        cell.pickind = pkellipse;
        cell.shapecolor = rgb(c, 0, 0);
        cell.shapepen.style = tpenstyle::dash;
        cell.tileset = 1;
        cell.tileindex = uint8_t(c);
        cell.font.style = fsbold;
        cell.color = rgb(0, 0, 200);
        cell.toppen.width = 5;
    }
    g.saverow(3);
    g.clearcells();
    g.setrect({0, 0, 300, 200});
    g.selrow = 1;
    g.layout(); // a repaint's layout writes colours, never the saved row
    g.restorerow(6);
    for (int c = 0; c < g.colcount; ++c) {
        const t_s_cell& cell = g.cell(c, 6);
        EXPECT_EQ(cell.text, std::to_string(c));
        EXPECT_EQ(cell.tag, c % 2);
        EXPECT_EQ(cell.pickind, pkellipse);
        EXPECT_EQ(cell.shapecolor, rgb(c, 0, 0));
        EXPECT_EQ(cell.shapepen.style, tpenstyle::dash);
        EXPECT_EQ(cell.tilestrip(), 4);
        EXPECT_EQ(cell.tileindex, c);
        EXPECT_EQ(cell.font.style, fsbold);
        // Background and borders stay the row's own.
        EXPECT_EQ(cell.color, clwhite);
        EXPECT_EQ(cell.toppen.width, 0);
    }
    g.clearsavedrow();
    g.restorerow(6);
    EXPECT_EQ(g.cell(4, 6).text, "");
    EXPECT_EQ(g.cell(4, 6).pickind, pknone);
    EXPECT_EQ(g.cell(4, 6).font.style, fsbold);
}

TEST(t_s_cell, tile_strip_follows_tileset)
{
    t_s_cell c;
    constexpr std::pair<uint8_t, int> cases[] = {{0, 1}, {1, 4}, {2, 5}, {255, 5}};
    for (const auto& [set, strip] : cases) {
        c.tileset = set;
        EXPECT_EQ(c.tilestrip(), strip);
    }
}

TEST(t_s_grid, reset_restores_every_default)
{
    t_s_grid g(4, 4);
    g.fixedrows = 3;
    g.hscroll = 9;
    g.selrow = 2;
    g.datainfo.count = 7;
    g.cell(1, 1).visible = 0;
    g.cell(1, 1).height = 40;
    g.savedcell(2).text = "x";
    g.reset();
    EXPECT_EQ(g.fixedrows, 1);
    EXPECT_EQ(g.hscroll, 0);
    EXPECT_EQ(g.selrow, 0);
    EXPECT_EQ(g.datainfo.count, 0);
    EXPECT_TRUE(g.cell(1, 1).visible);
    EXPECT_EQ(g.cell(1, 1).height, 20);
    EXPECT_EQ(g.savedcell(2).text, "");
}

} // namespace
