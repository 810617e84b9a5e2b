#pragma once
// The number-group page (超强组号) without its widgets: the per-number flags, the number
// tests and total tolerance of the 投注过滤 tab, the common-indicator table and the advanced
// rows, the result-page fields, and the generation and check commands a filter run calls.
// The condition tables themselves are program-wide (core/u_selfcond.h).
#include "u_partload.h"
#include "u_public.h"
#include "u_zhfile.h"
#include "u_zhhandover.h"
#include "u_zhhistory.h"
#include "u_zhtable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class tbtreenode;
class tzhconds;
class tzhlater;
class tzhteam;

// The analysis views the page tells that the working draws changed after it removed the
// forecast row; the main window implements it with its change bus.
class tzhviews {
public:
    virtual ~tzhviews() = default;
    virtual void notifyviews() = 0;
};

constexpr char zh_nobacktest[] = "未开奖期"; // the back-test box's text for no back-test
constexpr char zh_rxplayway[] = "任选玩法";

constexpr int32_t zh_maxnum = 49;          // the flag arrays cover the numbers 0..49
constexpr int32_t loadzbinfo_rows = 1801;  // common indicators
constexpr int32_t loadallinfo_lines = 1800;
constexpr int32_t funcpart_rows = 100;     // advanced rows
constexpr int32_t zh_resultpagesize = 10000;

using tnumflags = std::array<int32_t, zh_maxnum + 1>; // index = number; non-zero = set

// One common indicator of the grid.
struct tloadzbinfo_data {
    std::string name;
    std::string code;
    uint8_t selected = 0;  // ticked in "选"
    uint8_t tolerance = 0; // ticked in "容错"
    std::vector<int32_t> values;

    int32_t count() const { return static_cast<int32_t>(values.size()); }
};

// One line of the grid: row is the index into tloadzbinfo, -1 for a group header.
struct tloadallinfo_data {
    int32_t row = -1;
    std::string text;
};

// One advanced row: its kind from database/funcpart.fp and the formula its dialog set
// (empty while unset).
struct tfuncpart_data {
    std::string kind;
    std::string formula;
};

struct tzhpage {
    // Page creation: every main number of the current kind selectable, no 胆码.
    explicit tzhpage(tpublic& pub);
    ~tzhpage();
    tzhpage(const tzhpage&) = delete;
    tzhpage& operator=(const tzhpage&) = delete;

    tpublic& pub;

    tnumflags zsel{}; // 可选号码
    tnumflags zdm{};  // 胆码: must be in every group
    uint8_t dmcount = 0;
    // The candidate the per-candidate check reads (bytes 1..zcount) and the generators'
    // stack, which the one-condition check reads (element 0 the length).
    tzhstate curgroup{};
    tzhstate cur_zh{};

    // Number tests and total tolerance (总容错: rc_from <= failures <= rc_to).
    bool cb_notequaldist = false; // 去除等间距组合
    bool cb_specnext = false;     // 去除特殊连号
    bool cb_nothistory = false;   // 不允许所有主号与历史完全相同
    bool cb_rcnumlimit = false;
    int32_t rc_from = 0, rc_to = 0;
    std::string me_jxzh; // count of random groups; empty means 10

    // The past draws' numbers as multisets (historykey), for cb_nothistory.
    tzhhistory history;

    std::vector<tloadzbinfo_data> tloadzbinfo = std::vector<tloadzbinfo_data>(loadzbinfo_rows);
    int32_t tloadzbinfo_count = 0;
    std::vector<tloadallinfo_data> tloadallinfo = std::vector<tloadallinfo_data>(loadallinfo_lines);
    int32_t tloadallinfo_count = 0;
    std::vector<tfuncpart_data> tfuncpart = std::vector<tfuncpart_data>(funcpart_rows);
    int32_t tfuncpart_count = 0;
    std::array<bool, funcpart_rows> advsel{}; // the rows' tick boxes
    std::array<bool, funcpart_rows> advrc{};  // and tolerance boxes
    std::vector<tfuncpart_collect_data> tfuncpart_collect = std::vector<tfuncpart_collect_data>(funcpart_rows);
    int32_t tfuncpart_collect_count = 0;

    // The result list's page.
    int32_t resultvalid = 0;
    uint8_t resultprized = 0;
    int32_t resultpages = 0;
    int32_t resultpage = 0;
    // Numbers a group of the list holds, kept from the run, load or set operation that made
    // it (a loaded file may hold groups of another length); 0 until then.
    int32_t resultsize = 0;
    // resultsize, or zcount while no list set it.
    int32_t groupsize() const;

    // Threads that evaluate candidates; 0 = as many as the machine runs at once.
    int32_t threads = 0;

    // The threads of the runs, kept between them; before conds, which uses it.
    std::unique_ptr<tzhteam> team;
    // The conditions compiled for a run; null outside one.
    std::unique_ptr<tzhconds> conds;

    // dmcount := the numbers zmin..zmax marked 胆码.
    void countdm();
    // zselnums: the selectable numbers zmin..zmax, ascending.
    std::vector<int32_t> selnums() const;
    // The history set from every working draw's fields 1..zcount.
    void fillhist();

    // Compiles every main-zone condition (common indicators in force, 自定义指标, advanced
    // conditions in force). A kind with numbers above 49 or a condition that does not
    // compile is reported and gives false, with nothing compiled.
    [[nodiscard]] bool compileconds();
    void freeconds();

    // After compileconds. Appends every accepted candidate of the play way to zh_result
    // after zh_result_count: sets over the selectable entries of zselnums, or ordered
    // groups. More than 1,000,000 groups end with erangeerror, the groups before it stored.
    void genzh(std::span<const int32_t> zselnums);
    // After compileconds. Keeps, in order, the groups of zh_result that pass the check
    // (继续过滤); an error leaves the list as it was.
    void filterresult();
    // The check of curgroup; of the group on cur_zh against condition a (1-based, numbered
    // 常用指标, 自定义指标, 出号设置, 尾号设置, 高级条件).
    [[nodiscard]] bool checkzh();
    [[nodiscard]] bool checkcondzh(int32_t a);
    // Adds to counter the groups of the kind (lotto kinds: sets of start+1..end; digit kinds:
    // every filling with repetition) that fail condition a. An error leaves counter as it was.
    void countcondzh(int32_t start, int32_t end, int32_t& counter, int32_t a);

    // 机选组号: as many unfiltered random groups as me_jxzh asks into zh_result.
    void jxzh();
    // 过滤后机选: genzh over zselnums, then a random choice of the me_jxzh count of them.
    void xzsgl(std::span<const int32_t> zselnums);

    // ---- The page's controls as data, and its commands. The window binds its widgets to
    // these fields and calls these operations; the lists keep their lines as text.
    tzhviews* views = nullptr; // told when a command removed the forecast row

    std::vector<std::string> cb_glqh_items; // the working issues, then "未开奖期"
    std::string cb_glqh = zh_nobacktest;    // the back-test issue
    // The first item of cb_glqh_items that reads cb_glqh, -1 when none: "未开奖期" is the
    // last item, an issue is found by a search on its number when the issues ascend.
    int32_t glqhindex() const;
    bool rb_jxzh = false;                   // 机选组号; 常规组号 when false
    int32_t rb_rx = 0;                      // 任选一 .. 任选八 checked: 1..8; 0 none
    bool gb_rx = false;                     // the 任选 box shows (play way 任选玩法)
    std::string combo_rcnum_from = "0", combo_rcnum_to = "3";
    bool combo_rcnum_enabled = false;
    bool b_contfilter = false; // 继续过滤 enabled (by the first run)
    std::string l_zhgl_tzresult = "投注结果：";
    int64_t elapsed = 0; // microseconds the last run took
    std::string m_zqkxhm, m_zqdm; // the selectable numbers and the 胆码 as text
    std::vector<std::string> lb_selfzb, lb_selfcond, lb_wsset;
    std::array<std::string, funcpart_rows> advtext; // the advanced rows' display texts
    tjlq restorering;

    // The common-indicator grid: one tab per group, then "取值汇总"; the vertical scroll bar.
    std::vector<std::string> tc_regular;
    int32_t tc_regular_index = 0;
    int32_t sb_loadzb_v = 1, sb_loadzb_v_max = 1;

    // The result grid: the header, the groups resultfirst..resultlast of the page shown.
    std::vector<std::string> resultheader;
    int32_t resultfirst = 1, resultlast = 0;
    // The grid was last emptied by clearresult, not filled by showresultpage: its number
    // columns keep the kind's wide labels.
    bool resultcleared = false;
    std::string l_zh_pageinfo = "第0页/ 0页";

    // The play way is 任选玩法.
    bool isrxplayway() const;
    // Page creation: the advanced rows, the range boxes, no result, every condition reset.
    void formcreate();
    // Empties every main-zone condition: all numbers selectable, no 胆码.
    void resetzqgl();
    // The total-tolerance switch enables the range boxes.
    void cb_rcnumlimitclick() { combo_rcnum_enabled = cb_rcnumlimit; }

    // 常规过滤 (xzsgl false) and 过滤后机选; 继续过滤. Errors are shown, the result list and
    // the working draws stay as they were.
    void b_filterclick(bool xzsgl);
    void b_contfilterclick();
    // Moves the working draws from the back-test issue on into holddm, and back.
    void splitbacktest();
    void restorebacktest();
    // Compiles the 自定义指标 of 蓝号过滤 or 副区过滤 into trees (rows 1..count); false after
    // the message of the first that does not compile. Freeing is clearing trees.
    [[nodiscard]] bool compilelhconds(std::vector<std::unique_ptr<tbtreenode>>& trees);
    [[nodiscard]] bool compilefqconds(std::vector<std::unique_ptr<tbtreenode>>& trees);

    // Condition files: every main-zone condition to a .zh file (false after a message); a
    // file in place of every main-zone condition, read up to a bad line, which ends it with
    // a message naming the line: what was read before it stays (partial). none: the file
    // could not be read, nothing changed.
    [[nodiscard]] bool savezhfile(const std::string& name);
    [[nodiscard]] tpartload loadzhfile(const std::string& name);
    // 恢复上一次过滤条件: one restore point back.
    void restorelast();
    // At shutdown: the conditions to exitset.zh, the restore points deleted.
    void saveexit();
    // Waits until the restore point of the last run is on disk; tells when it could not be
    // saved.
    void waitrestorepoint();

    // The common-indicator table from its .zbc file; the advanced rows from funcpart.fp.
    void loadregularzb();
    void loadfuncpart();
    // regularzb_list from the ticked common indicators: the index of the last ticked one
    // without values, -1 when every ticked one has values.
    int32_t collectregularzb();
    // tfuncpart_collect from the ticked advanced rows.
    void collectfuncpart();
    // The reverse after a load: ticks the common indicators regularzb_list names (the ones
    // the table lacks go to 自定义指标, with a message), and sets the advanced rows.
    void selectregularzb();
    void showfuncpart();
    // tc_regular: the scroll bar to the selected group's header; the summary of the chosen
    // common indicators (the lines of the hint window).
    void tc_regularchange(int32_t index);
    std::vector<std::string> regularsummary() const;

    // The result grid: empty with the kind's labels; the current page (clamped); paging.
    void clearresult();
    void showresultpage();
    int32_t resultcolcount() const { return static_cast<int32_t>(resultheader.size()); }
    int32_t resultrowcount() const { return resultlast - resultfirst + 2; } // the header too
    std::string resultcell(int32_t col, int32_t row) const;
    void b_zh_firstpageclick();
    void b_zh_priorpageclick();
    void b_zh_nextpageclick();
    void b_zh_lastpageclick();
    // The sound every command that changed the result list ends with.
    void chimes();
    // 清空组号; 清除预测区; 恢复到原始投注结果.
    void n_zq_clearzhclick();
    void n_clearpredictclick();
    void n_returntoysjgclick();

    // The answers to the change bus: data changed, kind or play way changed, indicator
    // collections reloaded.
    void datachanged();
    void playwaychanged();
    void zbsetchanged();

    // ---- Main-zone condition editing. The window shows the pickers; these take what the
    // user chose into the tables and their lines.
    std::string b_filter = "常规过滤"; // the run button's caption
    bool b_xzsgl_enabled = false;      // 过滤后机选
    bool me_jxzh_enabled = false;
    std::vector<std::string> lb_lhgl_selfzb, lb_fqgl_selfzb; // 蓝号过滤, 副区过滤 自定义指标

    // The generation-mode radios 常规组号 and 机选组号.
    void rb_cgzhclick();
    void rb_jxzhclick();
    // 可选号码 (dm false) or 胆码: number n of 1..zmax is flagged exactly when highlighted[n]
    // is set; the memo lists the flagged numbers.
    void setnumflags(bool dm, const std::vector<bool>& highlighted);
    // The smallest and largest value of a formula over every working draw; false after
    // "无权限使用该指标，或指标有误" when it does not compile.
    [[nodiscard]] bool zbvaluerange(const std::string& code, int32_t& min, int32_t& max);

    // The tables rows are added to, and whether one more fits (else the refusal is shown).
    enum class tcondtable { selfzb, lhselfzb, fqselfzb, selfcond, wsset, wssetadd };
    bool hasroom(tcondtable table);
    // 添加, 修改 (row r from 1) and 删除 (the selected lines) of 自定义指标, 出号设置 and
    // 尾号设置; an add that does not fit changes nothing and gives false.
    [[nodiscard]] bool addselfzb(const std::string& name, const std::string& code, bool tolerance, std::vector<int32_t> values);
    void modifyselfzb(int32_t r, const std::string& name, bool tolerance, std::vector<int32_t> values);
    [[nodiscard]] bool addselfcond(const tselfcond_item& row);
    void modifyselfcond(int32_t r, const tselfcond_item& row);
    [[nodiscard]] bool addwsset(const tselfcond_item& row);
    void modifywsset(int32_t r, const tselfcond_item& row);
    void deleteselfzb(const std::vector<int32_t>& lines);
    void deleteselfcond(const std::vector<int32_t>& lines);
    void deletewsset(const std::vector<int32_t>& lines);
    // The list rebuilders.
    void showselfzblist();
    void showfqselfzblist();
    void showselfcondlist();
    void showwssetlist();
    void reloadselfcondlist();
    void reloadwssetlist();
    // The adders' rows, appended with their line and confirmed with a message; false when the
    // table is full (nothing changes).
    [[nodiscard]] bool addforselfzbrow(const std::string& name, const std::string& code, bool tolerance, std::vector<int32_t> values);
    [[nodiscard]] bool addforfqselfzbrow(const std::string& caption, const std::string& code, bool tolerance,
                           std::vector<int32_t> values);
    [[nodiscard]] bool addforselfcondrow(const tselfcond_item& row);
    [[nodiscard]] bool addforselfcond_wsrow(const tselfcond_item& row);
    // The hints over a line of 自定义指标 and of 蓝号过滤's list; empty off the lines.
    std::string selfzbhint(int32_t line) const;
    std::string lhselfzbhint(int32_t line) const;
    // A click in column 0 (选) or 4 (容错) of common indicator i toggles its flag; its values.
    void toggleregular(int32_t i, int32_t col);
    void setregularvalues(int32_t i, std::vector<int32_t> values);

private:
    // The list a run builds apart from the one shown, which stays when the run fails.
    std::unique_ptr<tzh_result> spareresult_;
    std::string chimespath_; // the sound of a finished command, found once
    bool glqhascending_ = false; // cb_glqh_items' issues ascend, as datachanged listed them

    tzhconds& compiled();
    void runfilter(bool xzsgl);
    void runcontfilter();
    // Steps of both runs: the collect, the compile and the forecast-row stop before it
    // (false: end); the restore point, the result page and the label after it.
    [[nodiscard]] bool prepareconds();
    void finishrun(int64_t micros);
    // The run's restore point is written on a thread of its own: flushing it to disk takes
    // longer than a filter run; whoever reads, removes or writes restore points waits for it.
    void saverestorepoint(const std::string& name);
    std::unique_ptr<tzhlater> restoresave_;
    std::string restoresavefile_;
    bool exitsetpartial_ = false; // exitset.zh was loaded only in part: kept before the close writes it
    std::vector<std::string> zhlines();
    bool savedzh(const std::string& file, bool saved);
    tzhfileset zhfileset();
    void applyzhfile(const tzhfileset& set);
};

// The lines of the condition lists: 自定义指标, 出号设置 and 尾号设置 (lotto: the kind's
// lotto flag is 1).
std::string selfzbline(const tselfzbnode& row);
std::string selfcondline(const tselfcond_item& row);
std::string wssetline(const tselfcond_item& row, bool lotto);

// The smallest and largest value of a formula over every working draw; false after
// zh_badzbtext when it does not compile.
inline constexpr char zh_badzbtext[] = "无权限使用该指标，或指标有误";
[[nodiscard]] bool zbvaluerange(tpublic& pub, const std::string& code, int32_t& min, int32_t& max);

// The count text of 机选: trimmed, empty means 10; a text that is no number raises
// econverterror, a count outside 0..1,000,000 erangeerror.
int32_t jxcount(const std::string& text);
