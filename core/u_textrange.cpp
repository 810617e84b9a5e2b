#include "u_textrange.h"

#include "u_errors.h"
#include "u_text.h"

#include <optional>

ttextrange textrange(std::string_view from, std::string_view to)
{
    const std::optional<int32_t> lo = textint(from), hi = textint(to);
    if (!lo || !hi)
        return {0, 0, notintmsg(trim(lo ? to : from)), true};
    if (*lo > *hi)
        return {*lo, *hi, range_upsidedown};
    return {*lo, *hi, {}};
}
