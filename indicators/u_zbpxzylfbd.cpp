#include "u_zbpxzylfbd.h"

#include "u_numlist.h"
#include "u_s_dm.h"
#include "u_text.h"
#include "u_zones.h"

#include <algorithm>
#include <limits>

namespace {

int32_t value(const t_s_dm& dm, int field, int32_t recno)
{
    return dm.record(recno).fields[static_cast<std::size_t>(field)];
}

// The average from the sum, and the never-seen values' omissions.
void finishstats(std::vector<tvaluestat>& stats, int32_t draws)
{
    for (tvaluestat& st : stats) {
        if (st.maxyl == -1) {
            st.maxyl = draws;
            st.lastyl = 0;
        }
        st.avgyl = st.occurrences > 0 ? st.avgyl / st.occurrences : 0;
    }
}

void countone(tvaluestat& st, int32_t f)
{
    ++st.occurrences;
    st.maxyl = std::max(st.maxyl, f);
    st.avgyl += f;
    st.lastyl = f;
}

// The values the statistics hold: none for a range the table refuses, which could otherwise
// span the whole int32 range (billions of entries).
int64_t statwidth(int32_t minvalue, int32_t maxvalue)
{
    const int64_t width = std::max<int64_t>(int64_t{maxvalue} - minvalue + 1, 0);
    return width > ylfbd_maxvalues ? 0 : width;
}

bool inrange(int32_t v, int32_t minvalue, int32_t maxvalue)
{
    return v >= minvalue && v <= maxvalue;
}

} // namespace

std::pair<int32_t, int32_t> ylfbdrecords(const t_s_dm& dm, int32_t fromissue, int32_t toissue)
{
    const int32_t n = dm.recordcount();
    int32_t lo = 1, hi = n + 1; // the first record whose issue is not below from
    while (lo < hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        if (dm.record(mid).fields[0] < fromissue)
            lo = mid + 1;
        else
            hi = mid;
    }
    int32_t last = lo - 1;
    while (last < n && dm.record(last + 1).fields[0] <= toissue)
        ++last;
    return {lo, last};
}

std::pair<int32_t, int32_t> ylfbdtablerecords(const t_s_dm& dm, int32_t fromissue, int32_t toissue)
{
    const auto [first, last] = ylfbdrecords(dm, fromissue, toissue);
    if (last >= first)
        return {first, last};
    // A "to" before "from": the table still counts |to - from + 1| draws from "from" on, as far
    // as the draws go (the statistics of such a range stay empty).
    const int32_t to = ylfbdrecords(dm, std::numeric_limits<int32_t>::min(), toissue).second;
    const int32_t count = first - to - 1;
    return {first, std::min(first + count - 1, dm.recordcount())};
}

std::vector<tvaluestat> calcvaluestats(const t_s_dm& dm, int field, int32_t minvalue, int32_t maxvalue,
                                       int32_t first, int32_t last)
{
    const int64_t width = statwidth(minvalue, maxvalue);
    if (width == 0)
        return {};
    std::vector<tvaluestat> stats(static_cast<std::size_t>(width));
    std::vector<int32_t> seen(stats.size(), -1); // the row of the last occurrence
    int32_t j = 0;
    for (int32_t r = first; r <= last; ++r, ++j) {
        const int32_t v = value(dm, field, r);
        if (!inrange(v, minvalue, maxvalue))
            continue;
        const auto i = static_cast<std::size_t>(int64_t{v} - minvalue);
        countone(stats[i], seen[i] < 0 ? j : j - seen[i] - 1);
        seen[i] = j;
    }
    finishstats(stats, j);
    return stats;
}

int32_t omitbefore(const t_s_dm& dm, int field, int32_t first, int32_t at, int32_t v)
{
    int32_t count = 0;
    for (int32_t r = at - 1; r >= first && r >= 1; --r) {
        if (value(dm, field, r) == v)
            break;
        ++count;
    }
    return count;
}

std::vector<tvaluestat> calcvaluestats_walk(const t_s_dm& dm, int field, int32_t minvalue, int32_t maxvalue,
                                            int32_t first, int32_t last)
{
    const int64_t width = statwidth(minvalue, maxvalue);
    if (width == 0)
        return {};
    std::vector<tvaluestat> stats(static_cast<std::size_t>(width));
    int32_t j = 0;
    for (int32_t r = first; r <= last; ++r, ++j) {
        const int32_t v = value(dm, field, r);
        if (inrange(v, minvalue, maxvalue))
            countone(stats[static_cast<std::size_t>(int64_t{v} - minvalue)], omitbefore(dm, field, first, r, v));
    }
    finishstats(stats, j);
    return stats;
}

std::vector<std::string> ylfbdsortitems()
{
    std::vector<std::string> items{"常规顺序", "按质合", "按奇偶"};
    for (int n = 3; n <= 20; ++n)
        items.push_back("按除" + std::to_string(n) + "余数");
    return items;
}

std::vector<std::string> ylfbdshowitems()
{
    return {"显示全部", "显示奇数号", "显示偶数号", "显示质数号", "显示合数号", "显示0路号", "显示1路号", "显示2路号"};
}

bool ylfbdshown(int item, int32_t v)
{
    switch (item) {
    case 1: return v % 2 == 1;
    case 2: return v % 2 == 0;
    case 3: return iszs(v);
    case 4: return !iszs(v);
    case 5:
    case 6:
    case 7: return v % 3 == item - 5;
    default: return true;
    }
}

std::string cellwidthfault(int32_t width)
{
    if (width < 0 || width > zbpxz_maxcellwidth)
        return "单元格宽度必须是0到" + std::to_string(zbpxz_maxcellwidth) + "之间的整数";
    return {};
}

std::string ylfbdzonesfault(int32_t fq)
{
    return fq < 1 ? "分区数必须是大于0的整数" : std::string();
}

int32_t ylfbdzone(int32_t k, int32_t fq, int32_t v)
{
    // The narrow zones first, then the wider ones; with more zones than columns the narrow
    // ones are empty and each column is a zone of its own.
    const int64_t narrow = v / fq, wider = v % fq;
    const int64_t narrowzones = fq - wider, narrowcolumns = narrowzones * narrow;
    if (k <= narrowcolumns)
        return static_cast<int32_t>((k - 1) / narrow + 1);
    return static_cast<int32_t>(narrowzones + (k - narrowcolumns - 1) / (narrow + 1) + 1);
}

tylfbdtable ylfbdtable(const t_s_dm& dm, int field, int32_t minvalue, int32_t maxvalue, int32_t first, int32_t last,
                       uint8_t mode, int32_t fq)
{
    tylfbdtable t;
    const int64_t width = int64_t{maxvalue} - minvalue + 1;
    if (width > ylfbd_maxvalues) {
        t.toowide = true;
        return t;
    }
    const auto v = static_cast<int32_t>(std::max<int64_t>(width, 0));
    tzones zones;
    buildhmgroups(zones, mode, minvalue, maxvalue);
    std::vector<int32_t> column(static_cast<std::size_t>(v)); // value - minvalue -> column
    for (int32_t k = 1; k <= v; ++k) {
        t.order.push_back(gethmgroupnum(zones, k));
        column[static_cast<std::size_t>(t.order.back() - minvalue)] = k - 1;
    }
    if (mode == 0 && v > 0) {
        const int32_t parts = std::max(fq, 1);
        for (int32_t k = 1; k <= v; ++k)
            t.zone.push_back(ylfbdzone(k, parts, v));
    } else {
        for (int g = 1; g <= zones.hmgroups_count; ++g)
            t.zone.insert(t.zone.end(), static_cast<std::size_t>(zones.hmgroups[g].count), g);
    }
    t.first = first;
    t.last = std::max(last, first - 1);
    const auto cols = static_cast<std::size_t>(v);
    t.counters.assign(static_cast<std::size_t>(t.rows()) * cols, 0);
    t.hit.assign(static_cast<std::size_t>(t.rows()), -1);
    for (int32_t row = 0; row < t.rows(); ++row) {
        const int32_t s = value(dm, field, first + row);
        const int32_t h = inrange(s, minvalue, maxvalue) ? column[static_cast<std::size_t>(s - minvalue)] : -1;
        t.hit[static_cast<std::size_t>(row)] = h;
        int32_t* cur = t.counters.data() + static_cast<std::size_t>(row) * cols;
        const int32_t* above = row > 0 ? cur - cols : nullptr;
        for (std::size_t c = 0; c < cols; ++c)
            cur[c] = int32_t(c) == h ? 0 : (above ? above[c] : 0) + 1;
    }
    return t;
}

std::string ylfbdfoottext(const tylfbdtable& t, std::span<const tvaluestat> stats, int32_t minvalue, int foot,
                          int32_t column)
{
    const int32_t u = t.order[static_cast<std::size_t>(column)];
    const auto i = static_cast<std::size_t>(int64_t{u} - minvalue);
    const tvaluestat st = i < stats.size() ? stats[i] : tvaluestat{0, 0, 0, 0};
    switch (foot) {
    case 0: return std::to_string(u);
    case 1: return std::to_string(st.occurrences);
    case 2: return std::to_string(st.maxyl);
    case 3: return std::to_string(st.avgyl);
    case 4: return std::to_string(st.lastyl);
    default:
        if (t.rows() == 0)
            return {};
        return std::to_string(t.counter(t.rows() - 1, column));
    }
}

std::string ylfbddrawtext(const t_s_dm& dm, int32_t recno, int zcount, int fcount, bool lotto)
{
    const tdraw_rec& d = dm.record(recno);
    if (d.fields[1] == -1)
        return {};
    std::string text;
    for (int i = 1; i <= zcount; ++i)
        text += lotto ? inttostr2(d.fields[static_cast<std::size_t>(i)]) + " "
                      : std::to_string(d.fields[static_cast<std::size_t>(i)]);
    if (fcount > 0) {
        text += "- ";
        for (int i = zcount + 1; i <= zcount + fcount; ++i)
            text += inttostr2(d.fields[static_cast<std::size_t>(i)]) + " ";
    }
    return text;
}
