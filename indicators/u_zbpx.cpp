#include "u_zbpx.h"

#include "u_btree_node.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_gstext.h"
#include "u_namecheck.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_selfzbshell.h"
#include "u_text.h"
#include "u_zbcollect.h"
#include "u_zbpxz.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr char msg_nogroup[] = "请先点击编辑分组建立自定义指标分组";
constexpr char msg_full[] = "每个分组最多200个指标";
constexpr char msg_badformula[] = "无权限使用该指标，或指标有误";
constexpr char msg_badentry[] = "指标名称不能含有空格、制表符或“<<<”，指标公式不能含有“<<<”，请修改后再保存。";
constexpr char filter_zb[] = "自定义指标(*.txt)";
constexpr char linegap[] = "    ";

// The user group g, or null with the message when there is none.
tzbcollect_node* usergroup(tpublic& s, int32_t g)
{
    tzbcollect& c = s.zbcollect;
    const int32_t count = std::min<int32_t>(c.selfcount, static_cast<int32_t>(c.selfgroups.size()));
    if (g < 0 || g >= count) {
        s.notifier->showmessage(msg_nogroup);
        return nullptr;
    }
    return &c.selfgroups[std::size_t(g)];
}

bool fits(tpublic& s, std::size_t n)
{
    if (n <= std::size_t(zbpx_maxentries))
        return true;
    s.notifier->showmessage(msg_full);
    return false;
}

// The group's entries replaced by these, in order.
void replaceentries(tzbcollect_node& group, const std::vector<tzbpxentry>& entries)
{
    group.zb_count = 0;
    for (const tzbpxentry& e : entries)
        group.add(e.code, e.name);
}

} // namespace

// ---- 开始剖析

std::string zbpxformula(const tzbpxsource& src)
{
    if (src.asis)
        return src.yyzbtext;
    return asciilower(src.yyzb ? trim(src.yyzbtext) : delspace(src.selfzb));
}

bool zbpxrange(tnotifier& notifier, std::string_view from, std::string_view to,
               std::optional<std::pair<int32_t, int32_t>>& range)
{
    range.reset();
    const std::string f = trim(from), t = trim(to);
    if (f.empty() || t.empty())
        return true; // a lone box is not read: the values' own range
    const std::optional<int32_t> low = textint(f), high = low ? textint(t) : std::nullopt;
    if (!high) {
        notifier.showmessage(notintmsg(low ? t : f));
        return false;
    }
    // A reversed range is taken as typed; the window shows it with empty value lists.
    range = std::pair{*low, *high};
    return true;
}

bool zbpxstart(tpublic& s, tzbpxzview& view, const tzbpxsource& src)
{
    const std::string formula = zbpxformula(src);
    std::unique_ptr<tbtreenode> root;
    try {
        root = s.mycompiler.compile(formula);
    } catch (const ezizerror&) {
        // A number too large or a text too deep is as wrong a formula as a syntax error.
    }
    if (!root) {
        s.notifier->showmessage(msg_badformula);
        return false;
    }
    tzbpxzopen open;
    if (!zbpxrange(*s.notifier, src.from, src.to, open.range))
        return false;
    open.caption = open.zbcaption = src.zbmm;
    open.status = src.zbmm + "的信号图";
    open.formula = formula;
    open.embedded = src.embedded;
    return openzbpxz(s, view, open, [&] { return root->evaluate(); });
}

// ---- indicator lines

std::string zbpxline(std::string_view name, std::string_view code)
{
    std::string line(name);
    line += linegap;
    line += code;
    return line;
}

tzbpxentry zbpxsplit(std::string_view line, bool namebycode)
{
    // Not trimmed first: a line that begins with a blank has an empty name.
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos)
        return {namebycode ? std::string(line) : std::string(), std::string(line)};
    std::string_view code = line.substr(blank);
    code.remove_prefix(std::min(code.find_first_not_of(' '), code.size()));
    return {std::string(line.substr(0, blank)), std::string(code)};
}

std::vector<std::string> zbpxlines(const tzbcollect_node& group)
{
    std::vector<std::string> lines;
    for (int32_t i = 1; i <= group.zb_count; ++i)
        lines.push_back(zbpxline(group.item(i).zb_name, group.item(i).zb_code));
    return lines;
}

std::vector<std::string> zbpxgroupnames(const tzbcollect& c)
{
    std::vector<std::string> names;
    const int32_t count = std::min<int32_t>(c.selfcount, static_cast<int32_t>(c.selfgroups.size()));
    for (int32_t g = 0; g < count; ++g)
        names.push_back(c.selfgroups[std::size_t(g)].zb_group);
    return names;
}

int32_t zbpxkeepgroup(const tzbcollect& c, int32_t previous)
{
    const auto count = static_cast<int32_t>(zbpxgroupnames(c).size());
    if (count == 0)
        return -1;
    return previous >= 0 && previous < count ? previous : 0;
}

// ---- the group commands

bool zbpxentryfits(tnotifier& notifier, const std::string& code, const std::string& name)
{
    if (!zbentryfits(name.empty() ? code : name, code)) {
        notifier.showmessage(msg_badentry);
        return false;
    }
    return namefits(notifier, name.empty() ? code : name, tnamefile::zbcollect, "指标名称");
}

bool zbpxcanadd(tpublic& s, int32_t g)
{
    const tzbcollect_node* group = usergroup(s, g);
    return group && fits(s, std::size_t(group->zb_count) + 1);
}

int32_t zbpxadd(tpublic& s, tselfzbshell& shell, int32_t g, const std::string& code, const std::string& name)
{
    if (!zbpxcanadd(s, g) || !zbpxentryfits(*s.notifier, code, name))
        return -1;
    tzbcollect_node& group = s.zbcollect.selfgroups[std::size_t(g)];
    group.add(code, name.empty() ? code : name);
    shell.selfzbchanged();
    return group.zb_count - 1;
}

namespace {

bool selected(tpublic& s, int32_t g, int32_t line, const char* message)
{
    const tzbcollect_node* group = usergroup(s, g);
    if (!group)
        return false;
    if (line < 0 || line >= group->zb_count) {
        s.notifier->showmessage(message);
        return false;
    }
    return true;
}

} // namespace

bool zbpxcanmodify(tpublic& s, int32_t g, int32_t line)
{
    return selected(s, g, line, "请先在列表中点击你要修改的指标，再点击修改按钮。");
}

bool zbpxcandelete(tpublic& s, int32_t g, int32_t line)
{
    return selected(s, g, line, "请先在列表中点击你要删除的指标，再点击删除按钮。");
}

bool zbpxmodify(tpublic& s, tselfzbshell& shell, int32_t g, int32_t line, const std::string& code,
                const std::string& name)
{
    if (!zbpxcanmodify(s, g, line) || !zbpxentryfits(*s.notifier, code, name))
        return false;
    tzbcollect_node_data_type& e = s.zbcollect.selfgroups[std::size_t(g)].item(line + 1);
    e.zb_code = code;
    e.zb_name = name.empty() ? code : name;
    shell.selfzbchanged();
    return true;
}

int32_t zbpxdelete(tpublic& s, tselfzbshell& shell, int32_t g, int32_t line)
{
    if (!zbpxcandelete(s, g, line))
        return -1;
    tzbcollect_node& group = s.zbcollect.selfgroups[std::size_t(g)];
    const auto at = group.zb_items.begin() + line;
    std::move(at + 1, group.zb_items.begin() + group.zb_count, at);
    group.zb_items[std::size_t(group.zb_count - 1)] = {};
    --group.zb_count;
    shell.selfzbchanged();
    return line - 1;
}

bool zbpxhasgroup(tpublic& s, int32_t g)
{
    return usergroup(s, g) != nullptr;
}

bool zbpxsimpleedit(tpublic& s, tselfzbshell& shell, int32_t g, const std::vector<std::string>& lines)
{
    tzbcollect_node* group = usergroup(s, g);
    if (!group)
        return false;
    std::vector<tzbpxentry> entries;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string t = trim(lines[i]);
        if (t.empty())
            continue;
        tzbpxentry e = zbpxsplit(t, true);
        std::string fault = zbentryfits(e.name, e.code) ? namefault(e.name, tnamefile::zbcollect, "指标名称") : msg_badentry;
        if (!fault.empty()) {
            s.notifier->showmessage("第" + std::to_string(i + 1) + "行：" + fault);
            return false;
        }
        entries.push_back(std::move(e));
    }
    if (!fits(s, entries.size()))
        return false;
    replaceentries(*group, entries);
    shell.selfzbchanged();
    return true;
}

bool zbpxeditgroups(tpublic& s, tselfzbshell& shell, const std::vector<std::string>& lines)
{
    tzbcollect& c = s.zbcollect;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string t = trim(lines[i]);
        if (t.empty())
            continue;
        if (const std::string fault = namefault(t, tnamefile::zbgroup, "分组名称"); !fault.empty()) {
            s.notifier->showmessage("第" + std::to_string(i + 1) + "行：" + fault);
            return false;
        }
        names.push_back(std::move(t));
    }
    std::vector<tzbcollect_node> old(c.selfgroups.begin(),
                                     c.selfgroups.begin() + std::min<int32_t>(c.selfcount, int32_t(c.selfgroups.size())));

    // First every line that names a group takes it (once); then an unmatched line takes the
    // group at its own position when that group is still free, which is a rename.
    std::vector<int> taken(old.size(), -1); // old group -> new position
    std::vector<int> source(names.size(), -1);
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t k = 0; k < old.size(); ++k)
            if (taken[k] < 0 && old[k].zb_group == names[i]) {
                taken[k] = int(i);
                source[i] = int(k);
                break;
            }
    auto named = [&](std::size_t k) {
        return std::ranges::find(names, old[k].zb_group) != names.end();
    };
    for (std::size_t i = 0; i < names.size(); ++i)
        if (source[i] < 0 && i < old.size() && taken[i] < 0 && !named(i)) {
            taken[i] = int(i);
            source[i] = int(i);
        }

    std::vector<tzbcollect_node> groups(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (source[i] >= 0)
            groups[i] = std::move(old[std::size_t(source[i])]);
        groups[i].zb_group = names[i];
    }
    c.selfgroups = std::move(groups);
    c.selfcount = static_cast<int32_t>(names.size());
    shell.selfzbchanged();
    return true;
}

bool zbpxexport(tpublic& s, int32_t g)
{
    const tzbcollect_node* group = usergroup(s, g);
    if (!group)
        return false;
    const std::string path = picksavewithext(*s.notifier, "保存自定义指标", filter_zb, s.path("save"), ".txt");
    if (path.empty())
        return false;
    if (!savetextlines(path, zbpxlines(*group))) {
        s.notifier->showmessage(withsavefaultcause("无法写入文件" + path + "，自定义指标未导出。", path));
        return false;
    }
    return true;
}

bool zbpximport(tpublic& s, tselfzbshell& shell, int32_t g)
{
    tzbcollect_node* group = usergroup(s, g);
    if (!group)
        return false;
    const std::string chosen = s.notifier->pickfilein(" 打开自定义指标存储文件", filter_zb, s.path("save"), false);
    if (chosen.empty())
        return false;
    const std::optional<std::vector<std::string>> lines = readtextlines(chosen);
    if (!lines) {
        s.notifier->showmessage(withcause("无法读取文件" + chosen, readfaultwhy(chosen)) + "自定义指标未导入。");
        return false;
    }
    if (!fits(s, lines->size()))
        return false;
    std::vector<tzbpxentry> entries;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        // The collection file would read such an entry back as a group of its own, taking
        // the entries after it along.
        std::string group;
        tzbcollect_node_data_type item;
        if (parsezbcollectline((*lines)[i], group, item) == tzbcollectline::group) {
            s.notifier->showmessage("第" + std::to_string(i + 1) + "行含有分组标记“<<<”，不能作为指标保存，自定义指标未导入。");
            return false;
        }
        entries.push_back(zbpxsplit(trim((*lines)[i]), false));
    }
    replaceentries(*group, entries);
    shell.selfzbchanged();
    return true;
}

// ---- 系统指标 and 指标检索

std::vector<tzbtreegroup> zbpxsystree(const tzbcollect& c)
{
    std::vector<tzbtreegroup> tree;
    const int32_t count = std::min<int32_t>(c.syscount, static_cast<int32_t>(c.sysgroups.size()));
    for (int32_t g = 0; g < count; ++g) {
        const tzbcollect_node& node = c.sysgroups[std::size_t(g)];
        tzbtreegroup& group = tree.emplace_back(tzbtreegroup{node.zb_group, {}});
        for (int32_t i = 1; i <= node.zb_count; ++i)
            group.entries.push_back({node.item(i).zb_name, node.item(i).zb_code});
    }
    return tree;
}

std::vector<std::string> zbpxlookup(const tzbcollect& c, bool bycode, std::string_view text)
{
    const std::string key = trim(text);
    std::string name, code, group;
    const bool found = bycode ? findzbbycode(c, key, name, group) : findzbbyname(c, key, code, group);
    if (!found)
        return {"未检索到相关指标信息！"};
    if (bycode)
        code = key;
    else
        name = key;
    return {"指标所在分组：" + group, "指标名称：" + name, "指标代码：" + code};
}

// ---- 辅助输入

const std::array<tzbpxoperator, zbpx_operatorcount> zbpx_operators = {{
    {"+", "加"},
    {"-", "减"},
    {"*", "乘"},
    {"/", "取商"},
    {"%", "取余"},
    {"!", "截缩"},
    {">", "大于"},
    {"<", "小于"},
    {"=", "等于"},
    {"&", "与操作"},
    {"#", "或操作"},
    {"^", "异或操作"},
    {"if", "条件函数"},
    {"ref", "取某指标以前的数据"},
    {"abs", "取绝对值"},
    {"max", "取最大值"},
    {"mid", "取中间值"},
    {"min", "取最小值"},
    {"sum", "取纵向和值"},
    {"aver", "取平均值"},
    {"count", "取个数"},
    {"ma", "取均值"},
    {"round", "除法，结果通过四舍五入取整"},
    {"in", "取值是否在某范围内"},
    {"range", "介于"},
    {"zf", "取某指标的振幅"},
    {"ylz", "取某指标的遗漏值"},
    {"ylz_limit", "取某指标的限制型遗漏值"},
    {"sj", "求指标值的升降(0为升,1为降)"},
    {"jo", "求指标值的奇偶(0为奇,1为偶)"},
    {"zh", "求指标值的质合(0为质,1为合)"},
    {"dx", "求指标值尾数的大小(0为大,1为小)"},
    {"yy", "求指标值尾数的阴阳(0为阴,1为阳)"},
    {"lwr", "求指标值尾数的冷温热(0为冷,1为温,2为热)"},
    {"dzx", "求指标值尾数的大中小(0为大,1为中,2为小)"},
    {"lgc", "求指标值的邻孤传(0为邻,1为孤,2为传)"},
    {"fgz", "求指标值的复隔中(0为复,1为隔,2为中)"},
    {"spj", "求指标值的升平降(0为升,1为平,2为降)"},
    {"combine", "指标组合"},
    {"''{}", "字符串内容替代"},
    {"zqs", "当前总期数"},
    {"jgf", "间隔符（在个别函数中用于间隔不同类的参数组）"},
}};

std::string zbpxoperatorline(const tzbpxoperator& op)
{
    return padstr(op.token, " ", 18, true) + std::string(op.description);
}

std::string zbpxoperatortoken(std::string_view line)
{
    return std::string(line.substr(0, line.find(' ')));
}
