#pragma once
// The analysis page 综合分析 without its window: the tabs and when they show, the page's
// shared state (feature symbols, number display mode, pick flags), the issue range the
// views share, the forecast row written from a pick row, and the wheel counter. The views
// have units of their own (u_zhyltb, u_fbd).
#include "u_public.h"
#include "u_vergrid.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The main window's change messages as the page hears them.
constexpr int32_t fxd_datachanged = 1034, fxd_playwaychanged = 1035, fxd_zbsetchanged = 1036,
                  fxd_selfzbchanged = 1037;

// What the page needs of the main window.
class tfxdhost {
public:
    virtual ~tfxdhost() = default;
    // wm_datachanged to the analysis, statistics and more-charts pages.
    virtual void notifyviews(int32_t message) = 0;
    // The chart settings of cpdatainfo applied to every chart of the program.
    virtual void applychartset() = 0;
    // The main window's 综合分析 command: the page docked and brought to the front.
    virtual void showfxd() = 0;
    // What the embedded indicator analysis window tells the program: the user's indicators
    // changed, and a condition row it appended to the number-group page's tables (zone 0
    // 自定义指标, 1 and 2 the special zone) with its list line.
    virtual void selfzbchanged() = 0;
    virtual void selfzbrowadded(int32_t zone, const std::string& line) = 0;
    // The number-group page's hit-count condition dialog (出号设置), offered while that
    // page exists.
    virtual bool canaddforselfcond() const = 0;
    virtual void addforselfcond() = 0;
};

// ---- tabs

enum class tfxdshow : uint8_t { always, kind, kindmulti }; // kindmulti: kind tab, not with zcount 1

struct tfxdtab {
    const char* name;
    const char* caption;
    tfxdshow show;
};

enum tfxdtabindex : int {
    tab_zbzs, tab_ver_zsd, tab_zbpxz, tab_hns, tab_cgd, tab_fbd, tab_zhyltb, tab_zhb, tab_extend,
    tab_extend2, tab_zbzhfx, tab_zbzhxt, tab_zhxtdb, tab_dgqzylzs, fxd_tabcount
};

inline constexpr std::array<tfxdtab, fxd_tabcount> fxd_tabs = {{
    {"ts_zbzs", "指标走势", tfxdshow::always},
    {"ts_ver_zsd", "纵向走势", tfxdshow::always},
    {"ts_zbpxz", "指标剖析", tfxdshow::always},
    {"ts_hns", "行列式", tfxdshow::kind},
    {"ts_cgd", "常规数据表", tfxdshow::kind},
    {"ts_fbd", "分布图", tfxdshow::kind},
    {"ts_zhyltb", "遗漏图表", tfxdshow::kind},
    {"ts_zhb", "转换法杀值", tfxdshow::kind},
    {"ts_extend", "扩展系列一", tfxdshow::kind},
    {"ts_extend2", "扩展系列二", tfxdshow::kind},
    {"ts_zbzhfx", "指标组合", tfxdshow::kindmulti},
    {"ts_zbzhxt", "形态走势", tfxdshow::kindmulti},
    {"ts_zhxtdb", "形态图表", tfxdshow::kindmulti},
    {"ts_dgqzylzs", "号码遗漏走势", tfxdshow::kind},
}};

// Whether the tab shows under the play way: the kind tabs hide under "普通玩法".
[[nodiscard]] bool fxd_tabvisible(const tfxdtab& tab, bool ordinary, int32_t zcount);

// ---- shared state

constexpr int xhq_maxnum = 49; // the pick flags cover 1..49

// The symbols whose position classes a state symbol's colour.
inline constexpr char tz_symbols[] = "邻孤传复隔中小大冷温热012奇偶质合升降平上下阴阳";

// Colour class 0..2 of a state symbol: its 1-based GBK byte position in tz_symbols mod 3;
// 0 for a text not found there.
int32_t tzsymbolclass(std::string_view symbol);

struct tfxdstate {
    // State names of features 1..11 (the vertical charts' own table); 12..30 have none.
    const std::array<ttz_admin, 12>& tz_admin = ver_tzstates;
    std::string tz_symbols = ::tz_symbols;
    uint8_t hm_showstyle = 0; // 0 球+数字, 1 球, 2 方块+数字, 3 方块
    std::array<uint8_t, xhq_maxnum + 1> xhq_flags{};
    // The last pointer position over the line-and-bar charts; -1 before the first move.
    int32_t chart_lastx = -1, chart_lasty = -1;
};

// Picks for the forecast row from the pick flags: numbers 1..min(zmax, 49) whose flag is
// set, ascending, stopping once more than zcount were found.
std::vector<int32_t> xhq_picks(const tfxdstate& state, int32_t zmax, int32_t zcount);

// ---- issue range

// A whole number with optional blanks around it; false for anything else.
bool wholenumber(std::string_view text, int32_t& value);

// Which issue text a view converts first: the one a message about two bad texts names.
enum class tfxdorder { fromfirst, tofirst };

// What a range whose "to" lies before its "from" gives: a refusal, or as many records as the
// two pickers' item indexes span, |to − from + 1|, from the start issue on (none when "to"
// lies just before "from"); that "to" may lie past the last draw.
enum class tfxdreversed { refuse, countfromstart };

// The record numbers of a range given by two issue texts. Both texts must be whole numbers
// (else notintmsg of the first bad one in order), each naming a working draw ("期号" + text +
// "不存在"), and "to" must not lie before "from" ("起始期号不能大于终止期号"); otherwise the
// message is shown and false returned.
[[nodiscard]] bool fxd_range(const tpublic& pub, std::string_view fromtext, std::string_view totext, int32_t& from,
                             int32_t& to, tfxdorder order = tfxdorder::fromfirst,
                             tfxdreversed reversed = tfxdreversed::refuse);
// The same check without a message: what fxd_range would say, "" for a range it takes.
std::string fxd_rangeerror(const tpublic& pub, std::string_view fromtext, std::string_view totext, int32_t& from,
                           int32_t& to, tfxdorder order = tfxdorder::fromfirst,
                           tfxdreversed reversed = tfxdreversed::refuse);

// ---- forecast row

// Writes the forecast row from picks (ascending): fields 1..zcount the picks, then 1 and
// 2. A pick count other than zcount shows message + zcount + "个" and writes nothing.
// The workdm cursor is kept.
[[nodiscard]] bool fxd_writeforecast(tpublic& pub, const std::vector<int32_t>& picks, std::string_view message);

