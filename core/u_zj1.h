#pragma once
// The components of the indicator analysis window's characteristics table, in display
// order: each owns a block of class columns. Program-wide, so it outlives the window.
#include <array>
#include <cstdint>
#include <string>

struct tzj_list_items {
    std::string caption;
    uint8_t columncount = 0;
    uint8_t firstcolumn = 0; // among all class columns, from 1
};

struct tzbpxz_zj1 {
    static constexpr int capacity = 50;
    std::array<tzj_list_items, capacity + 1> items{}; // items[1..count]
    uint8_t count = 0;
};
