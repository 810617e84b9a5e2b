#pragma once
// The more-charts page 更多图表 without its widgets: the association table (关联分析) and its
// statistics (关联统计), the pair co-occurrence table (相生相克), the grouped charts of the
// feature distribution (特性分布) and the field trend (田野走势图) with their picks and
// scrolling, the field-trend styles and their matrix files, and the page's wheel rule.
#include "u_jzfile.h"
#include "u_public.h"
#include "u_s_grid.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The grouped charts get the grid's full width: ten positions of 尾号图 need 110 columns.
constexpr int32_t moredb_gridcols = grid_maxcols;
constexpr int32_t moredb_gridrows = 40;
constexpr int32_t moredb_maxgroups = tdata_info::rangecapacity;
constexpr int32_t moredb_glfxpositions = 7;

constexpr char tyzsd_stylefile[] = "save/tyzsdstyle.txt";
constexpr char glfx_prediction[] = "预测区";
constexpr char grouped_pickcaption[] = "选号区";

// Timer intervals of 慢速, 中速, 快速, 特快.
inline constexpr std::array<int32_t, 4> moredb_speeds = {1000, 800, 500, 300};

// ---- association table (关联分析)

// What the tab's controls hold when it computes.
struct tglfxinput {
    std::array<std::string, moredb_glfxpositions> pos{"all", "all", "all", "all", "all", "all", "all"};
    bool bdw = false;          // 主号不对位
    std::string qhw = "all";   // issue tail
    std::array<std::string, 3> gs;  // formula edits of 指标一..三
    std::array<std::string, 3> qz;  // accepted-values edits
};

constexpr int32_t glfx_blank = novalue;

// The table as row arrays: data row r (0-based) holds 2L values, glfx_blank for a blank cell.
struct tglfxtable {
    int32_t m = 0, s = 0, n = 0; // main and special numbers, indicators in force
    std::vector<std::string> headers;
    std::vector<int32_t> cells;
    int32_t rows = 0; // N, the current series
    int32_t next = 0; // P, the next series

    int32_t l() const { return m + s + n + 1; }
    int32_t cols() const { return 2 * l(); }
    int32_t value(int32_t row, int32_t col) const { return cells[std::size_t(row) * std::size_t(cols()) + std::size_t(col)]; }
    // As the grid shows it: issues in decimal ("预测区" for the forecast row in column 0),
    // numbers in two digits, indicator values in decimal.
    std::string text(int32_t row, int32_t col) const;
};

// Cell colours (header row included as row 0 of the grid).
struct tcellcolors {
    tcolor background;
    tcolor text;
};
tcellcolors glfxcolors(int32_t l, int32_t gridrow, int32_t col);

// ---- the page

struct tgroupedchart {
    t_s_grid grid{moredb_gridcols, moredb_gridrows};
    int32_t groups = 0; // positions laid out by the last fill
    int32_t k = 0;      // columns per position
    std::string told;   // the layout whose overflow was last reported
};

struct tmoredb {
    explicit tmoredb(tpublic& pub);

    tpublic& pub;
    std::array<tseqlist, 3> glfx_qz;
    std::array<uint8_t, 3> glfx_zbon{};
    tglfxtable glfx;
    tgroupedchart whfb, tyzsd;
    tjzmatrix tyzsd_jz;
    std::vector<std::string> tyzsd_styles;
};

// Tf_moredb.calcglfx: compiles the indicators in force, walks the working draws and lists
// those meeting every condition beside the draw that followed. A formula that does not
// compile, a position or tail that is no number, or an evaluation error is reported and
// leaves the table as it was (false); so does the session's end, unsaid. The cursor ends on
// the last working draw.
[[nodiscard]] bool calcglfx(tmoredb& m, const tglfxinput& in);
// "本期系列共有N条;下期系列共有P条"
std::string glfxlabel(const tglfxtable& t);

// 取值 of indicator row k (0..2): the formula (blanks removed) and its range over every
// working draw. "请先选择指标" or "公式有误" and false.
[[nodiscard]] bool glfxqzrange(tmoredb& m, const std::string& edit, std::string& formula, int32_t& min, int32_t& max);
// The picked values become the row's list; the text for its edit ("v  " each).
std::string setglfxqz(tmoredb& m, int32_t k, const std::vector<int32_t>& values);

// 双击 on column col: the column's series in place of the working draws (issue, numbers and
// the column's value in field 23). False, with nothing changed, for the issue columns, a
// column out of range or a block without rows. caption := the column's header.
[[nodiscard]] bool glfxdetail(tmoredb& m, int32_t col, std::string& caption);

// 导出下期系列开奖数据: per next-series draw its issue and the six cells after it (seven with
// withspec), as the grid shows them, each followed by a blank.
std::vector<std::string> glfxexportlines(const tmoredb& m, bool withspec);

// ---- association statistics (关联统计, Tf_gltj.compute)

struct tgltjinput {
    std::array<int32_t, 13> group; // position k >= 1: the number wanted, -1 for any
    bool unordered = false;
    int32_t issuetail = -1;
    int32_t from = 0, to = 0; // issues
    int32_t next = 1;         // draws counted after each match
    int32_t d = 1;            // first counted draw: 0 the match itself
    bool bysort = false;      // 按次数排序

    tgltjinput() { group.fill(-1); }
};
// The group the association tab hands over; nullopt after a message when a text is no number.
[[nodiscard]] std::optional<tgltjinput> gltjfromglfx(tpublic& pub, const tglfxinput& in);
// The memo's three lines; nullopt when `to` is no working issue (the memo stays).
[[nodiscard]] std::optional<std::vector<std::string>> gltjcompute(tpublic& pub, const tgltjinput& in);

// ---- pair co-occurrence table (相生相克)

struct txsxkinput {
    bool self = false;          // 自定义 window, else the last nearqs draws
    std::string nearqs = "100"; // a number or "所有"
    std::string from, to;       // issues of the custom window
    std::string xs = "22", xk = "14";
};

struct txsxkresult {
    int32_t zmin = 0, zmax = -1;
    int32_t xs = 0, xk = 0;
    std::vector<int32_t> counts; // (a - zmin) * size + (b - zmin)
    std::vector<std::string> xslist, xklist;

    int32_t size() const { return zmax - zmin + 1; }
    int32_t count(int32_t a, int32_t b) const
    {
        return counts[std::size_t(a - zmin) * std::size_t(size()) + std::size_t(b - zmin)];
    }
    // The grid of size + 1 rows and columns: numbers in row 0 and column 0, counts off the
    // diagonal.
    std::string text(int32_t row, int32_t col) const;
    tcolor background(int32_t row, int32_t col) const;
};
// Tf_moredb.calcxsxk; nullopt after a message when a text is no number. The cursor is put back.
[[nodiscard]] std::optional<txsxkresult> calcxsxk(tpublic& pub, const txsxkinput& in);
// The 近 box's window: all for "所有", else the whole number; nullopt after the conversion message.
[[nodiscard]] std::optional<int32_t> xsxknearqs(tnotifier& notifier, const std::string& text, int32_t all);
// "共N期" for the custom window; nullopt after the conversion message when an issue text (the
// from-issue first) is no number.
[[nodiscard]] std::optional<std::string> xsxkwindowlabel(tpublic& pub, const std::string& from, const std::string& to);

// ---- grouped charts (特性分布, 田野走势图)

struct ttxfbmode {
    const char* name;    // the radio button
    const char* caption;
    int32_t k;           // columns per position
    int32_t width;       // data column width
    int32_t penwidth;
    int32_t divisor;     // 0: 奇偶 or 质合 by their own rule
};
inline constexpr std::array<ttxfbmode, 10> txfb_modes = {{
    {"rb_txfb_wh", "尾号图", 10, 20, 1, 10},
    {"rb_txfb_jo", "奇偶", 2, 40, 2, 0},
    {"rb_txfb_zh", "质合", 2, 40, 2, 0},
    {"rb_txfb_c3ys", "除三余数", 3, 40, 2, 3},
    {"rb_txfb_c4ys", "除四余数", 4, 30, 2, 4},
    {"rb_txfb_c5ys", "除五余数", 5, 20, 2, 5},
    {"rb_txfb_c6ys", "除六余数", 6, 20, 2, 6},
    {"rb_txfb_c7ys", "除七余数", 7, 20, 2, 7},
    {"rb_txfb_c8ys", "除八余数", 8, 20, 2, 8},
    {"rb_txfb_c9ys", "除九余数", 9, 20, 2, 9},
}};
constexpr int32_t txfb_jo = 1, txfb_zh = 2;

// The column of number v in a mode's group, and the text of column j.
int32_t txfbcolumn(int32_t mode, int32_t v);
std::string txfblabel(int32_t mode, int32_t j);

// drawtxfb_wh / drawtxfb_jozh / drawtxfb_ys without the painting: the whole grid for an
// image of width x height pixels, the visible draws from toprow (or the last ones), the
// pick row and the links.
void filltxfb(tmoredb& m, int32_t mode, int32_t width, int32_t height);
// drawtyzsd without the painting: the matrix of tyzsd_jz, tails with wh.
void filltyzsd(tmoredb& m, bool wh, int32_t width, int32_t height);

// A mouse press on screen cell `at`: outside the pick row it selects the draw; on the pick
// row (left button) it picks or unpicks the cell in its group. textpicks: the pick carries
// the column's label (特性分布, mode given) and is undone by its text; otherwise by its tag.
// True when the chart must be filled again.
bool groupedmousedown(tgroupedchart& ch, const tcellref& at, bool left, int32_t mode);
// 清除选号区.
void clearpicks(tgroupedchart& ch);
// The vertical bar's position: the draw shown first (no change out of 1..record count).
bool groupedscroll(tgroupedchart& ch, tpublic& pub, int32_t position);
// The horizontal bar's maximum for an image width.
int32_t groupedhmax(const t_s_grid& g, int32_t imagewidth);

// ---- field-trend styles and matrices

// The style names: created with "田野走势图1".."田野走势图10" when missing or empty. A file
// that cannot be read is reported; the defaults are used without writing it. Every line is
// kept; a list longer than its selector shows (shownlist_maxitems) is said so.
std::vector<std::string> loadtyzsdstyles(tpublic& pub);
[[nodiscard]] bool savetyzsdstyles(tpublic& pub, const std::vector<std::string>& styles);
// "save/mb_tyd<k>.jz"
std::string tyzsdstylefile(int32_t k);
// The style change handler's file part: the matrix of style k, its file created with the
// default when missing. A file that cannot be read or is wrong is reported and the matrix
// stays as it was (false).
[[nodiscard]] bool loadtyzsdstyle(tmoredb& m, int32_t k);
// The matrix editor's boxes (box c*10 + r) after 确定: the style renamed, the style list and
// the style's file written in two-digit form. A box that is no number is reported and
// nothing is written (false); a style list that could not be written (reported) ends it
// there, the style keeping the name the list holds (false).
struct tjzboxes {
    std::string name;
    int32_t cols = 6, rows = 6;
    std::array<std::string, jz_maxside * jz_maxside> boxes;
};
// The message for the first box of the matrix, row by row, that is neither "空" nor digits (an
// empty box is 0); empty when every box is fine. The editor's 确定 asks it before it closes.
[[nodiscard]] std::string jzboxesfault(const tjzboxes& ed);
[[nodiscard]] bool modifytyzsdstyle(tmoredb& m, int32_t k, const tjzboxes& ed);
// The editor's boxes for the matrix in use ("空" for an empty cell).
tjzboxes tyzsdboxes(const tmoredb& m);
// 另存为: the matrix in plain decimals under a name (".jz" appended unless it holds it).
[[nodiscard]] bool savetyzsdas(tmoredb& m, const std::string& name);
// 载入: the whole matrix read and checked, then written as style k's file (name, counts and
// the matrix in plain decimals, one row a line) under the file's name and the style list
// rewritten; a wrong or short file is reported ("矩阵文件有误：" + name), nothing changes. A
// style list that could not be written (reported) leaves the style its old name; the
// matrix, written before it, stays.
[[nodiscard]] bool loadtyzsdfrom(tmoredb& m, int32_t k, const std::string& path);

// ---- the page

