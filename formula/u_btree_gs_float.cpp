#include "u_btree_gs_float.h"

#include "u_errors.h"
#include "u_public.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// Every node result passes here: the engine never hands on an infinity or a NaN.
double checkedfloat(double v)
{
    if (!std::isfinite(v))
        throw efloaterror("浮点运算溢出或无效");
    return v;
}

// Truncated toward zero; a value beyond int64 is an invalid operation.
int64_t toint64(double v)
{
    if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0))
        throw efloaterror("浮点数超出64位整数范围");
    return static_cast<int64_t>(v);
}

// Truncated toward zero; outside int32 a range error.
int32_t toint32(double v)
{
    const double t = std::trunc(v);
    if (!(t >= -2147483648.0 && t <= 2147483647.0))
        throw erangeerror("参数超出整数范围");
    return static_cast<int32_t>(t);
}

constexpr int32_t roundto_maxdigits = 37;
constexpr double pow10[2 * roundto_maxdigits + 1] = {
    1e-37, 1e-36, 1e-35, 1e-34, 1e-33, 1e-32, 1e-31, 1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25,
    1e-24, 1e-23, 1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12,
    1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,
    1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,
    1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22,  1e23,  1e24,  1e25,  1e26,  1e27,
    1e28,  1e29,  1e30,  1e31,  1e32,  1e33,  1e34,  1e35,  1e36,  1e37,
};

// Nearest integer, halves to the even one, whatever the rounding mode in force.
double roundhalfeven(double q)
{
    const double f = std::floor(q);
    const double diff = q - f;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(f, 2.0) != 0.0))
        return f + 1;
    return f;
}

template <class T>
tfnodeptr make()
{
    return std::make_unique<T>();
}

constexpr tfuncentry_float funcentries[] = {
    {"abs", make<tbtreenode_float_abs>},
    {"ref", make<tbtreenode_float_ref>},
    {"roundto", make<tbtreenode_float_roundto>},
};

constexpr toperentry_float operentries[] = {
    {'&', make<tbtreenode_float_and>},     {'#', make<tbtreenode_float_or>},
    {'^', make<tbtreenode_float_xor>},     {'>', make<tbtreenode_float_bigger>},
    {'<', make<tbtreenode_float_smaller>}, {'=', make<tbtreenode_float_equal>},
    {'+', make<tbtreenode_float_add>},     {'-', make<tbtreenode_float_sub>},
    {'*', make<tbtreenode_float_mul>},     {'/', make<tbtreenode_float_div>},
    {'%', make<tbtreenode_float_mod>},
};

} // namespace

const std::span<const tfuncentry_float> functable_float{funcentries};
const std::span<const toperentry_float> opertable_float{operentries};

const tfuncentry_float* findfunc_f(std::string_view name)
{
    const auto it = std::find_if(std::begin(funcentries), std::end(funcentries), [&](const auto& e) { return e.name == name; });
    return it != std::end(funcentries) ? it : nullptr;
}

std::string notfloatmsg(std::string_view text)
{
    return "'" + std::string(text) + "' 不是有效的浮点数";
}

double strtofloat(std::string_view text)
{
    // An optional "-", digits and at most one ".", at least one digit.
    const std::string_view body = !text.empty() && text[0] == '-' ? text.substr(1) : text;
    const bool wellformed = std::count(body.begin(), body.end(), '.') <= 1 &&
                            std::any_of(body.begin(), body.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                            std::all_of(body.begin(), body.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
    double v = 0;
    if (wellformed) {
        const auto r = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
        if (r.ec == std::errc() && r.ptr == text.data() + text.size())
            return v;
    }
    throw econverterror(notfloatmsg(text));
}

double tbtreenode_float::arg(int32_t i) const
{
    if (i < 0 || i >= argcount || !args[static_cast<std::size_t>(i)])
        throw erangeerror("函数参数个数不足");
    return args[static_cast<std::size_t>(i)]->evaluate();
}

double tbtreenode_float_constant::evaluate() const
{
    return value;
}

double tbtreenode_float_zb::evaluate() const
{
    return zbfunc(*pub, false);
}

double tbtreenode_float_add::evaluate() const
{
    const double l = left->evaluate();
    return checkedfloat(l + right->evaluate());
}

double tbtreenode_float_sub::evaluate() const
{
    const double l = left->evaluate();
    return checkedfloat(l - right->evaluate());
}

double tbtreenode_float_mul::evaluate() const
{
    const double l = left->evaluate();
    return checkedfloat(l * right->evaluate());
}

double tbtreenode_float_div::evaluate() const
{
    const double l = left->evaluate(), r = right->evaluate();
    if (r == 0)
        throw efloaterror(l == 0 ? "无效的浮点运算" : "浮点数被零除");
    return checkedfloat(l / r);
}

double tbtreenode_float_mod::evaluate() const
{
    const int64_t r = toint64(right->evaluate());
    const int64_t l = toint64(left->evaluate());
    if (r == 0)
        throw edivbyzero();
    return static_cast<double>(r == -1 ? 0 : l % r);
}

double tbtreenode_float_and::evaluate() const
{
    const int64_t l = toint64(left->evaluate());
    return static_cast<double>(l & toint64(right->evaluate()));
}

double tbtreenode_float_xor::evaluate() const
{
    const int64_t l = toint64(left->evaluate());
    return static_cast<double>(l ^ toint64(right->evaluate()));
}

double tbtreenode_float_or::evaluate() const
{
    const int64_t l = toint64(left->evaluate());
    return static_cast<double>(l | toint64(right->evaluate()));
}

double tbtreenode_float_bigger::evaluate() const
{
    const double l = left->evaluate();
    return l > right->evaluate() ? 1 : 0;
}

double tbtreenode_float_smaller::evaluate() const
{
    const double l = left->evaluate();
    return l < right->evaluate() ? 1 : 0;
}

double tbtreenode_float_equal::evaluate() const
{
    const double l = left->evaluate();
    return l == right->evaluate() ? 1 : 0;
}

double tbtreenode_float_abs::evaluate() const
{
    return std::fabs(arg(0));
}

double tbtreenode_float_ref::evaluate() const
{
    const int32_t n = toint32(arg(1));
    if (n == INT32_MIN)
        throw eintoverflow(); // -n does not fit
    t_s_dm& dm = pub->workdm;
    const tcursorguard guard(dm);
    dm.moveby(-n);
    return args[0]->evaluate();
}

double tbtreenode_float_roundto::evaluate() const
{
    const double x = arg(0);
    const int32_t d = toint32(arg(1));
    if (d < -roundto_maxdigits || d > roundto_maxdigits)
        throw erangeerror("roundto的位数必须在-37到37之间");
    const double unit = pow10[d + roundto_maxdigits];
    return checkedfloat(roundhalfeven(checkedfloat(x / unit)) * unit);
}
