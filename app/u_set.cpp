#include "u_set.h"

#include "u_choicelist.h"
#include "u_errors.h"
#include "u_lwr.h"
#include "u_namecheck.h"
#include "u_public.h"
#include "u_text.h"
#include "u_zones.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

// Every number taken, scaled, fits its setting.
static_assert(std::ranges::all_of(set_numbers, [](const tsetnumber& n) {
    const int64_t most = std::numeric_limits<int32_t>::max(), least = std::numeric_limits<int32_t>::min();
    return int64_t(n.lo) * n.scale >= least && int64_t(n.hi) * n.scale <= most;
}));

constexpr char zhjh_defaultname[] = "综合计划";

struct tnumbertake {
    int32_t value = 0;
    std::string why; // empty when the text is taken
};

// A number field's text as the value it stores (scaled), or why it cannot be taken.
tnumbertake takenumber(const tsetnumber& n, std::string_view text)
{
    const std::string label = std::string("“") + n.label + "”";
    const std::string t = trim(text);
    if (t.empty() && n.empty >= 0)
        return {n.empty, {}};
    const std::optional<int32_t> v = textint(t);
    if (!v)
        return {0, notintmsg(t)};
    if (*v < n.lo || *v > n.hi)
        return {0, label + "必须是" + std::to_string(n.lo) + "到" + std::to_string(n.hi) + "之间的整数"};
    return {*v * n.scale, {}};
}

int32_t radiovalue(const tpublic& pub, const tsetradio& r)
{
    return r.wide ? pub.cpdatainfo.*r.wide : pub.cpdatainfo.*r.byte;
}

std::vector<std::string> splitbackslash(std::string_view text, bool lastpart)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    if (lastpart && start < text.size())
        parts.emplace_back(text.substr(start));
    return parts;
}

} // namespace

tsetform setformin(const tpublic& pub)
{
    const tcpdatainfo& info = pub.cpdatainfo;
    tsetform form;
    for (std::size_t i = 0; i < set_flagcount; ++i) {
        const uint8_t v = info.*set_flags[i].setting;
        form.flags[i] = set_flags[i].exactly1 ? v == 1 : v != 0;
    }
    for (std::size_t i = 0; i < set_numbercount; ++i) {
        const tsetnumber& n = set_numbers[i];
        form.numbers[i] = std::to_string((n.wide ? info.*n.wide : info.*n.byte) / n.scale);
    }
    for (std::size_t i = 0; i < set_radiocount; ++i) {
        const tsetradio& r = set_radios[i];
        form.radios[i] = r.other;
        for (int k = 0; k < r.count; ++k)
            if (r.values[static_cast<std::size_t>(k)] == radiovalue(pub, r))
                form.radios[i] = k;
    }
    form.dirup_allow = info.b_allow != 0;
    form.min_tray = info.b_min_tray != 0;
    form.fs_list = deliverlist(info.str_deliver_qqlist);
    form.jhcs_jhqm = info.str_jhcs_jhqm;
    form.jhcs_hint = info.str_jhcs_hint;
    form.jhcs_jxz = info.str_jhcs_jxz;
    form.jhcs_zhjhjg_2 = info.str_jhcs_zhjhjg;
    const std::string& cpjc = info.cp[pub.cur_cpindex].str_cpjc;
    form.jhcs_cpjc = cpjc.empty() ? pub.cpstylelist[pub.cur_cpindex].cpname : cpjc;
    form.zhjh = info.zhjh;
    return form;
}

std::string zhjhdefaultname(std::size_t k)
{
    return zhjh_defaultname + std::to_string(k + 1);
}

std::string zhjhshownname(const std::string& stored, const std::string& shown)
{
    return stored.empty() ? shown : stored;
}

namespace {

// One step of taking the controls back: what it takes, and which of its kind.
enum class ttake : uint8_t { flag, number, radio, update, chatnames, groups, plantexts, intervaltext, abbreviation, tray };
struct ttakestep {
    ttake what;
    std::size_t index;
};
constexpr ttakestep takeorder[] = {
    {ttake::flag, 0},      {ttake::number, setnum_alarm_delay}, {ttake::update, setnum_dirup_interval},
    {ttake::flag, 1},      {ttake::radio, setradio_check_site},  {ttake::radio, 1},
    {ttake::flag, 2},      {ttake::flag, 3},                     {ttake::radio, 2},
    {ttake::chatnames, 0}, {ttake::radio, 3},                    {ttake::number, 3},
    {ttake::groups, 0},    {ttake::number, 2},                   {ttake::plantexts, 0},
    {ttake::number, 5},    {ttake::number, 4},                   {ttake::intervaltext, 0},
    {ttake::flag, 4},      {ttake::flag, 5},                     {ttake::flag, 6},
    {ttake::flag, 7},      {ttake::flag, 8},                     {ttake::radio, 4},
    {ttake::flag, 9},      {ttake::abbreviation, 0},             {ttake::tray, 0},
};

// Every flag, number and radio group is taken by exactly one step.
constexpr bool takeseach(ttake what, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        int seen = 0;
        for (const ttakestep& s : takeorder)
            seen += (s.what == what || (what == ttake::number && s.what == ttake::update)) && s.index == i ? 1 : 0;
        if (seen != 1)
            return false;
    }
    return true;
}
static_assert(takeseach(ttake::flag, set_flagcount) && takeseach(ttake::number, set_numbercount) &&
              takeseach(ttake::radio, set_radiocount));

void storenumber(tcpdatainfo& info, const tsetnumber& n, int32_t v)
{
    if (n.wide)
        info.*n.wide = v;
    else
        info.*n.byte = static_cast<uint8_t>(v);
}

} // namespace

tsettaken setformout(tpublic& pub, const tsetform& form)
{
    tcpdatainfo& info = pub.cpdatainfo;
    tsettaken taken;
    for (const ttakestep& step : takeorder) {
        const std::size_t i = step.index;
        switch (step.what) {
        case ttake::flag:
            info.*set_flags[i].setting = form.flags[i] ? 1 : 0;
            break;
        case ttake::number:
        case ttake::update: {
            // The interval is converted before anything of the updates changes, so a bad one
            // leaves them, and the timer, as they were.
            if (step.what == ttake::update && !form.dirup_allow) {
                info.b_allow = 0;
                taken.update = true;
                break;
            }
            const tnumbertake t = takenumber(set_numbers[i], form.numbers[i]);
            if (!t.why.empty()) {
                taken.why = t.why;
                return taken;
            }
            storenumber(info, set_numbers[i], t.value);
            if (step.what == ttake::update) {
                info.b_allow = 1;
                taken.update = true;
            }
            break;
        }
        case ttake::radio: {
            const tsetradio& r = set_radios[i];
            const int k = form.radios[i];
            if (k < 0 || k >= r.count)
                break; // none checked: the setting stays
            const int32_t v = r.values[static_cast<std::size_t>(k)];
            if (r.wide)
                info.*r.wide = v;
            else
                info.*r.byte = static_cast<uint8_t>(v);
            if (i == setradio_check_site)
                info.b_update_site = static_cast<uint8_t>(v);
            break;
        }
        case ttake::chatnames:
            info.str_deliver_qqlist = deliverstored(form.fs_list);
            break;
        case ttake::groups:
            info.zhjh = form.zhjh;
            taken.groups = true;
            break;
        case ttake::plantexts:
            info.str_jhcs_jhqm = trim(form.jhcs_jhqm);
            info.str_jhcs_hint = form.jhcs_hint;
            info.str_jhcs_jxz = trim(form.jhcs_jxz);
            break;
        case ttake::intervaltext:
            info.str_jhcs_zhjhjg = form.jhcs_zhjhjg_2;
            break;
        case ttake::abbreviation:
            info.cp[pub.cur_cpindex].str_cpjc = form.jhcs_cpjc;
            break;
        case ttake::tray:
            info.b_min_tray = form.min_tray ? 1 : 0;
            break;
        }
    }
    return taken;
}

std::vector<std::string> deliverlist(std::string_view stored)
{
    return splitbackslash(stored, false);
}

std::string deliverstored(const std::vector<std::string>& names)
{
    std::string stored;
    for (const std::string& n : names)
        stored += n + "\\";
    return stored;
}

std::string deliverrefusal(std::string_view name)
{
    if (std::string fault = namefault(name, tnamefile::ini, "qq或qq群名称"); !fault.empty())
        return fault;
    if (name.find('\\') != std::string_view::npos)
        return "qq或qq群名称不能含有“\\”。";
    return {};
}

std::string zhjhnamerefusal(std::string_view name)
{
    if (std::string fault = namefault(name, tnamefile::ini, "综合计划组的名称"); !fault.empty())
        return fault;
    if (name.find_first_of("|$\\") != std::string_view::npos)
        return "综合计划组的名称不能含有“|”、“$”或“\\”。";
    return {};
}

tzhjhchecks zhjhchecks(std::string_view content, const std::vector<std::string>& items)
{
    tzhjhchecks c;
    c.checked.assign(items.size(), false);
    for (const std::string& name : splitbackslash(content, true)) {
        if (name.empty())
            continue;
        bool found = false;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == name) {
                c.checked[i] = true;
                found = true;
            }
        if (!found)
            c.none.push_back(name);
    }
    return c;
}

std::string zhjhcontent(const std::vector<std::string>& items, const std::vector<bool>& checked,
                        const std::vector<std::string>& none, const std::vector<bool>& nonechecked)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < items.size() && i < checked.size(); ++i)
        if (checked[i])
            names.push_back(items[i]);
    for (std::size_t i = 0; i < none.size() && i < nonechecked.size(); ++i)
        if (nonechecked[i])
            names.push_back(none[i]);
    std::string content = deliverstored(names);
    if (!content.empty())
        content.pop_back(); // no "\" after the last name
    return content;
}

std::vector<std::string> fqsmlines(const tzones& zones)
{
    static constexpr const char* headings[] = {"(二区的分区设定)", "(三区的分区设定)", "(四区的分区设定)",
                                               "(五区的分区设定)", "(六区的分区设定)", "(七区的分区设定)",
                                               "(八区的分区设定)", "(九区的分区设定)", "(十区的分区设定)"};
    // The name before each zone's range; ten blanks lead up to 五区, nine after.
    static constexpr const char* zonenames[] = {"",           "          二区<", "          三区<",
                                                "          四区<", "          五区<", "         六区<",
                                                "         七区<", "         八区<", "         九区<",
                                                "         十区<"};
    std::vector<std::string> lines;
    for (int k = 2; k <= 10; ++k) {
        const tfqbound& b = zones.fqbounds[static_cast<std::size_t>(k)];
        std::string line = (k == 2 ? "小区<0.." : "一区<0..") + std::to_string(b[1]) + ">";
        for (int j = 2; j <= k; ++j)
            line += (k == 2 ? std::string("          大区<") : zonenames[j - 1]) + std::to_string(b[j - 1] + 1) + ".." +
                    std::to_string(b[j]) + ">";
        lines.push_back(headings[k - 2]);
        lines.push_back(line);
        if (k < 10)
            lines.emplace_back();
    }
    return lines;
}

std::vector<std::string> xtsmlines()
{
    // The pattern vocabularies in the tab's order: 奇偶 质合 大小 大中小 012路 复隔中 邻孤传
    // 阴阳 升降 升平降 冷温热 (上下平 is left out).
    static constexpr uint8_t alphabets[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
    struct tsection {
        const char* heading;
        int32_t positions;
        bool ordered;
    };
    static constexpr tsection sections[] = {{"两个指标组合的单选形态", 2, true},
                                            {"两个指标组合的组选形态", 2, false},
                                            {"三个指标组合的单选形态", 3, true},
                                            {"三个指标组合的组选形态", 3, false}};
    std::vector<std::string> lines;
    for (const tsection& s : sections) {
        if (!lines.empty())
            lines.emplace_back();
        lines.emplace_back(s.heading);
        for (uint8_t a : alphabets) {
            std::string line;
            for (int32_t v = 0; v < patterncount(a, s.ordered, s.positions); ++v)
                line += "      " + std::to_string(v) + "=  " + patternname(a, s.ordered, s.positions, v);
            lines.push_back(line);
        }
    }
    return lines;
}

std::string lwrsettext(int32_t qs, int32_t cold, int32_t hot)
{
    return "统计期数:" + std::to_string(qs) + "期;    冷号定义:出现次数<=" + std::to_string(cold) +
           ";    热号定义:出现次数>=" + std::to_string(hot) + ";    温号出现次数介于冷号与热号之间";
}

namespace {

using tlwrtriple = std::array<int32_t tpublic::*, 3>;
// Per tlwrgroup: draws, cold limit, hot limit.
const tlwrtriple lwrtriples[] = {
    {&tpublic::lwr_f_qs, &tpublic::lwr_f_coldcs, &tpublic::lwr_f_hotcs},
    {&tpublic::lwr_ws_qs, &tpublic::lwr_ws_coldcs, &tpublic::lwr_ws_hotcs},
    {&tpublic::lwr_x, &tpublic::lwr_x_coldcs, &tpublic::lwr_x_hotcs},
};
const tlwrtriple lwrmain = {&tpublic::lwr_qs, &tpublic::lwr_coldcs, &tpublic::lwr_hotcs};

} // namespace

std::array<int32_t, 3> lwrgroup(const tpublic& pub, tlwrgroup group)
{
    const tlwrtriple& m = lwrtriples[static_cast<std::size_t>(group)];
    return {pub.*m[0], pub.*m[1], pub.*m[2]};
}

bool setlwrgroup(tpublic& pub, tlwrgroup group, std::string_view qs, std::string_view cold, std::string_view hot)
{
    std::string fault;
    std::array<int32_t, 3> values{};
    const std::size_t taken = lwrgroupvalues(qs, cold, hot, values, fault);
    // The values before a faulty box stay in memory; the file is written only when all are taken.
    for (std::size_t i = 0; i < taken; ++i) {
        pub.*lwrtriples[static_cast<std::size_t>(group)][i] = values[i];
        // The tail digits and the main numbers are edited together.
        if (group == tlwrgroup::tail)
            pub.*lwrmain[i] = values[i];
    }
    if (taken < 3) {
        pub.notifier->showmessage(fault);
        return false;
    }
    savelwrset(pub);
    return true;
}
