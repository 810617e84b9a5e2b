#include "u_choicesel.h"

#include "u_btree_gs_float.h"
#include "u_btree_node.h"
#include "u_drawentry.h"
#include "u_errors.h"
#include "u_numlist.h"
#include "u_public.h"
#include "u_text.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace {

bool numberchar(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '.';
}

int32_t toint(std::string_view text)
{
    const std::optional<int32_t> v = textint(text);
    if (!v)
        throw econverterror(notintmsg(text));
    return *v;
}

double todecimal(std::string_view text)
{
    return strtofloat(text); // the decimal conversion's own message for a text that is none
}

// A tool's two bounds, read once, when the first value reaches the tool.
template <class T>
struct tbounds {
    bool read = false;
    T from{}, to{};
};

// Fills b from the two texts; the message when one is empty or no number.
template <class T, class F>
std::string readbounds(tbounds<T>& b, const std::string& from, const std::string& to, const char* emptymsg, F convert)
{
    if (b.read)
        return {};
    const std::string f = trim(from), t = trim(to);
    if (f.empty() || t.empty())
        return emptymsg;
    try {
        b.from = convert(f);
        b.to = convert(t);
    } catch (const ezizerror& e) {
        return e.what();
    }
    b.read = true;
    return {};
}

bool keeppair(tpairtool tool, bool firstkeeps, bool secondkeeps)
{
    return tool == tpairtool::off || (tool == tpairtool::first ? firstkeeps : secondkeeps);
}

} // namespace

std::vector<int32_t> parsechoicetext(std::string_view text)
{
    std::vector<int32_t> numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!numberchar(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && numberchar(text[end]))
            ++end;
        if (numbers.size() == std::size_t(choice_maxtyped))
            throw erangeerror("输入的数值超过" + std::to_string(choice_maxtyped) + "个");
        numbers.push_back(toint(text.substr(i, end - i)));
        i = end;
    }
    return numbers;
}

tchoiceselection selectchoices(const tchoicetools& t, int32_t min, int32_t max, int32_t current)
{
    tchoiceselection sel;
    if (max < min)
        return sel;
    sel.checked.assign(std::size_t(int64_t(max) - min + 1), false);
    std::vector<int32_t> listed = t.textnumbers;
    std::ranges::sort(listed);
    tbounds<int32_t> change, qzfw;
    tbounds<double> twojz;
    for (int64_t v64 = min; v64 <= max; ++v64) {
        const int32_t v = static_cast<int32_t>(v64);
        if (t.textsr && !std::ranges::binary_search(listed, v))
            continue;
        if (!keeppair(t.jo, v % 2 != 0, v % 2 != 1) || !keeppair(t.zh, iszs(v), !iszs(v)))
            continue;
        if (t.ws && t.wstext.find(std::to_string(v % 10)) == std::string::npos)
            continue;
        bool remainders = true;
        for (int32_t d = 0; d < choice_divisors && remainders; ++d)
            if (t.cys[d]) {
                const int32_t r = v % (d + choice_firstdivisor);
                remainders = r >= 0 && t.cy[d][r];
            }
        if (!remainders)
            continue;
        const int64_t dist = std::llabs(v64 - current);
        if (t.change) {
            sel.message = readbounds(change, t.changefrom, t.changeto, "变化量未输入数据", toint);
            if (!sel.message.empty())
                break;
            if (dist < change.from || dist > change.to)
                continue;
        }
        if (!keeppair(t.sj, v > current, v <= current))
            continue;
        if (t.qzfw) {
            sel.message = readbounds(qzfw, t.qzfwfrom, t.qzfwto, "取值范围未输入数据", toint);
            if (!sel.message.empty())
                break;
            if (v < qzfw.from || v > qzfw.to)
                continue;
        }
        if (t.twojz) {
            sel.message = readbounds(twojz, t.twojzfrom, t.twojzto, "二期均值未输入数据", todecimal);
            if (!sel.message.empty())
                break;
            // (v + current) / 2 is whole or ends in .5: one decimal place holds it exactly.
            const double mean = double(v64 + current) / 2;
            if (mean < twojz.from || mean > twojz.to)
                continue;
        }
        sel.checked[std::size_t(v64 - min)] = true;
    }
    if (!sel.message.empty())
        sel.checked.assign(sel.checked.size(), false);
    return sel;
}

std::optional<std::vector<bool>> choosebytools(tpublic& s, const std::string& zbcode, tchoicetools tools,
                                               std::string_view text, int32_t min, int32_t max)
{
    try {
        if (tools.textsr)
            tools.textnumbers = parsechoicetext(text);
        const std::unique_ptr<tbtreenode> root = s.mycompiler.compile(zbcode);
        if (!root) {
            s.notifier->showmessage("公式有误");
            return std::nullopt;
        }
        const int32_t current = root->evaluate();
        tchoiceselection sel = selectchoices(tools, min, max, current);
        if (!sel.message.empty())
            s.notifier->showmessage(sel.message);
        return std::move(sel.checked);
    } catch (const ezizerror& e) {
        s.notifier->showmessage(e.what());
        return std::nullopt;
    }
}

tquickqzvalues quickqzfromtext(std::string_view text)
{
    std::vector<int32_t> numbers = parsechoicetext(text);
    std::ranges::sort(numbers);
    tquickqzvalues q;
    std::ranges::copy(numbers, q.values.begin());
    q.valuecount = static_cast<int32_t>(numbers.size());
    return q;
}

tquickqzvalues quickqzfromrange(std::string_view from, std::string_view to)
{
    const int32_t f = toint(trim(from)), t = toint(trim(to));
    tquickqzvalues q;
    if (int64_t(t) - f + 1 > int64_t(q.values.size()))
        throw erangeerror("取值范围过大：最多" + std::to_string(q.values.size()) + "个取值");
    for (int64_t v = f; v <= t; ++v)
        q.values[std::size_t(q.valuecount++)] = static_cast<int32_t>(v);
    return q;
}

namespace {

// UTF-16 units of a UTF-8 text, as a text box counts them: one per character, two past U+FFFF.
std::size_t utf16units(std::string_view text)
{
    std::size_t n = 0;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        n += (b & 0xC0) == 0x80 ? 0 : b >= 0xF0 ? 2 : 1;
    }
    return n;
}

} // namespace

std::optional<std::string> textsrfromlines(const std::vector<std::string>& lines, std::size_t maxchars,
                                           std::string& error)
{
    std::string text;
    std::size_t own = 0;
    for (const std::string& line : lines) {
        text += line + " ";
        own += utf16units(line);
    }
    const std::size_t units = utf16units(text);
    if (units <= maxchars)
        return text;
    if (units - 1 <= maxchars) {
        text.pop_back();
        return text;
    }
    error = std::string("文件中的文字") + (own > maxchars ? "" : "连同行间的空格") + "超过" + std::to_string(maxchars) +
            "个字符，未载入。";
    return std::nullopt;
}
