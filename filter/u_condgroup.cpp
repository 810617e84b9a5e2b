#include "u_condgroup.h"

#include "u_errors.h"
#include "u_files.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_text.h"
#include "u_zh.h"
#include "u_zhlines.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace {

constexpr char groupfunc[] = "combine_cond(";

// Position of the first sep at parenthesis depth 0 from pos, npos when none.
std::size_t outside(const std::string& s, std::size_t pos, char sep)
{
    int depth = 0;
    for (std::size_t i = pos; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        else if (c == sep && depth <= 0)
            return i;
    }
    return std::string::npos;
}

std::string rtrim(std::string s)
{
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ')
        s.pop_back();
    return s;
}

std::string bracketed(const std::vector<std::string>& names)
{
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i ? ",[" : "[") + names[i] + "]";
    return text;
}

std::string numbersjoined(const std::vector<int32_t>& values)
{
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i)
        text += (i ? "," : "") + std::to_string(values[i]);
    return text;
}

// One condition of a .fz file: name "\" code "\" values; throws on a value that is no number.
tselfzbnode fzrow(const std::string& line)
{
    const std::vector<std::string> f = splitlist(line, '\\');
    if (f.size() < 2)
        throw std::runtime_error("缺少指标公式");
    tselfzbnode row;
    row.name = f[0];
    row.code = f[1];
    if (f.size() > 2)
        for (const std::string& v : splitlist(f[2], ',')) {
            const std::optional<int32_t> n = textint(v);
            if (!n)
                throw std::runtime_error(notintmsg(trim(v)));
            row.values.push_back(*n);
        }
    if (static_cast<int32_t>(row.values.size()) > cond_maxvalues)
        throw std::runtime_error("取值过多");
    return row;
}

} // namespace

std::string tjfzline(const std::string& name, const std::vector<int32_t>& values)
{
    return name + " 取值: " + valueslist(values);
}

std::string inpieces(const std::vector<const tselfzbnode*>& rows)
{
    std::string text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        text += (i ? ",in(" : "in(") + rows[i]->code;
        for (const int32_t v : rows[i]->values)
            text += "," + std::to_string(v);
        text += ")";
    }
    return text;
}

bool iscondgroup(const tselfzbnode& row)
{
    return row.code.rfind("combine_cond", 0) == 0;
}

// ---- ttjfz

int32_t ttjfz::count() const
{
    return pub.tjfz_cond_count;
}

const tselfzbnode& ttjfz::row(int32_t line) const
{
    return pub.tjfz_cond_list[static_cast<std::size_t>(line + 1)];
}

void ttjfz::prepare()
{
    clear();
    e_fzcaption.clear();
    cb_rc = false;
}

bool ttjfz::addrow(const std::string& name, const std::string& code, std::vector<int32_t> values)
{
    tselfzbnode row;
    row.name = name.empty() ? code : name;
    row.code = code;
    row.values = std::move(values);
    const std::string line = tjfzline(row.name, row.values);
    if (!appendcondrow(pub.tjfz_cond_list, pub.tjfz_cond_count, std::move(row), *pub.notifier))
        return false;
    lb_tjfz.push_back(line);
    return true;
}

void ttjfz::modifyrow(int32_t line, const std::string& pickername, std::vector<int32_t> values)
{
    if (line < 0 || line >= count())
        return;
    tselfzbnode& r = pub.tjfz_cond_list[static_cast<std::size_t>(line + 1)];
    r.values = std::move(values);
    r.tolerance = 0;
    lb_tjfz[static_cast<std::size_t>(line)] = tjfzline(pickername, r.values);
}

void ttjfz::deleterow(int32_t line)
{
    const int32_t n = count();
    if (line < 0 || line >= n)
        return;
    for (int32_t r = line + 1; r < n; ++r)
        pub.tjfz_cond_list[static_cast<std::size_t>(r)] = std::move(pub.tjfz_cond_list[static_cast<std::size_t>(r + 1)]);
    pub.tjfz_cond_count = n - 1;
    lb_tjfz.clear();
    for (int32_t l = 0; l < count(); ++l)
        lb_tjfz.push_back(tjfzline(row(l).name, row(l).values));
}

void ttjfz::clear()
{
    pub.tjfz_cond_count = 0;
    lb_tjfz.clear();
}

std::vector<int32_t> ttjfz::alllines() const
{
    std::vector<int32_t> lines(static_cast<std::size_t>(count()));
    std::iota(lines.begin(), lines.end(), 0);
    return lines;
}

std::string ttjfz::groupformula() const
{
    std::vector<const tselfzbnode*> rows;
    for (const int32_t l : alllines())
        rows.push_back(&row(l));
    const std::string pieces = inpieces(rows);
    return groupfunc + pieces + (pieces.empty() ? "" : ",") + trim(e_rcfrom) + "," + trim(e_rcto) + ")";
}

std::string ttjfz::grouptext() const
{
    std::vector<std::string> names;
    for (const int32_t l : alllines())
        names.push_back(row(l).name);
    return "E|" + e_rcfrom + "-" + e_rcto + "," + (rb_retain ? "K-" : "D-") + e_fzcaption + "{" + bracketed(names) +
           "}" + (cb_rc ? ",容错" : "");
}

std::string ttjfz::countformula(const std::vector<int32_t>& lines) const
{
    std::vector<const tselfzbnode*> rows;
    for (const int32_t l : lines)
        rows.push_back(&row(l));
    const std::string pieces = inpieces(rows);
    return "combine_count(" + pieces + (pieces.empty() ? "" : ",") + "0,0)";
}

std::string ttjfz::countcaption(const std::vector<int32_t>& lines) const
{
    std::vector<std::string> names;
    for (const int32_t l : lines)
        names.push_back(row(l).name);
    return bracketed(names) + " 共" + std::to_string(lines.size()) + "个条件的容错助手(即错误个数))";
}

std::string ttjfz::historycaption() const
{
    std::vector<std::string> names;
    for (const int32_t l : alllines())
        names.push_back(row(l).name);
    return bracketed(names) + " " + trim(e_rcfrom) + "<=组内容错<=" + trim(e_rcto) +
           " 历史对错(0代表错误,1代表正确)";
}

void ttjfz::opengroup(const std::string& formula, const std::string& text, bool tolerance)
{
    tgroupparts parts = parsecondgroup(formula, text);
    clear();
    for (tselfzbnode& r : parts.rows) {
        const std::string line = tjfzline(r.name, r.values);
        if (!appendcondrow(pub.tjfz_cond_list, pub.tjfz_cond_count, std::move(r), *pub.notifier))
            break;
        lb_tjfz.push_back(line);
    }
    e_rcfrom = parts.rcfrom;
    e_rcto = parts.rcto;
    e_fzcaption = parts.caption;
    rb_retain = parts.retain;
    cb_rc = tolerance;
}

bool ttjfz::savefz(const std::string& path) const
{
    std::vector<std::string> lines = {oneline(e_fzcaption), cb_rc ? "1" : "0", rb_retain ? "1" : "0", oneline(e_rcfrom),
                                      oneline(e_rcto)};
    for (const int32_t l : alllines()) {
        const tselfzbnode& r = row(l);
        lines.push_back(oneline(lb_tjfz[static_cast<std::size_t>(l)]));
        lines.push_back(quotefield(oneline(r.name), '\\') + "\\" + quotefield(oneline(r.code), '\\') + "\\" +
                        numbersjoined(r.values));
    }
    if (savetextlines(path, lines))
        return true;
    pub.notifier->showmessage(savefaultmessage(path, "“" + path + "”"));
    return false;
}

tpartload ttjfz::loadfz(const std::string& path)
{
    const std::optional<std::vector<std::string>> file = readtextlines(path);
    if (!file) {
        pub.notifier->showmessage(withcause("无法打开条件分组文件：" + path, readfaultwhy(path)));
        return tpartload::none;
    }
    const std::vector<std::string>& f = *file;
    // A last empty line is the end of the file, not half a condition.
    std::size_t end = f.size();
    while (end > 5 && trim(f[end - 1]).empty() && (end - 5) % 2 == 1)
        --end;
    // Line n (from 1) ends the load: what was read before it stays.
    const auto stop = [&](std::size_t n, const std::string& why) {
        pub.notifier->showmessage(partialreadmsg(path, "第" + std::to_string(n) + "行", why));
        return n == 1 ? tpartload::none : tpartload::partial;
    };
    std::string* const header[] = {&e_fzcaption, nullptr, nullptr, &e_rcfrom, &e_rcto};
    for (std::size_t k = 0; k < std::size(header); ++k) {
        if (k >= end)
            return stop(k + 1, pastendmsg);
        if (k == 1)
            cb_rc = f[1] == "1";
        else if (k == 2)
            rb_retain = f[2] == "1";
        else
            *header[k] = f[k];
    }
    clear();
    for (std::size_t i = std::size(header); i < end; i += 2) {
        if (i + 1 >= end)
            return stop(i + 2, pastendmsg);
        tselfzbnode row;
        try {
            row = fzrow(f[i + 1]);
        } catch (const std::exception& e) {
            return stop(i + 2, e.what());
        }
        if (pub.tjfz_cond_count >= selfzb_rows)
            return stop(i + 1, condtablefull(selfzb_rows));
        pub.tjfz_cond_list[static_cast<std::size_t>(++pub.tjfz_cond_count)] = std::move(row);
        lb_tjfz.push_back(f[i]);
    }
    return tpartload::whole;
}

// ---- parsing a stored group

tgroupparts parsecondgroup(const std::string& formula, const std::string& text)
{
    tgroupparts parts;
    std::size_t pos = formula.rfind(groupfunc, 0) == 0 ? sizeof groupfunc - 1 : 0;
    for (;;) {
        const std::size_t in = formula.find("in(", pos);
        if (in == std::string::npos)
            break;
        const std::size_t start = in + 3;
        const std::size_t comma = outside(formula, start, ',');
        const std::size_t close = formula.find(')', comma == std::string::npos ? start : comma);
        tselfzbnode row;
        if (comma == std::string::npos || close == std::string::npos) {
            row.code = formula.substr(start);
            parts.rows.push_back(std::move(row));
            pos = formula.size();
            break;
        }
        row.code = formula.substr(start, comma - start);
        for (const std::string& v : splitlist(formula.substr(comma + 1, close - comma - 1), ','))
            if (const std::optional<int32_t> n = textint(v))
                row.values.push_back(*n);
        parts.rows.push_back(std::move(row));
        pos = std::min(formula.size(), close + 2); // past ")," to the next condition
    }
    const std::string range = formula.substr(std::min(pos, formula.size()));
    const std::size_t comma = range.find(',');
    parts.rcfrom = range.substr(0, comma);
    if (comma != std::string::npos) {
        std::string to = range.substr(comma + 1);
        if (!to.empty() && to.back() == ')')
            to.pop_back();
        parts.rcto = to;
    }

    // Names: the parts of "{...}" split at "," outside square brackets, brackets dropped.
    const std::size_t brace = text.find('{');
    std::vector<std::string> names;
    if (brace != std::string::npos) {
        std::string name;
        bool inbracket = false;
        std::size_t i = brace + 1;
        for (; i < text.size() && !(text[i] == '}' && !inbracket); ++i) {
            const char c = text[i];
            if (c == '[')
                inbracket = true;
            else if (c == ']')
                inbracket = false;
            else if (c == ',' && !inbracket) {
                names.push_back(name);
                name.clear();
            } else
                name += c;
        }
        if (!name.empty() || !names.empty())
            names.push_back(name);
    }
    for (std::size_t k = 0; k < parts.rows.size(); ++k)
        parts.rows[k].name = k < names.size() ? names[k] : parts.rows[k].code;

    const std::string head = text.substr(0, brace);
    std::size_t tag = head.find("D-");
    parts.retain = tag == std::string::npos;
    if (parts.retain)
        tag = head.find("K-");
    if (tag != std::string::npos)
        parts.caption = rtrim(head.substr(tag + 2));
    return parts;
}

// ---- 自定义指标 of the page

void setcondgroup(tzhpage& page, const ttjfz& editor, int32_t r)
{
    tpublic& pub = page.pub;
    if (r < 1 || r > pub.selfzb_count)
        return;
    tselfzbnode& row = pub.selfzb_list[static_cast<std::size_t>(r)];
    row.code = editor.groupformula();
    row.values = {editor.rb_retain ? 1 : 0};
    row.tolerance = editor.cb_rc ? 1 : 0;
    row.name = editor.grouptext();
    if (static_cast<int32_t>(page.lb_selfzb.size()) < r)
        page.lb_selfzb.resize(static_cast<std::size_t>(r));
    page.lb_selfzb[static_cast<std::size_t>(r - 1)] = row.name;
}

bool addcondgroup(tzhpage& page, const ttjfz& editor)
{
    tpublic& pub = page.pub;
    if (!appendcondrow(pub.selfzb_list, pub.selfzb_count, tselfzbnode{}, *pub.notifier))
        return false;
    page.lb_selfzb.resize(static_cast<std::size_t>(pub.selfzb_count));
    setcondgroup(page, editor, pub.selfzb_count);
    return true;
}

std::vector<int32_t> packrows(const tzhpage& page, ttjfz& editor, const std::vector<int32_t>* lines)
{
    const tpublic& pub = page.pub;
    editor.prepare();
    std::vector<int32_t> packed;
    for (int32_t l = 0; l < pub.selfzb_count; ++l) {
        if (lines && std::find(lines->begin(), lines->end(), l) == lines->end())
            continue;
        const tselfzbnode& row = pub.selfzb_list[static_cast<std::size_t>(l + 1)];
        if (iscondgroup(row))
            continue;
        if (!editor.addrow(row.name, row.code, row.values))
            break;
        packed.push_back(l);
    }
    return packed;
}

void finishpack(tzhpage& page, const ttjfz& editor, const std::vector<int32_t>& packed)
{
    page.deleteselfzb(packed);
    (void)addcondgroup(page, editor); // the rows just deleted make room; a full table is refused with its message
    page.showselfzblist();
}

void setselfzbtolerance(tzhpage& page, const std::vector<int32_t>* lines, bool on)
{
    tpublic& pub = page.pub;
    for (int32_t l = 0; l < pub.selfzb_count; ++l)
        if (!lines || std::find(lines->begin(), lines->end(), l) != lines->end())
            pub.selfzb_list[static_cast<std::size_t>(l + 1)].tolerance = on ? 1 : 0;
    page.showselfzblist();
}

void sortselfzb(tzhpage& page, const std::vector<int64_t>& counts, bool desc)
{
    tpublic& pub = page.pub;
    const auto n = std::min<std::size_t>(counts.size(), static_cast<std::size_t>(pub.selfzb_count));
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return desc ? counts[a] > counts[b] : counts[a] < counts[b];
    });
    std::vector<tselfzbnode> rows;
    for (const std::size_t i : order)
        rows.push_back(std::move(pub.selfzb_list[i + 1]));
    for (std::size_t i = 0; i < n; ++i)
        pub.selfzb_list[i + 1] = std::move(rows[i]);
    page.showselfzblist();
}
