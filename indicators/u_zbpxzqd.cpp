#include "u_zbpxzqd.h"

#include "u_s_dm.h"
#include "u_zbpxz.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

int32_t saturate(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The frame of a chart of positions 1..positions whose y axis runs from 0 in ten labelled
// steps of largest div 10 + 1.
void positionframe(tqdimage& img, int32_t y0, int32_t width, int32_t plotheight, int32_t positions,
                   int32_t largest)
{
    tcoordinate& c = img.coord;
    c.x0 = 30;
    c.y0 = y0;
    c.plotwidth = float(width - 60);
    c.plotheight = float(plotheight);
    c.minorticklen = 5;
    c.majorticklen = 10;
    c.xmin = 1;
    c.xmax = positions;
    c.xminorstep = c.xmajorstep = 1;
    const int64_t step = std::max(largest, 0) / 10 + 1;
    c.ymin = 0;
    c.ymax = saturate(step * 10);
    c.yminorstep = c.ymajorstep = saturate(step);
    for (int i = 1; i <= 10; ++i)
        c.ylabels[std::size_t(i)] = std::to_string(step * i);
    c.ylabelcount = 10;
    img.refy = saturate(step * 5);
}

// 相同个数: the draws whose value occurs more than once, by runs of the sorted values.
int32_t samecount(std::span<const int32_t> values)
{
    std::array<int32_t, 64> small{};
    std::vector<int32_t> big;
    std::span<int32_t> sorted;
    if (values.size() <= small.size()) {
        sorted = std::span(small).first(values.size());
    } else {
        big.resize(values.size());
        sorted = big;
    }
    std::ranges::copy(values, sorted.begin());
    std::ranges::sort(sorted);
    int32_t same = 0;
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t j = i + 1;
        while (j < sorted.size() && sorted[j] == sorted[i])
            ++j;
        if (j - i >= 2)
            same += int32_t(j - i);
        i = j;
    }
    return same;
}

} // namespace

std::optional<tqdfigure> qdfigureof(std::string_view text)
{
    for (std::size_t i = 0; i < qdfigures.size(); ++i)
        if (qdfigures[i] == text)
            return tqdfigure(i);
    return std::nullopt;
}

int32_t qdvalue(std::span<const int32_t> values, tqdfigure figure)
{
    if (values.empty())
        return 0;
    const int64_t n = int64_t(values.size());
    int64_t sum = 0;
    for (int32_t v : values)
        sum += v;
    switch (figure) {
    case tqdfigure::sum:
        return saturate(sum);
    case tqdfigure::mean:
        return saturate(divhalfeven(sum, n));
    case tqdfigure::max:
        return std::ranges::max(values);
    case tqdfigure::min:
        return std::ranges::min(values);
    case tqdfigure::amplitude: {
        if (n < 2)
            return 0;
        int64_t moves = 0;
        for (std::size_t i = 1; i < values.size(); ++i)
            moves += std::abs(int64_t(values[i]) - values[i - 1]);
        return saturate(divhalfeven(moves, n - 1));
    }
    case tqdfigure::same:
        return samecount(values);
    }
    return 0;
}

std::string qdlengthfault(int32_t length)
{
    if (length < 1 || length > qd_maxlength)
        return "区段长度必须是1到" + std::to_string(qd_maxlength) + "之间的整数";
    return {};
}

std::vector<tqditem> calcqd(const t_s_dm& dm, int field, int32_t length, int32_t adjust, tqdfigure figure)
{
    std::vector<tqditem> qd;
    if (length <= 0)
        return qd;
    const int64_t k = (int64_t(length) - adjust) % length; // C++ keeps the sign of L - a
    std::vector<int32_t> values; // of the open segment, newest first
    values.reserve(std::size_t(length));
    tqditem open;
    auto close = [&](int32_t recno) {
        open.firstissue = dm.record(recno).fields[0];
        open.draws = int32_t(values.size());
        open.value = qdvalue(values, figure);
        qd.push_back(open);
        values.clear();
    };
    for (int32_t r = dm.recordcount(); r >= 1; --r) {
        if (values.empty())
            open.lastissue = dm.record(r).fields[0];
        values.push_back(dm.record(r).fields[field]);
        const auto i = int64_t(values.size());
        if ((qd.empty() && i == k) || i == length)
            close(r);
    }
    if (!values.empty())
        close(1);
    return qd;
}

int32_t qdclamp(int32_t position, int32_t count)
{
    return std::clamp(position, 1, std::max(count, 1));
}

tqdimage qdimage(const std::vector<tqditem>& qd, int32_t qdfirst, bool forecastlast, int32_t width,
                 int32_t height)
{
    tqdimage img;
    int32_t largest = 0;
    for (const tqditem& s : qd)
        largest = std::max(largest, s.value);
    positionframe(img, height - 80, width, height - 100, qd_positions, largest);
    tcoordinate& c = img.coord;
    const int32_t first = std::min(qdfirst, int32_t(qd.size()));
    for (int32_t x = 1; x <= qd_positions && first - x + 1 >= 1; ++x) {
        const tqditem& s = qd[std::size_t(first - x)];
        img.ys.push_back(s.value);
        if (x == 1) {
            img.under.emplace_back();
            continue;
        }
        // Tick x - 1 stands at position x: the segment's oldest issue is the axis label.
        c.xlabels[std::size_t(x - 1)] = std::to_string(s.firstissue);
        c.xlabelcount = uint16_t(x - 1);
        img.under.emplace_back(std::to_string(s.lastissue), "(共" + std::to_string(s.draws) + "期)");
    }
    // Segment 1 holds the newest draw.
    if (forecastlast && first >= 1 && first <= qd_positions)
        img.forecastpoint = first - 1;
    return img;
}

tyllist calcyllist(const t_s_dm& dm, int field, int32_t v)
{
    return calcyllist(dm, [field, v](const tdraw_rec& r) { return r.fields[field] == v; });
}

tyllist calcyllist(const t_s_dm& dm, const std::function<bool(const tdraw_rec&)>& holds)
{
    tyllist yl;
    const int32_t count = dm.recordcount();
    int32_t previous = 0; // the record of the previous occurrence, 0 before the first
    for (int32_t r = 1; r <= count; ++r)
        if (holds(dm.record(r))) {
            yl.items.push_back({dm.record(r).fields[0], r - previous - 1});
            previous = r;
        }
    if (count > 0 && previous != count)
        yl.items.push_back({dm.record(count).fields[0], count - previous});
    for (const tylitem& it : yl.items)
        yl.ylmax = std::max(yl.ylmax, it.omission);
    const auto n = int32_t(yl.items.size());
    yl.ylfirst = n > yl_positions ? n - yl_positions + 1 : 1;
    return yl;
}

std::vector<int32_t> ylamplitudes(const std::vector<tylitem>& items)
{
    std::vector<int32_t> amplitudes;
    amplitudes.reserve(items.size());
    int32_t before = 0;
    for (const tylitem& it : items) {
        amplitudes.push_back(saturate(std::abs(int64_t(it.omission) - before)));
        before = it.omission;
    }
    return amplitudes;
}

std::pair<std::string, std::string> ylissuetext(int32_t issue)
{
    const std::string text = std::to_string(issue);
    return {text.substr(0, 4), text.size() > 4 ? text.substr(4, 7) : std::string()};
}

tylimage dgqzylimage(const tyllist& yl, int32_t ylfirst, const std::string& valuetext, bool forecastlast,
                     int32_t width, int32_t height)
{
    tylimage img;
    img.titles = {valuetext + "的遗漏走势", valuetext + "的遗漏振幅走势"};
    const std::vector<int32_t> amplitudes = ylamplitudes(yl.items);
    const auto count = int32_t(yl.items.size());
    const std::array<int32_t, 2> origins = {height / 2 - 35, height - 35};
    for (std::size_t k = 0; k < img.charts.size(); ++k) {
        tqdimage& chart = img.charts[k];
        positionframe(chart, origins[k], width, height / 2 - 60, yl_positions, yl.ylmax);
        for (int32_t e = std::max(ylfirst, 1); e < ylfirst + yl_positions && e <= count; ++e) {
            chart.ys.push_back(k == 0 ? yl.items[std::size_t(e - 1)].omission : amplitudes[std::size_t(e - 1)]);
            chart.under.push_back(ylissuetext(yl.items[std::size_t(e - 1)].issue));
            // The last entry stands at the last draw.
            if (forecastlast && e == count)
                chart.forecastpoint = int32_t(chart.ys.size()) - 1;
        }
    }
    return img;
}
