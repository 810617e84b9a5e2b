#include "u_zb_counts.h"

#include "u_checkedint.h"
#include "u_errors.h"
#include "u_numlist.h"
#include "u_public.h"

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cstdlib>

namespace {

// The gap, run-spread and AC keys keep the numbers in a work array of ten.
constexpr std::size_t worknums_max = 10;
// They keep gaps and differences in bytes.
constexpr int64_t workdiff_max = 255;

// The main numbers n[1..M] of the current working draw, as n[0..M-1].
std::span<const int32_t> nums(const tpublic& s)
{
    if (s.zcount < 0 || s.zcount >= dm_fieldcount)
        throw erangeerror("主号个数超出范围");
    return {s.workdm.current().fields + 1, std::size_t(s.zcount)};
}

std::span<const int32_t> worknums(const tpublic& s)
{
    const std::span<const int32_t> n = nums(s);
    if (n.size() > worknums_max)
        throw erangeerror("号码个数超过10个");
    return n;
}

// Differences are taken in 64 bits: arbitrary field values never overflow a comparison.
int64_t gap(int32_t a, int32_t b)
{
    return std::abs(int64_t(b) - a);
}

uint8_t workdiff(int64_t d)
{
    if (d > workdiff_max)
        throw erangeerror("差值超过255");
    return uint8_t(d);
}

bool isodd(int32_t n) { return n % 2 == 1; }
bool iseven(int32_t n) { return n % 2 == 0; }
bool notzs(int32_t n) { return !iszs(n); }

template <class Pred>
int32_t countif(const tpublic& s, Pred pred)
{
    int32_t c = 0;
    for (const int32_t n : nums(s))
        c += pred(n) ? 1 : 0;
    return c;
}

// Adjacent pairs (n[i - 1], n[i]) in stored order.
template <class Pred>
int32_t countpairs(const tpublic& s, Pred pred)
{
    const std::span<const int32_t> n = nums(s);
    int32_t c = 0;
    for (std::size_t i = 1; i < n.size(); ++i)
        c += pred(n[i - 1], n[i]) ? 1 : 0;
    return c;
}

template <class Pred>
int32_t countbothpairs(const tpublic& s, Pred pred)
{
    return countpairs(s, [pred](int32_t a, int32_t b) { return pred(a) && pred(b); });
}

int32_t countmod(const tpublic& s, int32_t d, int32_t r)
{
    return countif(s, [d, r](int32_t n) { return n % d == r; });
}

// Numbers in zone z (1..3) of the three-zone split; zone 1 has no lower bound.
int32_t countzone3(const tpublic& s, int z)
{
    const tfqbound& b = s.zones.fqbounds3();
    const int32_t lo = b[z - 1], hi = b[z];
    return countif(s, [z, lo, hi](int32_t n) { return (z == 1 || n > lo) && n <= hi; });
}

// The largest of n[first] + 9 - n[last] (the step round from the last number back to the
// first on a ring of ten) and the gaps.
int32_t maxringgap(std::span<const int32_t> n)
{
    if (n.empty())
        throw erangeerror("没有主号");
    int64_t best = int64_t(n.front()) + 9 - n.back();
    for (std::size_t i = 1; i < n.size(); ++i)
        best = std::max(best, gap(n[i - 1], n[i]));
    return checkedint32(best);
}

} // namespace

int32_t z_jsgs(tpublic& s, bool) { return countif(s, isodd); }
int32_t z_zsgs(tpublic& s, bool) { return countif(s, iszs); }
int32_t z_gwgs(tpublic& s, bool) { return countif(s, [](int32_t n) { return n % 10 >= 5; }); }
int32_t z_ymgs(tpublic& s, bool) { return countif(s, [](int32_t n) { return getyy(n) == 0; }); }

int32_t z_dsgs(tpublic& s, bool)
{
    // Half the range's size, not the small/big bound: for the digits 0..9 it is 5, not 4.
    const int64_t d = (int64_t(s.zmax) - s.zmin + 1) / 2;
    return countif(s, [d](int32_t n) { return n > d; });
}

int32_t z_wzgs(tpublic& s, bool)
{
    uint32_t seen = 0; // tails -9..9, shifted to bits 0..18
    for (const int32_t n : nums(s))
        seen |= 1u << (n % 10 + 9);
    return std::popcount(seen);
}

int32_t z_c3y0(tpublic& s, bool) { return countmod(s, 3, 0); }
int32_t z_c3y1(tpublic& s, bool) { return countmod(s, 3, 1); }
int32_t z_c3y2(tpublic& s, bool) { return countmod(s, 3, 2); }
int32_t z_c4y0(tpublic& s, bool) { return countmod(s, 4, 0); }
int32_t z_c4y1(tpublic& s, bool) { return countmod(s, 4, 1); }
int32_t z_c4y2(tpublic& s, bool) { return countmod(s, 4, 2); }
int32_t z_c4y3(tpublic& s, bool) { return countmod(s, 4, 3); }
int32_t z_c5y0(tpublic& s, bool) { return countmod(s, 5, 0); }
int32_t z_c5y1(tpublic& s, bool) { return countmod(s, 5, 1); }
int32_t z_c5y2(tpublic& s, bool) { return countmod(s, 5, 2); }
int32_t z_c5y3(tpublic& s, bool) { return countmod(s, 5, 3); }
int32_t z_c5y4(tpublic& s, bool) { return countmod(s, 5, 4); }

int32_t z_3fq_1qgs(tpublic& s, bool) { return countzone3(s, 1); }
int32_t z_3fq_2qgs(tpublic& s, bool) { return countzone3(s, 2); }
int32_t z_3fq_3qgs(tpublic& s, bool) { return countzone3(s, 3); }

int32_t z_lmzs(tpublic& s, bool)
{
    return countpairs(s, [](int32_t a, int32_t b) { return int64_t(b) - a == 1; });
}

int32_t z_jhlx(tpublic& s, bool) { return countbothpairs(s, isodd); }
int32_t z_ohlx(tpublic& s, bool) { return countbothpairs(s, iseven); }
int32_t z_zhlx(tpublic& s, bool) { return countbothpairs(s, iszs); }
int32_t z_hhlx(tpublic& s, bool) { return countbothpairs(s, notzs); }
int32_t z_dds(tpublic& s, bool) { return countpairs(s, [](int32_t a, int32_t b) { return a != b; }); }

int32_t z_zdjj(tpublic& s, bool)
{
    const std::span<const int32_t> n = nums(s);
    int64_t best = 1;
    for (std::size_t i = 1; i < n.size(); ++i)
        best = std::max(best, gap(n[i - 1], n[i]));
    return checkedint32(best);
}

int32_t z_zxjj(tpublic& s, bool)
{
    const std::span<const int32_t> n = nums(s);
    int64_t least = 999;
    for (std::size_t i = 1; i < n.size(); ++i)
        least = std::min(least, gap(n[i - 1], n[i]));
    return int32_t(least);
}

int32_t z_jjgs(tpublic& s, bool)
{
    const std::span<const int32_t> n = worknums(s);
    std::bitset<workdiff_max + 1> seen;
    for (std::size_t i = 1; i < n.size(); ++i)
        seen.set(workdiff(gap(n[i - 1], n[i])));
    // Without gaps the count still takes the "last gap" as one value.
    return n.size() < 2 ? 1 : int32_t(seen.count());
}

int32_t z_dxmj(tpublic& s, bool)
{
    return maxringgap(worknums(s));
}

int32_t z_zxmj(tpublic& s, bool)
{
    const std::span<const int32_t> n = worknums(s);
    std::array<int32_t, worknums_max> sorted;
    const auto end = std::copy(n.begin(), n.end(), sorted.begin());
    std::sort(sorted.begin(), end);
    return maxringgap({sorted.begin(), end});
}

int32_t z_maxlh(tpublic& s, bool)
{
    // A run from i keeps n[j] - n[i] = j - i exactly while every step is +1.
    const std::span<const int32_t> n = nums(s);
    int32_t best = 1, run = 1;
    for (std::size_t i = 1; i < n.size(); ++i) {
        run = int64_t(n[i]) - n[i - 1] == 1 ? run + 1 : 1;
        best = std::max(best, run);
    }
    return best;
}

int32_t z_ac(tpublic& s, bool)
{
    const std::span<const int32_t> n = worknums(s);
    if (n.empty())
        return 1;
    const auto [lo, hi] = std::minmax_element(n.begin(), n.end());
    if (int64_t(*hi) - *lo < 64) {
        // Numbers as bits of one word: the differences d > 0 are the bits of the union
        // of the word shifted right by each number; a repeated number adds difference 0.
        uint64_t mask = 0;
        for (int32_t v : n)
            mask |= uint64_t(1) << (v - *lo);
        uint64_t diffs = 0;
        for (int32_t v : n)
            diffs |= mask >> (v - *lo);
        const int32_t distinct = std::popcount(mask);
        const int32_t count = std::popcount(diffs & ~uint64_t(1)) + (distinct < int32_t(n.size()) ? 1 : 0);
        return count - (int32_t(n.size()) - 1);
    }
    // Ten numbers give at most 45 differences, within the list of 50.
    std::bitset<workdiff_max + 1> seen;
    for (std::size_t i = 0; i < n.size(); ++i)
        for (std::size_t j = i + 1; j < n.size(); ++j)
            seen.set(workdiff(gap(n[i], n[j])));
    return int32_t(seen.count()) - (int32_t(n.size()) - 1);
}

namespace {

constexpr bool E = true, F = true, notE = false, notF = false;

constexpr tzbfuncentry entries[] = {
    {"z_jsgs", z_jsgs, F, E},
    {"z_zsgs", z_zsgs, F, E},
    {"z_dsgs", z_dsgs, F, E},
    {"z_gwgs", z_gwgs, F, E},
    {"z_ymgs", z_ymgs, F, notE},
    {"z_wzgs", z_wzgs, F, E},
    {"z_c3y0", z_c3y0, F, E},
    {"z_c3y1", z_c3y1, F, E},
    {"z_c3y2", z_c3y2, F, E},
    {"z_c4y0", z_c4y0, F, E},
    {"z_c4y1", z_c4y1, F, E},
    {"z_c4y2", z_c4y2, F, E},
    {"z_c4y3", z_c4y3, F, E},
    {"z_c5y0", z_c5y0, F, E},
    {"z_c5y1", z_c5y1, F, E},
    {"z_c5y2", z_c5y2, F, E},
    {"z_c5y3", z_c5y3, F, E},
    {"z_c5y4", z_c5y4, F, E},
    {"z_3fq_1qgs", z_3fq_1qgs, notF, E},
    {"z_3fq_2qgs", z_3fq_2qgs, notF, E},
    {"z_3fq_3qgs", z_3fq_3qgs, notF, E},
    {"z_lmzs", z_lmzs, F, E},
    {"z_jhlx", z_jhlx, F, E},
    {"z_ohlx", z_ohlx, F, E},
    {"z_zhlx", z_zhlx, F, E},
    {"z_hhlx", z_hhlx, F, E},
    {"z_dds", z_dds, F, notE},
    {"z_zdjj", z_zdjj, F, E},
    {"z_zxjj", z_zxjj, F, E},
    {"z_jjgs", z_jjgs, F, E},
    {"z_dxmj", z_dxmj, F, notE},
    {"z_zxmj", z_zxmj, F, notE},
    {"z_maxlh", z_maxlh, F, E},
    {"z_ac", z_ac, F, E},
};

} // namespace

const std::span<const tzbfuncentry> zbtable_counts{entries};
