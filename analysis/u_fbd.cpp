#include "u_fbd.h"

#include "u_lwr.h"
#include "u_savefault.h"
#include "u_text.h"
#include "u_fxd.h"

#include <QSettings>

#include <algorithm>
#include <filesystem>

namespace {

constexpr tcolor fbd_red = rgb(255, 0, 0);
constexpr tcolor fbd_darkgrey = rgb(65, 65, 65);
constexpr tcolor fbd_blue = rgb(0, 0, 255);
constexpr tcolor fbd_green = rgb(0, 128, 0);
constexpr tcolor fbd_row0 = rgb(29, 108, 103);
constexpr tcolor fbd_row1 = rgb(2, 122, 185);
constexpr t_s_pen fbd_border{rgb(163, 204, 207), 2, tpenstyle::solid};
constexpr int32_t fbd_numberwidth = 20;
constexpr int32_t fbd_issuewidth = 60;
constexpr char fbd_drawsample[] = "    01 02 03 04 05 06 | 07    ";

// ---- marks

constexpr std::array<uint8_t, 7> runrank = {0, 3, 2, 1, 4, 5, 6};

struct tdirection {
    int dr, dn;
    uint8_t pair, run;
};
constexpr tdirection directions[] = {{0, 1, 1, 4}, {1, 0, 2, 5}, {1, -1, 3, 6}, {1, 1, 3, 6}};

struct tshape {
    int count;
    int dr[3], dn[3];
};
// Patterns 1..9 as cells relative to (r, n); pattern 5 is 3 and 4 together, 10 the block.
constexpr tshape shapes[] = {
    {0, {}, {}},
    {2, {0, 0}, {0, 1}},
    {2, {0, 1}, {0, 0}},
    {2, {0, 1}, {0, -1}},
    {2, {0, 1}, {0, 1}},
    {0, {}, {}},
    {3, {0, 0, 1}, {0, 1, 0}},
    {3, {0, 0, 1}, {0, 1, 1}},
    {3, {0, 1, 1}, {0, 0, 1}},
    {3, {0, 1, 1}, {0, -1, 0}},
};

struct tbounds {
    int32_t zmin, zmax;
    bool in(int r, int32_t n) const { return r >= 1 && r < fbd_windowrows && n >= zmin && n <= zmax; }
};

tbounds windowbounds(int32_t zmin, int32_t zmax)
{
    return {std::max(zmin, 0), std::min(zmax, fbd_windownums - 1)};
}

void markshape(const tfbdwindow& p, tfbdwindow& marks, const tshape& s, int pattern, const tbounds& b)
{
    for (int r = 1; r < fbd_windowrows; ++r)
        for (int32_t n = b.zmin; n <= b.zmax; ++n) {
            bool all = true;
            for (int i = 0; i < s.count && all; ++i)
                all = b.in(r + s.dr[i], n + s.dn[i]) && p[r + s.dr[i]][n + s.dn[i]];
            if (all)
                for (int i = 0; i < s.count; ++i)
                    marks[r + s.dr[i]][n + s.dn[i]] = static_cast<uint8_t>(pattern);
        }
}

void markblocks(const tfbdwindow& p, tfbdwindow& marks, const tbounds& b)
{
    for (int r = 1; r + 1 < fbd_windowrows; ++r)
        for (int32_t n = b.zmin; n < b.zmax; ++n) {
            const int set = p[r][n] + p[r][n + 1] + p[r + 1][n] + p[r + 1][n + 1];
            if (set < 3)
                continue;
            for (int dr = 0; dr < 2; ++dr)
                for (int dn = 0; dn < 2; ++dn)
                    if (p[r + dr][n + dn])
                        marks[r + dr][n + dn] = 10;
        }
}

} // namespace

void mark_fbd_runs(const tfbdwindow& p, tfbdwindow& marks, int32_t zmin, int32_t zmax)
{
    const tbounds b = windowbounds(zmin, zmax);
    for (int r = 1; r < fbd_windowrows; ++r)
        for (int32_t n = b.zmin; n <= b.zmax; ++n)
            marks[r][n] = 0;
    const auto set = [&](int r, int32_t n) { return b.in(r, n) && p[r][n]; };
    for (const tdirection& d : directions)
        for (int r = 1; r < fbd_windowrows; ++r)
            for (int32_t n = b.zmin; n <= b.zmax; ++n) {
                if (!set(r, n) || set(r - d.dr, n - d.dn))
                    continue; // not the start of a stretch
                int length = 1;
                while (set(r + length * d.dr, n + length * d.dn))
                    ++length;
                if (length < 2)
                    continue;
                const uint8_t code = length == 2 ? d.pair : d.run;
                for (int i = 0; i < length; ++i) {
                    uint8_t& m = marks[r + i * d.dr][n + i * d.dn];
                    if (runrank[code] > runrank[m])
                        m = code;
                }
            }
}

void mark_fbd_pattern(const tfbdwindow& p, tfbdwindow& marks, int pattern, int32_t zmin, int32_t zmax)
{
    const tbounds b = windowbounds(zmin, zmax);
    if (pattern == 10)
        markblocks(p, marks, b);
    else if (pattern == 5) {
        markshape(p, marks, shapes[3], 5, b);
        markshape(p, marks, shapes[4], 5, b);
    } else if (pattern >= 1 && pattern <= 9)
        markshape(p, marks, shapes[pattern], pattern, b);
}

uint8_t fbd_tileindex(int item, uint8_t runmark, uint8_t patternmark)
{
    const bool run = runmark >= 4 && runmark <= 6;
    if (item == fbd_item_runs2)
        return run ? 0 : runmark >= 1 && runmark <= 3 ? 1 : 2;
    if (item == fbd_item_runs3)
        return run ? 0 : 2;
    if (item > fbd_item_runs3 && item < fbd_item_none)
        return patternmark != 0 ? 0 : 2;
    return 2;
}

bool fbd_fits(const tpublic& pub)
{
    return pub.zmin >= 0 && pub.zmax < fbd_windownums && pub.zmax - pub.zmin + 1 <= fbd_gridcols - 2;
}

namespace {

void setcolfont(t_s_grid& g, int32_t col, int32_t size, tcolor color)
{
    for (int32_t r = 0; r < g.rowcount; ++r) {
        g.cell(col, r).font.size = size;
        g.cell(col, r).font.color = color;
    }
}

void setupgrid(const tpublic& pub, t_s_grid& g, bool lwr, const ttextwidth& textwidth)
{
    const int32_t last = 2 + pub.zmax - pub.zmin;
    g.clearcells();
    g.datainfo.count = 1;
    g.datainfo.ranges[0] = {2, last};
    g.usedcols = last + 1;
    g.fixedrows = fbd_fixedrows;
    g.fixedcols = 1;
    g.datarows = pub.workdm.recordcount();

    g.setcolwidth(0, fbd_issuewidth);
    g.setcolcolor(0, clwhite);
    setcolfont(g, 0, g.cell(0, 0).font.size, clblack);
    g.setcolwidth(1, textwidth(fbd_drawsample));
    g.setcolcolor(1, clwhite);
    setcolfont(g, 1, g.cell(1, 0).font.size, lwr ? fbd_darkgrey : fbd_red);
    for (int32_t c = 2; c <= last; ++c) {
        g.setcolwidth(c, fbd_numberwidth);
        g.setcolcolor(c, clwhite);
        setcolfont(g, c, 10, clwhite);
    }
    for (int32_t c = 0; c <= last; ++c)
        g.setcolborderpen(c, fbd_border);
    g.setcolborders(0, false);
    for (int32_t c = 1; c <= last; ++c) {
        g.cell(c, 0).color = fbd_row0;
        g.cell(c, 1).color = fbd_row1;
    }
    g.cell(1, 0).text = "开奖号";
    g.cell(1, 0).font.size = 10;
    g.cell(1, 0).font.color = clwhite;
    g.mergeinrow(0, 2, last);
    g.cell(2, 0).text = "开奖" + pub.cpstylelist[pub.cur_cpindex].zh_label;
    for (int32_t c = 2; c <= last; ++c)
        g.cell(c, 1).text = inttostr2(fbd_number(pub, c));
}

// The look of a drawn or picked number: a tile of the display mode's strip.
void tilecell(t_s_cell& cell, int32_t number, uint8_t showstyle, uint8_t tileindex)
{
    cell.pickind = pktile;
    cell.tileset = showstyle >= 2 ? 0 : 1;
    cell.tileindex = tileindex;
    cell.text = showstyle == 0 || showstyle == 2 ? inttostr2(number) : std::string();
    cell.tag = 1;
}

// Column 0 and 1 of a draw row: the issue and the main numbers in drawn order.
void drawtexts(const tpublic& pub, t_s_grid& g, int32_t row, int32_t rec)
{
    const tdraw_rec& d = pub.workdm.record(rec);
    g.cell(0, row).text = d.fields[0] == qh_predict ? "预测区" : std::to_string(d.fields[0]);
    std::string text;
    for (int32_t i = 1; i <= std::clamp(pub.zcount, 0, dm_fieldcount - 1); ++i)
        text += inttostr2(d.fields[i]) + " ";
    g.cell(1, row).text = text;
}

// The rows a repaint shows: the first draw R0, how many draws, the pick row.
struct tshownrows {
    int32_t r0 = 0, count = 0, pickrow = -1;
};

tshownrows placerows(t_s_dm& dm, t_s_grid& g)
{
    const int32_t count = dm.recordcount();
    if (g.toprow != 0)
        dm.setrecno(g.toprow);
    else if (count >= g.visrows) {
        // The last draw on the second-to-last row shown, the pick row on the last.
        dm.last();
        dm.moveby(-(g.visrows - 2));
    } else
        dm.first();
    g.toprow = dm.recno();
    tshownrows s;
    s.r0 = g.toprow;
    s.count = std::clamp(count - s.r0 + 1, 0, g.visrows);
    if (s.r0 + s.count - 1 == count && fbd_fixedrows + s.count < fbd_gridrows)
        s.pickrow = fbd_fixedrows + s.count;
    return s;
}

template <class F>
void formainnumbers(const tpublic& pub, int32_t rec, F f)
{
    const tdraw_rec& d = pub.workdm.record(rec);
    for (int32_t i = 1; i <= std::clamp(pub.zcount, 0, dm_fieldcount - 1); ++i)
        if (d.fields[i] >= pub.zmin && d.fields[i] <= pub.zmax)
            f(d.fields[i]);
}

template <class F>
void forpicked(const tpublic& pub, const t_s_grid& g, int32_t row, F f)
{
    for (int32_t c = 2; c <= 2 + pub.zmax - pub.zmin; ++c)
        if (g.cell(c, row).tag)
            f(fbd_number(pub, c));
}

void paint_fbd_gl(tpublic& pub, tfbd& f, const tshownrows& s, uint8_t style)
{
    t_s_grid& g = f.grid_fbd;
    const int32_t count = pub.workdm.recordcount();
    tfbdwindow presence{}, runs{}, patterns{};
    const int32_t back = std::min<int32_t>(2, s.r0 - 1);
    const int32_t start = s.r0 - back;
    int loaded = 0;
    for (int32_t rec = start; rec <= count && loaded < fbd_windowrows - 1; ++rec) {
        ++loaded;
        formainnumbers(pub, rec, [&](int32_t v) {
            if (v >= 0 && v < fbd_windownums)
                presence[loaded][v] = 1;
        });
    }
    // The picks stand for the next draw when the window reaches the last one.
    if (start + loaded - 1 == count && loaded < fbd_windowrows - 1)
        for (int32_t c = 2; c <= 2 + pub.zmax - pub.zmin; ++c)
            if (g.savedcell(c).tag)
                presence[loaded + 1][fbd_number(pub, c)] = 1;
    mark_fbd_runs(presence, runs, pub.zmin, pub.zmax);
    mark_fbd_pattern(presence, patterns, fbd_itempattern[std::clamp(f.markitem, 0, 12)], pub.zmin, pub.zmax);
    const auto tile = [&](int32_t w, int32_t v) { return fbd_tileindex(f.markitem, runs[w][v], patterns[w][v]); };

    for (int32_t i = 0; i < s.count; ++i) {
        const int32_t w = 1 + back + i;
        formainnumbers(pub, s.r0 + i, [&](int32_t v) {
            tilecell(g.cell(fbd_column(pub, v), fbd_fixedrows + i), v, style, tile(w, v));
        });
    }
    if (s.pickrow >= 0) {
        const int32_t w = 1 + back + s.count;
        forpicked(pub, g, s.pickrow, [&](int32_t v) {
            t_s_cell& cell = g.cell(fbd_column(pub, v), s.pickrow);
            tilecell(cell, v, style, tile(w, v));
            cell.font.color = clwhite;
            cell.font.size = 10;
        });
    }
}

// Classes 0 hot, 1 warm, 2 cold of every number, as buildlwrlists left them.
std::array<uint8_t, 256> lwrclasses(tpublic& pub, int32_t issue)
{
    buildlwrlists(pub, issue);
    std::array<uint8_t, 256> cls;
    cls.fill(1);
    const auto mark = [&](const tseqlist& list, uint8_t c) {
        for (int32_t i = 1; i <= list.count(); ++i)
            if (const int32_t v = list.get(i); v >= 0 && v < 256 && cls[v] == 1)
                cls[v] = c;
    };
    mark(pub.hotlist_z, 0);
    mark(pub.coldlist_z, 2);
    return cls;
}

constexpr tcolor lwrcolors[] = {fbd_red, fbd_blue, fbd_green};

void classrow(const tpublic& pub, t_s_grid& g, int32_t row, const std::array<uint8_t, 256>& cls)
{
    for (int32_t v = pub.zmin; v <= pub.zmax; ++v) {
        t_s_cell& cell = g.cell(fbd_column(pub, v), row);
        cell.text = inttostr2(v);
        cell.font.size = 10;
        cell.font.color = lwrcolors[cls[v]];
        cell.tileindex = cls[v];
    }
}

void paint_fbd_lwr(tpublic& pub, tfbd& f, const tshownrows& s, uint8_t style)
{
    t_s_grid& g = f.grid_fbd;
    const t_s_dm& dm = pub.workdm;
    for (int32_t i = 0; i < s.count; ++i) {
        // The classes as they stood before the draw; the first draw counts itself.
        const int32_t before = std::max(s.r0 + i - 1, 1);
        classrow(pub, g, fbd_fixedrows + i, lwrclasses(pub, dm.record(before).fields[0]));
    }
    if (s.pickrow >= 0)
        classrow(pub, g, s.pickrow, lwrclasses(pub, dm.record(dm.recordcount()).fields[0]));
    const auto drawn = [&](int32_t col, int32_t row, int32_t v) {
        t_s_cell& cell = g.cell(col, row);
        tilecell(cell, v, style, cell.tileindex);
        cell.font.color = clwhite;
    };
    for (int32_t i = 0; i < s.count; ++i)
        formainnumbers(pub, s.r0 + i, [&](int32_t v) { drawn(fbd_column(pub, v), fbd_fixedrows + i, v); });
    if (s.pickrow >= 0)
        forpicked(pub, g, s.pickrow, [&](int32_t v) { drawn(fbd_column(pub, v), s.pickrow, v); });
}

} // namespace

void refresh_fbd(tpublic& pub, tfbd& f, uint8_t hm_showstyle, int32_t width, int32_t height,
                 const ttextwidth& textwidth)
{
    t_s_grid& g = f.grid_fbd;
    f.pickrow = -1;
    if (!fbd_fits(pub)) {
        g.clearcells();
        g.usedcols = 0;
        return;
    }
    setupgrid(pub, g, f.lwr, textwidth);
    g.setrect({10, 10, width - 10, height - 10});
    if (pub.workdm.recordcount() == 0)
        return;
    const tshownrows s = placerows(pub.workdm, g);
    for (int32_t i = 0; i < s.count; ++i)
        drawtexts(pub, g, fbd_fixedrows + i, s.r0 + i);
    if (s.pickrow >= 0) {
        g.restorerow(s.pickrow);
        g.cell(0, s.pickrow).text = "选号区";
        g.cell(1, s.pickrow).text.clear();
    }
    f.pickrow = s.pickrow;
    if (f.lwr)
        paint_fbd_lwr(pub, f, s, hm_showstyle);
    else
        paint_fbd_gl(pub, f, s, hm_showstyle);
    pub.workdm.setrecno(s.r0);
}

bool fbd_togglepick(const tpublic& pub, tfbd& f, int32_t col)
{
    t_s_grid& g = f.grid_fbd;
    if (f.pickrow < 0 || col < 2 || col > 2 + pub.zmax - pub.zmin)
        return false;
    const int32_t v = fbd_number(pub, col);
    t_s_cell& cell = g.cell(col, f.pickrow);
    if (cell.tag) {
        cell.tag = 0;
        cell.text.clear();
        cell.pickind = pknone;
    } else {
        cell.pickind = pktile;
        cell.text = inttostr2(v);
        cell.tag = 1;
    }
    g.saverow(f.pickrow);
    return true;
}

std::vector<int32_t> fbd_picks(const tpublic& pub, const tfbd& f)
{
    std::vector<int32_t> picks;
    for (int32_t c = 2; c <= 2 + pub.zmax - pub.zmin && c < fbd_gridcols; ++c)
        if (f.grid_fbd.savedcell(c).tag)
            picks.push_back(fbd_number(pub, c));
    return picks;
}

void fbd_clearpicks(const tpublic& pub, tfbd& f)
{
    for (int32_t c = 2; c <= 2 + pub.zmax - pub.zmin && c < fbd_gridcols; ++c)
        f.grid_fbd.savedcell(c).clear();
}

bool fbd_lwrset(tpublic& pub, std::string_view qs, std::string_view cold, std::string_view hot)
{
    std::string fault;
    std::array<int32_t, 3> values{};
    const std::size_t taken = lwrgroupvalues(qs, cold, hot, values, fault);
    // The values before a faulty box stay in force.
    int32_t* const settings[3] = {&pub.lwr_qs, &pub.lwr_coldcs, &pub.lwr_hotcs};
    for (std::size_t i = 0; i < taken; ++i)
        *settings[i] = values[i];
    if (taken == 3)
        return true;
    pub.notifier->showmessage(fault);
    return false;
}

bool fbd_savelwrkey(const tpublic& pub)
{
    QSettings key(QSettings::NativeFormat, QSettings::UserScope, "software", "115zezidede");
    key.setValue("qs", pub.lwr_qs);
    key.setValue("coldcs", pub.lwr_coldcs);
    key.setValue("hotcs", pub.lwr_hotcs);
    // QSettings writes lazily and keeps quiet about a failure: write now and ask.
    key.sync();
    if (key.status() == QSettings::NoError)
        return true;
    const std::string file = key.fileName().toStdString();
    // Its folder is made with it: when that failed, why the folder could not be made.
    const std::string folder = std::filesystem::path(file).parent_path().string();
    std::error_code ec;
    pub.notifier->showmessage(std::filesystem::is_directory(folder, ec)
                                  ? withsavefaultcause("无法写入设置文件" + file, file)
                                  : withcause("无法写入设置文件" + file, makefolderfaultcause(folder)));
    return false;
}
