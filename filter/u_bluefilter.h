#pragma once
// 蓝号过滤: the special-number filter of kinds with one special number. Thirteen fixed
// conditions and the tab's 自定义指标 test every special number 1..fmax on a temporary draw;
// the numbers that pass go to fq_result and the tab's list, which the user can edit and put
// into the forecast row.
#include "u_speczb.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct tpublic;
struct tzhpage;

// The rows in the order a run tests them.
enum tlhrow : int32_t {
    lh_jo, lh_zh, lh_dxq,                     // combo rows
    lh_c3ys, lh_c4ys, lh_c5ys, lh_zf, lh_yl,  // value-list rows
    lh_twojz, lh_threejz, lh_fourjz, lh_fivejz, lh_tenjz, // average rows
    lh_rowcount
};
constexpr int32_t lh_firstlist = lh_c3ys, lh_firstaverage = lh_twojz;

struct tlhrowinfo {
    const char* caption;
    const char* items[2]; // combo rows: the choices
    const char* formula;  // value-list rows: what the picker ranges over, and its name
    const char* name;
    int32_t k;            // average rows: draws averaged
};
inline constexpr std::array<tlhrowinfo, lh_rowcount> lh_rows = {{
    {"奇偶", {"奇数", "偶数"}, "", "", 0},
    {"质数合数", {"质数", "合数"}, "", "", 0},
    {"大小区", {"小数区", "大数区"}, "", "", 0},
    {"除三余数", {}, "f_num1%3", "蓝号除3余数", 0},
    {"除四余数", {}, "f_num1%4", "蓝号除4余数", 0},
    {"除五余数", {}, "f_num1%5", "蓝号除5余数", 0},
    {"绝对振幅", {}, "zf(f_num1)", "蓝号振幅", 0},
    {"遗漏值", {}, "ylz(f_num1)", "蓝号遗漏", 0},
    {"二期均值", {}, "", "", 2},
    {"三期均值", {}, "", "", 3},
    {"四期均值", {}, "", "", 4},
    {"五期均值", {}, "", "", 5},
    {"十期均值", {}, "", "", 10},
}};

// A decimal bound in tenths: value*10 = floor10 + a fraction that is present (frac) or not.
struct ttenths {
    int64_t floor10 = 0;
    bool frac = false;
};
// A trimmed text of the form [+-]digits[.digits] (or [+-].digits); nullopt otherwise.
[[nodiscard]] std::optional<ttenths> parsetenths(std::string_view text);
// The message for bounds of an average row that are not both decimal numbers (the first that
// is none named); empty when they are.
std::string averageboundsfault(std::string_view from, std::string_view to);
// The average of values summing to sum over k, in tenths: nearest, halves rounded down.
int64_t averagetenths(int64_t sum, int32_t k);
// from <= average <= to, average in tenths.
[[nodiscard]] bool intenths(const ttenths& from, int64_t average, const ttenths& to);

class tbluefilter {
public:
    explicit tbluefilter(tzhpage& page);

    tzhpage& page;
    tpublic& pub;

    std::array<tspecrow, lh_rowcount> rows;
    tspecrc rc;
    std::vector<std::string> lb_bluefilter;
    std::string l_lhgl_tzresult;

    tspeczb selfzb() const;

    // A tick box's handler: combo rows lose their tolerance tick when unticked; average rows
    // get 1..fmax when ticked and lose range and tolerance when unticked.
    void tick(int32_t row, bool on);
    // The edit of a value-list row: every value followed by " ".
    std::string listtext(int32_t row) const;

    // 开始过滤. False after a message; the list and fq_result then stay as they were.
    bool run();
    // resetlhgl: every tick off (rows' handlers run), no 自定义指标.
    void resetlhgl();
    // 重置: reset, and no result.
    void b_lhgl_resetclick();

    // The fix/kill page's 预测转至过滤: these numbers become fq_result and the list, two digits
    // a line, as a run's result would (the label keeps what it said).
    void handresult(const std::vector<int32_t>& numbers);

    // 添加 with the combo's text and 删除 of line (from 0); false after a message.
    [[nodiscard]] bool addspec(const std::string& text);
    [[nodiscard]] bool deletespec(int32_t line);
    // 加到预测区 of line (from 0), 清除预测区.
    [[nodiscard]] bool addpredict(int32_t line);
    void clearpredict();

private:
    struct tcompiled;
    bool test(const tcompiled& c, int32_t s) const;
    void plainlines();
};
