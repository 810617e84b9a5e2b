#pragma once
// Statistics of formula values over the draw history: the formula family of the chart
// statistics rows (a draw shows v when one of the first n formulas gives v on it), the
// value range of a formula over a stretch of records, and the evenness test of the
// formula search. The formulas are trees compiled for s; each routine moves the cursor of
// s.workdm to evaluate them and puts it back, also when an evaluation raises an error.
#include "u_btree_node.h"
#include "u_tjdm.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

struct tpublic;

// A formula list; n of a routine counts its first entries (more than it holds, or an
// empty entry among them, raises erangeerror). Every one of the n formulas is evaluated
// on every draw walked.
using tgslist = std::span<const tnodeptr>;

// The walk goes from the cursor's draw back to stop (see tjwalk).
int32_t tjgs_hits(tpublic& s, int32_t v, tgslist formulas, int32_t stop, int32_t n);
int32_t tjgs_maxrun(tpublic& s, int32_t v, tgslist formulas, int32_t stop, int32_t n);
void tjgs_yl(tpublic& s, int32_t v, tgslist formulas, int32_t& ylavg, int32_t& ylmax, int32_t stop, int32_t n);
int32_t tjgs_curyl(tpublic& s, int32_t v, tgslist formulas, int32_t stop, int32_t n);
// For v = lo..hi the latest record at or before start (kept within the table) that shows
// v; 1 when none. One walk for all values; nothing is written on an empty table.
void tjgs_lastrecno(tpublic& s, std::span<int32_t> recnos, int32_t start, int32_t hi, int32_t lo, int32_t n,
                    tgslist formulas);
// Every value lo..hi in one walk, each formula evaluated once per draw; index v - lo.
std::vector<ttjstat> tjgs_stats(tpublic& s, tgslist formulas, int32_t n, int32_t stop, int32_t lo, int32_t hi);

// The largest and smallest value of the formula over the records first..last, clipped to
// the table; an empty range gives max = -999999999 and min = 999999999.
void getgsmaxmin(tpublic& s, const tbtreenode& formula, int32_t first, int32_t last, int32_t& max, int32_t& min);
// The same for a formula text compiled with s.mycompiler; false, with the empty-range
// values, when the text is no formula.
[[nodiscard]] bool getgstextmaxmin(tpublic& s, std::string_view text, int32_t first, int32_t last, int32_t& max, int32_t& min);

// False when the text is no formula; otherwise true unless some value x between the
// smallest and the largest over the whole table has count(x) / N - 1 / k above pct / 100
// (N draws, k values in that span). Values outside 0..2000 raise erangeerror. True on an
// empty table.
bool gs_isbalanced(tpublic& s, std::string_view text, int32_t pct);
// The same test on values already computed, one per draw, over any span of values.
bool isbalancedvalues(std::span<const int32_t> values, int32_t pct);
