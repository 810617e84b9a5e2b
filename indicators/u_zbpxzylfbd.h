#pragma once
// 遗漏分布图表 of the indicator analysis window without widgets: per value of the range its
// occurrences and omissions over a stretch of draws, and the trend table of one row per
// draw and one column per value (a hit shows the value, the others count the draws since
// the value was last seen).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class t_s_dm;

// The widest range the table shows.
constexpr int32_t ylfbd_maxvalues = 200;
// The widest cell of 遗漏分布图表 and 特性图表: the grid's whole width (some 200 columns) stays
// far within the header's 32-bit length.
constexpr int32_t zbpxz_maxcellwidth = 1000;

// The refusal of a cell width outside 0..zbpxz_maxcellwidth; empty when it serves.
std::string cellwidthfault(int32_t width);
// The refusal of a zone count below 1 (0 divides the range by zero, fewer cut no zone);
// empty when it serves.
std::string ylfbdzonesfault(int32_t fq);
// The zone (1-based) of column k (1..v) when v columns are cut into fq >= 1 zones, each
// v div fq wide and the last v mod fq one wider.
int32_t ylfbdzone(int32_t k, int32_t fq, int32_t v);

struct tvaluestat {
    int32_t occurrences = 0;
    int32_t maxyl = -1; // -1 until the value occurs
    int32_t avgyl = 0;  // the sum of the omissions until the average is taken
    int32_t lastyl = 0;
};

// The records first..last of the draws with issues from..to (ascending issues): first is
// the first draw at or after from; a start after the end gives an empty stretch.
std::pair<int32_t, int32_t> ylfbdrecords(const t_s_dm& dm, int32_t fromissue, int32_t toissue);
// The records the table's data rows show: those of the range, or for a "to" before "from" as
// many draws from "from" on as the two lie apart.
std::pair<int32_t, int32_t> ylfbdtablerecords(const t_s_dm& dm, int32_t fromissue, int32_t toissue);

// The statistics of minvalue..maxvalue (index v - minvalue) over records first..last in
// one pass; a value outside the range counts nowhere. Empty for a range wider than the table.
std::vector<tvaluestat> calcvaluestats(const t_s_dm& dm, int field, int32_t minvalue, int32_t maxvalue,
                                       int32_t first, int32_t last);
// The draws strictly between the previous occurrence of v (not before first) and record at.
int32_t omitbefore(const t_s_dm& dm, int field, int32_t first, int32_t at, int32_t v);
// The same statistics by stepping back from every draw with omitbefore.
std::vector<tvaluestat> calcvaluestats_walk(const t_s_dm& dm, int field, int32_t minvalue, int32_t maxvalue,
                                            int32_t first, int32_t last);

// "按类型排序": 常规顺序 (0), 按质合 (1), 按奇偶 (2), 按除N余数 (N = 3..20).
std::vector<std::string> ylfbdsortitems();
// "按类型显示" items; whether value v is drawn under item.
std::vector<std::string> ylfbdshowitems();
bool ylfbdshown(int item, int32_t v);

constexpr int ylfbd_footrows = 6;
constexpr std::string_view ylfbd_foot[ylfbd_footrows] = {"选号区", "出现次数", "最大遗漏",
                                                          "平均遗漏", "上次遗漏", "本次遗漏"};

struct tylfbdtable {
    bool toowide = false;
    std::vector<int32_t> order; // the value of each value column
    std::vector<int32_t> zone;  // the colour zone (from 1) of each value column
    int32_t first = 1, last = 0; // the draws of the rows
    std::vector<int32_t> counters; // rows x columns; 0 in a hit cell
    std::vector<int32_t> hit;      // per row the hit column, -1 for none

    int32_t rows() const { return last >= first ? last - first + 1 : 0; }
    int32_t columns() const { return static_cast<int32_t>(order.size()); }
    int32_t counter(int32_t row, int32_t column) const
    {
        return counters[static_cast<std::size_t>(row) * order.size() + static_cast<std::size_t>(column)];
    }
};

// The table of records first..last in the column order of mode; zones of 常规顺序 are fq
// equal parts of the columns, otherwise the groups of the order.
tylfbdtable ylfbdtable(const t_s_dm& dm, int field, int32_t minvalue, int32_t maxvalue, int32_t first, int32_t last,
                       uint8_t mode, int32_t fq);

// A foot row's text in a value column (foot 0..5), from the statistics of minvalue..
std::string ylfbdfoottext(const tylfbdtable& t, std::span<const tvaluestat> stats, int32_t minvalue, int foot,
                          int32_t column);

// Column 1: the draw's numbers, "01 02 ..." for a lotto kind or digits run together, the
// special numbers after "- "; empty when the first number is -1.
std::string ylfbddrawtext(const t_s_dm& dm, int32_t recno, int zcount, int fcount, bool lotto);
