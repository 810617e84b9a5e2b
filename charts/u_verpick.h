#pragma once
// The vertical chart's pick row and column exports without the window: a click on a draw
// row or on the pick row 选号区, the recolouring of distribution picks, and what 转至过滤,
// 指标剖析, 查看指标代码 and the workbook export make of a chart column.
#include "u_selfcond.h"
#include "u_vergrid.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What a left click did.
struct tpickresult {
    bool repaint = false;
    bool trendpick = false; // a trend value was picked: the window may show
    bool unpicked = false;  // a pick was taken away: the window may close
};

// "<chart name>之" when a chart node is selected in the tree, else empty.
std::string chartprefix(const tverzsd& v, bool chartnode);

// A click with button left (true) or another button on grid cell (c, r) of the last
// painting. A draw row selects its draw; a left click on the pick row picks or unpicks
// (window may be null). unpicking runs as soon as a pick is taken away, before its column is
// recoloured (the pick-to-filter window closes first).
tpickresult verclick(tverzsd& v, int32_t c, int32_t r, bool left, const std::string& prefix, txhqtogl* window,
                     const std::function<void()>& unpicking = {});
// Recolours the picks of distribution column i and sets the distribution selection from
// them; false after "函数指标有误!" when its colour formula does not compile.
[[nodiscard]] bool recolourpicks(tverzsd& v, int32_t i);

// ---- column exports

// The condition of chart column i with grid column c under the popup point.
struct tcolcond {
    std::string formula;
    std::string name;     // caption and suffix
    std::string prefixed; // the chart-prefixed name
};
tcolcond columncondition(const tverzsd& v, int32_t i, int32_t c, const std::string& prefix);

// Kinds that are no indicator for 指标剖析 and 查看指标代码.
bool isnotindicator(const titem_data_info& item);
constexpr char ver_notindicator[] = "空列、分布图或列表图都不是指标!";
constexpr char ver_nolistcond[] = "列表图暂不支持形成过滤条件。";

// The value chooser's items of a value condition; toomany when the values would be more
// than a condition holds.
enum class tvaluechoice : uint8_t { items, filterpage, none, toomany };
tvaluechoice valueitems(const titem_data_info& item, std::vector<std::string>& items);
// The values of the checked items: their indexes when the first item holds "=", else their
// texts as integers.
std::vector<int32_t> checkedvalues(const std::vector<std::string>& items, const std::vector<int32_t>& checked);

// The table a value condition of formula goes to: 0 selfzb_list, 1 lhselfzb_list, 2
// fqselfzb_list.
int32_t conditiontable(const tpublic& pub, const std::string& formula);
// Appends the row through the filter's one append routine and adds line to the table's list
// as it stands (the list is not rebuilt); false after its message.
[[nodiscard]] bool appendcondition(tpublic& pub, int32_t table, tselfzbnode row, const std::string& line);
// The list line of a value condition and the message after it.
std::string valuelisttext(const tselfzbnode& row);
std::string valueconditionmessage(tpublic& pub, int32_t table, const std::string& listtext);

// The hit-count dialog's lists for a distribution column; false after a message when the
// column has more numbers than a condition takes.
[[nodiscard]] bool hitcountinput(const titem_data_info& item, const std::string& prefix, thitcountpick& pick, tnotifier& notifier);
// The list line of a hit-count condition.
std::string hitlisttext(const tselfzbnode& row);

// 查看指标代码's label.
std::string codelabel(const tcolcond& cond);

// 转至过滤 of chart column i, grid column c: a hit-count condition for a distribution
// column, else a value condition through the chooser or the filter page's own export.
void ver_zq(tverzsd& v, int32_t i, int32_t c, const std::string& prefix, tchartlinks& links);

// ---- workbook export

// The sheet of an export: "期号" and the headers, then one row per working draw. The values
// are kept as numbers per column and made into text as each row is asked for, so that the
// sheet is never held as text.
struct tverexport {
    std::vector<std::string> header;
    std::vector<int32_t> issues;                   // per draw
    std::vector<titem_data_info> columns;          // those with values
    std::vector<std::vector<int32_t>> values;      // per column, per draw
    int32_t rows() const { return static_cast<int32_t>(issues.size()) + (header.empty() ? 0 : 1); }
    // Row r (0: the headers).
    std::vector<std::string> row(int32_t r) const;
};

// The sheet of the columns. Columns whose formula does not compile end the export there with
// a message (false), their header kept; 列表 and 空列 columns of an all-columns export are left
// out. The session's end stops it with an empty sheet and nothing said (false).
[[nodiscard]] bool exportcells(tpublic& pub, const std::vector<titem_data_info>& columns, bool all,
                               tverexport& sheet);
constexpr char ver_exportquestion[] =
    "如果想导出当前图表中所有的子图数据，请选“是”;如果只导出当前子图，请选“否”？";
