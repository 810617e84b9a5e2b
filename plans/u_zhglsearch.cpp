#include "u_zhglsearch.h"

#include "u_drawentry.h"
#include "u_public.h"
#include "u_text.h"
#include "u_zbcollect.h"

#include <algorithm>
#include <map>

namespace {

constexpr int32_t maxnumber = 2000;

bool isindicatortype(const std::string& type)
{
    return type.find(' ') != std::string::npos;
}

int32_t groupcount(const std::string& type)
{
    if (type == "直选复式")
        return 3;
    return type == "百十位复式" || type == "十个位复式" || type == "百个位复式" ? 2 : 1;
}

// The plan in progress as the grid shows it; sorted when the page sorts, 普选 and 精选 too
// (their run keeps the drawn order, which their hit test reads).
std::string plantext(const std::array<tssjhtable, 3>& tables, int32_t groups, int32_t h, int32_t width, bool pad,
                     bool sort)
{
    std::string s;
    for (int32_t g = 0; g < groups; ++g) {
        const tssjhtable& t = tables[static_cast<std::size_t>(g)];
        if (t.empty() || t[0] == -1)
            break;
        s += g > 0 ? "-" : "";
        std::vector<int32_t> first(t.begin(), t.begin() + std::clamp<int32_t>(h, 0, static_cast<int32_t>(t.size())));
        if (sort)
            std::sort(first.begin(), first.end());
        for (std::size_t k = 0; k < first.size(); ++k)
            s += (k > 0 ? "," : "") + (pad ? padnum(first[k], width, false) : std::to_string(first[k]));
    }
    return s;
}

double number(const std::string& text)
{
    try {
        return std::stod(text);
    } catch (...) {
        return 0;
    }
}

} // namespace

std::string readsearchbounds(const std::array<std::string, 10>& texts, const std::array<bool, 4>& ticked,
                             tsearchbounds& b)
{
    std::array<int32_t, 10> v{};
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const std::optional<int32_t> n = textint(texts[k]);
        if (!n)
            return notintmsg(texts[k]);
        v[k] = *n;
    }
    b.count = v[0];
    b.zqlfrom = v[1];
    b.zqlto = v[2];
    b.maxwrong = {ticked[0], INT32_MIN, v[3]};
    b.curwrong = {ticked[1], v[4], v[5]};
    b.curright = {ticked[2], v[6], v[7]};
    b.left = {ticked[3], v[8], v[9]};
    return {};
}

std::array<std::string, 10> tsearchrow::cells() const
{
    const auto t = [](int32_t v) { return std::to_string(v); };
    return {gs, accuracy, t(count), t(wrong), t(left), t(maxwrong), t(curwrong), t(maxright), t(curright), plantext};
}

tzhglsearch::tzhglsearch(tzhgl& page, int32_t i, const tsearchbounds& bounds) : page_(page), i_(i), bounds_(bounds)
{
    for (tssjhtable& t : tables_)
        t.assign(zhgl_tablesize, 0);
    if (i < 0 || !page.getssjhrange(i, lo_, hi_) || int64_t{hi_} - lo_ + 1 > zhgl_maxrange)
        return;
    groups_ = groupcount(page.item(i).item_type);
    ready_ = true;
}

std::optional<tsearchrow> tzhglsearch::evaluate(const std::string& gs)
{
    tssjhrun run;
    if (!page_.runformula(i_, gs, lo_, hi_, tables_, run, false) || run.formulaerror || run.count == 0)
        return std::nullopt;
    const tzhgl_ssjh_item_data& it = page_.item(i_);
    tsearchrow row;
    row.gs = gs;
    row.accuracy = accuracytext(run.count - run.wrong, run.count);
    row.count = run.count;
    row.wrong = run.wrong;
    row.left = it.zq - run.openage + 1;
    row.maxwrong = run.maxwrong;
    row.curwrong = run.curwrong;
    row.maxright = run.maxright;
    row.curright = run.curright;
    const int32_t h = std::clamp(it.hmgs, 0, hi_ - lo_ + 1);
    row.plantext = plantext(tables_, groups_, h, static_cast<int32_t>(std::to_string(hi_).size()),
                            !isindicatortype(it.item_type), page_.sort);
    return row;
}

bool tzhglsearch::accepts(const tsearchrow& row) const
{
    const double acc = number(row.accuracy);
    return bounds_.zqlfrom <= acc && acc <= bounds_.zqlto && bounds_.maxwrong.holds(row.maxwrong) &&
           bounds_.curwrong.holds(row.curwrong) && bounds_.curright.holds(row.curright) && bounds_.left.holds(row.left);
}

std::optional<tsearchrow> tzhglsearch::step()
{
    if (!ready_ || done())
        return std::nullopt;
    const std::string gs = page_.randomgs(hi_ - lo_ + 1, groups_);
    std::optional<tsearchrow> row = evaluate(gs);
    if (!row || !accepts(*row))
        return std::nullopt;
    rows.push_back(*row);
    last = gs;
    return row;
}

std::vector<std::string> searchstatlines(const std::vector<std::string>& results)
{
    std::map<int32_t, int32_t> counts;
    for (const std::string& r : results)
        for (const std::string& piece : splitlist(r, ','))
            if (const std::optional<int32_t> v = textint(piece); v && *v >= 0 && *v <= maxnumber)
                ++counts[*v];
    std::vector<std::string> lines{"统计结果："};
    const int32_t top = counts.empty() ? 0 : counts.rbegin()->first;
    for (int32_t k = 0; k <= top; ++k)
        lines.push_back("数字 " + std::to_string(k) + " 出现 " + std::to_string(counts[k]) + " 次");
    lines.emplace_back();
    lines.emplace_back("输出公式结果：");
    lines.insert(lines.end(), results.begin(), results.end());
    return lines;
}

void sortsearchrows(std::vector<std::array<std::string, 10>>& rows, int32_t column, int32_t& sortcol)
{
    if (column < 1 || column > 9)
        return;
    const bool descending = column == sortcol;
    sortcol = descending ? -column : column;
    const auto c = static_cast<std::size_t>(column);
    const auto before = [&](const std::array<std::string, 10>& a, const std::array<std::string, 10>& b) {
        if (column == 9)
            return descending ? a[c] > b[c] : a[c] < b[c];
        return descending ? number(a[c]) > number(b[c]) : number(a[c]) < number(b[c]);
    };
    // Each row exchanged with every later row that belongs before it: the grid's order of
    // equal rows depends on it, and the rows are the few formulas found.
    for (std::size_t a = 0; a < rows.size(); ++a)
        for (std::size_t b = a + 1; b < rows.size(); ++b)
            if (before(rows[b], rows[a]))
                std::swap(rows[a], rows[b]);
}

bool savesearchrows(tzhgl& page, int32_t i, const std::string& startissue, const std::string& styletext,
                    const std::vector<std::array<std::string, 10>>& rows)
{
    tpublic& pub = page.pub;
    const t_s_dm& dm = pub.workdm;
    const tzhgl_ssjh_item_data& it = page.item(i);
    const auto entry = [&](const std::array<std::string, 10>& r, std::string info) {
        tzhgl_ssjh_gs_library e;
        e.lib_gs = r[0];
        e.lib_num = 100;
        e.lib_item = it.mm;
        e.lib_style = styletext;
        e.lib_cpname = pub.curcp().cpname;
        e.lib_hmgs = it.hmgs;
        e.lib_zq = it.zq;
        e.lib_info = std::move(info);
        return e;
    };
    if (rows.empty())
        return true; // no row reads the start issue
    const std::optional<int32_t> issue = textint(startissue);
    if (!issue) {
        // The first row's entry is in the library before its statistics text reads the issue.
        pub.ssjh_gs_library.push_back(entry(rows.front(), {}));
        pub.notifier->showmessage(notintmsg(trim(startissue)));
        return false;
    }
    const int32_t first = findissue(dm, *issue);
    if (first <= 0) {
        pub.notifier->showmessage("起始期号" + startissue + "不是已开奖的期号，请重新输入。");
        return false;
    }
    const std::string head = "从" + startissue + "期到" + std::to_string(dm.record(dm.recordcount()).fields[0]) +
                             "期（共" + std::to_string(dm.recordcount() - first + 1) + "期）的统计结果：";
    for (const std::array<std::string, 10>& r : rows)
        pub.ssjh_gs_library.push_back(entry(r, head + "当前共有" + r[2] + "个计划，其中错误" + r[3] + "个，正确率：" + r[1] +
                                                   "%，剩余期数" + r[4] + "期，最大连错" + r[5] + "个,当前连错" + r[6] +
                                                   "个,最大连对" + r[7] + "个，当前连对" + r[8] + "个。"));
    return true;
}
