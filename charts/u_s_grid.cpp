#include "u_s_grid.h"

#include "u_errors.h"

#include <algorithm>
#include <utility>

namespace {

constexpr tcolor valuecolors[] = {
    rgb(166, 202, 240), rgb(255, 142, 98), rgb(0, 255, 0),   rgb(255, 255, 0), rgb(222, 142, 253),
    rgb(204, 255, 128), rgb(0, 128, 0),    rgb(255, 255, 255), rgb(125, 3, 171), rgb(255, 0, 255),
};
constexpr tcolor groupcolors[] = {
    rgb(255, 228, 225), rgb(255, 202, 202), rgb(209, 221, 233), rgb(240, 254, 239),
    rgb(216, 156, 248), rgb(255, 228, 225), rgb(252, 235, 154),
};

constexpr tcolor selrowcolor = rgb(0, 128, 192);
constexpr char defaultfontname[] = "MS Sans Serif";
constexpr int32_t defaultfontsize = 8;
constexpr int32_t defaultrowheight = 20;

template <size_t n>
int32_t filltable(tpalette& palette, const tcolor (&colors)[n])
{
    std::copy(colors, colors + n, palette.begin());
    return n;
}

} // namespace

tcolor palettecolor(const tpalette& palette, int32_t count, int64_t k)
{
    const int64_t n = std::min<int64_t>(count, grid_palettesize);
    if (n <= 0)
        return palette[0];
    return palette[((k % n) + n) % n];
}

void t_s_cell::reset()
{
    alignleft = 0;
    height = defaultrowheight;
    font = t_s_font{defaultfontname, defaultfontsize, clblack, 0};
    showborder = 1;
    color = clwhite;
    visible = 1;
    merged = 0;
    mergeto = {};
    linecolor = clblack;
    linewidth = 1;
    clear();
}

void t_s_cell::clear()
{
    pickind = pknone;
    hasline = 0;
    text.clear();
    tag = 0;
}

int t_s_cell::tilestrip() const
{
    return tileset == 0 ? 1 : tileset == 1 ? 4 : 5;
}

t_s_grid::t_s_grid(int32_t cols, int32_t rows)
    : colcount(cols), rowcount(rows)
{
    if (cols < 1 || cols > grid_maxcols || rows < 1 || rows > grid_maxrows)
        throw erangeerror();
    valuepalettecount = filltable(valuepalette, valuecolors);
    palettecount = filltable(palette, groupcolors);
    cells_.resize(size_t(cols) * rows);
    savedrow_.resize(cols);
    reset();
}

bool t_s_grid::hascell(int32_t col, int32_t row) const
{
    return col >= 0 && col < colcount && row >= 0 && row < rowcount;
}

void t_s_grid::checkcol(int32_t col) const
{
    if (col < 0 || col >= colcount)
        throw erangeerror();
}

void t_s_grid::checkrow(int32_t row) const
{
    if (row < 0 || row >= rowcount)
        throw erangeerror();
}

t_s_cell& t_s_grid::cell(int32_t col, int32_t row)
{
    return const_cast<t_s_cell&>(std::as_const(*this).cell(col, row));
}

const t_s_cell& t_s_grid::cell(int32_t col, int32_t row) const
{
    checkcol(col);
    checkrow(row);
    return cells_[size_t(col) * rowcount + row];
}

t_s_cell& t_s_grid::savedcell(int32_t col)
{
    checkcol(col);
    return savedrow_[col];
}

const t_s_cell& t_s_grid::savedcell(int32_t col) const
{
    checkcol(col);
    return savedrow_[col];
}

template <class F>
void t_s_grid::forcol(int32_t col, F f)
{
    checkcol(col);
    for (int32_t r = 0; r < rowcount; ++r)
        f(cells_[size_t(col) * rowcount + r]);
}

template <class F>
void t_s_grid::forrow(int32_t row, F f)
{
    checkrow(row);
    for (int32_t c = 0; c < colcount; ++c)
        f(cells_[size_t(c) * rowcount + row]);
}

void t_s_grid::reset()
{
    fixedrows = 1;
    fixedcols = 1;
    hscroll = 0;
    toprow = 0;
    selrow = 0;
    markcol = -1;
    markrow = -1;
    datainfo.count = 0;
    for (t_s_cell& c : cells_)
        c.reset();
    for (t_s_cell& c : savedrow_)
        c.reset();
}

void t_s_grid::setrect(const trect& r)
{
    rect = r;
    const int32_t fixed = std::clamp(fixedrows, 0, rowcount);
    int32_t fixedheight = 0;
    for (int32_t row = 0; row < fixed; ++row)
        fixedheight += getrowheight(row);
    // A missing or flat first scrollable row fits no rows rather than dividing by zero.
    const int32_t rowheight = fixed < rowcount ? getrowheight(fixed) : 0;
    visrows = rowheight > 0 ? (r.height() - fixedheight) / rowheight : 0;
    visrows = std::clamp(visrows, 0, rowcount - fixed);
    drawrows = fixedrows + visrows;
}

void t_s_grid::setcolwidth(int32_t col, int32_t width)
{
    forcol(col, [width](t_s_cell& c) { c.width = width; });
}

void t_s_grid::setrowheight(int32_t row, int32_t height)
{
    forrow(row, [height](t_s_cell& c) { c.height = height; });
}

void t_s_grid::setcolcolor(int32_t col, tcolor color)
{
    forcol(col, [color](t_s_cell& c) { c.color = color; });
}

void t_s_grid::setrowcolor(int32_t row, tcolor color)
{
    forrow(row, [color](t_s_cell& c) { c.color = color; });
}

namespace {

void setborderwidths(t_s_cell& c, int32_t top, int32_t left, int32_t bottom, int32_t right)
{
    const auto set = [](t_s_pen& pen, int32_t width) {
        if (width > 0)
            pen.width = width;
    };
    set(c.toppen, top);
    set(c.leftpen, left);
    set(c.bottompen, bottom);
    set(c.rightpen, right);
}

} // namespace

void t_s_grid::setrowborderwidths(int32_t row, int32_t top, int32_t left, int32_t bottom, int32_t right)
{
    forrow(row, [=](t_s_cell& c) { setborderwidths(c, top, left, bottom, right); });
}

void t_s_grid::setcolborderwidths(int32_t col, int32_t top, int32_t left, int32_t bottom, int32_t right)
{
    forcol(col, [=](t_s_cell& c) { setborderwidths(c, top, left, bottom, right); });
}

void t_s_grid::setcolborderpen(int32_t col, const t_s_pen& pen)
{
    forcol(col, [&pen](t_s_cell& c) { c.leftpen = c.rightpen = c.toppen = c.bottompen = pen; });
}

void t_s_grid::setcolvisible(int32_t col, bool flag)
{
    forcol(col, [flag](t_s_cell& c) { c.visible = flag; });
}

void t_s_grid::setcolborders(int32_t col, bool flag)
{
    forcol(col, [flag](t_s_cell& c) { c.showborder = flag; });
}

void t_s_grid::merge(tcellref head, tcellref last)
{
    checkcol(head.col);
    checkcol(last.col);
    checkrow(head.row);
    checkrow(last.row);
    if (last.col < head.col || last.row < head.row)
        throw erangeerror();
    for (int32_t c = head.col; c <= last.col; ++c)
        for (int32_t r = head.row; r <= last.row; ++r)
            if (c != head.col || r != head.row)
                cell(c, r).visible = 0;
    t_s_cell& h = cell(head.col, head.row);
    h.merged = 1;
    h.mergeto = last;
}

void t_s_grid::mergeinrow(int32_t row, int32_t firstcol, int32_t lastcol)
{
    merge({firstcol, row}, {lastcol, row});
}

void t_s_grid::mergeincol(int32_t col, int32_t firstrow, int32_t lastrow)
{
    merge({col, firstrow}, {col, lastrow});
}

void t_s_grid::clearcells()
{
    for (t_s_cell& c : cells_) {
        c.clear();
        c.visible = 1;
        c.merged = 0;
    }
}

namespace {

// What a saved row keeps of a cell: content and font, not background or borders.
void copysaved(t_s_cell& to, const t_s_cell& from)
{
    to.text = from.text;
    to.tag = from.tag;
    to.shapecolor = from.shapecolor;
    to.shapepen = from.shapepen;
    to.pickind = from.pickind;
    to.tileset = from.tileset;
    to.tileindex = from.tileindex;
    to.font = from.font;
}

} // namespace

void t_s_grid::saverow(int32_t row)
{
    checkrow(row);
    for (int32_t c = 0; c < colcount; ++c)
        copysaved(savedrow_[c], cell(c, row));
}

void t_s_grid::restorerow(int32_t row)
{
    checkrow(row);
    for (int32_t c = 0; c < colcount; ++c)
        copysaved(cell(c, row), savedrow_[c]);
}

void t_s_grid::clearsavedrow()
{
    for (t_s_cell& c : savedrow_) {
        c.text.clear();
        c.tag = 0;
        c.pickind = pknone;
    }
}

int32_t t_s_grid::paintcols() const
{
    return std::clamp(usedcols, 0, colcount);
}

int32_t t_s_grid::paintrows() const
{
    return std::clamp(drawrows, 0, rowcount);
}

void t_s_grid::layout()
{
    // Every allocated cell gets its position, so a merged block or a line reaching past
    // the drawn rows or used columns still finds its true corner.
    int32_t x = 0;
    for (int32_t c = 0; c < colcount; ++c) {
        if (c == paintcols())
            totalwidth = x;
        for (int32_t r = 0; r < rowcount; ++r)
            cells_[size_t(c) * rowcount + r].left = x;
        x += getcolwidth(c);
    }
    if (paintcols() == colcount)
        totalwidth = x;
    int32_t y = 0;
    for (int32_t r = 0; r < rowcount; ++r) {
        for (int32_t c = 0; c < colcount; ++c)
            cells_[size_t(c) * rowcount + r].top = y;
        y += getrowheight(r);
    }

    const auto onscreen = [this](int32_t datarow) {
        const int32_t screen = fixedrows + datarow - toprow;
        return datarow - toprow >= 0 && datarow - toprow < visrows && screen < rowcount ? screen : -1;
    };
    if (const int32_t r = selrow != 0 ? onscreen(selrow) : -1; r >= 0)
        for (int32_t c = 0; c < paintcols(); ++c) {
            cell(c, r).color = selrowcolor;
            cell(c, r).font.color = clwhite;
        }
    if (const int32_t r = markrow > 0 ? onscreen(markrow) : -1; r >= 0 && markcol >= 0 && markcol < paintcols())
        cell(markcol, r).font.color = clred;
}

int32_t t_s_grid::fixedwidth() const
{
    // With every used column fixed, the fixed part is all of them.
    const int32_t c = std::clamp(fixedcols, 0, paintcols());
    return c < paintcols() ? cell(c, 0).left : totalwidth;
}

trect t_s_grid::extent(int32_t col, int32_t row) const
{
    const t_s_cell& c = cell(col, row);
    if (c.merged && hascell(c.mergeto)) {
        const t_s_cell& to = cell(c.mergeto);
        return {c.left, c.top, to.left + to.width, to.top + to.height};
    }
    return {c.left, c.top, c.left + c.width, c.top + c.height};
}

tcellref t_s_grid::cellatpoint(const tpoint& point) const
{
    const int32_t dx = point.x - rect.left;
    const int32_t x = dx < fixedwidth() ? dx : dx + hscroll;
    const int32_t y = point.y - rect.top;
    tcellref hit;
    for (int32_t c = 0; c < paintcols() && hit.col < 0; ++c) {
        const t_s_cell& head = cell(c, 0);
        if (head.left <= x && x < head.left + head.width)
            hit.col = c;
    }
    for (int32_t r = 0; r < paintrows() && hit.row < 0; ++r) {
        const t_s_cell& head = cell(0, r);
        if (head.top <= y && y < head.top + head.height)
            hit.row = r;
    }
    return hit;
}
