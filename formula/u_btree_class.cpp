#include "u_btree_class.h"

#include "u_btree_funcs.h"
#include "u_btree_nodeutil.h"
#include "u_zbzh.h"

#include <algorithm>
#include <array>

namespace {

// Sorted combinations of two or three classes written as decimal numbers; the index of
// one in its list is the unordered index.
constexpr int32_t flagcodes2[] = {0, 1, 11};
constexpr int32_t flagcodes3[] = {0, 1, 11, 111};
constexpr int32_t classcodes2[] = {0, 1, 2, 11, 12, 22};
constexpr int32_t classcodes3[] = {0, 1, 2, 11, 12, 22, 111, 112, 122, 222};

int32_t indexin(std::span<const int32_t> codes, int32_t code)
{
    const auto it = std::find(codes.begin(), codes.end(), code);
    return it == codes.end() ? 0 : static_cast<int32_t>(it - codes.begin());
}

// The classes a shape kind pair 2i, 2i + 1 looks at.
enum class tvclass : uint8_t { e, c, s, t, r, f, l, y, u, d, m };

struct tshapeclass {
    tvclass cls;
    bool threeway; // classes 0..2; else flags 0/1
};

// Kind 2i is the ordered code of class i, kind 2i + 1 its unordered index (both functions).
constexpr std::array<tshapeclass, 11> shapeclasses = {{
    {tvclass::e, false},
    {tvclass::c, false},
    {tvclass::s, false},
    {tvclass::t, true},
    {tvclass::r, true},
    {tvclass::f, true},
    {tvclass::l, true},
    {tvclass::y, false},
    {tvclass::u, false},
    {tvclass::d, true},
    {tvclass::m, true},
}};
constexpr int32_t shapeclasskinds = 2 * static_cast<int32_t>(shapeclasses.size());

template <class F>
void eachclass(std::span<const int32_t> v, std::span<int32_t> out, F&& classof)
{
    for (std::size_t i = 0; i < v.size(); ++i)
        out[i] = classof(v[i]);
}

// Classes of the values v of the node's first v.size() arguments (the group G).
void shapeclassesof(const tbtreenode& node, tvclass cls, std::span<const int32_t> v,
                    std::span<int32_t> out)
{
    const int32_t n = static_cast<int32_t>(v.size());
    switch (cls) {
    case tvclass::e: return eachclass(v, out, classe);
    case tvclass::c: return eachclass(v, out, classc);
    case tvclass::s: return eachclass(v, out, classs);
    case tvclass::t: return eachclass(v, out, classt);
    case tvclass::r: return eachclass(v, out, classr);
    case tvclass::y: return eachclass(v, out, classy);
    case tvclass::f:
    case tvclass::l: {
        // Both look-backs visit the draws 1 and 2 back, whichever class is asked for.
        std::array<int32_t, 3> b1, b2;
        evalback(node, n, b1.data(), b2.data());
        const std::span<const int32_t> back1(b1.data(), v.size()), back2(b2.data(), v.size());
        if (cls == tvclass::f)
            return eachclass(v, out, [&](int32_t x) { return classf(x, back1, back2); });
        return eachclass(v, out, [&](int32_t x) { return classl(x, back1); });
    }
    case tvclass::u:
    case tvclass::d:
        // One formula at a time, back to the current draw in between.
        for (int32_t i = 0; i < n; ++i) {
            const tbtreenode& f = argnode(node, i);
            out[static_cast<std::size_t>(i)] = cls == tvclass::u ? getsj(*node.pub, f) : getspj(*node.pub, f);
        }
        return;
    case tvclass::m: {
        const int32_t m = meanbound(v);
        return eachclass(v, out, [m](int32_t x) { return classm(x, m); });
    }
    }
}

// Kinds 0..21 of either shape function over its values v (two or three).
int32_t shapeclasscode(const tbtreenode& node, std::span<const int32_t> v, int32_t kind)
{
    const tshapeclass sc = shapeclasses[static_cast<std::size_t>(kind / 2)];
    std::array<int32_t, 3> c;
    const std::span<int32_t> classes(c.data(), v.size());
    shapeclassesof(node, sc.cls, v, classes);
    if (kind % 2 == 0)
        return orderedcode(classes, sc.threeway ? 3 : 2);
    if (sc.threeway)
        return unorderedindex(classes, true);
    // Flags: e_2zbxt adds them up, e_3zbxt looks the sorted flags up.
    return v.size() == 2 ? c[0] + c[1] : unorderedindex(classes, false);
}

// Kind 25 of e_3zbxt counts the values repeated from the draw 1 back; kinds 22..33 else
// are the three-value functions of the indicator combination keys (zbzh3func).
constexpr int32_t zbxt_repeatkind = 25;

// Kinds 34..38 of e_3zbxt: positions whose value and the same formula's value 1 back
// agree in parity, primality, remainder mod 3, tail size, or are equal.
using tsamekey = int32_t (*)(int32_t);
constexpr int32_t same_firstkind = 34;
constexpr tsamekey samekinds[] = {
    [](int32_t v) { return v % 2; },
    [](int32_t v) { return iszs(v) ? 1 : 0; },
    [](int32_t v) { return v % 3; },
    [](int32_t v) { return v % 10 < 5 ? 1 : 0; },
    [](int32_t v) { return v; },
};
constexpr int32_t same_lastkind = same_firstkind + static_cast<int32_t>(std::size(samekinds)) - 1;

int32_t comparedwithback(const tbtreenode& node, const std::array<int32_t, 3>& v, int32_t kind)
{
    std::array<int32_t, 3> b;
    evalback(node, 3, b.data(), nullptr);
    int32_t count = 0;
    if (kind == zbxt_repeatkind) {
        for (int32_t x : v)
            count += std::find(b.begin(), b.end(), x) != b.end();
        return count;
    }
    const tsamekey key = samekinds[static_cast<std::size_t>(kind - same_firstkind)];
    for (std::size_t i = 0; i < v.size(); ++i)
        count += key(v[i]) == key(b[i]);
    return count;
}

int64_t absdiff(int32_t a, int32_t b)
{
    const int64_t d = static_cast<int64_t>(a) - b;
    return d < 0 ? -d : d;
}

// Digit distance: 9 (between 9 and 0) counts as 1.
int64_t ringdistance(int32_t a, int32_t b)
{
    const int64_t d = absdiff(a, b);
    return d == 9 ? 1 : d;
}

// 1 ABB, 2 ABA, 3 BBA, 4 AAA, 5 ABC.
int32_t tz_basic(int32_t a, int32_t b, int32_t c)
{
    if (a == b && b == c)
        return 4;
    if (b == c)
        return 1;
    if (a == c)
        return 2;
    return a == b ? 3 : 5;
}

// 1 顺序三连, 2 乱序三连, 3 组三两连, 4 百十两连, 5 十个两连, 6 百个两连, 7 不连.
int32_t tz_consecutive(int32_t a, int32_t b, int32_t c)
{
    const int64_t dab = ringdistance(a, b), dbc = ringdistance(b, c), dac = ringdistance(a, c);
    const int32_t u = (dab == 1) + (dbc == 1) + (dac == 1);
    if (u == 0)
        return 7;
    if (u == 1)
        return dab == 1 ? 4 : dbc == 1 ? 5 : 6;
    if (dab == dbc)
        return 1;
    return dab != 0 && dbc != 0 && dac != 0 ? 2 : 3;
}

// 1 不隔, 2 两隔, 3 三隔: one more than the distances of exactly 2.
int32_t tz_gap(int32_t a, int32_t b, int32_t c)
{
    return 1 + (absdiff(a, b) == 2) + (absdiff(b, c) == 2) + (absdiff(a, c) == 2);
}

// 1 升, 2 降, 3 凹, 4 凸, 5 平, 6 偏.
int32_t tz_order(int32_t a, int32_t b, int32_t c)
{
    if (a < b && b < c)
        return 1;
    if (a > b && b > c)
        return 2;
    if (a > b && b < c)
        return 3;
    if (a < b && b > c)
        return 4;
    return a == b && b == c ? 5 : 6;
}

// 1 A区 .. 4 D区 by 100a + 10b + c in steps of 250.
int32_t tz_zone(int32_t a, int32_t b, int32_t c)
{
    const int32_t v = checkedadd(checkedadd(checkedmul(a, 100), checkedmul(b, 10)), c);
    return v < 250 ? 1 : v < 500 ? 2 : v < 750 ? 3 : 4;
}

constexpr tzbzh3func tzkinds[] = {tz_basic, tz_consecutive, tz_gap, tz_order, tz_zone};

} // namespace

int32_t classf(int32_t v, std::span<const int32_t> back1, std::span<const int32_t> back2)
{
    if (std::find(back1.begin(), back1.end(), v) != back1.end())
        return 0;
    return std::find(back2.begin(), back2.end(), v) != back2.end() ? 1 : 2;
}

int32_t classl(int32_t v, std::span<const int32_t> back1)
{
    if (std::find(back1.begin(), back1.end(), v) != back1.end())
        return 2;
    const bool neighbour =
        std::any_of(back1.begin(), back1.end(), [v](int32_t b) { return absdiff(v, b) == 1; });
    return neighbour ? 0 : 1;
}

int32_t meanbound(std::span<const int32_t> values)
{
    int32_t sum = 0;
    for (int32_t v : values)
        sum = checkedadd(sum, v);
    return roundedquotient(sum, static_cast<int64_t>(values.size()));
}

int32_t orderedcode(std::span<const int32_t> classes, int32_t base)
{
    int32_t code = 0;
    for (int32_t c : classes)
        code = code * base + c;
    return code;
}

int32_t unorderedindex(std::span<const int32_t> classes, bool threeway)
{
    std::array<int32_t, 3> s{};
    const bool three = classes.size() == 3;
    std::copy_n(classes.begin(), three ? 3 : 2, s.begin());
    if (s[0] > s[1])
        std::swap(s[0], s[1]);
    if (three && s[1] > s[2]) {
        std::swap(s[1], s[2]);
        if (s[0] > s[1])
            std::swap(s[0], s[1]);
    }
    if (!three)
        return indexin(threeway ? std::span<const int32_t>(classcodes2) : flagcodes2, 10 * s[0] + s[1]);
    return indexin(threeway ? std::span<const int32_t>(classcodes3) : flagcodes3,
                   100 * s[0] + 10 * s[1] + s[2]);
}

void evalback(const tbtreenode& node, int32_t n, int32_t* back1, int32_t* back2)
{
    t_s_dm& dm = node.pub->workdm;
    tcursorguard guard(dm);
    dm.moveby(-1);
    for (int32_t i = 0; i < n; ++i)
        back1[i] = node.arg(i);
    if (!back2)
        return;
    dm.moveby(-1);
    for (int32_t i = 0; i < n; ++i)
        back2[i] = node.arg(i);
}

// A kind outside the tables gives 0: callers never use one.
int32_t tbtreenode_e_2zbxt::evaluate() const
{
    const std::array<int32_t, 2> v = {arg(0), arg(1)};
    const int32_t kind = arg(2);
    if (kind < 0 || kind >= shapeclasskinds)
        return 0;
    return shapeclasscode(*this, v, kind);
}

int32_t tbtreenode_e_3zbxt::evaluate() const
{
    const std::array<int32_t, 3> v = {arg(0), arg(1), arg(2)};
    const int32_t kind = arg(3);
    if (kind >= 0 && kind < shapeclasskinds)
        return shapeclasscode(*this, v, kind);
    if (kind == zbxt_repeatkind || (kind >= same_firstkind && kind <= same_lastkind))
        return comparedwithback(*this, v, kind);
    const tzbzh3func f = zbzh3func(kind);
    return f ? f(v[0], v[1], v[2]) : 0;
}

int32_t tbtreenode_e_3zbtz::evaluate() const
{
    const int32_t a = arg(0), b = arg(1), c = arg(2);
    const int32_t kind = arg(3);
    if (kind < 0 || kind >= static_cast<int32_t>(std::size(tzkinds)))
        return 0;
    return tzkinds[kind](a, b, c);
}

namespace {

constexpr tfuncentry classfunctions[] = {
    {"e_2zbxt", makenode<tbtreenode_e_2zbxt>},
    {"e_3zbxt", makenode<tbtreenode_e_3zbxt>},
    {"e_3zbtz", makenode<tbtreenode_e_3zbtz>},
};

} // namespace

const std::span<const tfuncentry> functable_class(classfunctions);
