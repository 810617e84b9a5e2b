#pragma once
// How the tools of the fix/kill page read a back-test grid: where a tab's formulas and
// list stand, the rows a command may take, and a formula cell's value text.
#include "u_tdsh.h"
#include "u_tdshfx.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The list column's drawing: two-digit numbers, tails, three-character custom-kill values,
// shape words; none on 大底推荐.
enum class tlistkind : uint8_t { twodigit, tail, selfsh, words, none };
// The body rows' background: per formula cell by its verdict, per row by the wrong count,
// or by the big base's prize verdict.
enum class trowfill : uint8_t { percell, perrow, verdict };

struct tgridlayout {
    int32_t first;      // column of formula 1
    int32_t extra;      // ColCount - N
    int32_t listback;   // the list column is ColCount - listback; 0 none
    tlistkind list;
    trowfill fill;
};
const tgridlayout& gridlayout(ttdshtab t);

// The formulas a built grid holds (0 for an empty grid).
int32_t gridformulas(const tfxgrid& g, ttdshtab t);
// N of the tab's formula-count box as the grid's tools read it: the box's whole number, kept
// within the formulas the grid holds (the box may have changed since the back-test); none,
// with message set to the conversion error, for a text that is no whole number.
[[nodiscard]] std::optional<int32_t> gridcount(const tfxgrid& g, ttdshtab t, std::string_view text,
                                               std::string& message);
// Draw rows of a built grid: rows 1..D, the forecast row D + 1.
int32_t griddraws(const tfxgrid& g);
inline int32_t forecastrow(const tfxgrid& g) { return griddraws(g) + 1; }
// A draw row or the forecast row.
bool isbodyrow(const tfxgrid& g, int32_t row);

// A formula cell's value text: the part before "正确" when it holds one, trimmed.
std::string valuetext(std::string_view cell);
// Its integer; none for a cell without a number (a formula that failed on 自定义杀).
[[nodiscard]] std::optional<int32_t> cellvalue(std::string_view cell);
// The integer-conversion message of the first cell of row in columns first..last that has
// no integer value; empty when every one has.
std::string novaluemessage(const tfxgrid& g, int32_t row, int32_t first, int32_t last);

// The items of a text separated by runs of blanks and of the characters in seps.
std::vector<std::string> splitwords(std::string_view text, std::string_view seps = {});
