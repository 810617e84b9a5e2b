#pragma once
// What the line-and-bar charts of the analysis page (扩展系列一/二, 指标组合, 形态走势)
// share without their window: a formula's value on every working draw with its amplitude
// and the draw labels, and the rules of the draw axis, the scroll bar and the zoom buttons.
#include <cstdint>
#include <string>
#include <vector>

struct tpublic;

constexpr char fxd_badformula[] = "无权限使用该指标，或指标有误";
constexpr char fxd_predictlabel[] = "预测区";

struct tfxdseries {
    std::vector<int32_t> values; // point i: the formula on working draw i + 1
    std::vector<int32_t> amps;   // |values[i] - values[i - 1]|, 0 first: what zf(F) gives
    std::vector<std::string> labels; // the issue, or 预测区 for the forecast row
};

// The amplitudes of a series of values.
std::vector<int32_t> fxd_amplitudes(const std::vector<int32_t>& values);

// Compiles formula once and evaluates it on every working draw. A formula that does not
// compile (or fails on a draw) shows "无权限使用该指标，或指标有误" and gives false with the
// series empty; so does the session's end, silently. The cursor of workdm is put back.
[[nodiscard]] bool calcfxdseries(tpublic& pub, const std::string& formula, tfxdseries& series);

// The draw axis (x of the points), the scroll bar and the points per page of one chart.
struct tfxdwindow {
    int32_t perpage = 70;              // P
    double axismin = 0, axismax = 69; // the draw axis
    int32_t sbmin = 0, sbmax = 0, sbpos = 0;

    // After a refresh with n points: fewer than a page resets the scroll bar to 0..0 and
    // keeps the axis; otherwise the last point stands in the second slot from the right.
    void refresh(int32_t n);
    // The scroll bar moved to p.
    void scroll(int32_t p);
    // 放大 and 缩小: the axis minimum moves by 5 while it stays within the scroll bar's
    // range; the right end stays. False when nothing changed.
    [[nodiscard]] bool zoomin();
    [[nodiscard]] bool zoomout();

private:
    void afterzoom();
};
