#pragma once
// The settings record of the program ("save/datainfo.ini") and the data version
// ("database/procinfo.ini").
#include <array>
#include <cstdint>
#include <string>

constexpr int cp_kindcount = 21;

// Data-update limits of one kind.
struct tgxsjqset {
    uint8_t b_gxsjq_limit = 1;
    int32_t i_gxsjq_over_qs = 5000;
    int32_t i_gxsjq_retain_qs = 500;
    uint8_t b_gxsjq_overjq = 0;

    bool operator==(const tgxsjqset&) const = default;
};

// Play settings of one kind.
struct tcpdatainfotype {
    std::string str_playway_name = "原始玩法";
    std::string str_playway_site = "12345";
    std::string str_cpjc;
    uint8_t b_playsel = 0;
    int32_t b_jgcl_style = 0;
    int32_t i_jgcl_qs = 0;
    int32_t i_jgcl_offset = 0;
    int32_t b_jgcl_qwh = 1;
    uint8_t b_permstyle = 0;
    tgxsjqset gxsjq;

    bool operator==(const tcpdatainfotype&) const = default;
};

// One combined plan of the plan output.
struct tzhgl_zhjh_item {
    std::string name;
    std::string content;

    bool operator==(const tzhgl_zhjh_item&) const = default;
};

struct tcpdatainfo {
    std::array<tcpdatainfotype, cp_kindcount> cp;
    uint8_t b_min_tray = 0;
    int32_t i_skin_index = 0;
    uint8_t b_cur_cpindex = 0;
    uint8_t b_alarm_active = 1;
    int32_t i_alarm_delay = 5000;
    uint8_t bln_show3d = 1;
    uint8_t bln_shownet = 1;
    uint8_t bln_showmark = 1;
    uint8_t bln_showpoint = 1;
    uint8_t bln_showpointborder = 1;
    uint8_t b_point_width = 4;
    uint8_t b_point_height = 4;
    uint8_t b_pointborder_width = 1;
    uint8_t b_line_width = 1;
    int32_t c_point = 255;
    int32_t c_pointborder = 0;
    int32_t c_line = 255;
    int32_t c_mark_font = 0;
    uint8_t b_point_style = 1;
    uint8_t b_mark_font_size = 10;
    uint8_t b_allow = 1;
    int32_t i_interval = 60000;
    uint8_t b_auto_gxsjq = 0;
    uint8_t b_check_site = 0;
    uint8_t b_update_site = 0;
    uint8_t b_gxsz_clearold = 1;
    bool bln_auto_change_site = true;
    int32_t i_quick_site = 0;
    uint8_t b_deliver_auto = 0;
    uint8_t b_deliver_button_set = 0;
    uint8_t b_deliver_content = 0;
    std::string str_deliver_qqlist;
    std::string str_jhcs_jhqm;
    std::string str_jhcs_hint;
    std::string str_jhcs_zhjhjg;
    std::string str_jhcs_jxz = "计划进行中";
    uint8_t b_jhcs_zhjhgs = 5;
    uint8_t b_jhcs_zhjhjg = 10;
    uint8_t b_jhcs_lccl = 0;
    uint8_t b_jhcs_xsjh = 1;
    uint8_t b_jhcs_xsdms = 1;
    uint8_t b_jhcs_last = 0;
    uint8_t b_jhcs_tj = 1;
    uint8_t b_jhcs_sm = 1;
    uint8_t b_jhcs_cpjc = 0;
    int32_t i_zh_count_per_row = 10;
    int32_t i_zhgl_zh_count_per_row = 5;
    int32_t i_jhcs_font_size = 12;
    int32_t i_zhjh_font_size = 12;
    std::array<tzhgl_zhjh_item, 20> zhjh;

    bool operator==(const tcpdatainfo&) const = default;
};

// What loading the settings found of their file, for the one message of a load.
struct tdatainfoload {
    // The file is there but was not read (over the INI size limit, or unreadable): it must
    // not be written over, and its saves are left out.
    bool keep = false;
    // For the user; empty when the file was read or is missing.
    std::string message;
};

// Reads <folder>save/datainfo.ini; absent keys and non-numbers take their defaults, and so
// do byte fields outside 0..255. A current kind beyond the last kind becomes kind 0.
// Combined plans beyond the items of the file keep their values. Texts are cut to
// inifile_maxvalue GBK bytes (the combined plans, one value for twenty plans, to twenty
// times that). A file that holds text but none of the program's sections is no settings
// file of this program: its original is kept beside it (keepbackup) before anything can
// write over it, and the message says where.
tdatainfoload loaddatainfo(tcpdatainfo& info, const std::string& folder);
// Why loaddatainfo would take the file of <folder>save/datainfo.ini for no settings file of
// this program, without what a load does about it; empty when it would not.
std::string datainfocontentfault(const std::string& folder);
// save/datainfo.ini in folder.
std::string datainfopath(const std::string& folder);
// Writes every field; b_cur_cpindex is written from cur_cpindex. A file that holds the same
// already is left as it is. False when the file could not be written (the old file is then
// untouched).
[[nodiscard]] bool savedatainfo(const tcpdatainfo& info, int cur_cpindex, const std::string& folder);

// <folder>database/procinfo.ini, key f_proc_bbh of section basic. When fault is given it
// receives, for the user, why a file that is there was not read (empty when it was).
double loadprocinfo(const std::string& folder, std::string* fault = nullptr);
[[nodiscard]] bool saveprocinfo(double proc_bbh, const std::string& folder);
std::string procinfopath(const std::string& folder);
