#include "u_jgcl.h"

#include "u_public.h"
#include "u_workdm.h"

#include <algorithm>

tjgclchoice jgclpreset(const tpublic& pub)
{
    const tcpdatainfotype& d = pub.cpdatainfo.cp[pub.cur_cpindex];
    tjgclchoice c;
    c.style = d.b_jgcl_style == 1 || d.b_jgcl_style == 2 ? d.b_jgcl_style : 0;
    if (c.style == 1) {
        c.qs = d.i_jgcl_qs;
        c.offset = d.i_jgcl_offset;
    } else if (c.style == 2) {
        c.qwh = d.b_jgcl_qwh;
    }
    return c;
}

void savejgcl(tpublic& pub, const tjgclchoice& choice)
{
    tcpdatainfotype& d = pub.curdatainfo();
    d.b_jgcl_style = static_cast<decltype(d.b_jgcl_style)>(choice.style);
    if (choice.style == 1) {
        d.i_jgcl_qs = choice.qs;
        d.i_jgcl_offset = choice.offset;
    } else if (choice.style == 2) {
        d.b_jgcl_qwh = static_cast<decltype(d.b_jgcl_qwh)>(choice.qwh);
    }
    (void)rebuildworkdm(pub); // reported; the working set stays as it was
}

bool jgclrefused(tpublic& pub)
{
    if (pub.bhno == 0)
        return false;
    pub.notifier->showmessage(jgcl_refusal);
    return true;
}

void resetjgcl(tpublic& pub)
{
    tcpdatainfotype& d = pub.curdatainfo();
    d.b_jgcl_style = 0;
    d.i_jgcl_qs = 0;
    d.i_jgcl_offset = 0;
    (void)rebuildworkdm(pub); // reported; the working set stays as it was
}
