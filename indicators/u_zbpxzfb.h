#pragma once
// 数据分布图 and 田野走势图 of the indicator analysis window without widgets: the series
// over a window of draws on a y axis of categories. 数据分布图 puts each value at its place
// in an interleaved order of a value range; 田野走势图 puts it in the first row (field) of
// a user's chart whose text holds the value. The rows are kept in database/tyzsd<n>.txt.
#include "u_coordinate.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct tpublic;
class t_s_dm;

// ---- 数据分布图

// The widest range the order takes: 100 values.
constexpr int32_t fbd_maxvalues = 100;

// The value order: positions 1..n in values[0..n-1], and the sizes of its groups in order.
struct tfbdgroups {
    std::vector<int32_t> values;
    std::vector<int32_t> groups;
};

// from, from + step, ... up to to; then from + 1, from + 1 + step, ...; and so on. A group
// ends before every value smaller than the one before it. Empty when to < from.
tfbdgroups buildfbd(int32_t from, int32_t to, int32_t step);
// The first position (1-based) holding v; a value not in the order gets the last position.
int32_t fbdpos(const tfbdgroups& order, int32_t v);
// The y of the purple lines between the groups: half a position above each group's last.
std::vector<double> fbdseparators(const tfbdgroups& order);

// 更新: the range of the edits checked. Empty when it is taken; else the message; the
// order stays.
std::string fbdrangeerror(std::string_view mintext, std::string_view maxtext, int32_t& minvalue, int32_t& maxvalue);
constexpr std::string_view fbd_defaultmin = "0", fbd_defaultmax = "35";
constexpr std::string_view fbd_toowide = "数据分布图中，最大值与最小值之差不能大于100。";
// Whether the message of fbdrangeerror is the one of a range too wide, the only refusal
// after which the edits go back to 0..35.
[[nodiscard]] constexpr bool fbdtoowide(std::string_view error) { return error == fbd_toowide; }

// The drop-down items of 数据分布图: "图一".."图十五", item i interleaving by step i + 2.
constexpr int fbd_styles = 15;
constexpr int32_t fbdstep(int item) { return item + 2; }

// ---- the picture of both tabs: draws on rows

// One chart of draws on category rows: points at (record, row), each with its value in a
// circle; purple dashed lines at separators (y in data units).
struct trowimage {
    tcoordinate coord;
    std::vector<double> separators;
    int32_t first = 1, last = 0; // records shown
    std::vector<int32_t> rows;   // per record first..last
    std::vector<int32_t> values; // the series, per record first..last
};

// 数据分布图 from record start, n + 1 draws, in an image of width x height. The y axis runs
// over positions 1..ypositions, the range the edits hold when it is drawn (which may differ
// from the order last built); 0 takes the order's own size.
trowimage sjfbdimage(const t_s_dm& dm, int field, const tfbdgroups& order, int32_t start, int32_t n,
                     int32_t width, int32_t height, int32_t ypositions = 0);
// The positions of the edits' range, max - min + 1; 0 when either is no integer or the
// range is reversed.
int32_t fbdeditpositions(std::string_view mintext, std::string_view maxtext);

// ---- 田野走势图

constexpr int ty_charts = 10;
constexpr int ty_maxrows = 10;
constexpr int ty_minrows = 2;
// Rows 1..10 of charts 1..10, at [chart - 1][row - 1].
using ttyrows = std::array<std::array<std::string, ty_maxrows>, ty_charts>;

// "database/tyzsd<n>.txt" of row count n; the name takes the count as typed (trimmed) where the
// box gave it, so "05" names tyzsd05.txt.
std::string tyzsdfile(int32_t n, std::string_view typed = {});
// The refusal of a row count the charts cannot hold (ten rows each, and one row at least
// below the top line); empty when n serves.
std::string tyrowsfault(int32_t n);
// The file a row count starts with: in every chart row r reads the two-digit r.
std::vector<std::string> tyzsddefault(int32_t n);
// The file's lines into rows 1..n of every chart, chart by chart; missing lines and rows
// n + 1..10 are empty.
ttyrows tyrowsfromlines(const std::vector<std::string>& lines, int32_t n);
std::vector<std::string> tylinesfromrows(const ttyrows& rows, int32_t n);

// The rows of row count n from its file, which is created with the default rows when
// missing. A file that cannot be read or created gives a message; the default rows stand in.
ttyrows loadtyrows(tpublic& s, int32_t n, std::string_view typed = {});
// Rewrites the file of row count n (atomically); a message and false when it cannot.
[[nodiscard]] bool savetyrows(tpublic& s, int32_t n, const ttyrows& rows, std::string_view typed = {});

// The first of rows 1..n whose text holds the value's two-digit text; n + 1 when none does.
int32_t tyrow(std::span<const std::string> rows, int32_t n, int32_t v);

// 田野走势图 of one chart's rows (n of them) from record start; row1width is the width in
// pixels of the first row's text, where the y labels end and the plot begins.
trowimage tyzsdimage(const t_s_dm& dm, int field, std::span<const std::string> rows, int32_t n, int32_t start,
                     int32_t shown, int32_t width, int32_t height, int32_t row1width);
