#pragma once
// The settings page's logic, apart from its window: which setting each control shows and
// how the controls' values go back, the chat-name and combined-plan lists, and the texts of
// the zone, pattern and cold/warm/hot tabs.
#include "u_datainfo.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

struct tpublic;
struct tzones;

// A check box showing one flag setting: checked for exactly 1, or for anything but 0.
struct tsetflag {
    const char* control;
    const char* caption;
    uint8_t tcpdatainfo::*setting;
    bool exactly1;
};
inline constexpr tsetflag set_flags[] = {
    {"cb_alarm_active", "是否启动警报", &tcpdatainfo::b_alarm_active, true},
    {"cb_auto_gxsjq", "是否自动更新开奖数据", &tcpdatainfo::b_auto_gxsjq, true},
    {"cb_gxsz_clearold", "原有数据与新下载数据不连贯时清除原有数据", &tcpdatainfo::b_gxsz_clearold, false},
    {"cb_fs_auto", "自动发送计划", &tcpdatainfo::b_deliver_auto, false},
    {"cb_jhcs_xsjh", "显示奖号", &tcpdatainfo::b_jhcs_xsjh, false},
    {"cb_jhcs_xsdms", "显示定码数或杀码数", &tcpdatainfo::b_jhcs_xsdms, false},
    {"cb_jhcs_last", "显示最后一期开奖号", &tcpdatainfo::b_jhcs_last, false},
    {"cb_jhcs_tj", "显示计划统计", &tcpdatainfo::b_jhcs_tj, false},
    {"cb_jhcs_sm", "显示计划说明", &tcpdatainfo::b_jhcs_sm, false},
    {"cb_jhcs_cpjc", "计划前缀用彩种简称", &tcpdatainfo::b_jhcs_cpjc, false},
};
constexpr std::size_t set_flagcount = std::size(set_flags);

// A number edit: the setting (wide or one byte) shown divided by scale. An empty text is
// taken as empty when that is not negative; a text outside lo..hi is refused: a one-byte
// setting takes 0..255, and the delay and the update interval (kept in milliseconds) any
// number of seconds whose milliseconds fit, the interval from 1 (no time at all would check
// without pause). Their arrows step within arrowlo..arrowhi only.
struct tsetnumber {
    const char* control;
    const char* label; // names the field in a message
    int32_t tcpdatainfo::*wide;
    uint8_t tcpdatainfo::*byte;
    int32_t scale;
    int32_t empty;
    int32_t lo = std::numeric_limits<int32_t>::min();
    int32_t hi = std::numeric_limits<int32_t>::max();
    int32_t arrowlo = 0;
    int32_t arrowhi = 0;
};
constexpr int32_t set_mostseconds = std::numeric_limits<int32_t>::max() / 1000;
inline constexpr tsetnumber set_numbers[] = {
    {"e_alarm_delay", "延迟", &tcpdatainfo::i_alarm_delay, nullptr, 1000, -1, 0, set_mostseconds, 0, 10000},
    {"e_dirup_interval", "更新间隔", &tcpdatainfo::i_interval, nullptr, 1000, -1, 1, set_mostseconds, 30, 10000},
    {"e_jhcs_font_size", "计划的字体大小", &tcpdatainfo::i_jhcs_font_size, nullptr, 1, -1},
    {"e_zhjh_font_size", "综合计划的字体大小", &tcpdatainfo::i_zhjh_font_size, nullptr, 1, -1},
    {"e_jhcs_zhjhjg_1", "计划间隔", nullptr, &tcpdatainfo::b_jhcs_zhjhjg, 1, 10, 0, 255},
    {"e_jhcs_zhjhgs", "综合计划个数", nullptr, &tcpdatainfo::b_jhcs_zhjhgs, 1, 5, 0, 255},
};
constexpr std::size_t set_numbercount = std::size(set_numbers);
constexpr std::size_t setnum_alarm_delay = 0;
constexpr std::size_t setnum_dirup_interval = 1; // taken only while updates are allowed

// A group of radio buttons: radio i stands for values[i]; a stored value none stands for
// selects radio other.
struct tsetradio {
    int32_t tcpdatainfo::*wide;
    uint8_t tcpdatainfo::*byte;
    int count;
    std::array<const char*, 8> controls;
    std::array<const char*, 8> captions;
    std::array<int32_t, 8> values;
    int other;
};
inline constexpr tsetradio set_radios[] = {
    {nullptr, &tcpdatainfo::b_check_site, 8,
     {"rb_check_0", "rb_check_1", "rb_check_2", "rb_check_3", "rb_check_4", "rb_check_5", "rb_check_6", "rb_check_7"},
     {"更新站点一", "更新站点二", "更新站点三", "更新站点四", "更新站点五", "更新站点六", "更新站点七", "更新站点八"},
     {0, 1, 2, 3, 4, 5, 6, 7},
     0},
    {&tcpdatainfo::i_quick_site, nullptr, 4,
     {"rb_quick_site_0", "rb_quick_site_1", "rb_quick_site_2", "rb_quick_site_no"},
     {"快速站点一", "快速站点二", "快速站点三", "不启用快速站点"},
     {0, 1, 2, -1},
     3},
    {nullptr, &tcpdatainfo::b_deliver_button_set, 3,
     {"rb_fs_ctrenter", "rb_fs_enter", "rb_fs_alts"},
     {"Ctrl + Enter", "Enter", "Alt + S"},
     {0, 1, 2},
     2},
    {nullptr, &tcpdatainfo::b_deliver_content, 3,
     {"rb_fs_jh", "rb_fs_zh", "rb_fs_jhzh"},
     {"计划", "组号", "计划和组号"},
     {0, 1, 2},
     2},
    {nullptr, &tcpdatainfo::b_jhcs_lccl, 3,
     {"rb_jhcs_bcl", "rb_jhcs_xsqh", "rb_jhcs_bxsjh"},
     {"不处理", "显示其后", "不显示计划"},
     {0, 1, 2},
     2},
};
constexpr std::size_t set_radiocount = std::size(set_radios);
constexpr std::size_t setradio_check_site = 0; // also sets b_update_site

constexpr std::size_t set_zhjhcount = std::tuple_size_v<decltype(tcpdatainfo::zhjh)>;

// What the page's controls hold, as plain values.
struct tsetform {
    std::array<bool, set_flagcount> flags{};
    std::array<std::string, set_numbercount> numbers;
    std::array<int, set_radiocount> radios{}; // the checked radio, -1 for none
    bool dirup_allow = false;
    bool min_tray = false;
    std::vector<std::string> fs_list; // chat names
    std::string jhcs_jhqm, jhcs_hint, jhcs_jxz, jhcs_zhjhjg_2, jhcs_cpjc;
    std::array<tzhgl_zhjh_item, set_zhjhcount> zhjh;
};

// The controls as the settings fill them when the page opens; a combined group's name as
// stored, empty too (the combo item decides what shows, zhjhshownname).
tsetform setformin(const tpublic& pub);
// The text a combined group's combo item has from its creation: "综合计划" + (k + 1).
std::string zhjhdefaultname(std::size_t k);
// What a combined group's combo item shows once the page opens: the stored name when that is
// not empty, else the text it showed (a name renamed to blanks stays blank for the run).
std::string zhjhshownname(const std::string& stored, const std::string& shown);
// What taking the controls back did. A number field that cannot be taken ends it there: the
// settings taken before keep their new values, the rest their old ones.
struct tsettaken {
    std::string why;     // the message of the field it ended at; empty when all were taken
    bool update = false; // the update settings were taken: the update timer follows them
    bool groups = false; // the twenty combined groups were taken
};
// Takes the controls back into the settings, in the order 确定 takes them: the alarm switch
// and delay; the update settings (with updates not allowed the interval keeps its value,
// and a bad interval ends it before anything of them is taken); automatic update; regular and
// quick site; clearing old data; automatic sending; send key; chat names; sending content;
// combined plan font size; the combined groups; plan font size; plan texts; combined plan
// count, interval and interval text; the plan display flags; the kind's abbreviation; the
// tray choice.
tsettaken setformout(tpublic& pub, const tsetform& form);

// The stored chat-name list: each name ends with "\"; text after the last one is no name.
std::vector<std::string> deliverlist(std::string_view stored);
std::string deliverstored(const std::vector<std::string>& names);
// Why a chat name or a combined-group name cannot be taken (it would split when the
// settings are read back); empty when it can.
std::string deliverrefusal(std::string_view name);
std::string zhjhnamerefusal(std::string_view name);

// A combined group's content against the plan items of the play way: which items it
// checks, and the names it holds that are no item of the play way (all checked).
struct tzhjhchecks {
    std::vector<bool> checked;
    std::vector<std::string> none;
};
tzhjhchecks zhjhchecks(std::string_view content, const std::vector<std::string>& items);
// The content from the checked items, then the checked names of the other list.
std::string zhjhcontent(const std::vector<std::string>& items, const std::vector<bool>& checked,
                        const std::vector<std::string>& none, const std::vector<bool>& nonechecked);

// 分区说明: the splits into 2 to 10 zones, each a heading and a line of zones.
std::vector<std::string> fqsmlines(const tzones& zones);
// 形态取值说明: the state names of the two- and three-indicator patterns.
std::vector<std::string> xtsmlines();
// The box of a cold/warm/hot group.
std::string lwrsettext(int32_t qs, int32_t cold, int32_t hot);

// The cold/warm/hot groups of the settings page.
enum class tlwrgroup { special, tail, indicator };
// Takes a group's three texts in order, as the analysis page checks them: the tail group
// also sets the main-number group; the file is written once all three are taken. A faulty
// box ends it with its message: the values before it stay in memory, the file is not written.
[[nodiscard]] bool setlwrgroup(tpublic& pub, tlwrgroup group, std::string_view qs, std::string_view cold, std::string_view hot);
// A group's values: draws, cold limit, hot limit.
std::array<int32_t, 3> lwrgroup(const tpublic& pub, tlwrgroup group);
