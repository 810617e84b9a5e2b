#include "u_alarmbuild.h"

#include "u_alarm.h"
#include "u_errors.h"
#include "u_text.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

namespace {

std::string str(int32_t n)
{
    return std::to_string(n);
}

// "z_num1,z_num2,...,z_numM,": each position followed by a comma.
std::string positionlist(int32_t zcount)
{
    std::string s;
    for (int32_t i = 1; i <= zcount; ++i)
        s += "z_num" + str(i) + ",";
    return s;
}

void add(talarmbuilt& b, std::string formula, std::string caption, std::string param)
{
    b.formulas.push_back(std::move(formula));
    b.captions.push_back(std::move(caption));
    b.params.push_back(std::move(param));
}

talarmbuilt fail(std::string message)
{
    talarmbuilt b;
    b.error = std::move(message);
    return b;
}

// An edit's text as the number the formula takes, in place of field; the conversion message
// when it is no whole number. No text: the field stands.
std::string takenumber(const std::optional<std::string>& text, int32_t& field)
{
    if (!text)
        return {};
    const std::optional<int32_t> v = textint(*text);
    if (!v)
        return notintmsg(trim(*text));
    field = *v;
    return {};
}

// The same for a draws edit whose number the formula takes less one, which the least
// 32-bit number has not.
std::string takedraws(const std::optional<std::string>& text, int32_t& field)
{
    std::string why = takenumber(text, field);
    if (why.empty() && text && field == std::numeric_limits<int32_t>::min())
        why = alarm_drawsrange;
    return why;
}

void singlenumber(talarmbuilt& b, const talarminput& in, int32_t number, bool any, int32_t zcount)
{
    const std::string hm = inttostr2(number);
    const std::string qs = str(in.dm_qs);
    const std::string param = "0@" + str(number) + "@" + str(in.dm_style) + "@" + qs + "@" + in.dm_compare + "@" +
                              str(in.dm_cs) + "@" + (in.dm_onlyone ? "1" : "0");
    if (in.dm_style == 0) {
        add(b, "combine_num_ylz(" + positionlist(zcount) + hm + ")>" + str(in.dm_qs - 1),
            (any ? "单码" : "单码报警：") + hm + "遗漏" + qs + "期以上", param);
        return;
    }
    // The function counts every position holding the number with flag 1, each draw once
    // otherwise: 重复号码不累加 asks for the latter.
    const std::string f = in.dm_onlyone ? "0" : "1";
    const std::string cmp = in.dm_compare + str(in.dm_cs);
    add(b, "combine_num_cs(" + positionlist(zcount) + hm + "," + qs + "," + f + ")" + cmp,
        "单码报警：" + hm + "在近" + qs + "期内出现次数" + cmp + (in.dm_onlyone ? "(重复不累加)" : ""), param);
}

talarmbuilt groupalarm(const std::string& code, const std::string& what, const std::string& numbers,
                       const std::string& head, int32_t style, int32_t qs, const std::string& compare, int32_t cs,
                       int32_t h, const std::optional<std::string>& qstext, const std::optional<std::string>& cstext)
{
    if (std::string why = takenumber(qstext, qs); !why.empty())
        return fail(std::move(why));
    if (std::string why = style == 0 ? std::string() : takenumber(cstext, cs); !why.empty())
        return fail(std::move(why));
    talarmbuilt b;
    const std::string param = head + "@" + numbers + "@" + str(style) + "@" + str(qs) + "@" + compare + "@" + str(cs);
    if (style == 0)
        add(b, "count(" + code + "=0," + str(qs) + ")=" + str(qs), what + numbers + "遗漏" + str(qs) + "期以上", param);
    else
        add(b, "count(" + code + "=" + str(h) + "," + str(qs) + ")" + compare + str(cs),
            what + numbers + "在近" + str(qs) + "期内出现次数" + compare + str(cs), param);
    return b;
}

talarmbuilt pattern(talarminput in, const talarmshape& shape)
{
    const int32_t w = std::clamp(in.xt_w, 0, 9), x = std::clamp(in.xt_xt, 0, 9);
    const std::string p = str(w + 1);
    const std::string flag = x % 2 == 0 ? "0" : "1";
    std::string e;
    switch (x / 2) {
    case 0: e = "z_num" + p + "<6"; break;
    case 1: e = "jo(z_num" + p + ")"; break;
    case 2:
        if (shape.playwayname != "普通玩法")
            return fail("龙虎形态只适合普通玩法！");
        if (w >= 5)
            return fail("龙虎形态只适合前五名！");
        e = "z_num" + p + "<z_num" + str(10 - w);
        break;
    case 3: e = "zh(z_num" + p + ")"; break;
    default: e = "yy(z_num" + p + ")"; break;
    }
    if (std::string why = takedraws(in.xt_qstext, in.xt_qs); !why.empty())
        return fail(std::move(why));
    talarmbuilt b;
    add(b, "combine_num_ylz(" + e + "," + flag + ")>" + str(in.xt_qs - 1),
        std::string("形态报警：") + alarm_positions[w] + "的形态（" + alarm_patterns[x] + "）遗漏" + str(in.xt_qs) + "期以上",
        "3@" + str(w) + "@" + str(x) + "@" + str(in.xt_qs));
    return b;
}

// Name before the first blank, code after it; without a blank both are the whole text.
void splitzbsel(const std::string& sel, std::string& name, std::string& code)
{
    const std::size_t blank = sel.find(' ');
    name = blank == std::string::npos ? sel : trimright(sel.substr(0, blank));
    code = blank == std::string::npos ? sel : trimleft(sel.substr(blank + 1));
}

talarmbuilt indicator(talarminput in)
{
    const std::string sel = trim(in.zb_sel);
    if (sel.empty())
        return fail("请先选择指标。");
    std::string name, code;
    splitzbsel(sel, name, code);
    if (name.find('@') != std::string::npos || code.find('@') != std::string::npos)
        return fail("指标名称和代码不能含有“@”！");
    const std::string head = "4@" + name + "@" + code + "@";
    talarmbuilt b;
    if (in.zb_sub == 1) {
        if (std::string why = takedraws(in.zb_yc_qstext, in.zb_yc_qs); !why.empty())
            return fail(std::move(why));
        add(b, "combine_ycz(" + code + "," + code + ")>" + str(in.zb_yc_qs - 1),
            "指标遗传警报：" + name + "的当前遗传>=" + str(in.zb_yc_qs) + "期", head + "1@" + str(in.zb_yc_qs));
        return b;
    }
    const std::string values = trim(in.zb_sub == 0 ? in.zb_yl_z : in.zb_cs_z);
    if (values.empty())
        return fail("未选择指标值。");
    if (std::string why = in.zb_sub == 0 ? takenumber(in.zb_yl_qstext, in.zb_yl_qs)
                                         : takenumber(in.zb_cs_qstext, in.zb_cs_qs);
        !why.empty())
        return fail(std::move(why));
    if (in.zb_sub == 0) {
        add(b, "count(in(" + code + "," + values + ")," + str(in.zb_yl_qs) + ")=0",
            "指标值遗漏报警：" + name + "的值（" + values + "）遗漏" + str(in.zb_yl_qs) + "期以上",
            head + "0@" + values + "@" + str(in.zb_yl_qs));
        return b;
    }
    if (std::string why = takenumber(in.zb_cs_cstext, in.zb_cs_cs); !why.empty())
        return fail(std::move(why));
    const std::string cmp = in.zb_cs_compare + str(in.zb_cs_cs);
    add(b, "count(in(" + code + "," + values + ")," + str(in.zb_cs_qs) + ")" + cmp,
        "指标值出现次数报警：" + name + "的值（" + values + "）在近" + str(in.zb_cs_qs) + "期内出现次数" + cmp,
        head + "2@" + values + "@" + str(in.zb_cs_qs) + "@" + in.zb_cs_compare + "@" + str(in.zb_cs_cs));
    return b;
}

} // namespace

talarmbuilt buildalarms(const talarminput& in, const talarmshape& shape)
{
    switch (in.kind) {
    case 0: {
        // Both types take the number: 出现次数 writes it into the formula as it stands.
        talarminput v = in;
        if (std::string why = takedraws(v.dm_qstext, v.dm_qs); !why.empty())
            return fail(std::move(why));
        if (std::string why = v.dm_style == 0 ? std::string() : takenumber(v.dm_cstext, v.dm_cs); !why.empty())
            return fail(std::move(why));
        talarmbuilt b;
        if (v.dm_hm > 0) {
            singlenumber(b, v, v.dm_hm, false, shape.zcount);
            return b;
        }
        for (int32_t n = std::max(shape.zmin, 1); n <= std::min(shape.zmax, 49); ++n)
            singlenumber(b, v, n, true, shape.zcount);
        return b;
    }
    case 1: {
        const std::string hm = trim(in.fs_hm);
        if (hm.empty())
            return fail("号码组不能为空！");
        const int32_t h = int32_t(splitfields(hm, ',').size());
        return groupalarm("e_hmzh(0," + hm + ")", "号码组报警：号码组：", hm, "1", in.fs_style, in.fs_qs,
                          in.fs_compare, in.fs_cs, h, in.fs_qstext, in.fs_cstext);
    }
    case 2: {
        const std::string digits = trim(in.whz_hm);
        if (digits.empty())
            return fail("尾号组不能为空！");
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return fail("尾号组只能由0-9的数字组成！");
        std::string code = "e_whzh(0,1";
        for (char c : digits)
            code += std::string(",") + c;
        code += ")";
        return groupalarm(code, "尾号组报警：尾号组：", digits, "2", in.whz_style, in.whz_qs, in.whz_compare,
                          in.whz_cs, int32_t(digits.size()), in.whz_qstext, in.whz_cstext);
    }
    case 3:
        return pattern(in, shape);
    default:
        return indicator(in);
    }
}

namespace {

bool toint(const std::string& s, int32_t& v, int32_t lo, int32_t hi)
{
    int32_t x = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), x);
    if (ec != std::errc{} || end != s.data() + s.size() || x < lo || x > hi)
        return false;
    v = x;
    return true;
}

bool compare(const std::string& s, std::string& v)
{
    if (std::find_if(std::begin(alarm_compares), std::end(alarm_compares), [&](const char* c) { return s == c; }) ==
        std::end(alarm_compares))
        return false;
    v = s;
    return true;
}

// Draws and counts are taken as typed, so any number the build takes reads back.
constexpr int32_t mindraws = std::numeric_limits<int32_t>::min() + 1, maxdraws = std::numeric_limits<int32_t>::max();

// Fields 1..5 of the group kinds: numbers, type, draws, comparison, count.
bool groupfields(const std::vector<std::string>& f, std::string& hm, int32_t& style, int32_t& qs, std::string& cmp,
                 int32_t& cs)
{
    if (f.size() != 6)
        return false;
    hm = f[1];
    return toint(f[2], style, 0, 1) && toint(f[3], qs, mindraws, maxdraws) && compare(f[4], cmp) &&
           toint(f[5], cs, mindraws, maxdraws);
}

} // namespace

bool parsealarmparam(const std::string& param, talarminput& out)
{
    const std::vector<std::string> f = splitfields(param, '@');
    talarminput in = out;
    bool ok = toint(f[0], in.kind, 0, 4);
    if (ok && in.kind == 0) {
        int32_t onlyone = 0;
        ok = f.size() == 7 && toint(f[1], in.dm_hm, 0, 49) && toint(f[2], in.dm_style, 0, 1) &&
             toint(f[3], in.dm_qs, mindraws, maxdraws) && compare(f[4], in.dm_compare) && toint(f[5], in.dm_cs, mindraws, maxdraws) &&
             toint(f[6], onlyone, 0, 1);
        in.dm_onlyone = onlyone == 1;
    } else if (ok && in.kind == 1) {
        ok = groupfields(f, in.fs_hm, in.fs_style, in.fs_qs, in.fs_compare, in.fs_cs);
    } else if (ok && in.kind == 2) {
        ok = groupfields(f, in.whz_hm, in.whz_style, in.whz_qs, in.whz_compare, in.whz_cs);
    } else if (ok && in.kind == 3) {
        ok = f.size() == 4 && toint(f[1], in.xt_w, 0, 9) && toint(f[2], in.xt_xt, 0, 9) &&
             toint(f[3], in.xt_qs, mindraws, maxdraws);
    } else if (ok) {
        ok = f.size() >= 5 && toint(f[3], in.zb_sub, 0, 2);
        in.zb_sel = ok ? f[1] + " " + f[2] : in.zb_sel;
        if (ok && in.zb_sub == 0) {
            in.zb_yl_z = f.size() == 6 ? f[4] : "";
            ok = f.size() == 6 && toint(f[5], in.zb_yl_qs, mindraws, maxdraws);
        } else if (ok && in.zb_sub == 1) {
            ok = f.size() == 5 && toint(f[4], in.zb_yc_qs, mindraws, maxdraws);
        } else if (ok) {
            in.zb_cs_z = f.size() == 8 ? f[4] : "";
            ok = f.size() == 8 && toint(f[5], in.zb_cs_qs, mindraws, maxdraws) && compare(f[6], in.zb_cs_compare) &&
                 toint(f[7], in.zb_cs_cs, mindraws, maxdraws);
        }
    }
    if (ok)
        out = in;
    return ok;
}
