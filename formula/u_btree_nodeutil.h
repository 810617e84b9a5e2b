#pragma once
// Small pieces shared by the function node units: the list separator, checked int32
// arithmetic, rounding of means and access to the draws of the working set.
#include "u_btree_node.h"
#include "u_checkedint.h"
#include "u_errors.h"
#include "u_public.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

// The separator inside the argument lists of the combine and class functions (keyword jgf).
constexpr int32_t jgf = 2000000000;

// Remainder with the sign of the dividend; m = 0 is a division by zero.
inline int32_t truncmod(int32_t a, int32_t m)
{
    if (m == 0)
        throw edivbyzero();
    return m == -1 ? 0 : a % m;
}

// Integer part, toward zero, of total / n + 0.5 (half up for positive means). n = 0 has no
// quotient: a floating-point error, as the division in floating point raises.
inline int32_t roundedquotient(int64_t total, int64_t n)
{
    if (n == 0)
        throw efloaterror();
    const long double q = std::trunc(static_cast<long double>(total) / n + 0.5L);
    if (q < std::numeric_limits<int32_t>::min() || q > std::numeric_limits<int32_t>::max())
        throw erangeerror();
    return static_cast<int32_t>(q);
}

// Nodes that keep a table of a whole argument list (or of 2001 values) on the stack count
// how deeply such tables nest, so that a formula nested too deep ends with a range error
// instead of running off the end of the stack.
constexpr int scratch_maxnesting = 64;

class tscratchguard {
public:
    tscratchguard()
    {
        if (++depth() > scratch_maxnesting) {
            --depth();
            throw erangeerror("公式嵌套过深");
        }
    }
    ~tscratchguard() { --depth(); }
    tscratchguard(const tscratchguard&) = delete;
    tscratchguard& operator=(const tscratchguard&) = delete;

private:
    static int& depth()
    {
        thread_local int d = 0;
        return d;
    }
};

// Argument i as a node, for functions that evaluate it at several draws.
inline const tbtreenode& argnode(const tbtreenode& node, int32_t i)
{
    if (i < 0 || i >= node.argcount || !node.args[static_cast<std::size_t>(i)])
        throw erangeerror("函数参数个数不足");
    return *node.args[static_cast<std::size_t>(i)];
}

constexpr int drawnums_max = 10;

// The main numbers (fields 1..zcount) of one draw.
struct tdrawnums {
    std::array<int32_t, drawnums_max> n;
    int32_t count;
};

inline tdrawnums drawnums(const tpublic& pub, const tdraw_rec& rec)
{
    if (pub.zcount < 0 || pub.zcount > drawnums_max)
        throw erangeerror("号码个数超过10个");
    tdrawnums d;
    d.count = pub.zcount;
    for (int32_t i = 0; i < d.count; ++i)
        d.n[static_cast<std::size_t>(i)] = rec.fields[i + 1];
    return d;
}

[[nodiscard]] inline bool drawhas(const tdrawnums& d, int32_t x)
{
    for (int32_t i = 0; i < d.count; ++i)
        if (d.n[static_cast<std::size_t>(i)] == x)
            return true;
    return false;
}
