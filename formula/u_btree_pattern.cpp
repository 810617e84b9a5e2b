#include "u_btree_pattern.h"

#include "u_btree_class.h"
#include "u_btree_funcs.h"
#include "u_btree_nodeutil.h"
#include "u_btree_scratch.h"

#include <algorithm>
#include <array>

namespace {

enum class tpattern : uint8_t { dx, jo, zh, yy, sj, dzx, r012, spj, sxp, lgc, fgz, lwr };

struct tpatterninfo {
    bool threeway;       // classes 0..2, else flags 0/1
    int32_t fixedvalues; // value formulas of a fixed layout; 0: all but the last two arguments
    int32_t threeargs;   // the argument count with which kinds 0 and 1 use three values
};

// By tpattern.
constexpr tpatterninfo patterninfo[] = {
    {false, 0, 5}, // dx
    {false, 0, 5}, // jo
    {false, 0, 5}, // zh
    {false, 0, 5}, // yy
    {false, 0, 5}, // sj
    {true, 0, 5},  // dzx
    {true, 0, 5},  // 012l
    {true, 0, 5},  // spj
    {true, 3, 5},  // sxp
    {true, 0, 5},  // lgc
    {true, 0, 5},  // fgz
    {true, 3, 9},  // lwr
};

// Size class of the value itself (not of its tail).
int32_t sizeclass(int32_t v)
{
    return v >= 6 ? 0 : v >= 3 ? 1 : 2;
}

// A pattern's values with what its classes compare them to.
struct tpatternvalues {
    std::span<const int32_t> v, back1, back2;
    int32_t mean = 0;
    std::array<int32_t, 3> lwr{};
};

int32_t patternclass(tpattern p, const tpatternvalues& pv, std::size_t i)
{
    const int32_t x = pv.v[i];
    switch (p) {
    case tpattern::dx: return classs(x);
    case tpattern::jo: return classe(x);
    case tpattern::zh: return classc(x);
    case tpattern::yy: return classy(x);
    case tpattern::sj: return pv.back1[i] >= x ? 1 : 0;
    case tpattern::dzx: return sizeclass(x);
    case tpattern::r012: return classr(x);
    case tpattern::spj: return pv.back1[i] < x ? 0 : pv.back1[i] == x ? 1 : 2;
    case tpattern::sxp: return classm(x, pv.mean);
    case tpattern::lgc: return classl(x, pv.back1);
    case tpattern::fgz: return classf(x, pv.back1, pv.back2);
    case tpattern::lwr: return pv.lwr[i];
    }
    return 0;
}

int32_t patternvalue(const tbtreenode& node, tpattern p)
{
    const tpatterninfo info = patterninfo[static_cast<std::size_t>(p)];
    // m may be 0: with nothing to classify, kind 3 counts none and unknown kinds give 0,
    // while kinds 0..2 still miss the values they read. Only a missing kind or k is refused.
    const int32_t m = info.fixedvalues ? info.fixedvalues : node.argcount - 2;
    if (m < 0)
        throw erangeerror("函数参数个数不足");
    const auto count = static_cast<std::size_t>(m);
    // The values now, 1 back and 2 back.
    const tscratch frame(3 * count);
    const std::span<int32_t> values = frame.values().first(count);
    int32_t* const b1 = values.data() + count;
    int32_t* const b2 = b1 + count;
    for (std::size_t i = 0; i < count; ++i)
        values[i] = node.arg(static_cast<int32_t>(i));
    const int32_t kind = node.arg(m), k = node.arg(m + 1);

    tpatternvalues pv;
    pv.v = values;
    switch (p) {
    case tpattern::sj:
    case tpattern::spj:
    case tpattern::lgc:
        evalback(node, m, b1, nullptr);
        pv.back1 = std::span<const int32_t>(b1, count);
        break;
    case tpattern::fgz:
        evalback(node, m, b1, b2);
        pv.back1 = std::span<const int32_t>(b1, count);
        pv.back2 = std::span<const int32_t>(b2, count);
        break;
    case tpattern::sxp:
        pv.mean = meanbound(pv.v);
        break;
    case tpattern::lwr: {
        const int32_t mode = node.arg(5), n = node.arg(6), cold = node.arg(7), hot = node.arg(8);
        for (int32_t which = 1; which <= 3; ++which)
            pv.lwr[static_cast<std::size_t>(which - 1)] =
                getlwr3(*node.pub, argnode(node, 0), argnode(node, 1), argnode(node, 2), which, mode, n,
                        cold, hot);
        break;
    }
    default:
        break;
    }

    switch (kind) {
    case 0:
    case 1: {
        const std::size_t n = node.argcount == info.threeargs ? 3 : 2;
        if (count < n)
            throw erangeerror("函数参数个数不足");
        std::array<int32_t, 3> c;
        for (std::size_t i = 0; i < n; ++i)
            c[i] = patternclass(p, pv, i);
        const std::span<const int32_t> classes(c.data(), n);
        return kind == 0 ? orderedcode(classes, info.threeway ? 3 : 2)
                         : unorderedindex(classes, info.threeway);
    }
    case 2:
        if (k < 1 || k > m) {
            if (p == tpattern::sxp)
                return 0;
            throw erangeerror("序号超出范围");
        }
        return patternclass(p, pv, static_cast<std::size_t>(k - 1));
    case 3: {
        int32_t n = 0;
        for (std::size_t i = 0; i < count; ++i)
            n += static_cast<int64_t>(patternclass(p, pv, i)) == static_cast<int64_t>(k) - 1;
        return n;
    }
    default:
        return 0;
    }
}

// Tail 0..9 of a value counted by the cold/warm/hot classes.
int32_t countedtail(int32_t v)
{
    const int32_t t = v % 10;
    if (t < 0)
        throw erangeerror("尾数不能为负数");
    return t;
}

// The reference draw of the distribution columns: the last draw of the working set while
// the chart evaluates the selection, else the draw 1 back (the first draw stays, with Bof).
void toreference(tpublic& pub)
{
    if (pub.fbd_selmode == 1)
        pub.workdm.last();
    else
        pub.workdm.moveby(-1);
}

bool anyargequals(const tbtreenode& node, int32_t n)
{
    bool found = false;
    for (int32_t i = 0; i < node.argcount; ++i)
        found |= node.arg(i) == n;
    return found;
}

constexpr int32_t regular_maxvalue = 49;

void checkregular(int32_t v)
{
    if (v < 0 || v > regular_maxvalue)
        throw erangeerror("号码超出0..49");
}

constexpr int32_t fbd_selcount = static_cast<int32_t>(std::tuple_size_v<decltype(tpublic::fbd_sel)>);

// The mean bound of the numbers selected in fbd_sel from fbd_from to fbd_to; an empty
// selection has no mean (floating-point error).
int32_t selectionmean(const tpublic& pub)
{
    int64_t sum = 0, count = 0;
    for (int64_t i = pub.fbd_from; i <= pub.fbd_to; ++i) {
        if (i < 0 || i >= fbd_selcount)
            throw erangeerror("选号超出0..2000");
        if (pub.fbd_sel[static_cast<std::size_t>(i)]) {
            sum += i;
            ++count;
        }
    }
    return roundedquotient(sum, count);
}

} // namespace

int32_t tbtreenode_e_dx::evaluate() const { return patternvalue(*this, tpattern::dx); }
int32_t tbtreenode_e_jo::evaluate() const { return patternvalue(*this, tpattern::jo); }
int32_t tbtreenode_e_zh::evaluate() const { return patternvalue(*this, tpattern::zh); }
int32_t tbtreenode_e_yy::evaluate() const { return patternvalue(*this, tpattern::yy); }
int32_t tbtreenode_e_sj::evaluate() const { return patternvalue(*this, tpattern::sj); }
int32_t tbtreenode_e_dzx::evaluate() const { return patternvalue(*this, tpattern::dzx); }
int32_t tbtreenode_e_012l::evaluate() const { return patternvalue(*this, tpattern::r012); }
int32_t tbtreenode_e_spj::evaluate() const { return patternvalue(*this, tpattern::spj); }
int32_t tbtreenode_e_sxp::evaluate() const { return patternvalue(*this, tpattern::sxp); }
int32_t tbtreenode_e_lgc::evaluate() const { return patternvalue(*this, tpattern::lgc); }
int32_t tbtreenode_e_fgz::evaluate() const { return patternvalue(*this, tpattern::fgz); }
int32_t tbtreenode_e_lwr::evaluate() const { return patternvalue(*this, tpattern::lwr); }

// c = how many values equal fbd_num: 0 for at most one, 1 for two, 2 for more.
int32_t tbtreenode_fbd_regular::evaluate() const
{
    if (pub->fbd_selmode == 1)
        return 0;
    const int32_t n = pub->fbd_num;
    checkregular(n);
    int32_t c = 0;
    for (int32_t i = 0; i < argcount; ++i) {
        const int32_t v = arg(i);
        checkregular(v);
        c += v == n;
    }
    return c <= 1 ? 0 : c == 2 ? 1 : 2;
}

// Classes of the number itself, not of its tail; the arguments are not read.
int32_t tbtreenode_fbd_dx::evaluate() const { return pub->fbd_num < 5 ? 1 : 0; }
int32_t tbtreenode_fbd_jo::evaluate() const { return classe(pub->fbd_num); }
int32_t tbtreenode_fbd_zh::evaluate() const { return classc(pub->fbd_num); }
int32_t tbtreenode_fbd_yy::evaluate() const { return classy(pub->fbd_num); }
int32_t tbtreenode_fbd_dzx::evaluate() const { return sizeclass(pub->fbd_num); }
int32_t tbtreenode_fbd_012l::evaluate() const { return classr(pub->fbd_num); }

int32_t tbtreenode_fbd_sxp::evaluate() const
{
    const int32_t m = pub->fbd_selmode == 1 ? selectionmean(*pub) : meanbound(std::array{arg(0), arg(1), arg(2)});
    return classm(pub->fbd_num, m);
}

int32_t tbtreenode_fbd_lgc::evaluate() const
{
    const int32_t n = pub->fbd_num;
    tcursorguard guard(pub->workdm);
    toreference(*pub);
    bool same = false, neighbour = false;
    for (int32_t i = 0; i < argcount; ++i) {
        const int64_t d = static_cast<int64_t>(arg(i)) - n;
        same |= d == 0;
        neighbour |= d == 1 || d == -1;
    }
    return same ? 2 : neighbour ? 0 : 1;
}

int32_t tbtreenode_fbd_fgz::evaluate() const
{
    const int32_t n = pub->fbd_num;
    tcursorguard guard(pub->workdm);
    toreference(*pub);
    const bool atreference = anyargequals(*this, n);
    pub->workdm.moveby(-1);
    const bool before = anyargequals(*this, n);
    return atreference ? 0 : before ? 1 : 2;
}

// Tails of f1, f2, f3 over N draws from the reference draw back; the class of fbd_num's tail.
int32_t tbtreenode_fbd_lwr::evaluate() const
{
    const int32_t mode = arg(3), n = arg(4), cold = arg(5), hot = arg(6);
    const int32_t tail = countedtail(pub->fbd_num);
    std::array<int32_t, 10> counts{};
    {
        t_s_dm& dm = pub->workdm;
        tcursorguard guard(dm);
        toreference(*pub);
        for (int32_t k = 0; k < n && !dm.bof(); ++k) {
            std::array<bool, 10> seen{};
            for (int32_t i = 0; i < 3; ++i) {
                const int32_t t = countedtail(arg(i));
                if (mode == 1)
                    ++counts[static_cast<std::size_t>(t)];
                else
                    seen[static_cast<std::size_t>(t)] = true;
            }
            for (std::size_t t = 0; t < seen.size(); ++t)
                counts[t] += seen[t];
            dm.prior();
        }
    }
    const int32_t c = counts[static_cast<std::size_t>(tail)];
    return c <= cold ? 0 : c < hot ? 1 : 2;
}

namespace {

constexpr tfuncentry patternfunctions[] = {
    {"e_dx", makenode<tbtreenode_e_dx>},
    {"e_jo", makenode<tbtreenode_e_jo>},
    {"e_zh", makenode<tbtreenode_e_zh>},
    {"e_yy", makenode<tbtreenode_e_yy>},
    {"e_dzx", makenode<tbtreenode_e_dzx>},
    {"e_012l", makenode<tbtreenode_e_012l>},
    {"e_sj", makenode<tbtreenode_e_sj>},
    {"e_spj", makenode<tbtreenode_e_spj>},
    {"e_sxp", makenode<tbtreenode_e_sxp>},
    {"e_lgc", makenode<tbtreenode_e_lgc>},
    {"e_fgz", makenode<tbtreenode_e_fgz>},
    {"e_lwr", makenode<tbtreenode_e_lwr>},
    {"fbd_regular", makenode<tbtreenode_fbd_regular>},
    {"fbd_dx", makenode<tbtreenode_fbd_dx>},
    {"fbd_jo", makenode<tbtreenode_fbd_jo>},
    {"fbd_zh", makenode<tbtreenode_fbd_zh>},
    {"fbd_yy", makenode<tbtreenode_fbd_yy>},
    {"fbd_dzx", makenode<tbtreenode_fbd_dzx>},
    {"fbd_012l", makenode<tbtreenode_fbd_012l>},
    {"fbd_sxp", makenode<tbtreenode_fbd_sxp>},
    {"fbd_lgc", makenode<tbtreenode_fbd_lgc>},
    {"fbd_fgz", makenode<tbtreenode_fbd_fgz>},
    {"fbd_lwr", makenode<tbtreenode_fbd_lwr>},
};

} // namespace

const std::span<const tfuncentry> functable_pattern(patternfunctions);
