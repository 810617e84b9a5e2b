#include "u_evalstate.h"

void copyevalstate(const tpublic& from, tpublic& to)
{
    from.workdm.copyto(to.workdm);
    to.workdm.restorecursor(from.workdm.recno(), from.workdm.eof(), from.workdm.bof());
    from.bhdm.copyto(to.bhdm);
    to.bhno = from.bhno;

    to.cpdatainfo = from.cpdatainfo;
    to.proc_bbh = from.proc_bbh;
    to.cpstylelist = from.cpstylelist;
    to.cur_cpindex = from.cur_cpindex;
    to.defcpindex = from.defcpindex;
    to.cp_zcount = from.cp_zcount;
    to.cp_fcount = from.cp_fcount;
    to.zmin = from.zmin;
    to.zmax = from.zmax;
    to.fmin = from.fmin;
    to.fmax = from.fmax;
    to.hasf = from.hasf;
    to.zcount = from.zcount;
    to.fcount = from.fcount;

    to.zones = from.zones;
    to.lwr_qs = from.lwr_qs, to.lwr_coldcs = from.lwr_coldcs, to.lwr_hotcs = from.lwr_hotcs;
    to.lwr_f_qs = from.lwr_f_qs, to.lwr_f_coldcs = from.lwr_f_coldcs, to.lwr_f_hotcs = from.lwr_f_hotcs;
    to.lwr_ws_qs = from.lwr_ws_qs, to.lwr_ws_coldcs = from.lwr_ws_coldcs, to.lwr_ws_hotcs = from.lwr_ws_hotcs;
    to.lwr_x = from.lwr_x, to.lwr_x_coldcs = from.lwr_x_coldcs, to.lwr_x_hotcs = from.lwr_x_hotcs;
    to.coldlist_z = from.coldlist_z, to.warmlist_z = from.warmlist_z, to.hotlist_z = from.hotlist_z;
    to.coldlist_f = from.coldlist_f, to.warmlist_f = from.warmlist_f, to.hotlist_f = from.hotlist_f;
    to.property_wh = from.property_wh;
    to.property_sx = from.property_sx;

    to.fbd_num = from.fbd_num;
    to.fbd_selmode = from.fbd_selmode;
    to.fbd_from = from.fbd_from;
    to.fbd_to = from.fbd_to;
    to.fbd_sel = from.fbd_sel;
    to.gsmode = from.gsmode;
    to.tsetaccostr = from.tsetaccostr;

    to.zxtables = from.zxtables;
    to.perm = from.perm;
    to.zbcollect = from.zbcollect;
    to.ssjh_gs_library = from.ssjh_gs_library;
    to.magicgs = from.magicgs;
}

std::unique_ptr<tpublic> makeevalstate(const tpublic& from)
{
    auto s = std::make_unique<tpublic>(from.exepath);
    copyevalstate(from, *s);
    return s;
}
