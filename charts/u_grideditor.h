#pragma once
// The chart editor and the class editor without their windows: a column built from the
// editor's controls, the rules that enable and clear the controls, the bulk additions,
// the value range of a code, the sub-chart file of one column and the class list.
#include "u_public.h"
#include "u_vergrid.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// 特征类型 items: item i is feature i + 1.
inline constexpr std::array<const char*, 11> tz_captions = {"奇偶", "质合", "尾的大小", "尾的阴阳", "升降", "012路",
                                                            "尾的大中小", "邻孤传", "复隔中", "升平降", "尾的冷温热"};
// Kind buttons: button k is gridtype k.
inline constexpr std::array<const char*, 6> gridtype_captions = {"数据单列", "走势图", "分布图", "列表", "分组图", "空列"};

constexpr char grideditor_noinstruction[] = "分布图或列表指令处不能为空!";
constexpr char grideditor_readfault[] = "读入窗体参数时出现错误！";
constexpr char grideditor_newchart[] = "自定义图表";

// The editor's controls as a column reads them.
struct tcolumnform {
    std::string title; // e_zb_mm
    std::string note;  // m_zb_note, lines joined by line breaks
    uint8_t gridtype = gt_trend;
    bool tz = false;   // 特征类型
    int32_t tzindex = 0; // the feature list's index, -1 when nothing is chosen
    bool szws = false; // 数值指定位数
    int32_t szwsdigits = 0;
    bool showcyli = false;
    bool vari_bgcolor = false;
    bool wz = false; // 用文字替换数值
    std::string wztext;
    std::string instruction; // e_fbd_param
};

// A list line of lb_grid: the caption and, with a feature, "（特征：<feature>）".
std::string gridlistline(const titem_data_info& item);

// The column addcolumn appends: code, title and range, the rest from the controls.
titem_data_info makecolumn(const tcolumnform& form, const std::string& code, int32_t upper, int32_t lower);
// Rewrites item from the controls as 修改确认 does: the instruction whatever the kind, the
// two line options kept.
void modifycolumn(titem_data_info& item, const tcolumnform& form, const std::string& code, int32_t upper,
                  int32_t lower);
// The controls as a click on the column sets them.
tcolumnform columnform(const titem_data_info& item);

// Whether chart has room for n more columns; a column needs a field of the draw records.
bool hasroom(const tgrid_item& chart, int32_t n);
// The refusal of a column past the last field.
std::string fullchartmessage();
// Appends a column unless the chart is full (the message then, false).
[[nodiscard]] bool addcolumn(tgrid_item& chart, titem_data_info item, tnotifier& notifier);
// The instruction a kind needs: 分布图 and 列表 always, 分组图 when groupneeds; false
// after the message when it is empty.
[[nodiscard]] bool checkinstruction(const std::string& instruction, uint8_t gridtype, bool groupneeds, tnotifier& notifier);

// Mask texts as integers; false after a message when one is no integer.
[[nodiscard]] bool readmasks(const std::string& upper, const std::string& lower, int32_t& up, int32_t& low, tnotifier& notifier);

// The smallest and largest value of a code over every working draw, compiled once; false
// when the text is no formula or its evaluation fails.
[[nodiscard]] bool coderange(tpublic& pub, const std::string& code, int32_t& upper, int32_t& lower);

// ---- enabling rules

enum teditctl : uint8_t {
    ec_tz, ec_tzlist, ec_szws, ec_szwslist, ec_wz, ec_wztext, ec_vari, ec_instr, ec_cyli, ec_from, ec_to, ec_zbjg,
    ec_nxzb, ec_title, ec_count
};
struct tctlstate {
    bool enabled = true;
    bool checked = false;
    std::string text;
};
using teditorstate = std::array<tctlstate, ec_count>;

// A click: one of the kind buttons (gridtype) or a check box (its new check mark is
// already in the state).
enum class teditclick : uint8_t { sjd, zsd, fbd, lb, fzd, kn, tz, wz, szws };
teditclick kindclick(uint8_t gridtype);
// Runs the rule of the click; each check box it clears runs its own rule first (a box already
// clear has no change and runs none), so that the row's own states are what stays.
void applyeditrule(teditorstate& s, teditclick click);

// ---- bulk additions and ranges

// 批量添加 over the lines of a file: title and code of each line holding a blank, with
// its range; stops at a code that does not compile ("第<n>行指标代码有误") and at a full
// chart. The columns added.
int32_t batchadd(tpublic& pub, tgrid_item& chart, const tcolumnform& form, const std::vector<std::string>& lines,
                 tnotifier& notifier);
// 批量特征: one trend column per feature 1..11, all with code and title; refused whole when
// the chart lacks room for eleven.
[[nodiscard]] bool batchfeatures(tgrid_item& chart, tcolumnform form, const std::string& code, int32_t upper, int32_t lower,
                   tnotifier& notifier);
// 刷新取值: every value, trend and distribution column whose code compiles gets the range
// of its code. Group and empty columns keep theirs: there the two numbers are the
// sub-column count and the width.
void refreshranges(tpublic& pub, tgrid_item& chart);

// ---- sub-chart file (section "grid")

// ".ini" appended unless the name holds it.
std::string subchartname(const std::string& name);
[[nodiscard]] bool savesubchart(const std::string& path, const titem_data_info& item);
// The column of a file; false when it cannot be read or holds a feature, kind or digit
// count out of range.
[[nodiscard]] bool loadsubchart(const std::string& path, titem_data_info& item);

// ---- class editor

inline constexpr int classgrid_rows = grid_maxclasses + 1; // the headings and every class
// The names of rows 1, 2, ... trimmed, up to the first empty one.
std::vector<std::string> readclassnames(const std::vector<std::string>& rows);
// Stores the names unless a chart would be left without its class (the message names the
// first such chart); false then.
[[nodiscard]] bool setclassnames(tpublic& pub, const std::vector<std::string>& names);

// 添加图表: the class preselected for the node (tvernode) selected, -1 for none.
int32_t newchartclass(const tpublic& pub, const tvernode* node);
