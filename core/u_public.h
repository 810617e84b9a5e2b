#pragma once
// The state of the program: the draw tables, settings and everything the computation
// shares. The program owns one; tests build a fresh one in a fresh program folder, and a
// worker thread may own a private copy of the working set.
#include "u_datainfo.h"
#include "u_notifier.h"
#include "u_s_dm.h"

#include <array>
#include <cstdint>
#include <string>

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

struct tpublic {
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

    tcpstyle& curcp() { return cpstylelist[cur_cpindex]; }
    tcpdatainfotype& curdatainfo() { return cpdatainfo.cp[cur_cpindex]; }

    // A path of the program ("save\\x.ini") resolved under exepath.
    std::string path(const std::string& relative) const;
};
