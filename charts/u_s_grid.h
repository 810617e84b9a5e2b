#pragma once
// The program's own owner-drawn table. An owner fills a fixed block of cells (text, font,
// borders, background, picture, a line to another cell), sets the geometry and has the
// grid painted (charts/ui/u_s_gridpaint.h). The grid never moves data between rows: the
// owner writes the draws it shows below the fixed rows, and toprow only tells the grid
// which data row stands in the first scrollable screen row.
#include "u_gridadmin.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A colour as the settings files keep it: 0x00BBGGRR.
using tcolor = int32_t;

constexpr tcolor rgb(int r, int g, int b)
{
    return (r & 0xff) | (g & 0xff) << 8 | (b & 0xff) << 16;
}
constexpr int getrvalue(tcolor c) { return c & 0xff; }
constexpr int getgvalue(tcolor c) { return c >> 8 & 0xff; }
constexpr int getbvalue(tcolor c) { return c >> 16 & 0xff; }

constexpr tcolor clblack = rgb(0, 0, 0);
constexpr tcolor clwhite = rgb(255, 255, 255);
constexpr tcolor clred = rgb(255, 0, 0);

// Left and top inclusive, right and bottom exclusive.
struct trect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t width() const { return right - left; }
    int32_t height() const { return bottom - top; }
    bool operator==(const trect&) const = default;
};

struct tpoint {
    int32_t x = 0, y = 0;
};

// A cell of the same grid by position; col -1 refers to none.
struct tcellref {
    int32_t col = -1, row = -1;
    bool operator==(const tcellref&) const = default;
};

enum tfontstyle : uint8_t { fsbold = 1, fsitalic = 2, fsunderline = 4, fsstrikeout = 8 };

struct t_s_font {
    std::string name;
    int32_t size = 0; // points
    tcolor color = clblack;
    uint8_t style = 0; // tfontstyle bits
};

enum class tpenstyle : uint8_t { solid, dash, dot, dashdot, dashdotdot, clear };

struct t_s_pen {
    tcolor color = clblack;
    int32_t width = 0; // 0 draws the thinnest line
    tpenstyle style = tpenstyle::solid;
};

enum tpickind : uint8_t { pknone = 0, pktile = 1, pkellipse = 2, pkrectangle = 3 };

class t_s_cell {
public:
    uint8_t alignleft = 0; // 0 centred, else left-aligned 2 px from the left edge
    uint8_t tag = 0;       // the owner's flag (a picked cell); never drawn
    std::string text;
    t_s_font font;
    t_s_pen leftpen, rightpen, toppen, bottompen;
    tcolor linecolor = clblack;
    int32_t linewidth = 1;
    tcolor color = clwhite; // background
    int32_t left = 0, top = 0;     // inside the grid's bitmap, set by layout
    int32_t width = 0, height = 0; // the column's width, the row's height
    uint8_t hasline = 0;
    tcellref lineto;
    tcolor shapecolor = clwhite;
    t_s_pen shapepen;
    uint8_t pickind = pknone;
    uint8_t tileset = 0; // 0 strip 1, 1 strip 4, else strip 5
    uint8_t tileindex = 0;
    uint8_t visible = 1;
    uint8_t showborder = 1;
    uint8_t merged = 0;
    tcellref mergeto; // bottom-right cell of the merged block

    // Defaults of a fresh cell; the border pens are kept.
    void reset();
    // Content only: picture, line, text and tag.
    void clear();
    // Tile strip 1..5 that tileset chooses.
    int tilestrip() const;
};

// The columns of a vertical chart, kept on the grid for its owner.
struct tdata_info {
    static constexpr int itemcapacity = 3000;
    static constexpr int rangecapacity = 40;
    struct trange {
        int32_t first = 0, last = 0;
    };

    std::vector<titem_data_info> items = std::vector<titem_data_info>(itemcapacity);
    int32_t count = 0;
    std::array<trange, rangecapacity> ranges{};
};

constexpr int grid_maxcols = 300;
constexpr int grid_maxrows = 150;
constexpr int grid_palettesize = 11;
// Everything the grid paints lies left of this; owners keep their column widths within it.
constexpr int grid_bitmapwidth = 6000;

using tpalette = std::array<tcolor, grid_palettesize>;

// Entry k mod count of a colour table (non-negative for a negative k); the first entry
// when the table is empty.
tcolor palettecolor(const tpalette& palette, int32_t count, int64_t k);

class t_s_grid {
public:
    // At most 300 columns and 150 rows, else erangeerror.
    t_s_grid(int32_t cols, int32_t rows);

    const int32_t colcount, rowcount;
    int32_t valuepalettecount = 0;
    tpalette valuepalette{};
    int32_t palettecount = 0; // owners colour column group g with palette[g mod palettecount]
    tpalette palette{};
    int32_t textpalettecount = 0;
    tpalette textpalette{};
    int32_t markpalettecount = 0;
    tpalette markpalette{};
    tdata_info datainfo; // never read by the grid
    int32_t totalwidth = 0;
    int32_t visrows = 0;
    trect rect;
    int32_t hscroll = 0;
    int32_t toprow = 0;
    int32_t selrow = 0; // 0 = none
    int32_t markcol = -1, markrow = -1;
    int32_t datarows = 0;
    uint8_t changed = 0;
    int32_t usedcols = 0;
    int32_t drawrows = 0;
    int32_t fixedrows = 1, fixedcols = 1;

    // Cells and spare cells; an index outside the allocated block throws erangeerror.
    t_s_cell& cell(int32_t col, int32_t row);
    const t_s_cell& cell(int32_t col, int32_t row) const;
    t_s_cell& cell(const tcellref& ref) { return cell(ref.col, ref.row); }
    const t_s_cell& cell(const tcellref& ref) const { return cell(ref.col, ref.row); }
    bool hascell(int32_t col, int32_t row) const;
    bool hascell(const tcellref& ref) const { return hascell(ref.col, ref.row); }
    t_s_cell& savedcell(int32_t col);
    const t_s_cell& savedcell(int32_t col) const;

    void reset();
    void setrect(const trect& r);

    const std::string& getcelltext(int32_t col, int32_t row) const { return cell(col, row).text; }
    void setcelltext(int32_t col, int32_t row, const std::string& text) { cell(col, row).text = text; }
    int32_t getcolwidth(int32_t col) const { return cell(col, 0).width; }
    void setcolwidth(int32_t col, int32_t width);
    int32_t getrowheight(int32_t row) const { return cell(0, row).height; }
    void setrowheight(int32_t row, int32_t height);
    void setcolcolor(int32_t col, tcolor color);
    void setrowcolor(int32_t row, tcolor color);
    // A width of 0 or less leaves that side unchanged.
    void setrowborderwidths(int32_t row, int32_t top, int32_t left, int32_t bottom, int32_t right);
    void setcolborderwidths(int32_t col, int32_t top, int32_t left, int32_t bottom, int32_t right);
    void setcolborderpen(int32_t col, const t_s_pen& pen);
    void setcolvisible(int32_t col, bool flag);
    void setcolborders(int32_t col, bool flag);
    void mergeinrow(int32_t row, int32_t firstcol, int32_t lastcol);
    void mergeincol(int32_t col, int32_t firstrow, int32_t lastrow);
    void clearcells();

    void saverow(int32_t row);
    void restorerow(int32_t row);
    void clearsavedrow();

    // Positions of the cells, totalwidth, and the colours of the selected row and the
    // marked cell (written into the cells). Run by the painter before it draws.
    void layout();
    // Columns and rows that paint and hit tests walk: usedcols and drawrows, within the
    // allocated block.
    int32_t paintcols() const;
    int32_t paintrows() const;
    // Width of the fixed columns: the left of the first scrollable column.
    int32_t fixedwidth() const;
    // The cell's extent: over the whole block for a merged cell. Valid after layout.
    trect extent(int32_t col, int32_t row) const;
    // Screen cell under a point of the owner's canvas; -1 for each coordinate that hits
    // nothing. Valid after layout.
    tcellref cellatpoint(const tpoint& point) const;

private:
    void checkcol(int32_t col) const;
    void checkrow(int32_t row) const;
    // The block head..last (one row or one column) as one cell: the head shows it all.
    void merge(tcellref head, tcellref last);
    template <class F>
    void forcol(int32_t col, F f);
    template <class F>
    void forrow(int32_t row, F f);

    std::vector<t_s_cell> cells_; // column-major: cell (c, r) at c * rowcount + r
    std::vector<t_s_cell> savedrow_;
};
