#include "u_gstext.h"

#include "u_errors.h"
#include "u_notifier.h"
#include "u_public.h"

#include <algorithm>
#include <iterator>
#include <ranges>

namespace {

struct txtkind {
    std::string_view prefix;
    std::string_view suffix;
    std::string_view caption;
};

// The state functions of the formula language, by kind.
constexpr std::array<txtkind, xt_maxkind + 1> xtkinds{{
    {"", "", ""},
    {"jo(", ")", "奇偶"},
    {"zh(", ")", "质合"},
    {"dx(", ")", "尾的大小"},
    {"yy(", ")", "尾的阴阳"},
    {"sj(", ")", "升降"},
    {"(", ")%3", "012路"},
    {"dzx(", ")", "尾的大中小"},
    {"lgc(", ")", "邻孤传"},
    {"fgz(", ")", "复隔中"},
    {"spj(", ")", "升平降"},
    {"lwr(", ")", "冷温热"},
}};

struct tshowqs {
    std::string_view caption;
    int32_t qs;
};

constexpr tshowqs showqs[] = {
    {"显示36期", 36}, {"显示45期", 45}, {"显示54期", 54}, {"显示60期", 60}, {"显示66期", 66},
};

bool unbalanced(std::string_view text, char open, char close)
{
    return std::ranges::count(text, open) != std::ranges::count(text, close);
}

} // namespace

std::string selfgserror(std::string_view text)
{
    if (text.empty())
        return "自定义公式不能为空";
    std::string message;
    if (text.find(' ') != std::string_view::npos)
        message = "不能有空格";
    if (unbalanced(text, '(', ')'))
        message = "\"(\"与\")\"不匹配";
    if (unbalanced(text, '[', ']'))
        message = "\"[\"与\"]\"不匹配";
    return message;
}

bool checkselfgs(std::string_view text, tnotifier& notifier)
{
    const std::string message = selfgserror(text);
    if (message.empty())
        return true;
    notifier.showmessage(message);
    return false;
}

std::string delspace(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::ranges::copy_if(text, std::back_inserter(out), [](char c) { return c != ' '; });
    return out;
}

std::string asciilower(std::string_view text)
{
    std::string out(text);
    std::ranges::transform(out, out.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return out;
}

std::string cleanformula(std::string_view text)
{
    return asciilower(delspace(text));
}

void getxtgs(std::string_view formula, uint8_t kind, std::string& out)
{
    if (kind > xt_maxkind)
        return;
    const txtkind& k = xtkinds[kind];
    std::string wrapped;
    wrapped.reserve(k.prefix.size() + formula.size() + k.suffix.size());
    wrapped.append(k.prefix).append(formula).append(k.suffix);
    out = std::move(wrapped); // formula may view out
}

void getxtcaption(uint8_t kind, std::string& text)
{
    if (kind <= xt_maxkind)
        text = xtkinds[kind].caption;
}

int32_t getshowqs(std::string_view caption)
{
    for (const tshowqs& e : showqs)
        if (e.caption == caption)
            return e.qs;
    return 0;
}

void layoutchoicelabels(tchoicelayout& dlg, uint8_t first, uint8_t last, int32_t value)
{
    // Labels past the hundredth do not exist. A reversed range shows no label and hangs the
    // groups under label last where it stands.
    if (last >= choicelabelcount)
        throw erangeerror();
    dlg.minvalue = first;
    dlg.maxvalue = last;
    dlg.curvalue = value;
    for (tchoicelabel& l : dlg.labels)
        l.visible = false;
    for (int32_t i = first; i <= last; ++i) {
        tchoicelabel& l = dlg.labels[i];
        l.visible = true;
        l.left = (i - first) % choicelabelsperrow * choicelabelpitch + choicelabelmargin;
        l.top = (i - first) / choicelabelsperrow * choicelabelpitch + choicelabelmargin;
    }
    dlg.groupbox1_visible = true;
    dlg.groupbox1_top = dlg.labels[last].top + 40;
    dlg.gb_oper_top = dlg.groupbox1_top + dlg.groupbox1_height + 10;
    dlg.clientheight = dlg.gb_oper_top + dlg.gb_oper_height + 10;
}

void clearselfcond(tpublic& s)
{
    for (tselfcond_item& row : s.selfcond_list)
        row.n = 0;
    s.selfcond_count = 0;
}

void clearselfcond_ws(tpublic& s)
{
    for (tselfcond_item& row : s.selfcond_ws_list)
        row.n = 0;
    s.selfcond_ws_count = 0;
}
