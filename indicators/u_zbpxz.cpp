#include "u_zbpxz.h"

#include "u_drawrun.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_numlist.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_text.h"
#include "u_zones.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

int32_t saturate(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int32_t seriesvalue(const t_s_dm& dm, int field, int32_t recno)
{
    return dm.record(recno).fields[field];
}

// The record of an issue, or the one the lookup stood on when the issue is no draw's.
int32_t lookup(const t_s_dm& dm, int32_t issue, int32_t current)
{
    int32_t low = 1, high = dm.recordcount();
    while (low <= high) {
        const int32_t mid = low + (high - low) / 2;
        const int32_t v = dm.record(mid).fields[0];
        if (v == issue)
            return mid;
        if (issue < v)
            high = mid - 1;
        else
            low = mid + 1;
    }
    return current;
}

constexpr uint32_t red = 0xFF0000, green = 0x008000, blue = 0x0000FF;

} // namespace

bool openzbpxz(tpublic& s, tzbpxzview& view, const tzbpxzopen& open, const tzbpxzvalue& value)
{
    t_s_dm& dm = s.workdm;
    if (dm.isempty())
        return false;
    std::optional<tcursorguard> back(std::in_place, dm);
    const int field = view.viewfield();
    tzbpxzseries series{-novalue, novalue, open.caption, open.zbcaption, open.status, open.canfilter};
    try {
        rundraws(dm, 1, dm.recordcount(), [&](int32_t r) {
            const int32_t v = value();
            dm.editrecord(r).fields[field] = v;
            series.minvalue = std::min(series.minvalue, v);
            series.maxvalue = std::max(series.maxvalue, v);
        });
    } catch (const equit&) {
        return false; // the session ended: the window opens on nothing, says nothing
    } catch (const ezizerror& e) {
        s.notifier->showmessage(e.what());
        return false;
    }
    if (open.range) {
        series.minvalue = open.range->first;
        series.maxvalue = open.range->second;
    } else if (series.minvalue == series.maxvalue) {
        series.maxvalue = saturate(int64_t(series.minvalue) + s.zcount - 1);
    }
    s.tofilter_zb = open.formula;
    if (open.cleargs)
        s.tofilter_gs.clear();
    if (open.embedded)
        back.reset(); // nothing to put back: the page's copy shows from the last draw
    dm.last();
    if (!open.embedded)
        dm.moveby(-zbpxz_lookback);
    view.showseries(series);
    return true;
}

int32_t zbpxzstartindex(int32_t count)
{
    return std::max(count - zbpxz_startback, 0);
}

std::vector<int32_t> zbpxzvaluelist(int32_t minvalue, int32_t maxvalue)
{
    std::vector<int32_t> values;
    const int64_t n = std::min<int64_t>(int64_t(maxvalue) - minvalue + 1, zbpxz_maxvalues);
    for (int64_t i = 0; i < n; ++i)
        values.push_back(int32_t(minvalue + i));
    return values;
}

std::optional<int32_t> zbpxzcount(std::string_view text, int32_t recordcount)
{
    if (text == "所有")
        return recordcount;
    // A negative count is a whole number: it counts no draw.
    return textint(text);
}

tzbpxzrange zbpxzrange(const t_s_dm& dm, const tzbpxzstretch& st, bool tofirst)
{
    const int32_t count = dm.recordcount();
    if (!st.self) {
        const int32_t qs = std::max(st.nearqs, 0);
        return {std::max(count - qs + 1, 1), count, qs};
    }
    // The lookups follow one another on the cursor: one that fails stays where the other left it.
    int32_t at = dm.recno();
    int32_t f = 0, t = 0;
    if (tofirst) {
        t = at = lookup(dm, st.toissue, at);
        f = lookup(dm, st.fromissue, at);
    } else {
        f = at = lookup(dm, st.fromissue, at);
        t = lookup(dm, st.toissue, at);
    }
    return {f, t, saturate(int64_t(t) - f + 1)};
}

ttjresult calctjt(const t_s_dm& dm, int field, int32_t minvalue, int32_t maxvalue, const tzbpxzstretch& st,
                  ttjorder order)
{
    ttjresult result;
    const tzbpxzrange range = zbpxzrange(dm, st, true);
    result.tjqs = range.qs;
    const int64_t n = int64_t(maxvalue) - minvalue + 1;
    if (n > zbpxz_maxvalues) {
        result.toowide = true;
        return result;
    }
    for (int64_t i = 0; i < n; ++i)
        result.items.push_back({int32_t(minvalue + i), 0});
    for (int32_t r = range.first; r <= range.last; ++r) {
        const int64_t i = int64_t(seriesvalue(dm, field, r)) - minvalue;
        if (i >= 0 && i < n)
            ++result.items[std::size_t(i)].count;
    }
    if (order == ttjorder::descending)
        std::ranges::stable_sort(result.items, std::greater{}, &ttjitem::count);
    else if (order == ttjorder::ascending)
        std::ranges::stable_sort(result.items, std::less{}, &ttjitem::count);
    return result;
}

std::string fxcountfault(tfxkind kind, int32_t p)
{
    if (kind == tfxkind::fq && (p < 1 || p > fx_maxpartitions))
        return "分区数必须是1到" + std::to_string(fx_maxpartitions) + "之间的整数";
    if (kind == tfxkind::ys && (p < 1 || p > fx_maxdivisor))
        return "除数必须是1到" + std::to_string(fx_maxdivisor) + "之间的整数";
    return {};
}

std::vector<tfxclass> fxclasses(tfxkind kind, int32_t p)
{
    std::vector<tfxclass> classes;
    switch (kind) {
    case tfxkind::jo:
        return {{"奇", 0}, {"偶", 0}};
    case tfxkind::zh:
        return {{"质", 0}, {"合", 0}};
    case tfxkind::ys:
        for (int32_t i = 0; i < p; ++i)
            classes.push_back({"余" + std::to_string(i), 0});
        break;
    case tfxkind::fq:
        for (int32_t i = 1; i <= p; ++i)
            classes.push_back({std::to_string(i) + "区", 0});
        break;
    }
    return classes;
}

std::vector<int32_t> fxbounds(int32_t p, int32_t minvalue, int32_t maxvalue)
{
    if (p <= 0)
        return {};
    std::vector<int32_t> bounds(std::size_t(p) + 1);
    splitfq(p, minvalue, maxvalue, bounds);
    return bounds;
}

int32_t fxclassof(tfxkind kind, int32_t p, std::span<const int32_t> bounds, int32_t v)
{
    switch (kind) {
    case tfxkind::jo:
        return v % 2 == 1 ? 0 : 1;
    case tfxkind::zh:
        return iszs(v) ? 0 : 1;
    case tfxkind::ys:
        return p > 0 && v >= 0 ? v % p : -1;
    case tfxkind::fq:
        for (std::size_t k = 1; k < bounds.size(); ++k)
            if (bounds[k] >= v)
                return int32_t(k - 1);
        return -1;
    }
    return -1;
}

tfxresult showfxtj(const t_s_dm& dm, int field, int32_t minvalue, int32_t maxvalue, const tzbpxzstretch& st,
                   tfxkind kind, int32_t p)
{
    tfxresult result;
    const tzbpxzrange range = zbpxzrange(dm, st, false);
    result.qs = range.qs;
    result.classes = fxclasses(kind, p);
    const std::vector<int32_t> bounds = kind == tfxkind::fq ? fxbounds(p, minvalue, maxvalue) : std::vector<int32_t>{};
    for (int32_t r = range.first; r <= range.last; ++r) {
        const int32_t c = fxclassof(kind, p, bounds, seriesvalue(dm, field, r));
        if (c >= 0 && std::size_t(c) < result.classes.size())
            ++result.classes[std::size_t(c)].count;
    }
    return result;
}

std::string zbpxzpercent(int32_t count, int64_t total)
{
    const int64_t hundredths = total == 0 ? 0 : divhalfeven(int64_t(count) * 10000, total);
    std::string text = std::to_string(hundredths / 100);
    const int64_t frac = hundredths % 100;
    if (frac != 0) {
        text += "." + std::to_string(frac / 10);
        if (frac % 10 != 0)
            text += std::to_string(frac % 10);
    }
    return text + "%";
}

int64_t divhalfeven(int64_t num, int64_t den)
{
    int64_t q = num / den;
    int64_t r = num % den;
    if (r < 0) { // floor
        --q;
        r += den;
    }
    if (2 * r > den || (2 * r == den && q % 2 != 0))
        ++q;
    return q;
}

tjzmeans calcjz(const t_s_dm& dm, int field, int32_t recno)
{
    constexpr std::array<int32_t, 5> lengths{2, 3, 4, 5, 10};
    std::array<int64_t, 5> sums{};
    for (int32_t i = 1; i <= 10 && recno - i + 1 >= 1; ++i) {
        const int32_t v = seriesvalue(dm, field, recno - i + 1);
        for (std::size_t k = 0; k < lengths.size(); ++k)
            if (lengths[k] >= i)
                sums[k] += v;
    }
    std::array<int32_t, 5> m{};
    for (std::size_t k = 0; k < lengths.size(); ++k)
        m[k] = saturate(divhalfeven(divhalfeven(sums[k] * 100, lengths[k]), 10));
    return {m[0], m[1], m[2], m[3], m[4]};
}

std::string jztext(int32_t tenths)
{
    const int64_t a = tenths < 0 ? -int64_t(tenths) : tenths;
    return (tenths < 0 ? "-" : "") + std::to_string(a / 10) + "." + std::to_string(a % 10);
}

void zbpxzxwindow(tcoordinate& c, const t_s_dm& dm, int32_t start, int32_t n)
{
    c.xmin = start;
    c.xmax = saturate(int64_t(start) + n);
    c.xminorstep = 1;
    c.xmajorstep = 3;
    c.xlabelcount = 0;
    for (int32_t i = 1; i <= std::min(n / 3, coord_maxlabels); ++i) {
        const int64_t r = int64_t(start) + 3 * i;
        if (r > dm.recordcount())
            break;
        c.xlabels[std::size_t(i)] = std::to_string(dm.record(int32_t(r)).fields[0]);
        c.xlabelcount = uint16_t(i);
    }
}

int32_t zbpxzshowstart(const t_s_dm& dm)
{
    return std::max(dm.recordcount() - zbpxz_lookback, 1);
}

tjzzsimage jzzsimage(const t_s_dm& dm, int field, int32_t minvalue, int32_t maxvalue, int32_t start, int32_t n,
                     int32_t width, int32_t height)
{
    tjzzsimage img;
    tcoordinate& c = img.coord;
    c.x0 = 30;
    c.y0 = height - 40;
    c.plotwidth = float(width - 60);
    c.plotheight = float(height - 60);
    c.minorticklen = 5;
    c.majorticklen = 10;
    zbpxzxwindow(c, dm, start, n);

    const int64_t d = int64_t(maxvalue) - minvalue;
    const int64_t unit = d / 10 + 1;
    c.ymin = saturate(int64_t(minvalue) * 10);
    c.ymax = saturate(int64_t(maxvalue) * 10);
    c.ymajorstep = d < 10 ? 10 : saturate(unit * 10);
    c.yminorstep = d <= 200 ? 10 : c.ymajorstep;
    const int64_t labels = d >= 10 ? 10 : std::max<int64_t>(d, 0);
    for (int64_t i = 1; i <= labels; ++i)
        c.ylabels[std::size_t(i)] = std::to_string(minvalue + (d >= 10 ? i * unit : i));
    c.ylabelcount = uint16_t(labels);
    img.refy = saturate((int64_t(minvalue) + maxvalue) * 5);

    img.first = start;
    img.last = saturate(std::min<int64_t>(int64_t(start) + n, dm.recordcount()));
    for (int32_t r = img.first; r <= img.last; ++r) {
        const tjzmeans m = calcjz(dm, field, r);
        const std::array<int32_t, jz_lines> y{saturate(int64_t(seriesvalue(dm, field, r)) * 10), m.m2, m.m3, m.m4,
                                              m.m5, m.m10};
        for (int k = 0; k < jz_lines; ++k)
            img.values[std::size_t(k)].push_back(y[std::size_t(k)]);
    }
    return img;
}

std::string jzpointtext(int line, int32_t tenths)
{
    return line == 0 ? std::to_string(tenths / 10) : jztext(tenths);
}

int32_t ysmod(int32_t v, int32_t g)
{
    const int32_t r = v % g;
    return r < 0 ? r + g : r;
}

std::vector<tyschart> yszsdimage(const t_s_dm& dm, int field, int item, int32_t start, int32_t n, int32_t width,
                                 int32_t height)
{
    std::vector<std::pair<int32_t, uint32_t>> charts;
    std::vector<int32_t> origins;
    int32_t plotheight = 0;
    if (item <= 0) {
        charts = {{3, red}, {4, blue}, {5, green}};
        origins = {height / 3 - 30, (height / 3) * 2 - 30, height - 30};
        plotheight = height / 3 - 50;
    } else {
        const int32_t g = 2 * std::min(item, int(ysstyles.size()) - 1) + 4;
        charts = {{g, red}, {g + 1, blue}};
        origins = {height / 2 - 30, height - 30};
        plotheight = height / 2 - 50;
    }
    std::vector<tyschart> result;
    for (std::size_t i = 0; i < charts.size(); ++i) {
        tyschart chart;
        const auto [g, color] = charts[i];
        chart.divisor = g;
        chart.color = color;
        chart.title = "除" + std::to_string(g) + "余数";
        tcoordinate& c = chart.coord;
        c.x0 = 30;
        c.y0 = origins[i];
        c.plotwidth = float(width - 60);
        c.plotheight = float(plotheight);
        c.minorticklen = 5;
        c.majorticklen = 10;
        zbpxzxwindow(c, dm, start, n);
        c.yminorstep = c.ymajorstep = 1;
        c.ymin = 0;
        c.ymax = g - 1;
        for (int32_t k = 1; k <= g; ++k)
            c.ylabels[std::size_t(k)] = std::to_string(k);
        c.ylabelcount = uint16_t(g);
        chart.first = start;
        chart.last = saturate(std::min<int64_t>(int64_t(start) + n, dm.recordcount()));
        for (int32_t r = chart.first; r <= chart.last; ++r)
            chart.rems.push_back(ysmod(seriesvalue(dm, field, r), g));
        result.push_back(std::move(chart));
    }
    return result;
}

std::vector<std::string> zbpxzexportlines(const t_s_dm& dm, int field)
{
    std::vector<std::string> lines;
    lines.reserve(std::size_t(std::max(dm.recordcount(), 0)));
    for (int32_t r = 1; r <= dm.recordcount(); ++r)
        lines.push_back(std::to_string(dm.record(r).fields[0]) + "    " + std::to_string(seriesvalue(dm, field, r)));
    return lines;
}

bool zbpxzexport(tpublic& s, int field)
{
    const tcursorguard back(s.workdm);
    const std::string path = picksavewithext(*s.notifier, "导出指标值", "指标值(*.txt)", s.exepath, ".txt");
    if (path.empty())
        return false;
    if (!savetextlines(path, zbpxzexportlines(s.workdm, field))) {
        s.notifier->showmessage(withsavefaultcause("无法写入文件" + path + "，指标值未导出。", path));
        return false;
    }
    return true;
}
