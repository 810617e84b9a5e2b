#pragma once
// Indicator collections: named groups of indicators (the system groups shipped for each
// shape of working draw, and the user's own), and the plan-formula library.
#include "u_files.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct tpublic;
class tnotifier;

struct tzbcollect_node_data_type {
    std::string zb_code; // the indicator key or formula
    std::string zb_name; // its display name

    bool operator==(const tzbcollect_node_data_type&) const = default;
};

// One group of at most 200 indicators.
struct tzbcollect_node {
    static constexpr int32_t capacity = 200;

    std::array<tzbcollect_node_data_type, capacity> zb_items; // slot i lives at zb_items[i - 1]
    std::string zb_group;
    int32_t zb_count = 0;

    // Slot i, 1..200; erangeerror beyond.
    tzbcollect_node_data_type& item(int32_t i);
    const tzbcollect_node_data_type& item(int32_t i) const;
    // Appends one indicator; erangeerror when the group is full.
    void add(std::string code, std::string name);
};

// Groups read from one collection file at most: a group takes 13 KB, and a few megabytes
// of group lines would otherwise ask for gigabytes.
constexpr int32_t zbcollect_maxgroups = 1000;

struct tzbcollect {
    std::vector<tzbcollect_node> sysgroups;
    std::vector<tzbcollect_node> selfgroups;
    int32_t syscount = 0;  // groups of sysgroups in use
    int32_t selfcount = 0; // groups of selfgroups in use
    // The user's file is there but could not be read: saving would replace it by what
    // memory holds (nothing), so it is refused until a load succeeds.
    bool selfunreadable = false;
    // The user's file lost lines when it was read: it is kept beside itself before the first
    // save writes over it (keepdamagedfile).
    bool selfdamaged = false;
};

// One line of a collection file, trimmed: empty, a group header ("<<<" + the group name,
// into group) or an indicator (into item: the name before the first blank, the code after
// it, trimmed; a line without a blank is both).
enum class tzbcollectline { empty, group, item };
// One indicator line: the text before the first blank is the name, the rest with its leading
// blanks removed the code; a line without a blank is both.
void splitzbline(std::string_view line, std::string& name, std::string& code);

tzbcollectline parsezbcollectline(std::string_view line, std::string& group, tzbcollect_node_data_type& item);

// Whether an indicator reads back from a collection file as it is: a name without blanks,
// tabs or other control characters, a code without blanks at its ends or line breaks, both
// not empty and neither holding the group mark "<<<". The callers name by the code first.
[[nodiscard]] bool zbentryfits(std::string_view name, std::string_view code);

// Collection files (".zbc", GBK): a line "<<<" + group name opens a group; any other
// line is one indicator, the name before the first blank and the code after it. Lines
// that belong to no group, indicators beyond 200 in a group, and groups beyond
// zbcollect_maxgroups with their lines, are dropped with one message per file. False when the file cannot be read.
// A collection file larger than listfile_maxbytes is not read. read, when given, receives
// what was found.
struct tzbcollectread {
    treadfault fault = treadfault::none;
    int32_t kept = 0;    // group and indicator lines read
    int32_t dropped = 0; // lines left out
};
[[nodiscard]] bool readzbcollectfile(const std::string& path, std::vector<tzbcollect_node>& groups, tnotifier& notifier,
                       tzbcollectread* read = nullptr);
// Each group as "<<<" + name, then name + four blanks + code per indicator. An indicator the
// line could not hold is written as the reader will take it back: blanks and control
// characters leave its name, "<<<" is cut to "<<", an empty name is the code's and an empty
// code the name's; one with neither is left out. A file that holds the same already is left.
[[nodiscard]] bool writezbcollectfile(const std::string& path, const std::vector<tzbcollect_node>& groups, int32_t count);

// "syszbcollect_p" + zcount + fcount + ".zbc", the system collection of one shape of
// working draw (ten main and no special numbers: syszbcollect_p100.zbc).
std::string syszbcollectname(int32_t zcount, int32_t fcount);
// The system collection of the current shape: under the program folder's database/ when it
// is there, else the one installed beside the executable; the former when neither exists.
std::string syszbcollectpath(const tpublic& s);
// The system collection of the current shape into the system groups.
void loadsyszbcollect(tpublic& s);
// save/selfzbcollect.zbc into the user groups. A file that is there but gave nothing (not
// read, or every line dropped) is marked selfunreadable, one that lost lines selfdamaged.
void loadselfzbcollect(tpublic& s);
// Writes the user groups to save/selfzbcollect.zbc unless it holds them already; false, with
// a message naming the file and why, when it could not be written, and the old file is then
// untouched. Never over a selfunreadable file; a
// selfdamaged one is first kept beside itself.
[[nodiscard]] bool saveselfzbcollect(tpublic& s);

// First indicator with exactly this code, system groups before user groups; name and
// group are empty when none is found (an imported indicator may have an empty name).
[[nodiscard]] bool findzbbycode(const tzbcollect& c, std::string_view code, std::string& name, std::string& group);
// The same on the name.
[[nodiscard]] bool findzbbyname(const tzbcollect& c, std::string_view name, std::string& code, std::string& group);

// One saved plan formula of the plan-formula library.
struct tzhgl_ssjh_gs_library {
    std::string lib_gs;     // the formula
    int32_t lib_num = 0;    // 100 when the plan tools save a formula
    std::string lib_item;   // plan item
    std::string lib_style;  // plan type
    std::string lib_cpname; // lottery kind
    std::string lib_info;   // history statistics text
    int32_t lib_hmgs = 0;   // number count
    int32_t lib_zq = 0;     // plan period

    bool operator==(const tzhgl_ssjh_gs_library&) const = default;
};

// One library line: the eight fields joined by "\" in the file's order (gs, num, item,
// style, cpname, hmgs, zq, info); a field that the list splitter would cut is quoted.
std::string ssjhgslibraryline(const tzhgl_ssjh_gs_library& r);
// False when the line has fewer than eight fields or a number field is no int32.
[[nodiscard]] bool parsessjhgslibraryline(std::string_view line, tzhgl_ssjh_gs_library& r);

// save/zhgl_ssjh_gs_library.txt into ssjh_gs_library. A broken line is reported once per
// load and skipped; reading goes on, so a later save keeps the records after it. A file
// that gave nothing (refused, or no line parsed) is marked ssjh_gs_library_keep, one that
// lost lines ssjh_gs_library_damaged.
void loadssjhgslibrary(tpublic& s);
// Writes the library unless the file holds it already. False, with a message naming the file
// and why, when it could not be written; the old file is then untouched. Never over a file
// marked to keep; a damaged one is first kept beside itself.
[[nodiscard]] bool savessjhgslibrary(tpublic& s);

// Largest and smallest value of a simple formula over working draws first..last
// (record numbers, clamped to the table); a text containing "[q]" loses its first three
// characters. The walk stops at the first draw where the formula fails, so a failure on the
// first draw, or an empty range, leaves max -999999999 and min 999999999. The cursor is put
// back; the evaluator's errors are raised.
void getqgsmaxmin(tpublic& s, std::string_view text, int32_t first, int32_t last, int32_t& max, int32_t& min);
