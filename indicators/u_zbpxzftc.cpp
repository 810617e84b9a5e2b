#include "u_zbpxzftc.h"

#include "u_errors.h"
#include "u_numlist.h"
#include "u_public.h"
#include "u_selfzbshell.h"
#include "u_text.h"
#include "u_tjgs.h"
#include "u_zbpx.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

namespace {

int32_t absdiff(int64_t a, int64_t b)
{
    return static_cast<int32_t>(std::llabs(a - b));
}

int32_t series(const t_s_dm& dm, int field, int32_t recno)
{
    return dm.record(recno).fields[static_cast<std::size_t>(field)];
}

// Halved, plus 1 when odd (div truncating towards zero).
int32_t halfup(int64_t x)
{
    return static_cast<int32_t>(x / 2 + (x % 2 != 0 ? 1 : 0));
}

struct tkindtext {
    const char* word;   // the chart title's word
    const char* suffix; // what the condition's name adds to the caption
};
constexpr tkindtext kindtexts[] = {
    {"常规图", ""}, {"振幅图", "振幅"}, {"遗漏图", "遗漏"}, {"遗漏振幅图", "遗漏振幅"}, {"尾数图", "尾数"}, {"", ""},
};

// The symbol pairs (O, X) of each rule in words.
constexpr std::array<std::array<std::string_view, 2>, 4> ruleswords = {{
    {"降", "升"}, {"奇", "偶"}, {"质", "合"}, {"大", "小"},
}};

} // namespace

// ---- transforms

std::vector<int32_t> ftcvalues(const t_s_dm& dm, int field, tftckind kind, int32_t divisor)
{
    const int32_t n = dm.recordcount();
    std::vector<int32_t> out(static_cast<std::size_t>(std::max(n, 0)));
    std::unordered_map<int32_t, int32_t> lastrec; // value -> last record that showed it
    if (kind == tftckind::yld || kind == tftckind::ylzfd)
        lastrec.reserve(1024);
    int64_t prev = 0, prevyl = 0;
    for (int32_t r = 1; r <= n; ++r) {
        const int32_t s = series(dm, field, r);
        int32_t v = s;
        int32_t yl = 0;
        if (kind == tftckind::yld || kind == tftckind::ylzfd) {
            auto [it, fresh] = lastrec.try_emplace(s, r);
            yl = fresh ? r - 1 : r - it->second - 1;
            it->second = r;
        }
        switch (kind) {
        case tftckind::cgd: break;
        case tftckind::zfd: v = absdiff(s, prev); break;
        case tftckind::yld: v = yl; break;
        case tftckind::ylzfd: v = absdiff(yl, prevyl); break;
        case tftckind::wsd: v = s % 10; break;
        case tftckind::ysd: v = divisor == 0 ? throw edivbyzero() : s % divisor; break;
        }
        prev = s;
        prevyl = yl;
        out[static_cast<std::size_t>(r - 1)] = v;
    }
    return out;
}

void ftcwrite(t_s_dm& dm, std::span<const int32_t> values)
{
    const int32_t n = std::min<int32_t>(dm.recordcount(), static_cast<int32_t>(values.size()));
    for (int32_t r = 1; r <= n; ++r)
        dm.editrecord(r).fields[ftc_field] = values[static_cast<std::size_t>(r - 1)];
}

int32_t curzf(const t_s_dm& dm, int field, int32_t recno)
{
    const int32_t before = recno > 1 ? series(dm, field, recno - 1) : 0;
    return absdiff(series(dm, field, recno), before);
}

int32_t curyl(const t_s_dm& dm, int field, int32_t recno)
{
    const int32_t s = series(dm, field, recno);
    int32_t count = 0;
    for (int32_t r = recno - 1; r >= 1; --r) {
        if (series(dm, field, r) == s)
            return count;
        ++count;
    }
    return count;
}

int32_t curylzf(const t_s_dm& dm, int field, int32_t recno)
{
    const int32_t before = recno > 1 ? curyl(dm, field, recno - 1) : 0;
    return absdiff(curyl(dm, field, recno), before);
}

std::string ftckindword(tftckind kind, std::string_view divisortext)
{
    if (kind == tftckind::ysd)
        return "除" + std::string(divisortext) + "余数图";
    return kindtexts[static_cast<int>(kind)].word;
}

int32_t ftcthreshold(tftckind kind, int32_t minvalue, int32_t maxvalue, int32_t divisor)
{
    switch (kind) {
    case tftckind::cgd: return halfup(int64_t{minvalue} + maxvalue);
    case tftckind::zfd: return halfup(int64_t{maxvalue} - minvalue);
    case tftckind::yld:
    case tftckind::ylzfd: return 20;
    case tftckind::wsd: return 5;
    case tftckind::ysd: return halfup(int64_t{divisor} - 1);
    }
    return 0;
}

// ---- signal table

tftcsignal ftcsignal(std::span<const int32_t> t, std::span<const int32_t> issues, tftcrule rule, int32_t threshold)
{
    tftcsignal g;
    g.issues.assign(2, 0); // the fixed column and column 1, where a run of O starts
    g.cells.assign(2, {});
    int32_t r = 0;
    uint8_t prevsymbol = ftc_o;
    int32_t p = t.empty() ? 0 : t[0];
    for (std::size_t d = 0; d < t.size(); ++d) {
        const int32_t v = t[d];
        uint8_t symbol = ftc_o;
        switch (rule) {
        case tftcrule::sjd:
            symbol = p < v ? ftc_x : ftc_o;
            p = v;
            break;
        case tftcrule::jod: symbol = v % 2 == 1 ? ftc_o : ftc_x; break;
        case tftcrule::zhd: symbol = iszs(v) ? ftc_o : ftc_x; break;
        case tftcrule::dxd: symbol = v < threshold ? ftc_x : ftc_o; break;
        }
        // A run goes on in its column up to five; a new symbol or a full column opens the next.
        const bool same = symbol == prevsymbol;
        if (!same || ++r > ftc_rows) {
            g.issues.push_back(0);
            g.cells.push_back({});
            r = 1;
            prevsymbol = symbol;
        }
        if (r == 1)
            g.issues.back() = d < issues.size() ? issues[d] : 0;
        g.cells.back()[static_cast<std::size_t>(r - 1)] = symbol;
    }
    return g;
}

std::string_view ftcsymboltext(tftcrule rule, bool words, uint8_t symbol)
{
    if (symbol == ftc_none)
        return {};
    if (!words)
        return symbol == ftc_o ? "O" : "X";
    return ruleswords[static_cast<std::size_t>(rule)][symbol == ftc_o ? 0 : 1];
}

std::string ftcissuetext(int32_t issue)
{
    return issue == qh_predict ? "预测区" : std::to_string(issue);
}

// ---- paging

tftcpaging ftcpaging(int32_t n, int32_t perpage)
{
    tftcpaging page;
    if (n - 1 < perpage) {
        page.axismin = 0;
        page.axismax = std::max(n - 1, 0);
        return page;
    }
    page.fixed = true;
    page.position = n - perpage + 1;
    page.maximum = n - 1;
    page.axismin = n - perpage + 1;
    page.axismax = n;
    return page;
}

tftcpaging ftcscroll(tftcpaging page, int32_t position, int32_t perpage)
{
    if (!page.fixed)
        return page;
    page.position = std::clamp(position, page.minimum, page.maximum);
    page.axismin = page.position;
    page.axismax = page.position + perpage + page.minimum - 1;
    return page;
}

std::optional<tftczoom> ftczoom(const tftcpaging& page, int32_t step)
{
    if (!page.fixed)
        return std::nullopt;
    const double m = page.axismin + step;
    const auto t = static_cast<int64_t>(m);
    if (step > 0 ? t > page.maximum : t < page.minimum)
        return std::nullopt;
    tftczoom z{page, 0};
    z.page.axismin = m;
    z.perpage = static_cast<int32_t>(z.page.axismax - z.page.axismin + 1);
    z.page.position = static_cast<int32_t>(m);
    return z;
}

std::pair<int32_t, int32_t> ftcvisible(const tftcpaging& page, int32_t n)
{
    if (!page.fixed)
        return {0, n - 1};
    const auto first = static_cast<int32_t>(std::max(0.0, page.axismin));
    const auto last = static_cast<int32_t>(std::min<double>(n - 1, page.axismax));
    return {first, last};
}

// ---- conversion

tftccode ftccode(tftckind kind, std::string_view key, std::string_view divisortext, std::string_view zbcaption)
{
    const std::string k(key), cap(zbcaption);
    switch (kind) {
    case tftckind::cgd: return {k, cap};
    case tftckind::zfd: return {"zf(" + k + ")", cap + "振幅"};
    case tftckind::yld: return {"ylz(" + k + ")", cap + "遗漏"};
    case tftckind::ylzfd: return {"zf(ylz(" + k + "))", cap + "遗漏振幅"};
    case tftckind::wsd: return {"(" + k + ")%10", cap + "尾数"};
    case tftckind::ysd: return {"(" + k + ")%" + trim(divisortext), cap + "除" + std::string(divisortext) + "余数"};
    }
    return {k, cap};
}

std::vector<int32_t> ftcaccepted(int32_t from, int32_t to, int32_t last, const tftcoptions& o)
{
    std::vector<int32_t> values;
    for (int64_t x = from; x <= to; ++x) {
        const auto v = static_cast<int32_t>(x);
        if (o.updown && (o.up ? v <= last : v > last))
            continue;
        if (o.jo && (o.odd ? v % 2 == 0 : v % 2 == 1))
            continue;
        if (o.zh && iszs(v) != o.prime)
            continue;
        values.push_back(v);
    }
    return values;
}

std::string ftclistline(int32_t target, const tftccode& c, bool tolerance, std::span<const int32_t> values)
{
    std::string line = target == 0 ? (c.name.empty() ? c.code : c.name) : c.code;
    if (tolerance)
        line += "  容错";
    line += "  取值: ";
    for (int32_t v : values)
        line += std::to_string(v) + " ";
    return line;
}

std::optional<tftcfilter> ftcfilterprep(tpublic& s, const tftccode& code)
{
    constexpr char cannot[] = "该指标不能转至过滤";
    tftcfilter f{code, 0, 0, 0};
    int32_t max = 0, min = 0;
    if (code.code.empty() || !getgstextmaxmin(s, code.code, 1, s.workdm.recordcount(), max, min)) {
        s.notifier->showmessage(cannot);
        return std::nullopt;
    }
    f.minvalue = min;
    f.maxvalue = max;
    f.fqcount = code.code.find("f_num") != std::string::npos ? s.fcount : 0;
    return f;
}

namespace {

struct ttarget {
    tselfzb tpublic::*table;
    int32_t tpublic::*count;
    const char* where;
};
constexpr ttarget targets[] = {
    {&tpublic::selfzb_list, &tpublic::selfzb_count, "可在超强组号的自定义指标列表框中查看。"},
    {&tpublic::lhselfzb_list, &tpublic::lhselfzb_count, "可在超强组号的蓝号过滤自定义指标的列表框中查看。"},
    {&tpublic::fqselfzb_list, &tpublic::fqselfzb_count, "可在超强组号的副区过滤自定义指标的列表框中查看。"},
};

} // namespace

bool ftcaddcondition(tpublic& s, tselfzbshell& shell, int32_t target, const tftccode& code, std::string_view fromtext,
                     std::string_view totext, const tftcoptions& o)
{
    tnotifier& n = *s.notifier;
    const std::string ft = trim(fromtext), tt = trim(totext);
    if (ft.empty() || tt.empty()) {
        n.showmessage("取值范围不能为空");
        return false;
    }
    // Converted in order, the lower end first: the first that is no whole number is named.
    const std::optional<int32_t> from = textint(ft);
    const std::optional<int32_t> to = from ? textint(tt) : std::nullopt;
    if (!from || !to) {
        n.showmessage(notintmsg(from ? tt : ft));
        return false;
    }
    if (*to < *from) {
        n.showmessage("取值最小值不能大于最大值");
        return false;
    }
    if (int64_t{*to} - *from + 1 > cond_maxvalues) {
        n.showmessage("取值范围最多" + std::to_string(cond_maxvalues) + "个值，没有添加条件。");
        return false;
    }
    if (s.workdm.isempty())
        return false;
    // The cursor goes to the last working draw and stays there: its plotted value is the
    // one 升降 compares with.
    s.workdm.last();
    const int32_t last = s.workdm.field(ftc_field);
    if (target < 0 || target > 2)
        return false;
    tselfzbnode row;
    row.name = target == 0 ? (code.name.empty() ? code.code : code.name) : std::string();
    row.code = code.code;
    row.tolerance = o.tolerance ? 1 : 0;
    row.values = ftcaccepted(*from, *to, last, o);
    const std::string line = ftclistline(target, code, o.tolerance, row.values);
    const ttarget& t = targets[target];
    if (!appendcondrow(s.*t.table, s.*t.count, std::move(row), n))
        return false;
    shell.selfzbrowadded(target, line);
    n.showmessage(code.name + "过滤设置成功。" + t.where);
    return true;
}

bool ftcsavecode(tpublic& s, tselfzbshell& shell, int32_t g, std::string_view code, std::string_view name)
{
    const std::string c = trim(code), nm = trim(name);
    return zbpxadd(s, shell, g, c, nm.empty() ? c : nm) >= 0;
}
