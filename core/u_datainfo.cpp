#include "u_datainfo.h"

#include "u_files.h"
#include "u_inifile.h"
#include "u_text.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>

namespace {

using tzhjhlist = decltype(tcpdatainfo::zhjh);
constexpr char datainfofile[] = "save/datainfo.ini";
constexpr char procinfofile[] = "database/procinfo.ini";
// A text is read back whole, as long as it was typed: the file's own cap bounds it.
constexpr std::size_t datainfo_maxtext = inifile_maxbytes;

// A field of the record, whatever its type.
using tref = std::variant<uint8_t*, int32_t*, bool*, std::string*, tzhjhlist*>;

using tmember = std::variant<uint8_t tcpdatainfo::*, int32_t tcpdatainfo::*, bool tcpdatainfo::*,
                             std::string tcpdatainfo::*, tzhjhlist tcpdatainfo::*>;
using tkindmember = std::variant<uint8_t tcpdatainfotype::*, int32_t tcpdatainfotype::*,
                                 std::string tcpdatainfotype::*, uint8_t tgxsjqset::*,
                                 int32_t tgxsjqset::*>;

struct tfield {
    std::string_view section;
    std::string_view key;
    tmember member;
};

struct tkindfield {
    std::string_view key;
    tkindmember member;
};

// In the order savedatainfo writes them, which decides where keys land in a new file.
constexpr tfield fields[] = {
    {"normal", "b_min_tray", &tcpdatainfo::b_min_tray},
    {"cp_show", "i_skin_index", &tcpdatainfo::i_skin_index},
    {"cur_cp_info", "b_cur_cpindex", &tcpdatainfo::b_cur_cpindex},
    {"normal", "b_alarm_active", &tcpdatainfo::b_alarm_active},
    {"normal", "i_alarm_delay", &tcpdatainfo::i_alarm_delay},
    {"normal", "b_auto_gxsjq", &tcpdatainfo::b_auto_gxsjq},
    {"normal", "i_zh_count_per_row", &tcpdatainfo::i_zh_count_per_row},
    {"normal", "i_zhgl_zh_count_per_row", &tcpdatainfo::i_zhgl_zh_count_per_row},
    {"normal", "b_deliver_auto", &tcpdatainfo::b_deliver_auto},
    {"normal", "b_deliver_button_set", &tcpdatainfo::b_deliver_button_set},
    {"normal", "str_deliver_qqlist", &tcpdatainfo::str_deliver_qqlist},
    {"normal", "b_deliver_content", &tcpdatainfo::b_deliver_content},
    {"normal", "str_zhjh_set", &tcpdatainfo::zhjh},
    {"normal", "i_zhjh_font_size", &tcpdatainfo::i_zhjh_font_size},
    {"normal", "i_jhcs_font_size", &tcpdatainfo::i_jhcs_font_size},
    {"normal", "str_jhcs_jxz", &tcpdatainfo::str_jhcs_jxz},
    {"normal", "str_jhcs_jhqm", &tcpdatainfo::str_jhcs_jhqm},
    {"normal", "str_jhcs_hint", &tcpdatainfo::str_jhcs_hint},
    {"normal", "str_jhcs_zhjhjg", &tcpdatainfo::str_jhcs_zhjhjg},
    {"normal", "b_jhcs_zhjhgs", &tcpdatainfo::b_jhcs_zhjhgs},
    {"normal", "b_jhcs_zhjhjg", &tcpdatainfo::b_jhcs_zhjhjg},
    {"normal", "b_jhcs_lccl", &tcpdatainfo::b_jhcs_lccl},
    {"normal", "b_jhcs_xsjh", &tcpdatainfo::b_jhcs_xsjh},
    {"normal", "b_jhcs_xsdms", &tcpdatainfo::b_jhcs_xsdms},
    {"normal", "b_jhcs_last", &tcpdatainfo::b_jhcs_last},
    {"normal", "b_jhcs_tj", &tcpdatainfo::b_jhcs_tj},
    {"normal", "b_jhcs_sm", &tcpdatainfo::b_jhcs_sm},
    {"normal", "b_jhcs_cpjc", &tcpdatainfo::b_jhcs_cpjc},
    {"direct_update", "b_allow", &tcpdatainfo::b_allow},
    {"direct_update", "i_interval", &tcpdatainfo::i_interval},
    {"direct_update", "b_check_site", &tcpdatainfo::b_check_site},
    {"direct_update", "b_update_site", &tcpdatainfo::b_update_site},
    {"direct_update", "i_quick_site", &tcpdatainfo::i_quick_site},
    {"direct_update", "b_gxsz_clearold", &tcpdatainfo::b_gxsz_clearold},
    {"direct_update", "bln_auto_change_site", &tcpdatainfo::bln_auto_change_site},
    {"chart_set_info", "bln_show3d", &tcpdatainfo::bln_show3d},
    {"chart_set_info", "bln_shownet", &tcpdatainfo::bln_shownet},
    {"chart_set_info", "bln_showmark", &tcpdatainfo::bln_showmark},
    {"chart_set_info", "bln_showpoint", &tcpdatainfo::bln_showpoint},
    {"chart_set_info", "bln_showpointborder", &tcpdatainfo::bln_showpointborder},
    {"chart_set_info", "b_point_width", &tcpdatainfo::b_point_width},
    {"chart_set_info", "b_point_height", &tcpdatainfo::b_point_height},
    {"chart_set_info", "b_pointborder_width", &tcpdatainfo::b_pointborder_width},
    {"chart_set_info", "b_line_width", &tcpdatainfo::b_line_width},
    {"chart_set_info", "b_point_style", &tcpdatainfo::b_point_style},
    {"chart_set_info", "c_point", &tcpdatainfo::c_point},
    {"chart_set_info", "c_pointborder", &tcpdatainfo::c_pointborder},
    {"chart_set_info", "c_line", &tcpdatainfo::c_line},
    {"chart_set_info", "b_mark_font_size", &tcpdatainfo::b_mark_font_size},
    {"chart_set_info", "c_mark_font", &tcpdatainfo::c_mark_font},
};

// Section "cp" + kind number, in writing order.
constexpr tkindfield kindfields[] = {
    {"str_cpjc", &tcpdatainfotype::str_cpjc},
    {"str_playway_name", &tcpdatainfotype::str_playway_name},
    {"str_playway_site", &tcpdatainfotype::str_playway_site},
    {"b_playsel", &tcpdatainfotype::b_playsel},
    {"b_jgcl_style", &tcpdatainfotype::b_jgcl_style},
    {"i_jgcl_qs", &tcpdatainfotype::i_jgcl_qs},
    {"i_jgcl_offset", &tcpdatainfotype::i_jgcl_offset},
    {"b_jgcl_qwh", &tcpdatainfotype::b_jgcl_qwh},
    {"b_permstyle", &tcpdatainfotype::b_permstyle},
    {"gxsjq.b_gxsjq_limit", &tgxsjqset::b_gxsjq_limit},
    {"gxsjq.i_gxsjq_over_qs", &tgxsjqset::i_gxsjq_over_qs},
    {"gxsjq.i_gxsjq_retain_qs", &tgxsjqset::i_gxsjq_retain_qs},
    {"gxsjq.b_gxsjq_overjq", &tgxsjqset::b_gxsjq_overjq},
};

// loaddatainfo reads the keys in this order.
constexpr std::string_view readorder[] = {
    "b_min_tray", "i_skin_index", "b_cur_cpindex", "b_alarm_active", "i_alarm_delay",
    "b_auto_gxsjq", "i_zh_count_per_row", "i_zhgl_zh_count_per_row", "b_allow", "i_interval",
    "b_check_site", "b_update_site", "i_quick_site", "b_gxsz_clearold", "bln_auto_change_site",
    "b_deliver_auto", "b_deliver_button_set", "str_deliver_qqlist", "b_deliver_content",
    "i_zhjh_font_size", "str_zhjh_set", "i_jhcs_font_size", "str_jhcs_jxz", "str_jhcs_jhqm",
    "str_jhcs_hint", "str_jhcs_zhjhjg", "b_jhcs_zhjhgs", "b_jhcs_zhjhjg", "b_jhcs_lccl",
    "b_jhcs_last", "b_jhcs_xsjh", "b_jhcs_xsdms", "b_jhcs_tj", "b_jhcs_sm", "b_jhcs_cpjc",
    "bln_show3d", "bln_shownet", "bln_showmark", "bln_showpoint", "bln_showpointborder",
    "b_point_width", "b_point_height", "b_pointborder_width", "b_line_width", "b_point_style",
    "c_point", "c_pointborder", "c_line", "b_mark_font_size", "c_mark_font",
};

constexpr std::string_view kindreadorder[] = {
    "str_cpjc", "str_playway_name", "b_playsel", "str_playway_site", "b_jgcl_style",
    "i_jgcl_qs", "i_jgcl_offset", "b_jgcl_qwh", "b_permstyle", "gxsjq.b_gxsjq_limit",
    "gxsjq.i_gxsjq_over_qs", "gxsjq.i_gxsjq_retain_qs", "gxsjq.b_gxsjq_overjq",
};

// Each reading order names every key of its table exactly once.
template <std::size_t N, std::size_t M, class T>
constexpr bool sameset(const std::string_view (&order)[N], const T (&table)[M])
{
    if (N != M)
        return false;
    for (const auto& f : table)
        if (std::count(std::begin(order), std::end(order), f.key) != 1)
            return false;
    return true;
}
static_assert(sameset(readorder, fields));
static_assert(sameset(kindreadorder, kindfields));

template <class T>
const T& lookup(const T* begin, const T* end, std::string_view key)
{
    return *std::find_if(begin, end, [key](const T& f) { return f.key == key; });
}

tref resolve(tcpdatainfo& info, const tmember& member)
{
    return std::visit([&info](auto p) -> tref { return &(info.*p); }, member);
}

tref resolve(tcpdatainfotype& kind, const tkindmember& member)
{
    return std::visit([&kind](auto p) -> tref {
        if constexpr (std::is_member_object_pointer_v<decltype(p)> &&
                      requires { kind.gxsjq.*p; })
            return &(kind.gxsjq.*p);
        else
            return &(kind.*p);
    }, member);
}

std::string kindsection(int kind)
{
    return "cp" + std::to_string(kind);
}

// name + "$" + content for each plan, joined by "|".
std::string joinzhjh(const tzhjhlist& plans)
{
    std::string text;
    for (std::size_t i = 0; i < plans.size(); ++i) {
        if (i > 0)
            text += '|';
        text += plans[i].name + "$" + plans[i].content;
    }
    return text;
}

// Plans beyond the items found keep their values; an item without "$" is a name alone.
void splitzhjh(std::string text, tzhjhlist& plans)
{
    // Blanks and control characters would end a field inside an item and shift the rest.
    std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    std::vector<std::string> items = splitlist(text, '|');
    for (std::size_t i = 0; i < items.size() && i < plans.size(); ++i) {
        std::vector<std::string> parts = splitlist(items[i], '$');
        plans[i].name = parts.size() > 0 ? parts[0] : std::string();
        plans[i].content = parts.size() > 1 ? parts[1] : std::string();
    }
}

// A number outside a byte (hand-edited) takes the default rather than wrapping around.
void readfield(const tinifile& ini, std::string_view section, std::string_view key, tref field, tref def)
{
    std::visit([&](auto* p) {
        using T = std::remove_pointer_t<decltype(p)>;
        const T& d = *std::get<T*>(def);
        if constexpr (std::is_same_v<T, uint8_t>) {
            int32_t v = ini.readinteger(section, key, d);
            *p = v >= 0 && v <= 255 ? static_cast<uint8_t>(v) : d;
        } else if constexpr (std::is_same_v<T, int32_t>) {
            *p = ini.readinteger(section, key, d);
        } else if constexpr (std::is_same_v<T, bool>) {
            *p = ini.readbool(section, key, d);
        } else if constexpr (std::is_same_v<T, std::string>) {
            *p = ini.readstring(section, key, d, datainfo_maxtext);
        } else {
            splitzhjh(ini.readstring(section, key, "", datainfo_maxtext), *p);
        }
    }, field);
}

void writefield(tinifile& ini, std::string_view section, std::string_view key, tref field)
{
    std::visit([&](auto* p) {
        using T = std::remove_pointer_t<decltype(p)>;
        if constexpr (std::is_same_v<T, uint8_t> || std::is_same_v<T, int32_t>)
            ini.writeinteger(section, key, *p);
        else if constexpr (std::is_same_v<T, bool>)
            ini.writebool(section, key, *p);
        else if constexpr (std::is_same_v<T, std::string>)
            ini.writestring(section, key, *p);
        else
            ini.writestring(section, key, joinzhjh(*p));
    }, field);
}

bool makeparent(const std::string& path)
{
    return makefolders(std::filesystem::path(path).parent_path().string());
}

bool hasprogramsection(const tinifile& ini)
{
    for (const tfield& f : fields)
        if (ini.sectionexists(f.section))
            return true;
    for (int kind = 0; kind < cp_kindcount; ++kind)
        if (ini.sectionexists(kindsection(kind)))
            return true;
    return false;
}

constexpr char keepingmsg[] = "本次运行使用默认设置，且不会改写该文件。";

std::string nosettingsmsg()
{
    return std::string("设置文件") + datainfofile + "中没有本软件的设置";
}

// Why the file read is no settings file of ours, and what was done about it.
tdatainfoload checkdatainfofile(const tinifile& ini, const std::string& folder)
{
    if (std::string fault = inireadfault(ini, datainfofile); !fault.empty())
        return {true, fault + keepingmsg};
    if (ini.blank() || hasprogramsection(ini))
        return {};
    const std::string prefix = nosettingsmsg() + "，本次运行使用默认设置。";
    const std::string backup = keepbackup(ini.filename());
    if (backup.empty())
        return {true, prefix + "原文件无法备份，因此不会改写该文件。"};
    const std::string shown = backup.starts_with(folder) ? backup.substr(folder.size()) : backup;
    return {false, prefix + "原文件已备份为" + shown + "。"};
}

} // namespace

std::string procinfopath(const std::string& folder)
{
    return resolvepath(folder, procinfofile);
}

std::string datainfopath(const std::string& folder)
{
    return resolvepath(folder, datainfofile);
}

tdatainfoload loaddatainfo(tcpdatainfo& info, const std::string& folder)
{
    const tinifile ini(datainfopath(folder));
    tcpdatainfo defaults;
    for (std::string_view key : readorder) {
        const tfield& f = lookup(std::begin(fields), std::end(fields), key);
        readfield(ini, f.section, f.key, resolve(info, f.member), resolve(defaults, f.member));
    }
    if (info.b_cur_cpindex >= cp_kindcount)
        info.b_cur_cpindex = 0;
    for (int kind = 0; kind < cp_kindcount; ++kind) {
        const std::string section = kindsection(kind);
        for (std::string_view key : kindreadorder) {
            const tkindfield& f = lookup(std::begin(kindfields), std::end(kindfields), key);
            readfield(ini, section, f.key, resolve(info.cp[kind], f.member),
                      resolve(defaults.cp[kind], f.member));
        }
    }
    return checkdatainfofile(ini, folder);
}

std::string datainfocontentfault(const std::string& folder)
{
    const tinifile ini(datainfopath(folder));
    return ini.unreadable() || ini.blank() || hasprogramsection(ini) ? std::string() : nosettingsmsg();
}

bool savedatainfo(const tcpdatainfo& info, int cur_cpindex, const std::string& folder)
{
    tcpdatainfo out = info;
    out.b_cur_cpindex = cur_cpindex >= 0 && cur_cpindex < cp_kindcount ? static_cast<uint8_t>(cur_cpindex) : 0;
    const std::string path = datainfopath(folder);
    makeparent(path);
    const tsaveread merging; // the keys of other programs stay: the file is read first
    tinifile ini(path);
    for (const tfield& f : fields)
        writefield(ini, f.section, f.key, resolve(out, f.member));
    for (int kind = 0; kind < cp_kindcount; ++kind) {
        const std::string section = kindsection(kind);
        for (const tkindfield& f : kindfields)
            writefield(ini, section, f.key, resolve(out.cp[kind], f.member));
    }
    return ini.updatefile(tsavewhen::changed);
}

double loadprocinfo(const std::string& folder, std::string* fault)
{
    const std::string path = procinfopath(folder);
    if (filemissing(path)) {
        // A fresh installation: version 1, in the integer key the first release wrote.
        makeparent(path);
        tinifile ini(path);
        ini.writeinteger("basic", "i_proc_bbh", 1);
        (void)ini.updatefile(); // a file not written reads as version 1 below all the same
    }
    const tinifile ini(path);
    if (fault) {
        *fault = inireadfault(ini, procinfofile);
        if (!fault->empty())
            *fault += keepingmsg;
    }
    return ini.readfloat("basic", "f_proc_bbh", 1);
}

bool saveprocinfo(double proc_bbh, const std::string& folder)
{
    const std::string path = procinfopath(folder);
    makeparent(path);
    const tsaveread merging; // the keys of other programs stay: the file is read first
    tinifile ini(path);
    ini.writefloat("basic", "f_proc_bbh", proc_bbh);
    return ini.updatefile();
}
