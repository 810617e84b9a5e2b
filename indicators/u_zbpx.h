#pragma once
// The indicator manager without its widgets: starting the analysis of one indicator, the
// user's indicator groups (lines, adding, changing, removing, editing as text, the group
// list, import and export), the system tree and the look-up by code or name.
#include "u_zbchoose.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct tpublic;
struct tzbcollect;
struct tzbcollect_node;
class tnotifier;
class tselfzbshell;
class tzbpxzview;

// ---- 开始剖析

// What the page's boxes hold when the analysis starts.
struct tzbpxsource {
    bool yyzb = true;    // 选择已有指标: e_yyzb, else 手工编辑指标: e_selfzb
    std::string yyzbtext; // e_yyzb
    std::string selfzb;   // e_selfzb
    std::string zbmm;     // e_zbmm, the name the window shows
    std::string from, to; // me_zbqzfrom, me_zbqzto
    bool asis = false;    // e_yyzb compiled as it stands: a code taken from a tree
    bool embedded = false; // opened in the analysis page's own copy of the window
};

// The formula analysed: e_yyzb trimmed, or e_selfzb without blanks; lower case. With
// asis, e_yyzb unchanged.
std::string zbpxformula(const tzbpxsource& src);

// The range boxes: a fixed range when both hold text, none (the values' own) otherwise.
// When both hold text, one that is no whole number (the lower bound's first) gets the
// conversion message and gives false.
[[nodiscard]] bool zbpxrange(tnotifier& notifier, std::string_view from, std::string_view to,
               std::optional<std::pair<int32_t, int32_t>>& range);

// Compiles the formula once, writes its value on every working draw into the window's
// field, sets tofilter_zb, and shows the window captioned with the name (status: name +
// "的信号图"), 36 draws before the last; the cursor comes back afterwards. False, with a
// message and the draws untouched, when the formula does not compile or a range box is bad.
[[nodiscard]] bool zbpxstart(tpublic& s, tzbpxzview& view, const tzbpxsource& src);

// ---- indicator lines

// An entry as the lists and files show it: name, four blanks, code.
std::string zbpxline(std::string_view name, std::string_view code);

struct tzbpxentry {
    std::string name;
    std::string code;
};
// A line split at its first blank: the name before it, the code after it without leading
// blanks. A line without blank is the code alone, named by itself when namebycode is set
// (the lists and 简易编辑), unnamed otherwise (导入).
tzbpxentry zbpxsplit(std::string_view line, bool namebycode);

// The lines of a group, in entry order.
std::vector<std::string> zbpxlines(const tzbcollect_node& group);
// The names of the user groups in use, in order.
std::vector<std::string> zbpxgroupnames(const tzbcollect& c);
// The group the combo keeps after a refill: the previous one when it is still there, else
// the first; -1 when there is no group.
int32_t zbpxkeepgroup(const tzbcollect& c, int32_t previous);

// ---- the group commands; g is the user group's index from 0, line a list line from 0.
// Each refuses with a message and changes nothing when there is no user group or g is none,
// and calls the shell once after a change.

constexpr int32_t zbpx_maxentries = 200;

// Whether the group may keep the entry as typed (the name is the code when empty): the
// collection file must read it back the same at the next start. A message and false
// otherwise.
[[nodiscard]] bool zbpxentryfits(tnotifier& notifier, const std::string& code, const std::string& name);

// Whether 添加 may open its dialog: a group is there and not full.
[[nodiscard]] bool zbpxcanadd(tpublic& s, int32_t g);
// Appends code with the name (the code when the name is empty); the line of the new
// entry, -1 when refused (also when the entry does not fit, see zbpxentryfits).
int32_t zbpxadd(tpublic& s, tselfzbshell& shell, int32_t g, const std::string& code, const std::string& name);
// Whether 修改 and 删除 may go on: a group is there and a line of it selected (the messages
// of the two commands otherwise).
[[nodiscard]] bool zbpxcanmodify(tpublic& s, int32_t g, int32_t line);
[[nodiscard]] bool zbpxcandelete(tpublic& s, int32_t g, int32_t line);
// Overwrites the entry (the name is the code when empty).
[[nodiscard]] bool zbpxmodify(tpublic& s, tselfzbshell& shell, int32_t g, int32_t line, const std::string& code,
                const std::string& name);
// Removes the entry; the line to select afterwards: the one before, -1 after the first.
int32_t zbpxdelete(tpublic& s, tselfzbshell& shell, int32_t g, int32_t line);
// Whether a group is there for 简易编辑, 导出 and 导入.
[[nodiscard]] bool zbpxhasgroup(tpublic& s, int32_t g);
// 简易编辑: the edited lines, trimmed, empty ones skipped, become the group's entries. A
// line whose entry does not fit (see zbpxentryfits) is named in a message and nothing
// changes.
[[nodiscard]] bool zbpxsimpleedit(tpublic& s, tselfzbshell& shell, int32_t g, const std::vector<std::string>& lines);
// 编辑分组: one group per non-empty trimmed line, in line order. A line naming a group
// keeps it with its entries; an unmatched line renames the group at its own position when
// no line names that group; any other line is a new empty group; unnamed groups go. A
// name the collection file cannot give back (see namefault) is named in a message and
// nothing changes.
[[nodiscard]] bool zbpxeditgroups(tpublic& s, tselfzbshell& shell, const std::vector<std::string>& lines);
// 导出: asks for the file (".txt" appended unless the name holds it) and writes the group's
// lines in GBK with CRLF, replacing the file in one step. False when nothing was written.
[[nodiscard]] bool zbpxexport(tpublic& s, int32_t g);
// 导入: asks for a file, reads it whole and replaces the group by its lines (trimmed, blank
// lines kept, split as unnamed). An unreadable file, one of more than 200 lines or one with
// a line the collection file would take for a group header leaves the group with a message.
[[nodiscard]] bool zbpximport(tpublic& s, tselfzbshell& shell, int32_t g);

// ---- 系统指标 and 指标检索

// The system groups only, each entry with its code.
std::vector<tzbtreegroup> zbpxsystree(const tzbcollect& c);

// 开始检索: the three lines "指标所在分组：", "指标名称：", "指标代码：" of the first match
// (system groups first), or "未检索到相关指标信息！". text is trimmed first.
std::vector<std::string> zbpxlookup(const tzbcollect& c, bool bycode, std::string_view text);

// ---- 辅助输入

// The operator list: token and description.
struct tzbpxoperator {
    std::string_view token;
    std::string_view description;
};
constexpr std::size_t zbpx_operatorcount = 42;
extern const std::array<tzbpxoperator, zbpx_operatorcount> zbpx_operators;
// A line of the list: the token padded with blanks to 18 characters, then the description.
std::string zbpxoperatorline(const tzbpxoperator& op);
// What clicking a line appends: its text before the first blank.
std::string zbpxoperatortoken(std::string_view line);
