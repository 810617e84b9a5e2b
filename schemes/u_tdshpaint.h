#pragma once
// The colours of a back-test grid's cell, from the grid's texts alone: the fill, the colour
// of its text and, for the list column, each item with its colour. The delegate that paints
// the grid only draws what this gives.
#include "u_tdshgrid.h"

#include <cstdint>
#include <string>
#include <vector>

struct trgb {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const trgb&, const trgb&) = default;
};

namespace tdshcolours {
inline constexpr trgb header{251, 183, 166};
inline constexpr trgb accuracy{255, 162, 255};
inline constexpr trgb right{139, 248, 145};
inline constexpr trgb except{214, 234, 235}; // big-base rows 除外
inline constexpr trgb white{255, 255, 255};
inline constexpr trgb black{0, 0, 0};
inline constexpr trgb red{255, 0, 0};
inline constexpr trgb blue{0, 0, 255};
inline constexpr trgb issue{204, 102, 219};
inline constexpr trgb shapedraw{0, 96, 96};
inline constexpr trgb righttext{13, 4, 172};
inline constexpr trgb other{194, 75, 24};
} // namespace tdshcolours

// One item of a list cell. Fixed-slot lists stand at slot × the width of slotsample; word
// lists (slotsample empty) flow, each item followed by two blanks.
struct tlistitem {
    std::string text;
    trgb colour;
    int32_t slot = 0;
};

struct tcellpaint {
    trgb fill;
    trgb text;
    bool normaltext = false; // the grid's own text colour (the accuracy row)
    bool listcell = false;   // draw items instead of the text
    std::vector<tlistitem> items;
    std::string slotsample;  // "012", "01", "0123"; empty for words
    int32_t slotleft = 2;    // pixels before slot 0
};

tcellpaint cellpaint(const tfxgrid& g, ttdshtab t, int32_t col, int32_t row);
