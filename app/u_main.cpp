#include "u_main.h"

#include "u_drawentry.h"

#include "u_codec.h"
#include "u_cpstyle.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_lwr.h"
#include "u_startup.h"
#include "u_text.h"
#include "u_vergridlib.h"
#include "u_workdm.h"
#include "u_zbcollect.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace {

// A decimal int32, blanks around it allowed.
std::optional<int32_t> toint32(std::string_view text)
{
    const std::string t = trim(text);
    const char* b = t.data();
    const char* e = t.data() + t.size();
    if (b != e && *b == '+')
        ++b;
    int32_t v = 0;
    const auto r = std::from_chars(b, e, v);
    if (t.empty() || r.ec != std::errc() || r.ptr != e)
        return std::nullopt;
    return v;
}

std::string joinnumbers(const tdraw_rec& r, int32_t from, int32_t count)
{
    std::string text;
    for (int32_t i = from; i < from + count && i < dm_fieldcount; ++i) {
        if (i > from)
            text += ",";
        text += inttostr2(r.fields[i]);
    }
    return text;
}

// The numbers of a draw from outside, checked against the current kind.
std::string readnumbers(const tpublic& pub, std::string_view nums, std::vector<int32_t>& values)
{
    const std::vector<std::string> items = splitlist(nums, ',');
    if (items.empty())
        return "没有号码";
    if (static_cast<int32_t>(items.size()) > pub.cp_zcount + pub.cp_fcount)
        return "号码个数超过本彩种的" + std::to_string(pub.cp_zcount + pub.cp_fcount) + "个";
    const tcpstyle& cp = pub.cpstylelist[pub.cur_cpindex];
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto v = toint32(items[i]);
        if (!v)
            return "号码“" + items[i] + "”不是整数";
        const bool main = static_cast<int32_t>(i) < pub.cp_zcount;
        const int32_t lo = main ? cp.zh_from : cp.spec_from;
        const int32_t hi = main ? cp.zh_to : cp.spec_to;
        if (*v < lo || *v > hi)
            return "号码" + std::to_string(*v) + "不在" + std::to_string(lo) + "到" + std::to_string(hi) + "之间";
        values.push_back(*v);
    }
    return {};
}

// Reports the error of one step; the next step still runs.
template <class F>
void reportfailure(tpublic& pub, F&& step)
{
    try {
        step();
    } catch (const ezizerror& e) {
        pub.notifier->showmessage(e.what());
    }
}

void savesettings(tpublic& pub)
{
    if (!savedatainfo(pub.cpdatainfo, pub.cur_cpindex, pub.exepath))
        pub.notifier->showmessage("设置文件save/datainfo.ini保存失败。");
}

} // namespace

void makeprogramfolders(const tpublic& pub)
{
    for (const char* folder : {"database", "save"})
        makefolders(pub.exepath + folder);
}

bool isordinaryplayway(const tpublic& pub)
{
    return pub.cpdatainfo.cp[pub.cur_cpindex].str_playway_name == ordinaryplayway;
}

std::string latestdrawtext(const tpublic& pub)
{
    const t_s_dm& dm = pub.basedm;
    if (dm.isempty())
        return {};
    const tdraw_rec& r = dm.record(dm.recordcount());
    std::string numbers = joinnumbers(r, 1, pub.cp_zcount);
    if (pub.cp_fcount > 0)
        numbers += "-" + joinnumbers(r, 1 + pub.cp_zcount, pub.cp_fcount);
    const std::string time = gbktoutf8(std::string_view(r.timetext, std::min<std::size_t>(r.timelen, dm_timetextsize)));
    std::string text = time.empty() ? std::string() : "开奖时间:" + time;
    return text + " 期号:" + std::to_string(r.fields[0]) + " 奖号:" + numbers + " 点此可快速更新数据";
}

std::string cpdatainfotext(const tpublic& pub)
{
    const tcpdatainfotype& d = pub.cpdatainfo.cp[pub.cur_cpindex];
    std::string interval;
    if (d.b_jgcl_style == 0)
        interval = "无间隔";
    else if (d.b_jgcl_style == 1)
        interval = "间隔期数:" + std::to_string(d.i_jgcl_qs) + ",间隔位移:" + std::to_string(d.i_jgcl_offset);
    else
        interval = "期尾号:" + std::to_string(d.b_jgcl_qwh);
    const std::string transform = pub.bhno == 0 ? "无变换" : "变换" + std::to_string(pub.bhno);
    return pub.cpstylelist[pub.cur_cpindex].cpname + "  " + d.str_playway_name + "  " + interval + "  " + transform;
}

std::string adddraw(tpublic& pub, std::string_view qh, std::string_view nums, std::string_view time)
{
    const auto issue = toint32(qh);
    if (!issue)
        return "期号“" + trim(qh) + "”不是整数";
    if (*issue <= 0 || *issue == qh_predict || *issue == qh_candidate)
        return "期号" + std::to_string(*issue) + "不可用";
    if (findissue(pub.basedm, *issue) > 0)
        return "数据库中已经存在此期的记录";
    std::vector<int32_t> values;
    if (std::string why = readnumbers(pub, nums, values); !why.empty())
        return why;

    t_s_dm& dm = pub.basedm;
    dm.append();
    dm.setfield(0, *issue);
    // Missing numbers up to the kind's main count stay 0, as the record comes zeroed.
    for (std::size_t i = 0; i < values.size(); ++i)
        dm.setfield(static_cast<int>(i) + 1, values[i]);
    dm.settimetext(std::string(time));
    placesorted(dm, dm.recno());
    return {};
}

void saveconfig(tpublic& pub)
{
    savesettings(pub);
    saveselfzbcollect(pub);
    savessjhgslibrary(pub);
    savevergrid(pub);
}

bool applycpstylechange(tpublic& pub)
{
    pub.bhno = 0;
    const bool ok = changecpstyle(pub);
    loadsyszbcollect(pub);
    loadvergrid(pub);
    return ok;
}

bool applyplayway(tpublic& pub, const std::string& name, const std::string& site)
{
    const std::string text = trim(site);
    tplaywaysite parsed;
    const std::string why = parseplaywaysite(text, pub.cp_zcount + pub.cp_fcount, parsed);
    if (!why.empty()) {
        pub.notifier->showmessage("玩法的数据位置“" + text + "”无效：" + why + "。玩法未修改。");
        return false;
    }
    tcpdatainfotype& d = pub.curdatainfo();
    d.str_playway_name = name;
    d.str_playway_site = text;
    pub.bhno = 0;
    const bool ok = rebuildworkdm(pub);
    loadsyszbcollect(pub);
    loadvergrid(pub);
    return ok;
}

bool applypermstyle(tpublic& pub, uint8_t permstyle)
{
    pub.curdatainfo().b_permstyle = permstyle;
    pub.bhno = 0;
    return rebuildworkdm(pub);
}

std::string sstfilename(std::string name)
{
    if (name.find(".sst") == std::string::npos)
        name += ".sst";
    return name;
}

void reloaduserconfig(tpublic& pub)
{
    loaddatainfo(pub.cpdatainfo, pub.exepath);
    // The play settings may differ now: the working set follows them before the pages hear.
    pub.bhno = 0;
    rebuildworkdm(pub);
    loadsyszbcollect(pub);
    loadselfzbcollect(pub);
    reportfailure(pub, [&] { loadlwrset(pub); });
    loadvergrid(pub);
}

void shutdownsaves(tpublic& pub)
{
    if (!pub.basedm_loadfailed && pub.basedm.isempty()) {
        // The next start removes this row again when it builds the working set.
        pub.basedm.append();
        pub.basedm.setfield(0, qh_predict);
        for (int32_t i = 1; i <= pub.cp_zcount && i < dm_fieldcount; ++i)
            pub.basedm.setfield(i, i);
    }
    savebasedm(pub);
    savesettings(pub);
    savessjhgslibrary(pub);
    saveselfzbcollect(pub);
    savevergrid(pub);
}
