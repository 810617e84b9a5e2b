#include "u_main.h"

#include "u_drawentry.h"

#include "u_codec.h"
#include "u_cpstyle.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_folderswap.h"
#include "u_lwr.h"
#include "u_predict.h"
#include "u_savefault.h"
#include "u_property.h"
#include "u_refusedsaves.h"
#include "u_startup.h"
#include "u_statefiles.h"
#include "u_text.h"
#include "u_userconfig.h"
#include "u_vergridlib.h"
#include "u_workdm.h"
#include "u_zbcollect.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <span>
#include <vector>

#include <sys/stat.h>

namespace {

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

// The settings as savedatainfo writes them: every field, the kind in force as the current one.
tcpdatainfo settingswritten(const tpublic& pub)
{
    tcpdatainfo info = pub.cpdatainfo;
    info.b_cur_cpindex = pub.cur_cpindex < cp_kindcount ? pub.cur_cpindex : 0;
    return info;
}

// The kinds as their file holds them. The labels follow from each kind's name and type as the
// kind comes into force: no change of the user's.
std::string kindswritten(const tpublic& pub)
{
    std::string bytes;
    for (tcpstyle cp : pub.cpstylelist) {
        cp.zh_label.clear();
        cp.spec_label.clear();
        bytes += encodecpstyle(cp, pub.defcpindex);
    }
    return bytes;
}

void savesettings(tpublic& pub)
{
    if (pub.datainfo_keep) {
        // The file was not read: it stays as it is, as the load said; what the user changed
        // since is lost, and that is said.
        (void)refusedsaves().skipped(*pub.notifier, datainfopath(pub.exepath), settingswritten(pub), "设置");
        return;
    }
    if (!savedatainfo(pub.cpdatainfo, pub.cur_cpindex, pub.exepath)) {
        const std::string path = datainfopath(pub.exepath);
        pub.notifier->showmessage(savefaultmessage(path, "“" + path + "”"));
    }
}

} // namespace

void makeprogramfolders(const tpublic& pub)
{
    for (const char* folder : {"database", "save"})
        (void)makefolders(pub.exepath + folder); // one that cannot be made is named by the first save into it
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
    // The issue is converted before the numbers, and every item between commas is one.
    if (const std::string issuetext = trim(qh); !textint(issuetext))
        return notintmsg(issuetext);
    std::vector<int32_t> values;
    if (std::string why = readnumberlist(nums, ',', values, false); !why.empty())
        return why;
    // The numbers in drawn order: the main numbers first, the special numbers after them.
    const std::span<const int32_t> all(values);
    const std::size_t m = std::min(values.size(), static_cast<std::size_t>(std::max(pub.cp_zcount, 0)));
    int32_t issue = 0;
    if (std::string why = checkdraw(pub, qh, all.first(m), all.subspan(m), issue); !why.empty())
        return why;
    if (findissue(pub.basedm, issue) > 0)
        return drawentry_existsmsg;
    if (std::string full = drawfileroom(pub); !full.empty())
        return full;
    // Refused only for what the checks above refuse first; the time never goes onto
    // another draw.
    if (!storedraw(pub, issue, values, false))
        return drawentry_existsmsg;
    pub.basedm.settimetext(std::string(time));
    // "ok" only once the file holds it: a kill after the answer must not lose it.
    return savenewdraw(pub);
}

bool savebeforereload(tpublic& pub, const std::vector<treloadsave>& saves, std::string_view notdone)
{
    // Each save reports its own failure; the next file is saved all the same.
    bool held = false;
    for (const treloadsave& s : saves) {
        const bool settled = s.settled(); // a save that writes settles what it wrote
        held = (s.save() == tsaved::failed && !settled) || held;
    }
    if (!held || notdone.empty())
        return true;
    pub.notifier->showmessage(std::string(notdone) + reload_keptmsg);
    return false;
}

std::vector<treloadsave> pagestatesaves(tpublic& pub)
{
    return {{[&pub] { return ssjhsettled(pub); }, [&pub] { return savessjh(pub); }},
            {[&pub] { return mlszhsettled(pub); }, [&pub] { return savemlszhfa(pub); }}};
}

treloadsave vergridsave(tpublic& pub, std::string& librarysettled)
{
    return {[&pub, &librarysettled] { return vergridtext(pub.grid_admin) == librarysettled; },
            [&pub, &librarysettled] {
                const tsaved saved = savevergrid(pub);
                if (saved == tsaved::written)
                    librarysettled = vergridtext(pub.grid_admin);
                return saved;
            }};
}

bool savepagestate(tpublic& pub, std::string_view notdone)
{
    return savebeforereload(pub, pagestatesaves(pub), notdone);
}

bool saveconfig(tpublic& pub, const std::vector<treloadsave>& reread, std::string_view notdone)
{
    // What the change does not read anew never holds it; each save reports its own failure.
    savesettings(pub);
    (void)saveselfzbcollect(pub);
    (void)savessjhgslibrary(pub);
    return savebeforereload(pub, reread, notdone);
}

void saveconfig(tpublic& pub)
{
    std::string settled;
    std::vector<treloadsave> reread = pagestatesaves(pub);
    reread.push_back(vergridsave(pub, settled));
    (void)saveconfig(pub, reread, {}); // never stops: reported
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
    loadsettings(pub);
    // The play settings may differ now: the working set follows them before the pages hear.
    pub.bhno = 0;
    (void)rebuildworkdm(pub); // reported; the configuration's other files load all the same
    loadsyszbcollect(pub);
    loadselfzbcollect(pub);
    // The settings page's reader first: a configuration without the file gets its nine
    // lines. Then every group the file holds: a nine-line file leaves the indicator-tail
    // group as it is, a twelve-line one would otherwise lose its last three lines at the
    // next save.
    reportfailure(pub, [&] {
        readlwrset(pub, false);
        loadlwrset(pub);
    });
    loadvergrid(pub);
    // Each load reports its own failure and keeps what memory held.
    (void)loadmlszhfa(pub, predictxmlfile(pub));
    (void)loadssjh(pub);
    loadssjhgslibrary(pub);
    // The number properties are read once, at the start: a configuration's files take effect
    // at the next one.
    loadmagicgs(pub);
}

void settlerefusedsettings(tpublic& pub)
{
    if (pub.datainfo_keep)
        refusedsaves().settle(datainfopath(pub.exepath), settingswritten(pub));
}

void settlerefusedkinds(tpublic& pub)
{
    if (const std::string file = pub.path(cpstyle_file); isrefusedfile(file))
        refusedsaves().settle(file, kindswritten(pub));
}

void shutdownsaves(tpublic& pub, const std::function<void()>& savecontrols, const std::function<void()>& savealarms)
{
    // A load that could not undo itself left save/ at a backup: put back once more when it is
    // provably the old folder and nothing stands at save, else nothing is written under save
    // and the user is told where both are. save/ gone otherwise is made once again before
    // the savers, so that every one writes rather than a few making parts of it.
    const std::string save = pub.path("save");
    struct stat st {};
    if (isheldaway(save)) {
        if (!restoreheldaway(save))
            pub.notifier->showmessage(heldconfigclosemessage(pub));
    } else if (::lstat(save.c_str(), &st) != 0 && errno == ENOENT && makefolders(pub.path("save/tdsh")))
        pub.notifier->showmessage("文件夹save在本软件运行期间不在了，退出时已重新创建，其中只有本次运行的配置。");
    refusedsaves().closing();
    // An empty table over an empty file that the user made read-only has nothing to keep:
    // it is left alone rather than failing every close for the sake of the forecast row.
    const std::string& drawfile = pub.basedm.filename();
    std::error_code ec;
    const bool keepempty = pub.basedm.isempty() && std::filesystem::is_regular_file(drawfile, ec) &&
                           std::filesystem::file_size(drawfile, ec) == 0 && !ec && !iswritable(drawfile);
    if (!pub.basedm_loadfailed && pub.basedm.isempty() && !keepempty) {
        // The next start removes this row again when it builds the working set.
        pub.basedm.append();
        pub.basedm.setfield(0, qh_predict);
        for (int32_t i = 1; i <= pub.cp_zcount && i < dm_fieldcount; ++i)
            pub.basedm.setfield(i, i);
    }
    // Each save reports its own failure (counted by the close); the next one goes on.
    if (!keepempty)
        (void)savebasedm(pub);
    if (savecontrols)
        savecontrols();
    savesettings(pub);
    (void)savemlszhfa(pub);
    (void)savessjh(pub);
    (void)savessjhgslibrary(pub);
    if (savealarms)
        savealarms();
    (void)saveselfzbcollect(pub);
    (void)savevergrid(pub);
    // The close does not write the kinds (only 确定修改 does, and says when it cannot): what
    // they lose is said.
    if (const std::string file = pub.path(cpstyle_file); isrefusedfile(file))
        (void)refusedsaves().skipped(*pub.notifier, file, kindswritten(pub), "彩种设置");
}
