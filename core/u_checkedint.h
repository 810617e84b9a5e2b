#pragma once
// int32 arithmetic that raises the integer-overflow error where the result does not fit,
// as every evaluator of the program reports it.
#include "u_errors.h"

#include <cstdint>
#include <limits>

inline int32_t checkedint32(int64_t v)
{
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        throw eintoverflow();
    return static_cast<int32_t>(v);
}

inline int32_t checkedadd(int32_t a, int32_t b)
{
    int32_t r;
    if (__builtin_add_overflow(a, b, &r))
        throw eintoverflow();
    return r;
}

inline int32_t checkedsub(int32_t a, int32_t b)
{
    int32_t r;
    if (__builtin_sub_overflow(a, b, &r))
        throw eintoverflow();
    return r;
}

inline int32_t checkedmul(int32_t a, int32_t b)
{
    int32_t r;
    if (__builtin_mul_overflow(a, b, &r))
        throw eintoverflow();
    return r;
}

// |a - b|; the difference must fit in int32 and so must its absolute value.
inline int32_t checkedabsdiff(int32_t a, int32_t b)
{
    const int32_t d = checkedsub(a, b);
    if (d == std::numeric_limits<int32_t>::min())
        throw eintoverflow();
    return d < 0 ? -d : d;
}
