#pragma once
// The frame of a hand-drawn chart: origin, axis ranges, minor and major ticks, labels under
// the x axis and beside the y axis. Here the scales and where every tick, label and point
// falls; ui/u_coordinatepaint draws them.
#include <QPoint>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class t_s_dm;

constexpr int coord_maxlabels = 100;

struct tcoordinate {
    int32_t x0 = 0, y0 = 0; // the origin; y grows upward from y0
    int32_t xminorstep = 0, xmajorstep = 0, yminorstep = 0, ymajorstep = 0;
    float xminorpx = 0, xmajorpx = 0, yminorpx = 0, ymajorpx = 0; // computed
    int32_t minorticklen = 0, majorticklen = 0;
    int32_t xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    std::array<std::string, coord_maxlabels + 1> xlabels; // 1 .. xlabelcount
    std::array<std::string, coord_maxlabels + 1> ylabels;
    uint16_t xlabelcount = 0, ylabelcount = 0;
    float plotwidth = 0, plotheight = 0;
    float xscale = 0, yscale = 0;                                       // computed
    int32_t xminorcount = 0, yminorcount = 0, xmajorcount = 0, ymajorcount = 0; // computed
    int32_t xlabelwidth = 0, ylabelwidth = 0, xlabelheight = 0, ylabelheight = 0;
};

// Scales, steps in pixels and tick counts. A flat axis gets scale 0 and a step of 0 no
// ticks, instead of dividing by zero.
void calccoord(tcoordinate& c);

// Rounding of the frame: to the nearest integer, halves to even.
int32_t coordround(double v);

struct tcoordline {
    int32_t x1, y1, x2, y2;
    bool operator==(const tcoordline&) const = default;
};

struct tcoordtext {
    int32_t x, y; // top-left corner of the text
    std::string text;
    bool operator==(const tcoordtext&) const = default;
};

struct tcoordframe {
    std::vector<tcoordline> minorticks, majorticks, axes;
    std::vector<tcoordtext> texts; // the title first, when there is one
};

// calccoord, then the frame as drawcoordaxes draws it; the title is placed by its width.
// Major ticks and labels of an axis stop after the tick past its label count.
tcoordframe coordaxes(tcoordinate& c, const std::string& title, int32_t titlewidth);

// The pixel of the point (x, y); a point left of xmin or below ymin is mirrored onto the
// positive side, as the distance is taken whole.
QPoint coordpixel(const tcoordinate& c, int32_t x, int32_t y);

struct tcoordbox {
    int32_t left, top, right, bottom;
    bool operator==(const tcoordbox&) const = default;
};

// The column box round the point's pixel: one minor step wide, the plot's height.
tcoordbox coordforecastbox(const tcoordinate& c, QPoint pixel);

// Whether the record under the cursor is the last and the forecast row, tested by moving
// the cursor one on: on the last record that sets end-of-table and the cursor stays there;
// on any other it moves back, both flags cleared. An empty table answers false untouched.
[[nodiscard]] bool coordforecastcolumn(t_s_dm& workdm);
