#include "ziz_teststate.h"

#include "u_cpstyle.h"
#include "u_public.h"

void usekind(tpublic& pub, const tcpstyle& cp)
{
    pub.cpstylelist[0] = cp;
    pub.cur_cpindex = 0;
    setcurcpvalues(pub);
}

void usetestkind(tpublic& pub, int index, bool lotto, int32_t zcount, int32_t fcount)
{
    tcpstyle cp;
    cp.cpname = lotto ? "乐透" : "数字";
    cp.zhgs = static_cast<uint8_t>(zcount);
    cp.zh_from = lotto ? 1 : 0;
    cp.zh_to = lotto ? 10 : 9;
    cp.fhgs = static_cast<uint8_t>(fcount);
    cp.spec_from = 1;
    cp.spec_to = 12;
    cp.hasspec = fcount > 0 ? 1 : 0;
    cp.ltorsz = lotto ? 1 : 2;
    cp.zh_label = lotto ? "红码" : "位";
    cp.spec_label = "蓝码";
    pub.cpstylelist[static_cast<std::size_t>(index)] = cp;
    pub.cur_cpindex = static_cast<uint8_t>(index);
    setcurcpvalues(pub);
    pub.zcount = zcount;
    pub.fcount = fcount;
}

void adddraw(t_s_dm& dm, int32_t issue, std::span<const int32_t> values, const std::string& time)
{
    dm.append();
    tdraw_rec& r = dm.editrecord(dm.recno());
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
