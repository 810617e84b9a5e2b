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

// rowcolors to its defaults (the analysis window's components are built with its forms).
void fillcreationtables(tpublic& pub);
