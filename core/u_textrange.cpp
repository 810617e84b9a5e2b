#include "u_textrange.h"

#include "u_text.h"

#include <optional>

ttextrange textrange(std::string_view from, std::string_view to)
{
    const std::optional<int32_t> lo = textint(from), hi = textint(to);
    if (!lo || !hi)
        return {0, 0, range_notint};
    if (*lo > *hi)
        return {*lo, *hi, range_upsidedown};
    return {*lo, *hi, {}};
}
