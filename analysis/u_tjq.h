#pragma once
// 统计区 without its widgets: every number group that can stand at up to six chosen ranking
// positions, its fourteen statistics over a range of working draws, the grid's rows and how
// a header click, a sort and 查找组号 change them.
//
// The values are kept per column as integers (the two-decimal columns in hundredths) and
// turned into text only when a cell is shown. A run finds each draw's groups in one pass
// over the range; a sort gives the order of the page's exchange sort without its quadratic
// walk. The plain forms of both (tjq_walkstats, tjq_exchangesort) are kept as the measure
// the fast ones must equal.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct tpublic;
class t_s_dm;

constexpr int tjq_colcount = 14;
constexpr int tjq_positioncount = 10;
constexpr int tjq_maxpositions = 6;
constexpr int32_t tjq_askrows = 1000; // a grid with more data rows asks before it sorts
constexpr int tjq_groupcol = 1;       // 组号, the one column compared as text

inline constexpr std::array<const char*, tjq_colcount> tjq_headers = {
    "序号",     "组号",     "出现次数",     "最大连出次数",   "连出总期数",     "连出遗漏", "当前遗漏",
    "上期遗漏", "最大遗漏", "近两期遗漏差", "近两期平均遗漏", "近三期平均遗漏", "平均遗漏", "欲出几率"};
// Columns written with two decimals (kept in hundredths).
inline constexpr std::array<bool, tjq_colcount> tjq_twodecimals = {false, false, false, false, false,
                                                                   false, false, false, false, false,
                                                                   true,  true,  true,  true};
inline constexpr std::array<const char*, tjq_positioncount> tjq_positionnames = {
    "冠军", "亚军", "季军", "第四名", "第五名", "第六名", "第七名", "第八名", "第九名", "第十名"};
inline constexpr std::array<const char*, 18> tjq_nearitems = {"5",   "10",  "15",  "20",  "25",  "30",
                                                              "40",  "50",  "60",  "70",  "80",  "90",
                                                              "100", "150", "200", "250", "300", "所有"};

inline constexpr char tjq_toomany[] = "选择要组号的位置个数不能大于六个，请重新选择！";
inline constexpr char tjq_askmsg[] = "由于组号的数据量比较大，排序比较耗时，是否继续进行排序操作？";
inline constexpr char tjq_notfound[] = "查不到指定组号的统计结果！";
inline constexpr char tjq_waitrun[] = "正在查询中，请稍候...";
inline constexpr char tjq_waitsort[] = "正在排序中，请稍候...";
inline constexpr char tjq_findcaption[] = "查找";
inline constexpr char tjq_findprompt[] = "查找指定组号的统计情况（号码间以逗号间隔）：";

using tjqgroup = std::array<uint8_t, tjq_maxpositions>; // numbers 0..k-1 used

// ---- groups

// Every group of k numbers (1..6) in the page's order: 直选 the ordered k-tuples of distinct
// numbers 1..10 in lexicographic order, 组选 the ascending k-subsets in lexicographic order.
// None for k outside 1..6.
std::vector<tjqgroup> tjq_groups(int k, bool zx);
// The place of a group in that order (0-based); the group must be one of it.
int32_t tjq_rank(const tjqgroup& g, int k, bool zx);
// The numbers two-digit, joined by ",": "01,05,10".
std::string tjq_grouptext(const tjqgroup& g, int k);

// ---- one run

// What the walk over a range keeps for one group.
struct ttjqwalk {
    int32_t count = 0;    // holding draws
    int32_t maxrun = 0;   // longest run of holding draws
    int32_t runpairs = 0; // holding draws whose later neighbour holds too
    int32_t pairyl = 0;   // draws after the later draw of the newest such pair, or the range length
    int32_t seg1 = 0, seg2 = 0, seg3 = 0, maxseg = 0; // omission segments from the newest back
};

// Columns 2..13 of a group's row from its walk over len draws (two-decimal columns in
// hundredths, halves to even; 平均遗漏 in single precision; 0/0 written as 0).
std::array<int64_t, tjq_colcount> tjq_values(const ttjqwalk& w, int32_t len);

struct ttjqresult {
    int k = 0;
    bool zx = false;
    int32_t len = 0; // draws in the range
    std::vector<tjqgroup> groups;
    // Per column, per group. Column 0 is the running number, column 1 the group's place in
    // the order, which is also the order of its text (two-digit numbers, one length).
    std::array<std::vector<int64_t>, tjq_colcount> values;

    int32_t groupcount() const { return static_cast<int32_t>(groups.size()); }
    std::string text(int col, int32_t group) const;
};

// The statistics of every group over records first..last of dm at the given positions
// (1..10, ascending), found in one pass over the range. The cursor is not moved.
ttjqresult tjq_stats(const t_s_dm& dm, int32_t first, int32_t last, std::span<const int> positions, bool zx);
// The same by walking the range once per group from its last draw back to its first with
// the cursor, which ends on the last record of the range.
ttjqresult tjq_walkstats(t_s_dm& dm, int32_t first, int32_t last, std::span<const int> positions, bool zx);

// ---- sorting

// The order an exchange sort leaves the rows in: for each row i, every later row j whose key
// is smaller than row i's is exchanged with it. keys are in row order; the result lists
// the rows (0-based indexes into keys) in their new order. Equal keys are not exchanged,
// yet they move when a smaller key passes them: only the rows whose keys are not above a
// key decide how its ties end up, which lets one ascending sweep settle each key.
std::vector<int32_t> tjq_exchangeorder(std::span<const int64_t> keys);
// The exchange sort itself, row by row (quadratic).
std::vector<int32_t> tjq_exchangesort(std::span<const int64_t> keys);

// ---- the range

// The last N draws, or the draws from one issue to another.
struct ttjqrange {
    bool self = false;
    int32_t nearqs = 0;
    std::string fromissue, toissue; // as the pickers hold them
};
// N of the combo's text: a whole number or "所有" (every draw), within 1..count.
[[nodiscard]] std::optional<int32_t> tjq_nearcount(std::string_view text, int32_t count);
// "共" + n + "期".
std::string tjq_qstext(int32_t n);
// The draws between two issues as the label counts them: record of the end − record of the
// start + 1; nullopt when either is no working draw's issue.
[[nodiscard]] std::optional<int32_t> tjq_selfqs(t_s_dm& dm, std::string_view fromissue, std::string_view toissue);

// ---- the play way's positions

struct ttjqposition {
    bool enabled = true;
    bool ticked = false;
};
// The position boxes for the play way's position text.
std::array<ttjqposition, tjq_positioncount> tjq_positionstates(std::string_view site);

// ---- the page

class ttjq {
public:
    explicit ttjq(tpublic& pub) : pub_(pub) {}

    // 开始查询: the range first (a wrong one is reported and the grid stays), then the grid
    // is emptied; more than six ticked positions are reported; otherwise every group's row.
    // The workdm cursor ends on the last record of the range. False when reported.
    [[nodiscard]] bool tjgroups(const std::array<bool, tjq_positioncount>& ticked, bool zx, const ttjqrange& range);

    // The grid's data rows, 1-based as the grid counts them below its header.
    int32_t rowcount() const { return static_cast<int32_t>(rows_.size()); }
    int32_t group(int32_t row) const { return rows_[static_cast<std::size_t>(row - 1)]; }
    std::string cell(int col, int32_t row) const;
    const ttjqresult& result() const { return result_; }

    // A left click on a column header: asks first for more than 1000 rows; sorts descending
    // when the last sort was this column ascending, else ascending; the sort state follows
    // the click even when the user said No. True when the rows changed.
    bool headerclick(int col);
    // Sorts the data rows by a column; false when the column is outside the grid.
    bool sortcol(bool text, bool descending, int col);
    // Exchanges two data rows; false when they are equal or outside the grid.
    bool swaprows(int32_t a, int32_t b);
    // 查找组号 with the dialog's text: the row whose 组号 equals the trimmed text becomes the
    // only row; otherwise reported and nothing changes. True when found.
    [[nodiscard]] bool findzh(const std::string& text);

    // The column of the last ascending sort, or its negative after a descending one.
    int32_t tjq_sortcol = -1;

private:
    [[nodiscard]] bool resolverange(const ttjqrange& range, int32_t& first, int32_t& last);

    tpublic& pub_;
    ttjqresult result_;
    std::vector<int32_t> rows_; // the group of each data row
    bool ran_ = false;          // the grid has been reset by a run at least once
};
