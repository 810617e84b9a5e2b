#include "u_startup.h"

#include "u_cpstyle.h"
#include "u_drawentry.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_notice.h"
#include "u_refusedsaves.h"
#include "u_savefault.h"
#include "u_lwr.h"
#include "u_workdm.h"
#include "u_zbcollect.h"
#include "u_zones.h"

#include <cerrno>
#include <filesystem>

namespace {

// Runs one step; an error ends that step only, so the window still comes up.
template <class F>
bool runstep(tpublic& pub, F&& step)
{
    try {
        step();
        return true;
    } catch (const equit&) {
        throw; // the session's end is no failure to report: the caller ends quietly
    } catch (const ezizerror& e) {
        pub.notifier->showmessage(e.what());
        return false;
    }
}

// Leaves out of the table what the draw file held that is no draw, and tells the user
// once: the records read, the records that cannot be draws, a cut record at the end.
void dropdamage(tpublic& pub, tquitcheck quit)
{
    t_s_dm& dm = pub.basedm;
    const int32_t whole = dm.recordcount();
    int32_t kept = 0;
    for (int32_t n = 1; n <= whole; ++n) {
        checkquit(quit);
        if (isdrawrecord(dm.record(n)) && ++kept != n)
            dm.editrecord(kept) = dm.record(n);
    }
    std::error_code ec;
    const auto size = std::filesystem::file_size(dm.filename(), ec);
    const uint64_t read = static_cast<uint64_t>(whole) * sizeof(tdraw_rec);
    const uint64_t trailing = ec || size < read ? 0 : size - read;
    if (kept == whole && trailing == 0)
        return;
    dm.setrecordcount(kept);
    dm.last();
    pub.basedm_damaged = true;
    std::string text = "数据文件“" + dm.filename() + "”已损坏：读到" + std::to_string(whole) + "条完整记录";
    if (kept < whole)
        text += "，其中" + std::to_string(whole - kept) + "条不是开奖数据（期号不是正数，或号码不在0到2000之间），已略去";
    if (trailing > 0)
        text += "；文件末尾的" + std::to_string(trailing) + "字节不足一条记录，已略去";
    pub.notifier->showmessage(text + "。本软件第一次改写此文件之前，会把原文件原样备份在它旁边。");
}

// The raw draws of the current kind; an unreadable file leaves the table empty and is
// marked, so that saving the empty table cannot destroy it.
// With quit, the session's end stops it (equit) with the table marked as not read.
bool loadbasedm(tpublic& pub, tquitcheck quit = tquitcheck::no)
{
    pub.basedm.clear();
    pub.basedm.setfilename(pub.path(basedatafile(pub.cur_cpindex)));
    pub.basedm_damaged = false;
    pub.basedm_loadfailed = true; // until read whole
    const bool ok = runstep(pub, [&] { pub.basedm.loadfromfile(quit); });
    pub.basedm_loadfailed = !ok;
    if (ok)
        dropdamage(pub, quit);
    return ok;
}

constexpr char newdraw_keptmsg[] = "新添加的开奖数据仍保留在本软件中，退出时会再次保存。";

std::string replacedfilenotice(const std::string& path, const std::string& backup)
{
    return "数据文件“" + path + "”在本软件运行期间被其他程序改动或替换过，本软件保存开奖数据之前已把它原样保留为“" +
           backup + "”。";
}

// The table to its file. Empty when written; otherwise why not, said to the user (a write
// error followed by tail) unless the load or the backup said it already. Draws added after
// the last one the file holds, which it still holds as read or written, are appended: a
// disk with room for them need not have room for a second copy of the whole file. Else the
// whole table is written; a draw file another program changed meanwhile is kept beside
// itself (said), or held for keepreplaceddrawfile. backuptail follows the message of a
// backup that failed.
std::string writebasedm(tpublic& pub, std::string_view tail, std::string_view backuptail = {})
{
    const std::string& path = pub.basedm.filename();
    if (pub.basedm_loadfailed)
        return drawentry_loadfailedmsg; // said when it was loaded
    if (!pub.basedm_damaged) {
        switch (pub.basedm.appendlast()) {
        case tappend::written:
            return {};
        case tappend::failed: {
            const std::string why = savefaultmessage(path, "“" + path + "”");
            pub.notifier->showmessage(why + std::string(tail));
            return why;
        }
        case tappend::notasexpected:
            break; // the file is no longer what was loaded, or a draw sorts before its end
        }
    }
    if (pub.basedm_damaged) {
        if (!keepdamagedfile(*pub.notifier, path, "数据文件")) {
            if (!backuptail.empty())
                pub.notifier->showmessage(std::string(backuptail));
            return "无法备份已损坏的数据文件“" + path + "”，它没有被改写。"; // said by the backup
        }
        pub.basedm_damaged = false;
    }
    tsaveover kept;
    try {
        pub.basedm.sortandsave(kept);
    } catch (const ezizerror& e) {
        pub.notifier->showmessage(e.what() + std::string(tail));
        return e.what();
    }
    if (!kept.backup.empty())
        shownotice(*pub.notifier, replacedfilenotice(path, kept.backup)); // nothing failed
    if (kept.held)
        pub.basedm_replaced = std::move(kept.held);
    return {};
}

} // namespace

std::string basedatafile(int cpindex)
{
    return "database/basedata" + std::to_string(cpindex) + ".rec";
}

void loadsettings(tpublic& pub)
{
    const tdatainfoload loaded = loaddatainfo(pub.cpdatainfo, pub.exepath);
    pub.datainfo_keep = loaded.keep;
    if (!loaded.keep) // every setting the save writes came from the file, or it holds none
        loadedwhole(datainfopath(pub.exepath));
    if (!loaded.message.empty())
        pub.notifier->showmessage(loaded.message);
}

void loadstartup(tpublic& pub)
{
    refusedsaves().clear(); // a new run: nothing refused yet
    loadsettings(pub);
    std::string fault;
    pub.proc_bbh = loadprocinfo(pub.exepath, &fault);
    if (!fault.empty())
        pub.notifier->showmessage(fault);
    // The number-property tables, the system indicator collections, the chart library and
    // the tile pictures load with the main window, which sits above this layer.
    (void)loadcpstyles(pub); // reported; the kinds concerned keep their defaults
    pub.cur_cpindex = startcpindex(pub.cpdatainfo);
    setcplabels(pub);
    setcurcpvalues(pub);
    // The largest history takes seconds to read and derive: the session's end stops it
    // there. What is in memory is then no copy of the draw file, so nothing writes it;
    // the start goes on to its first check with the placeholder draw of an empty history.
    try {
        loadbasedm(pub, tquitcheck::yes);
        (void)rebuildworkdm(pub, tquitcheck::yes); // reported; the working set stays as it was
    } catch (const equit&) {
        pub.basedm.clear();
        pub.basedm_loadfailed = true;
        (void)rebuildworkdm(pub);
    }
    loadssjhgslibrary(pub);
    buildfqtables(pub);
    runstep(pub, [&] { loadlwrset(pub); });
}

bool savebasedm(tpublic& pub)
{
    const bool saved = writebasedm(pub, {}).empty();
    keepreplaceddrawfile(pub);
    return saved;
}

bool savebasedmbeforereload(tpublic& pub, uint64_t loadedchanges, std::string_view refused)
{
    // Only what the user changed since the load can be lost: a file refused at its load left
    // nothing to write, and what the load itself left out of a damaged file is no loss.
    const bool kept = !pub.basedm_loadfailed && pub.basedm.changes() > loadedchanges;
    const std::string_view tail = kept ? refused : std::string_view();
    const bool saved = writebasedm(pub, tail, tail).empty();
    keepreplaceddrawfile(pub);
    return saved || !kept;
}

void keepreplaceddrawfile(tpublic& pub)
{
    if (!pub.basedm_replaced)
        return;
    const std::string path = pub.basedm_replaced.path();
    errno = 0;
    const std::string backup = keepheldbackup(pub.basedm_replaced);
    if (backup.empty())
        pub.notifier->showmessage(withcause("数据文件“" + path + "”在本软件运行期间被其他程序改动或替换过，本软件保存开奖数据时无法把它备份在旁边，它已被覆盖",
                                            writefaultcause(errno)));
    else
        shownotice(*pub.notifier, replacedfilenotice(path, backup));
}

std::string savenewdraw(tpublic& pub)
{
    if (pub.basedm.filename().empty())
        return {}; // a table without a file is never saved
    return writebasedm(pub, newdraw_keptmsg, newdraw_keptmsg);
}

bool changecpstyle(tpublic& pub)
{
    setcurcpvalues(pub);
    bool ok = loadbasedm(pub);
    // The last kind's draws are no working set of this one, also when the rebuild refuses.
    pub.workdm.clearall(false);
    ok = rebuildworkdm(pub) && ok;
    // The system indicator collections and the chart library follow in the caller (app).
    buildfqtables(pub);
    setcplabels(pub);
    return ok;
}
