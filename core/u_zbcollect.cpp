#include "u_zbcollect.h"

#include "u_errors.h"
#include "u_files.h"
#include "u_notice.h"
#include "u_notifier.h"
#include "u_public.h"
#include "u_refusedsaves.h"
#include "u_savefault.h"
#include "u_text.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iterator>
#include <optional>

namespace {

constexpr std::string_view grouptag = "<<<";
constexpr std::string_view itemgap = "    ";
constexpr std::string_view libraryfile = "save/zhgl_ssjh_gs_library.txt";
constexpr std::string_view selffile = "save/selfzbcollect.zbc";
constexpr int libraryfields = 8;

std::string filenameof(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

template <class Found>
bool findin(const tzbcollect& c, Found found, const tzbcollect_node_data_type*& item, std::string& group)
{
    for (const auto* groups : {&c.sysgroups, &c.selfgroups}) {
        const int32_t count = groups == &c.sysgroups ? c.syscount : c.selfcount;
        const std::size_t n = std::min<std::size_t>(groups->size(), count > 0 ? count : 0);
        for (std::size_t g = 0; g < n; ++g) {
            const tzbcollect_node& node = (*groups)[g];
            for (int32_t i = 1; i <= node.zb_count && i <= tzbcollect_node::capacity; ++i) {
                if (found(node.item(i))) {
                    item = &node.item(i);
                    group = node.zb_group;
                    return true;
                }
            }
        }
    }
    return false;
}

bool parseint32(std::string_view text, int32_t& v)
{
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    return ec == std::errc() && end == text.data() + text.size();
}

// Quoted when the list splitter would otherwise cut or unquote the field.
std::string libraryfield(std::string_view text)
{
    return quotefield(oneline(text), '\\');
}

// A blank or a control character, as Trim counts them.
bool isblankbyte(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
}

// The text without the group mark: every run of three '<' loses one until none is left.
std::string withoutgrouptag(std::string text)
{
    for (std::size_t at = text.find(grouptag); at != std::string::npos; at = text.find(grouptag, at))
        text.erase(at, 1);
    return text;
}

bool hasgrouptag(std::string_view text)
{
    return text.find(grouptag) != std::string_view::npos;
}

// A name as a line can hold it: no blanks or control characters, then no group mark (in
// this order, so that what the blanks kept apart cannot close up into one).
std::string writablename(std::string_view text)
{
    std::string name;
    std::ranges::copy_if(text, std::back_inserter(name), [](char c) { return !isblankbyte(c); });
    return withoutgrouptag(std::move(name));
}

// The item as a line reads it back (see writezbcollectfile); nothing when it holds nothing.
std::optional<tzbcollect_node_data_type> writableitem(const tzbcollect_node_data_type& item)
{
    std::string code = withoutgrouptag(trim(oneline(item.zb_code)));
    std::string name = writablename(item.zb_name);
    if (name.empty())
        name = writablename(code);
    if (name.empty())
        return std::nullopt;
    if (code.empty())
        code = name;
    return tzbcollect_node_data_type{std::move(code), std::move(name)};
}

} // namespace

tzbcollect_node_data_type& tzbcollect_node::item(int32_t i)
{
    if (i < 1 || i > capacity)
        throw erangeerror();
    return zb_items[static_cast<std::size_t>(i - 1)];
}

const tzbcollect_node_data_type& tzbcollect_node::item(int32_t i) const
{
    if (i < 1 || i > capacity)
        throw erangeerror();
    return zb_items[static_cast<std::size_t>(i - 1)];
}

void tzbcollect_node::add(std::string code, std::string name)
{
    tzbcollect_node_data_type& slot = item(zb_count + 1);
    slot.zb_code = std::move(code);
    slot.zb_name = std::move(name);
    ++zb_count;
}

void splitzbline(std::string_view line, std::string& name, std::string& code)
{
    const std::string text = trim(line);
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) {
        name = text;
        code = text;
    } else {
        name = text.substr(0, blank);
        code = trim(std::string_view(text).substr(blank + 1));
    }
}

tzbcollectline parsezbcollectline(std::string_view raw, std::string& group, tzbcollect_node_data_type& item)
{
    const std::string line = trim(raw);
    if (line.empty())
        return tzbcollectline::empty;
    if (const std::size_t tag = line.find(grouptag); tag != std::string::npos) {
        group = line.substr(tag + grouptag.size());
        return tzbcollectline::group;
    }
    splitzbline(line, item.zb_name, item.zb_code);
    return tzbcollectline::item;
}

bool zbentryfits(std::string_view name, std::string_view code)
{
    const bool namefits = !name.empty() && std::ranges::none_of(name, isblankbyte) && !hasgrouptag(name);
    const bool codefits = !code.empty() && trim(code) == code && oneline(code) == code && !hasgrouptag(code);
    return namefits && codefits;
}

bool readzbcollectfile(const std::string& path, std::vector<tzbcollect_node>& groups, tnotifier& notifier,
                       tzbcollectread* read)
{
    groups.clear();
    tzbcollectread found;
    const std::vector<std::string> lines = readtextlines(path, listfile_maxbytes, found.fault);
    if (read)
        *read = found;
    if (found.fault != treadfault::none)
        return false;
    int32_t dropped = 0;
    bool overflow = false; // in a group beyond zbcollect_maxgroups
    for (const std::string& raw : lines) {
        std::string group;
        tzbcollect_node_data_type item;
        const tzbcollectline kind = parsezbcollectline(raw, group, item);
        if (kind == tzbcollectline::group) {
            overflow = groups.size() >= static_cast<std::size_t>(zbcollect_maxgroups);
            if (overflow)
                ++dropped;
            else
                groups.emplace_back().zb_group = std::move(group);
        } else if (kind == tzbcollectline::empty) {
            continue;
        } else if (overflow || groups.empty() || groups.back().zb_count >= tzbcollect_node::capacity) {
            ++dropped;
        } else {
            tzbcollect_node& g = groups.back();
            g.item(++g.zb_count) = std::move(item);
        }
    }
    if (dropped > 0)
        notifier.showmessage("指标集文件" + filenameof(path) + "中有" + std::to_string(dropped) +
                             "行无法读入（指标不在任何分组内，一组超过200个指标，或分组超过" +
                             std::to_string(zbcollect_maxgroups) + "个），已忽略。");
    if (read) {
        read->dropped = dropped;
        for (const tzbcollect_node& g : groups)
            read->kept += 1 + g.zb_count;
    }
    return true;
}

namespace {

std::vector<std::string> zbcollectlines(const std::vector<tzbcollect_node>& groups, int32_t count)
{
    std::vector<std::string> lines;
    const std::size_t n = std::min<std::size_t>(groups.size(), count > 0 ? count : 0);
    for (std::size_t g = 0; g < n; ++g) {
        const tzbcollect_node& node = groups[g];
        lines.push_back(std::string(grouptag) + oneline(node.zb_group));
        for (int32_t i = 1; i <= node.zb_count && i <= tzbcollect_node::capacity; ++i)
            if (const auto item = writableitem(node.item(i)))
                lines.push_back(item->zb_name + std::string(itemgap) + item->zb_code);
    }
    return lines;
}

// The lines the save of the user's collection writes.
std::vector<std::string> selfzbcollectlines(const tpublic& s)
{
    return zbcollectlines(s.zbcollect.selfgroups, s.zbcollect.selfcount);
}

std::vector<std::string> ssjhgslibrarylines(const tpublic& s)
{
    std::vector<std::string> lines;
    lines.reserve(s.ssjh_gs_library.size());
    for (const tzhgl_ssjh_gs_library& r : s.ssjh_gs_library)
        lines.push_back(ssjhgslibraryline(r));
    return lines;
}

} // namespace

bool writezbcollectfile(const std::string& path, const std::vector<tzbcollect_node>& groups, int32_t count)
{
    return savetextlines(path, zbcollectlines(groups, count), tsavewhen::changed);
}

std::string syszbcollectname(int32_t zcount, int32_t fcount)
{
    return "syszbcollect_p" + std::to_string(zcount) + std::to_string(fcount) + ".zbc";
}

std::string syszbcollectpath(const tpublic& s)
{
    const std::string relative = "database/" + syszbcollectname(s.zcount, s.fcount);
    const std::string file = s.path(relative);
    if (!filemissing(file))
        return file; // a file that cannot be told is named with its cause by the read
    // The collections are the program's own read-only files, built with it.
    const std::string own = resolvepath(executablefolder(), relative);
    return fileexists(own) ? own : file;
}

void loadsyszbcollect(tpublic& s)
{
    const std::string file = syszbcollectpath(s);
    if (!readzbcollectfile(file, s.zbcollect.sysgroups, *s.notifier))
        s.notifier->showmessage("缺少系统指标集的相关文件。");
    s.zbcollect.syscount = static_cast<int32_t>(s.zbcollect.sysgroups.size());
}

void loadselfzbcollect(tpublic& s)
{
    const std::string file = s.path(std::string(selffile));
    tzbcollectread read;
    const bool ok = readzbcollectfile(file, s.zbcollect.selfgroups, *s.notifier, &read);
    const bool refused = !ok && read.fault != treadfault::missing;
    s.zbcollect.selfunreadable = refused || (read.kept == 0 && read.dropped > 0);
    s.zbcollect.selfdamaged = read.kept > 0 && read.dropped > 0;
    if (refused)
        s.notifier->showmessage(readfaultmessage(read.fault, file, selffile, listfile_maxbytes));
    else if (!ok)
        s.notifier->showmessage("缺少自定义指标集的相关文件。");
    s.zbcollect.selfcount = static_cast<int32_t>(s.zbcollect.selfgroups.size());
    if (s.zbcollect.selfunreadable)
        refusedsaves().settle(file, selfzbcollectlines(s));
    else if (ok && read.dropped == 0)
        loadedwhole(file); // the collection is the file: its save writes what came from it
}

bool saveselfzbcollect(tpublic& s)
{
    const std::string file = s.path(std::string(selffile));
    if (s.zbcollect.selfunreadable) {
        // Only a collection as the refused load left it is no loss.
        if (!refusedsaves().skipped(*s.notifier, file, selfzbcollectlines(s), "自定义指标"))
            shownotice(*s.notifier, keptfilenotice("自定义指标集文件" + std::string(selffile)));
        return false;
    }
    if (s.zbcollect.selfdamaged) {
        if (!keepdamagedfile(*s.notifier, file, "自定义指标集文件"))
            return false;
        s.zbcollect.selfdamaged = false;
    }
    (void)makefolders(std::filesystem::path(file).parent_path().string()); // the write below names the failure
    if (writezbcollectfile(file, s.zbcollect.selfgroups, s.zbcollect.selfcount))
        return true;
    s.notifier->showmessage(savefaultmessage(file, "“" + file + "”"));
    return false;
}

bool findzbbycode(const tzbcollect& c, std::string_view code, std::string& name, std::string& group)
{
    const tzbcollect_node_data_type* item = nullptr;
    const bool found = findin(
        c, [code](const tzbcollect_node_data_type& d) { return d.zb_code == code; }, item,
        group);
    name = found ? item->zb_name : std::string();
    if (!found)
        group.clear();
    return found;
}

bool findzbbyname(const tzbcollect& c, std::string_view name, std::string& code, std::string& group)
{
    const tzbcollect_node_data_type* item = nullptr;
    const bool found = findin(
        c, [name](const tzbcollect_node_data_type& d) { return d.zb_name == name; }, item,
        group);
    code = found ? item->zb_code : std::string();
    if (!found)
        group.clear();
    return found;
}

std::string ssjhgslibraryline(const tzhgl_ssjh_gs_library& r)
{
    const std::string fields[libraryfields] = {
        libraryfield(r.lib_gs),     std::to_string(r.lib_num),  libraryfield(r.lib_item),
        libraryfield(r.lib_style),  libraryfield(r.lib_cpname), std::to_string(r.lib_hmgs),
        std::to_string(r.lib_zq),   libraryfield(r.lib_info),
    };
    std::string line = fields[0];
    for (int i = 1; i < libraryfields; ++i)
        line += '\\' + fields[i];
    return line;
}

bool parsessjhgslibraryline(std::string_view line, tzhgl_ssjh_gs_library& r)
{
    const std::vector<std::string> f = splitlist(line, '\\');
    if (f.size() < static_cast<std::size_t>(libraryfields))
        return false;
    tzhgl_ssjh_gs_library t;
    t.lib_gs = f[0];
    t.lib_item = f[2];
    t.lib_style = f[3];
    t.lib_cpname = f[4];
    t.lib_info = f[7];
    if (!parseint32(f[1], t.lib_num) || !parseint32(f[5], t.lib_hmgs) || !parseint32(f[6], t.lib_zq))
        return false;
    r = std::move(t);
    return true;
}

void loadssjhgslibrary(tpublic& s)
{
    s.ssjh_gs_library.clear();
    s.ssjh_gs_library_keep = s.ssjh_gs_library_damaged = false;
    treadfault fault = treadfault::none;
    const std::vector<std::string> lines = readtextlines(s.path(std::string(libraryfile)), listfile_maxbytes, fault);
    if (fault != treadfault::none) {
        s.ssjh_gs_library_keep = fault != treadfault::missing;
        if (s.ssjh_gs_library_keep) {
            s.notifier->showmessage(readfaultmessage(fault, s.path(std::string(libraryfile)), libraryfile, listfile_maxbytes));
            refusedsaves().settle(s.path(std::string(libraryfile)), ssjhgslibrarylines(s));
        }
        return;
    }
    int32_t broken = 0;
    int32_t lost = 0; // broken lines that held something; a blank line holds no record
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        tzhgl_ssjh_gs_library r;
        if (parsessjhgslibraryline(line, r)) {
            s.ssjh_gs_library.push_back(std::move(r));
            continue;
        }
        if (++broken == 1)
            s.notifier->showmessage("搜索计划公式库文件有误！文件" + std::string(libraryfile) + "的第" +
                                    std::to_string(n + 1) + "行格式不正确。");
        if (!trim(line).empty())
            ++lost;
    }
    s.ssjh_gs_library_keep = lost > 0 && s.ssjh_gs_library.empty();
    s.ssjh_gs_library_damaged = lost > 0 && !s.ssjh_gs_library.empty();
    if (s.ssjh_gs_library_keep)
        refusedsaves().settle(s.path(std::string(libraryfile)), ssjhgslibrarylines(s));
    else if (lost == 0)
        loadedwhole(s.path(std::string(libraryfile))); // the library is the file, blank lines aside
}

bool savessjhgslibrary(tpublic& s)
{
    const std::string file = s.path(std::string(libraryfile));
    if (s.ssjh_gs_library_keep) {
        if (!refusedsaves().skipped(*s.notifier, file, ssjhgslibrarylines(s), "计划公式"))
            shownotice(*s.notifier, keptfilenotice("计划公式库文件" + std::string(libraryfile)));
        return false;
    }
    if (s.ssjh_gs_library_damaged) {
        if (!keepdamagedfile(*s.notifier, file, "计划公式库文件"))
            return false;
        s.ssjh_gs_library_damaged = false;
    }
    (void)makefolders(std::filesystem::path(file).parent_path().string()); // the save below names the failure
    if (savetextlines(file, ssjhgslibrarylines(s), tsavewhen::changed))
        return true;
    s.notifier->showmessage(savefaultmessage(file, "“" + file + "”"));
    return false;
}

void getqgsmaxmin(tpublic& s, std::string_view text, int32_t first, int32_t last, int32_t& max, int32_t& min)
{
    if (text.find("[q]") != std::string_view::npos)
        text.remove_prefix(std::min<std::size_t>(3, text.size()));
    recordsmaxmin(s.workdm, first, last, max, min, [&](int32_t& v) { return s.mygs.check(s, text, v); });
}
