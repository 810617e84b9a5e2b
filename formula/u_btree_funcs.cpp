#include "u_btree_funcs.h"

#include "u_btree_nodeutil.h"
#include "u_errors.h"
#include "u_numlist.h"
#include "u_public.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr int32_t int32min = std::numeric_limits<int32_t>::min();

t_s_dm& workdm(const tbtreenode& node)
{
    return node.pub->workdm;
}

// One draw back; false when the cursor is on the first draw already (the step sets Bof).
// The position test also holds when an earlier move left Bof set.
bool stepback(t_s_dm& dm)
{
    const int32_t from = dm.recno();
    dm.prior();
    return dm.recno() != from;
}

struct tlastnow {
    int32_t last, now;
};

// x one draw back (the first draw itself at the first draw), then x now.
tlastnow lastandnow(t_s_dm& dm, const tbtreenode& x)
{
    int32_t last;
    {
        tcursorguard guard(dm);
        dm.moveby(-1);
        last = x.evaluate();
    }
    return {last, x.evaluate()};
}

int32_t sjof(tlastnow v)
{
    return v.last >= v.now ? 1 : 0;
}

int32_t spjof(tlastnow v)
{
    return v.last < v.now ? 0 : v.last == v.now ? 1 : 2;
}

// Draws back from the last draw until x had the value it has now; stops at the first draw
// and, with limit >= 0, when the count reaches limit.
int32_t missrun(const tbtreenode& node, bool limited)
{
    const tbtreenode& x = argnode(node, 0);
    const int32_t now = x.evaluate();
    const int32_t limit = limited ? node.arg(1) : -1;
    t_s_dm& dm = workdm(node);
    tcursorguard guard(dm);
    int32_t count = 0;
    while (stepback(dm) && count != limit && x.evaluate() != now)
        ++count;
    return count;
}

// The window length n of sum, count and ma, read at the current draw. A negative n would
// walk forward without end.
int32_t windowlength(const tbtreenode& node)
{
    const int32_t n = node.arg(1);
    if (n < 0)
        throw erangeerror("统计期数不能为负数");
    return n;
}

// Calls use(x) for the n draws ending with the current one (from the first draw when
// n = 0). Walking by position ends at the starting draw whatever x does with the cursor.
template <class F>
void walkwindow(const tbtreenode& node, int32_t n, F&& use)
{
    const tbtreenode& x = argnode(node, 0);
    t_s_dm& dm = workdm(node);
    tcursorguard guard(dm);
    const int32_t home = dm.recno();
    const int32_t from = n == 0 ? 1 : std::max<int32_t>(1, home - (n - 1));
    for (int32_t r = from; r <= home; ++r) {
        dm.setrecno(r);
        use(x.evaluate());
    }
}

int32_t windowsum(const tbtreenode& node, int32_t n)
{
    int32_t total = 0;
    walkwindow(node, n, [&](int32_t v) { total = checkedadd(total, v); });
    return total;
}

// Tail 0..9 of a value that counts as a cold/warm/hot counter index.
int32_t countedtail(int32_t v)
{
    const int32_t t = v % 10;
    if (t < 0)
        throw erangeerror("尾数不能为负数");
    return t;
}

int32_t lwrclass(int32_t c, int32_t cold, int32_t hot)
{
    return c <= cold ? 0 : c < hot ? 1 : 2;
}

// Counts the tails of the nodes over up to n draws before the current one, then classes
// the current tail of chosen. countmode 1 counts every node's tail; any other mode counts a
// tail at most once per draw.
int32_t lwrcount(t_s_dm& dm, std::span<const tbtreenode* const> nodes, const tbtreenode& chosen,
                 int32_t countmode, int32_t n, int32_t cold, int32_t hot)
{
    std::array<int32_t, 10> counts{};
    {
        tcursorguard guard(dm);
        for (int32_t k = 0; k < n && stepback(dm); ++k) {
            unsigned seen = 0;
            for (const tbtreenode* node : nodes) {
                const int32_t t = countedtail(node->evaluate());
                if (countmode == 1)
                    ++counts[t];
                else
                    seen |= 1u << t;
            }
            for (int32_t t = 0; seen; ++t, seen >>= 1)
                counts[t] += seen & 1u;
        }
    }
    return lwrclass(counts[countedtail(chosen.evaluate())], cold, hot);
}

// By tail 0..9.
constexpr std::array<int32_t, 10> dzx_bytail = {2, 2, 2, 1, 1, 1, 0, 0, 0, 0};
constexpr std::array<int32_t, 10> yy_bytail = {0, 1, 1, 0, 0, 1, 0, 0, 1, 1};

int32_t propertynode(const tbtreenode& node, const std::vector<tpropertyyear>& table)
{
    const int32_t x = node.arg(0);
    return getpropertygroup(table, propertyyear(workdm(node).current().fields[0]), x);
}

} // namespace

int32_t tbtreenode_max::evaluate() const
{
    int32_t best = -999999999;
    for (int32_t i = 0; i < argcount; ++i)
        best = std::max(best, arg(i));
    return best;
}

int32_t tbtreenode_min::evaluate() const
{
    int32_t best = 999999999;
    for (int32_t i = 0; i < argcount; ++i)
        best = std::min(best, arg(i));
    return best;
}

// The value nearest the single-precision mean; ties go to the earlier argument. A value
// 10^9 or more from the mean still counts, so values far apart still give a result.
int32_t tbtreenode_mid::evaluate() const
{
    if (argcount < 1)
        arg(0);
    std::array<int32_t, mid_maxargs> values;
    float sum = 0;
    for (int32_t i = 0; i < argcount; ++i) {
        if (i == mid_maxargs)
            throw erangeerror();
        values[i] = arg(i);
        sum += static_cast<float>(values[i]);
    }
    const float mean = sum / static_cast<float>(argcount);
    int32_t best = 0; // every distance is finite, so the first value sets it
    double bestdistance = std::numeric_limits<double>::infinity();
    for (int32_t i = 0; i < argcount; ++i) {
        const double d = std::fabs(static_cast<double>(values[i]) - static_cast<double>(mean));
        if (d < bestdistance) {
            bestdistance = d;
            best = values[i];
        }
    }
    return best;
}

int32_t tbtreenode_aver::evaluate() const
{
    if (argcount < 1)
        arg(0);
    int32_t total = 0;
    for (int32_t i = 0; i < argcount; ++i)
        total = checkedadd(total, arg(i));
    return roundedquotient(total, argcount);
}

int32_t tbtreenode_abs::evaluate() const
{
    const int32_t x = arg(0);
    if (x == int32min)
        throw eintoverflow();
    return x < 0 ? -x : x;
}

int32_t tbtreenode_if::evaluate() const
{
    return arg(0) != 0 ? arg(1) : arg(2);
}

int32_t tbtreenode_zf::evaluate() const
{
    const tlastnow v = lastandnow(workdm(*this), argnode(*this, 0));
    return checkedabsdiff(v.now, v.last);
}

int32_t tbtreenode_sj::evaluate() const
{
    return sjof(lastandnow(workdm(*this), argnode(*this, 0)));
}

int32_t tbtreenode_spj::evaluate() const
{
    return spjof(lastandnow(workdm(*this), argnode(*this, 0)));
}

int32_t tbtreenode_lgc::evaluate() const
{
    const tlastnow v = lastandnow(workdm(*this), argnode(*this, 0));
    if (v.last == v.now)
        return 2;
    return checkedabsdiff(v.now, v.last) == 1 ? 0 : 1;
}

int32_t tbtreenode_fgz::evaluate() const
{
    const tbtreenode& x = argnode(*this, 0);
    t_s_dm& dm = workdm(*this);
    const int32_t now = x.evaluate();
    int32_t back1, back2;
    {
        tcursorguard guard(dm);
        dm.moveby(-1);
        back1 = x.evaluate();
        dm.moveby(-1);
        back2 = x.evaluate();
    }
    return back1 == now ? 0 : back2 == now ? 1 : 2;
}

int32_t tbtreenode_ref::evaluate() const
{
    const tbtreenode& x = argnode(*this, 0);
    const int32_t n = arg(1);
    if (n == int32min)
        throw eintoverflow();
    t_s_dm& dm = workdm(*this);
    tcursorguard guard(dm);
    dm.moveby(-n);
    return x.evaluate();
}

int32_t tbtreenode_ylz::evaluate() const
{
    return missrun(*this, false);
}

int32_t tbtreenode_ylz_limit::evaluate() const
{
    return missrun(*this, true);
}

int32_t tbtreenode_sum::evaluate() const
{
    return windowsum(*this, windowlength(*this));
}

int32_t tbtreenode_count::evaluate() const
{
    int32_t count = 0;
    walkwindow(*this, windowlength(*this), [&](int32_t v) { count += v != 0; });
    return count;
}

// The total is divided by n even when fewer draws exist; n = 0 (the window from the
// first draw) has no divisor.
int32_t tbtreenode_ma::evaluate() const
{
    const int32_t n = windowlength(*this);
    const int32_t total = windowsum(*this, n);
    if (n == 0)
        throw edivbyzero();
    return roundedquotient(total, n);
}

int32_t tbtreenode_lwr::evaluate() const
{
    const tbtreenode* x = &argnode(*this, 0);
    return lwrcount(workdm(*this), std::span(&x, 1), *x, 1, pub->lwr_x, pub->lwr_x_coldcs,
                    pub->lwr_x_hotcs);
}

int32_t tbtreenode_dx::evaluate() const
{
    return arg(0) % 10 <= 4 ? 1 : 0;
}

int32_t tbtreenode_dzx::evaluate() const
{
    const int32_t t = arg(0) % 10;
    return t < 0 ? 2 : dzx_bytail[t];
}

int32_t tbtreenode_jo::evaluate() const
{
    return arg(0) % 2 == 0 ? 1 : 0;
}

int32_t tbtreenode_zh::evaluate() const
{
    return iszs(arg(0)) ? 0 : 1;
}

// A negative value is classed by the tail of its absolute value.
int32_t tbtreenode_yy::evaluate() const
{
    const int32_t t = arg(0) % 10;
    return yy_bytail[t < 0 ? -t : t];
}

int32_t tbtreenode_wh::evaluate() const
{
    return propertynode(*this, pub->property_wh);
}

int32_t tbtreenode_sx::evaluate() const
{
    return propertynode(*this, pub->property_sx);
}

namespace {

constexpr tfuncentry simplefunctions[] = {
    {"abs", makenode<tbtreenode_abs>},
    {"aver", makenode<tbtreenode_aver>},
    {"count", makenode<tbtreenode_count>},
    {"dx", makenode<tbtreenode_dx>},
    {"dzx", makenode<tbtreenode_dzx>},
    {"fgz", makenode<tbtreenode_fgz>},
    {"if", makenode<tbtreenode_if>},
    {"jo", makenode<tbtreenode_jo>},
    {"lgc", makenode<tbtreenode_lgc>},
    {"lwr", makenode<tbtreenode_lwr>},
    {"ma", makenode<tbtreenode_ma>},
    {"max", makenode<tbtreenode_max>},
    {"mid", makenode<tbtreenode_mid>},
    {"min", makenode<tbtreenode_min>},
    {"ref", makenode<tbtreenode_ref>},
    {"sj", makenode<tbtreenode_sj>},
    {"spj", makenode<tbtreenode_spj>},
    {"sum", makenode<tbtreenode_sum>},
    {"sx", makenode<tbtreenode_sx>},
    {"wh", makenode<tbtreenode_wh>},
    {"ylz", makenode<tbtreenode_ylz>},
    {"ylz_limit", makenode<tbtreenode_ylz_limit>},
    {"yy", makenode<tbtreenode_yy>},
    {"zf", makenode<tbtreenode_zf>},
    {"zh", makenode<tbtreenode_zh>},
};

} // namespace

const std::span<const tfuncentry> functable_simple(simplefunctions);

int32_t getsj(tpublic& pub, const tbtreenode& node)
{
    return sjof(lastandnow(pub.workdm, node));
}

int32_t getspj(tpublic& pub, const tbtreenode& node)
{
    return spjof(lastandnow(pub.workdm, node));
}

int32_t getlwr3(tpublic& pub, const tbtreenode& p, const tbtreenode& q, const tbtreenode& r,
                int32_t which, int32_t countmode, int32_t n, int32_t cold, int32_t hot)
{
    if (which < 1 || which > 3)
        throw erangeerror();
    const std::array<const tbtreenode*, 3> nodes = {&p, &q, &r};
    return lwrcount(pub.workdm, nodes, *nodes[static_cast<std::size_t>(which - 1)], countmode, n,
                    cold, hot);
}

int32_t propertyyear(int32_t issue)
{
    char text[16];
    const char* end = std::to_chars(text, text + sizeof text, issue).ptr;
    const bool twodigit = end - text > 7;
    const char* stop = std::min<const char*>(end, text + (twodigit ? 2 : 4));
    int32_t year = 0;
    std::from_chars(text, stop, year);
    if (twodigit)
        year += year <= 50 ? 2000 : 1900;
    return year;
}

int32_t getpropertygroup(const std::vector<tpropertyyear>& table, int32_t year, int32_t x)
{
    if (table.empty())
        return -1;
    const tpropertyyear* row = &table.back();
    if (year < table.front().year) {
        row = &table.front();
    } else {
        for (const tpropertyyear& y : table)
            if (y.year == year) {
                row = &y;
                break;
            }
    }
    // A count beyond the fixed capacity is a malformed row: the walk that reaches it gives -1.
    for (int32_t g = 0; g < row->groupcount; ++g) {
        if (g >= property_maxgroups)
            return -1;
        const tpropertygroup& group = row->groups[static_cast<std::size_t>(g)];
        for (int32_t k = 0; k < group.count; ++k) {
            if (k >= property_maxnums)
                return -1;
            if (group.nums[static_cast<std::size_t>(k)] == x)
                return g;
        }
    }
    return -1;
}
