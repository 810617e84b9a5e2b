#pragma once
// What the main window computes: the texts of its status bar, the play-way rule of its
// pages, appending a draw that arrives from outside, and the saves and reloads around a
// change of kind or play way, a packed configuration and shutdown.
#include "u_public.h"
#include "u_saved.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The eight tabs of the main window's tab strip, in order.
struct tmaintab {
    const char* name;
    const char* caption;
    bool playwayonly; // hidden while the play way is "普通玩法"
};
inline constexpr std::array<tmaintab, 8> main_tabs = {{
    {"ts_zhgl", "追号攻略", false},
    {"ts_predict", "预测集锦", true},
    {"ts_tdsh", "定胆杀号", true},
    {"ts_fxd", "综合分析", false},
    {"ts_zh", "超强组号", true},
    {"ts_tjq", "统计区", false},
    {"ts_moredb", "更多图表", false},
    {"ts_zbpx", "指标管理", false},
}};

constexpr char ordinaryplayway[] = "普通玩法";

// The program folder's database/ and save/, created when missing (a fresh program folder
// holds only the program).
void makeprogramfolders(const tpublic& pub);

// True when the current kind's play way is named exactly "普通玩法".
bool isordinaryplayway(const tpublic& pub);

// The latest raw draw for the status bar: "开奖时间:" and its time text (when it has one),
// " 期号:", the issue, " 奖号:", the main numbers in two digits joined by "," (then "-" and
// the special numbers), " 点此可快速更新数据". Empty when there is no raw draw.
std::string latestdrawtext(const tpublic& pub);

// The kind, play way, interval selection and data transform in force, for the status bar.
std::string cpdatainfotext(const tpublic& pub);

// The wm_adddraw handler's draw: issue, numbers joined by "," (main numbers, then special
// numbers) and a draw-time text, put into basedm in issue order and written to the draw
// file (savenewdraw). Refused, with nothing changed: an issue, then a number between commas
// (an empty one too), that is no integer (the conversion error naming its text), a draw
// that fails the check every entry path makes (checkdraw), an issue basedm already holds,
// or a draw the file has no room for (drawfileroom). Empty when appended and written;
// otherwise the reason, also when the write failed (the draw then stays in memory).
std::string adddraw(tpublic& pub, std::string_view qh, std::string_view nums, std::string_view time);

// What a change of kind, play way or number order did not do, said after the message of a
// save that failed (the draws', or the one below's) ...
constexpr char cpstyle_notchanged[] = "彩种未切换。";
constexpr char playway_notchanged[] = "玩法未切换。";
constexpr char permstyle_notchanged[] = "排列方式未改变。";
// ... or what a change of the working draws' counts did not read anew ...
constexpr char shape_notfollowed[] = "工作数据的号码个数已改变，保存失败的内容没有换成新号码个数下保存的内容。";
// ... and, for the plans, schemes, chart library and alarms, what stays.
constexpr char reload_keptmsg[] =
    "新建或修改的内容仍保留在本软件中，腾出空间或恢复写入权限后可再试，退出时会再次保存。";

// One file that a change of kind, play way or number order reads anew over memory: whether
// memory holds what it held once settled (nothing of the user's since), and its save.
struct treloadsave {
    std::function<bool()> settled;
    std::function<tsaved()> save;
};
// Runs every save, each saying its own failure. A file whose save failed while memory holds
// something of the user's would be read over the only copy: then, with notdone not empty,
// notdone and reload_keptmsg are said once and the result is false, and the command changes
// nothing (the close writes it). A file refused at its load, or whose bytes need no write, or
// that was never loaded, never holds the command.
[[nodiscard]] bool savebeforereload(tpublic& pub, const std::vector<treloadsave>& saves, std::string_view notdone);

// What a change of kind, play way or number order reads anew, as savebeforereload saves it:
// the plans and the prediction schemes (the pages reload them at every wm_playwaychanged),
// and with librarysettled the chart library, settled as that text holds it (vergridtext;
// set by the caller once the change is done, and by a save that writes).
std::vector<treloadsave> pagestatesaves(tpublic& pub);
treloadsave vergridsave(tpublic& pub, std::string& librarysettled);

// The plans and the prediction schemes to the nodes they came from, as savebeforereload.
[[nodiscard]] bool savepagestate(tpublic& pub, std::string_view notdone = {});

// The current configuration, saved before a change of kind or play way: the settings, the
// user's indicator collection, the plan-formula library, then reread as savebeforereload
// saves it (with notdone, the change's stop). Failures are reported.
[[nodiscard]] bool saveconfig(tpublic& pub, const std::vector<treloadsave>& reread, std::string_view notdone);
// The same with the plans, the prediction schemes and the chart library, never stopping.
void saveconfig(tpublic& pub);

// After the kind dialog ended with OK: the kind's draws, working set, system indicators,
// zone tables and chart library. The raw draws of the kind left were saved by the caller before. False when
// something was reported.
[[nodiscard]] bool applycpstylechange(tpublic& pub);

// The play-way dialog's choice: refused with a message, and nothing changed, when the
// positions text does not fit the kind; otherwise stored, the working set rebuilt and the
// system indicators and chart library of its shape loaded.
[[nodiscard]] bool applyplayway(tpublic& pub, const std::string& name, const std::string& site);

// The number order (1 ascending, 0 drawn order) stored and the working set rebuilt.
[[nodiscard]] bool applypermstyle(tpublic& pub, uint8_t permstyle);

// A packed-configuration file name: ".sst" appended unless the name holds it somewhere.
std::string sstfilename(std::string name);

// What a loaded packed configuration replaced, read again, so that no later save writes the
// old copies over it: the settings (the current kind stays), the working set by its play
// settings, the cold/warm/hot settings (the indicator-tail group only from a file that holds
// it), both indicator collections, the chart library, the prediction schemes, the plans, the
// plan-formula library, the number-property tables and the magic formulas.
void reloaduserconfig(tpublic& pub);

// Once the start or a packed configuration's load is done: the settings, when their file was
// refused at its read, are taken as they stand, so that only what the user changes after
// counts as lost.
void settlerefusedsettings(tpublic& pub);
// The same for the kinds, once the start is done (their file is read only by the start).
void settlerefusedkinds(tpublic& pub);

// The saves of shutdown that exist so far, in their order: the raw draws sorted by issue
// (an empty table as one forecast row; never when the draw file could not be read), the
// window's controls (savecontrols), the settings, the prediction schemes, the plans, the
// plan-formula library, the alarm conditions and history (savealarms), the user's
// indicator collection and the chart library. Each failure is reported and the next save
// still runs. Before them, save/ gone while the program ran is made again, and said; one a
// load left at a backup is put back (restoreheldaway), else not made.
void shutdownsaves(tpublic& pub, const std::function<void()>& savecontrols = {},
                   const std::function<void()>& savealarms = {});
