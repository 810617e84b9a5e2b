#include "u_vergrid.h"

#include "u_btree_node.h"
#include "u_czb.h"
#include "u_drawentry.h"
#include "u_drawrun.h"
#include "u_errors.h"
#include "u_numlist.h"
#include "u_text.h"
#include "u_tjdm.h"
#include "u_vergridlib.h"
#include "u_zb_counts.h"
#include "u_zhtable.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

const std::array<ttz_admin, 12> ver_tzstates = {{
    {{}, 0},
    {{"奇", "偶"}, 1},
    {{"质", "合"}, 1},
    {{"大", "小"}, 1},
    {{"阴", "阳"}, 1},
    {{"升", "降"}, 1},
    {{"0", "1", "2"}, 2},
    {{"大", "中", "小"}, 2},
    {{"邻", "孤", "传"}, 2},
    {{"复", "隔", "中"}, 2},
    {{"升", "平", "降"}, 2},
    {{"冷", "温", "热"}, 2},
}};

bool hasfeature(const titem_data_info& item)
{
    return item.tzstyle >= 1 && item.tzstyle < ver_tzstates.size();
}

tnodeptr compiletext(tpublic& pub, const std::string& text)
{
    try {
        return pub.mycompiler.compile(text);
    } catch (const ezizerror&) {
        return nullptr; // a text too large or a number too long is no formula either
    }
}

void markcell(t_s_cell& c, const std::string& text, tcolor fill)
{
    c.text = text;
    c.pickind = pkellipse;
    c.shapecolor = fill;
    c.shapepen.style = tpenstyle::clear;
    c.font.color = clwhite;
    c.tag = 1;
}

namespace {

constexpr tcolor bordercolor = rgb(150, 150, 150);
constexpr tcolor barcolor = rgb(128, 128, 128);
constexpr int32_t omissionfontsize = 8;
constexpr char fixedcaption[] = "  出现总次数  ";
constexpr std::array<const char*, ver_statrows> statcaptions = {"出现总次数", "最大遗漏值", "平均遗漏值",
                                                                 "当前遗漏值", "最大连出值"};
constexpr int32_t noval = std::numeric_limits<int32_t>::min();


// Feature 11 and the formulas of distribution and group columns compile besides the
// column's own formula.
struct tcompiled {
    tnodeptr zb;
    tnodeptr lwr;
    std::vector<tnodeptr> parts; // kind 2: f1..fk, fc; kind 4: g1..gm
    bool ok = true;
};


// The formula parts of str_b: all of them for a distribution column, all but the names
// for a group column; false when one does not compile.
bool compileparts(tpublic& pub, const titem_data_info& item, std::vector<tnodeptr>& parts)
{
    std::vector<std::string> texts = splitlist(item.str_b, '\\');
    if (item.gridtype == gt_group) {
        if (!texts.empty())
            texts.pop_back();
    } else if (texts.empty()) {
        return false; // no colour formula
    }
    for (const std::string& t : texts) {
        parts.push_back(compiletext(pub, t));
        if (!parts.back())
            return false;
    }
    return true;
}

tcompiled compilecolumn(tpublic& pub, const titem_data_info& item)
{
    tcompiled c;
    c.zb = compiletext(pub, item.str_zb);
    c.ok = c.zb != nullptr;
    if (c.ok && item.tzstyle == 11) {
        c.lwr = compiletext(pub, "lwr(" + item.str_zb + ")");
        c.ok = c.lwr != nullptr;
    }
    if (c.ok && (item.gridtype == gt_distribution || item.gridtype == gt_group))
        c.ok = compileparts(pub, item, c.parts);
    return c;
}

// The values of column i over from..to into fields 30 + i.
void calccolumn(tpublic& pub, const titem_data_info& item, const tcompiled& c, int32_t i, int32_t from, int32_t to)
{
    t_s_dm& dm = pub.workdm;
    const int32_t field = ver_firstfield + i;
    // At each draw in turn: its own value, then the draw before (and two before for feature 9),
    // clamped at the first draw, then for feature 11 its lwr value. A value once computed is
    // taken again, so with faults at several draws the first met in this order is shown.
    const int32_t first = std::max(1, from - (item.tzstyle == 9 ? 2 : 1));
    std::vector<int32_t> values(static_cast<std::size_t>(to - first + 1));
    std::vector<char> known(values.size(), 0);
    const auto at = [&](int32_t r) {
        const auto k = static_cast<std::size_t>(std::max(r, 1) - first);
        if (!known[k]) {
            dm.setrecno(first + static_cast<int32_t>(k));
            values[k] = c.zb->evaluate();
            known[k] = 1;
        }
        return values[k];
    };
    rundraws(dm, from, to, [&](int32_t r) {
        const int32_t v = at(r), p = at(r - 1);
        const int32_t q = item.tzstyle == 9 ? at(r - 2) : p;
        dm.setrecno(r);
        dm.editrecord(r).fields[field] = c.lwr ? c.lwr->evaluate() : tzvalue(item.tzstyle, v, p, q);
    });
}

void setrangeflags(tpublic& pub, titem_data_info& item, int32_t i, int32_t from, int32_t to)
{
    item.hasbelow = item.hasabove = 0;
    for (int32_t r = from; r <= to; ++r) {
        const int32_t x = pub.workdm.record(r).fields[ver_firstfield + i];
        item.hasbelow |= x < item.i_qz_from;
        item.hasabove |= x > item.i_qz_to;
    }
}

// A message about chart curgrid, said once per chart.
void tellonce(tverzsd& v, int32_t& told, const std::string& text)
{
    if (told == v.curgrid)
        return;
    told = v.curgrid;
    v.pub.notifier->showmessage(text);
}

} // namespace

tverzsd::tverzsd(tpublic& p) : pub(p)
{
    const auto fill = [](tpalette& table, int32_t& count, std::initializer_list<tcolor> colours) {
        std::copy(colours.begin(), colours.end(), table.begin());
        count = static_cast<int32_t>(colours.size());
    };
    fill(vergrid.palette, vergrid.palettecount,
         {rgb(219, 219, 219), rgb(128, 255, 128), rgb(255, 255, 0), rgb(255, 128, 255), rgb(128, 255, 255),
          rgb(128, 255, 128), rgb(255, 255, 0)});
    fill(vergrid.textpalette, vergrid.textpalettecount,
         {rgb(0, 128, 0), rgb(128, 128, 128), rgb(128, 128, 128), rgb(255, 255, 255), rgb(128, 128, 128),
          rgb(0, 0, 0), rgb(172, 168, 153)});
    fill(vergrid.markpalette, vergrid.markpalettecount,
         {clred, rgb(0, 0, 255), rgb(0, 125, 0), rgb(255, 0, 255), rgb(132, 66, 0), rgb(75, 20, 150),
          rgb(90, 68, 56)});
}

int32_t tzvalue(uint8_t tzstyle, int32_t v, int32_t p, int32_t q)
{
    const int32_t tail = v % 10;
    switch (tzstyle) {
    case 1: return v % 2 == 0 ? 1 : 0;
    case 2: return iszs(v) ? 0 : 1;
    case 3: return tail < 5 ? 1 : 0;
    case 4: {
        const int64_t t = std::llabs(int64_t(v)) % 10; // a negative value reads as its absolute value
        return t == 1 || t == 2 || t == 5 || t == 8 || t == 9 ? 1 : 0;
    }
    case 5: return v > p ? 0 : 1;
    case 6: return v % 3;
    case 7: return tail < 3 ? 2 : tail > 5 ? 0 : 1;
    case 8: {
        const int64_t d = int64_t(v) - p;
        return d == 0 ? 2 : d == 1 || d == -1 ? 0 : 1;
    }
    case 9: return v == p ? 0 : v == q ? 1 : 2;
    case 10: return v > p ? 0 : v == p ? 1 : 2;
    default: return v;
    }
}

std::string verlabel(const std::vector<std::string>& labels, int32_t x, uint8_t szws)
{
    if (labels.size() >= 2 && x >= 0 && static_cast<std::size_t>(x) < labels.size())
        return labels[x];
    if (labels.empty() && szws > 0)
        return padstr(std::to_string(x), "0", szws, false);
    return std::to_string(x);
}

bool verrange(const tverzsd& v, int32_t& from, int32_t& to)
{
    from = findissue(v.pub.workdm, v.qh_from);
    to = findissue(v.pub.workdm, v.qh_to);
    return from > 0 && to > 0 && from <= to;
}

bool calc_ver_zsd(tverzsd& v)
{
    tpublic& pub = v.pub;
    tdata_info& info = v.vergrid.datainfo;
    info.count = 0;
    const auto& grids = pub.grid_admin.setting.grids;
    if (v.curgrid < 0 || v.curgrid >= static_cast<int32_t>(grids.size()))
        return false;
    const tgrid_item& chart = grids[v.curgrid];
    if (pub.zcount + pub.fcount >= ver_firstfield) {
        // The columns' fields would overwrite the numbers of the draws.
        tellonce(v, v.toldfit, "当前玩法每期有" + std::to_string(pub.zcount + pub.fcount) +
                                   "个号码，纵向走势图无法显示。");
        return false;
    }
    const int32_t count = std::min(chart.itemcount(), ver_maxcolumns);
    if (chart.itemcount() > ver_maxcolumns)
        tellonce(v, v.toldwide, "图表“" + chart.str_grid_mm + "”有" + std::to_string(chart.itemcount()) +
                                    "列，走势图只显示前" + std::to_string(ver_maxcolumns) + "列。");
    std::copy(chart.items.begin(), chart.items.begin() + count, info.items.begin());
    info.count = count;

    int32_t from = 0, to = 0;
    if (!verrange(v, from, to))
        return true;
    // The cursor is left where the last column's walk ended: on the draw after the range,
    // or on the last draw with end-of-table set; on the range's first draw after a failure.
    t_s_dm& dm = pub.workdm;
    try {
        for (int32_t i = 0; i < count; ++i) {
            titem_data_info& item = info.items[i];
            if (item.gridtype == gt_list)
                continue;
            dm.setrecno(from);
            const tcompiled c = compilecolumn(pub, item);
            if (!c.ok) {
                pub.notifier->showmessage("此图表中，第" + std::to_string(i + 1) + "列指标你无权限使用，或指标有误");
                info.count = 0;
                return false;
            }
            calccolumn(pub, item, c, i, from, to);
            dm.setrecno(to);
            dm.next();
        }
        for (int32_t i = 0; i < count; ++i)
            if (info.items[i].gridtype == gt_trend && info.items[i].tzstyle == 0)
                setrangeflags(pub, info.items[i], i, from, to);
    } catch (const equit&) {
        info.count = 0; // the session ended: nothing shown, nothing said
        return false;
    } catch (const ezizerror& e) {
        pub.notifier->showmessage(e.what());
        info.count = 0;
        return false;
    }
    return true;
}

// ---- painting

namespace {

int32_t datafontsize(int32_t cellsize)
{
    return cellsize >= 20 ? 10 : cellsize >= 15 ? 8 : cellsize >= 10 ? 6 : cellsize >= 5 ? 4 : 2;
}

// Sub-columns of a column, before the grid's limits are applied.
int64_t colspanof(const titem_data_info& item)
{
    if (item.gridtype == gt_value || item.gridtype == gt_list || item.gridtype == gt_empty)
        return 1;
    if (item.gridtype == gt_trend && hasfeature(item))
        return 2 * int64_t(ver_tzstates[item.tzstyle].last) + 1;
    // A range without values still takes one (empty) sub-column.
    return std::max<int64_t>(1, int64_t(item.i_qz_to) - item.i_qz_from + 1);
}

// One chart column as one painting sees it.
struct tplan {
    int32_t i = 0;
    titem_data_info* item = nullptr;
    std::vector<std::string> labels;
    std::vector<tnodeptr> parts; // kind 2: f1..fk, fc; kind 4: g1..gm
    std::vector<std::string> names;
    // Trend and distribution columns: the values lo..hi examined, k per draw.
    bool examined = false;
    bool feature = false;
    int32_t lo = 0, hi = -1, k = 1;
    std::vector<int32_t> recvals; // k per record from..to
    std::vector<int32_t> yl;      // omission per shown row and value
    std::vector<int32_t> lastrec; // latest record up to "to" per value, 1 for none

    int32_t nvals() const { return hi - lo + 1; }
    int32_t subcol(int32_t x) const { return feature ? item->firstcol + 2 * x : item->firstcol + x - lo; }
    // The value a draw is counted under: plain trend values are kept within the range;
    // states and distribution numbers outside it are not counted (noval).
    int32_t examine(int32_t v) const
    {
        if (item->gridtype == gt_trend && !feature)
            return std::clamp(v, lo, hi);
        return v >= lo && v <= hi ? v : noval;
    }
};

class tverpainter {
public:
    tverpainter(tverzsd& v, const ttextwidth& textwidth) : v_(v), pub_(v.pub), g_(v.vergrid), tw_(textwidth) {}
    void fill(int32_t width, int32_t height);

private:
    void frame();
    void layout();
    int64_t columnwidth(const titem_data_info& item, int64_t span) const;
    void headers();
    void firstrow(int32_t from, int32_t to);
    void preparecolumn(tplan& p, int32_t from, int32_t to);
    void datarow(int32_t row, int32_t rec);
    void trendcells(const tplan& p, int32_t row, int32_t rec);
    void distributioncells(const tplan& p, int32_t row, int32_t rec);
    void pickandstats(int32_t row, int32_t from);
    void linklines();
    void mark(t_s_cell& c, const std::string& text, tcolor fill);

    tverzsd& v_;
    tpublic& pub_;
    t_s_grid& g_;
    const ttextwidth& tw_;
    std::vector<tplan> plans_;
    int32_t from_ = 0, top_ = 0, lastshown_ = 0, lastrow_ = 0;
};

void tverpainter::mark(t_s_cell& c, const std::string& text, tcolor fill)
{
    markcell(c, text, fill);
}

void tverpainter::frame()
{
    g_.fixedrows = 2;
    g_.fixedcols = pub_.curcp().ltorsz == 1 ? 1 : 2;
}

// The pixels a chart column takes (step 10 of the painting sets them).
int64_t tverpainter::columnwidth(const titem_data_info& item, int64_t span) const
{
    if (item.gridtype == gt_empty)
        return std::max(0, item.i_qz_to);
    if (item.gridtype == gt_value || item.gridtype == gt_list)
        return tw_("    " + item.str_caption);
    return span * v_.cellsize;
}

void tverpainter::layout()
{
    tdata_info& info = g_.datainfo;
    int32_t col = g_.fixedcols;
    int64_t width = tw_(fixedcaption) + (g_.fixedcols == 2 ? int64_t(tw_(" 0 ")) * pub_.zcount : 0);
    v_.shown = 0;
    for (int32_t i = 0; i < info.count; ++i) {
        titem_data_info& item = info.items[i];
        const int64_t span = colspanof(item);
        const int64_t w = columnwidth(item, span);
        if (col + span > ver_gridcols || width + w > grid_bitmapwidth) {
            tellonce(v_, v_.toldlayout, "图表第" + std::to_string(i + 1) + "列起超出走势图的范围（" +
                                          std::to_string(ver_gridcols) + "列，" + std::to_string(grid_bitmapwidth) +
                                          "像素），未显示。");
            break;
        }
        item.colspan = static_cast<int32_t>(span);
        item.firstcol = col;
        col += item.colspan;
        width += w;
        ++v_.shown;
    }
    g_.usedcols = col;

    const t_s_pen pen{bordercolor, 1, tpenstyle::solid};
    const int32_t datasize = datafontsize(v_.cellsize);
    for (int32_t c = 0; c < g_.usedcols; ++c) {
        g_.setcolwidth(c, v_.cellsize);
        g_.setcolborderpen(c, pen);
        for (int32_t r = 0; r < g_.rowcount; ++r) {
            t_s_font& f = g_.cell(c, r).font;
            if (r < 2) {
                f.style = fsbold;
            } else {
                f.color = clblack;
                f.style = 0;
                f.size = datasize;
            }
        }
    }
    for (int32_t r = 0; r < g_.rowcount; ++r)
        g_.setrowheight(r, v_.cellsize);
    g_.setrowborderwidths(0, 4, 2, 2, 2);
    g_.setrowborderwidths(1, 0, 0, 2, 0);
    g_.setcolborderwidths(0, 0, 4, 0, 0);
    for (int32_t i = 0; i < v_.shown; ++i) {
        const titem_data_info& item = info.items[i];
        g_.setcolborderwidths(item.firstcol, 0, 2, 0, 0);
        g_.setcolborderwidths(item.firstcol + item.colspan - 1, 0, 0, 0, 2);
    }
}

void tverpainter::headers()
{
    tdata_info& info = g_.datainfo;
    g_.mergeincol(0, 0, 1);
    g_.setcelltext(0, 0, "期数");
    g_.setcolwidth(0, tw_(fixedcaption));
    g_.setcolcolor(0, clwhite);
    if (g_.fixedcols == 2) {
        g_.mergeincol(1, 0, 1);
        g_.setcelltext(1, 0, "奖号");
        g_.setcolwidth(1, tw_(" 0 ") * pub_.zcount);
        g_.setcolcolor(1, clwhite);
    }
    for (int32_t i = 0; i < v_.shown; ++i) {
        const titem_data_info& item = info.items[i];
        g_.mergeinrow(0, item.firstcol, item.firstcol + item.colspan - 1);
        for (int32_t c = item.firstcol; c < item.firstcol + item.colspan; ++c)
            g_.setcolcolor(c, palettecolor(g_.palette, g_.palettecount, i));
    }
    for (int32_t c = 1; c < g_.usedcols; ++c)
        for (int32_t r : {0, 1})
            g_.cell(c, r).color = clwhite;

    for (const tplan& p : plans_) {
        const titem_data_info& item = *p.item;
        const int32_t fc = item.firstcol;
        if (item.gridtype == gt_empty || item.gridtype == gt_value || item.gridtype == gt_list) {
            g_.setcolwidth(fc, static_cast<int32_t>(columnwidth(item, 1)));
            g_.mergeincol(fc, 0, 1);
        }
        if (item.gridtype == gt_empty)
            continue;
        g_.setcelltext(fc, 0, item.str_caption);
        if (item.gridtype == gt_trend && p.feature) {
            for (int32_t s = 0; s <= ver_tzstates[item.tzstyle].last; ++s)
                g_.setcelltext(fc + 2 * s, 1, ver_tzstates[item.tzstyle].names[s]);
        } else if ((item.gridtype == gt_trend || item.gridtype == gt_distribution) && p.examined) {
            for (int32_t j = 0; j < item.colspan; ++j)
                g_.setcelltext(fc + j, 1, verlabel(p.labels, item.i_qz_from + j, item.b_szws));
            if (item.gridtype == gt_trend && item.hasbelow)
                g_.setcelltext(fc, 1, std::to_string(item.i_qz_from) + "-");
            if (item.gridtype == gt_trend && item.hasabove)
                g_.setcelltext(fc + item.colspan - 1, 1, std::to_string(item.i_qz_to) + "+");
        } else if (item.gridtype == gt_group) {
            const int32_t n = std::min<int32_t>(item.colspan, static_cast<int32_t>(p.names.size()));
            for (int32_t j = 0; j < n; ++j)
                g_.setcelltext(fc + j, 1, p.names[j]);
        }
    }
}

// The draw in the first data row (step 11 of the painting).
void tverpainter::firstrow(int32_t from, int32_t to)
{
    const int32_t n = to - from + 1;
    if (g_.toprow >= from && g_.toprow <= to)
        top_ = g_.toprow; // scrolled by the user
    else if (n + 5 < g_.visrows)
        top_ = from;
    else
        top_ = std::max(1, to - (g_.visrows - g_.fixedrows - 5));
    g_.toprow = top_;
    lastrow_ = g_.fixedrows + g_.visrows - 1;
    lastshown_ = std::min(to, top_ + g_.visrows - 1);
}

void tverpainter::preparecolumn(tplan& p, int32_t from, int32_t to)
{
    titem_data_info& item = *p.item;
    p.labels = splitlist(item.str_a, '\\');
    if (item.gridtype == gt_distribution || item.gridtype == gt_group) {
        // The computation compiled these already; a failure here only leaves the column empty.
        if (!compileparts(pub_, item, p.parts))
            p.parts.clear();
        if (item.gridtype == gt_group) {
            const std::vector<std::string> texts = splitlist(item.str_b, '\\');
            if (!texts.empty())
                p.names = splitlist(texts.back(), '$');
        }
    }
    if (item.gridtype == gt_trend) {
        p.feature = hasfeature(item);
        p.lo = p.feature ? 0 : item.i_qz_from;
        p.hi = p.feature ? ver_tzstates[item.tzstyle].last : item.i_qz_to;
        p.k = 1;
    } else if (item.gridtype == gt_distribution && !p.parts.empty()) {
        p.lo = item.i_qz_from;
        p.hi = item.i_qz_to;
        p.k = static_cast<int32_t>(p.parts.size()) - 1;
    } else {
        return;
    }
    p.examined = p.hi >= p.lo;
    if (!p.examined || g_.visrows <= 0)
        return;

    // The draws' values once, then the omissions of the shown rows and the bar table in
    // one forward pass.
    t_s_dm& dm = pub_.workdm;
    const int32_t field = ver_firstfield + p.i;
    const std::size_t n = static_cast<std::size_t>(to - from + 1);
    p.recvals.resize(n * p.k);
    for (int32_t r = from; r <= to; ++r) {
        int32_t* out = &p.recvals[std::size_t(r - from) * p.k];
        if (item.gridtype == gt_trend) {
            *out = dm.record(r).fields[field];
            continue;
        }
        dm.setrecno(r);
        for (int32_t j = 0; j < p.k; ++j)
            out[j] = p.parts[j]->evaluate();
    }
    const int32_t nv = p.nvals();
    std::vector<int32_t> seen(nv, 0);
    p.yl.assign(std::size_t(std::max(0, lastshown_ - top_ + 1)) * nv, 0);
    for (int32_t r = from; r <= to; ++r) {
        const int32_t* vals = &p.recvals[std::size_t(r - from) * p.k];
        for (int32_t j = 0; j < p.k; ++j)
            if (const int32_t x = p.examine(vals[j]); x != noval)
                seen[x - p.lo] = r;
        if (r < top_ || r > lastshown_)
            continue;
        int32_t* row = &p.yl[std::size_t(r - top_) * nv];
        for (int32_t x = 0; x < nv; ++x)
            row[x] = seen[x] ? r - seen[x] : r - from + 1;
    }
    p.lastrec.resize(nv);
    for (int32_t x = 0; x < nv; ++x)
        p.lastrec[x] = seen[x] ? seen[x] : 1;
}

void tverpainter::trendcells(const tplan& p, int32_t row, int32_t rec)
{
    const titem_data_info& item = *p.item;
    const int32_t nv = p.nvals();
    const int32_t* yl = &p.yl[std::size_t(rec - top_) * nv];
    if (item.bln_showylz)
        for (int32_t x = 0; x < nv; ++x) {
            if (yl[x] == 0)
                continue;
            t_s_cell& c = g_.cell(p.subcol(p.lo + x), row);
            c.text = std::to_string(yl[x]);
            c.font.size = omissionfontsize;
            c.font.color = palettecolor(g_.textpalette, g_.textpalettecount, p.i);
            c.tag = 0;
            if (item.bln_showcyli && p.lastrec[x] < rec) {
                c.color = barcolor;
                c.font.color = clwhite;
            }
        }
    if (item.gridtype == gt_distribution) {
        distributioncells(p, row, rec);
        return;
    }
    const int32_t v = p.recvals[std::size_t(rec - from_)];
    const tcolor fill = palettecolor(g_.markpalette, g_.markpalettecount, p.i % 2);
    if (!p.feature) {
        const int32_t at = item.firstcol + static_cast<int32_t>(std::clamp<int64_t>(int64_t(v) - p.lo, 0, item.colspan - 1));
        mark(g_.cell(at, row), verlabel(p.labels, v, item.b_szws), fill);
    } else if (v >= p.lo && v <= p.hi) {
        mark(g_.cell(p.subcol(v), row), ver_tzstates[item.tzstyle].names[v], fill);
    } else {
        // A state the feature does not have: the number, in the gap after the first state.
        t_s_cell& c = g_.cell(item.firstcol + 1, row);
        c.text = std::to_string(v);
        c.tag = 0;
    }
}

void tverpainter::distributioncells(const tplan& p, int32_t row, int32_t rec)
{
    const titem_data_info& item = *p.item;
    const tnodeptr& fc = p.parts.back();
    pub_.fbd_selmode = 0;
    pub_.workdm.setrecno(rec);
    const int32_t* vals = &p.recvals[std::size_t(rec - from_) * p.k];
    for (int32_t j = 0; j < p.k; ++j) {
        const int32_t x = vals[j];
        if (x < p.lo || x > p.hi)
            continue; // a mark outside its column
        pub_.fbd_num = x;
        const int32_t colour = fc->evaluate();
        mark(g_.cell(p.subcol(x), row), verlabel(p.labels, x, item.b_szws),
             palettecolor(g_.markpalette, g_.markpalettecount, colour));
    }
}

void tverpainter::datarow(int32_t row, int32_t rec)
{
    t_s_dm& dm = pub_.workdm;
    dm.setrecno(rec);
    const tdraw_rec& r = dm.record(rec);
    g_.setcelltext(0, row, r.fields[0] == qh_predict ? "预测区" : std::to_string(r.fields[0]));
    if (g_.fixedcols == 2) {
        int64_t hm = 0;
        for (int32_t i = 1; i <= pub_.zcount; ++i)
            hm = hm * 10 + r.fields[i];
        t_s_cell& c = g_.cell(1, row);
        c.text = padstr(std::to_string(hm), "0", pub_.zcount, false);
        c.color = palettecolor(g_.palette, g_.palettecount, pub_.zcount - z_wzgs(pub_, false));
    }
    for (const tplan& p : plans_) {
        const titem_data_info& item = *p.item;
        t_s_cell& c = g_.cell(item.firstcol, row);
        const int32_t v = r.fields[ver_firstfield + p.i];
        switch (item.gridtype) {
        case gt_empty:
            c.color = clwhite;
            break;
        case gt_list:
            c.text = getnumlisttext(pub_, item.str_b);
            break;
        case gt_value:
            c.text = verlabel(p.labels, v, item.b_szws);
            if (!p.labels.empty() && item.bln_vari_bgcolor)
                c.color = palettecolor(g_.valuepalette, g_.valuepalettecount, v);
            break;
        case gt_trend:
        case gt_distribution:
            if (p.examined)
                trendcells(p, row, rec);
            break;
        case gt_group: {
            const int32_t m = std::min<int32_t>(item.colspan, static_cast<int32_t>(p.parts.size()));
            for (int32_t j = 0; j < m; ++j) {
                const int32_t x = p.parts[j]->evaluate();
                t_s_cell& gc = g_.cell(item.firstcol + j, row);
                gc.text = verlabel(p.labels, x, item.b_szws);
                gc.font.size = omissionfontsize;
                gc.font.color = clblack;
                if (item.bln_vari_bgcolor)
                    gc.color = palettecolor(g_.valuepalette, g_.valuepalettecount, x);
            }
            break;
        }
        default:
            break;
        }
    }
}

void tverpainter::pickandstats(int32_t row, int32_t from)
{
    if (g_.changed) {
        g_.clearsavedrow();
        g_.changed = 0;
    }
    g_.restorerow(row);
    g_.setcelltext(0, row, "选号区");
    for (int32_t c = 0; c < g_.fixedcols; ++c)
        g_.cell(c, row).color = g_.palette[0];
    for (const tplan& p : plans_) {
        if (p.item->gridtype == gt_value)
            g_.cell(p.item->firstcol, row).color = g_.palette[0];
        else if (p.item->gridtype == gt_empty)
            g_.cell(p.item->firstcol, row).color = clwhite;
    }
    if (row < lastrow_)
        g_.setrowborderwidths(row + 1, 2, 0, 0, 0);

    std::vector<std::vector<ttjstat>> stats(plans_.size());
    const int32_t walk = lastshown_ - from + 1;
    for (std::size_t n = 0; n < plans_.size(); ++n) {
        const tplan& p = plans_[n];
        if (!p.examined)
            continue;
        ttjcounters counters(p.lo, p.hi);
        for (int32_t r = lastshown_; r >= from; --r) {
            const int32_t* vals = &p.recvals[std::size_t(r - from) * p.k];
            for (int32_t j = 0; j < p.k; ++j)
                if (const int32_t x = p.examine(vals[j]); x != noval)
                    counters.show(x, lastshown_ - r);
        }
        stats[n] = counters.results(walk);
    }
    for (int32_t r = row + 1; r <= lastrow_; ++r) {
        g_.setrowcolor(r, palettecolor(g_.palette, g_.palettecount, r % 2));
        g_.cell(0, r).font.style = fsbold;
        const int32_t s = r - row - 1;
        if (s >= ver_statrows)
            continue;
        g_.setcelltext(0, r, statcaptions[s]);
        for (std::size_t n = 0; n < plans_.size(); ++n)
            for (int32_t x = 0; x < static_cast<int32_t>(stats[n].size()); ++x) {
                const ttjstat& t = stats[n][x];
                const int32_t value = std::array{t.hits, t.ylmax, t.ylavg, t.curyl, t.maxrun}[s];
                g_.setcelltext(plans_[n].subcol(plans_[n].lo + x), r, std::to_string(value));
            }
    }
}

void tverpainter::linklines()
{
    const auto firstmark = [this](const titem_data_info& item, int32_t row) {
        for (int32_t c = item.firstcol; c < item.firstcol + item.colspan; ++c)
            if (g_.cell(c, row).tag == 1)
                return c;
        return -1;
    };
    for (const tplan& p : plans_) {
        const titem_data_info& item = *p.item;
        if (item.gridtype != gt_trend || !item.bln_drawlinkline)
            continue;
        for (int32_t r = g_.fixedrows; r <= g_.fixedrows + g_.visrows - 2; ++r) {
            const int32_t a = firstmark(item, r);
            const int32_t b = a >= 0 ? firstmark(item, r + 1) : -1;
            if (b < 0)
                continue;
            t_s_cell& c = g_.cell(a, r);
            c.hasline = 1;
            c.linewidth = 2;
            c.lineto = {b, r + 1};
        }
    }
}

void tverpainter::fill(int32_t width, int32_t height)
{
    g_.clearcells();
    g_.usedcols = 0;
    g_.datarows = 0;
    v_.shown = 0;
    plans_.clear();
    int32_t from = 0, to = 0;
    if (g_.datainfo.count == 0 || !verrange(v_, from, to))
        return;
    from_ = from;
    const tcursorguard guard(pub_.workdm);
    frame();
    layout();
    g_.datarows = to - from + 1;
    g_.setrect({10, 10, width - 10, height - 10});
    if (g_.visrows > 0)
        g_.setrowborderwidths(g_.fixedrows + g_.visrows - 1, 0, 0, 2, 0);
    firstrow(from, to);
    for (int32_t i = 0; i < v_.shown; ++i) {
        tplan& p = plans_.emplace_back();
        p.i = i;
        p.item = &g_.datainfo.items[i];
        preparecolumn(p, from, to);
    }
    headers();
    int32_t row = g_.fixedrows;
    for (int32_t rec = top_; row <= lastrow_ && rec <= lastshown_; ++row, ++rec)
        datarow(row, rec);
    if (row <= lastrow_)
        pickandstats(row, from);
    linklines();
}

} // namespace

void fill_ver_zsd(tverzsd& v, int32_t width, int32_t height, const ttextwidth& textwidth)
{
    tverpainter painter(v, textwidth);
    try {
        painter.fill(width, height);
    } catch (const ezizerror& e) {
        v.vergrid.clearcells();
        v.vergrid.usedcols = 0;
        v.pub.notifier->showmessage(e.what());
    }
}

int32_t vercolumnat(const tverzsd& v, int32_t c)
{
    const tdata_info& info = v.vergrid.datainfo;
    for (int32_t i = 0; i < std::min(v.shown, info.count); ++i)
        if (c >= info.items[i].firstcol && c < info.items[i].firstcol + info.items[i].colspan)
            return i;
    return -1;
}

std::string verhelptext(const tverzsd& v, int32_t column)
{
    const auto& grids = v.pub.grid_admin.setting.grids;
    if (v.curgrid >= 0 && v.curgrid < static_cast<int32_t>(grids.size()) && column >= 0 &&
        column < grids[v.curgrid].itemcount() && !grids[v.curgrid].items[column].str_note.empty())
        return grids[v.curgrid].items[column].str_note;
    return ver_defaulthelp;
}

// ---- tab rules

int32_t verdefaultfrom(int32_t count)
{
    return count > 100 ? count - 100 : 0;
}

bool verzoomout(int32_t& cellsize)
{
    if (cellsize <= 5)
        return false;
    cellsize -= 2;
    return true;
}

bool vertoggle(tverzsd& v, int32_t column, tverflag flag)
{
    auto& grids = v.pub.grid_admin.setting.grids;
    if (v.curgrid < 0 || v.curgrid >= static_cast<int32_t>(grids.size()) || column < 0 ||
        column >= grids[v.curgrid].itemcount())
        return false;
    titem_data_info& item = grids[v.curgrid].items[column];
    uint8_t& f = flag == tverflag::showylz        ? item.bln_showylz
                 : flag == tverflag::drawlinkline ? item.bln_drawlinkline
                                                  : item.bln_showcyli;
    f = !f;
    return true;
}

// ---- forecast draw

namespace {

std::string maskpart(int32_t count, int32_t digits)
{
    std::string part;
    for (int32_t i = 0; i < count; ++i)
        part += (i ? "-" : "") + std::string(digits, '9');
    return part;
}

} // namespace

std::string forecastmask(const tpublic& pub)
{
    const int32_t digits = pub.zmax > 9 || (pub.fcount > 0 && pub.fmax > 9) ? 2 : 1;
    std::string mask = "!" + maskpart(pub.zcount, digits);
    if (pub.fcount > 0)
        mask += ":" + maskpart(pub.fcount, digits);
    return mask + ";1;_";
}

bool parseforecast(const tpublic& pub, const std::string& text, std::vector<int32_t>& numbers, std::string& reason)
{
    numbers.clear();
    const std::size_t colon = text.find(':');
    const std::string mainpart = text.substr(0, colon);
    const std::string specpart = colon == std::string::npos ? std::string() : text.substr(colon + 1);
    const auto readpart = [&](const std::string& part, int32_t count, int32_t lo, int32_t hi, const char* what) {
        std::vector<std::string> fields;
        std::size_t at = 0;
        while (count > 0) {
            const std::size_t dash = part.find('-', at);
            fields.push_back(trim(part.substr(at, dash == std::string::npos ? std::string::npos : dash - at)));
            if (dash == std::string::npos)
                break;
            at = dash + 1;
        }
        for (int32_t i = 0; i < count; ++i) {
            const std::string f = i < static_cast<int32_t>(fields.size()) ? trim(fields[i]) : std::string();
            // The dialog's own words for an empty field and for a piece that is no number.
            if (f.empty()) {
                reason = "所有号码格不能为空或字符";
                return false;
            }
            const std::optional<int32_t> n = textint(f);
            if (!n) {
                reason = notintmsg(f);
                return false;
            }
            if (*n < lo || *n > hi) {
                reason = "预测区号码有误：" + std::string(what) + std::to_string(*n) + "不在" + std::to_string(lo) + "至" +
                         std::to_string(hi) + "之间，预测区未改变。";
                return false;
            }
            numbers.push_back(*n);
        }
        return true;
    };
    return readpart(mainpart, pub.zcount, pub.zmin, pub.zmax, "号码") &&
           readpart(specpart, pub.fcount, pub.fmin, pub.fmax, "特别号");
}

// ---- chart tree

std::vector<tvernode> vertreenodes(const tpublic& pub)
{
    std::vector<tvernode> nodes;
    const tgrid_admin& lib = pub.grid_admin;
    for (int32_t c = 0; c < lib.classes.classcount(); ++c) {
        nodes.push_back({true, lib.classes.classnames[c], -1, c});
        for (int32_t j = 0; j < lib.setting.gridcount(); ++j)
            if (lib.setting.grids[j].classindex == c)
                nodes.push_back({false, lib.setting.grids[j].str_grid_mm, j, c});
    }
    return nodes;
}

int32_t movegridnode(tpublic& pub, const std::vector<tvernode>& nodes, int32_t k, int32_t dir)
{
    const int32_t other = k + dir;
    const auto ischart = [&](int32_t n) {
        return n >= 0 && n < static_cast<int32_t>(nodes.size()) && !nodes[n].isclass;
    };
    if (!ischart(k) || !ischart(other))
        return -1;
    return swapgrids(pub, nodes[k].chartindex, nodes[other].chartindex) ? other : -1;
}
