#include "u_public.h"

#include "u_files.h"

tpublic::tpublic(const std::string& folder, tnotifier* n)
    : exepath(folder.empty() || folder.back() == '/' ? folder : folder + "/"),
      notifier(n ? n : &silentnotifier())
{
    addprogramfolder(exepath); // its files refused at a read are kept by path
    for (t_s_dm* dm : {&basedm, &jgcldm, &workdm, &holddm, &bhdm, &bhtempdm})
        dm->setnotifier(notifier);
    for (const toperpriority& o : operpriorities)
        operdict.add(o.oper, o.priority);
}

std::string tpublic::path(const std::string& relative) const
{
    return resolvepath(exepath, relative);
}

bool wheelstep(int32_t& wheelcount)
{
    if (wheelcount < 0)
        wheelcount = 0;
    if (++wheelcount <= 4)
        return false;
    wheelcount = 0;
    return true;
}
