#include "u_btree_number.h"

#include "u_btree_nodeutil.h"
#include "u_numlist.h"
#include "u_zones.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// Zone bounds of the per-draw zone functions: at most 49 zones.
constexpr int fq_boundsize = 50;
using tbounds = std::array<int32_t, fq_boundsize>;

// Tables indexed by a pair difference (0..49), a pair sum (0..98), a number (0..49).
constexpr int32_t cz_maxdiff = 49;
constexpr int32_t hz_maxsum = 98;
constexpr int32_t cs_maxnum = 49;
// Numbers kept as bytes by the comparisons with an earlier draw.
constexpr int32_t byte_max = 255;
// Values counted by e_zblwr.
constexpr int32_t zblwr_maxvalue = 2000;

const tdraw_rec& currentrec(const tbtreenode& node)
{
    return node.pub->workdm.current();
}

tdrawnums currentnums(const tbtreenode& node)
{
    return drawnums(*node.pub, currentrec(node));
}

// The draw `back` records before the current one, clamped to the table as t_s_dm.moveby
// clamps (back may be negative: a move forward).
tdrawnums numsback(const tbtreenode& node, int64_t back)
{
    const t_s_dm& dm = node.pub->workdm;
    const int64_t target = std::clamp<int64_t>(dm.recno() - back, 1, dm.recordcount());
    return drawnums(*node.pub, dm.record(static_cast<int32_t>(target)));
}

// mode 0 counts the numbers of the draw that qualify, any other mode adds them up.
template <class P>
int32_t countorsum(int32_t mode, const tdrawnums& d, P&& qualifies)
{
    int32_t total = 0;
    for (int32_t i = 0; i < d.count; ++i) {
        const int32_t n = d.n[static_cast<std::size_t>(i)];
        if (qualifies(n, i))
            total = mode == 0 ? total + 1 : checkedadd(total, n);
    }
    return total;
}

// Draws walked back from record `from` before one for which has(draw) holds: 0 when
// `from` itself does, `from` when none back to the first does.
template <class P>
int32_t missfrom(const tbtreenode& node, int32_t from, P&& has)
{
    const t_s_dm& dm = node.pub->workdm;
    for (int32_t d = from; d >= 1; --d)
        if (has(drawnums(*node.pub, dm.record(d))))
            return from - d;
    return std::max(from, 0);
}

// Current omission (walk begun at the draw) and previous omission (begun one before).
int32_t omissionof(const tbtreenode& node, int32_t x)
{
    return missfrom(node, node.pub->workdm.recno(), [x](const tdrawnums& d) { return drawhas(d, x); });
}

int32_t previousomission(const tbtreenode& node, int32_t x)
{
    return missfrom(node, node.pub->workdm.recno() - 1,
                    [x](const tdrawnums& d) { return drawhas(d, x); });
}

int32_t tailof(int32_t n)
{
    return n % 10;
}

// A tail used as an index of a ten-entry table.
int32_t tailindex(int32_t n)
{
    const int32_t t = tailof(n);
    if (t < 0)
        throw erangeerror();
    return t;
}

void checkbytes(const tdrawnums& d)
{
    for (int32_t i = 0; i < d.count; ++i)
        if (d.n[static_cast<std::size_t>(i)] < 0 || d.n[static_cast<std::size_t>(i)] > byte_max)
            throw erangeerror();
}

// Evaluates args[from..] into values; returns how many.
int32_t evalrest(const tbtreenode& node, int32_t from, std::array<int32_t, tbtreenode::maxargs>& values)
{
    const int32_t k = std::max(node.argcount - from, 0);
    for (int32_t i = 0; i < k; ++i)
        values[static_cast<std::size_t>(i)] = node.arg(from + i);
    return k;
}

int32_t cwrclass(int32_t c, int32_t cold, int32_t hot)
{
    return c <= cold ? 0 : c < hot ? 1 : 2;
}

// The classes e_twyc compares position by position, by kind 0..4.
int32_t parityclass(int32_t n) { return n % 2; }
int32_t primeclass(int32_t n) { return iszs(n) ? 1 : 0; }
int32_t mod3class(int32_t n) { return n % 3; }
int32_t bigtailclass(int32_t n) { return tailof(n) >= 5 ? 1 : 0; }
int32_t tailgroupclass(int32_t n)
{
    const int32_t t = tailof(n);
    return t <= 2 ? 0 : t <= 6 ? 1 : 2;
}
constexpr std::array<int32_t (*)(int32_t), 5> twyc_classes = {parityclass, primeclass, mod3class,
                                                              bigtailclass, tailgroupclass};

} // namespace

int32_t tbtreenode_e_fq::evaluate() const
{
    const int32_t mode = arg(0), k = arg(1), z = arg(2);
    tbounds b;
    splitfq(k, pub->zmin, pub->zmax, b);
    if (z < 1 || z > k)
        throw erangeerror();
    return countorsum(mode, currentnums(*this), [&](int32_t n, int32_t) { return n > b[z - 1] && n <= b[z]; });
}

int32_t tbtreenode_e_selffq::evaluate() const
{
    const int32_t mode = arg(0), lo = arg(1), hi = arg(2);
    return countorsum(mode, currentnums(*this), [&](int32_t n, int32_t) { return n >= lo && n <= hi; });
}

int32_t tbtreenode_e_ys::evaluate() const
{
    const int32_t mode = arg(0), m = arg(1), r = arg(2);
    return countorsum(mode, currentnums(*this), [&](int32_t n, int32_t) { return truncmod(n, m) == r; });
}

// Modes 0/1 match the listed numbers against the draw, 2/3 add their current omissions.
// Any other mode adds nothing.
int32_t tbtreenode_e_hmzh::evaluate() const
{
    const int32_t mode = arg(0);
    tscratchguard guard;
    std::array<int32_t, maxargs> a;
    const int32_t k = evalrest(*this, 1, a);
    const std::span<const int32_t> entries(a.data(), static_cast<std::size_t>(k));
    if (mode == 0 || mode == 1) {
        const tdrawnums d = currentnums(*this);
        int32_t total = 0;
        for (int32_t i = 0; i < d.count; ++i)
            for (const int32_t e : entries)
                if (e == d.n[static_cast<std::size_t>(i)])
                    total = checkedadd(total, mode == 0 ? 1 : e);
        return total;
    }
    if (mode != 2 && mode != 3)
        return 0;
    int32_t total = 0;
    for (const int32_t e : entries)
        total = checkedadd(total, omissionof(*this, e));
    return mode == 2 ? total : roundedquotient(total, k);
}

// As e_hmzh over tails. With once = 1 each listed tail counts once however many numbers
// carry it, and must be a tail 0..9.
int32_t tbtreenode_e_whzh::evaluate() const
{
    const int32_t mode = arg(0), once = arg(1);
    tscratchguard guard;
    std::array<int32_t, maxargs> a;
    const int32_t k = evalrest(*this, 2, a);
    const std::span<const int32_t> entries(a.data(), static_cast<std::size_t>(k));
    if (mode == 0 || mode == 1) {
        const tdrawnums d = currentnums(*this);
        int32_t total = 0;
        if (once == 1) {
            std::array<bool, 10> drawn{};
            for (int32_t i = 0; i < d.count; ++i)
                drawn[static_cast<std::size_t>(tailindex(d.n[static_cast<std::size_t>(i)]))] = true;
            for (const int32_t e : entries) {
                if (e < 0 || e > 9)
                    throw erangeerror();
                if (drawn[static_cast<std::size_t>(e)])
                    total = checkedadd(total, mode == 0 ? 1 : e);
            }
            return total;
        }
        for (int32_t i = 0; i < d.count; ++i)
            for (const int32_t e : entries)
                if (e == tailof(d.n[static_cast<std::size_t>(i)]))
                    total = checkedadd(total, mode == 0 ? 1 : e);
        return total;
    }
    if (mode != 2 && mode != 3)
        return 0;
    int32_t total = 0;
    for (const int32_t e : entries) {
        const auto hastail = [e](const tdrawnums& d) {
            for (int32_t i = 0; i < d.count; ++i)
                if (tailof(d.n[static_cast<std::size_t>(i)]) == e)
                    return true;
            return false;
        };
        total = checkedadd(total, missfrom(*this, pub->workdm.recno(), hastail));
    }
    return mode == 2 ? total : roundedquotient(total, k);
}

// Group of the key in a list cut by jgf; a key in no group is in group 1.
int32_t tbtreenode_e_zbfq::evaluate() const
{
    const int32_t x = arg(0), t = arg(1);
    const int32_t key = t != 0 ? tailof(x) : x;
    int32_t group = 1;
    for (int32_t i = 2; i < argcount; ++i) {
        const int32_t v = arg(i);
        if (v == jgf)
            ++group;
        else if (v == key)
            return group;
    }
    return 1;
}

int32_t tbtreenode_e_zbfq_auto::evaluate() const
{
    const int32_t x = arg(0), k = arg(1), lo = arg(2), hi = arg(3);
    tbounds b;
    splitfq(k, lo, hi, b);
    if (k < 1)
        throw erangeerror();
    if (x <= b[1])
        return 1;
    for (int32_t j = 2; j <= k; ++j)
        if (x > b[j - 1] && x <= b[j])
            return j;
    return k;
}

// Without bounds x exceeds every bound: zone 1.
int32_t tbtreenode_e_zbfq_custom::evaluate() const
{
    if (argcount - 1 > zbfq_custom_maxbounds)
        throw erangeerror();
    const int32_t x = arg(0);
    for (int32_t j = 1; j < argcount; ++j)
        if (x <= arg(j))
            return j;
    return std::max(argcount, 1);
}

// Two-digit codes against the draw's tails: "55" needs two fives, "05" a zero and a five.
int32_t tbtreenode_e_zx2m::evaluate() const
{
    const tdrawnums d = currentnums(*this);
    std::array<char, drawnums_max * 2> tails;
    char* end = tails.data();
    for (int32_t i = 0; i < d.count; ++i)
        end = std::to_chars(end, tails.data() + tails.size(), tailof(d.n[static_cast<std::size_t>(i)])).ptr;
    const auto occurs = [&](char c) { return std::count(tails.data(), end, c); };
    int32_t total = 0;
    for (int32_t i = 0; i < argcount; ++i) {
        std::array<char, 16> code{'0'};
        char* codeend = std::to_chars(code.data() + 1, code.data() + code.size(), arg(i)).ptr;
        const char* first = codeend - code.data() == 2 ? code.data() : code.data() + 1;
        const bool counts = first[0] == first[1] ? occurs(first[0]) >= 2
                                                 : occurs(first[0]) >= 1 && occurs(first[1]) >= 1;
        total += counts ? 1 : 0;
    }
    return total;
}

// Every pair difference is a table index: one above 49 is a range error.
int32_t tbtreenode_e_cz::evaluate() const
{
    const int32_t diff = arg(0);
    if (diff < 0 || diff > cz_maxdiff)
        throw erangeerror();
    const tdrawnums d = currentnums(*this);
    int32_t total = 0;
    for (int32_t i = 0; i < d.count; ++i)
        for (int32_t j = i + 1; j < d.count; ++j) {
            const int64_t v = static_cast<int64_t>(d.n[static_cast<std::size_t>(i)]) - d.n[static_cast<std::size_t>(j)];
            const int64_t a = v < 0 ? -v : v;
            if (a > cz_maxdiff)
                throw erangeerror();
            total += a == diff ? 1 : 0;
        }
    return total;
}

int32_t tbtreenode_e_hz::evaluate() const
{
    const int32_t sum = arg(0);
    if (sum < 0 || sum > hz_maxsum)
        throw erangeerror();
    const tdrawnums d = currentnums(*this);
    int32_t total = 0;
    for (int32_t i = 0; i < d.count; ++i)
        for (int32_t j = i + 1; j < d.count; ++j) {
            const int64_t v = static_cast<int64_t>(d.n[static_cast<std::size_t>(i)]) + d.n[static_cast<std::size_t>(j)];
            if (v < 0 || v > hz_maxsum)
                throw erangeerror();
            total += v == sum ? 1 : 0;
        }
    return total;
}

namespace {

// Numbers of the draw related by rel to at least one number of the draw before (the draw
// itself at the first draw). Both draws are held as bytes.
template <class R>
int32_t countrelatedtoprevious(const tbtreenode& node, R&& rel)
{
    const tdrawnums cur = currentnums(node);
    const tdrawnums prev = numsback(node, 1);
    checkbytes(cur);
    checkbytes(prev);
    return countorsum(0, cur, [&](int32_t a, int32_t) {
        for (int32_t j = 0; j < prev.count; ++j)
            if (rel(a, prev.n[static_cast<std::size_t>(j)]))
                return true;
        return false;
    });
}

} // namespace

int32_t tbtreenode_e_xw_cz::evaluate() const
{
    const int32_t diff = arg(0);
    return countrelatedtoprevious(*this, [diff](int32_t a, int32_t b) { return (a > b ? a - b : b - a) == diff; });
}

int32_t tbtreenode_e_xw_hz::evaluate() const
{
    const int32_t sum = arg(0);
    return countrelatedtoprevious(*this, [sum](int32_t a, int32_t b) { return a + b == sum; });
}

int32_t tbtreenode_e_ylz::evaluate() const
{
    const int32_t mode = arg(0), lo = arg(1), hi = arg(2);
    return countorsum(mode, currentnums(*this), [&](int32_t n, int32_t) {
        const int32_t o = previousomission(*this, n);
        return o >= lo && o <= hi;
    });
}

// Earlier draws sharing at least k numbers with the draw, each position used once.
int32_t tbtreenode_e_same::evaluate() const
{
    const int32_t n = arg(0), k = arg(1);
    const tdrawnums cur = currentnums(*this);
    const t_s_dm& dm = pub->workdm;
    const int64_t r = dm.recno();
    int32_t total = 0;
    for (int64_t d = r - 1; d >= 1 && d >= r - n; --d) {
        const tdrawnums earlier = drawnums(*pub, dm.record(static_cast<int32_t>(d)));
        std::array<bool, drawnums_max> used{};
        int32_t matched = 0;
        for (int32_t i = 0; i < cur.count; ++i)
            for (int32_t j = 0; j < earlier.count; ++j)
                if (!used[static_cast<std::size_t>(j)]
                    && earlier.n[static_cast<std::size_t>(j)] == cur.n[static_cast<std::size_t>(i)]) {
                    used[static_cast<std::size_t>(j)] = true;
                    ++matched;
                    break;
                }
        total += matched >= k ? 1 : 0;
    }
    return total;
}

// Occurrences over the n draws ending with the draw; positions whose count is in lo..hi.
int32_t tbtreenode_e_cs::evaluate() const
{
    const int32_t n = arg(0), lo = arg(1), hi = arg(2);
    const auto index = [](int32_t x) {
        if (x < 0 || x > cs_maxnum)
            throw erangeerror();
        return static_cast<std::size_t>(x);
    };
    const t_s_dm& dm = pub->workdm;
    const int64_t r = dm.recno();
    std::array<int32_t, cs_maxnum + 1> counts{};
    for (int64_t d = r; d >= 1 && d > r - n; --d) {
        const tdrawnums w = drawnums(*pub, dm.record(static_cast<int32_t>(d)));
        for (int32_t i = 0; i < w.count; ++i)
            ++counts[index(w.n[static_cast<std::size_t>(i)])];
    }
    return countorsum(0, currentnums(*this), [&](int32_t x, int32_t) {
        const int32_t c = counts[index(x)];
        return c >= lo && c <= hi;
    });
}

// Cold, warm or hot by how often x had its current value in the n draws before.
int32_t tbtreenode_e_zblwr::evaluate() const
{
    const tbtreenode& x = argnode(*this, 0);
    const int32_t n = arg(1), cold = arg(2), hot = arg(3);
    const auto index = [](int32_t v) {
        if (v < 0 || v > zblwr_maxvalue)
            throw erangeerror();
        return static_cast<std::size_t>(v);
    };
    tscratchguard scratch;
    std::array<int32_t, zblwr_maxvalue + 1> counts{};
    t_s_dm& dm = pub->workdm;
    {
        tcursorguard guard(dm);
        for (int32_t d = dm.recno() - 1, i = 0; d >= 1 && i < n; --d, ++i) {
            dm.setrecno(d);
            ++counts[index(x.evaluate())];
        }
    }
    return cwrclass(counts[index(x.evaluate())], cold, hot);
}

// n is the last argument; those between x and n are not read.
int32_t tbtreenode_e_zbcs::evaluate() const
{
    const tbtreenode& x = argnode(*this, 0);
    const int32_t n = arg(argcount - 1);
    const int32_t now = x.evaluate();
    t_s_dm& dm = pub->workdm;
    tcursorguard guard(dm);
    const int64_t r = dm.recno();
    int32_t total = 0;
    for (int64_t d = r; d >= 1 && d > r - n; --d) {
        dm.setrecno(static_cast<int32_t>(d));
        total += x.evaluate() == now ? 1 : 0;
    }
    return total;
}

// Numbers of the draw that occur in any of the draws g1 + 1 .. g2 + 1 back.
int32_t tbtreenode_e_gqch::evaluate() const
{
    const int32_t mode = arg(0), g1 = arg(1), g2 = arg(2);
    const tdrawnums cur = currentnums(*this);
    const t_s_dm& dm = pub->workdm;
    std::array<bool, drawnums_max> flagged{};
    int64_t d = static_cast<int64_t>(dm.recno()) - g1 - 1;
    if (d >= 1) { // the draw g1 + 1 back exists; a move forward stops at the last draw
        d = std::min<int64_t>(d, dm.recordcount());
        for (int64_t left = static_cast<int64_t>(g2) - g1 + 1; left > 0 && d >= 1; --left, --d) {
            const tdrawnums w = drawnums(*pub, dm.record(static_cast<int32_t>(d)));
            for (int32_t i = 0; i < cur.count; ++i)
                flagged[static_cast<std::size_t>(i)] =
                    flagged[static_cast<std::size_t>(i)] || drawhas(w, cur.n[static_cast<std::size_t>(i)]);
        }
    }
    return countorsum(mode, cur, [&](int32_t, int32_t i) { return flagged[static_cast<std::size_t>(i)]; });
}

// Position by position against the draw g + 1 back (clamped to the table).
int32_t tbtreenode_e_twyc::evaluate() const
{
    const int32_t mode = arg(0), kind = arg(1), g = arg(2);
    const tdrawnums cur = currentnums(*this);
    const tdrawnums earlier = numsback(*this, static_cast<int64_t>(g) + 1);
    checkbytes(cur);
    checkbytes(earlier);
    if (kind < 0 || kind >= static_cast<int32_t>(twyc_classes.size()))
        return 0;
    const auto classof = twyc_classes[static_cast<std::size_t>(kind)];
    return countorsum(mode, cur, [&](int32_t a, int32_t i) {
        return i < earlier.count && classof(a) == classof(earlier.n[static_cast<std::size_t>(i)]);
    });
}

// x alone is in the list.
int32_t tbtreenode_in::evaluate() const
{
    const int32_t x = arg(0);
    if (argcount == 1)
        return 1;
    for (int32_t i = 1; i < argcount; ++i)
        if (arg(i) == x)
            return 1;
    return 0;
}

int32_t tbtreenode_index::evaluate() const
{
    const int32_t x = arg(0);
    for (int32_t i = 1; i < argcount; ++i)
        if (arg(i) == x)
            return i;
    return 0;
}

int32_t tbtreenode_range::evaluate() const
{
    const int32_t x = arg(0), lo = arg(1), hi = arg(2);
    return x >= lo && x <= hi ? 1 : 0;
}

int32_t tbtreenode_round::evaluate() const
{
    const int32_t a = arg(0), b = arg(1);
    return roundedquotient(a, b);
}

int32_t tbtreenode_rc::evaluate() const
{
    const int32_t x = arg(0), f = arg(1);
    return f != 0 ? checkedadd(x, 2) : x;
}

// Groups cut by jgf, matched in turn against the unmatched positions of the draw: a group
// matches with its first entry found there. A group that matches nothing breaks the chain.
int32_t tbtreenode_fw_ljfs::evaluate() const
{
    const tdrawnums d = currentnums(*this);
    std::array<bool, drawnums_max> matched{};
    int32_t matchcount = 0, expected = 1, group = 1;
    for (int32_t i = 0; i < argcount; ++i) {
        const int32_t v = arg(i);
        if (v == jgf) {
            ++group;
            continue;
        }
        if (group != expected)
            continue;
        for (int32_t p = 0; p < d.count; ++p)
            if (!matched[static_cast<std::size_t>(p)] && d.n[static_cast<std::size_t>(p)] == v) {
                matched[static_cast<std::size_t>(p)] = true;
                ++matchcount;
                ++expected;
                break;
            }
    }
    return matchcount == d.count ? 0 : 1;
}

namespace {

constexpr tfuncentry numberfunctions[] = {
    {"e_fq", makenode<tbtreenode_e_fq>},
    {"e_selffq", makenode<tbtreenode_e_selffq>},
    {"e_hmzh", makenode<tbtreenode_e_hmzh>},
    {"e_whzh", makenode<tbtreenode_e_whzh>},
    {"e_zbfq", makenode<tbtreenode_e_zbfq>},
    {"e_zx2m", makenode<tbtreenode_e_zx2m>},
    {"e_zbfq_auto", makenode<tbtreenode_e_zbfq_auto>},
    {"e_zbfq_custom", makenode<tbtreenode_e_zbfq_custom>},
    {"e_ys", makenode<tbtreenode_e_ys>},
    {"e_hz", makenode<tbtreenode_e_hz>},
    {"e_cz", makenode<tbtreenode_e_cz>},
    {"e_xw_hz", makenode<tbtreenode_e_xw_hz>},
    {"e_xw_cz", makenode<tbtreenode_e_xw_cz>},
    {"e_ylz", makenode<tbtreenode_e_ylz>},
    {"e_same", makenode<tbtreenode_e_same>},
    {"e_cs", makenode<tbtreenode_e_cs>},
    {"e_zblwr", makenode<tbtreenode_e_zblwr>},
    {"e_zbcs", makenode<tbtreenode_e_zbcs>},
    {"e_gqch", makenode<tbtreenode_e_gqch>},
    {"e_twyc", makenode<tbtreenode_e_twyc>},
    {"in", makenode<tbtreenode_in>},
    {"index", makenode<tbtreenode_index>},
    {"round", makenode<tbtreenode_round>},
    {"range", makenode<tbtreenode_range>},
    {"rc", makenode<tbtreenode_rc>},
    {"fw_ljfs", makenode<tbtreenode_fw_ljfs>},
};

} // namespace

const std::span<const tfuncentry> functable_number(numberfunctions);
