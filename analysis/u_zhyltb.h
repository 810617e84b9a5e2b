#pragma once
// The number omission table of the 遗漏图表 tab: per main number of the kind a column
// that shows, row by row over a range of working draws, the number when drawn and its
// omission otherwise, with six rows of statistics at the foot; the number order, the
// bands that shade the columns and the display filter.
#include "u_public.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The items of the table's boxes.
inline constexpr const char* zhyltb_specshow[] = {"显示全部", "显示奇数号", "显示偶数号", "显示质数号",
                                                  "显示合数号", "显示0路号",  "显示1路号",  "显示2路号"};
constexpr int zhyltb_fqfirst = 2, zhyltb_fqlast = 15; // the zone counts listed
// A typed zone count may go up to this: the zones are searched for every column on a fill.
constexpr int32_t zhyltb_fqmax = 99;
constexpr int zhyltb_sortcount = 21;                 // 常规顺序, 按质合, 按奇偶, 按除3..20余数
std::string zhyltb_sortcaption(int index);

inline constexpr const char* zhyltb_footrows[] = {"选号区", "出现次数", "最大遗漏", "平均遗漏", "上次遗漏", "本次遗漏"};

struct tzhyltb_stat {
    int32_t cs = 0;     // occurrences in the range
    int32_t maxyl = -1; // largest completed omission
    int32_t sumyl = 0;  // their sum, then their average
    int32_t lastyl = 0; // the omission that ended at the latest occurrence
};

// One fill of the table. Columns c = 1..n; draw rows r = 1..rows.
struct tzhyltb {
    int32_t n = 0;
    int32_t rows = 0;
    std::vector<int32_t> order;        // [c] the number of column c
    std::vector<int32_t> band;         // [c] its band from 1: zone or group
    std::vector<int32_t> records;      // [r] the workdm record of row r
    std::vector<int32_t> cells;        // (r - 1) * n + c - 1: 0 drawn, else the omission
    std::vector<tzhyltb_stat> stats;   // [c]
    std::vector<int32_t> current;      // [c] 本次遗漏

    int32_t cell(int32_t r, int32_t c) const { return cells[std::size_t(r - 1) * n + c - 1]; }
};

// The table's settings as its boxes give them.
struct tzhyltb_set {
    int32_t from = 0, to = 0; // record numbers, from <= to
    int sortmode = 0;         // item of 按类型排序 (the grouping mode)
    int32_t fq = 3;           // zone count of 常规顺序 (1..zhyltb_fqmax)
};

// The zone count a committed text of 常规顺序分区 names: a whole number from 1 to
// zhyltb_fqmax. Any other text is refused with the conversion message in message.
std::optional<int32_t> zhyltb_fqcount(std::string_view text, std::string& message);

// Fills the table in one pass over the range; the workdm cursor is kept.
void fill_zhyltb(tpublic& pub, const tzhyltb_set& set, tzhyltb& table);

// Column 0 of a draw row: the issue, or "预测区" for the forecast row.
std::string zhyltb_issuetext(int32_t issue);
// The main numbers of a draw row in drawn order, each in two digits and a blank.
std::string zhyltb_drawtext(const tpublic& pub, int32_t record);

// The item of 按类型显示 that a text names, -1 for a typed text that is none of them.
int zhyltb_specshowitem(std::string_view text);
// Whether the display filter (item of 按类型显示, -1 none) admits number v.
[[nodiscard]] bool zhyltb_admits(int specshow, int32_t v);
