#include "u_zhgrid.h"

#include "u_zh.h"
#include "u_zhlines.h"

#include <algorithm>

namespace {

constexpr tcolor gridgrey = rgb(128, 128, 128);
constexpr uint8_t tiles_strip5 = 2; // tileset of tile strip 5
constexpr uint8_t tile_unticked = 0, tile_ticked = 1, tile_button = 2;
constexpr std::array<const char*, regulargrid_usedcols> headers = {"选", "指标名称", "取", "取值显示", "容错"};

void tile(t_s_cell& cell, uint8_t index)
{
    cell.pickind = pktile;
    cell.tileset = tiles_strip5;
    cell.tileindex = index;
}

// The display line grid row row shows (rows from 1), or -1 past the list.
int32_t lineat(const tzhpage& page, int32_t row)
{
    const int32_t line = std::max(page.sb_loadzb_v, 1) - 1 + row - 1;
    return row >= 1 && line < page.tloadallinfo_count ? line : -1;
}

void frame(t_s_grid& grid, const std::array<int32_t, regulargrid_usedcols>& widths)
{
    grid.clearcells();
    grid.usedcols = regulargrid_usedcols;
    grid.fixedrows = 1;
    grid.fixedcols = 1;
    for (int32_t r = 0; r < grid.rowcount; ++r)
        grid.setrowheight(r, regulargrid_rowheight);
    grid.setrect(grid.rect); // the visible rows follow the row height
    for (int32_t c = 0; c < regulargrid_usedcols; ++c) {
        grid.setcolwidth(c, c == 2 ? regulargrid_rowheight : widths[static_cast<std::size_t>(c)]);
        grid.setcolcolor(c, clwhite);
        grid.setcolborderpen(c, {gridgrey, 1, tpenstyle::solid});
        for (int32_t r = 0; r < grid.rowcount; ++r) {
            t_s_cell& cell = grid.cell(c, r);
            cell.font.size = 10;
            cell.font.color = clblack;
            cell.font.style = r == 0 ? fsbold : 0;
            cell.alignleft = r > 0 && (c == 1 || c == 3);
        }
        grid.setcelltext(c, 0, headers[static_cast<std::size_t>(c)]);
    }
    grid.setrowborderwidths(0, 4, 2, 2, 2);
    grid.setcolborderwidths(0, 0, 4, 0, 0);
    grid.setrowborderwidths(grid.paintrows() - 1, 0, 0, 2, 0);
    grid.setcolborderwidths(regulargrid_usedcols - 1, 0, 0, 0, 2);
}

} // namespace

void drawregularzb(const tzhpage& page, t_s_grid& grid, const std::array<int32_t, regulargrid_usedcols>& widths)
{
    frame(grid, widths);
    for (int32_t r = 1; r < grid.paintrows(); ++r) {
        const int32_t line = lineat(page, r);
        if (line < 0)
            continue;
        const tloadallinfo_data& shown = page.tloadallinfo[static_cast<std::size_t>(line)];
        if (shown.row < 0) {
            grid.mergeinrow(r, 0, regulargrid_usedcols - 1);
            grid.setcelltext(0, r, shown.text);
            grid.cell(0, r).font.style = fsbold;
            grid.cell(0, r).alignleft = 0;
            continue;
        }
        const tloadzbinfo_data& row = page.tloadzbinfo[static_cast<std::size_t>(shown.row)];
        tile(grid.cell(0, r), row.selected ? tile_ticked : tile_unticked);
        grid.setcelltext(1, r, row.name);
        grid.setcelltext(2, r, "取");
        tile(grid.cell(2, r), tile_button);
        grid.setcelltext(3, r, valueslist(row.values));
        tile(grid.cell(4, r), row.tolerance ? tile_ticked : tile_unticked);
    }
}

int32_t regularrowat(const tzhpage& page, int32_t col, int32_t row)
{
    if (col < 0 || col >= regulargrid_usedcols)
        return -1;
    const int32_t line = lineat(page, row);
    return line < 0 ? -1 : page.tloadallinfo[static_cast<std::size_t>(line)].row;
}

std::string regularhint(const tzhpage& page, int32_t i, int32_t col)
{
    const std::string& name = page.tloadzbinfo[static_cast<std::size_t>(i)].name;
    switch (col) {
    case 0: return "勾选此处,将" + name + "纳入过滤条件";
    case 1: return name;
    case 2: return "给" + name + "取值";
    case 3: return "显示" + name + "已取的值,点击此处可通过键盘赋值或设定范围";
    case 4: return "勾选此处,将" + name + "纳入容错范围";
    default: return {};
    }
}
