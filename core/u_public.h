#pragma once
// The state of the program: the draw tables, settings and everything the computation
// shares. The program owns one; tests build a fresh one in a fresh program folder, and a
// worker thread may own a private copy of the working set.
#include "u_catalogue.h"
#include "u_datainfo.h"
#include "u_notifier.h"
#include "u_s_dm.h"
#include "u_zhtable.h"
#include "u_basic.h"
#include "u_numlist.h"
#include "u_zones.h"
#include "u_zbcollect.h"
#include "u_netinfo.h"
#include "u_gs.h"
#include "u_gridadmin.h"
#include "u_mycompiler.h"
#include "u_mlszh.h"
#include "u_selfcond.h"
#include "u_ssjh.h"
#include "u_zj1.h"

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// One year of a number-property table (save/property_wh.ini, save/property_sx.ini):
// up to 20 groups of up to 100 numbers, in file order.
constexpr int property_maxgroups = 20;
constexpr int property_maxnums = 100;
struct tpropertygroup {
    int32_t count = 0;
    std::array<int32_t, property_maxnums> nums{};
};
struct tpropertyyear {
    int32_t year = 0;
    std::array<tpropertygroup, property_maxgroups> groups{};
    int32_t groupcount = 0;
};

// One lottery kind.
struct tcpstyle {
    std::string cpname;
    uint8_t zhgs = 0;
    uint8_t zh_from = 0;
    uint8_t zh_to = 0;
    uint8_t fhgs = 0;
    uint8_t spec_from = 0;
    uint8_t spec_to = 0;
    uint8_t hasspec = 0;
    uint8_t ltorsz = 0;
    std::string zh_label;
    std::string spec_label;
};

// The formula operators and their priorities, in the order operdict holds them.
struct toperpriority {
    std::string_view oper;
    int32_t priority;
};
inline constexpr toperpriority operpriorities[] = {
    {"&", 0}, {"#", 0}, {"^", 0}, {">", 1}, {"<", 1}, {"=", 1},
    {"+", 3}, {"-", 3}, {"*", 4}, {"/", 4}, {"%", 4}, {"!", 4},
};

class tzhadder; // u_zhadder.h

// mycompiler, the formula compiler whose trees read this state's working set, comes from
// tmycompilerslot.
struct tpublic : tmycompilerslot {
    explicit tpublic(const std::string& exepath, tnotifier* notifier = nullptr);

    std::string exepath;      // the program folder, with a trailing '/'
    tnotifier* notifier;      // never null

    // The six draw tables, in the order they are created.
    t_s_dm basedm;   // raw draws of the current kind
    t_s_dm jgcldm;   // scratch copy for interval selection
    t_s_dm workdm;   // the working set
    t_s_dm holddm;   // holding copy of the working set
    t_s_dm bhdm;     // data transforms
    t_s_dm bhtempdm;

    tcpdatainfo cpdatainfo;
    double proc_bbh = 1;

    // Lottery kinds and the current kind's counts and ranges.
    std::array<tcpstyle, cp_kindcount> cpstylelist;
    uint8_t cur_cpindex = 0;
    uint8_t defcpindex = 0;
    int32_t cp_zcount = 0, cp_fcount = 0;
    int32_t zmin = 0, zmax = 0, fmin = 0, fmax = 0;
    bool hasf = false;
    // Numbers per working draw, set from the play way.
    int32_t zcount = 0, fcount = 0;
    // The working set is the placeholder draw of an empty raw table: its counts are the
    // kind's, not the play way's (stateshape).
    bool workdm_placeholder = false;
    // The data transform in force (0 none, 1..50); the main window resets it whenever the
    // draws, the kind or the play way change.
    uint8_t bhno = 0;
    // Its parameter, so that a page that borrowed the working set can rebuild it as shown.
    int32_t bhparam = 1;
    // Set when the raw draws of the current kind could not be read: the table in memory is
    // then no copy of the file, and the file must never be overwritten by it.
    bool basedm_loadfailed = false;
    // Set when the draw file held pieces that are no draws, which the table left out: the
    // file is kept beside itself before it is first written over.
    bool basedm_damaged = false;
    // The draw file a whole save replaced after another program had changed it, held open
    // where no hard link could keep it, until keepreplaceddrawfile copies it.
    theldfile basedm_replaced;
    // Set when save/datainfo.ini is there but was not read (too large, unreadable): it is
    // then never written over, and that was said once when it was loaded.
    bool datainfo_keep = false;

    // The number-group tables: the filter's result list and every special-number group.
    std::unique_ptr<tzh_result> zh_result = std::make_unique<tzh_result>();
    int32_t zh_result_count = 0;
    tfzh_result fzh_result;
    int32_t fzh_result_count = 0;
    // The special-zone filters' result: one special number a row (蓝号过滤, byte 2 unused) or
    // a pair in ascending order (副区过滤); both filters and the double-zone matching share it.
    tfzh_result fq_result;
    int32_t fq_result_count = 0;

    // The filter's number-hit condition tables (出号设置, 尾号设置), rows 1.. their count.
    std::vector<tselfcond_item> selfcond_list = std::vector<tselfcond_item>(selfcond_rows + 1);
    int32_t selfcond_count = 0;
    std::vector<tselfcond_item> selfcond_ws_list = std::vector<tselfcond_item>(selfcond_ws_rows + 1);
    int32_t selfcond_ws_count = 0;
    // Its indicator condition tables (rows 1.. their count); other pages append to them too.
    tselfzb selfzb_list = tselfzb(selfzb_rows + 1), regularzb_list = tselfzb(selfzb_rows + 1),
            fitcond_list = tselfzb(selfzb_rows + 1), tjfz_cond_list = tselfzb(selfzb_rows + 1),
            lhselfzb_list = tselfzb(selfzb_rows + 1), fqselfzb_list = tselfzb(selfzb_rows + 1);
    int32_t selfzb_count = 0, regularzb_count = 0, fitcond_count = 0, tjfz_cond_count = 0,
            lhselfzb_count = 0, fqselfzb_count = 0;

    // The program's one random generator, seeded once when the state is made; tests seed it.
    std::mt19937 randomgen{std::random_device{}()};

    tsyszbinfo tsetaccostr; // the last system-indicator lookup

    // Zone tables of the current kind and the last number grouping.
    tzones zones;

    // Cold/warm/hot settings (save/lwrset.lwr): window, cold and hot thresholds for the
    // main numbers, the special numbers, the tail digits and the formula function lwr().
    int32_t lwr_qs = 30, lwr_coldcs = 3, lwr_hotcs = 8;
    int32_t lwr_f_qs = 16, lwr_f_coldcs = 0, lwr_f_hotcs = 2;
    int32_t lwr_ws_qs = 5, lwr_ws_coldcs = 1, lwr_ws_hotcs = 3;
    int32_t lwr_x = 8, lwr_x_coldcs = 0, lwr_x_hotcs = 2;
    // Cold, warm and hot main and special numbers of the draw last classified.
    tseqlist coldlist_z, warmlist_z, hotlist_z;
    tseqlist coldlist_f, warmlist_f, hotlist_f;

    // Number properties by year (五行, 生肖), read at start-up; empty when the file is missing.
    std::vector<tpropertyyear> property_wh, property_sx;

    // Set by the main window's creation: the five row colours of the grids (0x00BBGGRR)
    // and the screen size in pixels.
    std::array<int32_t, 5> rowcolors{};
    int32_t screenwidth = 0, screenheight = 0;

    // What a vertical trend chart sets before it evaluates a column's colour formula: the
    // number the fbd_ functions classify and the user's selection of numbers 0..2000.
    int32_t fbd_num = 0;
    uint8_t fbd_selmode = 0; // 1 while the chart evaluates on the selection
    int32_t fbd_from = 0, fbd_to = 0;
    std::array<uint8_t, 2001> fbd_sel{};

    // The omission grid filled last (0 the analysis page's table, 1 the indicator analysis
    // window's): each paints in its own colours only while this names it.
    uint8_t ylfbd_owner = 0;
    // The components of the analysis window's characteristics table; the main window fills
    // the start list.
    tzbpxz_zj1 zbpxz_zj1;
    // Wheel messages counted by the pages that scroll one step per five of them.
    int32_t wheelcount = 0;

    // Operator priorities of the formula compiler, filled from operpriorities at
    // construction and never changed.
    tdictionary operdict;
    // The older formula evaluator ("[q]" formulas) and its mode flag (false: the working draw).
    tgs mygs;
    bool gsmode = false;

    // Three-digit combination tables and the orderings of a group (scheme pages).
    tzxtables zxtables;
    tpermdata perm;

    // Indicator collections (system groups of the current shape, user groups) and the
    // plan-formula library.
    tzbcollect zbcollect;
    std::vector<tzhgl_ssjh_gs_library> ssjh_gs_library;
    // Its file is there but gave nothing (refused, or no line parsed): never written over.
    bool ssjh_gs_library_keep = false;
    // Its file lost lines when read: kept beside itself before it is first written over.
    bool ssjh_gs_library_damaged = false;
    // The plans page's plan set of the current kind and position count.
    tzhgl_ssjh_item zhgl_ssjh;
    // The plan-file element the set was loaded from; empty until a load succeeded, so a
    // save never writes a set over an element it did not come from.
    std::string zhgl_ssjh_from;
    // The set as settled after its load and the pages' handlers, or as last written: what a
    // save finds changed since is the user's (not kept after a refused load: said; held).
    tzhgl_ssjh_item zhgl_ssjh_refused;
    // The set's save failed when the working shape changed: it stays under its own element,
    // and the pages do not read over it until a save writes it.
    bool zhgl_ssjh_held = false;

    // The vertical trend chart library of the current play setting, the file it was loaded
    // from, and whether that load failed (the file is then never saved over unasked).
    tgrid_admin grid_admin;
    std::string grid_admin_file;
    bool grid_admin_loadfailed = false;

    // Selector formulas of the magic variants 0..3 (妙算, 巧算, 智算, 慧算): the prediction
    // pages fill and save them, sh_gsfollow reads them.
    std::array<std::string, 4> magicgs;
    // The magic kill/fix schemes of the current kind and play way.
    std::vector<tmlszh_fa> mlszh_fa_list;
    // The scheme file and kind node the list was loaded from, for the same reason.
    std::string mlszh_fa_from;
    // The list as it stood once settled, for the same reasons.
    std::vector<tmlszh_fa> mlszh_fa_refused;
    // The same hold as zhgl_ssjh_held, for the schemes.
    bool mlszh_fa_held = false;

    // The formula of the series the indicator analysis window shows last (empty when the
    // series has none: it then cannot become a condition), and the formula a page handed it.
    std::string tofilter_zb, tofilter_gs;

    // The number-group page's condition adders; null until that page exists.
    tzhadder* zhadder = nullptr;

    // What the update-info text last said (loadnetinfo).
    std::string netinfo_video, netinfo_download, netinfo_dlfrom, netinfo_dladdr;
    tnoticeinfo netinfo_news1, netinfo_news2;
    // It came over https or from this machine: only then may its digests vouch for files.
    bool netinfo_trusted = false;
    // It came over https, certificate verified, from the configured update server itself,
    // every redirect included: then the server vouches for the files it serves too.
    bool netinfo_fromserver = false;

    tcpstyle& curcp() { return cpstylelist[cur_cpindex]; }
    tcpdatainfotype& curdatainfo() { return cpdatainfo.cp[cur_cpindex]; }

    // A path of the program ("save\\x.ini") resolved under exepath.
    std::string path(const std::string& relative) const;
};

// Counts one wheel message of a page that scrolls one step per five of them (the count in
// tpublic::wheelcount): true on the fifth in a row, which restarts the count.
[[nodiscard]] bool wheelstep(int32_t& wheelcount);
