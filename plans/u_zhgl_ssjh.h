#pragma once
// The search-plan tab (搜索计划) of the plans page without its window: storing the item
// controls into the plan item, the dynamic scheme choice, the memo's lines, the library
// record of 保存公式, the plan configuration files (.ini) and the plan text file.
#include "u_zhgl.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class t_s_dm;
class tnotifier;
struct tzhgl_ssjh_gs_library;

// What the item controls hold when the apply step reads them (an empty edit reads 0).
struct tssjhcontrols {
    int32_t style = 0, fa = 0, qs = 0, hmgs = 0, zq = 0;
    bool fixqsq = false;
    int32_t fixissue = 0;
};

// The criteria of the dynamic choice, in the order of combo_ssjh_dym_accord, and the
// direction (0 最大值, 1 最小值) choosing one selects.
extern const std::array<const char*, 6> ssjh_accordtexts;
uint8_t dymdirection(int32_t criterion);

// What showing an item writes back: periods below 2 become 20, a count or cycle of 0 is 3.
void normalizessjhitem(tzhgl_ssjh_item_data& it);
// The issue of the working draw periods - 1 rows before the last (the first when there
// are fewer): the first draw of the plain window. 0 on an empty table.
int32_t windowstartissue(const t_s_dm& dm, int32_t periods);
// The style a type fixes (0 定码 for 不定位胆码 and 尾胆, 1 杀码 for 不定位杀码 and 杀尾),
// -1 for a type whose style the user chooses.
int32_t fixedstyle(std::string_view type);
// Whether the group result panel shows for the current kind.
bool zhresultvisible(const tpublic& pub, bool getzh);

// The value of a finished run under a criterion; nothing when it does not compete (按正确率
// without a finished plan).
[[nodiscard]] std::optional<float> dymvalue(const tssjhrun& r, int32_t criterion);
// The dynamic choice: every scheme run in turn (empty ones get a generated formula), the
// best by the plan set's criterion and direction, lower schemes winning ties. The item's
// scheme becomes it; the result is it.
int32_t choosessjhscheme(tzhgl& z, int32_t item);

// The apply step: the controls into the item, the dynamic choice when it is on, the run,
// and the memo's lines (plan lines, then separator-led summary, title, hint and last draw
// as the display settings say). False when the run did not run; memo then holds nothing.
[[nodiscard]] bool applyssjh(tzhgl& z, int32_t item, const tssjhcontrols& c, std::vector<std::string>& memo);
std::vector<std::string> ssjhmemo(const tpublic& pub, const tssjhrun& r);

// 保存公式: the record of the formula with the statistics of the memo (its lines four and
// three from the end). Nothing, and a message, when the start issue is no working draw.
struct tssjhlibraryinput {
    std::string gs, name, styletext;
    int32_t fixissue = 0, hmgs = 0, zq = 0;
};
[[nodiscard]] std::optional<tzhgl_ssjh_gs_library> ssjhlibraryrecord(tpublic& pub, const tssjhlibraryinput& in,
                                                       const std::vector<std::string>& memo);

// A chosen file name with ".ini" (".txt") appended unless its lower-cased (plain) text holds it.
std::string ssjhininame(std::string name);
std::string plantextname(std::string name);

// Plan configuration files: section regular with i_items_count, one section items<n> per
// listed item. Save: false, and reported, when the file could not be written.
[[nodiscard]] bool savessjhini(const tzhgl_ssjh_item& set, const std::string& path, tnotifier& notifier);
// Load: overwrites items 0..count-1 (missing keys take their defaults: periods 50, count
// and cycle 3); later items and formula slots past the pieces keep what they held. Items
// past 150 and pieces past 20 are left out with one message.
[[nodiscard]] bool loadssjhini(tzhgl_ssjh_item& set, const std::string& path, tnotifier& notifier);
