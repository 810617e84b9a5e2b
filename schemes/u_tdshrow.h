#pragma once
// What the fix/kill page reads off one row of a back-test grid: the list a row click puts
// into the tab's memo, the per-row frequency statistics, and the two new orders of a
// scheme's formulas (by accuracy, by frequency on a row).
#include "u_tdshgrid.h"
#include "u_xtjs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct tpublic;

// The values a tab's formulas stand for on the page: the range a row click lists and the
// statistics and the frequency order count, and how a value is written.
struct ttabvalues {
    int32_t lo = 0, hi = 0;
    txtnames names{};      // state names on the shape tab (kind not an indicator)
    bool named = false;    // values are read and written as state names
    int32_t padto = 0;     // 大底推荐: padded with "0" to zcount digits
    bool groupsonly = false; // 大底推荐 group styles: statistics list only rising digits
};
// lo..hi of the tab for the current kind; the shape tab's come from kind.
ttabvalues tabvalues(const ttdsh& t, ttdshtab tab, const txtjskind* kind = nullptr);
// The values a row click lists: as tabvalues, but 1..fmax on the special-number tabs and
// 0..999 on 自定义杀.
ttabvalues clickvalues(const ttdsh& t, ttdshtab tab);
std::string valuelabel(const ttabvalues& v, int32_t value);

// The memo line of a row click (every tab but the shape tab): the values in lo..hi that
// the row's formulas 1..n give (n as gridcount reads it), ascending, each as the tab writes
// it; a header row gives an empty line. Cells without a value are skipped.
std::string rowlisttext(const tfxgrid& g, ttdshtab tab, int32_t row, const ttabvalues& v, int32_t n);
// The shape tab: the row's list cell, trimmed.
std::string xtjsrowtext(const tfxgrid& g, int32_t row);

// 当前行频率统计 of one row over the formulas the count box gsgs names (gridcount). Empty
// texts and a message when the row is not a body row, gsgs holds no whole number or a
// formula's cell none (state names excepted). A value outside the tally is shown nowhere.
struct trowstat {
    std::string bynumber, bycount, caption, message;
};
trowstat rowstat(const tfxgrid& g, ttdshtab tab, int32_t row, const ttabvalues& v, std::string_view gsgs);

// The new order of the first n formulas (n of the count box gsgs, as gridcount reads it) as
// their old line numbers 1..n: stable, high to low when descending. None, with message set,
// when gsgs or a cell has no number where one is read or the row is not a body row.
[[nodiscard]] std::optional<std::vector<int32_t>> accuracyorder(const tfxgrid& g, ttdshtab tab, std::string_view gsgs,
                                                  bool descending, std::string& message);
// Whether the frequency order refuses row before it asks (plsort_norow): a row outside the
// draws and the forecast. The 自定义杀 grid before its first back-test has no rows and is
// read as it stands, so its empty cell fails the conversion instead.
[[nodiscard]] bool plsort_rowrefused(const tfxgrid& g, ttdshtab tab, int32_t row);
[[nodiscard]] std::optional<std::vector<int32_t>> frequencyorder(const tfxgrid& g, ttdshtab tab, int32_t row,
                                                   const ttabvalues& v, std::string_view gsgs, bool descending,
                                                   std::string& message);
// Lines 1..order.size() of scheme fa put into that order; the lines after them stay.
void applyorder(tfaarray& a, int32_t fa, const std::vector<int32_t>& order);

// The questions and refusals of the reorders and statistics.
inline constexpr char zqlsort_question[] =
    "选择\"是\"则按准确率从高到低的顺序排列，选择\"否\"则按准确率从低到高的顺序排列";
inline constexpr char plsort_question[] =
    "选择\"是\"则按频率从高到低的顺序排列，选择\"否\"则按频率从低到高的顺序排列";
inline constexpr char plsort_norow[] = "请先在上面图表中选中排序要依据的那一期所在行。";
inline constexpr char rowstat_norow[] = "请先在上面图表中选中要统计的那一期所在行。";
