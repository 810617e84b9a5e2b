#include "u_zhselcond.h"

#include "u_errors.h"
#include "u_numlist.h"
#include "u_public.h"
#include "u_text.h"
#include "u_zh.h"
#include "u_zhadder.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {

constexpr int32_t flagtop = 2000; // typed values that can be accepted: 0..2000

bool isnumberchar(char c)
{
    return (c >= '0' && c <= '9') || c == '-' || c == '.';
}

int32_t pieceint(const std::string& piece)
{
    const std::optional<int32_t> v = textint(piece);
    if (!v)
        raisenotint(piece);
    return *v;
}

} // namespace

std::vector<int32_t> typedvalues(const std::string& text)
{
    std::vector<int32_t> values;
    std::string piece;
    for (const char c : trim(text) + " ") {
        if (isnumberchar(c)) {
            piece += c;
            continue;
        }
        if (!piece.empty() && values.size() < static_cast<std::size_t>(cond_maxvalues))
            values.push_back(pieceint(piece));
        piece.clear();
    }
    return values;
}

txhqtarget xhqtarget(const tpublic& pub, const std::string& code)
{
    if (code.find("f_num") == std::string::npos)
        return txhqtarget::selfzb;
    return pub.fcount == 1 ? txhqtarget::lhselfzb : txhqtarget::fqselfzb;
}

std::string xhqline(const std::string& caption, bool tolerance, const std::vector<int32_t>& values)
{
    std::string line = caption + (tolerance ? "  容错" : "") + "  取值: ";
    for (const int32_t v : values)
        line += std::to_string(v) + "  ";
    return line;
}

bool xhqtogl(tpublic& pub, const std::string& code, const std::string& caption, const std::string& typed, bool lc,
             bool rc)
{
    std::vector<int32_t> values;
    try {
        values = typedvalues(typed);
    } catch (const econverterror& e) {
        pub.notifier->showmessage(e.what());
        return false;
    }
    if (values.empty()) {
        pub.notifier->showmessage("你尚未为当前指标取值或取值栏为空!");
        return false;
    }
    std::array<bool, flagtop + 1> flags{};
    for (const int32_t v : values)
        if (v >= 0 && v <= flagtop)
            flags[static_cast<std::size_t>(v)] = true;
    const txhqtarget target = xhqtarget(pub, code);
    // The special zone's table of a kind without one would hold a condition no run reads.
    if (target != txhqtarget::selfzb && pub.fcount == 0) {
        pub.notifier->showmessage("本彩种没有副区");
        return false;
    }
    int32_t lo = 0, hi = 0;
    if (!zbvaluerange(pub, code, lo, hi))
        return false;
    tselfzbnode row;
    row.name = caption;
    row.code = code;
    row.tolerance = rc ? 1 : 0;
    // Typed values lie within 0..2000; the others stop past the capacity, where the row is
    // refused anyway, so a huge range is never walked.
    const int64_t from = lc ? lo : std::max(lo, 0), to = lc ? hi : std::min(hi, flagtop);
    for (int64_t v = from; v <= to && row.values.size() <= static_cast<std::size_t>(cond_maxvalues); ++v) {
        const bool typedv = v >= 0 && v <= flagtop && flags[static_cast<std::size_t>(v)];
        if (typedv != lc)
            row.values.push_back(static_cast<int32_t>(v));
    }
    const std::string line = xhqline(caption, rc, row.values);
    const bool special = target != txhqtarget::selfzb;
    const bool added = target == txhqtarget::selfzb ? appendcondrow(pub.selfzb_list, pub.selfzb_count, std::move(row), *pub.notifier)
                       : target == txhqtarget::lhselfzb
                           ? appendcondrow(pub.lhselfzb_list, pub.lhselfzb_count, std::move(row), *pub.notifier)
                           : appendcondrow(pub.fqselfzb_list, pub.fqselfzb_count, std::move(row), *pub.notifier);
    if (added && pub.zhadder)
        pub.zhadder->addselfzbline(special, line);
    return added;
}

bool sjqselects(int32_t entry, int32_t a)
{
    static const std::array<std::function<bool(int32_t)>, std::size(sjq_selections)> tests = {
        [](int32_t) { return false; },
        [](int32_t v) { return v % 2 == 1; },
        [](int32_t v) { return v % 2 == 0; },
        [](int32_t v) { return iszs(v); },
        [](int32_t v) { return !iszs(v); },
        [](int32_t v) { return v % 10 >= 5; },
        [](int32_t v) { return v % 10 <= 4; },
        [](int32_t v) { return getyy(v) == 1; },
        [](int32_t v) { return getyy(v) == 0; },
        [](int32_t v) { return v % 3 == 0; },
        [](int32_t v) { return v % 3 == 1; },
        [](int32_t v) { return v % 3 == 2; },
        [](int32_t v) { return v % 10 >= 6; },
        [](int32_t v) { return v % 10 >= 3 && v % 10 <= 5; },
        [](int32_t v) { return v % 10 <= 2; },
    };
    return entry > 0 && entry < static_cast<int32_t>(tests.size()) && tests[static_cast<std::size_t>(entry)](a);
}

std::string sjqvalue(const std::string& item)
{
    const std::size_t eq = item.find('=');
    return eq == std::string::npos ? item : item.substr(0, eq);
}

std::string sjqlabel(const std::string& item)
{
    const std::size_t eq = item.find('=');
    return eq == std::string::npos ? item : item.substr(eq + 1);
}

std::string sjqformula(const std::vector<std::string>& items, const std::vector<std::string>& checked, bool onlyone)
{
    std::string f = std::string("combine_hmzh(0,") + (onlyone ? "1" : "0") + "," + std::to_string(items.size());
    for (const std::string& t : items)
        f += "," + t;
    for (const std::string& c : checked)
        f += "," + sjqvalue(c);
    return f + ")";
}

std::string sjqcaption(const std::string& caption, const std::vector<std::string>& checked, bool onlyone)
{
    std::string labels;
    for (std::size_t i = 0; i < checked.size(); ++i)
        labels += (i ? "," : "") + sjqlabel(checked[i]);
    return trim(caption) + "：号码组（" + labels + "）的出号个数" + (onlyone ? "（重复号码不累加）" : "");
}

bool predictnumbers(const std::string& text, std::vector<int32_t>& numbers, std::string& error)
{
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == '-' || c == ':')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    if (pieces.size() > static_cast<std::size_t>(predict_maxnumbers)) {
        error = "预测号最多只能有" + std::to_string(predict_maxnumbers) + "个号码";
        return false;
    }
    numbers.clear();
    for (const std::string& piece : pieces) {
        const std::string t = trim(piece);
        if (t.empty()) {
            error = "所有号码格不能为空或字符";
            return false;
        }
        const std::optional<int32_t> v = textint(t);
        if (!v) {
            error = notintmsg(t);
            return false;
        }
        numbers.push_back(*v);
    }
    return true;
}
