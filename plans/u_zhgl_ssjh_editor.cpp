#include "u_zhgl_ssjh_editor.h"

#include "u_namecheck.h"
#include "u_notifier.h"
#include "u_ssjhstore.h"
#include "u_text.h"

#include <algorithm>

const std::array<const char*, 21> jhxm_types = {
    "不定位胆码", "1234位胆码", "2345位胆码", "123位胆码", "234位胆码", "345位胆码", "12位胆码",
    "23位胆码",   "34位胆码",   "45位胆码",   "不定位杀码", "尾胆",      "杀尾",      "组选复式",
    "指标",       "任选一",     "任选二",     "任选三",     "任选四",    "普选",      "精选",
};

std::string jhxmline(const tzhgl_ssjh_item_data& it)
{
    return it.mm + "|" + it.item_type;
}

tjhxmfields splitjhxmline(std::string_view line)
{
    tjhxmfields f;
    const std::size_t bar = line.find('|');
    f.name = std::string(line.substr(0, bar));
    const std::string_view rest = bar == std::string_view::npos ? std::string_view() : line.substr(bar + 1);
    const std::size_t blank = rest.find(' ');
    if (blank == std::string_view::npos) {
        f.type = std::string(rest);
        return f;
    }
    f.type = jhxm_indicator;
    f.caption = std::string(rest.substr(0, blank));
    f.code = trimleft(rest.substr(blank)); // the rest from the blank on, trailing blanks kept
    return f;
}

std::optional<std::string> buildjhxmline(std::string_view name, std::string_view type, std::string_view caption,
                                         std::string_view code, tnotifier& notifier)
{
    if (name.empty()) {
        notifier.showmessage("计划命名不能为空！");
        return std::nullopt;
    }
    if (!namefits(notifier, name, tnamefile::planlist, "计划命名"))
        return std::nullopt;
    if (type != jhxm_indicator)
        return std::string(name) + "|" + std::string(type);
    if (code.empty()) {
        notifier.showmessage("指标代码不能为空，请点击“选择指标”按钮选择好指标!");
        return std::nullopt;
    }
    if (!namefits(notifier, caption, tnamefile::namedline, "指标名称"))
        return std::nullopt;
    return std::string(name) + "|" + std::string(caption) + " " + std::string(code);
}

std::string jhxmlistfault(const std::string& path, const std::vector<std::string>& lines)
{
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string_view line = lines[k];
        const std::size_t bar = std::min(line.find('|'), line.size());
        if (textchars(line.substr(0, bar)) > zhgl_maxnamechars || textchars(line.substr(bar)) > zhgl_maxtypechars + 1)
            return "计划项目列表文件" + path + "的第" + std::to_string(k + 1) + "行过长（计划命名或类型多于" +
                   std::to_string(zhgl_maxnamechars) + "个字符），列表未载入。";
    }
    return {};
}

namespace {

// The item each line takes its fields from: the one it came from, else the first item not
// taken by another line whose line reads the same (a list saved and loaded again, a line
// deleted and added back); -1 for a new item.
std::vector<int32_t> jhxmsources(const tzhgl_ssjh_item& set, const std::vector<tjhxmentry>& lines)
{
    const int32_t count = set.itemcount();
    std::vector<bool> taken(static_cast<std::size_t>(count), false);
    std::vector<int32_t> sources;
    for (const tjhxmentry& e : lines) {
        const bool kept = e.source >= 0 && e.source < count;
        sources.push_back(kept ? e.source : -1);
        if (kept)
            taken[static_cast<std::size_t>(e.source)] = true;
    }
    for (std::size_t n = 0; n < lines.size(); ++n) {
        for (int32_t k = 0; sources[n] < 0 && k < count; ++k) {
            const auto at = static_cast<std::size_t>(k);
            if (!taken[at] && jhxmline(set.items[at]) == lines[n].line) {
                sources[n] = k;
                taken[at] = true;
            }
        }
    }
    return sources;
}

} // namespace

void replacessjhitems(tzhgl_ssjh_item& set, const std::vector<tjhxmentry>& edited)
{
    // A line without a name (a loaded file's blank line) can be no item: an empty name
    // would end the list and hide, and on the next save drop, every item after it.
    std::vector<tjhxmentry> lines;
    for (const tjhxmentry& e : edited)
        if (!e.line.empty() && e.line.front() != '|')
            lines.push_back(e);
    const auto old = set.items;
    const std::vector<int32_t> sources = jhxmsources(set, lines);
    for (std::size_t n = 0; n < set.items.size(); ++n) {
        tzhgl_ssjh_item_data& it = set.items[n];
        if (n >= lines.size()) {
            it = {};
            continue;
        }
        if (sources[n] >= 0) {
            it = old[static_cast<std::size_t>(sources[n])];
        } else {
            it = {};
            it.qs = 20;
            it.hmgs = 3;
            it.zq = 3;
        }
        const std::string& line = lines[n].line;
        const std::size_t bar = line.find('|');
        it.mm = line.substr(0, bar);
        it.item_type = bar == std::string::npos ? std::string() : line.substr(bar + 1);
    }
}
