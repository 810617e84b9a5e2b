#include "u_zhb.h"

#include "u_s_dm.h"
#include "u_selfcond.h"
#include "u_text.h"

#include <algorithm>
#include <map>

namespace {

// Conversion values grow by at most one per level above the indicator's range.
constexpr int32_t zhb_valuelimit = zhb_maxvalue + zhb_levels + 2;

void addkills(std::string& text, const char* caption, const std::map<int32_t, int32_t>& counts)
{
    text += caption;
    for (const auto& [value, count] : counts)
        text += std::to_string(value) + "<" + std::to_string(count) + ">，";
}

std::string leveltext(const char* caption, const std::vector<int32_t>& levels)
{
    std::string text = caption;
    for (int32_t level : levels)
        text += std::to_string(level) + ",";
    return text;
}

// Consecutive rows r, r-1, ... for which same(i) holds, counted up to limit + 1.
template <class Same>
int32_t runlength(int32_t r, int32_t limit, Same same)
{
    int32_t j = 0;
    for (int32_t i = r; i >= 0 && j <= limit && same(i); --i)
        ++j;
    return j;
}

} // namespace

int32_t tzhbmtf::position(int32_t v) const
{
    if (v < 0 || v >= static_cast<int32_t>(pos_.size()) || pos_[std::size_t(v)] < 0)
        return size();
    return pos_[std::size_t(v)];
}

int32_t tzhbmtf::use(int32_t v)
{
    if (pos_.empty())
        pos_.assign(std::size_t(zhb_valuelimit), -1);
    const int32_t p = position(v);
    if (p == size())
        list_.push_back(v);
    for (int32_t i = p; i > 0; --i) {
        list_[std::size_t(i)] = list_[std::size_t(i - 1)];
        pos_[std::size_t(list_[std::size_t(i)])] = i;
    }
    list_[0] = v;
    pos_[std::size_t(v)] = 0;
    return p;
}

void zhb_feed(tzhblists& lists, tzhbrow& row, int32_t levels)
{
    for (int32_t k = 1; k <= levels; ++k)
        row[std::size_t(k)] = lists[std::size_t(k - 1)].use(row[std::size_t(k - 1)]);
}

std::vector<tzhbrow> zhb_table(std::span<const int32_t> values)
{
    std::vector<tzhbrow> table(values.size());
    tzhblists lists;
    for (std::size_t r = 0; r < values.size(); ++r) {
        table[r][0] = values[r];
        zhb_feed(lists, table[r]);
    }
    return table;
}

tzhbnext::tzhbnext(const tzhblists& lists, int32_t maxlevel)
{
    maxlevel = std::clamp(maxlevel, 0, zhb_levels);
    first_.resize(std::size_t(maxlevel) + 1);
    for (int32_t k = 1; k <= maxlevel; ++k)
        first_[std::size_t(k)].assign(std::size_t(lists[std::size_t(k - 1)].size()) + 1, zhb_none);
    // Every value absent from level 0's list converts alike: only the smallest matters.
    std::vector<int32_t> candidates;
    for (int32_t v : lists[0].values())
        if (v >= 0 && v <= zhb_maxvalue)
            candidates.push_back(v);
    std::sort(candidates.begin(), candidates.end());
    int32_t absent = 0;
    for (int32_t v : candidates)
        if (v == absent)
            ++absent;
    if (absent <= zhb_maxvalue)
        candidates.insert(std::lower_bound(candidates.begin(), candidates.end(), absent), absent);
    for (int32_t x : candidates) {
        int32_t c = x;
        for (int32_t k = 1; k <= maxlevel; ++k) {
            c = lists[std::size_t(k - 1)].position(c);
            int32_t& slot = first_[std::size_t(k)][std::size_t(c)];
            if (slot == zhb_none)
                slot = x;
        }
    }
}

int32_t tzhbnext::value(int32_t level, int32_t w) const
{
    if (level == 0)
        return w >= 0 && w <= zhb_maxvalue ? w : zhb_none;
    if (level < 0 || level >= static_cast<int32_t>(first_.size()) || w < 0)
        return zhb_none;
    const std::vector<int32_t>& f = first_[std::size_t(level)];
    return w < static_cast<int32_t>(f.size()) ? f[std::size_t(w)] : zhb_none;
}

tzhbnext zhb_nextafter(const std::vector<tzhbrow>& table, int32_t count, int32_t maxlevel)
{
    tzhblists lists;
    count = std::clamp(count, 0, static_cast<int32_t>(table.size()));
    for (int32_t r = 0; r < count; ++r) {
        tzhbrow row = table[std::size_t(r)];
        zhb_feed(lists, row, maxlevel);
    }
    return tzhbnext(lists, maxlevel);
}

std::optional<std::string> zhb_rangeerror(std::span<const int32_t> values)
{
    if (values.empty())
        return std::nullopt;
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    if (*hi > zhb_maxvalue)
        return "转换指标最大取值是" + std::to_string(zhb_maxvalue) + ",该指标范围太大,不适合转换";
    if (*lo < 0)
        return std::string("该指标含有负值,不适合转换");
    return std::nullopt;
}

std::pair<int32_t, int32_t> zhb_columnrange(const std::vector<tzhbrow>& table, int32_t n)
{
    if (table.empty() || n < 0 || n > zhb_levels)
        return {0, -1};
    int32_t lo = table[0][std::size_t(n)], hi = lo;
    for (const tzhbrow& row : table) {
        lo = std::min(lo, row[std::size_t(n)]);
        hi = std::max(hi, row[std::size_t(n)]);
    }
    return {lo, hi};
}

std::string zhb_dyztext(const std::vector<tzhbrow>& table, int32_t n, int32_t count)
{
    auto [lo, hi] = zhb_columnrange(table, n);
    if (n >= 1) {
        hi -= lo;
        lo = 0;
    }
    const tzhbnext next = zhb_nextafter(table, count, n);
    std::string text;
    for (int32_t v = lo; v <= hi; ++v)
        if (const int32_t x = next.value(n, v); x != zhb_none)
            text += std::to_string(v) + "（" + std::to_string(x) + "）  ";
    return text;
}

std::string zhb_dyzheading(int32_t n, const std::string& name, const std::string& issuetext)
{
    return "转换" + std::to_string(n) + "与原始值对应情况（分析指标：" + name + "  分析期数：" + issuetext + "）";
}

std::vector<int32_t> zhb_tovalues(const std::vector<tzhbrow>& table, int32_t n, int32_t count,
                                  const std::vector<int32_t>& chosen)
{
    const tzhbnext next = zhb_nextafter(table, count, n);
    std::vector<int32_t> out;
    for (int32_t v : chosen)
        if (const int32_t x = next.value(n, v); x != zhb_none)
            out.push_back(x);
    return out;
}

std::string zhb_columnname(int32_t n)
{
    return n == 0 ? std::string("指标值") : "转换" + std::to_string(n);
}

std::vector<std::string> zhb_exportlines(const std::vector<tzhbrow>& table, const std::vector<std::string>& issues,
                                         int32_t n, const std::string& zbname)
{
    std::vector<std::string> lines = {"期数    " + (n == 0 ? zbname : zhb_columnname(n))};
    for (std::size_t r = 0; r < table.size() && r < issues.size(); ++r)
        lines.push_back(issues[r] + "    " + std::to_string(table[r][std::size_t(n)]));
    return lines;
}

namespace {

struct tkillset {
    std::map<int32_t, int32_t> absolute, ordinary;
    std::vector<int32_t> abslevels, ordlevels;

    void add(int32_t value, bool absolute_, int32_t level)
    {
        if (value == zhb_none)
            return;
        ++(absolute_ ? absolute : ordinary)[value];
        std::vector<int32_t>& levels = absolute_ ? abslevels : ordlevels;
        if (levels.empty() || levels.back() != level)
            levels.push_back(level);
    }
    bool kills(int32_t v) const { return absolute.count(v) || ordinary.count(v); }
};

// The kills made at row r from the lists as they stand after it.
tkillset killsat(const std::vector<tzhbrow>& t, int32_t r, const tzhbnext& next, int32_t from, int32_t to,
                 const tzhbcriteria& c, std::pair<int32_t, int32_t> range)
{
    tkillset set;
    for (int32_t level = from; level <= to; ++level) {
        const auto L = std::size_t(level);
        if (c.repeat) {
            const int32_t v = t[std::size_t(r)][L];
            const int32_t j = runlength(r, c.repeatcount, [&](int32_t i) { return t[std::size_t(i)][L] == v; });
            if (j >= c.repeatcount)
                set.add(next.value(level, v), j > c.repeatcount, level);
        }
        if (c.step && r >= 1) {
            const auto at = [&](int32_t i) { return t[std::size_t(i)][L]; };
            const int32_t d = at(r) - at(r - 1);
            const int32_t j = 1 + runlength(r - 1, c.stepcount, [&](int32_t i) { return i >= 1 && at(i) - at(i - 1) == d; });
            const int32_t cont = at(r) + d;
            if (j >= c.stepcount && cont >= range.first && cont <= range.second)
                set.add(next.value(level, cont), j > c.stepcount, level);
        }
    }
    return set;
}

} // namespace

tzhbkills zhb_kills(const std::vector<tzhbrow>& table, int32_t from, int32_t to, int32_t shown,
                    const tzhbcriteria& criteria)
{
    tzhbkills out;
    const int32_t n = static_cast<int32_t>(table.size());
    shown = std::clamp(shown, 0, n);
    from = std::max(from, 1);
    to = std::min(to, zhb_levels);
    const std::pair<int32_t, int32_t> range = zhb_columnrange(table, 1);
    tzhblists lists;
    for (int32_t r = 0; r < n; ++r) {
        tzhbrow row = table[std::size_t(r)];
        zhb_feed(lists, row, std::max(to, 0));
        if (r < n - shown)
            continue;
        const tkillset set = killsat(table, r, tzhbnext(lists, to), from, to, criteria, range);
        tzhbkillrow k;
        addkills(k.kills, "绝杀：", set.absolute);
        addkills(k.kills, "普杀：", set.ordinary);
        k.positions = leveltext("绝杀位置：", set.abslevels) + leveltext("普杀位置：", set.ordlevels);
        if (r + 1 < n) {
            k.correct = !set.kills(table[std::size_t(r + 1)][0]);
            out.correct += k.correct;
        }
        out.rows.push_back(std::move(k));
    }
    if (shown > 1)
        out.accuracy = std::to_string(out.correct * 100 / (shown - 1)) + "%";
    return out;
}

namespace {

std::string numbers(const tdraw_rec& draw, int32_t from, int32_t count, const char* gap, bool trailing)
{
    std::string text;
    for (int32_t i = from; i < from + count && i < dm_fieldcount; ++i)
        text += (text.empty() || trailing ? "" : gap) + inttostr2(draw.fields[i]) + (trailing ? gap : "");
    return text;
}

} // namespace

std::string zhb_numbertext(const tdraw_rec& draw, int32_t zcount, int32_t fcount)
{
    std::string text = numbers(draw, 1, zcount, " ", true);
    if (fcount > 0)
        text += "-" + numbers(draw, zcount + 1, fcount, " ", true);
    return text;
}

std::string zhb_killnumbers(const tdraw_rec& draw, int32_t from, int32_t count)
{
    return numbers(draw, from, count, "  ", false);
}

std::string zhb_selfzbline(const tselfzbnode& row)
{
    std::string line = row.name + (row.tolerance ? "  容错" : "") + "  取值: ";
    for (int32_t v : row.values)
        line += std::to_string(v) + "  ";
    return line;
}
