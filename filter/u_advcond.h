#pragma once
// The advanced rows of three-digit games (数据类型, 定位匹配, 自由匹配, 二码过滤): the row
// texts and formula pieces each dialog builds, the row list with its tolerance (本级容错)
// composed into the display text cond_text and the formula cond_gs, the parsing of both
// when a dialog shows, the .fsf files, and the value lists and rules of the dialogs.
#include "u_partload.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class tnotifier;

// The four kinds with a dialog, by the kind text of their row; -1 for any other kind.
enum class tadvkind { datastyle, dwpp, zypp, twom };
inline constexpr std::array<const char*, 4> advkindnames = {"数据类型", "定位匹配", "自由匹配", "二码过滤"};
int32_t advkindindex(const std::string& kind);

// One condition row: its text (ends with ";") and its formula piece.
struct tadvrow {
    std::string text;
    std::string piece;
};

// ---- rows of each kind (counts and values as ticked, ascending)

// 数据类型: style index 0..4, the ticked values as 1-based positions in the style's list.
struct tdatastyle {
    const char* name;
    std::vector<const char*> values;
};
const std::vector<tdatastyle>& datastyles();
tadvrow datastylerow(bool retain, int32_t style, const std::vector<int32_t>& positions);
// 定位匹配: the three digit boxes (blanks dropped); the formula takes the digits 0..9 found.
tadvrow dwpprow(bool retain, std::string bai, std::string shi, std::string ge, const std::vector<int32_t>& counts);
// 自由匹配: notlj for 不累加; the ticked digits.
tadvrow zypprow(bool retain, bool notlj, const std::vector<int32_t>& digits, const std::vector<int32_t>& counts);
// 二码过滤: style 0..3, the ticked pair texts.
tadvrow twomrow(int32_t style, const std::vector<std::string>& pairs, const std::vector<int32_t>& counts);

// 导入文件: one row per line of a result file, blanks dropped. 定位匹配 takes the first three
// characters and skips shorter lines; 自由匹配 takes the whole line and skips empty ones.
std::vector<tadvrow> dwppimport(const std::vector<std::string>& lines, bool retain, const std::vector<int32_t>& counts);
std::vector<tadvrow> zyppimport(const std::vector<std::string>& lines, bool retain, bool notlj,
                                const std::vector<int32_t>& counts);

// ---- loading a selected row back into the editor

struct tadvedit {
    bool retain = true;
    int32_t style = -1;             // 数据类型 (by name), 二码过滤
    std::vector<std::string> boxes; // 定位匹配: 百位, 十位, 个位
    bool notlj = false;             // 自由匹配
    std::string values;             // the text the values are looked up in
    std::vector<int32_t> counts;
};
tadvedit parseadvrow(tadvkind kind, const std::string& row);

// ---- value lists and rules

// 二码过滤: "00".."99", or for 组选二码 (style 3) the 55 pairs without a falling digit.
std::vector<std::string> twompairs(int32_t style);
std::vector<int32_t> twomcounts(int32_t style);
// 匹配选择: '*' every pair, a digit the pairs holding it.
bool twommatch(const std::string& pair, char choice);
// 尾数 selection names, and whether unit digit u belongs to one; "选号" is no rule.
inline constexpr std::array<const char*, 15> twomtailrules = {"选号", "奇数", "偶数", "质数", "合数", "大数", "小数", "阴码",
                                                            "阳码", "0路", "1路", "2路", "大号", "中号", "小号"};
bool twomtail(const std::string& rule, int32_t u);
// 定位匹配 反选: the digits 0..9 the box does not hold, ascending.
std::string dwppreverse(const std::string& box);

// ---- 过滤助手 of each dialog: formula and caption (also the indicator-name text)
std::string datastyleformula(int32_t style);
std::string datastylecaption(int32_t style);
std::string dwppformula(const std::string& bai, const std::string& shi, const std::string& ge);
std::string dwppcaption(const std::string& bai, const std::string& shi, const std::string& ge);
std::string zyppformula(bool notlj, const std::vector<int32_t>& digits);
std::string zyppcaption(bool notlj, const std::vector<int32_t>& digits);
std::string twomformula(int32_t style, const std::vector<std::string>& pairs);
std::string twomcaption(int32_t style, const std::vector<std::string>& pairs);

// ---- the row list of a dialog

class tadvlist {
public:
    std::vector<std::string> rows; // ListBox1
    std::vector<std::string> row_gs;
    int32_t itemindex = -1; // the selected row, -1 none
    bool cb_rc = false;
    std::string e_rc_from = "0", e_rc_to = "0";
    std::string l_total = "0/0";

    // cond_text and cond_gs from the list (both empty for an empty list).
    std::string cond_text() const;
    std::string cond_gs() const;
    // The parsing on show: the tolerance and rows from cond_text, one piece per row from
    // cond_gs (missing ones empty, extra ones dropped). The label stays.
    void show(const std::string& cond_text, const std::string& cond_gs);

    void add(const tadvrow& row);
    // false when no row is selected (the caller shows its message).
    [[nodiscard]] bool replace(const tadvrow& row);
    // The selection afterwards, -1 none.
    int32_t remove();
    void clear();
    void select(int32_t index);
    // Closing the dialog in any way.
    void close() { row_gs.clear(); }

    // .fsf files: written GBK, CRLF, atomically. A load clears the list and reads on until
    // the file ends early or its count is no number: what was read before stays, and the
    // message says where it stopped (partial; none when nothing changed).
    [[nodiscard]] bool savefsf(const std::string& path, tnotifier& notifier) const;
    [[nodiscard]] tpartload loadfsf(const std::string& path, tnotifier& notifier);

private:
    void label(int32_t index);
};

// The pieces of a combine_cond formula before its range: cut at "," outside parentheses.
std::vector<std::string> advpieces(const std::string& cond_gs);
