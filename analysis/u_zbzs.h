#pragma once
// 指标走势 without its window: the indicator's value over every working draw and a feature
// derived from it as two trend painters, their value ranges, the run statistics, zooming,
// and the hand-over of the indicator or its feature to the number-group page.
#include "u_s_zsd.h"
#include "u_selfcond.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct tpublic;

// The feature radio buttons: a feature of cb_zbzs_tz, 大小 against a middle value, or 除.
enum class tzbzsradio : uint8_t { tz, dx, ys };

enum tzbzsfeature : int { tz_sj, tz_jo, tz_zh, tz_012, tz_ws, tz_zf, tz_yl, tz_ylzf, zbzs_featurecount };
inline constexpr std::array<const char*, zbzs_featurecount> zbzs_features = {
    "升降", "奇偶", "质合", "012路", "尾数", "振幅", "遗漏", "遗漏振幅"};

// What the feature controls say.
struct tzbzschoice {
    tzbzsradio radio = tzbzsradio::tz;
    int feature = tz_sj;          // item of cb_zbzs_tz
    std::string zjz = "17";       // cb_zbzs_zjz, the middle value
    std::string ys = "4";         // cb_zbzs_ys, the divisor
};

// The middle value or the divisor of the chosen radio: a whole number (else notintmsg), the
// divisor not 0 ("除数不能为0"). False with the message.
[[nodiscard]] bool zbzs_params(tpublic& pub, const tzbzschoice& choice, int32_t& zjz, int32_t& ys);

// The feature of a series a (|values| of the indicator), point 1..n at index 1.
std::vector<int32_t> zbzs_feature(const std::vector<int32_t>& a, const std::vector<int32_t>& sj,
                                  const tzbzschoice& choice, int32_t zjz, int32_t ys);

// calc_zbzs: compiles code (and "sj(" code ")" for 升降), evaluates it on every working
// draw and fills the points, titles and labels of both painters. False, with the message,
// when the code does not compile or the parameters are refused; the painters are then as
// they were. So, without a message, when the session ends during the walk. The cursor of
// workdm is put back.
[[nodiscard]] bool calc_zbzs(tpublic& pub, const std::string& code, const std::string& caption, const tzbzschoice& choice,
               t_s_zsd& zb, t_s_zsd& tz);

// The value ranges of both painters by the indicator painter's rangemode, a flat range
// widened by zcount - 1, the fixed range of a labelled feature, and the first point shown
// when none is yet. "该指标不能访问" when the indicator's range is 999..999.
void zbzs_scale(tpublic& pub, t_s_zsd& zb, t_s_zsd& tz);

// 图表属性's y-axis limit: a whole number (else notintmsg) above the smallest value of the
// indicator ("y轴最大值必须大于最小值"). False with the message.
[[nodiscard]] bool zbzs_limit(tpublic& pub, const t_s_zsd& zb, std::string_view text, int32_t& limit);

// The first and last point the statistics cover by showstats of the indicator painter.
std::pair<int32_t, int32_t> zbzs_statsrange(const t_s_zsd& zb);
// The three lines of the statistics memo.
std::array<std::string, 3> stat_zbzs(const t_s_zsd& zb, const t_s_zsd& tz);
// A set range kept inside 1..last after the draws changed.
void zbzs_clampstats(t_s_zsd& zb);

// Zooming keeps the last point shown; false when nothing changes. Both painters move.
[[nodiscard]] bool zbzs_zoomout(t_s_zsd& zb, t_s_zsd& tz);
[[nodiscard]] bool zbzs_zoomin(t_s_zsd& zb, t_s_zsd& tz);
// 扩至: a window of a points, 1 < a <= last.
[[nodiscard]] bool zbzs_extendto(t_s_zsd& zb, t_s_zsd& tz, int32_t a);
// The first point shown moved to first in both painters, kept within 1..last.
void zbzs_scrollto(t_s_zsd& zb, t_s_zsd& tz, int32_t first);

// ---- hand-over to the number-group page

// 指标转至过滤 and 设置过滤条件: the page's adder of the main or the special numbers by the
// code. Nothing while the page does not exist.
void zbzs_tofilter(tpublic& pub, const std::string& code, const std::string& caption);

// How 特征转至过滤 hands a feature on.
struct tzbzscond {
    std::string caption;
    std::string formula;
    std::vector<std::string> twostate; // the two items of the value dialog; none: the adder
};
// The condition of the chosen feature of code, named by name. False (with the message)
// when the parameter of the radio is refused.
[[nodiscard]] bool zbzs_featurecond(tpublic& pub, const std::string& code, const std::string& name, const tzbzschoice& choice,
                      tzbzscond& cond);
// A condition without a value dialog goes to the adder of its numbers.
void zbzs_addcond(tpublic& pub, const tzbzscond& cond);
// The line 自定义指标 shows for a two-state row.
std::string zbzs_twostateline(const std::string& caption, const std::vector<int32_t>& values, bool tolerance);
// The two-state dialog's answer appended to the table of the formula's numbers, its line
// handed to the page and the confirmation shown. A full table, or special numbers on a
// kind without any, is refused with a message.
[[nodiscard]] bool zbzs_addtwostate(tpublic& pub, const tzbzscond& cond, const std::vector<int32_t>& values, bool tolerance);
