#include "u_btree_combine.h"

#include "u_btree_nodeutil.h"
#include "u_numlist.h"
#include "u_zbzh.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr int64_t unlimited = std::numeric_limits<int64_t>::max();

// The values of the list formulas at one draw.
struct tlist {
    tscratchguard guard;
    std::array<int32_t, tbtreenode::maxargs> v;
    int32_t n = 0;

    int32_t at(int32_t i) const { return v[static_cast<std::size_t>(i)]; }
    bool has(int32_t x) const
    {
        for (int32_t i = 0; i < n; ++i)
            if (at(i) == x)
                return true;
        return false;
    }
    int32_t countof(int32_t x) const
    {
        int32_t c = 0;
        for (int32_t i = 0; i < n; ++i)
            c += at(i) == x ? 1 : 0;
        return c;
    }
};

// Length of the list that comes before `params` trailing parameters.
int32_t listlength(const tbtreenode& node, int32_t params)
{
    const int32_t n = node.argcount - params;
    if (n < 0)
        throw erangeerror("函数参数个数不足");
    return n;
}

void evallist(const tbtreenode& node, int32_t n, tlist& out)
{
    out.n = n;
    for (int32_t i = 0; i < n; ++i)
        out.v[static_cast<std::size_t>(i)] = node.arg(i);
}

std::size_t valueindex(int32_t v)
{
    if (v < 0 || v > combine_maxvalue)
        throw erangeerror();
    return static_cast<std::size_t>(v);
}

void checkvalues(const tlist& l)
{
    for (int32_t i = 0; i < l.n; ++i)
        valueindex(l.at(i));
}

// An argument index k (1-based over all arguments) and the argument's current value.
int32_t argumentvalue(const tbtreenode& node, int32_t k)
{
    if (k < 1 || k > tbtreenode::maxargs)
        throw erangeerror();
    return node.arg(k - 1);
}

// Visits the draws from record `from` back toward the first, at most `limit` of them, with
// the list evaluated at each; visit(list, recno) returns false to stop. The cursor ends
// where it was.
template <class F>
void walklist(const tbtreenode& node, int32_t n, int64_t from, int64_t limit, F&& visit)
{
    t_s_dm& dm = node.pub->workdm;
    tcursorguard guard(dm);
    tlist l;
    for (int64_t d = from; d >= 1 && limit > 0; --d, --limit) {
        dm.setrecno(static_cast<int32_t>(d));
        evallist(node, n, l);
        if (!visit(l, static_cast<int32_t>(d)))
            break;
    }
}

int32_t recno(const tbtreenode& node)
{
    return node.pub->workdm.recno();
}

// Occurrences of x at one draw: counting mode 1 every equal value, any other mode once.
int32_t occurrences(const tlist& l, int32_t x, int32_t mode)
{
    return mode == 1 ? l.countof(x) : l.has(x) ? 1 : 0;
}

int32_t cwrclass(int32_t c, int32_t cold, int32_t hot)
{
    return c <= cold ? 0 : c < hot ? 1 : 2;
}

// Per position, the occurrences of the current value over the window of N ending with
// the draw. The current values are table indexes, and so, in counting mode 1, is every value
// of the window; in the other modes an earlier draw's value only fails to match.
void positioncounts(const tbtreenode& node, int32_t n, int32_t N, int32_t mode, tlist& cur,
                    std::array<int32_t, tbtreenode::maxargs>& counts)
{
    evallist(node, n, cur);
    checkvalues(cur);
    std::fill_n(counts.begin(), n, 0);
    walklist(node, n, recno(node), N, [&](const tlist& l, int32_t) {
        if (mode == 1)
            checkvalues(l);
        for (int32_t i = 0; i < n; ++i)
            counts[static_cast<std::size_t>(i)] =
                checkedadd(counts[static_cast<std::size_t>(i)], occurrences(l, cur.at(i), mode));
        return true;
    });
}

// Co-occurrence percentage of x and y among the list values over the N draws before.
int32_t relation(const tbtreenode& node, int32_t n, int32_t x, int32_t y, int32_t N, int32_t mode)
{
    valueindex(x);
    valueindex(y);
    int64_t cx = 0, cy = 0, both = 0;
    walklist(node, n, recno(node) - 1, N, [&](const tlist& l, int32_t) {
        checkvalues(l);
        const bool hx = l.has(x), hy = l.has(y);
        both += hx && hy ? 1 : 0;
        cx += mode == 1 ? l.countof(x) : hx ? 1 : 0;
        cy += mode == 1 ? l.countof(y) : hy ? 1 : 0;
        return true;
    });
    return cx + cy == 0 ? 0 : roundedquotient(200 * both, cx + cy);
}

int32_t listsum(const tlist& l)
{
    int32_t total = 0;
    for (int32_t i = 0; i < l.n; ++i)
        total = checkedadd(total, l.at(i));
    return total;
}

// Distinct keys among the values, each key a table index.
template <std::size_t N, class K>
int32_t countdistinct(int32_t count, K&& keyof)
{
    std::array<bool, N> seen{};
    int32_t c = 0;
    for (int32_t i = 0; i < count; ++i) {
        const std::size_t k = keyof(i);
        c += seen[k] ? 0 : 1;
        seen[k] = true;
    }
    return c;
}

// The list at the draw 1 back (the draw itself at the first draw).
void previouslist(const tbtreenode& node, int32_t n, tlist& prev)
{
    t_s_dm& dm = node.pub->workdm;
    tcursorguard guard(dm);
    dm.moveby(-1);
    evallist(node, n, prev);
}

int32_t combinekind(const tbtreenode& node, int32_t kind, const tlist& l)
{
    const int32_t n = l.n;
    if (const std::optional<int32_t> c = zhfxresidues(std::span(l.v).first(static_cast<std::size_t>(n)), kind))
        return *c;
    switch (kind) {
    case 1:
        return static_cast<int32_t>(std::count_if(l.v.begin(), l.v.begin() + n, iszs));
    case 2:
        return roundedquotient(listsum(l), n);
    case 3:
        return countdistinct<10>(n, [&](int32_t i) {
            if (l.at(i) < 0)
                throw erangeerror();
            return static_cast<std::size_t>(l.at(i) % 10);
        });
    case 4:
        return countdistinct<combine_maxvalue + 1>(n, [&](int32_t i) { return valueindex(l.at(i)); });
    case 5: {
        tlist prev;
        previouslist(node, n, prev);
        std::array<bool, combine_maxvalue + 1> before{};
        for (int32_t i = 0; i < n; ++i)
            before[valueindex(prev.at(i))] = true;
        int32_t c = 0;
        for (int32_t i = 0; i < n; ++i)
            c += before[valueindex(l.at(i))] ? 1 : 0;
        return c;
    }
    case 6: {
        tlist prev;
        previouslist(node, n, prev);
        int32_t c = 0;
        for (int32_t i = 0; i < n; ++i)
            c += l.at(i) == prev.at(i) ? 1 : 0;
        return c;
    }
    case 7: {
        int32_t hi = -1, lo = 9999999;
        for (int32_t i = 0; i < n; ++i) {
            hi = std::max(hi, l.at(i));
            lo = std::min(lo, l.at(i));
        }
        return checkedsub(hi, lo);
    }
    case 8: {
        int32_t best = -1;
        for (int32_t i = 0; i + 1 < n; ++i)
            best = std::max(best, checkedabsdiff(l.at(i + 1), l.at(i)));
        return best;
    }
    case 9: {
        int32_t best = 999999;
        for (int32_t i = 0; i + 1 < n; ++i)
            best = std::min(best, checkedabsdiff(l.at(i + 1), l.at(i)));
        return best;
    }
    case 10:
        return countdistinct<combine_maxvalue + 1>(
            std::max(n - 1, 0), [&](int32_t i) { return valueindex(checkedabsdiff(l.at(i + 1), l.at(i))); });
    case 27:
        return listsum(l);
    case 28:
        return listsum(l) % 10;
    case 29: {
        int32_t total = 0;
        for (int32_t i = 0; i < n; ++i)
            total = checkedadd(total, l.at(i) % 10);
        return total;
    }
    default:
        return 0;
    }
}

// Draws from `from` back that do not hold v, before one that does; all of them when none does.
int32_t missrun(const tbtreenode& node, int32_t n, int32_t v, int32_t from)
{
    int32_t count = 0;
    walklist(node, n, from, unlimited, [&](const tlist& l, int32_t) {
        if (l.has(v))
            return false;
        ++count;
        return true;
    });
    return count;
}

} // namespace

// Tolerance: 1 when the number of conditions giving 0 lies in min..max. Conditions after
// the count passes max are not evaluated.
int32_t tbtreenode_combine_cond::evaluate() const
{
    const int32_t n = listlength(*this, 2);
    const int32_t lo = arg(n), hi = arg(n + 1);
    int32_t failed = 0;
    for (int32_t i = 0; i < n; ++i)
        if (arg(i) == 0 && ++failed > hi)
            return 0;
    return failed >= lo ? 1 : 0;
}

// A condition giving 0 fails the whole at once; one giving 2 counts against the tolerance.
int32_t tbtreenode_combine_filter::evaluate() const
{
    const int32_t n = listlength(*this, 2);
    const int32_t lo = arg(n), hi = arg(n + 1);
    int32_t failed = 0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t v = arg(i);
        if (v == 0 || (v == 2 && ++failed > hi))
            return 0;
    }
    return failed >= lo ? 1 : 0;
}

int32_t tbtreenode_combine_count::evaluate() const
{
    const int32_t n = listlength(*this, 2);
    const int32_t lo = arg(n), hi = arg(n + 1);
    int32_t c = 0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t v = arg(i);
        c += v >= lo && v <= hi ? 1 : 0;
    }
    return c;
}

// Positions before the first jgf whose value occurs after it.
int32_t tbtreenode_combine_count_v::evaluate() const
{
    tlist l;
    evallist(*this, argcount, l);
    const int32_t sep = static_cast<int32_t>(std::find(l.v.begin(), l.v.begin() + l.n, jgf) - l.v.begin());
    if (sep == l.n)
        return 0;
    std::array<bool, combine_maxvalue + 1> after{};
    for (int32_t j = sep + 1; j < l.n; ++j)
        after[valueindex(l.at(j))] = true;
    int32_t c = 0;
    for (int32_t i = 0; i < sep; ++i)
        c += after[valueindex(l.at(i))] ? 1 : 0;
    return c;
}

int32_t tbtreenode_combine::evaluate() const
{
    const int32_t n = listlength(*this, 1);
    const int32_t kind = arg(n);
    tlist l;
    evallist(*this, n, l);
    return combinekind(*this, kind, l);
}

// Parameters and the numbers h1..hk come first, the list last.
int32_t tbtreenode_combine_hmzh::evaluate() const
{
    const int32_t mode = arg(0), once = arg(1), k = arg(2);
    if (k < 0 || k > argcount - 3)
        throw erangeerror("函数参数个数不足");
    tlist h;
    h.n = k;
    for (int32_t j = 0; j < k; ++j)
        h.v[static_cast<std::size_t>(j)] = arg(3 + j);
    int32_t total = 0;
    for (int32_t i = 3 + k; i < argcount; ++i) {
        const int32_t f = arg(i);
        for (int32_t j = 0; j < k; ++j) {
            if (h.at(j) != f)
                continue;
            if (mode == 0 || mode == 1)
                total = checkedadd(total, mode == 0 ? 1 : f);
            if (once == 1)
                break;
        }
    }
    return total;
}

// The tails in list order read as one decimal number, mod 1000. A negative value has no
// digit; an empty list or a number beyond int32 does not convert.
int32_t tbtreenode_combine_wdxt::evaluate() const
{
    if (argcount < 1)
        throw econverterror();
    int64_t value = 0;
    for (int32_t i = 0; i < argcount; ++i) {
        const int32_t v = arg(i);
        if (v < 0)
            throw econverterror();
        value = value * 10 + v % 10;
        if (value > std::numeric_limits<int32_t>::max())
            throw econverterror();
    }
    return static_cast<int32_t>(value % 1000);
}

// Consecutive draws, from the previous one back, whose values hold t's current value.
int32_t tbtreenode_combine_ycz::evaluate() const
{
    const int32_t n = listlength(*this, 1);
    const int32_t v = arg(n);
    int32_t streak = 0;
    walklist(*this, n, recno(*this) - 1, unlimited, [&](const tlist& l, int32_t) {
        if (!l.has(v))
            return false;
        ++streak;
        return true;
    });
    return streak;
}

// The streak of each current value, summed; the walk ends when every streak has.
int32_t tbtreenode_combine_ycz_hz::evaluate() const
{
    const int32_t n = argcount;
    tlist cur;
    evallist(*this, n, cur);
    std::array<bool, maxargs> ended{};
    int32_t running = n, total = 0;
    if (running > 0)
        walklist(*this, n, recno(*this) - 1, unlimited, [&](const tlist& l, int32_t) {
            for (int32_t i = 0; i < n; ++i) {
                if (ended[static_cast<std::size_t>(i)])
                    continue;
                if (l.has(cur.at(i))) {
                    total = checkedadd(total, 1);
                } else {
                    ended[static_cast<std::size_t>(i)] = true;
                    --running;
                }
            }
            return running > 0;
        });
    return total;
}

// Omission of argument k's value, never counting the current draw.
int32_t tbtreenode_combine_yl_toall::evaluate() const
{
    const int32_t n = listlength(*this, 1);
    const int32_t v = argumentvalue(*this, arg(n));
    return missrun(*this, n, v, recno(*this) - 1);
}

int32_t tbtreenode_combine_num_ylz::evaluate() const
{
    const int32_t n = listlength(*this, 1);
    return missrun(*this, n, arg(n), recno(*this));
}

// The k-th earlier gap of t's value: pass 0 is the current omission, each further pass
// starts at the draw before the one the previous pass found.
int32_t tbtreenode_combine_num_ylz_last::evaluate() const
{
    const int32_t n = listlength(*this, 2);
    const int32_t v = arg(n), k = arg(n + 1);
    if (k < 0)
        return 0;
    int32_t from = recno(*this);
    for (int32_t pass = 0;; ++pass) {
        int32_t count = 0, found = 0;
        walklist(*this, n, from, unlimited, [&](const tlist& l, int32_t d) {
            if (l.has(v)) {
                found = d;
                return false;
            }
            ++count;
            return true;
        });
        if (found == 0 || pass == k)
            return count;
        if (found == 1)
            return 0;
        from = found - 1;
    }
}

int32_t tbtreenode_combine_num_cs::evaluate() const
{
    const int32_t n = listlength(*this, 3);
    const int32_t v = arg(n), window = arg(n + 1), mode = arg(n + 2);
    int32_t total = 0;
    walklist(*this, n, recno(*this), window, [&](const tlist& l, int32_t) {
        total = checkedadd(total, occurrences(l, v, mode));
        return true;
    });
    return total;
}

int32_t tbtreenode_combine_num_cs_hz::evaluate() const
{
    const int32_t n = listlength(*this, 2);
    const int32_t window = arg(n), mode = arg(n + 1);
    tlist cur;
    std::array<int32_t, maxargs> counts;
    positioncounts(*this, n, window, mode, cur, counts);
    int32_t total = 0;
    for (int32_t i = 0; i < n; ++i)
        total = checkedadd(total, counts[static_cast<std::size_t>(i)]);
    return total;
}

int32_t tbtreenode_combine_cs::evaluate() const
{
    const int32_t n = listlength(*this, 4);
    const int32_t window = arg(n), lo = arg(n + 1), hi = arg(n + 2), mode = arg(n + 3);
    tlist cur;
    std::array<int32_t, maxargs> counts;
    positioncounts(*this, n, window, mode, cur, counts);
    return static_cast<int32_t>(std::count_if(counts.begin(), counts.begin() + n,
                                              [&](int32_t c) { return c >= lo && c <= hi; }));
}

// Cold, warm or hot by the occurrences of argument k's value over the N draws before.
int32_t tbtreenode_combine_lwr::evaluate() const
{
    const int32_t n = listlength(*this, 5);
    const int32_t window = arg(n), cold = arg(n + 1), hot = arg(n + 2), mode = arg(n + 3);
    const int32_t v = argumentvalue(*this, arg(n + 4));
    int32_t c = 0;
    walklist(*this, n, recno(*this) - 1, window, [&](const tlist& l, int32_t) {
        c = checkedadd(c, occurrences(l, v, mode));
        return true;
    });
    return cwrclass(c, cold, hot);
}

int32_t tbtreenode_combine_relation::evaluate() const
{
    const int32_t n = listlength(*this, 4);
    const int32_t x = arg(n), y = arg(n + 1), window = arg(n + 2), mode = arg(n + 3);
    return relation(*this, n, x, y, window, mode);
}

namespace {

// Calls use(percentage) for every pair i < j of current list values.
template <class F>
void eachpairrelation(const tbtreenode& node, int32_t n, int32_t window, int32_t mode, F&& use)
{
    tlist cur;
    evallist(node, n, cur);
    for (int32_t i = 0; i < n; ++i)
        for (int32_t j = i + 1; j < n; ++j)
            use(relation(node, n, cur.at(i), cur.at(j), window, mode));
}

} // namespace

int32_t tbtreenode_combine_relation_hz::evaluate() const
{
    const int32_t n = listlength(*this, 2);
    const int32_t window = arg(n), mode = arg(n + 1);
    int32_t total = 0;
    eachpairrelation(*this, n, window, mode, [&](int32_t p) { total = checkedadd(total, p); });
    return total;
}

int32_t tbtreenode_combine_relation_count::evaluate() const
{
    const int32_t n = listlength(*this, 3);
    const int32_t p = arg(n), window = arg(n + 1), mode = arg(n + 2);
    int32_t c = 0;
    eachpairrelation(*this, n, window, mode, [&](int32_t q) { c += q == p ? 1 : 0; });
    return c;
}

namespace {

constexpr tfuncentry combinefunctions[] = {
    {"combine", makenode<tbtreenode_combine>},
    {"combine_filter", makenode<tbtreenode_combine_filter>},
    {"combine_cond", makenode<tbtreenode_combine_cond>},
    {"combine_hmzh", makenode<tbtreenode_combine_hmzh>},
    {"combine_ycz", makenode<tbtreenode_combine_ycz>},
    {"combine_ycz_hz", makenode<tbtreenode_combine_ycz_hz>},
    {"combine_yl_toall", makenode<tbtreenode_combine_yl_toall>},
    {"combine_cs", makenode<tbtreenode_combine_cs>},
    {"combine_lwr", makenode<tbtreenode_combine_lwr>},
    {"combine_count", makenode<tbtreenode_combine_count>},
    {"combine_count_v", makenode<tbtreenode_combine_count_v>},
    {"combine_wdxt", makenode<tbtreenode_combine_wdxt>},
    {"combine_num_ylz", makenode<tbtreenode_combine_num_ylz>},
    {"combine_num_ylz_last", makenode<tbtreenode_combine_num_ylz_last>},
    {"combine_num_cs", makenode<tbtreenode_combine_num_cs>},
    {"combine_num_cs_hz", makenode<tbtreenode_combine_num_cs_hz>},
    {"combine_relation", makenode<tbtreenode_combine_relation>},
    {"combine_relation_hz", makenode<tbtreenode_combine_relation_hz>},
    {"combine_relation_count", makenode<tbtreenode_combine_relation_count>},
};

} // namespace

const std::span<const tfuncentry> functable_combine(combinefunctions);
