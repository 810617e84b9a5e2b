#pragma once
// The magic kill/fix schemes of the current kind (魔力定杀方案): each scheme a name and up
// to 100 items, each item predicting one value per draw by the magic ranking or by its own
// formula, judged as a kill or a fix of a number or of an indicator's value.
#include <array>
#include <cstdint>
#include <string>

constexpr int32_t mlszh_maxitems = 100;

// The item's category: what it predicts and how it is judged.
enum : uint8_t {
    mlszh_shqm = 0, // 杀全码: the value must not be drawn
    mlszh_zbsz = 1, // 指标杀值: the indicator must not take the value
    mlszh_dqm = 2,  // 定全码: the value must be drawn
    mlszh_zbdz = 3, // 指标定值: the indicator must take the value
};

struct tmlszh_fa_data {
    std::string zb;         // indicator code (categories 1 and 3; also ranked by the magic method)
    std::string caption;    // indicator name; "全码" for the number categories
    std::string gs;         // the item's formula (formula method); "[q]" in front: a quick formula
    std::string gs_caption; // optional caption of the formula
    uint8_t kind = mlszh_shqm;
    uint8_t method = 0;     // 0 magic algorithm, 1 formula
    int32_t qzfrom = 0, qzto = 0;
    int32_t algorithm = 0;  // magic variant 0..3
    uint8_t enabled = 1;
    uint8_t showws = 0;     // value padded to wscount digits
    uint8_t justify = 0;    // 0 相等, 1 包含: kept, read by no run
    uint8_t wscount = 1;    // 1..9

    bool numberkind() const { return kind == mlszh_shqm || kind == mlszh_dqm; }
    [[nodiscard]] bool killkind() const { return kind == mlszh_shqm || kind == mlszh_zbsz; }
};

struct tmlszh_fa {
    std::string name;
    int32_t count = 0; // items 0..count-1 are in use
    std::array<tmlszh_fa_data, mlszh_maxitems> items;
};
