#include "u_startup.h"

#include "u_cpstyle.h"
#include "u_errors.h"
#include "u_lwr.h"
#include "u_workdm.h"
#include "u_zbcollect.h"
#include "u_zones.h"

namespace {

// Runs one step; an error ends that step only, so the window still comes up.
template <class F>
bool runstep(tpublic& pub, F&& step)
{
    try {
        step();
        return true;
    } catch (const ezizerror& e) {
        pub.notifier->showmessage(e.what());
        return false;
    }
}

// The raw draws of the current kind; an unreadable file leaves the table empty and is
// marked, so that saving the empty table cannot destroy it.
bool loadbasedm(tpublic& pub)
{
    pub.basedm.clear();
    pub.basedm.setfilename(pub.path(basedatafile(pub.cur_cpindex)));
    const bool ok = runstep(pub, [&] { pub.basedm.loadfromfile(); });
    pub.basedm_loadfailed = !ok;
    return ok;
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
    if (!loaded.message.empty())
        pub.notifier->showmessage(loaded.message);
}

void loadstartup(tpublic& pub)
{
    loadsettings(pub);
    std::string fault;
    pub.proc_bbh = loadprocinfo(pub.exepath, &fault);
    if (!fault.empty())
        pub.notifier->showmessage(fault);
    // Seam: the number-property tables, the operator table with the shared formula
    // compilers, and the tile pictures load here.
    loadcpstyles(pub);
    pub.cur_cpindex = startcpindex(pub.cpdatainfo);
    setcplabels(pub);
    setcurcpvalues(pub);
    loadbasedm(pub);
    rebuildworkdm(pub);
    loadssjhgslibrary(pub);
    buildfqtables(pub);
    runstep(pub, [&] { loadlwrset(pub); });
    // Seam: the chart library loads here.
}

bool savebasedm(tpublic& pub)
{
    if (pub.basedm_loadfailed)
        return false;
    return runstep(pub, [&] { pub.basedm.sortandsave(); });
}

bool changecpstyle(tpublic& pub)
{
    setcurcpvalues(pub);
    bool ok = loadbasedm(pub);
    // The last kind's draws are no working set of this one, also when the rebuild refuses.
    pub.workdm.clearall(false);
    ok = rebuildworkdm(pub) && ok;
    // Seam: the system indicator collections reload here.
    buildfqtables(pub);
    setcplabels(pub);
    return ok;
}
