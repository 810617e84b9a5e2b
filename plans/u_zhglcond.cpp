#include "u_zhglcond.h"

#include "u_btree_node.h"
#include "u_errors.h"
#include "u_numlist.h"
#include "u_public.h"
#include "u_tdshzh.h"
#include "u_text.h"
#include "u_tjgs.h"
#include "u_zhadder.h"
#include "u_zhgl.h"

#include <algorithm>
#include <span>

namespace {

bool askrc(tpublic& s)
{
    return s.notifier->ask(zh_rcquestion, zh_rccaption, taskbuttons::yesnodefaultno) == tanswer::yes;
}

std::string num(int64_t v)
{
    return std::to_string(v);
}

std::string joined(const std::vector<int32_t>& values, std::string (*text)(int32_t), const char* after)
{
    std::string s;
    for (int32_t v : values)
        s += text(v) + after;
    return s;
}

std::string plain(int32_t v)
{
    return num(v);
}

std::string message(const std::string& what, const char* list)
{
    return "已将" + what + "的预测期数据转换成过滤条件，可在超强组号中的" + list + "列表中查看，点击过滤即可得到投注结果。";
}

// Rules 1 to 3: a number-hit row of 出号设置 (ws false) or 尾号设置.
bool selfcondrow(tpublic& s, const std::string& type, const std::vector<int32_t>& numbers, std::vector<int32_t> hits,
                 bool ws, const char* head, const char* hitword, bool twodigit)
{
    tselfcond_item row;
    if (static_cast<int32_t>(numbers.size()) > selfcond_maxnums) {
        s.notifier->showmessage("预测的号码超过" + num(selfcond_maxnums) + "个，无法转换成过滤条件。");
        return false;
    }
    for (int32_t n : numbers)
        row.numbers[row.n++] = static_cast<uint8_t>(std::clamp(n, 0, 255));
    std::string line = std::string(head) + joined(numbers, twodigit ? inttostr2 : plain, " ") + ";" + hitword +
                       joined(hits, plain, " ");
    row.hits = std::move(hits);
    row.tolerance = askrc(s) ? 1 : 0;
    if (row.tolerance)
        line += "容错";
    if (!(ws ? s.zhadder->appendselfcond_ws(row, line) : s.zhadder->appendselfcond(row, line)))
        return false;
    s.zhadder->showplace(ws ? tzhplace::selfcond_ws : tzhplace::selfcond);
    s.notifier->showmessage(message(type, ws ? "尾号设置" : "出号设置"));
    return true;
}

enum class tzbtable { main, lh, fq };

// Rules 4 to 9: a 自定义指标 row of the main or a special zone.
bool selfzbrow(tpublic& s, const std::string& name, const std::string& code, std::vector<int32_t> values,
               tzbtable table, int32_t padto)
{
    tselfzbnode row;
    row.name = name;
    row.code = code;
    row.tolerance = askrc(s) ? 1 : 0;
    std::string line = name + (row.tolerance ? " 容错" : "") + " 取值: ";
    for (int32_t v : values)
        line += (padto > 0 ? padnum(v, padto, false) : num(v)) + " ";
    row.values = std::move(values);
    const bool added = table == tzbtable::main ? s.zhadder->appendselfzb(row, line)
                                               : s.zhadder->appendfqselfzb(row, line);
    if (!added)
        return false;
    const std::string head = "已将" + name + "预测数据转换成过滤条件，可在超强组号中";
    const char* tail = "自定义指标列表中查看。点击过滤即可得到投注结果。";
    switch (table) {
    case tzbtable::main:
        s.zhadder->showplace(tzhplace::selfzb);
        s.notifier->showmessage(head + "的" + tail);
        break;
    case tzbtable::lh: s.notifier->showmessage(head + s.curcp().spec_label + "过滤选项卡中的" + tail); break;
    case tzbtable::fq: s.notifier->showmessage(head + "副区过滤选项卡中的" + tail); break;
    }
    return true;
}

std::string digits(const std::vector<int32_t>& values)
{
    std::string s;
    for (int32_t v : values)
        s += num(v);
    return s;
}

} // namespace

std::string inlist(const std::string& what, const std::vector<int32_t>& values)
{
    std::string s = "(in(" + what;
    for (int32_t v : values)
        s += "," + num(v);
    return s + ")=1)";
}

std::string sumcode(const std::vector<int32_t>& a)
{
    return inlist("(z_num1+z_num2)%10", a) + "#" + inlist("(z_num2+z_num3)%10", a) + "#" +
           inlist("(z_num1+z_num3)%10", a);
}

std::string diffcode(const std::vector<int32_t>& a)
{
    return inlist("abs(z_num1-z_num2)", a) + "#" + inlist("abs(z_num2-z_num3)", a) + "#" +
           inlist("abs(z_num1-z_num3)", a);
}

std::vector<int32_t> firstof(const std::vector<int32_t>& t, int32_t h)
{
    return {t.begin(), t.begin() + std::clamp<int32_t>(h, 0, static_cast<int32_t>(t.size()))};
}

std::vector<int32_t> unnamedentries(const std::vector<int32_t>& table, int32_t h, int32_t size)
{
    const int32_t end = std::min<int32_t>(size, static_cast<int32_t>(table.size()));
    if (h >= end)
        return {};
    return {table.begin() + std::max(h, 0), table.begin() + end};
}

bool zhgl_condclick(tzhgl& z, int32_t i, int32_t h, int32_t style)
{
    tpublic& s = z.pub;
    if (!s.zhadder || i < 0)
        return false;
    const std::string type = z.item(i).item_type;
    const bool fix = style == 0;
    const std::vector<int32_t> a = firstof(z.plannumbers[0], h);
    const auto values01 = [fix] { return std::vector<int32_t>{fix ? 1 : 0}; };
    const auto counts = [](int32_t from, int32_t to) {
        std::vector<int32_t> v;
        for (int32_t k = from; k <= to; ++k)
            v.push_back(k);
        return v;
    };
    if (type == "不定位胆码" || type == "不定位杀码")
        return selfcondrow(s, type, a, type == "不定位胆码" ? counts(1, s.zcount) : counts(0, 0), false, "号码组: ",
                           "命中个数:", true);
    if (type == "尾胆" || type == "杀尾")
        return selfcondrow(s, type, a, type == "尾胆" ? counts(1, s.zcount) : counts(0, 0), true, "尾号组: ",
                           "命中个数:", false);
    if (type == "组选复式" || type.find("任选") != std::string::npos)
        return selfcondrow(s, type, a,
                           fix ? counts(std::min(h, s.zcount), std::min(h, s.zcount)) : counts(0, s.zcount - 1), false,
                           "号码组: ", "出现个数:", false);
    const char* suffix = "(1:定码;0:杀码)";
    if (type == "直选复式") {
        const std::vector<int32_t> b = firstof(z.plannumbers[1], h), c = firstof(z.plannumbers[2], h);
        return selfzbrow(s, type + digits(a) + "-" + digits(b) + "-" + digits(c) + suffix,
                         inlist("z_num1", a) + "&" + inlist("z_num2", b) + "&" + inlist("z_num3", c), values01(),
                         tzbtable::main, 0);
    }
    for (const tpairtype& p : pairtypes)
        if (type == p.type) {
            const std::vector<int32_t> b = firstof(z.plannumbers[1], h);
            return selfzbrow(s, type + digits(a) + "-" + digits(b) + suffix,
                             inlist(p.first, a) + "&" + inlist(p.second, b), values01(), tzbtable::main, 0);
        }
    if (type == "不定位两码合值" || type == "不定位两码差值" || type == "不定位两码合差") {
        const std::string code = type == "不定位两码合值"   ? sumcode(a)
                                 : type == "不定位两码差值" ? diffcode(a)
                                                           : sumcode(a) + "#" + diffcode(a);
        return selfzbrow(s, type + digits(a) + suffix, code, values01(), tzbtable::main, 0);
    }
    int32_t lo = 0, hi = 0;
    if (type == "单选大底" || type == "组选大底") {
        (void)z.getssjhrange(i, lo, hi); // the big-base types have fixed ranges
        std::vector<int32_t> v = fix ? a : unnamedentries(z.plannumbers[0], h, hi - lo + 1);
        // The table keeps the unnamed entries as indexes of the 组选 list; the condition
        // compares numbers.
        if (!fix && type == "组选大底" && !v.empty()) {
            try {
                mapzxindex(v, static_cast<int32_t>(v.size()) - 1, s.zcount);
            } catch (const ezizerror&) {
                v.clear();
            }
        }
        return selfzbrow(s, type, type == "单选大底" ? "z_dxhm" : "z_zxhm", std::move(v), tzbtable::main, s.zcount);
    }
    const std::size_t blank = type.find(' ');
    if (blank != std::string::npos) {
        const std::string name = type.substr(0, blank), code = trim(type.substr(blank));
        try {
            if (!s.mycompiler.compile(code) || !z.getssjhrange(i, lo, hi))
                throw econverterror();
        } catch (const ezizerror&) {
            s.notifier->showmessage(zhgl_msg_badzb);
            return false;
        }
        std::vector<int32_t> v = fix ? a : unnamedentries(z.plannumbers[0], h, hi - lo + 1);
        if (!fix)
            std::sort(v.begin(), v.end());
        const bool special = code.find("f_num") != std::string::npos;
        return selfzbrow(s, name, code, std::move(v),
                         !special ? tzbtable::main : s.fcount == 1 ? tzbtable::lh : tzbtable::fq, 0);
    }
    s.notifier->showmessage(zhgl_msg_badzb);
    return false;
}
