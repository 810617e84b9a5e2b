#pragma once
// The tables the main window's creation fills besides the files it loads.
#include "u_public.h"

#include <array>

// Row colours, RGB(251,183,166) .. RGB(254,121,255), as 0x00BBGGRR.
constexpr int32_t colorref(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}
inline constexpr std::array<int32_t, 5> default_rowcolors = {colorref(251, 183, 166), colorref(197, 252, 241),
                                                             colorref(157, 165, 255), colorref(254, 248, 126),
                                                             colorref(254, 121, 255)};

// The default number-attribute components: name, value count, first column.
struct tzjdefault {
    const char* name;
    int32_t valuecount;
    int32_t firstcol;
};
inline constexpr std::array<tzjdefault, 8> default_zbpxz_zj = {{
    {"尾号", 10, 1},
    {"奇偶", 2, 11},
    {"质合", 2, 13},
    {"小大", 2, 15},
    {"三区", 3, 17},
    {"四区", 4, 20},
    {"除三余数", 3, 24},
    {"除四余数", 4, 27},
}};

// rowcolors and zbpxz_zj1 to their defaults.
void fillcreationtables(tpublic& pub);
