#pragma once
// The plan set of the plans page (追号攻略) for the current kind and position count: eight
// setting bytes and up to 150 plan items of 20 scheme formulas each. The items in use come
// first; an item with an empty name ends the list.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

constexpr int32_t zhgl_maxitems = 150;
constexpr int32_t zhgl_schemes = 20;

// The setting bytes: 0..2 are saved with the plan set, 3..6 live in memory only.
enum tzhgl_setbyte : uint8_t {
    ssjh_sort = 0,      // 将计算结果排序
    ssjh_nolong = 1,    // 省略显示超长结果
    ssjh_getzh = 2,     // 显示组号结果
    ssjh_onlytoday = 3, // 显示当天计划
    ssjh_dym = 4,       // 动态显示方案
    ssjh_dymaccord = 5, // criterion 0..5
    ssjh_dymzdzx = 6,   // 0 最大值, 1 最小值
};

struct tzhgl_ssjh_item_data {
    std::string mm;          // name
    std::string item_type;   // plan type; an indicator is its caption, a blank and its code
    uint8_t style = 0;       // 0 fix, 1 kill
    uint8_t fa = 0;          // scheme 0..19
    uint8_t fix_qsq = 0;     // 1: a run starts at fix_qsq_issue
    int32_t qs = 0;          // periods
    int32_t hmgs = 0;        // values per plan
    int32_t zq = 0;          // cycle
    int32_t fix_qsq_issue = 0;
    std::array<std::string, zhgl_schemes> gs;

    bool operator==(const tzhgl_ssjh_item_data&) const = default;
};

struct tzhgl_ssjh_item {
    std::array<uint8_t, 8> set{};
    std::array<tzhgl_ssjh_item_data, zhgl_maxitems> items;

    // Items before the first empty name.
    int32_t itemcount() const
    {
        int32_t n = 0;
        while (n < zhgl_maxitems && !items[static_cast<std::size_t>(n)].mm.empty())
            ++n;
        return n;
    }
};

// The plan file joins an item's 20 formulas with '\\' and nothing else, so a formula that
// holds one cannot be carried there: the message that refuses it, or nothing.
std::optional<std::string> ssjhgsfault(const std::string& gs);
// The first such formula of the set's items, named with its plan and scheme.
std::optional<std::string> ssjhsetfault(const tzhgl_ssjh_item& set);
