#include "u_zbzh.h"

#include "u_checkedint.h"
#include "u_czb.h"
#include "u_errors.h"
#include "u_gs.h"
#include "u_numlist.h"
#include "u_public.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr int32_t nocode = -1; // an unordered pattern whose code is not in its table
constexpr int32_t zhfx_failed = -1;
constexpr int32_t zhfx_maxvalue = 2000; // values and differences that index the flag tables

// Sorted class codes of the unordered patterns.
constexpr int32_t paircodes[] = {0, 1, 2, 11, 12, 22};
constexpr int32_t twoclasstriples[] = {0, 1, 11, 111};
constexpr int32_t threeclasstriples[] = {0, 1, 2, 11, 12, 22, 111, 112, 122, 222};

int64_t distance(int64_t a, int64_t b)
{
    return std::llabs(a - b);
}

void checktype(int32_t type)
{
    if (type < 0 || type > 255)
        throw erangeerror();
}

// The formulas of one key, compiled once by the shared evaluator, and their values.
class tformulas {
public:
    tformulas(tpublic& s, std::span<const std::string_view> texts) : s_(s), n_(texts.size())
    {
        if (texts.empty() || texts.size() > progs_.size())
            throw erangeerror();
        for (std::size_t i = 0; i < n_; ++i)
            progs_[i].emplace(s.mygs.program(texts[i]));
    }

    std::size_t size() const { return n_; }

    // Values at the current draw; false at the first formula that fails.
    bool evaluate(std::span<int32_t> values) const
    {
        for (std::size_t i = 0; i < n_; ++i) {
            values[i] = 0;
            if (!progs_[i]->run(s_, values[i], message_))
                return false;
        }
        return true;
    }

    // Values `back` draws before the current one (the first draw at the latest), whether
    // the formulas fail there or not.
    void evaluateback(int32_t back, std::span<int32_t> values) const
    {
        const tcursorguard guard(s_.workdm);
        s_.workdm.moveby(-back);
        for (std::size_t i = 0; i < n_; ++i) {
            values[i] = 0;
            (void)progs_[i]->run(s_, values[i], message_); // whether the formulas fail there or not
        }
    }

private:
    tpublic& s_;
    std::size_t n_;
    std::array<std::optional<tgs_program>, zhfx_maxformulas> progs_; // only n_ are set
    mutable std::string message_;
};

// Classes of formula values.
using tclassof = int32_t (*)(int32_t x);
int32_t parityclass(int32_t x) { return x % 2; }
int32_t primeclass(int32_t x) { return iszs(x) ? 1 : 0; }
int32_t tailsizeclass(int32_t x) { return x % 10 >= 5 ? 1 : 0; }
int32_t tailclass(int32_t x)
{
    const int32_t t = x % 10;
    return t <= 2 ? 0 : t <= 5 ? 1 : 2;
}
int32_t remainderclass(int32_t x) { return x % 3; }
int32_t sameclass(int32_t x) { return x; }

// Pattern types 0..13 by type / 2. The repeat and neighbour classes compare with the
// values at earlier draws, so they have no class function.
struct tclasskind {
    tclassof classof;
    int32_t base;
};
constexpr int32_t kind_repeat = 5, kind_neighbour = 6;
constexpr tclasskind classkinds[] = {
    {parityclass, 2}, {primeclass, 2}, {tailsizeclass, 2}, {tailclass, 3},
    {remainderclass, 3}, {nullptr, 3}, {nullptr, 3},
};
constexpr int32_t maxpatterntype = 2 * std::size(classkinds) - 1;

bool holdsvalue(std::span<const int32_t> values, int32_t x)
{
    return std::find(values.begin(), values.end(), x) != values.end();
}

bool nextto(std::span<const int32_t> values, int32_t x)
{
    return std::any_of(values.begin(), values.end(), [&](int32_t v) { return distance(x, v) == 1; });
}

void classesof(const tformulas& f, std::span<const int32_t> values, int32_t kind, std::span<int32_t> out)
{
    if (const tclassof classof = classkinds[kind].classof) {
        for (std::size_t i = 0; i < values.size(); ++i)
            out[i] = classof(values[i]);
        return;
    }
    std::array<int32_t, 3> prev1{}, prev2{};
    const auto p1 = std::span(prev1).first(f.size()), p2 = std::span(prev2).first(f.size());
    f.evaluateback(1, p1);
    if (kind == kind_repeat)
        f.evaluateback(2, p2);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int32_t x = values[i];
        if (kind == kind_repeat)
            out[i] = holdsvalue(p1, x) ? 0 : holdsvalue(p2, x) ? 1 : 2;
        else
            out[i] = holdsvalue(p1, x) ? 2 : nextto(p1, x) ? 0 : 1;
    }
}

// The index of the sorted classes, written as a decimal number, in table.
int32_t unorderedcode(std::span<const int32_t> classes, std::span<const int32_t> table)
{
    std::array<int32_t, 3> sorted{};
    std::copy(classes.begin(), classes.end(), sorted.begin());
    for (std::size_t i = 1; i < classes.size(); ++i) // two or three classes
        for (std::size_t j = i; j > 0 && sorted[j - 1] > sorted[j]; --j)
            std::swap(sorted[j - 1], sorted[j]);
    int64_t code = 0;
    for (std::size_t i = 0; i < classes.size(); ++i)
        code = code * 10 + sorted[i];
    const auto at = std::find(table.begin(), table.end(), code);
    return at == table.end() ? nocode : static_cast<int32_t>(at - table.begin());
}

// Types 0..13 of two or three formula values.
int32_t classpattern(const tformulas& f, std::span<const int32_t> values, int32_t type)
{
    const int32_t kind = type / 2;
    std::array<int32_t, 3> buffer{};
    const auto classes = std::span(buffer).first(values.size());
    classesof(f, values, kind, classes);
    const int32_t base = classkinds[kind].base;
    if (type % 2 == 0) {
        int64_t pattern = 0;
        for (const int32_t c : classes)
            pattern = pattern * base + c;
        return static_cast<int32_t>(pattern);
    }
    if (values.size() == 2)
        return base == 2 ? classes[0] + classes[1] : unorderedcode(classes, paircodes);
    return unorderedcode(classes, base == 2 ? std::span<const int32_t>(twoclasstriples) : threeclasstriples);
}

// c_3zbzh 25 and 34..38: comparisons with the values at the previous draw.
constexpr tclassof keptclasses[] = {parityclass, primeclass, remainderclass, tailsizeclass, sameclass};
constexpr int32_t firstkepttype = 34;

int32_t sincepreviousdraw(const tformulas& f, std::span<const int32_t> values, int32_t type)
{
    std::array<int32_t, 3> prev{};
    f.evaluateback(1, std::span(prev).first(values.size()));
    int32_t count = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (type == 25) {
            count += holdsvalue(std::span(prev).first(values.size()), values[i]);
        } else {
            const tclassof classof = keptclasses[type - firstkepttype];
            count += classof(values[i]) == classof(prev[i]);
        }
    }
    return count;
}

constexpr tzbzh3func zbzh3funcs[] = {
    zbzh3_spandiff, zbzh3_weightsum, zbzh3_spanform, nullptr, zbzh3_maxgap, zbzh3_span,
    zbzh3_avg,      zbzh3_max,       zbzh3_mid,      zbzh3_min, zbzh3_sum, zbzh3_sumtail,
};
constexpr int32_t firstzbzh3type = 22;

// Values 0..2000 as flags.
class tvalueset {
public:
    void add(int64_t v) { bits_.set(index(v)); }
    bool contains(int64_t v) const { return bits_.test(index(v)); }
    int32_t count() const { return static_cast<int32_t>(bits_.count()); }

private:
    static std::size_t index(int64_t v)
    {
        if (v < 0 || v > zhfx_maxvalue)
            throw erangeerror();
        return static_cast<std::size_t>(v);
    }
    std::bitset<zhfx_maxvalue + 1> bits_;
};

// The types of zhfxresidues: values with x mod m in lo..hi.
struct tcountrule {
    int32_t type, mod, lo, hi;
};
constexpr tcountrule zhfxcounts[] = {
    {0, 2, 1, 1},   {11, 10, 5, 9}, {12, 10, 6, 9}, {13, 10, 3, 5}, {14, 10, 0, 2},
    {15, 3, 0, 0},  {16, 3, 1, 1},  {17, 3, 2, 2},  {18, 4, 0, 0},  {19, 4, 1, 1},
    {20, 4, 2, 2},  {21, 4, 3, 3},  {22, 5, 0, 0},  {23, 5, 1, 1},  {24, 5, 2, 2},
    {25, 5, 3, 3},  {26, 5, 4, 4},
};

int32_t checkedsum(std::span<const int32_t> x)
{
    int64_t sum = 0;
    for (const int32_t v : x)
        sum += v;
    return checkedint32(sum);
}

// Types of c_zhfx over values that are all >= 0.
int32_t zhfxvalue(const tformulas& f, std::span<const int32_t> x, int32_t type)
{
    if (const std::optional<int32_t> c = zhfxresidues(x, type))
        return *c;
    switch (type) {
    case 1:
        return static_cast<int32_t>(std::count_if(x.begin(), x.end(), iszs));
    case 2:
        return static_cast<int32_t>(std::trunc(static_cast<double>(checkedsum(x)) / static_cast<double>(x.size()) + 0.5));
    case 3: {
        uint32_t tails = 0;
        for (const int32_t v : x)
            tails |= 1u << (v % 10);
        return std::popcount(tails);
    }
    case 4: {
        tvalueset seen;
        for (const int32_t v : x)
            seen.add(v);
        return seen.count();
    }
    case 5:
    case 6: {
        std::array<int32_t, zhfx_maxformulas> buffer{};
        const auto prev = std::span(buffer).first(x.size());
        f.evaluateback(1, prev);
        int32_t count = 0;
        if (type == 6) {
            for (std::size_t i = 0; i < x.size(); ++i)
                count += x[i] == prev[i];
            return count;
        }
        tvalueset before;
        for (const int32_t p : prev)
            before.add(p);
        for (const int32_t v : x)
            count += before.contains(v);
        return count;
    }
    case 7: {
        const auto [lo, hi] = std::minmax_element(x.begin(), x.end());
        return *hi - *lo;
    }
    case 8:
    case 9:
    case 10: {
        int32_t largest = -1, smallest = 999999;
        tvalueset differences;
        for (std::size_t i = 1; i < x.size(); ++i) {
            const int32_t d = static_cast<int32_t>(distance(x[i], x[i - 1]));
            largest = std::max(largest, d);
            smallest = std::min(smallest, d);
            if (type == 10)
                differences.add(d);
        }
        return type == 8 ? largest : type == 9 ? smallest : differences.count();
    }
    case 27:
        return checkedsum(x);
    case 28:
        return checkedsum(x) % 10;
    case 29: {
        int32_t tails = 0;
        for (const int32_t v : x)
            tails += v % 10;
        return tails;
    }
    default:
        return 0;
    }
}

// The text before the first sep and the rest; without sep, an empty text and all of it.
std::pair<std::string_view, std::string_view> cut(std::string_view text, char sep)
{
    const std::size_t at = text.find(sep);
    if (at == std::string_view::npos)
        return {{}, text};
    return {text.substr(0, at), text.substr(at + 1)};
}

} // namespace

std::optional<int32_t> zhfxresidues(std::span<const int32_t> values, int32_t type)
{
    for (const tcountrule& r : zhfxcounts)
        if (r.type == type)
            return static_cast<int32_t>(std::count_if(values.begin(), values.end(), [&](int32_t v) {
                const int32_t m = v % r.mod;
                return m >= r.lo && m <= r.hi;
            }));
    return std::nullopt;
}

int32_t calc_c_2zbzh(tpublic& s, std::string_view f1, std::string_view f2, int32_t type)
{
    checktype(type);
    const std::array<std::string_view, 2> texts{f1, f2};
    const tformulas f(s, texts);
    std::array<int32_t, 2> values{};
    if (!f.evaluate(values) || type > maxpatterntype)
        return 0;
    return classpattern(f, values, type);
}

int32_t calc_c_3zbzh(tpublic& s, std::string_view f1, std::string_view f2, std::string_view f3, int32_t type)
{
    checktype(type);
    const std::array<std::string_view, 3> texts{f1, f2, f3};
    const tformulas f(s, texts);
    std::array<int32_t, 3> values{};
    if (!f.evaluate(values))
        return 0;
    if (type <= maxpatterntype)
        return classpattern(f, values, type);
    if (type == 25 || (type >= firstkepttype && type < firstkepttype + int32_t(std::size(keptclasses))))
        return sincepreviousdraw(f, values, type);
    if (const tzbzh3func func = zbzh3func(type))
        return func(values[0], values[1], values[2]);
    return 0;
}

int32_t calc_c_zhfx(tpublic& s, std::span<const std::string_view> formulas, int32_t type)
{
    checktype(type);
    const tformulas f(s, formulas);
    std::array<int32_t, zhfx_maxformulas> buffer{};
    const auto values = std::span(buffer).first(f.size());
    if (!f.evaluate(values) || std::any_of(values.begin(), values.end(), [](int32_t v) { return v < 0; }))
        return zhfx_failed;
    return zhfxvalue(f, values, type);
}

int32_t czb_2zbzh(tpublic& s, bool, std::string_view params)
{
    const auto [f1, rest] = cut(params, '|');
    const auto [f2, type] = cut(rest, ':');
    return calc_c_2zbzh(s, f1, f2, czbparam(type));
}

int32_t czb_3zbzh(tpublic& s, bool, std::string_view params)
{
    const auto [f1, rest1] = cut(params, '|');
    const auto [f2, rest2] = cut(rest1, '|');
    const auto [f3, type] = cut(rest2, ':');
    return calc_c_3zbzh(s, f1, f2, f3, czbparam(type));
}

int32_t czb_zhfx(tpublic& s, bool, std::string_view params)
{
    std::array<std::string_view, zhfx_maxformulas> texts;
    std::size_t n = 0;
    std::string_view rest = params;
    for (std::size_t bar; (bar = rest.find('|')) != std::string_view::npos; rest.remove_prefix(bar + 1)) {
        if (n == texts.size() - 1) // the last formula needs a place too
            throw erangeerror();
        texts[n++] = rest.substr(0, bar);
    }
    const auto [last, type] = cut(rest, ':');
    texts[n++] = last;
    return calc_c_zhfx(s, std::span(texts).first(n), czbparam(type));
}

int32_t zbzh3_spandiff(int32_t a, int32_t b, int32_t c)
{
    return checkedint32(std::llabs(distance(a, b) - distance(b, c)));
}

int32_t zbzh3_weightsum(int32_t a, int32_t b, int32_t c)
{
    return checkedint32(int64_t{a} + 2 * int64_t{b} + 3 * int64_t{c});
}

int32_t zbzh3_spanform(int32_t a, int32_t b, int32_t c)
{
    const int64_t ab = distance(a, b), bc = distance(b, c), ac = distance(a, c);
    if (ab == bc && bc == ac)
        return 1;
    return ab == bc || bc == ac || ab == ac ? 2 : 3;
}

int32_t zbzh3_maxgap(int32_t a, int32_t b, int32_t c)
{
    return checkedint32(std::max({int64_t{a} + 9 - c, distance(a, b), distance(b, c)}));
}

int32_t zbzh3_span(int32_t a, int32_t b, int32_t c)
{
    return checkedint32(int64_t{std::max({a, b, c})} - std::min({a, b, c}));
}

int32_t zbzh3_avg(int32_t a, int32_t b, int32_t c)
{
    return static_cast<int32_t>((int64_t{a} + b + c) / 3);
}

int32_t zbzh3_max(int32_t a, int32_t b, int32_t c)
{
    return std::max({a, b, c});
}

int32_t zbzh3_mid(int32_t a, int32_t b, int32_t c)
{
    // The mean to one decimal in single precision; only a strictly nearer earlier value
    // beats a later one.
    const double mean = static_cast<double>(int64_t{a} + b + c) / 3.0;
    const double m = static_cast<float>(std::nearbyint(mean * 10.0) / 10.0);
    const double da = std::fabs(a - m), db = std::fabs(b - m), dc = std::fabs(c - m);
    if (da < db && da < dc)
        return a;
    return db < dc ? b : c;
}

int32_t zbzh3_min(int32_t a, int32_t b, int32_t c)
{
    return std::min({a, b, c});
}

int32_t zbzh3_sum(int32_t a, int32_t b, int32_t c)
{
    return checkedint32(int64_t{a} + b + c);
}

int32_t zbzh3_sumtail(int32_t a, int32_t b, int32_t c)
{
    return zbzh3_sum(a, b, c) % 10;
}

tzbzh3func zbzh3func(int32_t type)
{
    const int64_t i = int64_t{type} - firstzbzh3type;
    return i >= 0 && i < int64_t(std::size(zbzh3funcs)) ? zbzh3funcs[i] : nullptr;
}
