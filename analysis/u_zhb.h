#pragma once
// 转换法杀值 without its window. A conversion of a series gives, at each draw, how many
// different values the series took since that draw's value last occurred: the value's place
// in a move-to-front list of the series (the list's length for a new value). Applied 200
// times in a row it gives the conversion table; the lists as they stand after a row tell,
// for every candidate indicator value, the conversions the next row would get, which is
// what the corresponding values and the kill values look up.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

constexpr int32_t zhb_levels = 200;
constexpr int32_t zhb_maxvalue = 1000; // indicator values must lie in 0..1000
constexpr int32_t zhb_none = -1;

// Entry 0 the indicator value, entry k conversion k.
using tzhbrow = std::array<int32_t, zhb_levels + 1>;

// One level's move-to-front list: the values most recent first.
class tzhbmtf {
public:
    // The value's place, the list's length when absent.
    int32_t position(int32_t v) const;
    // The place before the value moves to the front.
    int32_t use(int32_t v);
    int32_t size() const { return static_cast<int32_t>(list_.size()); }
    const std::vector<int32_t>& values() const { return list_; }

private:
    std::vector<int32_t> list_;
    std::vector<int32_t> pos_; // value -> place, -1 absent
};

using tzhblists = std::array<tzhbmtf, zhb_levels>; // level k's list is lists[k - 1]

// Feeds one row's value through the lists of levels 1..levels, writing its conversions.
void zhb_feed(tzhblists& lists, tzhbrow& row, int32_t levels = zhb_levels);
// The table of a series, one row per value.
std::vector<tzhbrow> zhb_table(std::span<const int32_t> values);

// For the row after the lists: the smallest indicator value 0..1000 whose conversion at each
// level 1..maxlevel is w.
class tzhbnext {
public:
    tzhbnext(const tzhblists& lists, int32_t maxlevel);
    // Level 0 is the value itself; zhb_none when no value 0..1000 gives w.
    int32_t value(int32_t level, int32_t w) const;

private:
    std::vector<std::vector<int32_t>> first_; // [level][w]
};

// The lists after the first count rows of the table.
tzhbnext zhb_nextafter(const std::vector<tzhbrow>& table, int32_t count, int32_t maxlevel);

// Whether every value fits the conversion; the message of the first value that does not.
[[nodiscard]] std::optional<std::string> zhb_rangeerror(std::span<const int32_t> values);

// ---- 计算对应值

// For column n (0 the indicator, k conversion k) and the draws before the chosen one (the
// first count rows): each value of the column's range with the first indicator value that
// gives it, as "v（x）  ".
std::string zhb_dyztext(const std::vector<tzhbrow>& table, int32_t n, int32_t count);
// The memo's heading.
std::string zhb_dyzheading(int32_t n, const std::string& name, const std::string& issuetext);
// The indicator values of chosen column values (column 0 keeps them); a value no indicator
// value gives is left out.
std::vector<int32_t> zhb_tovalues(const std::vector<tzhbrow>& table, int32_t n, int32_t count,
                                  const std::vector<int32_t>& chosen);
// The smallest and largest value of column n over the table.
std::pair<int32_t, int32_t> zhb_columnrange(const std::vector<tzhbrow>& table, int32_t n);

// ---- 导出指定列

// The grid's heading line ("期数    转换1"; the indicator's name heads column 0) and one
// line per row: the issue text, four blanks, the column's value.
std::vector<std::string> zhb_exportlines(const std::vector<tzhbrow>& table, const std::vector<std::string>& issues,
                                         int32_t n, const std::string& zbname);
// 指标值 for 0, 转换k for k.
std::string zhb_columnname(int32_t n);

// ---- 转换法杀值

struct tzhbcriteria {
    bool repeat = true;
    int32_t repeatcount = 2; // R
    bool step = true;
    int32_t stepcount = 2; // S
};

// Row k (1..P) of the kill grid's judgement columns: the kills made at shown draw k, shown
// in grid row k + 1 and judged against the next draw (the last is the forecast).
struct tzhbkillrow {
    std::string kills;     // 绝杀：..，普杀：..
    std::string positions; // 绝杀位置：..,普杀位置：..
    bool correct = false;  // judged rows only
};

struct tzhbkills {
    std::vector<tzhbkillrow> rows; // P rows
    int32_t correct = 0;
    std::string accuracy; // "n%", empty without a judged row
};

// Kill values of the last P draws of the table over levels from..to.
tzhbkills zhb_kills(const std::vector<tzhbrow>& table, int32_t from, int32_t to, int32_t shown,
                    const tzhbcriteria& criteria);

// ---- texts of the two grids and the hand-over

struct tdraw_rec;
struct tselfzbnode;
// 开奖号 of the table: each main number in two digits and a blank, then "-" and the special
// numbers alike.
std::string zhb_numbertext(const tdraw_rec& draw, int32_t zcount, int32_t fcount);
// The kill grid's numbers: in two digits joined by two blanks (special: from field zcount + 1).
std::string zhb_killnumbers(const tdraw_rec& draw, int32_t from, int32_t count);
// The condition list's line of a row: name, 容错, 取值 and the values.
std::string zhb_selfzbline(const tselfzbnode& row);
