#pragma once
// The common-indicator table of the number-group page as a self-drawn grid: five columns
// (选, 指标名称, 取, 取值显示, 容错), one line of the page's display list per grid row from
// the vertical scroll position on, and what the mouse over a cell means.
#include "u_s_grid.h"

#include <array>
#include <cstdint>
#include <string>

struct tzhpage;

constexpr int32_t regulargrid_cols = 10, regulargrid_rows = 40;
constexpr int32_t regulargrid_rowheight = 22;
constexpr int32_t regulargrid_usedcols = 5;

// The texts whose widths make the columns, measured by the window in its font.
inline constexpr std::array<const char*, regulargrid_usedcols> regulargrid_widthtexts = {
    " 选择 ", "除3余0号码个数遗漏值     ", "", " 0 1 2 3 4 5 6 7 8 9              ", " 容错 "};

// Fills the grid from the page: headers, borders, and the display lines from sb_loadzb_v on.
// widths: the columns' widths in pixels (column 2 is made square). The grid's rectangle is
// set by its view; the row heights are set here, so the visible rows follow from both.
void drawregularzb(const tzhpage& page, t_s_grid& grid, const std::array<int32_t, regulargrid_usedcols>& widths);

// The common indicator (index into tloadzbinfo) under screen cell (col, row) of the grid, or
// -1 for the header, a group header, a line past the end or no cell.
int32_t regularrowat(const tzhpage& page, int32_t col, int32_t row);

// The hint over column col of common indicator i.
std::string regularhint(const tzhpage& page, int32_t i, int32_t col);
