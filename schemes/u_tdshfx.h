#pragma once
// The back-test of a scheme: the first N lines of one scheme evaluated on every working
// draw from a start issue on and on the forecast row, written as a grid of texts. Row 0
// holds the captions, rows 1..D the draws, D + 1 the forecast row, D + 2 the captions
// again and D + 3 the accuracies; a formula cell on a draw row ends with "    正确" when
// the formula was right. The forecast row exists only during a run; the cursor of the
// working draws ends where it was.
#include "u_btree_node.h"
#include "u_gs.h"
#include "u_tdsh.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct tpublic;

constexpr char fx_rightmark[] = "    正确";

// A column's width: the width of the sample text in the grid's font plus extra pixels;
// an empty sample keeps the default width.
struct tcolwidth {
    std::string sample;
    int32_t extra = 0;
};

// A row's cells are made when the run first writes one of them: sizing the grid for a long
// history costs nothing per cell, so a run that stops early has made only the rows it reached.
struct tfxgrid {
    int32_t colcount = 0, rowcount = 0;
    std::vector<tcolwidth> widths;  // one per column
    int32_t selcol = 2, selrow = 0; // the cell selected after the run
    std::string message;            // shown after the run; empty when none
    bool filled = false;            // false when the run stopped before its rows

    void resize(int32_t cols, int32_t rows);
    std::string& cell(int32_t col, int32_t row);
    // An unwritten cell reads as empty.
    const std::string& cell(int32_t col, int32_t row) const;
    // Every cell's text, row by row.
    std::vector<std::string> cells() const;

private:
    void check(int32_t col, int32_t row) const;
    std::vector<std::vector<std::string>> rows_;
};

struct tfxparams {
    int32_t fa = 1;      // scheme 1..10
    int32_t n = 1;       // formulas: lines 1..n
    int32_t startqh = 0; // the first issue tested
    int32_t mode = 0;    // list display: 0 常规显示, 1 frequency low to high, 2 high to low
    // Told the number of draws tested so far, once per draw (the page's progress bar).
    std::function<void(int32_t)> progress;
};

// One formula line of a scheme, compiled once: a line beginning with "[q]" for the older
// evaluator (the text after the prefix), any other for the formula compiler.
class tschemeline {
public:
    tschemeline(tpublic& s, std::string_view text);
    // The value on the draw under the cursor. False when the line does not compile or its
    // evaluation fails; error then takes the failure's text (unchanged for a line that does
    // not compile).
    bool evaluate(int32_t& value, std::string& error) const;
    // The same, but an error the evaluation raises (overflow, division by zero ...) goes on
    // to the caller, for one that must tell a failed value from a line that does not read.
    bool evaluateraising(int32_t& value, std::string& error) const;
    bool compiled() const { return q_ || tree_ != nullptr; }
    // Why a line that does not compile does not (an unmatched bracket ...); empty for one
    // that does and for an empty line, which has nothing to point at.
    const std::string& compileerror() const { return cause_; }

private:
    tpublic* s_;
    bool q_ = false;
    tgs_program program_;
    tnodeptr tree_;
    std::string cause_;
};

// The tab's back-test of scheme p.fa. A start issue that is no working draw, a count
// outside 1..the tab's lines per scheme or a custom-kill code that does not compile stop
// the run with its message and no rows.
tfxgrid tdshfx(ttdsh& t, ttdshtab tab, const tfxparams& p);
