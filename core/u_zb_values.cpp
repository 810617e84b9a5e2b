#include "u_zb_values.h"

#include "u_checkedint.h"
#include "u_errors.h"
#include "u_numlist.h"
#include "u_public.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace {

constexpr int64_t int32min = std::numeric_limits<int32_t>::min();
constexpr int64_t int32max = std::numeric_limits<int32_t>::max();
constexpr int32_t jgfvalue = 2000000000; // the formula keyword that separates argument lists
constexpr int testfield = 23;            // the scratch series analysis views fill

// n[1..zcount] of the current working draw.
std::span<const int32_t> mainnums(const tpublic& s)
{
    const tdraw_rec& r = s.workdm.current();
    if (s.zcount < 0 || s.zcount >= dm_fieldcount)
        throw erangeerror("主号个数超出记录字段范围");
    return {r.fields + 1, static_cast<std::size_t>(s.zcount)};
}

// Field k of the current working draw, whatever it holds.
int32_t fieldat(const tpublic& s, int64_t k)
{
    if (k < 0 || k >= dm_fieldcount)
        throw erangeerror("字段序号超出范围");
    return s.workdm.current().fields[k];
}

// Σ term(n) over the main numbers. At most 60 int32 terms cannot leave int64, so the
// total is checked against int32 once.
template <class F>
int32_t sumof(const tpublic& s, F term)
{
    int64_t sum = 0;
    for (int32_t n : mainnums(s))
        sum += term(n);
    return checkedint32(sum);
}

// iszs of the numbers a draw can hold, looked up once: the class sums call it per number.
const std::array<bool, 128> smallprimes = [] {
    std::array<bool, 128> t{};
    for (std::size_t n = 0; n < t.size(); ++n)
        t[n] = iszs(static_cast<int32_t>(n));
    return t;
}();

bool isprime(int32_t n)
{
    return static_cast<uint32_t>(n) < smallprimes.size() ? smallprimes[static_cast<uint32_t>(n)] : iszs(n);
}

bool isodd(int32_t n) { return n % 2 == 1; }
bool iseven(int32_t n) { return n % 2 == 0; }

// Small numbers are <= B, the last of the first of two zones.
int32_t boundb(const tpublic& s) { return s.zones.fqbounds[2][1]; }
// Three zones: zone 1 <= T1 < zone 2 <= T2 < zone 3.
int32_t boundt1(const tpublic& s) { return s.zones.fqbounds[3][1]; }
int32_t boundt2(const tpublic& s) { return s.zones.fqbounds[3][2]; }

// Σ d[i] × 10^(M − i) in 64 bits, d the numbers or their tails; every partial sum must
// fit int32, else a range error.
int32_t decimalnumber(std::span<const int32_t> nums, bool tails)
{
    static constexpr auto pow10 = [] {
        std::array<int64_t, 19> p{};
        p[0] = 1;
        for (std::size_t i = 1; i < p.size(); ++i)
            p[i] = p[i - 1] * 10;
        return p;
    }();
    int64_t sum = 0;
    for (std::size_t i = 0; i < nums.size(); ++i) {
        const int64_t d = tails ? nums[i] % 10 : nums[i];
        if (d == 0)
            continue;
        const std::size_t e = nums.size() - 1 - i;
        int64_t term;
        if (e >= pow10.size() || __builtin_mul_overflow(d, pow10[e], &term)
            || __builtin_add_overflow(sum, term, &sum) || sum < int32min || sum > int32max)
            throw erangeerror();
    }
    return static_cast<int32_t>(sum);
}

int32_t largest(std::span<const int32_t> nums)
{
    int32_t m = novalue;
    for (int32_t n : nums)
        m = std::max(m, n);
    return m;
}

int32_t smallest(std::span<const int32_t> nums)
{
    int32_t m = -novalue;
    for (int32_t n : nums)
        m = std::min(m, n);
    return m;
}

// The number nearest the single-precision average; only a strictly smaller distance
// replaces the choice, so the earlier position wins a tie.
int32_t nearestaverage(std::span<const int32_t> nums)
{
    if (nums.empty())
        throw efloaterror(); // 0 / 0
    int64_t sum = 0;
    for (int32_t n : nums)
        sum += n;
    const float aver = static_cast<float>(static_cast<double>(checkedint32(sum)) / static_cast<double>(nums.size()));
    int32_t choice = 0;
    double best = 1e9;
    for (int32_t n : nums) {
        const double d = std::fabs(static_cast<double>(n) - static_cast<double>(aver));
        if (d < best) {
            best = d;
            choice = n;
        }
    }
    return choice;
}

int32_t tailnumbermod(tpublic& s, int32_t divisor)
{
    return decimalnumber(mainnums(s), true) % divisor;
}

template <int K>
int32_t z_num(tpublic& s, bool) { return s.workdm.current().fields[K]; }

template <int K>
int32_t z_num_w(tpublic& s, bool) { return s.workdm.current().fields[K] % 10; }

int32_t zb_test(tpublic& s, bool) { return s.workdm.current().fields[testfield]; }
int32_t zb_zqs(tpublic& s, bool) { return s.workdm.recno(); }
int32_t zb_jgf(tpublic&, bool) { return jgfvalue; }

// Fields A and B are read whatever zcount is (A may lie past the main numbers).
template <int A, int B>
int32_t xh(tpublic& s, bool)
{
    const int32_t* f = s.workdm.current().fields;
    return checkedint32(int64_t{f[A]} + f[B]);
}

template <int A, int B>
int32_t xc(tpublic& s, bool)
{
    const int32_t* f = s.workdm.current().fields;
    return checkedint32(int64_t{f[A]} - f[B]);
}

// The 21 pairs 7 >= A > B >= 1 in the order 21, 31, 32, 41, ... 76.
constexpr std::pair<int, int> pairat(std::size_t p)
{
    int a = 2;
    while (p >= static_cast<std::size_t>(a - 1)) {
        p -= a - 1;
        ++a;
    }
    return {a, static_cast<int>(p) + 1};
}

template <char Op, int A, int B>
struct tpairkey {
    static constexpr char text[4] = {'x', Op, static_cast<char>('0' + A), static_cast<char>('0' + B)};
};

template <std::size_t P>
constexpr tzbfuncentry xhentry()
{
    constexpr auto ab = pairat(P);
    return {std::string_view(tpairkey<'h', ab.first, ab.second>::text, 4), xh<ab.first, ab.second>, false, true};
}

template <std::size_t P>
constexpr tzbfuncentry xcentry()
{
    constexpr auto ab = pairat(P);
    return {std::string_view(tpairkey<'c', ab.first, ab.second>::text, 4), xc<ab.first, ab.second>, false, true};
}

template <std::size_t... P>
constexpr std::array<tzbfuncentry, 2 * sizeof...(P)> pairentries(std::index_sequence<P...>)
{
    return {{xhentry<P>()..., xcentry<P>()...}};
}

template <std::size_t... N>
constexpr auto concat(const std::array<tzbfuncentry, N>&... parts)
{
    std::array<tzbfuncentry, (N + ...)> all{};
    std::size_t i = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + i), i += N), ...);
    return all;
}

} // namespace

int32_t z_hz(tpublic& s, bool) { return sumof(s, [](int32_t n) { return n; }); }
int32_t z_hw(tpublic& s, bool mode) { return z_hz(s, mode) % 10; }
int32_t z_wh(tpublic& s, bool) { return sumof(s, [](int32_t n) { return n % 10; }); }
int32_t z_jshe(tpublic& s, bool) { return sumof(s, [](int32_t n) { return isodd(n) ? n : 0; }); }
int32_t z_oshe(tpublic& s, bool) { return sumof(s, [](int32_t n) { return iseven(n) ? n : 0; }); }
int32_t z_zshe(tpublic& s, bool) { return sumof(s, [](int32_t n) { return isprime(n) ? n : 0; }); }
int32_t z_hshe(tpublic& s, bool) { return sumof(s, [](int32_t n) { return isprime(n) ? 0 : n; }); }

int32_t z_dxqdshe(tpublic& s, bool)
{
    return sumof(s, [b = boundb(s)](int32_t n) { return n > b ? n : 0; });
}

int32_t z_dxqxshe(tpublic& s, bool)
{
    return sumof(s, [b = boundb(s)](int32_t n) { return n > b ? 0 : n; });
}

int32_t z_dzxqxshe(tpublic& s, bool)
{
    return sumof(s, [t1 = boundt1(s)](int32_t n) { return n <= t1 ? n : 0; });
}

int32_t z_dzxqzshe(tpublic& s, bool)
{
    return sumof(s, [t1 = boundt1(s), t2 = boundt2(s)](int32_t n) { return n > t1 && n <= t2 ? n : 0; });
}

int32_t z_dzxqdshe(tpublic& s, bool)
{
    return sumof(s, [t2 = boundt2(s)](int32_t n) { return n > t2 ? n : 0; });
}

int32_t z_c3yshe(tpublic& s, bool) { return sumof(s, [](int32_t n) { return n % 3; }); }
int32_t z_c4yshe(tpublic& s, bool) { return sumof(s, [](int32_t n) { return n % 4; }); }
int32_t z_c5yshe(tpublic& s, bool) { return sumof(s, [](int32_t n) { return n % 5; }); }
int32_t z_0lhe(tpublic& s, bool) { return sumof(s, [](int32_t n) { return n % 3 == 0 ? n : 0; }); }
int32_t z_1lhe(tpublic& s, bool) { return sumof(s, [](int32_t n) { return n % 3 == 1 ? n : 0; }); }
int32_t z_2lhe(tpublic& s, bool) { return sumof(s, [](int32_t n) { return n % 3 == 2 ? n : 0; }); }
int32_t z_gwhe(tpublic& s, bool) { return sumof(s, [](int32_t n) { return n % 10 >= 5 ? n % 10 : 0; }); }

int32_t z_xjhe(tpublic& s, bool)
{
    return sumof(s, [b = boundb(s)](int32_t n) { return n <= b && isodd(n) ? n : 0; });
}

int32_t z_djhe(tpublic& s, bool)
{
    return sumof(s, [b = boundb(s)](int32_t n) { return n > b && isodd(n) ? n : 0; });
}

int32_t z_xohe(tpublic& s, bool)
{
    return sumof(s, [b = boundb(s)](int32_t n) { return n <= b && iseven(n) ? n : 0; });
}

int32_t z_dohe(tpublic& s, bool)
{
    return sumof(s, [b = boundb(s)](int32_t n) { return n > b && iseven(n) ? n : 0; });
}

int32_t z_xzhe(tpublic& s, bool)
{
    return sumof(s, [b = boundb(s)](int32_t n) { return n <= b && isprime(n) ? n : 0; });
}

int32_t z_dzhe(tpublic& s, bool)
{
    return sumof(s, [b = boundb(s)](int32_t n) { return n > b && isprime(n) ? n : 0; });
}

int32_t z_xhhe(tpublic& s, bool)
{
    return sumof(s, [b = boundb(s)](int32_t n) { return n <= b && !isprime(n) ? n : 0; });
}

int32_t z_dhhe(tpublic& s, bool)
{
    return sumof(s, [b = boundb(s)](int32_t n) { return n > b && !isprime(n) ? n : 0; });
}

int32_t f_num1(tpublic& s, bool) { return fieldat(s, int64_t{s.zcount} + 1); }
int32_t f_num2(tpublic& s, bool) { return fieldat(s, int64_t{s.zcount} + 2); }

int32_t f_hz(tpublic& s, bool)
{
    int64_t sum = 0;
    for (int64_t j = 1; j <= s.fcount; ++j)
        sum += fieldat(s, int64_t{s.zcount} + j);
    return checkedint32(sum);
}

int32_t f_cz(tpublic& s, bool mode) { return checkedint32(int64_t{f_num2(s, mode)} - f_num1(s, mode)); }

int32_t z_zds(tpublic& s, bool) { return largest(mainnums(s)); }
int32_t z_zxs(tpublic& s, bool) { return smallest(mainnums(s)); }
int32_t z_kd(tpublic& s, bool mode) { return checkedint32(int64_t{z_zds(s, mode)} - z_zxs(s, mode)); }
int32_t z_zjs(tpublic& s, bool) { return nearestaverage(mainnums(s)); }
int32_t z_dxhm(tpublic& s, bool) { return decimalnumber(mainnums(s), false); }

int32_t z_zxhm(tpublic& s, bool)
{
    const auto nums = mainnums(s);
    const int64_t low = smallest(nums), high = largest(nums);
    if (nums.size() == 3)
        return checkedint32(low * 100 + int64_t{nearestaverage(nums)} * 10 + high);
    return checkedint32(low * 10 + high);
}

int32_t z_c3ys(tpublic& s, bool) { return tailnumbermod(s, 3); }
int32_t z_c4ys(tpublic& s, bool) { return tailnumbermod(s, 4); }
int32_t z_c6ys(tpublic& s, bool) { return tailnumbermod(s, 6); }
int32_t z_c7ys(tpublic& s, bool) { return tailnumbermod(s, 7); }
int32_t z_c8ys(tpublic& s, bool) { return tailnumbermod(s, 8); }
int32_t z_c9ys(tpublic& s, bool) { return tailnumbermod(s, 9); }

int32_t z_js(tpublic& s, bool)
{
    int32_t product = 1;
    for (int32_t n : mainnums(s))
        product = checkedmul(product, n);
    return product;
}

int32_t z_wjh(tpublic& s, bool)
{
    const auto nums = mainnums(s);
    int64_t sum = 0;
    for (std::size_t i = 0; i < nums.size(); ++i)
        sum += static_cast<int64_t>(i + 1) * nums[i];
    return checkedint32(sum);
}

int32_t z_fwjh(tpublic& s, bool)
{
    const auto nums = mainnums(s);
    int64_t sum = 0;
    for (std::size_t i = 0; i < nums.size(); ++i)
        sum += static_cast<int64_t>(nums.size() - i) * nums[i];
    return checkedint32(sum);
}

int32_t z_jwh(tpublic& s, bool)
{
    const auto nums = mainnums(s);
    int32_t sum = 0; // at most 1770 pairs of a one-digit tail
    for (std::size_t i = 0; i < nums.size(); ++i)
        for (std::size_t j = i + 1; j < nums.size(); ++j)
            sum += checkedmul(nums[i], nums[j]) % 10;
    return sum;
}

namespace {

// F: bound by the formula compiler; E: reached through getzbvalue.
constexpr std::array<tzbfuncentry, 22> positions{{
    {"z_num1", z_num<1>, true, true},
    {"z_num2", z_num<2>, true, true},
    {"z_num3", z_num<3>, true, true},
    {"z_num4", z_num<4>, true, true},
    {"z_num5", z_num<5>, true, true},
    {"z_num6", z_num<6>, true, true},
    {"z_num7", z_num<7>, true, true},
    {"z_num8", z_num<8>, true, true},
    {"z_num9", z_num<9>, true, true},
    {"z_num10", z_num<10>, true, true},
    {"z_num1_w", z_num_w<1>, false, true},
    {"z_num2_w", z_num_w<2>, false, true},
    {"z_num3_w", z_num_w<3>, false, true},
    {"z_num4_w", z_num_w<4>, false, true},
    {"z_num5_w", z_num_w<5>, false, true},
    {"z_num6_w", z_num_w<6>, false, true},
    {"z_num7_w", z_num_w<7>, false, true},
    {"f_num1", f_num1, true, true},
    {"f_num2", f_num2, true, true},
    {"test", zb_test, true, true},
    {"zqs", zb_zqs, true, false},
    {"jgf", zb_jgf, true, false},
}};

constexpr std::array<tzbfuncentry, 27> sums{{
    {"z_hz", z_hz, true, true},
    {"z_hw", z_hw, true, true},
    {"z_wh", z_wh, true, true},
    {"z_jshe", z_jshe, true, true},
    {"z_oshe", z_oshe, true, true},
    {"z_zshe", z_zshe, true, true},
    {"z_hshe", z_hshe, true, true},
    {"z_dxqdshe", z_dxqdshe, true, true},
    {"z_dxqxshe", z_dxqxshe, true, true},
    {"z_dzxqxshe", z_dzxqxshe, true, true},
    {"z_dzxqzshe", z_dzxqzshe, true, true},
    {"z_dzxqdshe", z_dzxqdshe, true, true},
    {"z_c3yshe", z_c3yshe, true, true},
    {"z_c4yshe", z_c4yshe, true, true},
    {"z_c5yshe", z_c5yshe, true, true},
    {"z_0lhe", z_0lhe, true, true},
    {"z_1lhe", z_1lhe, true, true},
    {"z_2lhe", z_2lhe, true, true},
    {"z_gwhe", z_gwhe, true, true},
    {"z_xjhe", z_xjhe, true, true},
    {"z_djhe", z_djhe, true, true},
    {"z_xohe", z_xohe, true, true},
    {"z_dohe", z_dohe, true, true},
    {"z_xzhe", z_xzhe, true, true},
    {"z_dzhe", z_dzhe, true, true},
    {"z_xhhe", z_xhhe, true, true},
    {"z_dhhe", z_dhhe, true, true},
}};

constexpr std::array<tzbfuncentry, 2> specials{{
    {"f_hz", f_hz, false, true},
    {"f_cz", f_cz, false, true},
}};

constexpr auto pairs = pairentries(std::make_index_sequence<21>{});

constexpr std::array<tzbfuncentry, 16> composed{{
    {"z_zds", z_zds, true, false},
    {"z_zxs", z_zxs, true, false},
    {"z_kd", z_kd, true, false},
    {"z_zjs", z_zjs, true, false},
    {"z_dxhm", z_dxhm, true, false},
    {"z_zxhm", z_zxhm, true, false},
    {"z_c3ys", z_c3ys, true, false},
    {"z_c4ys", z_c4ys, true, false},
    {"z_c6ys", z_c6ys, true, false},
    {"z_c7ys", z_c7ys, true, false},
    {"z_c8ys", z_c8ys, true, false},
    {"z_c9ys", z_c9ys, true, false},
    {"z_js", z_js, true, false},
    {"z_wjh", z_wjh, true, false},
    {"z_fwjh", z_fwjh, true, false},
    {"z_jwh", z_jwh, true, false},
}};

constexpr auto table = concat(positions, sums, specials, pairs, composed);

} // namespace

constinit const std::span<const tzbfuncentry> zbtable_values{table};
