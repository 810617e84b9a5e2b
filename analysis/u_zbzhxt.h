#pragma once
// 形态走势 and 形态图表 without their windows: the shape formula of two or three indicators,
// the state names and the legend of a shape kind, the rows of the shape table with the
// colour class of each symbol, and a shape condition handed to the number-group page.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct tpublic;

constexpr int32_t xt_kindcount = 39;   // kinds 0..38
constexpr int32_t xt_featurekinds = 22; // 0..21: eleven features, 单选 even, 组选 odd

struct txtradio {
    const char* name;
    const char* caption;
};
// The radios of kinds 0..21, in kind order.
extern const std::array<txtradio, xt_featurekinds> xt_radios;
// The items of 更多组合指标, kind 22 + index.
inline constexpr std::array<const char*, 17> xt_morekinds = {
    "负1D", "位积和", "AC值", "遗传值", "码距值", "跨度值", "平均值", "最大数", "中间数",
    "最小数", "和值", "和尾", "同位奇偶遗传", "同位质合遗传", "同位012路遗传", "同位尾数大小遗传", "同位重号个数"};
// The eleven shape columns of the table: 单选 kinds 0, 2 .. 20.
inline constexpr std::array<const char*, 11> xt_columns = {"奇偶", "质合", "尾的大小", "尾的大中小", "012路", "复隔中",
                                                           "邻孤传", "阴阳", "升降", "升平降", "上下平"};

// e_2zbxt(c1,c2,kind) or e_3zbxt(c1,c2,c3,kind).
std::string zbzhxt_formula(const std::vector<std::string>& codes, bool three, int32_t kind);
// The state names of kind 0..21 for two or three indicators; none for 22..38.
std::vector<std::string> xt_statenames(int32_t kind, bool three);
// The states as the value dialog lists them: "<n>=  <name>".
std::vector<std::string> xt_stateitems(int32_t kind, bool three);
// The legend: "      <n>=  <name>" for every state, on one line.
std::string zbzhxt_legend(int32_t kind, bool three);

// ---- shape table

class tzhxtdb;

// The table over the working draws of the issue range fromtext..totext (the frame's range
// check; a start after the end gives |to − from + 1| rows from the start on). The rows are
// set up first and filled from the start issue to the end of the range or of workdm; rows
// past the last draw stay empty. The codes are compiled before any row is filled:
// "第一个公式有误" .. "第三个公式有误" ends the command with the rows empty. The cursor of
// workdm is put back. The session's end (equit) stops the walk at its next draw: false,
// with only the header, and nothing said.
[[nodiscard]] bool fillzhxtdb(tpublic& pub, const std::vector<std::string>& codes, bool three, std::string_view fromtext,
                std::string_view totext, tzhxtdb& table);

// The values behind the cells, one row of numbers per draw: a cell's text is made when the
// grid paints it, so a history of a million draws makes no string per cell in advance.
class tzhxtdb {
public:
    int32_t fixed = 0; // 4 with two indicators, 5 with three

    // Row 0 is the header; 0 rows when the range was refused. Rows past the filled ones are
    // empty.
    int32_t rowcount() const { return header_ ? 1 + drawrows() + blank_ : 0; }
    int32_t columncount() const { return fixed + int32_t(xt_columns.size()); }
    int32_t drawrows() const { return stride_ > 0 ? int32_t(values_.size() / std::size_t(stride_)) : 0; }
    // The cell's text: the header's caption, the issue ("预测区" for the forecast row), the
    // numbers, an indicator value, or the state name of a shape value.
    std::string cell(int32_t row, int32_t column) const;

private:
    friend bool fillzhxtdb(tpublic&, const std::vector<std::string>&, bool, std::string_view, std::string_view,
                           tzhxtdb&);
    bool header_ = false;
    int32_t zcount_ = 0, fcount_ = 0, stride_ = 0;
    int32_t blank_ = 0; // empty rows after the filled ones
    std::vector<int32_t> values_; // per row: issue, main and special numbers, indicators, shapes
    std::array<std::vector<std::string>, xt_columns.size()> names_;
};

// The symbols of a state name, one character each.
std::vector<std::string> xt_symbols(std::string_view name);
// The colour class of each symbol (the frame's tz_symbols classes): 0 blue, 1 green, 2 red.
std::vector<int32_t> xt_symbolclasses(std::string_view name);
// The kind of a table column: 2j for shape column j, -1 for any other column.
int32_t zhxtdb_columnkind(int32_t column, bool three);

// ---- shape condition

// The line 自定义指标 shows for the row: name, "  容错" when set, "  取值: ", each value
// followed by two blanks.
std::string xt_condline(const std::string& name, const std::vector<int32_t>& values, bool tolerance);
// Appends the row to selfzb_list through the tables' one append routine, shows its line
// on the number-group page with 自定义指标 in front, and confirms. A full table is refused
// with its message and nothing is added.
[[nodiscard]] bool xt_addcond(tpublic& pub, const std::string& name, const std::string& formula, const std::vector<int32_t>& values,
                bool tolerance);
