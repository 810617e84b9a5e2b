#pragma once
// The statistics of the fix/kill page over its back-test grids: how many formulas give each
// value per issue (多期统计), the same over schemes filled with random formulas again and
// again in three stages (随机统计演绎), and over several custom-kill schemes (多方案统计).
// The dialogs only read their controls, drive the page and show the lines made here.
#include "u_tdshgrid.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct tpublic;

// Counters indexed by value: the number tabs' cover 0..49, the custom kill's 0..2000.
using ttjtable = std::vector<int32_t>;
constexpr int32_t tj_numbertop = 49;
constexpr int32_t tj_valuetop = 2000;

struct ttjband {
    int32_t lo = 0, hi = 0;
    bool holds(int32_t c) const { return lo <= c && c <= hi; }
};

// cnt := per value, the formula cells of row in columns first..last giving it. Cells without
// a value (a failed custom-kill formula) and values the table cannot hold are not counted.
void counttjrow(const tfxgrid& g, int32_t row, int32_t first, int32_t last, ttjtable& cnt);

// A number as the report writes it: two digits for a lotto-type kind, else plain.
std::string tjnumber(const tpublic& pub, int32_t v);

// The line of every v in a..b whose t[v] lies in band, ascending, each as text(v) + sep;
// hits[v] += 1 for each when hits is given.
std::string tjbandline(const ttjtable& t, int32_t a, int32_t b, ttjband band,
                       const std::function<std::string(int32_t)>& text, const std::string& sep,
                       ttjtable* hits = nullptr);

// The summary of t over a..b: the total and rounded average, then for c = 0..max one line
// "共c次：" with every v of that count. With drawn set every count line gets a three-blank
// prefix, " X " for the count of the drawn value *drawn when it lies in a..b.
void tjsummary(std::vector<std::string>& out, const ttjtable& t, int32_t a, int32_t b,
               const std::function<std::string(int32_t)>& text, std::optional<int32_t> drawn = std::nullopt);

// The report of 多期统计 over the 不定位杀号 grid g with the formulas its count box gsgs
// names (gridcount), or the refusal. The memo is cleared before the count is read, so a
// count that is no whole number leaves it cleared (cleared and message both set).
struct ttjreport {
    std::vector<std::string> lines;
    std::string message;
    bool cleared = false;
};
ttjreport tdshtj(const tpublic& pub, const tfxgrid& g, std::string_view gsgs, int32_t n, ttjband band);

inline constexpr char tj_toomany[] = "统计期数不能大于定胆杀号中的显示期数!";

// ---- 随机统计演绎

struct tdctjparams {
    int32_t a = 1, b = 5;   // schemes
    int32_t k = 5;          // randomisations per scheme
    int32_t n = 1;          // last issues, the forecast row included
    int32_t f = 60;         // formulas back-tested
    std::array<ttjband, 3> bands{{{8, 100}, {1, 100}, {2, 100}}};
    std::string code = "z_hw"; // the indicator the random formulas use, for the report
    // The controls' texts as typed, for the parameter lines: K, n, F, then lo1, hi1 .. hi3.
    std::array<std::string, 9> texts;
};

// What the run needs of the page and the dialog.
struct tdctjhooks {
    std::function<void(const std::string&)> addline;
    // Lets pending events run; false once 停止统计 was pressed.
    std::function<bool()> checkpoint;
    // The tab shows scheme p (no back-test).
    std::function<void(int32_t p)> selectscheme;
    // The tab back-tests scheme p's first f formulas and gives its grid.
    std::function<const tfxgrid&(int32_t p)> backtest;
    // A new random kill formula for from..to (the page's makerandgs).
    std::function<std::string(int32_t from, int32_t to)> makegs;
};

// The three-stage run; draws: the body rows of the tab's grid before the run. False, with
// message, when n is more than the grid shows; a stop ends it quietly (true).
[[nodiscard]] bool dctjrun(ttdsh& t, const tdctjparams& p, int32_t draws, const tdctjhooks& h, std::string& message);

// ---- 多方案统计

// Per counted issue: the schemes giving each value, the issue and the drawn value's text.
struct ttjcs {
    ttjtable counts;
    std::string qh, zbvalue;
};

struct tpltjparams {
    int32_t a = 1, b = 10;
    int32_t n = 5;
    int32_t f = 10;
    ttjband band{2, 100};
    bool onlyhighest = false;
    int32_t qzfrom = 0, qzto = 0;
};

// Gathers the records; backtest(p, startindex) makes the custom-kill tab back-test scheme p
// from the start-issue item startindex and gives its grid. None, with message, when n is
// not 1..the working draws or a counted formula cell has no value (a formula that failed).
[[nodiscard]] std::optional<std::vector<ttjcs>> pltjgather(const tpublic& pub, const tpltjparams& p,
                                             const std::function<const tfxgrid&(int32_t p, int32_t startindex)>& backtest,
                                             std::string& message);
std::vector<std::string> pltjreport(const std::vector<ttjcs>& records, const tpltjparams& p);

// 历史错误次数: one point per record with a drawn value (its scheme count, 0 when the value
// lies outside the range) and the top of the window's range.
struct tpltjseries {
    std::vector<int32_t> qh, value;
    int32_t top = 0;
};
tpltjseries pltjseries(const tpublic& pub, const std::vector<ttjcs>& records, const tpltjparams& p);

// 保存结果 of the statistics dialogs: the memo's lines into a chosen ".txt" file.
void savetjresult(tpublic& pub, const std::vector<std::string>& memo);
