#include "u_s_zsd.h"

#include "u_checkedint.h"
#include "u_errors.h"
#include "u_s_dm.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

struct tvaluesteps {
    int64_t upto; // largest range of the row
    int32_t label, grid;
};

constexpr tvaluesteps valuesteps[] = {
    {20, 1, 1}, {50, 5, 1}, {100, 10, 2}, {200, 20, 4}, {500, 50, 10}, {2000, 100, 50}, {INT64_MAX, 500, 250},
};

struct tdrawsteps {
    int32_t window; // largest window of the row
    int32_t label;
};

constexpr tdrawsteps drawsteps[] = {{20, 1}, {100, 3}, {200, 5}, {INT32_MAX, 10}};

constexpr int64_t zsd_maxomissionvalues = 10000; // columns of one omission table

// trunc of a pixel offset; far-off values stay far off instead of overflowing the cast.
int32_t truncpx(double v)
{
    return static_cast<int32_t>(std::trunc(std::clamp(v, -1e9, 1e9)));
}

int32_t ceildiv(int32_t n, int32_t d)
{
    return n <= 0 ? 0 : (n + d - 1) / d;
}

// The smallest multiple of step above v.
int64_t multipleabove(int64_t v, int64_t step)
{
    const int64_t q = v / step - (v % step < 0 ? 1 : 0); // floor division
    return (q + 1) * step;
}

} // namespace

void t_s_zsd::reset()
{
    points.clear();
    last = 0;
    first = 0;
    uselabels = 0;
    labelcount = 0;
    labels.fill({});
    plotrect = {};
    chartrect = {};
    markersize = 4;
    drawlabelstep = valuelabelstep = drawtickstep = valuegridstep = 1;
    drawtickcount = drawlabelcount = 0;
    yscale = xscale = 0;
    maxvalue = minvalue = 0;
    statsfrom = statsto = 0;
    showstats = 0;
    window = 61;
    showaxes = showgrid = mousetrack = showtext = enabled = 1;
    valuefontcolor = drawfontcolor = textcolor = linecolor = axiscolor = rgb(0, 0, 0);
    markercolor = rgb(0, 0, 255);
    gridcolor = rgb(230, 230, 230);
    markerstyle = 3;
    labelpos = 1;
    title.clear();
    rangemode = 0;
    fixedmax = 0;
}

void t_s_zsd::choosesteps()
{
    const int64_t range = int64_t(maxvalue) - minvalue;
    const tvaluesteps& v = *std::find_if(std::begin(valuesteps), std::end(valuesteps),
                                         [&](const tvaluesteps& s) { return range <= s.upto; });
    valuelabelstep = v.label;
    valuegridstep = v.grid;
    drawlabelstep = std::find_if(std::begin(drawsteps), std::end(drawsteps),
                                 [&](const tdrawsteps& s) { return window <= s.window; })
                        ->label;
    drawtickstep = 1;
}

void t_s_zsd::calcscale()
{
    choosesteps();
    const int64_t span = int64_t(maxvalue) - minvalue;
    yscale = static_cast<float>(double(plotrect.height()) / double(span == 0 ? 1 : span));
    xscale = static_cast<float>(double(plotrect.width()) / double(window < 2 ? 1 : window - 1));
    drawtickcount = ceildiv(window, drawtickstep);
    drawlabelcount = ceildiv(window, drawlabelstep);
}

int32_t t_s_zsd::drawx(int32_t k) const
{
    return plotrect.left + truncpx(double(k) * xscale);
}

int32_t t_s_zsd::valuey(int32_t v) const
{
    return plotrect.bottom - truncpx(double(int64_t(v) - minvalue) * yscale);
}

QPoint t_s_zsd::topixel(int32_t index, int32_t v) const
{
    return {drawx(checkedint32(int64_t(index) - first)), valuey(v)};
}

const tzsdpoint& t_s_zsd::point(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= points.size())
        throw erangeerror("走势点序号超出范围");
    return points[index];
}

tzsdrange t_s_zsd::getrange(int32_t from, int32_t to) const
{
    tzsdrange r{-9999999, 9999999};
    for (int32_t i = from; i <= to; ++i) {
        r.max = std::max(r.max, value(i));
        r.min = std::min(r.min, value(i));
    }
    return r;
}

template <class tcontinues>
tzsdruns t_s_zsd::runs(int32_t from, int32_t to, tcontinues continues) const
{
    tzsdruns r{0, 0, 99999};
    int32_t run = 0;
    for (int32_t i = from + 1; i <= to; ++i) {
        if (continues(value(i - 1), value(i))) {
            ++run;
            continue;
        }
        r.longest = std::max(r.longest, run);
        r.shortest = std::min(r.shortest, run);
        run = 0;
    }
    r.current = run;
    r.longest = std::max(r.longest, run);
    r.shortest = std::min(r.shortest, run);
    return r;
}

tzsdruns t_s_zsd::runs_same(int32_t from, int32_t to) const
{
    return runs(from, to, [](int32_t before, int32_t v) { return v == before; });
}

tzsdruns t_s_zsd::runs_up(int32_t from, int32_t to) const
{
    return runs(from, to, [](int32_t before, int32_t v) { return v > before; });
}

tzsdruns t_s_zsd::runs_notup(int32_t from, int32_t to) const
{
    return runs(from, to, [](int32_t before, int32_t v) { return v <= before; });
}

int32_t t_s_zsd::getyl(int32_t index) const
{
    const int32_t v = value(index);
    for (int32_t j = index - 1; j >= 1; --j)
        if (value(j) == v)
            return index - 1 - j;
    return index - 1;
}

int32_t t_s_zsd::getylzf(int32_t index) const
{
    const int64_t before = index > 1 ? getyl(index - 1) : 0;
    return checkedint32(std::abs(getyl(index) - before));
}

int32_t t_s_zsd::getzf(int32_t index) const
{
    if (index <= 1)
        return value(index);
    return checkedint32(std::abs(int64_t(value(index - 1)) - value(index)));
}

int32_t t_s_zsd::lastshown() const
{
    return checkedint32(std::min<int64_t>(last, int64_t(first) + window - 1));
}

std::vector<int32_t> t_s_zsd::gridvalues() const
{
    std::vector<int32_t> values;
    for (int64_t v = multipleabove(minvalue, valuegridstep); v <= maxvalue; v += valuegridstep)
        values.push_back(static_cast<int32_t>(v));
    return values;
}

bool t_s_zsd::islabelvalue(int32_t v) const
{
    return v % valuelabelstep == 0;
}

std::string t_s_zsd::valuetext(int32_t v) const
{
    if (uselabels && v >= 1 && v <= zsd_maxlabels)
        return labels[v - 1];
    return std::to_string(v);
}

std::string t_s_zsd::drawlabel(int32_t p, bool cut) const
{
    const int32_t qh = point(p).qh;
    if (qh == qh_predict)
        return "预测区";
    std::string text = std::to_string(qh);
    if (cut && text.size() > 5)
        text.erase(0, text.size() - 5);
    return text;
}

bool t_s_zsd::cutdrawlabels(int32_t w7) const
{
    return double(drawlabelstep) * xscale - 6 < w7;
}

bool t_s_zsd::forecastshown() const
{
    return last >= 1 && last >= first && int64_t(last) < int64_t(first) + window &&
           static_cast<size_t>(last) < points.size() && points[last].qh == qh_predict;
}

void loadzsdpoints(t_s_zsd& zsd, const t_s_dm& dm, int field, int32_t from, int32_t to)
{
    if (field < 0 || field >= dm_fieldcount)
        throw erangeerror("字段序号超出范围");
    from = std::max(from, 1);
    to = std::min(to, dm.recordcount());
    const int32_t count = std::max(0, to - from + 1);
    zsd.points.assign(static_cast<size_t>(count) + 1, tzsdpoint{});
    for (int32_t i = 1; i <= count; ++i) {
        const tdraw_rec& r = dm.record(from + i - 1);
        zsd.points[i] = {r.fields[0], r.fields[field]};
    }
    zsd.last = count;
}

std::vector<std::vector<int32_t>> valueomissions(const t_s_zsd& zsd, int32_t from, int32_t to, int32_t vmin,
                                                 int32_t vmax)
{
    std::vector<std::vector<int32_t>> rows;
    if (vmax < vmin || to < from)
        return rows;
    if (int64_t(vmax) - vmin >= zsd_maxomissionvalues)
        throw erangeerror("遗漏表的数值范围过大");
    std::vector<int32_t> lastseen(static_cast<size_t>(int64_t(vmax) - vmin + 1), 0);
    for (int32_t i = 1; i <= to; ++i) {
        const int32_t v = zsd.value(i);
        if (v >= vmin && v <= vmax)
            lastseen[v - vmin] = i;
        if (i < from)
            continue;
        std::vector<int32_t>& row = rows.emplace_back(lastseen.size());
        for (size_t c = 0; c < lastseen.size(); ++c)
            row[c] = i - lastseen[c];
    }
    return rows;
}
