#pragma once
// The trend painter's model: one integer series over a window of consecutive draws, the
// steps and scales of its axes, where ticks, labels and points fall, and the run and
// omission questions asked about the series. The owner fills it; ui/u_s_zsdpaint paints it.
#include "u_s_grid.h" // tcolor, rgb, trect

#include <QPoint>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class t_s_dm;

struct tzsdpoint {
    int32_t qh = 0;    // draw number; qh_predict marks the forecast row
    int32_t value = 0;
};

struct tzsdrange {
    int32_t max = 0, min = 0;
};

struct tzsdruns {
    int32_t current = 0, longest = 0, shortest = 0;
};

constexpr int zsd_maxlabels = 100;

class t_s_zsd {
public:
    t_s_zsd() { reset(); }
    void reset();

    std::vector<tzsdpoint> points; // 1 .. last; index 0 is not used
    int32_t last;
    int32_t first;                 // first point shown
    uint8_t uselabels;
    int32_t labelcount;
    std::array<std::string, zsd_maxlabels> labels; // label of value v at v - 1
    trect plotrect;                // relative to the top-left corner of chartrect; lines
                                   // run from left to right and top to bottom
    trect chartrect;               // on the target canvas
    int32_t markersize;
    int32_t drawlabelstep, valuelabelstep, drawtickstep, valuegridstep;
    int32_t drawtickcount, drawlabelcount;
    float yscale, xscale;
    int32_t maxvalue, minvalue;
    int32_t statsfrom, statsto;
    uint8_t showstats;
    int32_t window;
    uint8_t showaxes, showgrid, mousetrack, showtext, enabled;
    tcolor valuefontcolor, drawfontcolor, textcolor, linecolor, axiscolor, markercolor, gridcolor;
    uint8_t markerstyle;
    uint8_t labelpos;
    std::string title;
    uint8_t rangemode;
    int32_t fixedmax;

    // Steps, scales and tick counts; call after setting plotrect, window, maxvalue and
    // minvalue. A flat range or a window under two points paints as if they spanned one
    // unit, rather than dividing by zero.
    void calcscale();

    QPoint topixel(int32_t index, int32_t value) const;
    // From -9999999 / 9999999, so an empty range gives those.
    tzsdrange getrange(int32_t from, int32_t to) const;
    tzsdruns runs_same(int32_t from, int32_t to) const;
    tzsdruns runs_up(int32_t from, int32_t to) const;
    tzsdruns runs_notup(int32_t from, int32_t to) const;
    int32_t getyl(int32_t index) const;
    int32_t getylzf(int32_t index) const;
    int32_t getzf(int32_t index) const;

    // The point at index (0 .. points.size() - 1); a range error past the array.
    const tzsdpoint& point(int32_t index) const;
    int32_t value(int32_t index) const { return point(index).value; }

    // Where the painter puts things, in chart bitmap coordinates.
    int32_t drawx(int32_t k) const;        // x of the k-th step from the first point shown
    int32_t valuey(int32_t value) const;   // y of a value
    int32_t lastshown() const;             // last point shown: min(last, first + window - 1)
    std::vector<int32_t> gridvalues() const; // values with a grid line, minvalue excluded
    bool islabelvalue(int32_t value) const;
    // The text of a value: its label when uselabels (and a label exists), else decimal.
    std::string valuetext(int32_t value) const;
    // The draw label of point p: "预测区" for the forecast row, else the draw number, cut
    // to its last five characters when cut.
    std::string drawlabel(int32_t p, bool cut) const;
    // Seven-digit draw labels do not fit one label step when w7 is the width of "2008001".
    [[nodiscard]] bool cutdrawlabels(int32_t w7) const;
    // The forecast row is the last point and lies in the window.
    bool forecastshown() const;

private:
    void choosesteps();
    template <class tcontinues>
    tzsdruns runs(int32_t from, int32_t to, tcontinues continues) const;
};

// The owner's fill from a draw table: point i is record from + i - 1 with its draw number
// and the value of field, last the number of records; the cursor is not moved.
void loadzsdpoints(t_s_zsd& zsd, const t_s_dm& dm, int field, int32_t from, int32_t to);

// For the points from .. to and each value vmin .. vmax: 0 where the point has the value,
// else the points since it was last seen (as if seen at point 0 when never). Row i - from,
// column v - vmin.
std::vector<std::vector<int32_t>> valueomissions(const t_s_zsd& zsd, int32_t from, int32_t to, int32_t vmin,
                                                 int32_t vmax);
