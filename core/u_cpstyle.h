#pragma once
// The lottery kinds: the kind table "database/cps.typ", the labels of the current kind,
// the program-wide copies of its counts and ranges, and what the kind dialog's 确定修改
// stores.
#include "u_public.h"

#include <cstdint>
#include <string>
#include <string_view>

constexpr char cpstyle_file[] = "database/cps.typ";
constexpr int cpstyle_recsize = 162;                                 // one record of the file
constexpr int cpstyle_filesize = cpstyle_recsize * cp_kindcount;     // 3402
constexpr int cpstyle_textsize = 50;                                 // GBK bytes of a text
constexpr int cpstyle_maxnumbers = dm_fieldcount - 1;                // fields 1..60 of a draw

// Kind n as a missing kind table is created with it.
tcpstyle defaultcpstyle(int n);

// Why a kind cannot be used (counts or ranges impossible); empty when it can.
std::string cpstyleerror(const tcpstyle& cp);

// One record of the file; texts cut to 50 GBK bytes, never splitting a character.
std::string encodecpstyle(const tcpstyle& cp, uint8_t defcpindex);
// Reads one 162-byte record (byte 0 is not read). Empty result when the record is usable;
// otherwise the reason, and cp is left unchanged.
std::string decodecpstyle(std::string_view rec, tcpstyle& cp);

// Reads the kind table into cpstylelist, creating the file with the defaults when it is
// missing. A record that is refused, a short file or a file that cannot be read or created
// is reported; the kinds concerned keep their defaults. False when anything was reported.
[[nodiscard]] bool loadcpstyles(tpublic& pub);
// Rewrites the whole file, byte 0 of every record = defcpindex. Reports and returns false
// when it cannot be written; the old file is then untouched.
[[nodiscard]] bool savecpstyles(tpublic& pub);

// The kind of the settings (b_cur_cpindex); 0 when that is no kind.
uint8_t startcpindex(const tcpdatainfo& info);
// The labels of the current kind from its name and type.
void setcplabels(tpublic& pub);
// cp_zcount, cp_fcount, zmin, zmax, fmin, fmax and hasf from the current kind.
void setcurcpvalues(tpublic& pub);

// The texts of the kind dialog's boxes.
struct tcpstyletexts {
    std::string cpmm;       // e_cpmm
    std::string zhgs;       // combo_zhgs
    std::string fhgs;       // combo_fhgs
    std::string zh_from;    // combo_zh_from
    std::string zh_to;      // combo_zh_to
    std::string spec_from;  // combo_spec_from
    std::string spec_to;    // combo_spec_to
    bool hasspec = false;   // cb_hasspec
    std::string ltorsz;     // combo_ltorsz: "乐透型" or "数字型"
    bool run = false;       // cb_run: start the program with this kind
};

constexpr char cpstyle_lt[] = "乐透型";
constexpr char cpstyle_sz[] = "数字型";

// What the dialog shows for a kind (cb_run is the dialog's own).
tcpstyletexts cpstyletexts(const tcpstyle& cp);

// 确定修改 on kind n: takes the boxes in the dialog's order and, when every box is a
// number 0..255 and the kind is usable, stores it (with defcpindex := n when run is
// ticked) and rewrites the file. The first bad box or the reason the kind is unusable is
// reported and nothing changes (so is a name the file cannot hold as typed); false then,
// or when the file could not be written.
[[nodiscard]] bool applycpstyletexts(tpublic& pub, int n, const tcpstyletexts& texts);
