#pragma once
// The number-group page (超强组号) without its widgets: the per-number flags, the number
// tests and total tolerance of the 投注过滤 tab, the common-indicator table and the advanced
// rows, the result-page fields, and the generation and check commands a filter run calls.
// The condition tables themselves are program-wide (core/u_selfcond.h).
#include "u_public.h"
#include "u_zhtable.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

class tzhconds;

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

// One advanced condition in force; row indexes tfuncpart.
struct tfuncpart_collect_data {
    std::string text;
    std::string formula;
    int32_t row = 0;
    uint8_t tolerance = 0;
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

    // The past draws' numbers as set masks (bit n = number n), for cb_nothistory.
    std::unordered_set<uint64_t> history;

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

    // Threads that evaluate candidates; 0 = as many as the machine runs at once.
    int32_t threads = 0;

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
    bool compileconds();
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
    bool checkzh();
    bool checkcondzh(int32_t a);
    // Adds to counter the groups of the kind (lotto kinds: sets of start+1..end; digit kinds:
    // every filling with repetition) that fail condition a. An error leaves counter as it was.
    void countcondzh(int32_t start, int32_t end, int32_t& counter, int32_t a);

    // 机选组号: as many unfiltered random groups as me_jxzh asks into zh_result.
    void jxzh();
    // 过滤后机选: genzh over zselnums, then a random choice of the me_jxzh count of them.
    void xzsgl(std::span<const int32_t> zselnums);

private:
    tzhconds& compiled();
};

// The count text of 机选: trimmed, empty means 10; a text that is no number raises
// econverterror, a count outside 0..1,000,000 erangeerror.
int32_t jxcount(const std::string& text);
