#include "u_zb_history.h"

#include "u_errors.h"
#include "u_public.h"

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

namespace {

constexpr int prevcapacity = 10; // the previous draw's numbers are held for 10 positions
constexpr int lwr_maxnumber = 49; // one counter per number 0..49

int32_t maincount(const tpublic& s)
{
    if (s.zcount < 0 || s.zcount >= dm_fieldcount)
        throw erangeerror();
    return s.zcount;
}

// Special numbers lie in fields M + 1 .. M + S.
int32_t speccount(const tpublic& s)
{
    if (s.fcount < 0 || s.fcount >= dm_fieldcount - maincount(s))
        throw erangeerror();
    return s.fcount;
}

// Tails index ten flags or counters; a negative number has none.
int32_t tailof(int32_t n)
{
    if (n < 0)
        throw erangeerror();
    return n % 10;
}

uint32_t tailmask(const tdraw_rec& rec, int32_t m)
{
    uint32_t mask = 0;
    for (int i = 1; i <= m; ++i)
        mask |= 1u << tailof(rec.fields[i]);
    return mask;
}

bool holds(const tdraw_rec& rec, int32_t from, int32_t to, int32_t v)
{
    for (int i = from; i <= to; ++i)
        if (rec.fields[i] == v)
            return true;
    return false;
}

// The previous draw, or the current one at the first draw ("compared with itself").
const tdraw_rec& comparedrec(const tpublic& s)
{
    const tdraw_rec& cur = s.workdm.current();
    const int32_t r = s.workdm.recno();
    return r > 1 ? s.workdm.record(r - 1) : cur;
}

void checkprevcapacity(int32_t m)
{
    if (m > prevcapacity)
        throw erangeerror();
}

// Earlier draws passed over, going back from the previous one, before one passes the
// test; all of them when none does, 0 at the first draw.
template <class Test>
int32_t globalomission(const tpublic& s, Test passes)
{
    const int32_t r = s.workdm.recno();
    for (int32_t k = r - 1; k >= 1; --k)
        if (passes(s.workdm.record(k)))
            return r - 1 - k;
    return r - 1;
}

// Records of the window of w draws before record r: start .. r - 1 (empty when start = r).
int32_t windowstart(int32_t r, int32_t w)
{
    if (w <= 0)
        return r;
    return w >= r ? 1 : r - w;
}

struct tlwrcounts {
    int32_t cold = 0, warm = 0, hot = 0;
    void add(int32_t c, int32_t coldcs, int32_t hotcs)
    {
        cold += c <= coldcs;
        warm += c > coldcs && c < hotcs;
        hot += c >= hotcs;
    }
};

int32_t lwrindex(int32_t n)
{
    if (n < 0 || n > lwr_maxnumber)
        throw erangeerror();
    return n;
}

tlwrcounts numberlwr(const tpublic& s)
{
    const tdraw_rec& cur = s.workdm.current();
    const int32_t r = s.workdm.recno(), m = maincount(s);
    std::array<int32_t, lwr_maxnumber + 1> counts{};
    for (int32_t k = r - 1; k >= windowstart(r, s.lwr_qs); --k) {
        const tdraw_rec& rec = s.workdm.record(k);
        for (int i = 1; i <= m; ++i)
            ++counts[lwrindex(rec.fields[i])];
    }
    tlwrcounts out;
    for (int i = 1; i <= m; ++i)
        out.add(counts[lwrindex(cur.fields[i])], s.lwr_coldcs, s.lwr_hotcs);
    return out;
}

// perdraw: a draw adds 1 to each tail it holds; else each number adds 1 to its tail.
tlwrcounts taillwr(const tpublic& s, bool perdraw)
{
    const tdraw_rec& cur = s.workdm.current();
    const int32_t r = s.workdm.recno(), m = maincount(s);
    std::array<int32_t, 10> counts{};
    for (int32_t k = r - 1; k >= windowstart(r, s.lwr_ws_qs); --k) {
        const tdraw_rec& rec = s.workdm.record(k);
        if (perdraw) {
            const uint32_t mask = tailmask(rec, m);
            for (int t = 0; t < 10; ++t)
                counts[t] += (mask >> t) & 1;
        } else {
            for (int i = 1; i <= m; ++i)
                ++counts[tailof(rec.fields[i])];
        }
    }
    tlwrcounts out;
    for (int i = 1; i <= m; ++i)
        out.add(counts[tailof(cur.fields[i])], s.lwr_ws_coldcs, s.lwr_ws_hotcs);
    return out;
}

template <int K>
int32_t numyl_toall(tpublic& s, bool)
{
    const int32_t v = s.workdm.current().fields[K];
    const int32_t m = maincount(s);
    return globalomission(s, [&](const tdraw_rec& rec) { return holds(rec, 1, m, v); });
}

template <int K>
int32_t numwsyl_toall(tpublic& s, bool)
{
    // Plain remainders: an earlier draw is only compared, it indexes nothing.
    const int32_t t = s.workdm.current().fields[K] % 10;
    const int32_t m = maincount(s);
    return globalomission(s, [&](const tdraw_rec& rec) {
        for (int i = 1; i <= m; ++i)
            if (rec.fields[i] % 10 == t)
                return true;
        return false;
    });
}

template <int J>
int32_t fnumyl_toall(tpublic& s, bool)
{
    const int32_t m = maincount(s), sc = speccount(s);
    static_assert(J >= 1 && J <= 2);
    if (m + J >= dm_fieldcount)
        throw erangeerror();
    const int32_t v = s.workdm.current().fields[m + J];
    return globalomission(s, [&](const tdraw_rec& rec) { return holds(rec, m + 1, m + sc, v); });
}

// Tails present now, tails present in the compared draw.
std::pair<uint32_t, uint32_t> tailmasks(const tpublic& s)
{
    const tdraw_rec& prev = comparedrec(s);
    const int32_t m = maincount(s);
    return {tailmask(s.workdm.current(), m), tailmask(prev, m)};
}

constexpr uint32_t tails0to8 = 0x1FF, tails1to9 = 0x3FE;

} // namespace

int32_t z_cmgs(tpublic& s, bool)
{
    const tdraw_rec& cur = s.workdm.current();
    const int32_t r = s.workdm.recno(), m = maincount(s);
    if (r == 1)
        return 0;
    checkprevcapacity(m);
    const tdraw_rec& prev = s.workdm.record(r - 1);
    int32_t n = 0;
    for (int i = 1; i <= m; ++i)
        n += holds(prev, 1, m, cur.fields[i]);
    return n;
}

int32_t z_nmzs(tpublic& s, bool)
{
    const tdraw_rec& prev = comparedrec(s);
    const tdraw_rec& cur = s.workdm.current();
    const int32_t m = maincount(s);
    checkprevcapacity(m);
    int32_t n = 0;
    for (int i = 1; i <= m; ++i) {
        // 64 bits: a neighbour test on corrupt values must not overflow.
        const int64_t v = cur.fields[i];
        for (int j = 1; j <= m; ++j)
            if (v - prev.fields[j] == 1 || prev.fields[j] - v == 1) {
                ++n;
                break;
            }
    }
    return n;
}

int32_t z_twycgs(tpublic& s, bool)
{
    const tdraw_rec& prev = comparedrec(s);
    const tdraw_rec& cur = s.workdm.current();
    const int32_t m = maincount(s);
    checkprevcapacity(m);
    int32_t n = 0;
    for (int i = 1; i <= m; ++i)
        n += prev.fields[i] == cur.fields[i];
    return n;
}

int32_t z_szycgs(tpublic& s, bool)
{
    const tdraw_rec& prev = comparedrec(s);
    const tdraw_rec& cur = s.workdm.current();
    const int32_t m = maincount(s);
    const uint32_t prevtails = tailmask(prev, m);
    int32_t n = 0;
    for (int i = 1; i <= m; ++i)
        n += (prevtails >> tailof(cur.fields[i])) & 1;
    return n;
}

int32_t z_zxlgs(tpublic& s, bool)
{
    const auto [now, before] = tailmasks(s);
    return std::popcount(now & (before >> 1) & tails0to8);
}

int32_t z_yxlgs(tpublic& s, bool)
{
    const auto [now, before] = tailmasks(s);
    return std::popcount(now & (before << 1) & tails1to9);
}

int32_t z_xlgs(tpublic& s, bool)
{
    const auto [now, before] = tailmasks(s);
    return std::popcount(now & (before >> 1) & tails0to8) + std::popcount(now & (before << 1) & tails1to9);
}

int32_t z_lwr_lmgs(tpublic& s, bool) { return numberlwr(s).cold; }
int32_t z_lwr_wmgs(tpublic& s, bool) { return numberlwr(s).warm; }
int32_t z_lwr_rmgs(tpublic& s, bool) { return numberlwr(s).hot; }
int32_t z_whlwr_lmgs_0(tpublic& s, bool) { return taillwr(s, true).cold; }
int32_t z_whlwr_wmgs_0(tpublic& s, bool) { return taillwr(s, true).warm; }
int32_t z_whlwr_rmgs_0(tpublic& s, bool) { return taillwr(s, true).hot; }
int32_t z_whlwr_lmgs_1(tpublic& s, bool) { return taillwr(s, false).cold; }
int32_t z_whlwr_wmgs_1(tpublic& s, bool) { return taillwr(s, false).warm; }
int32_t z_whlwr_rmgs_1(tpublic& s, bool) { return taillwr(s, false).hot; }

int32_t z_num1yl_toall(tpublic& s, bool mode) { return numyl_toall<1>(s, mode); }
int32_t z_num2yl_toall(tpublic& s, bool mode) { return numyl_toall<2>(s, mode); }
int32_t z_num3yl_toall(tpublic& s, bool mode) { return numyl_toall<3>(s, mode); }
int32_t z_num4yl_toall(tpublic& s, bool mode) { return numyl_toall<4>(s, mode); }
int32_t z_num5yl_toall(tpublic& s, bool mode) { return numyl_toall<5>(s, mode); }
int32_t z_num6yl_toall(tpublic& s, bool mode) { return numyl_toall<6>(s, mode); }
int32_t z_num7yl_toall(tpublic& s, bool mode) { return numyl_toall<7>(s, mode); }
int32_t z_num1wsyl_toall(tpublic& s, bool mode) { return numwsyl_toall<1>(s, mode); }
int32_t z_num2wsyl_toall(tpublic& s, bool mode) { return numwsyl_toall<2>(s, mode); }
int32_t z_num3wsyl_toall(tpublic& s, bool mode) { return numwsyl_toall<3>(s, mode); }
int32_t z_num4wsyl_toall(tpublic& s, bool mode) { return numwsyl_toall<4>(s, mode); }
int32_t z_num5wsyl_toall(tpublic& s, bool mode) { return numwsyl_toall<5>(s, mode); }
int32_t z_num6wsyl_toall(tpublic& s, bool mode) { return numwsyl_toall<6>(s, mode); }
int32_t z_num7wsyl_toall(tpublic& s, bool mode) { return numwsyl_toall<7>(s, mode); }
int32_t f_num1yl_toall(tpublic& s, bool mode) { return fnumyl_toall<1>(s, mode); }
int32_t f_num2yl_toall(tpublic& s, bool mode) { return fnumyl_toall<2>(s, mode); }

int32_t z_ylhz(tpublic& s, bool)
{
    // One backward pass settles every position at the latest earlier draw holding it.
    const tdraw_rec& cur = s.workdm.current();
    const int32_t r = s.workdm.recno(), m = maincount(s);
    std::array<bool, dm_fieldcount> open{};
    int32_t left = m;
    for (int i = 1; i <= m; ++i)
        open[i] = true;
    int64_t sum = 0;
    for (int32_t k = r - 1; k >= 1 && left > 0; --k) {
        const tdraw_rec& rec = s.workdm.record(k);
        for (int i = 1; i <= m; ++i)
            if (open[i] && holds(rec, 1, m, cur.fields[i])) {
                open[i] = false;
                --left;
                sum += r - 1 - k;
            }
    }
    sum += int64_t{left} * (r - 1);
    if (sum > std::numeric_limits<int32_t>::max())
        throw eintoverflow();
    return static_cast<int32_t>(sum);
}

namespace {

constexpr bool F = true, E = true, no = false;

constexpr tzbfuncentry historytable[] = {
    {"z_cmgs", z_cmgs, F, E},
    {"z_nmzs", z_nmzs, F, E},
    {"z_twycgs", z_twycgs, F, no},
    {"z_szycgs", z_szycgs, F, no},
    {"z_xlgs", z_xlgs, F, no},
    {"z_zxlgs", z_zxlgs, F, no},
    {"z_yxlgs", z_yxlgs, F, no},
    {"z_lwr_lmgs", z_lwr_lmgs, F, E},
    {"z_lwr_wmgs", z_lwr_wmgs, F, E},
    {"z_lwr_rmgs", z_lwr_rmgs, F, E},
    {"z_whlwr_lmgs_0", z_whlwr_lmgs_0, F, E},
    {"z_whlwr_wmgs_0", z_whlwr_wmgs_0, F, E},
    {"z_whlwr_rmgs_0", z_whlwr_rmgs_0, F, E},
    {"z_whlwr_lmgs_1", z_whlwr_lmgs_1, F, E},
    {"z_whlwr_wmgs_1", z_whlwr_wmgs_1, F, E},
    {"z_whlwr_rmgs_1", z_whlwr_rmgs_1, F, E},
    {"z_num1yl_toall", z_num1yl_toall, F, E},
    {"z_num2yl_toall", z_num2yl_toall, F, E},
    {"z_num3yl_toall", z_num3yl_toall, F, E},
    {"z_num4yl_toall", z_num4yl_toall, F, E},
    {"z_num5yl_toall", z_num5yl_toall, F, E},
    {"z_num6yl_toall", z_num6yl_toall, F, E},
    {"z_num7yl_toall", z_num7yl_toall, F, E},
    {"z_num1wsyl_toall", z_num1wsyl_toall, F, no},
    {"z_num2wsyl_toall", z_num2wsyl_toall, F, no},
    {"z_num3wsyl_toall", z_num3wsyl_toall, F, no},
    {"z_num4wsyl_toall", z_num4wsyl_toall, F, no},
    {"z_num5wsyl_toall", z_num5wsyl_toall, F, no},
    {"z_num6wsyl_toall", z_num6wsyl_toall, F, no},
    {"z_num7wsyl_toall", z_num7wsyl_toall, F, no},
    {"f_num1yl_toall", f_num1yl_toall, F, no},
    {"f_num2yl_toall", f_num2yl_toall, F, no},
    {"z_ylhz", z_ylhz, F, E},
};

} // namespace

const std::span<const tzbfuncentry> zbtable_history{historytable};
