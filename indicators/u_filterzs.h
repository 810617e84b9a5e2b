#pragma once
// The filter assistant (过滤助手): a dialog writes one value per working draw into the
// scratch field of the indicator analysis window and shows the window on it through its
// one opener, openzbpxz.
#include "u_zbpxz.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

struct tpublic;
struct tdraw_rec;

// The scratch field of the stand-alone analysis window.
constexpr int filterzs_field = zbpxz_field;
// The window opens this many draws back from the last.
constexpr int32_t filterzs_lookback = zbpxz_lookback;

// The formula's value on every working draw into the scratch field; range from the
// values (a flat series spans zcount values); tofilter_zb := the formula. "公式有误" and
// false when it does not compile, a message and false when it fails on a draw. The
// cursor is put back in every case. canfilter false disables the window's 过滤设置 while it
// shows (a series the window cannot turn into a condition of its own).
[[nodiscard]] bool filterzs_formula(tpublic& s, const std::string& code, const std::string& caption, const std::string& zbcaption,
                      tzbpxzview& view, bool canfilter = true);

// A count per draw (0..zcount) from the draw's main numbers; the series has no formula, so
// tofilter_zb and tofilter_gs are cleared.
using tdrawcount = std::function<int32_t(std::span<const int32_t> numbers)>;
void filterzs_count(tpublic& s, const std::string& caption, const tdrawcount& count, tzbpxzview& view);

// 出号设置: how many of the draw's numbers are among the chosen ones (chosen[n] for number n).
int32_t selfcondhits(std::span<const int32_t> numbers, std::span<const uint8_t> chosen);
// "号码组：01,03, 的出现奖号个数走势图（过滤助手）" for the chosen numbers, ascending.
std::string selfcondcaption(std::span<const int32_t> chosen);

// 尾号设置: numbers whose last digit is a chosen tail; onlyone counts each tail once.
int32_t wssethits(std::span<const int32_t> numbers, std::span<const bool, 10> tails, bool onlyone);
std::string wssetcaption(std::span<const bool, 10> tails, bool onlyone);
