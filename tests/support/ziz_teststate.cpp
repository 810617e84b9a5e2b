#include "ziz_teststate.h"

#include "u_cpstyle.h"
#include "u_public.h"

void usekind(tpublic& pub, const tcpstyle& cp)
{
    pub.cpstylelist[0] = cp;
    pub.cur_cpindex = 0;
    setcurcpvalues(pub);
}

void adddraw(t_s_dm& dm, int32_t issue, std::span<const int32_t> values, const std::string& time)
{
    dm.append();
    tdraw_rec& r = dm.record(dm.recno());
    r.fields[0] = issue;
    for (std::size_t i = 0; i < values.size(); ++i)
        r.fields[i + 1] = values[i];
    if (!time.empty())
        dm.settimetext(time);
}

void filldraws(t_s_dm& dm, const std::vector<std::vector<int32_t>>& draws, int32_t firstissue)
{
    dm.clear();
    for (const std::vector<int32_t>& d : draws)
        adddraw(dm, firstissue++, d);
}
