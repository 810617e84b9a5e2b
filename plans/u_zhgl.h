#pragma once
// The plan engine of the plans page: runs one plan item of zhgl_ssjh over the working
// draws. From the start draw the formula of the item's scheme is turned into a plan (the
// values of the plan type's range shuffled by the formula's results), kept for at most the
// cycle, tested after every draw, and written as one line per finished plan and a line for
// the plan still open at the next issue, with the counts, accuracy and streaks of the run.
#include "u_btree_gs_float.h"
#include "u_ssjh.h"
#include "u_zhgl_searchgs.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct tpublic;

constexpr int32_t zhgl_maxparts = 300;     // "$" parts of one group
constexpr int32_t zhgl_maxrange = 100000;  // values of a plan type's range
constexpr int32_t zhgl_tablesize = 2001;   // entries a value table holds at least
constexpr int32_t zhgl_labelslots = 51;    // pattern labels of the values 0..50

constexpr char zhgl_msg_empty[] = "公式栏不能为空!";
constexpr char zhgl_msg_badgs[] = "公式有误，请检查公式！";
constexpr char zhgl_msg_badzb[] = "指标代码有误！";
constexpr char zhgl_msg_range[] = "该计划类型的取值范围过大，不能用于当前玩法。";
constexpr char zhgl_dymwait[] = "正在计算中，请稍候...";

// What a run hands out.
struct tssjhrun {
    std::vector<std::string> lines;
    int32_t maxright = 0, curright = 0, maxwrong = 0, curwrong = 0, wrong = 0, count = 0;
    std::string summary, title;
    bool formulaerror = false; // a plan could not be formed: the lines stop there
    int32_t openage = 0;       // periods the open plan has run, counting the next issue
};

// What the scheme runs of one item over unchanged draws share, worked out by the first run
// that needs it: the item's range (an indicator's is a scan of the history) and the value
// the hit test reads of each draw (an indicator's, 单选大底's or 组选大底's number).
struct tssjhshare {
    bool ranged = false, rangeok = false;
    int32_t lo = 0, hi = 0;
    int32_t from = 0; // the row of drawvalues[0]
    std::vector<int32_t> drawvalues;
    std::vector<int8_t> known; // by row - from: 0 not worked out, 1 drawvalues holds it, 2 no value (no hit)
};

using tssjhlabels = std::array<std::string, zhgl_labelslots>;
using tssjhtable = std::vector<int32_t>;

// Texts of an item.
std::string ssjhstyletext(const tzhgl_ssjh_item_data& item);
// The run's title: kind, signature, name, style text and cycle.
std::string ssjhtitle(tpublic& pub, const tzhgl_ssjh_item_data& item);
// The issue without its first two characters (2024001 gives "24001").
std::string shortissue(int64_t issue);

class tzhgl {
public:
    explicit tzhgl(tpublic& pub);

    tpublic& pub;
    // The page's check boxes the run reads: 将计算结果排序 and 省略显示超长结果.
    bool sort = false, nolong = false;
    // The plan formed last, one table per formula group; entry 0 is -1 for a group the
    // formula lacks. Entries past the range keep what an earlier run left there.
    std::array<tssjhtable, 3> plannumbers;
    // The generator of formulas for empty schemes: its indicator list and its choices
    // (null: the program's generator).
    std::vector<std::string> searchgs_zb = defaultsearchgszb();
    tplanrandom* random = nullptr;

    tzhgl_ssjh_item_data& item(int32_t i);

    // Runs item i with its current scheme. False when nothing ran: a formula without
    // groups, an indicator code that does not compile or a range too wide (each reported);
    // r's counters and texts are then as they were.
    [[nodiscard]] bool runssjh(int32_t i, tssjhrun& r);
    // The same run for a choice among the schemes: its counters, summary and title, no
    // lines (only a shown run needs them), the range and the draws' values from share,
    // which the runs of one choice hand on.
    [[nodiscard]] bool runssjhcounts(int32_t i, tssjhrun& r, tssjhshare& share);
    // The same run with formula gs over lo..hi (the item's range) into tables; report false
    // keeps a formula that forms no plan quiet. The end of the session stops either at the
    // next draw with equit, which the command catches.
    [[nodiscard]] bool runformula(int32_t i, const std::string& gs, int32_t lo, int32_t hi, std::array<tssjhtable, 3>& tables,
                    tssjhrun& r, bool report);
    // The value range of the item's plan type; false when its indicator does not compile.
    [[nodiscard]] bool getssjhrange(int32_t i, int32_t& lo, int32_t& hi);
    // Pattern labels into slots lo..hi (0..50); false when the type names no pattern.
    [[nodiscard]] bool getssjhlabels(int32_t i, tssjhlabels& labels, int32_t lo, int32_t hi) const;
    // One group of a plan: lo..hi into table, shuffled by the parts' values. False when a
    // part is not compiled; an evaluation error is raised.
    [[nodiscard]] static bool shufflebygs(std::span<const tfnodeptr> parts, int32_t lo, int32_t hi, tssjhtable& table);
    // Whether the plan in the tables hit on the draw under the cursor; hitcount is set for
    // 普选 with the fix style only.
    [[nodiscard]] bool ssjhhit(int32_t i, const tssjhtable& t1, const tssjhtable& t2, const tssjhtable& t3, int32_t& hitcount);
    // The rule of the position types (…胆码).
    [[nodiscard]] bool hitbyposition(std::string_view type, uint8_t style, std::span<const int32_t> t1, int32_t n) const;
    // A generated formula for the item's range and groups.
    std::string makessjhgs(int32_t i);
    // A generated formula of g "~" groups over v values.
    std::string randomgs(int32_t v, int32_t g) { return randomformula(v, g, searchgs_zb, randomsource()); }

private:
    [[nodiscard]] bool runitem(int32_t i, tssjhrun& r, tssjhshare& share, bool countsonly);
    [[nodiscard]] bool runplans(int32_t i, const std::string& gs, int32_t lo, int32_t hi,
                                std::array<tssjhtable, 3>& tables, tssjhrun& r, bool report, tssjhshare* share);
    std::string makessjhgs(int32_t i, int32_t lo, int32_t hi);
    tplanrandom& randomsource();
    std::unique_ptr<tplanrandomgen> ownrandom_;
};
