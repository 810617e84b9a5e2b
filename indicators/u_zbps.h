#pragma once
// 指标派生 without its widgets: new indicator lines built as text from source indicators,
// for the limit-condition search to test. Nothing is compiled here. 常规法 nests amplitude,
// limited omission and tail around each source; 指标组合法 combines random sources under a
// characteristic of the formula function combine; 号码组法 makes random number-group
// indicators.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct tpublic;

// One box of 常规法: the new code front + X + back (N stands for the omission limit), the
// new name A + the name text.
struct tzbpsform {
    std::string_view box;
    std::string_view caption;
    std::string_view code; // "X" and "N" are replaced
    std::string_view name; // "A" and "N" are replaced
};

constexpr int zbps_cgfcount = 14;
inline constexpr std::array<tzbpsform, zbps_cgfcount> zbpsforms = {{
    {"cb_zf", "振幅", "zf(X)", "A的振幅"},
    {"cb_yl", "遗漏", "ylz_limit(X,N)", "A的N期遗漏"},
    {"cb_ylzf", "遗漏振幅", "zf(ylz_limit(X,N))", "A的N期遗漏振幅"},
    {"cb_zfyl", "振幅遗漏", "ylz_limit(zf(X),N)", "A的振幅的N期遗漏"},
    {"cb_ws", "尾数", "X%10", "A的尾数"},
    {"cb_zfws", "振幅的尾数", "zf(X)%10", "A的振幅尾数"},
    {"cb_ylws", "遗漏的尾数", "ylz_limit(X,N)%10", "A的N期遗漏的尾数"},
    {"cb_ylzfws", "遗漏振幅的尾数", "zf(ylz_limit(X,N))%10", "A的N期遗漏振幅的尾数"},
    {"cb_zfylws", "振幅遗漏的尾数", "ylz_limit(zf(X),N)%10", "A的振幅的N期遗漏的尾数"},
    {"cb_wszf", "尾数的振幅", "zf(X%10)", "A的尾数振幅"},
    {"cb_wsyl", "尾数的遗漏", "ylz_limit(X%10,N)", "A的尾数的N期遗漏"},
    {"cb_wsylzf", "尾数的遗漏振幅", "zf(ylz_limit(X%10,N))", "A的尾数的N期遗漏振幅"},
    {"cb_wszfyl", "尾数的振幅遗漏", "ylz_limit(zf(X%10),N)", "A的尾数振幅的N期遗漏"},
    {"cb_codepc", "代码拼凑", "", "拼凑指标:"}, // front + X + after
}};

// The characteristics of combine, position = its number.
constexpr int zbps_tzcount = 30;
inline constexpr std::array<std::string_view, zbps_tzcount> zbpstz = {
    "奇数个数", "质数个数", "平均值", "尾组个数", "码组个数", "不定位遗传个数", "定位遗传个数", "跨度",
    "最大邻位间距", "最小邻位间距", "邻位间距个数", "高尾个数", "尾值三区大数个数", "尾值三区中数个数",
    "尾值三区小数个数", "除3余0个数", "除3余1个数", "除3除2个数", "除4余0个数", "除4余1个数", "除4除2个数",
    "除4除3个数", "除5余0个数", "除5余1个数", "除5除2个数", "除5余3个数", "除5余4个数", "和值", "和尾", "尾和"};

constexpr int32_t zbps_maxk = 50;
// The most lines 指标组合法 and 号码组法 make in one run: the ends of their arrows. The
// generators have no other bound, and a typed two thousand million would fill the memory.
constexpr int32_t zbps_mostlines = 5000;
constexpr int32_t zbps_mostgroups = 10000;

// The dialog's state: its two lists and the boxes of its three tabs, as texts where the
// user types numbers.
struct tzbps {
    explicit tzbps(tpublic& pub) : pub(pub) {}

    tpublic& pub;
    std::vector<std::string> sourcelist; // 源指标
    std::vector<std::string> resultlist; // 新产生指标

    // 常规法
    std::array<bool, zbps_cgfcount> cgf{true}; // only 振幅 at first
    std::string yllimitqs = "30";
    std::string codefront, codeafter;
    // 指标组合法
    std::string zbcount = "3", sczs = "20";
    bool zhf_ws = false;
    bool randomtz = false; // 特征随机, else 指定特征
    int tz = 0;            // the characteristic chosen, -1 for none
    // 号码组法
    std::string zs = "100", hmfrom = "2", hmto = "5";

    // 开始生成 on the tab: drops blank source lines, then 常规法, 指标组合法 or 号码组法.
    // False when it stopped with a message; the lines made before stay. 常规法 empties the
    // result list first and converts the omission limit at the first line whose code holds
    // it. The other two refuse a box that holds no number, a count of lines above its
    // arrows' end, and a k or size their tables cannot take, before the result list is
    // touched.
    [[nodiscard]] bool cgfgenerate();
    [[nodiscard]] bool zhfgenerate();
    [[nodiscard]] bool hmzgenerate();
};

// 常规法 of one source line ("和值    z_hz" or a bare code): one line per ticked box.
std::vector<std::string> cgflines(std::string_view source, const std::array<bool, zbps_cgfcount>& boxes,
                                  std::string_view n, std::string_view front, std::string_view after);
