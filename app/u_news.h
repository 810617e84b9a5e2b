#pragma once
// The two news lines of the main window, as a state machine without widgets: each tick
// moves a line by one pixel (or counts line 1's rest) and says where to draw the title
// that was current when the tick began. The caller measures the text in the label's font.
#include "u_netinfo.h"

#include <cstdint>

constexpr char news1_default[] = "欢迎使用本软件";
constexpr char news2_default[] = "祝各位彩民朋友心想事成,万事如意!";
constexpr int32_t news_rest = 400; // ticks line 1 rests on an item

// Line 1's state besides its offset.
struct tnewsstate {
    int32_t newspause = 0;   // ticks rested so far
    bool newsscroll = false; // sideways: the title is wider than the line
};

struct tnewspoint {
    int32_t x = 0, y = 0;
};

// A list without items gets its one fixed item; a current index outside the list is 0.
void ensurenewsitem(tnoticeinfo& list, const char* title);

// One tick of line 1: tag is its offset (vertical while upright, horizontal sideways).
tnewspoint newstick1(tnoticeinfo& list, int32_t& tag, tnewsstate& state, int32_t labelwidth,
                     int32_t labelheight, int32_t textwidth, int32_t textheight);
// One tick of line 2, which scrolls left without rest.
tnewspoint newstick2(tnoticeinfo& list, int32_t& tag, int32_t labelwidth, int32_t textwidth);

// The status bar's two panels for its client width.
struct tstatuspanels {
    int32_t panel0 = 0, panel1 = 0;
};
tstatuspanels statuspanels(int32_t clientwidth);
