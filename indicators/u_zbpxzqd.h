#pragma once
// 按期数分段走势 and 单个取值遗漏走势 of the indicator analysis window without widgets. The
// first cuts the working draws, newest first, into segments of L draws and plots one figure
// per segment; the second follows one value of the series through its omissions.
#include "u_coordinate.h"

#include <array>
#include <functional>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class t_s_dm;
struct tdraw_rec;

// ---- 按期数分段走势

enum class tqdfigure : uint8_t { sum, mean, max, min, amplitude, same };
constexpr std::array<std::string_view, 6> qdfigures = {"区段总和", "区段平均值", "区段最大值",
                                                       "区段最小值", "区段平均振幅", "相同个数"};
[[nodiscard]] std::optional<tqdfigure> qdfigureof(std::string_view text);

// The segment lengths offered, and the position adjustments 10 .. -10.
constexpr std::array<int32_t, 17> qdlengths = {50, 45, 40, 35, 30, 25, 20, 15, 10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr int32_t qd_maxadjust = 10;
// 相同个数 holds the values of at most 50 draws; a length below 1 has no segment (0 divides by
// zero, a negative one would make all the draws one segment).
constexpr int32_t qd_maxlength = 50;
// The refusal of a length outside 1..qd_maxlength; empty when it serves.
std::string qdlengthfault(int32_t length);

struct tqditem {
    int32_t firstissue = 0; // the segment's oldest draw
    int32_t lastissue = 0;  // its newest
    int32_t draws = 0;
    int32_t value = 0;
};

// The figure over one segment's values. Means round halves to even; 相同个数 counts the
// draws whose value occurs at least twice in the segment.
int32_t qdvalue(std::span<const int32_t> values, tqdfigure figure);

// The segments, newest first: the newest holds k = (L - a) mod L draws (sign of L - a)
// when 1 <= k < L, every other L, the oldest what is left. L > 0.
std::vector<tqditem> calcqd(const t_s_dm& dm, int field, int32_t length, int32_t adjust, tqdfigure figure);

// The first position that a scroll bar over count segments or entries may show (1..count).
int32_t qdclamp(int32_t position, int32_t count);

// The points of a 20- or 36-position chart: y per position from 1, the texts under each
// position, and which point (if any) stands for the forecast row.
struct tqdimage {
    tcoordinate coord;
    int32_t refy = 0;
    std::vector<int32_t> ys;                                   // positions 1..
    std::vector<std::pair<std::string, std::string>> under;    // positions 1..; see the images
    int32_t forecastpoint = -1;                                // 0-based, -1 when none
};

constexpr int32_t qd_positions = 20;
// The segments qdfirst (at x = 1) down to 1; under position x >= 2 its last issue and "(共n期)"
// (the first issue is the axis label).
tqdimage qdimage(const std::vector<tqditem>& qd, int32_t qdfirst, bool forecastlast, int32_t width,
                 int32_t height);

// ---- 单个取值遗漏走势

struct tylitem {
    int32_t issue = 0;
    int32_t omission = 0;
};

struct tyllist {
    std::vector<tylitem> items; // the occurrences, then the current omission unless the last draw holds v
    int32_t ylmax = 0;
    int32_t ylfirst = 1;        // the entry plotted first: 36 from the end
};

constexpr int32_t yl_positions = 36;
// The analysis window follows a value through at most this many entries.
constexpr std::size_t yl_maxentries = 10000;
tyllist calcyllist(const t_s_dm& dm, int field, int32_t v);
// The same for the draws that hold: one entry per draw that holds, then the running one.
tyllist calcyllist(const t_s_dm& dm, const std::function<bool(const tdraw_rec&)>& holds);
// |omission(k) - omission(k - 1)|, omission(0) counting 0.
std::vector<int32_t> ylamplitudes(const std::vector<tylitem>& items);
// An issue under its point: the first four characters over the next (at most seven).
std::pair<std::string, std::string> ylissuetext(int32_t issue);

// The two charts of the tab: omissions above, their changes below, entries ylfirst.. of
// the list, titled by the value's text.
struct tylimage {
    std::array<tqdimage, 2> charts;
    std::array<std::string, 2> titles;
};
tylimage dgqzylimage(const tyllist& yl, int32_t ylfirst, const std::string& valuetext, bool forecastlast,
                     int32_t width, int32_t height);
