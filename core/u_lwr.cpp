#include "u_lwr.h"

#include "u_errors.h"
#include "u_files.h"
#include "u_public.h"
#include "u_refusedsaves.h"
#include "u_savefault.h"
#include "u_text.h"

#include <charconv>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace {

const char* const lwrfile = "save/lwrset.lwr";

struct tlwrsetting {
    int32_t tpublic::*member;
    int32_t def;
};

// File order.
constexpr std::array<tlwrsetting, lwr_settingcount> lwrsettings{{
    {&tpublic::lwr_qs, 30},    {&tpublic::lwr_coldcs, 3},    {&tpublic::lwr_hotcs, 8},
    {&tpublic::lwr_f_qs, 16},  {&tpublic::lwr_f_coldcs, 0},  {&tpublic::lwr_f_hotcs, 2},
    {&tpublic::lwr_ws_qs, 5},  {&tpublic::lwr_ws_coldcs, 1}, {&tpublic::lwr_ws_hotcs, 3},
    {&tpublic::lwr_x, 8},      {&tpublic::lwr_x_coldcs, 0},  {&tpublic::lwr_x_hotcs, 2},
}};

std::optional<int32_t> parsesetting(std::string_view line)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!line.empty() && blank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && blank(line.back()))
        line.remove_suffix(1);
    if (line.size() > 1 && line.front() == '+')
        line.remove_prefix(1);
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), v);
    if (ec != std::errc() || end != line.data() + line.size() || line.empty())
        return std::nullopt;
    return v;
}

std::vector<std::string> settinglines(const tpublic& pub)
{
    std::vector<std::string> lines;
    for (const tlwrsetting& s : lwrsettings)
        lines.push_back(std::to_string(pub.*s.member));
    return lines;
}

std::string joinlinenumbers(const std::vector<int>& numbers)
{
    std::string text;
    for (int n : numbers)
        text += (text.empty() ? "" : "、") + std::to_string(n);
    return text;
}

} // namespace

namespace {

std::string badlinescause(const std::vector<int>& bad)
{
    return std::string("冷温热设置文件") + lwrfile + "的第" + joinlinenumbers(bad) + "行缺失或不是有效的整数";
}

// Lines 1..count that hold no setting; those past the end count only while the three number
// groups are incomplete.
std::vector<int> badlines(const std::vector<std::string>& lines, int count)
{
    const int present = int(lines.size());
    std::vector<int> bad;
    for (int i = 0; i < count; ++i) {
        if (i >= present && present >= lwr_groupsettings)
            continue;
        if (i >= present || !parsesetting(lines[i]))
            bad.push_back(i + 1);
    }
    return bad;
}

// The settings page writes a missing file with its own nine lines, not the start's twelve.
constexpr std::array<int32_t, lwr_groupsettings> lwr_pagedefaults{30, 2, 8, 16, 0, 2, 16, 0, 2};

// The first count settings from the file, which is created when missing: with the twelve
// defaults for the start's reading, with the settings page's nine lines for its own. A file
// written with the nine lines of the three number groups leaves the indicator-tail group as
// it is, without a word.
void readlwrlines(tpublic& pub, int count, bool tell)
{
    const std::string path = pub.path(lwrfile);
    if (filemissing(path)) {
        std::vector<std::string> defaults;
        if (count == lwr_groupsettings)
            for (int32_t v : lwr_pagedefaults)
                defaults.push_back(std::to_string(v));
        else
            for (const tlwrsetting& s : lwrsettings)
                defaults.push_back(std::to_string(s.def));
        if (!savetextlines(path, defaults)) {
            if (!tell)
                return;
            throw efileerror(withsavefaultcause(std::string("无法创建冷温热设置文件") + lwrfile, path));
        }
    }
    const bool told = isrefusedfile(path); // the start and the settings page both read it
    treadfault fault = treadfault::none;
    const std::vector<std::string> read = readtextlines(path, listfile_maxbytes, fault);
    if (fault == treadfault::notregular) { // a folder in the way: nothing there is a setting
        if (!tell)
            return;
        throw efileerror(readfaultmessage(fault, path, lwrfile, listfile_maxbytes));
    }
    const std::vector<std::string>* lines = fault == treadfault::none ? &read : nullptr;
    const int present = lines ? int(lines->size()) : 0;
    for (int i = 0; i < count; ++i) {
        if (i >= present && present >= lwr_groupsettings)
            continue;
        std::optional<int32_t> v;
        if (i < present)
            v = parsesetting((*lines)[i]);
        pub.*lwrsettings[i].member = v.value_or(lwrsettings[i].def);
    }
    const std::vector<int> bad = lines ? badlines(*lines, count) : std::vector<int>{};
    // Only the start's reading fills every setting the save writes; the page's leaves three.
    if (lines && bad.empty() && count == lwr_settingcount)
        loadedwhole(path);
    if (!tell)
        return;
    if (!lines) {
        if (!told)
            pub.notifier->showmessage(readfaultmessage(fault, path, lwrfile, listfile_maxbytes) + "冷温热设置已改用默认值。");
    } else if (!bad.empty()) {
        pub.notifier->showmessage(badlinescause(bad) + "，这些设置已改用默认值。");
    }
}

} // namespace

void loadlwrset(tpublic& pub)
{
    readlwrlines(pub, lwr_settingcount, true);
}

void readlwrset(tpublic& pub, bool tell)
{
    readlwrlines(pub, lwr_groupsettings, tell);
}

std::size_t lwrgroupvalues(std::string_view qs, std::string_view cold, std::string_view hot,
                           std::array<int32_t, 3>& values, std::string& fault)
{
    const std::string_view texts[3] = {qs, cold, hot};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<int32_t> v = textint(texts[i]);
        if (!v) {
            fault = notintmsg(trim(texts[i]));
            return i;
        }
        // A window of 0 draws counts nothing: every number is cold.
        if (*v < 0 || *v > lwr_maxwindow) {
            fault = lwr_badvalue;
            return i;
        }
        values[i] = *v;
    }
    return 3;
}

void savelwrset(const tpublic& pub)
{
    const std::string path = pub.path(lwrfile);
    if (!savetextlines(path, settinglines(pub)))
        throw efileerror(savefaultmessage(path, "“" + path + "”"));
}

namespace {

struct tlwrclass {
    int32_t window;                 // draws counted, from the found draw back
    int firstfield, lastfield;      // the positions counted
    int32_t lo, hi;                 // the numbers classified
    int32_t coldcs, hotcs;
    tseqlist *cold, *warm, *hot;
};

void checkclass(const tlwrclass& c)
{
    if (c.window > lwr_maxwindow)
        throw erangeerror("冷温热统计期数不能超过" + std::to_string(lwr_maxwindow));
    if (c.firstfield < 1 || c.lastfield >= dm_fieldcount || int64_t(c.hi) - c.lo >= tseqlist::capacity)
        throw erangeerror();
}

void classify(const t_s_dm& dm, int32_t at, const tlwrclass& c)
{
    std::vector<int32_t> counts(c.hi >= c.lo ? c.hi - c.lo + 1 : 0, 0);
    // Only the draws that exist: the window stops after the first draw of the table.
    for (int32_t n = at; n >= 1 && at - n < c.window; --n)
        for (int f = c.firstfield; f <= c.lastfield; ++f) {
            const int32_t v = dm.record(n).fields[f];
            if (v >= c.lo && v <= c.hi)
                ++counts[v - c.lo];
        }
    c.cold->clear();
    c.warm->clear();
    c.hot->clear();
    for (int32_t v = c.lo; v <= c.hi; ++v) {
        const int32_t count = counts[v - c.lo];
        // cold first: with coldcs >= hotcs nothing is hot
        tseqlist* list = count <= c.coldcs ? c.cold : count < c.hotcs ? c.warm : c.hot;
        list->add(v);
    }
}

} // namespace

void buildlwrlists(tpublic& pub, int32_t issue)
{
    const tlwrclass mainnums{pub.lwr_qs, 1, pub.zcount, pub.zmin, pub.zmax, pub.lwr_coldcs, pub.lwr_hotcs,
                             &pub.coldlist_z, &pub.warmlist_z, &pub.hotlist_z};
    const tlwrclass specnums{pub.lwr_f_qs, pub.zcount + 1, pub.zcount + pub.fcount, 1, pub.fmax,
                             pub.lwr_f_coldcs, pub.lwr_f_hotcs, &pub.coldlist_f, &pub.warmlist_f, &pub.hotlist_f};
    t_s_dm& dm = pub.workdm;
    tcursorguard guard(dm);
    dm.setkey();
    dm.setfield(0, issue);
    if (!dm.gotokey())
        return;
    // Only a draw that is there is counted; both checks come before any list is touched.
    checkclass(mainnums);
    checkclass(specnums);
    classify(dm, dm.recno(), mainnums);
    classify(dm, dm.recno(), specnums);
}

std::string lwrsetfault(const tpublic& pub)
{
    treadfault fault = treadfault::none;
    const std::vector<std::string> lines = readtextlines(pub.path(lwrfile), listfile_maxbytes, fault);
    if (fault != treadfault::none)
        return readfaultcause(fault, lwrfile, listfile_maxbytes);
    const std::vector<int> bad = badlines(lines, lwr_settingcount);
    return bad.empty() ? std::string() : badlinescause(bad);
}
