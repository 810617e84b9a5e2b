#include "u_advcond.h"

#include "u_errors.h"
#include "u_files.h"
#include "u_notifier.h"
#include "u_numlist.h"
#include "u_savefault.h"
#include "u_text.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

constexpr char groupfunc[] = "combine_cond(";
constexpr std::array<const char*, 4> twomprefix = {"in(z_num1%10*10+z_num2%10,", "in(z_num2%10*10+z_num3%10,",
                                                   "in(z_num1%10*10+z_num3%10,", "e_zx2m("};

std::string op(bool retain)
{
    return retain ? "K-" : "D-";
}

template <class T, class F>
std::string joined(const std::vector<T>& items, const std::string& sep, F text)
{
    std::string s;
    for (std::size_t i = 0; i < items.size(); ++i)
        s += (i ? sep : "") + text(items[i]);
    return s;
}

std::string numbers(const std::vector<int32_t>& v)
{
    return joined(v, ",", [](int32_t n) { return std::to_string(n); });
}

// "," before every item: the further arguments of a call.
std::string args(const std::vector<int32_t>& v)
{
    std::string s;
    for (const int32_t n : v)
        s += "," + std::to_string(n);
    return s;
}

std::string noblanks(std::string s)
{
    std::erase_if(s, [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    return s;
}

// The digits 0..9 that occur in text, ascending.
std::vector<int32_t> digitsin(const std::string& text)
{
    std::vector<int32_t> d;
    for (int32_t n = 0; n <= 9; ++n)
        if (text.find(static_cast<char>('0' + n)) != std::string::npos)
            d.push_back(n);
    return d;
}

// The characters of a UTF-8 text, one string each.
std::vector<std::string> characters(const std::string& text)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

std::string filtered(bool retain)
{
    return retain ? "" : "=0";
}

std::string dwpppositions(const std::string& bai, const std::string& shi, const std::string& ge)
{
    return "in(z_num1" + args(digitsin(bai)) + ")+in(z_num2" + args(digitsin(shi)) + ")+in(z_num3" +
           args(digitsin(ge)) + ")";
}

std::vector<int32_t> countsof(const std::string& text)
{
    std::vector<int32_t> c;
    for (const std::string& f : splitlist(text, ','))
        if (const std::optional<int32_t> n = textint(f))
            c.push_back(*n);
    return c;
}

// The text before and after the first ":" of a row body without its ";".
std::pair<std::string, std::string> rowparts(const std::string& row, std::size_t from)
{
    std::string body = row.size() > from ? row.substr(from) : std::string();
    if (!body.empty() && body.back() == ';')
        body.pop_back();
    const std::size_t colon = body.find(':');
    if (colon == std::string::npos)
        return {body, {}};
    return {body.substr(0, colon), body.substr(colon + 1)};
}

} // namespace

int32_t advkindindex(const std::string& kind)
{
    for (std::size_t i = 0; i < advkindnames.size(); ++i)
        if (kind == advkindnames[i])
            return static_cast<int32_t>(i);
    return -1;
}

const std::vector<tdatastyle>& datastyles()
{
    static const std::vector<tdatastyle> styles = {
        {"基本类型", {"ABB", "ABA", "BBA", "AAA", "ABC"}},
        {"连号类型", {"顺序三连", "乱序三连", "组三两连", "百十两连", "十个两连", "百个两连", "不连"}},
        {"隔号类型", {"不隔", "两隔", "三隔"}},
        {"升降组合", {"升组合", "降组合", "凹组合", "凸组合", "平组合", "偏组合"}},
        {"号码区段", {"A区", "B区", "C区", "D区"}},
    };
    return styles;
}

tadvrow datastylerow(bool retain, int32_t style, const std::vector<int32_t>& positions)
{
    const tdatastyle& s = datastyles().at(static_cast<std::size_t>(style));
    const std::string names = joined(positions, ",", [&](int32_t p) { return std::string(s.values.at(std::size_t(p - 1))); });
    return {op(retain) + s.name + ":" + names + ";",
            "in(e_3zbtz(z_num1,z_num2,z_num3," + std::to_string(style) + ")" + args(positions) + ")" + filtered(retain)};
}

tadvrow dwpprow(bool retain, std::string bai, std::string shi, std::string ge, const std::vector<int32_t>& counts)
{
    bai = noblanks(bai);
    shi = noblanks(shi);
    ge = noblanks(ge);
    return {op(retain) + bai + "," + shi + "," + ge + ":" + numbers(counts) + ";",
            "in(" + dwpppositions(bai, shi, ge) + args(counts) + ")" + filtered(retain)};
}

tadvrow zypprow(bool retain, bool notlj, const std::vector<int32_t>& digits, const std::vector<int32_t>& counts)
{
    const std::string mode = notlj ? "1" : "0";
    return {op(retain) + mode + "|" + joined(digits, "", [](int32_t d) { return std::to_string(d); }) + ":" +
                numbers(counts) + ";",
            "in(e_whzh(0," + mode + args(digits) + ")" + args(counts) + ")" + filtered(retain)};
}

tadvrow twomrow(int32_t style, const std::vector<std::string>& pairs, const std::vector<int32_t>& counts)
{
    const std::string list = joined(pairs, ",", [](const std::string& p) { return p; });
    return {std::to_string(style) + "|" + list + ":" + numbers(counts) + ";",
            "in(" + std::string(twomprefix.at(static_cast<std::size_t>(style))) + list + ")" + args(counts) + ")"};
}

std::vector<tadvrow> dwppimport(const std::vector<std::string>& lines, bool retain, const std::vector<int32_t>& counts)
{
    std::vector<tadvrow> rows;
    for (const std::string& line : lines) {
        const std::vector<std::string> c = characters(noblanks(line));
        if (c.size() < 3)
            continue;
        rows.push_back({op(retain) + c[0] + "," + c[1] + "," + c[2] + ":" + numbers(counts) + ";",
                        "in(in(z_num1," + c[0] + ")+in(z_num2," + c[1] + ")+in(z_num3," + c[2] + ")" + args(counts) +
                            ")" + filtered(retain)});
    }
    return rows;
}

std::vector<tadvrow> zyppimport(const std::vector<std::string>& lines, bool retain, bool notlj,
                                const std::vector<int32_t>& counts)
{
    std::vector<tadvrow> rows;
    const std::string mode = notlj ? "1" : "0";
    for (const std::string& line : lines) {
        const std::string set = noblanks(line);
        if (set.empty())
            continue;
        std::string piece = "in(e_whzh(0," + mode;
        for (const std::string& c : characters(set))
            piece += "," + c;
        rows.push_back({op(retain) + mode + "|" + set + ":" + numbers(counts) + ";",
                        piece + ")" + args(counts) + ")" + filtered(retain)});
    }
    return rows;
}

tadvedit parseadvrow(tadvkind kind, const std::string& row)
{
    tadvedit e;
    e.retain = row.empty() || row[0] != 'D';
    switch (kind) {
    case tadvkind::datastyle: {
        const auto [name, values] = rowparts(row, 2);
        const std::vector<tdatastyle>& styles = datastyles();
        for (std::size_t i = 0; i < styles.size(); ++i)
            if (name == styles[i].name)
                e.style = static_cast<int32_t>(i);
        e.values = values;
        break;
    }
    case tadvkind::dwpp: {
        const auto [boxes, counts] = rowparts(row, 2);
        e.boxes = splitlist(boxes, ',');
        e.boxes.resize(3);
        e.counts = countsof(counts);
        break;
    }
    case tadvkind::zypp: {
        e.notlj = row.size() < 3 || row[2] != '0';
        const auto [digits, counts] = rowparts(row, 4);
        e.values = digits;
        e.counts = countsof(counts);
        break;
    }
    case tadvkind::twom: {
        e.retain = true;
        e.style = !row.empty() && row[0] >= '0' && row[0] <= '3' ? row[0] - '0' : 0;
        const auto [pairs, counts] = rowparts(row, 2);
        e.values = pairs;
        e.counts = countsof(counts);
        break;
    }
    }
    return e;
}

std::vector<std::string> twompairs(int32_t style)
{
    std::vector<std::string> pairs;
    for (int32_t a = 0; a <= 9; ++a)
        for (int32_t b = style == 3 ? a : 0; b <= 9; ++b)
            pairs.push_back(std::to_string(a) + std::to_string(b));
    return pairs;
}

std::vector<int32_t> twomcounts(int32_t style)
{
    return style == 3 ? std::vector<int32_t>{0, 1, 2, 3} : std::vector<int32_t>{0, 1};
}

bool twommatch(const std::string& pair, char choice)
{
    return choice == '*' || pair.find(choice) != std::string::npos;
}

bool twomtail(const std::string& rule, int32_t u)
{
    struct trule {
        const char* name;
        bool (*holds)(int32_t);
    };
    static constexpr trule rules[] = {
        {"奇数", [](int32_t v) { return v % 2 == 1; }},  {"偶数", [](int32_t v) { return v % 2 == 0; }},
        {"质数", [](int32_t v) { return iszs(v); }},      {"合数", [](int32_t v) { return !iszs(v); }},
        {"大数", [](int32_t v) { return v > 4; }},        {"小数", [](int32_t v) { return v <= 4; }},
        {"阴码", [](int32_t v) { return getyy(v) == 1; }}, {"阳码", [](int32_t v) { return getyy(v) == 0; }},
        {"0路", [](int32_t v) { return v % 3 == 0; }},    {"1路", [](int32_t v) { return v % 3 == 1; }},
        {"2路", [](int32_t v) { return v % 3 == 2; }},    {"大号", [](int32_t v) { return v > 5; }},
        {"中号", [](int32_t v) { return v > 2 && v <= 5; }}, {"小号", [](int32_t v) { return v <= 2; }},
    };
    for (const trule& r : rules)
        if (rule == r.name)
            return r.holds(u);
    return false;
}

std::string dwppreverse(const std::string& box)
{
    std::string out;
    for (char c = '0'; c <= '9'; ++c)
        if (box.find(c) == std::string::npos)
            out += c;
    return out;
}

std::string datastyleformula(int32_t style)
{
    return "e_3zbtz(z_num1,z_num2,z_num3," + std::to_string(style) + ")";
}

std::string datastylecaption(int32_t style)
{
    const tdatastyle& s = datastyles().at(static_cast<std::size_t>(style));
    std::string caption = std::string(s.name) + "(";
    for (std::size_t i = 0; i < s.values.size(); ++i)
        caption += std::to_string(i + 1) + ":" + s.values[i] + ";";
    return caption + ")";
}

std::string dwppformula(const std::string& bai, const std::string& shi, const std::string& ge)
{
    return dwpppositions(bai, shi, ge);
}

std::string dwppcaption(const std::string& bai, const std::string& shi, const std::string& ge)
{
    return "定位匹配(" + bai + "," + shi + "," + ge + ")";
}

std::string zyppformula(bool notlj, const std::vector<int32_t>& digits)
{
    return std::string("e_whzh(0,") + (notlj ? "1" : "0") + args(digits) + ")";
}

std::string zyppcaption(bool notlj, const std::vector<int32_t>& digits)
{
    return std::string("自由匹配(") + (notlj ? "1|" : "0|") + joined(digits, "", [](int32_t d) { return std::to_string(d); }) +
           ")";
}

std::string twomformula(int32_t style, const std::vector<std::string>& pairs)
{
    return twomprefix.at(static_cast<std::size_t>(style)) + joined(pairs, ",", [](const std::string& p) { return p; }) +
           ")";
}

std::string twomcaption(int32_t style, const std::vector<std::string>& pairs)
{
    return "二码过滤(" + std::to_string(style) + "|" + joined(pairs, ",", [](const std::string& p) { return p; }) + ")";
}

// ---- tadvlist

std::string tadvlist::cond_text() const
{
    if (rows.empty())
        return {};
    std::string text = cb_rc ? "E|" + trim(e_rc_from) + "-" + trim(e_rc_to) + "," : "";
    for (const std::string& r : rows)
        text += r;
    return text;
}

std::string tadvlist::cond_gs() const
{
    if (rows.empty())
        return {};
    std::string gs = groupfunc;
    for (const std::string& p : row_gs)
        gs += p + ",";
    return gs + (cb_rc ? trim(e_rc_from) + "," + trim(e_rc_to) : std::string("0,0")) + ")";
}

std::vector<std::string> advpieces(const std::string& cond_gs)
{
    std::vector<std::string> pieces;
    const std::size_t last = cond_gs.rfind(',');
    if (cond_gs.rfind(groupfunc, 0) != 0 || last == std::string::npos || last == 0)
        return pieces;
    const std::size_t before = cond_gs.rfind(',', last - 1); // the comma before from
    if (before == std::string::npos || before < sizeof groupfunc - 1)
        return pieces;
    int depth = 0;
    std::string piece;
    for (std::size_t i = sizeof groupfunc - 1; i <= before; ++i) {
        const char c = cond_gs[i];
        if (c == ',' && depth == 0) {
            pieces.push_back(piece);
            piece.clear();
            continue;
        }
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        piece += c;
    }
    return pieces;
}

void tadvlist::show(const std::string& text, const std::string& gs)
{
    std::string body = text;
    const std::size_t e = text.find("E|");
    if (e != std::string::npos) {
        const std::size_t comma = text.find(',', e);
        const std::string range = text.substr(e + 2, comma == std::string::npos ? std::string::npos : comma - e - 2);
        const std::size_t dash = range.find('-');
        e_rc_from = range.substr(0, dash);
        e_rc_to = dash == std::string::npos ? std::string() : range.substr(dash + 1);
        cb_rc = true;
        body = comma == std::string::npos ? std::string() : text.substr(comma + 1);
    } else {
        cb_rc = false;
    }
    rows.clear();
    std::string piece;
    for (const char c : body + ";") {
        if (c == ';' || c == ' ') {
            if (!piece.empty())
                rows.push_back(piece + ";");
            piece.clear();
        } else {
            piece += c;
        }
    }
    itemindex = -1;
    row_gs = advpieces(gs);
    row_gs.resize(rows.size());
}

void tadvlist::label(int32_t index)
{
    l_total = std::to_string(index + 1) + "/" + std::to_string(rows.size());
}

void tadvlist::add(const tadvrow& row)
{
    rows.push_back(row.text);
    row_gs.push_back(row.piece);
    label(static_cast<int32_t>(rows.size()) - 1);
}

bool tadvlist::replace(const tadvrow& row)
{
    if (itemindex < 0 || itemindex >= static_cast<int32_t>(rows.size()))
        return false;
    rows[static_cast<std::size_t>(itemindex)] = row.text;
    row_gs[static_cast<std::size_t>(itemindex)] = row.piece;
    label(itemindex);
    return true;
}

int32_t tadvlist::remove()
{
    const int32_t k = itemindex;
    if (k < 0 || k >= static_cast<int32_t>(rows.size()))
        return itemindex;
    rows.erase(rows.begin() + k);
    row_gs.erase(row_gs.begin() + k);
    const auto n = static_cast<int32_t>(rows.size());
    itemindex = k + 1 < n ? k : k - 1;
    label(itemindex);
    return itemindex;
}

void tadvlist::clear()
{
    rows.clear();
    row_gs.clear();
    itemindex = -1;
    l_total = "0/0";
}

void tadvlist::select(int32_t index)
{
    itemindex = index >= 0 && index < static_cast<int32_t>(rows.size()) ? index : -1;
    label(itemindex);
}

bool tadvlist::savefsf(const std::string& path, tnotifier& notifier) const
{
    std::vector<std::string> lines = {std::to_string(rows.size())};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        lines.push_back(rows[i]);
        lines.push_back(i < row_gs.size() ? row_gs[i] : std::string());
    }
    lines.insert(lines.end(), {cb_rc ? "1" : "0", oneline(e_rc_from), oneline(e_rc_to)});
    if (savetextlines(path, lines))
        return true;
    notifier.showmessage(savefaultmessage(path, "“" + path + "”"));
    return false;
}

tpartload tadvlist::loadfsf(const std::string& path, tnotifier& notifier)
{
    const std::optional<std::vector<std::string>> file = readtextlines(path);
    if (!file) {
        notifier.showmessage(withcause("无法打开过滤设置文件：" + path, readfaultwhy(path)));
        return tpartload::none;
    }
    const std::vector<std::string>& f = *file;
    // Line n (from 1) ends the load: what was read before it stays.
    const auto stop = [&](std::size_t n, const std::string& why) {
        notifier.showmessage(partialreadmsg(path, "第" + std::to_string(n) + "行", why));
        return n == 1 ? tpartload::none : tpartload::partial;
    };
    if (f.empty())
        return stop(1, pastendmsg);
    const std::optional<int32_t> n = textint(f[0]);
    if (!n || *n < 0)
        return stop(1, notintmsg(trim(f[0])));
    rows.clear();
    row_gs.clear();
    itemindex = -1;
    for (std::size_t i = 0; i < static_cast<std::size_t>(*n); ++i) {
        if (f.size() < 3 + 2 * i)
            return stop(f.size() + 1, pastendmsg); // a row is its text and its piece
        rows.push_back(f[1 + 2 * i]);
        row_gs.push_back(f[2 + 2 * i]);
    }
    const std::size_t flags = 1 + 2 * static_cast<std::size_t>(*n);
    std::string* const after[] = {nullptr, &e_rc_from, &e_rc_to};
    for (std::size_t k = 0; k < 3; ++k) {
        if (f.size() <= flags + k)
            return stop(f.size() + 1, pastendmsg);
        if (k == 0)
            cb_rc = f[flags] == "1"; // the flag line as written
        else
            *after[k] = f[flags + k];
    }
    return tpartload::whole;
}
