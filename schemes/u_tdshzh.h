#pragma once
// Handing a tab's forecast to the number-group page: the forecast row's values become a
// condition row, the special zone's numbers, the blue-number result or result groups. Each
// command reads everything first and refuses a cell or memo item it cannot read before any
// table changes; the rows go through pub.zhadder, the questions and messages through the
// notifier. Nothing happens while the number-group page does not exist. gsgs is the text of
// the tab's formula-count box: the forecast of its formulas 1..N is handed (gridcount), and
// a text that is no whole number ends the command with the conversion error.
#include "u_tdshgrid.h"
#include "u_xtjs.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// 预测转至过滤 of 不定位杀号 and 不定位定胆 (caption: the tab's caption).
void hmsh_convtocond(ttdsh& t, const tfxgrid& g, std::string_view gsgs, const std::string& caption);
void hmtd_convtocond(ttdsh& t, const tfxgrid& g, std::string_view gsgs, const std::string& caption);
// 蓝码杀号: the numbers not killed, selectable in 副区过滤 (two special numbers) or the
// blue-number result (one).
void lmsh_convtocond(ttdsh& t, const tfxgrid& g, std::string_view gsgs);
// 副区定胆: the fixed numbers of 副区过滤.
void fqtd_convtocond(ttdsh& t, const tfxgrid& g, std::string_view gsgs);
// 自定义杀: the indicator's range less the killed values; zbcaption the name edit's text.
void selfsh_convtocond(ttdsh& t, const tfxgrid& g, std::string_view gsgs, const std::string& zbcaption);
// 大底推荐 from the list memo's lines: 形成条件 and 转至投注.
void ddtj_convtocond(ttdsh& t, const std::vector<std::string>& memo);
void ddtj_zztz(ttdsh& t, const std::vector<std::string>& memo);
// The shape tab's 预测转至过滤.
void xtjs_yctogl(ttdsh& t, const tfxgrid& g, std::string_view gsgs);

// Whether the kind's range fits one condition row (selfshrangeerror); false after the
// message. A common indicator may range over millions of values, each one a chooser item.
[[nodiscard]] bool xtjs_rangefits(tpublic& s, const txtjskind& kind);
// The shape tab's 过滤条件: the value chooser's items for the kind, and the row of the
// values ticked (name: the chooser's name edit; shapename: the kind's name for the message).
std::vector<std::string> xtjs_glconditems(const txtjskind& kind, const txtnames& names);
void xtjs_glcond(ttdsh& t, const txtjskind& kind, const std::string& name, const std::vector<int32_t>& values,
                 bool tolerance);

inline constexpr char zh_rcquestion[] = "是否进行容错?";
inline constexpr char zh_rccaption[] = "容错选择";
