#include "u_czb.h"

#include "u_errors.h"
#include "u_numlist.h"
#include "u_public.h"
#include "u_zones.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int32_t prevcapacity = 10; // the previous draw's numbers are held for 10 positions
constexpr int32_t maxzones = czb_maxnumber;
constexpr int32_t startdistance = 255; // smallest distances start here, largest at 0

int32_t maincount(const tpublic& s)
{
    if (s.zcount < 0 || s.zcount >= dm_fieldcount)
        throw erangeerror("主号个数超出记录字段范围");
    return s.zcount;
}

int32_t speccount(const tpublic& s)
{
    if (s.fcount < 0 || s.fcount >= dm_fieldcount - maincount(s))
        throw erangeerror("副号个数超出记录字段范围");
    return s.fcount;
}

std::span<const int32_t> mains(const tpublic& s, const tdraw_rec& rec)
{
    return {rec.fields + 1, static_cast<std::size_t>(maincount(s))};
}

std::span<const int32_t> specials(const tpublic& s, const tdraw_rec& rec)
{
    const int32_t f = speccount(s);
    return {rec.fields + 1 + s.zcount, static_cast<std::size_t>(f)};
}

// The previous draw; the first draw stands for its own previous one.
const tdraw_rec& previous(const tpublic& s)
{
    const tdraw_rec& cur = s.workdm.current();
    const int32_t r = s.workdm.recno();
    return r > 1 ? s.workdm.record(r - 1) : cur;
}

void checkrange(int64_t v, int64_t lo, int64_t hi)
{
    if (v < lo || v > hi)
        throw erangeerror();
}

// Parameters and values held in one byte.
void checkbyte(int64_t v)
{
    checkrange(v, 0, 255);
}

int32_t tobyte(int64_t v)
{
    checkbyte(v);
    return static_cast<int32_t>(v);
}

int32_t numberindex(int32_t n)
{
    checkrange(n, 0, czb_maxnumber);
    return n;
}

// Bit n for each main number n of a record. strict: a number outside the per-number
// tables is a range error; else it is left out, since it can equal no current number.
uint64_t numbermask(std::span<const int32_t> nums, bool strict)
{
    uint64_t mask = 0;
    for (const int32_t n : nums) {
        if (n >= 0 && n <= czb_maxnumber)
            mask |= uint64_t{1} << n;
        else if (strict)
            throw erangeerror();
    }
    return mask;
}

// The value of a counting family: 1 per qualifying number (sum = 0) or the number.
class ttally {
public:
    explicit ttally(int32_t sum) : sum_(sum != 0) { checkbyte(sum); }
    void add(int32_t n) { v_ += sum_ ? n : 1; }
    void addmask(uint64_t mask)
    {
        for (; mask; mask &= mask - 1)
            add(std::countr_zero(mask));
    }
    int32_t value() const { return tobyte(v_); }

private:
    bool sum_;
    int64_t v_ = 0;
};

// Draws passed over, going back from the previous one, before one holds v among its main
// numbers; all earlier draws when none does; 0 at the first draw.
int32_t missof(const tpublic& s, int32_t v)
{
    const int32_t r = s.workdm.recno();
    for (int32_t k = r - 1; k >= 1; --k) {
        const auto nums = mains(s, s.workdm.record(k));
        if (std::find(nums.begin(), nums.end(), v) != nums.end())
            return r - 1 - k;
    }
    return r - 1;
}

// Pair table entry n over the pairs the caller enumerates: every pair value must index
// the table 0..last.
template <class Pairs>
int32_t pairentry(int32_t n, int32_t last, Pairs forpairs)
{
    checkrange(n, 0, last);
    int64_t count = 0;
    forpairs([&](int64_t v) {
        checkrange(v, 0, last);
        count += v == n;
    });
    return tobyte(count);
}

template <class Combine>
int32_t pairsinside(tpublic& s, int32_t n, int32_t last, Combine combine)
{
    const auto a = mains(s, s.workdm.current());
    return pairentry(n, last, [&](auto&& put) {
        for (std::size_t j = 1; j < a.size(); ++j)
            for (std::size_t i = 0; i < j; ++i)
                put(combine(int64_t{a[i]}, int64_t{a[j]}));
    });
}

template <class Combine>
int32_t pairswithprevious(tpublic& s, int32_t n, int32_t last, Combine combine)
{
    const auto c = mains(s, s.workdm.current());
    const auto p = mains(s, previous(s));
    if (static_cast<int32_t>(p.size()) > prevcapacity)
        throw erangeerror();
    return pairentry(n, last, [&](auto&& put) {
        for (const int32_t pi : p)
            for (const int32_t cj : c)
                put(combine(int64_t{pi}, int64_t{cj}));
    });
}

int64_t pairdifference(int64_t a, int64_t b) { return std::llabs(b - a); }
int64_t pairsum(int64_t a, int64_t b) { return a + b; }

// Classes of c_twyc by kind.
using tclassof = int32_t (*)(int32_t x);
constexpr tclassof twycclasses[] = {
    [](int32_t x) { return x % 2; },
    [](int32_t x) { return int32_t{iszs(x)}; },
    [](int32_t x) { return x % 3; },
    [](int32_t x) { return int32_t{x % 10 < 5}; },
    [](int32_t x) {
        const int32_t t = x % 10;
        return t <= 2 ? 0 : t <= 6 ? 1 : 2;
    },
};

// Largest over a of the smallest distance from a to the values others(a) offers.
template <class Others>
int32_t largestnearest(std::span<const int32_t> a, Others others)
{
    int64_t largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int64_t nearest = startdistance;
        others(i, [&](int32_t b) { nearest = std::min(nearest, pairdifference(a[i], b)); });
        largest = std::max(largest, nearest);
    }
    return static_cast<int32_t>(largest);
}

int32_t skew(tpublic& s, std::span<const int32_t> (*numbers)(const tpublic&, const tdraw_rec&))
{
    const int32_t r = s.workdm.recno();
    const auto c = numbers(s, s.workdm.current());
    if (r <= 1)
        return 0;
    const auto p = numbers(s, s.workdm.record(r - 1));
    return largestnearest(c, [&](std::size_t, auto&& put) {
        for (const int32_t b : p)
            put(b);
    });
}

int32_t average(std::span<const int32_t> nums)
{
    if (nums.empty())
        throw edivbyzero();
    int64_t total = 0;
    for (const int32_t n : nums)
        total += n;
    return static_cast<int32_t>(std::trunc(static_cast<double>(total) / static_cast<double>(nums.size()) + 0.5));
}

} // namespace

int32_t czbparam(std::string_view text)
{
    const bool plus = !text.empty() && text.front() == '+'; // from_chars takes "-" only
    const std::string_view digits = plus ? text.substr(1) : text;
    int32_t v = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, v);
    if (digits.empty() || (plus && digits.front() == '-') || ec != std::errc() || ptr != end)
        raisenotint(text);
    return v;
}

std::array<int32_t, 3> czbparams3(std::string_view text)
{
    std::array<std::string_view, 3> parts;
    for (std::size_t i = 0; i < 2; ++i) {
        const std::size_t sep = text.find('_');
        parts[i] = sep == std::string_view::npos ? std::string_view() : text.substr(0, sep);
        text = sep == std::string_view::npos ? std::string_view() : text.substr(sep + 1);
    }
    parts[2] = text;
    return {czbparam(parts[0]), czbparam(parts[1]), czbparam(parts[2])};
}

int32_t calc_c_cz(tpublic& s, int32_t n)
{
    return pairsinside(s, n, czb_maxnumber, pairdifference);
}

int32_t calc_c_hz(tpublic& s, int32_t n)
{
    return pairsinside(s, n, czb_maxsum, pairsum);
}

int32_t calc_c_xw_cz(tpublic& s, int32_t n)
{
    return pairswithprevious(s, n, czb_maxnumber, pairdifference);
}

int32_t calc_c_xw_hz(tpublic& s, int32_t n)
{
    return pairswithprevious(s, n, czb_maxsum, pairsum);
}

int32_t calc_c_ylz(tpublic& s, int32_t sum, int32_t lo, int32_t hi)
{
    ttally tally(sum);
    checkbyte(lo);
    checkbyte(hi);
    for (const int32_t v : mains(s, s.workdm.current())) {
        const int32_t m = missof(s, v);
        if (m >= lo && m <= hi)
            tally.add(v);
    }
    return tally.value();
}

int32_t calc_c_gqch(tpublic& s, int32_t sum, int32_t lo, int32_t hi)
{
    ttally tally(sum);
    const uint64_t current = numbermask(mains(s, s.workdm.current()), true);
    const int32_t r = s.workdm.recno();
    // Back lo + 1 draws (a negative distance moves forward, no further than the last draw).
    const int64_t start = std::min<int64_t>(int64_t{r} - lo - 1, s.workdm.recordcount());
    if (start < 1)
        return 0;
    const int64_t stop = std::max<int64_t>(1, start - (int64_t{hi} - lo));
    uint64_t seen = 0;
    for (int64_t k = start; k >= stop && hi >= lo; --k)
        seen |= numbermask(mains(s, s.workdm.record(static_cast<int32_t>(k))), false);
    tally.addmask(current & seen);
    return tally.value();
}

int32_t calc_c_twyc(tpublic& s, int32_t sum, int32_t kind, int32_t gap)
{
    ttally tally(sum);
    checkbyte(kind);
    if (gap < 0)
        throw erangeerror();
    const auto c = mains(s, s.workdm.current());
    if (kind >= static_cast<int32_t>(std::size(twycclasses)))
        return 0;
    const tclassof classof = twycclasses[kind];
    const int32_t back = static_cast<int32_t>(std::max<int64_t>(1, int64_t{s.workdm.recno()} - gap - 1));
    const auto p = mains(s, s.workdm.record(back));
    for (std::size_t i = 0; i < c.size(); ++i)
        if (classof(c[i]) == classof(p[i]))
            tally.add(c[i]);
    return tally.value();
}

int32_t calc_c_fq(tpublic& s, int32_t sum, int32_t k, int32_t z)
{
    ttally tally(sum);
    checkbyte(k);
    if (k == 0)
        throw edivbyzero();
    checkrange(k, 1, maxzones);
    checkrange(z, 1, k); // bounds exist for the zones 1..k only
    std::array<int32_t, maxzones + 1> bound{};
    splitfq(k, 1, s.zmax, bound);
    for (const int32_t x : mains(s, s.workdm.current()))
        if (x > bound[z - 1] && x <= bound[z])
            tally.add(x);
    return tally.value();
}

int32_t calc_c_ys(tpublic& s, int32_t sum, int32_t d, int32_t r)
{
    ttally tally(sum);
    checkbyte(d);
    if (d == 0)
        throw edivbyzero();
    checkbyte(r);
    for (const int32_t x : mains(s, s.workdm.current()))
        if (x % d == r)
            tally.add(x);
    return tally.value();
}

int32_t calc_c_lwr(tpublic& s, int32_t w, int32_t lo, int32_t hi)
{
    const int32_t r = s.workdm.recno();
    const auto c = mains(s, s.workdm.current());
    std::array<int32_t, czb_maxnumber + 1> counts{};
    const int64_t stop = std::max<int64_t>(1, int64_t{r} - w);
    for (int64_t k = r - 1; k >= stop; --k)
        for (const int32_t n : mains(s, s.workdm.record(static_cast<int32_t>(k))))
            ++counts[numberindex(n)];
    int32_t value = 0;
    for (const int32_t n : c) {
        const int32_t count = counts[numberindex(n)];
        value += count >= lo && count <= hi;
    }
    return value;
}

int32_t calc_c_same(tpublic& s, int32_t x, int32_t w, int32_t m)
{
    checkbyte(x);
    checkbyte(m);
    const int32_t r = s.workdm.recno();
    const uint64_t current = numbermask(mains(s, s.workdm.current()), true);
    const int64_t stop = std::max<int64_t>(1, int64_t{r} - w);
    int32_t value = 0;
    for (int64_t k = r - 1; k >= stop; --k) {
        const uint64_t shared = current & numbermask(mains(s, s.workdm.record(static_cast<int32_t>(k))), false);
        value += std::popcount(shared) >= m;
    }
    return value;
}

int32_t czb_cz(tpublic& s, bool, std::string_view params) { return calc_c_cz(s, czbparam(params)); }
int32_t czb_hz(tpublic& s, bool, std::string_view params) { return calc_c_hz(s, czbparam(params)); }
int32_t czb_xw_cz(tpublic& s, bool, std::string_view params) { return calc_c_xw_cz(s, czbparam(params)); }
int32_t czb_xw_hz(tpublic& s, bool, std::string_view params) { return calc_c_xw_hz(s, czbparam(params)); }

namespace {
template <int32_t (*calc)(tpublic&, int32_t, int32_t, int32_t)>
int32_t threeparams(tpublic& s, std::string_view params)
{
    const auto [a, b, c] = czbparams3(params);
    return calc(s, a, b, c);
}
} // namespace

int32_t czb_ylz(tpublic& s, bool, std::string_view params) { return threeparams<calc_c_ylz>(s, params); }
int32_t czb_gqch(tpublic& s, bool, std::string_view params) { return threeparams<calc_c_gqch>(s, params); }
int32_t czb_twyc(tpublic& s, bool, std::string_view params) { return threeparams<calc_c_twyc>(s, params); }
int32_t czb_fq(tpublic& s, bool, std::string_view params) { return threeparams<calc_c_fq>(s, params); }
int32_t czb_ys(tpublic& s, bool, std::string_view params) { return threeparams<calc_c_ys>(s, params); }
int32_t czb_lwr(tpublic& s, bool, std::string_view params) { return threeparams<calc_c_lwr>(s, params); }
int32_t czb_same(tpublic& s, bool, std::string_view params) { return threeparams<calc_c_same>(s, params); }

int32_t calc_z_aver(tpublic& s, bool)
{
    return average(mains(s, s.workdm.current()));
}

int32_t calc_f_aver(tpublic& s, bool)
{
    return average(specials(s, s.workdm.current()));
}

int32_t calc_z_pd(tpublic& s, bool)
{
    return skew(s, mains);
}

int32_t calc_f_pd(tpublic& s, bool)
{
    return skew(s, specials);
}

int32_t calc_z_sd(tpublic& s, bool)
{
    const auto a = mains(s, s.workdm.current());
    return largestnearest(a, [&](std::size_t i, auto&& put) {
        for (std::size_t j = 0; j < a.size(); ++j)
            if (j != i)
                put(a[j]);
    });
}

namespace {
constexpr tzbfuncentry paramentries[] = {
    {"z_aver", calc_z_aver, true, true},
    {"z_pd", calc_z_pd, true, true},
    {"z_sd", calc_z_sd, true, true},
    {"f_aver", calc_f_aver, false, true},
    {"f_pd", calc_f_pd, false, true},
};
} // namespace

constinit const std::span<const tzbfuncentry> zbtable_param{paramentries};
