#pragma once
// The vertical trend chart of the analysis page's 纵向走势 tab, without its window: the
// computation that evaluates every column of the chosen chart over the chosen draws into
// fields 30.. of the working draws, the filling of the tab's grid (header, draw rows,
// pick row, statistics rows), the forecast draw and the small rules of the tab.
#include "u_public.h"
#include "u_btree_node.h"
#include "u_s_grid.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

constexpr int ver_firstfield = 30;                              // column i goes to field 30 + i
constexpr int ver_maxcolumns = dm_fieldcount - ver_firstfield;  // 31 columns have a field
constexpr int ver_gridcols = 300;
constexpr int ver_gridrows = 80;
constexpr int ver_statrows = 5;
// The main window's data-changed message, sent to the analysis views after the forecast
// draw was added or removed.
constexpr int32_t ver_datachanged = 1034;
constexpr char ver_defaulthelp[] = "在走势图上点击鼠标右健可进行各种设置和操作，每个子图表可转至过滤。";

// The states of a feature: their names and the index of the last.
struct ttz_admin {
    std::array<const char*, 3> names{};
    int32_t last = 0;
};
// Features 1..11 (index 0 is the plain value).
extern const std::array<ttz_admin, 12> ver_tzstates;

// The members of the pick-to-filter window (提示) that the pick row sets.
struct txhqtogl {
    std::string zbcode;    // condition formula
    std::string zbcaption; // its caption
    int32_t pickvalue = 0; // the value or state picked
    std::string e_qz;      // the values collected; emptied when the formula changes
    std::string e_zb;      // what the window shows
};

// 取值: the chooser of a value condition; the caller fills name, items and formula.
struct tvaluepick {
    std::string name; // e_zbmm, as the user leaves it
    std::vector<std::string> items;
    std::string formula;
    std::vector<int32_t> checked; // indexes of the ticked items
    bool tolerance = false;       // 容错
};

// 当前数据集的出号设置 of a distribution column.
struct thitcountpick {
    std::vector<std::string> numbers; // clb_hm
    std::vector<std::string> counts;  // clb_gs: "0" .. "k"
    std::vector<std::string> formulas;
    std::string caption;
    // Built by the dialog's 确定.
    std::string condformula, condcaption;
    std::vector<int32_t> hits; // indexes of the ticked counts
    bool tolerance = false;
};

// What a chart tab needs of the page that holds it: the hint dialog, the forecast dialog
// and the main window's notice to the analysis views.
class tchartviewlinks {
public:
    virtual ~tchartviewlinks() = default;
    virtual void showhint(const std::string& note) = 0;
    // Shows the forecast dialog with the edit mask; false when cancelled.
    [[nodiscard]] virtual bool askforecast(const std::string& mask, std::string& text) = 0;
    virtual void notifyviews(int32_t message) = 0;
};

// What the chart pages need of pages above them besides: the indicator chooser, the value
// pickers, the indicator analysis window, the indicator manager and the filter's
// conditions. The main window implements every link; a link whose target is not there yet
// says so (the page disables what needs it).
class tchartlinks : public tchartviewlinks {
public:
    // 指标选择 over every group; the chosen code, false when cancelled.
    [[nodiscard]] virtual bool chooseindicator(std::string& code) = 0;
    // 取值选择 of a formula over min..max; the ticked values, false when cancelled.
    [[nodiscard]] virtual bool choosevalues(const std::string& formula, int32_t min, int32_t max, std::vector<int32_t>& values) = 0;
    // The indicator analysis window on field 23 of the working draws, shown modally.
    virtual void analyseseries(const std::string& caption) = 0;
    // The number-group page's 出号设置 condition (Tf_zh.addforselfcond), offered while that
    // page exists.
    virtual bool canaddselfcond() const = 0;
    virtual void addselfcond() = 0;

    // 指标选择 with a code and name handed in and back (blanks removed from the code).
    [[nodiscard]] virtual bool choosenamedindicator(std::string& code, std::string& name) = 0;
    // The formula assistant (辅助输入) on text; false when cancelled.
    [[nodiscard]] virtual bool assistformula(std::string& text) = 0;
    // The value chooser 取值; false when cancelled or not there.
    [[nodiscard]] virtual bool choosextqz(tvaluepick& pick) = 0;
    // The hit-count dialog; false when cancelled or not there.
    [[nodiscard]] virtual bool choosehitcount(thitcountpick& pick) = 0;
    // The indicator manager's 开始剖析 on a formula.
    virtual void analysezb(const std::string& code, const std::string& name) = 0;
    // The pick-to-filter window: null while there is none; shown at a screen point, closed.
    virtual txhqtogl* xhqtogl() = 0;
    virtual void showxhqtogl(int32_t x, int32_t y) = 0;
    virtual void closexhqtogl() = 0;
};

// The tab's members that the chart uses.
struct tverzsd {
    explicit tverzsd(tpublic& pub);

    tpublic& pub;
    int32_t curgrid = 0;   // the chosen chart
    t_s_grid vergrid{ver_gridcols, ver_gridrows};
    int32_t cellsize = 20;
    int32_t qh_from = 0, qh_to = 0; // the issues of the two range boxes
    int32_t shown = 0;              // chart columns the last painting laid out
    // The chart last told that it has more columns than fields, more than the grid
    // holds, or that the draws have too many numbers: each is said once per chart.
    int32_t toldwide = -1, toldlayout = -1, toldfit = -1;
};

// A feature 1..11 is set.
bool hasfeature(const titem_data_info& item);
// The tree of a formula text; null when it is none (also for a text the compiler refuses
// with an error).
tnodeptr compiletext(tpublic& pub, const std::string& text);
// A picked value: an ellipse in fill, no outline, white text, tag 1.
void markcell(t_s_cell& c, const std::string& text, tcolor fill);

// Feature transform of a value v, given the value p at the draw before and q two before.
int32_t tzvalue(uint8_t tzstyle, int32_t v, int32_t p, int32_t q);

// The label of a value: entry x of a list of at least two entries, else the number
// (padded with "0" to szws characters when the list is empty and szws > 0).
std::string verlabel(const std::vector<std::string>& labels, int32_t x, uint8_t szws);

// Record numbers of the range boxes' issues in the working draws; false when either is
// missing or from > to.
[[nodiscard]] bool verrange(const tverzsd& v, int32_t& from, int32_t& to);

// Copies the chosen chart into the grid's working copy and evaluates its columns over the
// range into fields 30 + i, with the range flags of plain trend columns. A formula that
// does not compile stops it with a message; the working copy is then empty, as it is, without
// a message, when the session ends during the walk. False when nothing was computed.
[[nodiscard]] bool calc_ver_zsd(tverzsd& v);

// Text width on the chart's canvas, in pixels.
using ttextwidth = std::function<int32_t(const std::string& text)>;

// Fills the grid for an image of width x height pixels (Tf_fxd.paint_ver_zsd without
// the painting): layout, headers, the draw rows from toprow, the pick row and the
// statistics rows, link lines. With no column the grid is left empty (usedcols 0).
void fill_ver_zsd(tverzsd& v, int32_t width, int32_t height, const ttextwidth& textwidth);

// The chart column under grid column c of the last painting; -1 for none.
int32_t vercolumnat(const tverzsd& v, int32_t c);
// The help text of a chart column: its note in the library, else the default text.
std::string verhelptext(const tverzsd& v, int32_t column);

// ---- tab rules

// The item 更新 selects in the "from" box: count - 100 when there are more than 100.
int32_t verdefaultfrom(int32_t count);
// 缩小 takes 2 off while the size is above 5; false when nothing changed.
bool verzoomout(int32_t& cellsize);

// Timer intervals of 慢速, 中速, 快速, 特快.
inline constexpr std::array<int32_t, 4> ver_speeds = {1000, 800, 500, 200};

// Column flags that the popup menu toggles in the library chart.
enum class tverflag { showylz, drawlinkline, showcyli };
// Inverts the flag of column i of the chosen chart; false when there is no such column.
[[nodiscard]] bool vertoggle(tverzsd& v, int32_t column, tverflag flag);

// ---- forecast draw

// The forecast dialog's mask: "!", the main numbers, ":" and the special numbers when
// the working draws have some, ";1;_"; two digits per number when zmax or fmax is above 9.
std::string forecastmask(const tpublic& pub);
// The numbers of the forecast dialog's text (parts at "-" and ":"): false with the message
// to show when a part is empty, no whole number or no number of the kind.
[[nodiscard]] bool parseforecast(const tpublic& pub, const std::string& text, std::vector<int32_t>& numbers,
                   std::string& reason);

// ---- chart tree

// One node of the tree, in the tree's order: each class, then its charts.
struct tvernode {
    bool isclass = false;
    std::string text;
    int32_t chartindex = -1; // chart nodes
    int32_t classindex = 0;  // the class of the node (of its chart for a chart node)
};
std::vector<tvernode> vertreenodes(const tpublic& pub);
// 上移 (dir -1) and 下移 (dir 1) of the chart at node k: swaps it with the chart of node
// k + dir when that is a chart node of the same class. The node to select, -1 when nothing
// moved.
int32_t movegridnode(tpublic& pub, const std::vector<tvernode>& nodes, int32_t k, int32_t dir);
