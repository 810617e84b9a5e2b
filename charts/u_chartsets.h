#pragma once
// The small chart dialogs without their windows: the processings of 指标加工, the lines of
// the common indicator combinations, the replacement-rule file, the number fields of the
// chart settings and the item lists of the page-size and chart-option dialogs.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct tpublic;
class tnotifier;

// ---- 指标加工

inline constexpr std::array<const char*, 21> zbcook_items = {
    "除3余数",  "除4余数",  "除5余数",  "除6余数",  "除7余数",  "除8余数",  "除9余数",
    "除10余数（尾数）", "除11余数", "除12余数", "除13余数", "除14余数", "除15余数", "振幅",
    "遗漏",     "遗漏振幅", "振幅遗漏", "振幅的尾", "遗漏的尾", "遗漏振幅的尾", "振幅遗漏的尾"};
// The code c processed by item index; c itself for an index out of the list.
std::string zbcookcode(int32_t index, const std::string& c);

// ---- common indicator combinations: name, eight blanks, the codes

// Splits a line at its first blank: the name before it, the codes after it without
// leading blanks (none when the line has no blank).
void splitregularline(const std::string& line, std::string& name, std::string& codes);
std::string regularline(const std::string& name, const std::string& codes);

// ---- replacement rules

constexpr char wz_replacefile[] = "save/wz_replace.txt";
// The rules of the file; nullopt when it does not exist, or after a message when it is there
// but cannot be read (the list then keeps what it holds, and the file is not written over).
[[nodiscard]] std::optional<std::vector<std::string>> loadwzrules(const std::string& path, tnotifier& notifier);
[[nodiscard]] bool savewzrules(const std::string& path, const std::vector<std::string>& rules);

// ---- chart settings

inline constexpr std::array<const char*, 8> chartset_pointstyles = {"方形", "圆形", "三角", "倒三角",
                                                                    "十字", "叉形", "星形", "菱形"};
constexpr char chartset_badnumber[] = "请输入0到255之间的整数";
constexpr char chartset_nostyle[] = "请选择节点样式";
// A number field's text as a byte; nullopt when it is no integer 0..255.
[[nodiscard]] std::optional<uint8_t> chartsetbyte(const std::string& text);

// ---- page size and chart options

// "1" .. "500".
std::vector<std::string> largerset_items();
inline constexpr std::array<const char*, 23> zsdset_ymax = {"10",  "20",  "30",  "40",  "50",  "60",  "70",  "80",
                                                            "90",  "100", "120", "150", "200", "250", "300", "350",
                                                            "400", "500", "600", "700", "800", "900", "1000"};

// How the settings show on a chart's series: each flag is on only when it equals 1.
struct tcpdatainfo;
struct tchartlook {
    bool show3d = true, shownet = true, showmark = true, showpoint = true, showpointborder = true;
    int32_t point_width = 4, point_height = 4, pointborder_width = 1, line_width = 1;
    int32_t point_style = 1, mark_font_size = 10;
    int32_t c_point = 255, c_pointborder = 0, c_line = 255, c_mark_font = 0; // 0x00BBGGRR
};
tchartlook chartlookof(const tcpdatainfo& info);
