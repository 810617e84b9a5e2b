#pragma once
// 智能搜索公式: random formulas of the plan template, each back-tested as a plan of the
// current item over its period, kept when accuracy and streaks lie within the bounds. The
// search is a sequence of steps (one candidate each) so that the dialog can let the window
// breathe and stop between them; the back-test is the plan engine's own run, in tables of
// its own so that the page keeps its shown plan.
#include "u_zhgl.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Inclusive bounds of one statistic; unused when not ticked.
struct tsearchband {
    bool use = false;
    int32_t from = 0, to = 0;
    bool holds(int64_t v) const { return !use || (from <= v && v <= to); }
};

struct tsearchbounds {
    int32_t count = 1;                  // formulas wanted
    int32_t zqlfrom = 90, zqlto = 100;  // accuracy in percent
    tsearchband maxwrong, curwrong, curright, left;
};

// The bound edits' texts as whole numbers; an empty result when every text is one, else the
// message. Order: count, accuracy from/to, max wrong, current wrong from/to, current right
// from/to, periods left from/to.
std::string readsearchbounds(const std::array<std::string, 10>& texts, const std::array<bool, 4>& ticked,
                             tsearchbounds& b);

// One found formula, the grid's ten columns.
struct tsearchrow {
    std::string gs, accuracy;
    int32_t count = 0, wrong = 0, left = 0, maxwrong = 0, curwrong = 0, maxright = 0, curright = 0;
    std::string plantext;

    std::array<std::string, 10> cells() const;
};

class tzhglsearch {
public:
    // Item i of the page's engine; false from ready() when the item's range cannot be used.
    tzhglsearch(tzhgl& page, int32_t i, const tsearchbounds& bounds);

    bool ready() const { return ready_; }
    bool done() const { return static_cast<int32_t>(rows.size()) >= bounds_.count; }
    // One candidate: generated, back-tested, kept or dropped. The kept row, if any.
    std::optional<tsearchrow> step();
    // The back-test of one formula; none when it forms or finishes no plan.
    std::optional<tsearchrow> evaluate(const std::string& gs);
    bool accepts(const tsearchrow& row) const;

    std::vector<tsearchrow> rows;
    std::string last; // the last formula found

private:
    tzhgl& page_;
    int32_t i_;
    tsearchbounds bounds_;
    int32_t lo_ = 0, hi_ = 0, groups_ = 1;
    bool ready_ = false;
    std::array<tssjhtable, 3> tables_;
};

// 统计结果: the memo's lines over the grid's 本期结果 texts.
std::vector<std::string> searchstatlines(const std::vector<std::string>& results);
// Sorting by a header click: column 9 as text, 1..8 as numbers; sortcol as the unit keeps
// it (negated after a descending sort). Rows are the grid's data rows.
void sortsearchrows(std::vector<std::array<std::string, 10>>& rows, int32_t column, int32_t& sortcol);
// 保存上面所有公式到公式库: an entry per row; false, after a message, when startissue is no
// number (the first row's entry is appended with an empty statistics text) or no working draw
// (nothing appended).
[[nodiscard]] bool savesearchrows(tzhgl& page, int32_t i, const std::string& startissue, const std::string& styletext,
                    const std::vector<std::array<std::string, 10>>& rows);
