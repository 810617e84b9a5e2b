#include "u_tdshrow.h"

#include "u_basic.h"
#include "u_btree_gs_float.h"
#include "u_errors.h"
#include "u_numlist.h"
#include "u_public.h"
#include "u_text.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace {

// How a row click writes a value of the tab, in the order of ttdshtab.
struct tmemoitem {
    bool twodigits;
    const char* after;
};
constexpr std::array<tmemoitem, tdsh_tabcount> memoitems = {{
    {true, " "}, {true, "  "}, {true, " "}, {true, "  "}, {false, "  "}, {false, ","}, {false, ""}, {false, "  "},
}};

// The highest value the statistics tally of a tab holds.
int32_t tallytop(ttdshtab t)
{
    switch (t) {
    case ttdshtab::selfsh:
    case ttdshtab::xtjs: return 2000;
    case ttdshtab::ddtj: return 999;
    default: return 49;
    }
}

// A formula cell's value: its integer, or on a named tab the first state of lo..hi of
// that name. None for a cell without one.
std::optional<int32_t> readvalue(const std::string& cell, const ttabvalues& v)
{
    if (!v.named)
        return cellvalue(cell);
    const std::string text = valuetext(cell);
    for (int32_t s = std::max(v.lo, 0); s <= std::min<int32_t>(v.hi, static_cast<int32_t>(v.names.size()) - 1); ++s)
        if (v.names[static_cast<std::size_t>(s)] == text)
            return s;
    return std::nullopt;
}

std::string num(int64_t v)
{
    return std::to_string(v);
}

// The cells of formulas 1..n of a row: (formula number, cell).
template <class F>
void eachformula(const tfxgrid& g, ttdshtab tab, int32_t row, int32_t n, F&& f)
{
    const int32_t first = gridlayout(tab).first;
    for (int32_t i = 1; i <= n; ++i)
        f(i, g.cell(first + i - 1, row));
}

// The conversion message of the first of formulas 1..n on row without a whole number (a
// formula that failed leaves its cell empty); empty when all have one or the tab's values
// are state names.
std::string novalueof(const tfxgrid& g, ttdshtab tab, int32_t row, const ttabvalues& v, int32_t n)
{
    if (v.named)
        return {};
    const int32_t first = gridlayout(tab).first;
    return novaluemessage(g, row, first, first + n - 1);
}

std::vector<int32_t> sortedorder(tsortseqlist& keys, bool descending)
{
    keys.sort(descending);
    std::vector<int32_t> order;
    for (int32_t k = 1; k <= keys.count(); ++k)
        order.push_back(keys.get(k).seq);
    return order;
}

} // namespace

ttabvalues tabvalues(const ttdsh& t, ttdshtab tab, const txtjskind* kind)
{
    const tpublic& s = t.pub;
    ttabvalues v;
    switch (tab) {
    case ttdshtab::hmsh:
    case ttdshtab::hmtd: v.lo = s.zmin, v.hi = s.zmax; break;
    case ttdshtab::lmsh:
    case ttdshtab::fqtd: v.lo = s.fmin, v.hi = s.fmax; break;
    case ttdshtab::hmsw: v.lo = 0, v.hi = 9; break;
    case ttdshtab::selfsh: v.lo = t.selfsh_qzfrom, v.hi = t.selfsh_qzto; break;
    case ttdshtab::ddtj:
        v.lo = 0, v.hi = 999;
        v.padto = s.zcount;
        v.groupsonly = t.ddtjstyle > 0;
        break;
    case ttdshtab::xtjs:
        if (kind) {
            v.lo = kind->min, v.hi = kind->max;
            v.named = !kind->indicator;
            if (v.named)
                v.names = getxtnames(t.xtjschoice);
        }
        break;
    }
    return v;
}

ttabvalues clickvalues(const ttdsh& t, ttdshtab tab)
{
    ttabvalues v = tabvalues(t, tab);
    if (tab == ttdshtab::lmsh || tab == ttdshtab::fqtd)
        v.lo = 1;
    if (tab == ttdshtab::selfsh)
        v.lo = 0, v.hi = 999;
    return v;
}

std::string valuelabel(const ttabvalues& v, int32_t value)
{
    if (v.named && value >= 0 && value < static_cast<int32_t>(v.names.size()))
        return v.names[static_cast<std::size_t>(value)];
    if (v.padto > 0)
        return padstr(num(value), "0", v.padto, false);
    return num(value);
}

std::string rowlisttext(const tfxgrid& g, ttdshtab tab, int32_t row, const ttabvalues& v, int32_t n)
{
    const tmemoitem& item = memoitems[static_cast<std::size_t>(tab)];
    std::vector<int32_t> values;
    if (row != 0 && isbodyrow(g, row))
        eachformula(g, tab, row, n, [&](int32_t, const std::string& cell) {
            if (const std::optional<int32_t> x = cellvalue(cell); x && *x >= v.lo && *x <= v.hi)
                values.push_back(*x);
        });
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    std::string text;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const int32_t x = values[k];
        text += item.twodigits ? inttostr2(x) : valuelabel(v, x);
        if (tab != ttdshtab::ddtj || k + 1 < values.size())
            text += item.after;
    }
    return text;
}

std::string xtjsrowtext(const tfxgrid& g, int32_t row)
{
    const int32_t col = g.colcount - gridlayout(ttdshtab::xtjs).listback;
    if (row < 0 || row >= g.rowcount || col < 0)
        return {};
    return trim(g.cell(col, row));
}

trowstat rowstat(const tfxgrid& g, ttdshtab tab, int32_t row, const ttabvalues& v, std::string_view gsgs)
{
    trowstat out;
    if (!isbodyrow(g, row)) {
        out.message = rowstat_norow;
        return out;
    }
    const std::optional<int32_t> n = gridcount(g, tab, gsgs, out.message);
    if (!n)
        return out;
    // A cell without a number counts for no value: the statistics are refused rather than
    // shown without it.
    out.message = novalueof(g, tab, row, v, *n);
    if (!out.message.empty())
        return out;
    const int32_t top = tallytop(tab);
    std::vector<int32_t> tally(static_cast<std::size_t>(top) + 1, 0);
    eachformula(g, tab, row, *n, [&](int32_t, const std::string& cell) {
        if (const std::optional<int32_t> x = readvalue(cell, v); x && *x >= 0 && *x <= top)
            ++tally[static_cast<std::size_t>(*x)];
    });
    // Every value of the range (up to 2001 on 自定义杀, more than a tsortseqlist holds), by
    // count descending, equal counts in ascending value: a stable sort of the ascending list.
    std::vector<int32_t> bycount;
    const int32_t lo = std::max(v.lo, 0), hi = std::min(v.hi, top);
    for (int32_t x = lo; x <= hi; ++x) {
        if (v.groupsonly && sortdigits(x, static_cast<uint8_t>(v.padto)) != x)
            continue;
        const std::string entry = valuelabel(v, x) + "（" + num(tally[static_cast<std::size_t>(x)]) + "）；";
        out.bynumber += entry;
        bycount.push_back(x);
    }
    std::stable_sort(bycount.begin(), bycount.end(), [&tally](int32_t a, int32_t b) {
        return tally[static_cast<std::size_t>(a)] > tally[static_cast<std::size_t>(b)];
    });
    for (const int32_t x : bycount)
        out.bycount += valuelabel(v, x) + "（" + num(tally[static_cast<std::size_t>(x)]) + "）；";
    out.caption = "第" + g.cell(1, row) + "期　　　　多公式运算结果频率统计";
    return out;
}

std::optional<std::vector<int32_t>> accuracyorder(const tfxgrid& g, ttdshtab tab, std::string_view gsgs,
                                                  bool descending, std::string& message)
{
    message.clear();
    const std::optional<int32_t> n = gridcount(g, tab, gsgs, message);
    if (!n)
        return std::nullopt;
    if (gridformulas(g, tab) == 0) {
        // A grid never back-tested (自定义杀 has no start of its own): its empty accuracy cell
        // is converted as a decimal.
        message = notfloatmsg("");
        return std::nullopt;
    }
    tsortseqlist keys;
    eachformula(g, tab, g.rowcount - 1, *n, [&](int32_t, const std::string& cell) {
        if (!message.empty())
            return;
        double key = 0;
        try {
            key = strtofloat(trim(cell));
        } catch (const econverterror& e) {
            message = e.what();
        }
        keys.add(static_cast<float>(key));
    });
    if (!message.empty())
        return std::nullopt;
    return sortedorder(keys, descending);
}

bool plsort_rowrefused(const tfxgrid& g, ttdshtab tab, int32_t row)
{
    return !isbodyrow(g, row) && !(tab == ttdshtab::selfsh && g.rowcount < 4);
}

std::optional<std::vector<int32_t>> frequencyorder(const tfxgrid& g, ttdshtab tab, int32_t row,
                                                   const ttabvalues& v, std::string_view gsgs, bool descending,
                                                   std::string& message)
{
    message.clear();
    if (plsort_rowrefused(g, tab, row)) {
        message = plsort_norow;
        return std::nullopt;
    }
    if (!isbodyrow(g, row)) {
        message = notintmsg("");
        return std::nullopt;
    }
    const std::optional<int32_t> n = gridcount(g, tab, gsgs, message);
    if (!n)
        return std::nullopt;
    // A cell without a value (a formula that failed) ends the order with the conversion
    // message, before the scheme is touched.
    message = novalueof(g, tab, row, v, *n);
    if (!message.empty())
        return std::nullopt;
    std::vector<std::string> texts;
    eachformula(g, tab, row, *n, [&](int32_t, const std::string& cell) { texts.push_back(valuetext(cell)); });
    // Formulas agree when their value texts are equal: the same integer or state name.
    std::map<std::string, int32_t> count;
    for (const std::string& t : texts)
        ++count[v.named ? t : num(*textint(t))];
    tsortseqlist keys;
    for (const std::string& t : texts)
        keys.add(static_cast<float>(count[v.named ? t : num(*textint(t))]));
    return sortedorder(keys, descending);
}

void applyorder(tfaarray& a, int32_t fa, const std::vector<int32_t>& order)
{
    std::vector<std::string> scratch;
    for (std::size_t k = 1; k <= order.size(); ++k)
        scratch.push_back(a.line(fa, static_cast<int32_t>(k)));
    for (std::size_t k = 0; k < order.size(); ++k)
        a.line(fa, static_cast<int32_t>(k + 1)) = scratch[static_cast<std::size_t>(order[k] - 1)];
}
