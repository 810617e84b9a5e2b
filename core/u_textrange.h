#pragma once
// A range of whole numbers typed as its two bounds, lower first, with the one reading every
// range dialog and file shares.
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr char range_upsidedown[] = "取值范围有误：下限不能大于上限";

// The bounds as typed; why names the fault (a bound that is no whole number, notint then
// set, or the bounds upside down) and is empty when the range is sound.
struct ttextrange {
    int32_t from = 0, to = 0;
    std::string why;
    bool notint = false;
};
ttextrange textrange(std::string_view from, std::string_view to);
