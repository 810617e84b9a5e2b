#include "u_tjgs.h"

#include "u_errors.h"
#include "u_public.h"

#include <algorithm>
#include <array>

namespace {

tgslist firstn(tgslist formulas, int32_t n)
{
    if (n <= 0)
        return {};
    if (static_cast<std::size_t>(n) > formulas.size())
        throw erangeerror("公式个数超出公式表");
    const tgslist list = formulas.first(static_cast<std::size_t>(n));
    for (const tnodeptr& f : list)
        if (!f)
            throw erangeerror("公式表中有未编译的公式");
    return list;
}

// each(step, value) for every formula's value on every draw of the walk; the walk's length.
template <class Each>
int32_t walkvalues(tpublic& s, tgslist list, int32_t stop, Each each)
{
    const tcursorguard guard(s.workdm);
    const ttjwalk w = tjwalk(s.workdm, stop);
    for (int32_t step = 0; step < w.length(); ++step) {
        s.workdm.setrecno(w.from - step);
        for (const tnodeptr& f : list)
            each(step, f->evaluate());
    }
    return w.length();
}

ttjstat tjgs_stat(tpublic& s, int32_t v, tgslist formulas, int32_t stop, int32_t n)
{
    ttjcounter c;
    const int32_t length = walkvalues(s, firstn(formulas, n), stop, [&](int32_t step, int32_t value) {
        if (value == v)
            c.hit(step);
    });
    return c.result(length);
}

} // namespace

int32_t tjgs_hits(tpublic& s, int32_t v, tgslist formulas, int32_t stop, int32_t n)
{
    return tjgs_stat(s, v, formulas, stop, n).hits;
}

int32_t tjgs_maxrun(tpublic& s, int32_t v, tgslist formulas, int32_t stop, int32_t n)
{
    return tjgs_stat(s, v, formulas, stop, n).maxrun;
}

void tjgs_yl(tpublic& s, int32_t v, tgslist formulas, int32_t& ylavg, int32_t& ylmax, int32_t stop, int32_t n)
{
    const ttjstat r = tjgs_stat(s, v, formulas, stop, n);
    ylavg = r.ylavg;
    ylmax = r.ylmax;
}

int32_t tjgs_curyl(tpublic& s, int32_t v, tgslist formulas, int32_t stop, int32_t n)
{
    return tjgs_stat(s, v, formulas, stop, n).curyl;
}

void tjgs_lastrecno(tpublic& s, std::span<int32_t> recnos, int32_t start, int32_t hi, int32_t lo, int32_t n,
                    tgslist formulas)
{
    const tgslist list = firstn(formulas, n);
    ttjlastrecno last(recnos, hi, lo);
    const int32_t count = s.workdm.recordcount();
    if (count == 0)
        return;
    const tcursorguard guard(s.workdm);
    for (int32_t r = std::clamp(start, 1, count); r >= 1 && !last.done(); --r) {
        s.workdm.setrecno(r);
        for (const tnodeptr& f : list)
            last.show(f->evaluate(), r);
    }
    last.finish();
}

std::vector<ttjstat> tjgs_stats(tpublic& s, tgslist formulas, int32_t n, int32_t stop, int32_t lo, int32_t hi)
{
    const tgslist list = firstn(formulas, n);
    ttjcounters counters(lo, hi);
    const int32_t length =
        walkvalues(s, list, stop, [&](int32_t step, int32_t value) { counters.show(value, step); });
    return counters.results(length);
}

void getgsmaxmin(tpublic& s, const tbtreenode& formula, int32_t first, int32_t last, int32_t& max, int32_t& min)
{
    recordsmaxmin(s.workdm, first, last, max, min, [&](int32_t& v) {
        v = formula.evaluate();
        return true;
    });
}

bool getgstextmaxmin(tpublic& s, std::string_view text, int32_t first, int32_t last, int32_t& max, int32_t& min)
{
    max = novalue;
    min = -novalue;
    const tnodeptr root = s.mycompiler.compile(text);
    if (!root)
        return false;
    getgsmaxmin(s, *root, first, last, max, min);
    return true;
}

bool gs_isbalanced(tpublic& s, std::string_view text, int32_t pct)
{
    constexpr int32_t valuetop = 2000;
    const tnodeptr root = s.mycompiler.compile(text);
    if (!root)
        return false;
    std::vector<int32_t> values(std::size_t(std::max(s.workdm.recordcount(), 0)));
    {
        const tcursorguard guard(s.workdm);
        for (std::size_t r = 0; r < values.size(); ++r) {
            s.workdm.setrecno(int32_t(r + 1));
            values[r] = root->evaluate();
            if (values[r] < 0 || values[r] > valuetop)
                throw erangeerror("公式值超出0..2000");
        }
    }
    return isbalancedvalues(values, pct);
}

bool isbalancedvalues(std::span<const int32_t> values, int32_t pct)
{
    if (values.empty())
        return true;
    const auto [lo, hi] = std::ranges::minmax(values);
    // pct < (freq/N - 1/k) * 100 in exact integers. A share minus 1/k lies within
    // (-100, 100) percent, so clamping pct to -101..100 keeps every answer and the products
    // within 64 bits.
    const int64_t p = std::clamp(pct, -101, 100), N = int64_t(values.size()), k = int64_t{hi} - lo + 1;
    const auto over = [&](int64_t freq) { return p * N * k < (freq * k - N) * 100; };
    int64_t distinct = 0;
    if (k <= 4 * N + 64) { // a counter per value of the span
        std::vector<int32_t> freq(std::size_t(k), 0);
        for (int32_t v : values)
            ++freq[std::size_t(int64_t{v} - lo)];
        for (int32_t f : freq) {
            if (f == 0)
                continue;
            ++distinct;
            if (over(f))
                return false;
        }
    } else {
        std::vector<int32_t> sorted(values.begin(), values.end());
        std::ranges::sort(sorted);
        for (std::size_t i = 0; i < sorted.size();) {
            std::size_t j = i;
            while (j < sorted.size() && sorted[j] == sorted[i])
                ++j;
            if (over(int64_t(j - i)))
                return false;
            ++distinct;
            i = j;
        }
    }
    // A value of the span that never occurs has the share 0.
    return distinct == k || !over(0);
}
