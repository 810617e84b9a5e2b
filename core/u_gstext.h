#pragma once
// Small services of the pages around user formulas: the pre-check and blank removal of a
// typed formula, the state wrappers of a formula with their captions, the "显示N期"
// choices, the label layout of the value-choice dialog and the emptying of the filter's
// number-hit condition tables.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class tnotifier;
struct tpublic;

// What the pre-check of a user formula finds; empty when it passes. Only the counts of
// "(" ")" and of "[" "]" are compared, not their nesting, and a later finding replaces an
// earlier one, so a blank is reported only when the brackets balance.
std::string selfgserror(std::string_view text);
// The pre-check with its message shown; false when it found something.
[[nodiscard]] bool checkselfgs(std::string_view text, tnotifier& notifier);

// The text without its blanks; only ' ' goes, other white space stays. The compiler skips
// no blanks, so typed formulas pass through here.
std::string delspace(std::string_view text);
// A typed formula as it is stored and compiled: without blanks, ASCII letters in lower case.
std::string cleanformula(std::string_view text);
// ASCII letters in lower case; other bytes (GBK names) stay.
std::string asciilower(std::string_view text);

// State kinds 0..11 (0 the formula itself, 1 奇偶 ... 11 冷温热).
constexpr uint8_t xt_maxkind = 11;
// out := the formula wrapped in the state function of kind; a kind above 11 leaves out.
void getxtgs(std::string_view formula, uint8_t kind, std::string& out);
// text := the caption of the state kind; a kind above 11 leaves text.
void getxtcaption(uint8_t kind, std::string& text);

// 36, 45, 54, 60 or 66 for the caption "显示<N>期" exactly as the pickers show it; else 0.
int32_t getshowqs(std::string_view caption);

// The value-choice dialog's geometry: the dialog fills the heights from its widgets, the
// layout sets the rest, and the dialog applies it.
constexpr int32_t choicelabelcount = 100;
constexpr int32_t choicelabelsperrow = 20;
constexpr int32_t choicelabelpitch = 30;
constexpr int32_t choicelabelmargin = 5;

struct tchoicelabel {
    bool visible = false;
    int32_t left = 0;
    int32_t top = 0;
};

struct tchoicelayout {
    int32_t minvalue = 0; // the value range being chosen
    int32_t maxvalue = 0;
    int32_t curvalue = 0;
    std::array<tchoicelabel, choicelabelcount> labels{}; // label i stands for value i
    bool groupbox1_visible = false; // the tool group below the labels
    int32_t groupbox1_top = 0;
    int32_t groupbox1_height = 0; // input
    int32_t gb_oper_top = 0;      // the button group below the tools
    int32_t gb_oper_height = 0;   // input
    int32_t clientheight = 0;
};

// Shows labels first..last, 20 to a row, with the two groups and the dialog's height fitted
// below them (below label last's current top when first > last: no label shows). last must
// be one of the 100 labels: otherwise erangeerror and the layout is left as it was.
void layoutchoicelabels(tchoicelayout& dlg, uint8_t first, uint8_t last, int32_t value);

// Empty the 出号设置 and 尾号设置 tables: every row's number count and the row count to 0.
void clearselfcond(tpublic& s);
void clearselfcond_ws(tpublic& s);
