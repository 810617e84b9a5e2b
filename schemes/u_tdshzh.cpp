#include "u_tdshzh.h"

#include "u_errors.h"
#include "u_notifier.h"
#include "u_public.h"
#include "u_selfsh.h"
#include "u_text.h"
#include "u_zhadder.h"

#include <algorithm>
#include <optional>

namespace {

std::string num(int64_t v)
{
    return std::to_string(v);
}

// N of the count box gsgs (gridcount); none after the conversion error.
std::optional<int32_t> forecastcount(tpublic& s, const tfxgrid& g, ttdshtab tab, std::string_view gsgs)
{
    std::string why;
    const std::optional<int32_t> n = gridcount(g, tab, gsgs, why);
    if (!n)
        s.notifier->showmessage(why);
    return n;
}

// The forecast values of formulas 1..N; none, after the integer-conversion message, when
// gsgs is no whole number or a cell has no value (a custom-kill formula that failed).
std::optional<std::vector<int32_t>> forecastvalues(tpublic& s, const tfxgrid& g, ttdshtab tab, std::string_view gsgs)
{
    std::vector<int32_t> values;
    const std::optional<int32_t> n = forecastcount(s, g, tab, gsgs);
    if (!n)
        return std::nullopt;
    if (g.rowcount < 4)
        return values;
    const int32_t first = gridlayout(tab).first, row = forecastrow(g);
    if (const std::string why = novaluemessage(g, row, first, first + *n - 1); !why.empty()) {
        s.notifier->showmessage(why);
        return std::nullopt;
    }
    for (int32_t i = 1; i <= *n; ++i)
        values.push_back(*cellvalue(g.cell(first + i - 1, row)));
    return values;
}

// The values of from..to that values hold (flagged) or do not hold, ascending.
std::vector<int32_t> pick(const std::vector<int32_t>& values, int32_t from, int32_t to, bool flagged)
{
    std::vector<int32_t> out;
    for (int64_t v = from; v <= to; ++v)
        if ((std::find(values.begin(), values.end(), v) != values.end()) == flagged)
            out.push_back(static_cast<int32_t>(v));
    return out;
}

bool askrc(tpublic& s)
{
    return s.notifier->ask(zh_rcquestion, zh_rccaption, taskbuttons::yesnodefaultno) == tanswer::yes;
}

std::string joined(const std::vector<int32_t>& values, const char* after)
{
    std::string text;
    for (int32_t v : values)
        text += num(v) + after;
    return text;
}

// 出号设置 of the forecast: its numbers of zmin..zmax, the accepted count hits(count).
void convtoselfcond(ttdsh& t, const tfxgrid& g, std::string_view gsgs, ttdshtab tab, bool fix,
                    const std::string& caption)
{
    tpublic& s = t.pub;
    if (!s.zhadder)
        return;
    const auto values = forecastvalues(s, g, tab, gsgs);
    if (!values)
        return;
    const std::vector<int32_t> numbers = pick(*values, s.zmin, s.zmax, true);
    tselfcond_item row;
    if (numbers.size() > row.numbers.size()) {
        s.notifier->showmessage("预测的号码超过" + num(selfcond_maxnums) + "个，无法转换成过滤条件。");
        return;
    }
    for (int32_t n : numbers)
        row.numbers[row.n++] = static_cast<uint8_t>(n);
    const int32_t hits = fix ? row.n : 0;
    row.hits = {hits};
    const char* after = fix ? "  " : " ";
    std::string line = "号码组: " + joined(numbers, after) + ";" + (fix ? "出现个数: " : "出现个数:") + num(hits) + after;
    row.tolerance = askrc(s) ? 1 : 0;
    if (row.tolerance)
        line += "容错";
    if (!s.zhadder->appendselfcond(row, line))
        return;
    s.zhadder->showplace(tzhplace::selfcond);
    s.notifier->showmessage("已将" + caption + (fix ? "的预测期定胆数据" : "的预测期杀号数据") +
                            "转换成过滤条件，可在超强组号中的出号设置列表中查看。");
}

// How a 自定义指标 row's line reads: name, the tolerance suffix, the separator, "取值: " and
// each value followed by after.
struct tzbline {
    const char* rcsuffix;
    const char* sep;
    const char* after;
};
constexpr tzbline forecastline{" 容错", " ", " "}; // 自定义杀 and the shape tab
constexpr tzbline ddtjline{"  容错", "  ", " "};
constexpr tzbline glcondline{"  容错", "  ", "  "};

bool convtoselfzb(tpublic& s, const std::string& name, const std::string& code, std::vector<int32_t> values,
                  const tzbline& form, bool tolerance)
{
    tselfzbnode row;
    row.name = name;
    row.code = code;
    row.tolerance = tolerance ? 1 : 0;
    const std::string line = name + (tolerance ? form.rcsuffix : "") + form.sep + "取值: " + joined(values, form.after);
    row.values = std::move(values);
    return s.zhadder->appendselfzb(row, line);
}

// The values of the big-base memo, ascending; none when the memo is untouched (hint shown),
// empty or holds an item that is no integer (message shown).
std::optional<std::vector<int32_t>> ddtjmemo(tpublic& s, const std::vector<std::string>& memo, const char* hint)
{
    if (memo.empty())
        return std::nullopt;
    if (memo.front().find("单击") != std::string::npos) {
        s.notifier->showmessage(hint);
        return std::nullopt;
    }
    std::string all;
    for (const std::string& line : memo)
        all += trim(line) + " ";
    std::vector<bool> flag(1000);
    bool any = false;
    for (const std::string& item : splitwords(all, ",")) {
        const std::optional<int32_t> v = textint(item);
        if (!v) {
            s.notifier->showmessage(notintmsg(item));
            return std::nullopt;
        }
        any = true;
        if (*v >= 0 && *v <= 999)
            flag[static_cast<std::size_t>(*v)] = true;
    }
    if (!any)
        return std::nullopt;
    std::vector<int32_t> values;
    for (int32_t v = 0; v <= 999; ++v)
        if (flag[static_cast<std::size_t>(v)])
            values.push_back(v);
    return values;
}

// The state a shape cell names (the indicator kind: its integer); none when it names none.
std::optional<int32_t> statevalue(const std::string& cell, const txtjskind& kind, const txtnames& names)
{
    const std::string text = trim(cell);
    if (kind.indicator)
        return textint(text);
    for (int32_t v = std::max(kind.min, 0); v <= std::min<int32_t>(kind.max, static_cast<int32_t>(names.size()) - 1); ++v)
        if (names[static_cast<std::size_t>(v)] == text)
            return v;
    return std::nullopt;
}

} // namespace

void hmsh_convtocond(ttdsh& t, const tfxgrid& g, std::string_view gsgs, const std::string& caption)
{
    convtoselfcond(t, g, gsgs, ttdshtab::hmsh, false, caption);
}

void hmtd_convtocond(ttdsh& t, const tfxgrid& g, std::string_view gsgs, const std::string& caption)
{
    convtoselfcond(t, g, gsgs, ttdshtab::hmtd, true, caption);
}

void lmsh_convtocond(ttdsh& t, const tfxgrid& g, std::string_view gsgs)
{
    tpublic& s = t.pub;
    if (!s.zhadder || s.fcount == 0)
        return;
    const auto values = forecastvalues(s, g, ttdshtab::lmsh, gsgs);
    if (!values)
        return;
    const std::vector<int32_t> kept = pick(*values, s.fmin, s.fmax, false);
    if (s.fcount > 1) {
        std::vector<bool> flagged(static_cast<std::size_t>(std::max(s.fmax, 0)) + 1);
        for (int32_t n : kept)
            flagged[static_cast<std::size_t>(n)] = true;
        s.zhadder->setfqnumbers(false, flagged, joined(kept, "  "));
        s.zhadder->showplace(tzhplace::fqgl);
        s.notifier->showmessage("预测期副区杀号后剩余号码已成功导至超强组号中的副区过滤可选号码列表。");
        return;
    }
    s.zhadder->setbluefilter(kept);
    s.zhadder->showplace(tzhplace::bluefilter);
    const std::string& label = s.curcp().spec_label;
    s.notifier->showmessage("预测期" + label + "杀号后剩余号码已成功导至超强组号中的" + label + "过滤结果栏。");
}

void fqtd_convtocond(ttdsh& t, const tfxgrid& g, std::string_view gsgs)
{
    tpublic& s = t.pub;
    if (!s.zhadder)
        return;
    const auto values = forecastvalues(s, g, ttdshtab::fqtd, gsgs);
    if (!values)
        return;
    const std::vector<int32_t> fixed = pick(*values, 1, s.fmax, true);
    std::vector<bool> flagged(static_cast<std::size_t>(std::max(s.fmax, 0)) + 1);
    for (int32_t n : fixed)
        flagged[static_cast<std::size_t>(n)] = true;
    s.zhadder->setfqnumbers(true, flagged, joined(fixed, "  "));
    s.zhadder->showplace(tzhplace::fqgl);
}

void selfsh_convtocond(ttdsh& t, const tfxgrid& g, std::string_view gsgs, const std::string& zbcaption)
{
    tpublic& s = t.pub;
    if (!s.zhadder)
        return;
    if (t.selfsh_zbcode.find("f_") != std::string::npos) {
        s.notifier->showmessage("暂不提供副区指标的过滤条件转换,请手工设置。");
        return;
    }
    const auto values = forecastvalues(s, g, ttdshtab::selfsh, gsgs);
    if (!values)
        return;
    std::vector<int32_t> killed;
    for (int32_t v : *values)
        if (v >= 0 && v <= 999)
            killed.push_back(v);
    const std::string name = zbcaption.empty() ? t.selfsh_zbcode : zbcaption;
    if (!convtoselfzb(s, name, t.selfsh_zbcode, pick(killed, t.selfsh_qzfrom, t.selfsh_qzto, false), forecastline,
                      askrc(s)))
        return;
    s.zhadder->showplace(tzhplace::selfzb);
    s.notifier->showmessage("已将" + name + "预测期的杀号数据转换成过滤条件，可在超强组号中的自定义指标列表中查看。");
}

void ddtj_convtocond(ttdsh& t, const std::vector<std::string>& memo)
{
    tpublic& s = t.pub;
    if (!s.zhadder)
        return;
    const auto values = ddtjmemo(s, memo,
                                 "请先在大底图表的某一期点击一下，在右下角列表里就会显示相应号码数据，再点击“形成条件”"
                                 "按钮就会将这些号码形成大底条件。");
    if (!values)
        return;
    const bool dx = t.ddtjstyle == 0;
    if (!convtoselfzb(s, dx ? "单选号码" : "组选号码", dx ? "z_dxhm" : "z_zxhm", *values, ddtjline, askrc(s)))
        return;
    s.notifier->showmessage("已将上面结果栏中号码形成过滤条件，保存在超强组号的自定义指标条件列表中，可和其他过滤条件一样"
                            "编辑、一起容错和过滤。");
    s.zhadder->showplace(tzhplace::selfzb);
}

void ddtj_zztz(ttdsh& t, const std::vector<std::string>& memo)
{
    tpublic& s = t.pub;
    if (!s.zhadder)
        return;
    const auto values = ddtjmemo(s, memo,
                                 "请先在大底图表的某一期点击一下，在右下角列表里就会显示相应号码数据，再点击“转至投注”"
                                 "按钮就会将这些号码转到超强组号中的投注号码列表里。");
    if (!values)
        return;
    std::vector<std::vector<uint8_t>> groups;
    for (int32_t v : *values) {
        const std::string digits = padstr(num(v), "0", s.zcount, false);
        std::vector<uint8_t> group;
        for (int32_t k = 0; k < s.zcount && k < static_cast<int32_t>(digits.size()); ++k)
            group.push_back(static_cast<uint8_t>(digits[static_cast<std::size_t>(k)] - '0'));
        groups.push_back(std::move(group));
    }
    if (!s.zhadder->replaceresult(groups))
        return;
    s.notifier->showmessage("已将上面结果栏中号码转至超强组号中的投注结果列表，用户可以在此基础上，通过设置过滤条件，"
                            "利用继续过滤进一步缩小投注注数。");
}

void xtjs_yctogl(ttdsh& t, const tfxgrid& g, std::string_view gsgs)
{
    tpublic& s = t.pub;
    if (!s.zhadder || g.rowcount < 4)
        return;
    txtjskind kind;
    if (!getxtjskind(s, t.xtjschoice, t.xtjszb, kind) || !xtjs_rangefits(s, kind))
        return;
    const std::optional<int32_t> n = forecastcount(s, g, ttdshtab::xtjs, gsgs);
    if (!n)
        return;
    const txtnames names = getxtnames(t.xtjschoice);
    std::vector<int32_t> killed;
    const int32_t first = gridlayout(ttdshtab::xtjs).first, row = forecastrow(g);
    for (int32_t i = 1; i <= *n; ++i)
        if (const auto v = statevalue(g.cell(first + i - 1, row), kind, names))
            killed.push_back(*v);
    if (!convtoselfzb(s, kind.name, kind.formula, pick(killed, kind.min, kind.max, false), forecastline, askrc(s)))
        return;
    s.zhadder->showplace(tzhplace::selfzb);
    s.notifier->showmessage("已将" + kind.name + "预测期的荐杀数据转换成过滤条件，可在超强组号中的自定义指标列表中查看。");
}

bool xtjs_rangefits(tpublic& s, const txtjskind& kind)
{
    const std::string wide = selfshrangeerror(kind.min, kind.max);
    if (!wide.empty())
        s.notifier->showmessage(wide);
    return wide.empty();
}

std::vector<std::string> xtjs_glconditems(const txtjskind& kind, const txtnames& names)
{
    std::vector<std::string> items;
    for (int64_t v = kind.min; v <= kind.max; ++v) {
        std::string item = num(v);
        if (!kind.indicator && v >= 0 && v < static_cast<int64_t>(names.size()))
            item += "=  " + names[static_cast<std::size_t>(v)];
        items.push_back(std::move(item));
    }
    return items;
}

void xtjs_glcond(ttdsh& t, const txtjskind& kind, const std::string& name, const std::vector<int32_t>& values,
                 bool tolerance)
{
    tpublic& s = t.pub;
    if (!s.zhadder)
        return;
    if (!convtoselfzb(s, name, kind.formula, values, glcondline, tolerance))
        return;
    s.notifier->showmessage(kind.name + "条件设置现已成功导出到超强组号的自定义指标列表中。");
}
