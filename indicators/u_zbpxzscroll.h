#pragma once
// The automatic scroll of the analysis window: the speeds of its two popup menus and one
// step of a scrolling grid.
#include <array>
#include <cstdint>

// 慢速, 中速, 快速, 特快 in milliseconds: the grids' menu and the images' menu.
constexpr std::array<int, 4> pm1_speeds = {1000, 800, 500, 200};
constexpr std::array<int, 4> pmzsd_speeds = {1000, 800, 500, 300};

// The grid's top row after one tick: one row down while the top row is above the last
// row, one up while it is below the first scrollable row; otherwise it stays.
constexpr int32_t gridscrolltop(int32_t top, int32_t firstscrollable, int32_t lastrow, bool down)
{
    if (down)
        return top < lastrow ? top + 1 : top;
    return top > firstscrollable ? top - 1 : top;
}
