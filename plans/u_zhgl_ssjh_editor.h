#pragma once
// The plan item editor (编辑计划项目) without its window: the list lines (name + "|" +
// type), the line that 添加 and 修改 build, and the edited list replacing the plan items.
#include "u_ssjh.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class tnotifier;

// The plan types of combo_jhlx, in order; "指标" stands for an indicator's caption and code.
extern const std::array<const char*, 21> jhxm_types;
constexpr char jhxm_indicator[] = "指标";
// The list holds one line per plan item, zhgl_maxitems at most.
constexpr char jhxm_full[] = "计划项目最多只能有150个！";
static_assert(zhgl_maxitems == 150);

std::string jhxmline(const tzhgl_ssjh_item_data& it);

// A line taken apart as the list's click does.
struct tjhxmfields {
    std::string name;
    std::string type;            // the combo's text: a plan type, or "指标"
    std::string caption, code;   // of an indicator line
};
tjhxmfields splitjhxmline(std::string_view line);

// The line 添加 and 修改 build from the controls (name trimmed by the caller); nothing,
// and the message, when the name or an indicator's code is empty, or the name or the
// indicator's caption holds what the plan file cannot give back (see namefault).
[[nodiscard]] std::optional<std::string> buildjhxmline(std::string_view name, std::string_view type, std::string_view caption,
                                         std::string_view code, tnotifier& notifier);

// A loaded list whose line holds a name longer than an edit writes (or a type longer than
// an indicator's caption and code) would become an item that the plan file refuses: the
// message naming the file and the line, empty when every line fits.
std::string jhxmlistfault(const std::string& path, const std::vector<std::string>& lines);

// A line of the edited list and the item it came from (-1: added or loaded).
struct tjhxmentry {
    std::string line;
    int32_t source = -1;
};

// The edited list becomes the plan items, in its order: a line keeps every field of the
// item it came from but its name and type; a line without one that reads as an item not
// kept by another line keeps that item; any other line is a new item (方案1, periods 20,
// count 3, cycle 3). Lines without a name and lines past 150 are not taken; items past
// the list are cleared.
void replacessjhitems(tzhgl_ssjh_item& set, const std::vector<tjhxmentry>& lines);
