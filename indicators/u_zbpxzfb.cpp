#include "u_zbpxzfb.h"

#include "u_errors.h"
#include "u_files.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_text.h"
#include "u_zbpxz.h"

#include <algorithm>
#include <limits>

namespace {

// The frame both row charts share: the draw window, ticks, one y step per row.
void rowframe(tcoordinate& c, const t_s_dm& dm, int32_t start, int32_t n)
{
    c.minorticklen = 5;
    c.majorticklen = 10;
    zbpxzxwindow(c, dm, start, n);
    c.yminorstep = c.ymajorstep = 1;
}

// The records the draw window shows: start and up to n more, not past the last draw.
int32_t windowlast(const t_s_dm& dm, int32_t start, int32_t n)
{
    return int32_t(std::min<int64_t>(int64_t(start) + std::max(n, 0), dm.recordcount()));
}

} // namespace

tfbdgroups buildfbd(int32_t from, int32_t to, int32_t step)
{
    tfbdgroups order;
    const int64_t n = int64_t(to) - from + 1;
    if (n <= 0)
        return order;
    order.values.reserve(std::size_t(n));
    int64_t v = from, base = from;
    for (int64_t k = 1; k <= n; ++k) {
        order.values.push_back(int32_t(v));
        v += step;
        if (v > to)
            v = ++base;
    }
    int32_t size = 1;
    for (std::size_t k = 1; k < order.values.size(); ++k) {
        if (order.values[k] < order.values[k - 1]) {
            order.groups.push_back(size);
            size = 0;
        }
        ++size;
    }
    order.groups.push_back(size);
    return order;
}

int32_t fbdpos(const tfbdgroups& order, int32_t v)
{
    const auto at = std::ranges::find(order.values, v);
    return at == order.values.end() ? int32_t(order.values.size()) : int32_t(at - order.values.begin()) + 1;
}

std::vector<double> fbdseparators(const tfbdgroups& order)
{
    std::vector<double> lines;
    int32_t last = 0;
    for (std::size_t g = 0; g + 1 < order.groups.size(); ++g) {
        last += order.groups[g];
        lines.push_back(last + 0.5);
    }
    return lines;
}

std::string fbdrangeerror(std::string_view mintext, std::string_view maxtext, int32_t& minvalue, int32_t& maxvalue)
{
    const std::optional<int32_t> lo = textint(mintext);
    const std::optional<int32_t> hi = textint(maxtext);
    // The maximum is read first, so it is the one named when neither is a number.
    if (!lo || !hi)
        return notintmsg(trim(hi ? mintext : maxtext));
    if (*hi < *lo)
        return "最大值不能小于最小值";
    if (int64_t(*hi) - *lo >= fbd_maxvalues)
        return std::string(fbd_toowide);
    minvalue = *lo;
    maxvalue = *hi;
    return {};
}

int32_t fbdeditpositions(std::string_view mintext, std::string_view maxtext)
{
    const std::optional<int32_t> lo = textint(mintext);
    const std::optional<int32_t> hi = textint(maxtext);
    if (!lo || !hi || *hi < *lo)
        return 0;
    return int32_t(std::min<int64_t>(int64_t(*hi) - *lo + 1, std::numeric_limits<int32_t>::max()));
}

trowimage sjfbdimage(const t_s_dm& dm, int field, const tfbdgroups& order, int32_t start, int32_t n,
                     int32_t width, int32_t height, int32_t ypositions)
{
    trowimage img;
    tcoordinate& c = img.coord;
    c.x0 = 30;
    c.y0 = height - 40;
    c.plotwidth = float(width - 60);
    c.plotheight = float(height - 60);
    rowframe(c, dm, start, n);
    // Position 1 sits on the x axis; the labels stand beside positions 2..n.
    const int32_t count = int32_t(order.values.size());
    c.ymin = 1;
    c.ymax = std::max(ypositions > 0 ? ypositions : count, 1);
    for (int32_t p = 2; p <= std::min(count, coord_maxlabels + 1); ++p)
        c.ylabels[std::size_t(p - 1)] = inttostr2(order.values[std::size_t(p - 1)]);
    c.ylabelcount = uint16_t(std::clamp(count - 1, 0, coord_maxlabels));
    img.separators = fbdseparators(order);

    img.first = start;
    img.last = windowlast(dm, start, n);
    for (int32_t r = img.first; r <= img.last; ++r) {
        const int32_t v = dm.record(r).fields[field];
        img.values.push_back(v);
        img.rows.push_back(fbdpos(order, v));
    }
    return img;
}

std::string tyzsdfile(int32_t n, std::string_view typed)
{
    return "database/tyzsd" + (typed.empty() ? std::to_string(n) : std::string(typed)) + ".txt";
}

std::string tyrowsfault(int32_t n)
{
    if (n < ty_minrows || n > ty_maxrows)
        return "总行数必须是" + std::to_string(ty_minrows) + "到" + std::to_string(ty_maxrows) + "之间的整数";
    return {};
}

std::vector<std::string> tyzsddefault(int32_t n)
{
    std::vector<std::string> lines;
    for (int c = 1; c <= ty_charts; ++c)
        for (int32_t r = 1; r <= n; ++r)
            lines.push_back(inttostr2(r));
    return lines;
}

ttyrows tyrowsfromlines(const std::vector<std::string>& lines, int32_t n)
{
    ttyrows rows{};
    const int32_t kept = std::clamp(n, 0, ty_maxrows);
    for (int c = 0; c < ty_charts; ++c)
        for (int32_t r = 0; r < kept; ++r) {
            const std::size_t line = std::size_t(c) * std::size_t(n) + std::size_t(r);
            if (line < lines.size())
                rows[std::size_t(c)][std::size_t(r)] = lines[line];
        }
    return rows;
}

std::vector<std::string> tylinesfromrows(const ttyrows& rows, int32_t n)
{
    std::vector<std::string> lines;
    for (int c = 0; c < ty_charts; ++c)
        for (int32_t r = 0; r < std::clamp(n, 0, ty_maxrows); ++r)
            lines.push_back(rows[std::size_t(c)][std::size_t(r)]);
    return lines;
}

ttyrows loadtyrows(tpublic& s, int32_t n, std::string_view typed)
{
    const std::string path = s.path(tyzsdfile(n, typed));
    if (filemissing(path)) {
        const std::vector<std::string> lines = tyzsddefault(n);
        if (!savetextlines(path, lines))
            s.notifier->showmessage(withsavefaultcause("无法创建文件" + path, path));
        return tyrowsfromlines(lines, n);
    }
    const std::optional<std::vector<std::string>> lines = readtextlines(path);
    if (!lines) {
        s.notifier->showmessage(withcause("无法读取文件" + path, readfaultwhy(path)));
        return tyrowsfromlines(tyzsddefault(n), n);
    }
    return tyrowsfromlines(*lines, n);
}

bool savetyrows(tpublic& s, int32_t n, const ttyrows& rows, std::string_view typed)
{
    const std::string path = s.path(tyzsdfile(n, typed));
    // The rows of a file that could not be read are the defaults: writing them would wipe
    // the other charts of that file.
    const treadfault fault = readfaultnow(path, file_maxbytes); // only whether it reads
    if (fault == treadfault::toolarge || fault == treadfault::unreadable) {
        s.notifier->showmessage(withcause("无法读取文件" + path, readfaultwhy(path, fault)) + "田野走势图的修改未保存。");
        return false;
    }
    if (savetextlines(path, tylinesfromrows(rows, n)))
        return true;
    s.notifier->showmessage(withsavefaultcause("无法写入文件" + path, path));
    return false;
}

int32_t tyrow(std::span<const std::string> rows, int32_t n, int32_t v)
{
    const std::string text = inttostr2(v);
    const int32_t count = std::min<int32_t>(n, int32_t(rows.size()));
    for (int32_t r = 1; r <= count; ++r)
        if (rows[std::size_t(r - 1)].find(text) != std::string::npos)
            return r;
    return n + 1;
}

trowimage tyzsdimage(const t_s_dm& dm, int field, std::span<const std::string> rows, int32_t n, int32_t start,
                     int32_t shown, int32_t width, int32_t height, int32_t row1width)
{
    trowimage img;
    tcoordinate& c = img.coord;
    c.x0 = row1width + 20;
    c.y0 = height - 40;
    c.plotwidth = float(width - 220);
    c.plotheight = float(height - 60);
    rowframe(c, dm, start, shown);
    c.ymin = 0;
    c.ymax = n + 1;
    const int32_t labels = std::min<int32_t>(n, int32_t(rows.size()));
    for (int32_t r = 1; r <= labels; ++r)
        c.ylabels[std::size_t(r)] = rows[std::size_t(r - 1)];
    c.ylabelcount = uint16_t(std::max(labels, 0));
    c.ylabelwidth = row1width;
    // Nine lines between rows, whatever the row count: with fewer rows the upper ones lie
    // above the plot.
    for (int k = 1; k <= 9; ++k)
        img.separators.push_back(k + 0.5);

    img.first = start;
    img.last = windowlast(dm, start, shown);
    for (int32_t r = img.first; r <= img.last; ++r) {
        const int32_t v = dm.record(r).fields[field];
        img.values.push_back(v);
        img.rows.push_back(tyrow(rows, n, v));
    }
    return img;
}
