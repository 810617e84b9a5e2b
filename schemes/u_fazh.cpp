#include "u_fazh.h"

#include "u_errors.h"
#include "u_public.h"
#include "u_quitflag.h"
#include "u_text.h"
#include "u_tjdm.h"
#include "u_workdm.h"

#include <algorithm>
#include <array>

namespace {

constexpr int32_t settop = 999; // the values a list can hold

constexpr std::array<tfazhstyle, fazh_stylecount> styles = {{
    {ttdshtab::hmsh, false},
    {ttdshtab::hmtd, true},
    {ttdshtab::hmsw, false},
    {ttdshtab::selfsh, false},
    {ttdshtab::lmsh, false},
    {ttdshtab::fqtd, true},
}};

std::string num(int64_t v)
{
    return std::to_string(v);
}

std::pair<int32_t, int32_t> valuerange(const tpublic& pub, int32_t style)
{
    switch (style) {
    case 0:
    case 1: return {pub.zmin, pub.zmax};
    case 2: return {0, 9};
    case 3: return {0, settop};
    default: return {pub.fmin, pub.fmax};
    }
}

bool lotto(const tpublic& pub)
{
    return pub.cpstylelist[pub.cur_cpindex].ltorsz == 1;
}

// One evaluation: the selected schemes' first n lines compiled once, the custom indicator,
// and the values the lists are made of.
struct teval {
    ttdsh& t;
    const tfazhparams& p;
    tpublic& s;
    int32_t lo = 0, hi = 0, d = 2;
    std::vector<std::vector<tschemeline>> schemes;
    tnodeptr zb;
    std::string message;

    teval(ttdsh& td, const tfazhparams& pr) : t(td), p(pr), s(td.pub)
    {
        std::tie(lo, hi) = valuerange(s, p.style);
        d = p.style == fazh_selfsh ? 3 : p.style == 2 ? 1 : lotto(s) ? 2 : 1;
        const ttdshtab tab = fazhstyle(p.style).tab;
        if (tab == ttdshtab::lmsh || tab == ttdshtab::selfsh)
            s.gsmode = false;
        const tfaarray& a = t.fa(tab);
        const int32_t n = std::clamp(p.n, 0, a.capacity());
        for (int32_t fa : p.selected) {
            std::vector<tschemeline> lines;
            for (int32_t j = 1; j <= n && fa >= 1 && fa <= tdsh_schemes; ++j)
                lines.emplace_back(s, a.line(fa, j));
            schemes.push_back(std::move(lines));
        }
    }
    bool compilezb()
    {
        if (p.style != fazh_selfsh)
            return true;
        try {
            zb = s.mycompiler.compile(p.zbcode);
        } catch (const ezizerror&) {
            zb.reset();
        }
        if (!zb)
            message = fazh_badzb;
        return zb != nullptr;
    }
    int32_t field(int32_t f) const { return s.workdm.record(s.workdm.recno()).fields[f]; }
    // The values the draw under the cursor shows: numbers, distinct tails, or the indicator.
    std::vector<int32_t> drawn()
    {
        std::vector<int32_t> v;
        const bool special = p.style >= 4;
        const int32_t first = special ? s.zcount + 1 : 1;
        const int32_t count = special ? s.fcount : s.zcount;
        if (p.style == fazh_selfsh) {
            v.push_back(zb->evaluate());
            return v;
        }
        for (int32_t f = first; f < first + count; ++f) {
            const int32_t x = p.style == 2 ? field(f) % 10 : field(f);
            if (std::find(v.begin(), v.end(), x) == v.end())
                v.push_back(x);
        }
        return v;
    }
    // Column 2 of 方案组合.
    std::string drawtext()
    {
        if (p.style == fazh_selfsh)
            return num(zb->evaluate());
        const bool special = p.style >= 4;
        const int32_t first = special ? s.zcount + 1 : 1;
        const int32_t count = special ? s.fcount : s.zcount;
        std::string text;
        for (int32_t f = first; f < first + count; ++f)
            text += (p.style == 2 ? num(field(f) % 10) : inttostr2(field(f))) + " ";
        return text;
    }
    // The values of scheme i's lines at the cursor; false (message set) when one fails.
    bool values(std::size_t i, std::vector<int32_t>& out)
    {
        out.clear();
        std::string error;
        for (const tschemeline& line : schemes[i]) {
            int32_t v = 0;
            if (!line.evaluate(v, error)) {
                message = fazh_badformula;
                return false;
            }
            out.push_back(v);
        }
        return true;
    }
    // What a list shows of raw values: order 0 the distinct values in lo..hi ascending, else
    // the distinct values by frequency. Values no list can hold are left out.
    std::vector<int32_t> listed(const std::vector<int32_t>& raw) const
    {
        std::vector<int32_t> vs;
        if (p.mode == 0) {
            std::array<bool, settop + 1> flag{};
            for (int32_t v : raw)
                if (v >= 0 && v <= settop)
                    flag[static_cast<std::size_t>(v)] = true;
            for (int32_t v = std::max(lo, 0); v <= std::min(hi, settop); ++v)
                if (flag[static_cast<std::size_t>(v)])
                    vs.push_back(v);
            return vs;
        }
        for (int32_t v : raw)
            if (v >= 0 && v <= settop)
                vs.push_back(v);
        int32_t count = static_cast<int32_t>(vs.size());
        sortbyfreq(vs, count, p.mode);
        vs.resize(static_cast<std::size_t>(count));
        return vs;
    }
    std::string listtext(const std::vector<int32_t>& vs) const
    {
        std::string text;
        for (int32_t v : vs)
            text += fazhtoken(s, p.style, v) + " ";
        return text;
    }
    // How many distinct listed values lie in lo..hi, and how many of them were drawn.
    std::pair<int32_t, int32_t> counts(const std::vector<int32_t>& vs, const std::vector<int32_t>& drawnvalues) const
    {
        std::array<bool, settop + 1> flag{};
        int32_t size = 0, right = 0;
        for (int32_t v : vs)
            if (v >= 0 && v <= settop && !flag[static_cast<std::size_t>(v)]) {
                flag[static_cast<std::size_t>(v)] = true;
                if (v >= lo && v <= hi)
                    ++size;
                if (std::find(drawnvalues.begin(), drawnvalues.end(), v) != drawnvalues.end())
                    ++right;
            }
        return {size, right};
    }
    // The lists of every selected scheme at the cursor, and the union's; false on a failure.
    bool lists(std::vector<std::vector<int32_t>>& out)
    {
        out.clear();
        std::vector<int32_t> raw, all;
        for (std::size_t i = 0; i < schemes.size(); ++i) {
            if (!values(i, raw))
                return false;
            out.push_back(listed(raw));
            all.insert(all.end(), out.back().begin(), out.back().end());
        }
        // The union counts a value once per scheme listing it.
        out.push_back(listed(all));
        return true;
    }
};

bool gotoissue(t_s_dm& dm, int32_t qh)
{
    for (int32_t r = 1; r <= dm.recordcount(); ++r)
        if (dm.record(r).fields[0] == qh) {
            dm.setrecno(r);
            return true;
        }
    return false;
}

std::string widthsample(const char* unit, int32_t times)
{
    std::string s;
    for (int32_t i = 0; i < times; ++i)
        s += unit;
    return s;
}

} // namespace

const tfazhstyle& fazhstyle(int32_t style)
{
    return styles[static_cast<std::size_t>(std::clamp(style, 0, fazh_stylecount - 1))];
}

std::vector<std::string> fillstyles(const tpublic& pub)
{
    const tcpstyle& cp = pub.cpstylelist[pub.cur_cpindex];
    std::vector<std::string> items = {cp.zh_label + "杀号", cp.zh_label + "定胆", cp.zh_label + "杀尾", "自定义杀"};
    if (pub.fcount > 0)
        items.push_back(cp.spec_label + "杀号");
    if (pub.fcount > 1)
        items.push_back(cp.spec_label + "定胆");
    return items;
}

int32_t fazhstyleof(ttdshtab tab)
{
    for (int32_t i = 0; i < fazh_stylecount; ++i)
        if (styles[static_cast<std::size_t>(i)].tab == tab)
            return i;
    return -1;
}

std::string fazhtoken(const tpublic& pub, int32_t style, int32_t v)
{
    if (style == fazh_selfsh)
        return padnum(v, 3, true);
    if (style == 2 || !lotto(pub))
        return num(v);
    return inttostr2(v);
}

tfazhgrid dofabj(ttdsh& t, const tfazhparams& p, int32_t qh)
{
    tfazhgrid r;
    teval e(t, p);
    r.d = e.d;
    const int32_t rows = static_cast<int32_t>(p.selected.size());
    tfxgrid& g = r.g;
    g.resize(4, rows + 2);
    const bool fix = fazhstyle(p.style).fix;
    const std::array<const char*, 4> heads = {"方案", fix ? "推荐列表" : "杀号列表", fix ? "推荐个数" : "杀号个数",
                                               fix ? "正确个数" : "杀错个数"};
    for (int c = 0; c < 4; ++c)
        g.cell(c, 0) = heads[static_cast<std::size_t>(c)];
    for (int32_t i = 0; i <= rows; ++i)
        g.cell(0, i + 1) = i < rows ? "方案" + num(p.selected[static_cast<std::size_t>(i)]) : "方案组合";
    g.widths[1] = {widthsample(" 00  ", std::max(e.s.zmax, 1)), 0};
    r.red.assign(static_cast<std::size_t>(rows + 2), {});
    g.selcol = 1;
    g.selrow = rows + 1;
    const bool forecast = qh == qh_predict;
    try {
        tforecastrow keep(e.s.workdm);
        if (!gotoissue(e.s.workdm, qh) || !e.compilezb()) {
            r.g.message = e.message;
            return r;
        }
        std::vector<int32_t> drawn;
        if (p.style == fazh_selfsh) {
            drawn = e.drawn();
            r.zbvalue = num(drawn.front());
        } else if (!forecast) {
            drawn = e.drawn();
        }
        // Every scheme is evaluated before any row is written: a formula that fails leaves
        // no scheme's list or counts.
        std::vector<std::vector<int32_t>> lists;
        if (!e.lists(lists)) {
            g.message = e.message;
            return r;
        }
        for (int32_t i = 0; i <= rows && i < static_cast<int32_t>(lists.size()); ++i) {
            const auto& vs = lists[static_cast<std::size_t>(i)];
            const int32_t row = i + 1;
            g.cell(1, row) = e.listtext(vs);
            const auto [size, right] = e.counts(vs, drawn);
            g.cell(2, row) = num(size);
            g.cell(3, row) = forecast ? "未知" : num(right);
            if (!forecast)
                r.red[static_cast<std::size_t>(row)] = drawn;
        }
    } catch (const ezizerror& x) {
        g.message = x.what();
    }
    return r;
}

tfazhgrid dofazh(ttdsh& t, const tfazhparams& p, int32_t startqh)
{
    tfazhgrid r;
    teval e(t, p);
    r.d = e.d;
    tpublic& s = e.s;
    const int32_t cols = static_cast<int32_t>(p.selected.size()) + 4;
    tfxgrid& g = r.g;
    g.selcol = 1;
    try {
        tforecastrow keep(s.workdm);
        int32_t start = s.workdm.recordcount();
        for (int32_t rec = 1; rec < s.workdm.recordcount(); ++rec)
            if (s.workdm.record(rec).fields[0] == startqh) {
                start = rec;
                break;
            }
        const int32_t rows = s.workdm.recordcount() - start + 1;
        g.resize(cols, rows + 1);
        r.red.assign(static_cast<std::size_t>(rows + 1), {});
        const tcpstyle& cp = s.cpstylelist[s.cur_cpindex];
        const std::array<std::string, fazh_stylecount> heads = {cp.zh_label, cp.zh_label, "尾号", "指标", cp.spec_label,
                                                               cp.spec_label};
        const std::array<tcolwidth, fazh_stylecount> widths = {{{" 00 01 02 03 04 05 06 ", 0},
                                                               {" 00 01 02 03 04 05 06 ", 0},
                                                               {" 0 1 2 3 4 5 6 ", 0},
                                                               {"指标  ", 0},
                                                               {cp.spec_label + "    ", 0},
                                                               {cp.spec_label + "    ", 0}}};
        const auto style = static_cast<std::size_t>(std::clamp(p.style, 0, fazh_stylecount - 1));
        g.cell(0, 0) = "序号";
        g.cell(1, 0) = "期号";
        g.cell(2, 0) = heads[style];
        g.widths[2] = widths[style];
        for (std::size_t i = 0; i < p.selected.size(); ++i)
            g.cell(static_cast<int32_t>(i) + 3, 0) = "方案" + num(p.selected[i]);
        g.cell(cols - 1, 0) = "方案组合";
        g.widths[static_cast<std::size_t>(cols - 1)] = {widthsample(" 00  ", std::max(s.zmax, 1)), 0};
        g.selrow = rows;
        std::vector<std::vector<int32_t>> lists;
        for (int32_t row = 1; row <= rows; ++row) {
            checkquit();
            s.workdm.setrecno(start + row - 1);
            const bool forecast = row == rows;
            g.cell(0, row) = num(row);
            g.cell(1, row) = forecast ? "预测期" : num(e.field(0));
            // The custom indicator is compiled once, where the first row needs its value.
            if (row == 1 && !e.compilezb()) {
                g.message = e.message;
                return r;
            }
            if (!forecast) {
                g.cell(2, row) = e.drawtext();
                r.red[static_cast<std::size_t>(row)] = e.drawn();
            }
            const bool ok = e.lists(lists);
            for (std::size_t i = 0; i < lists.size(); ++i)
                g.cell(static_cast<int32_t>(i) + 3, row) = e.listtext(lists[i]);
            if (!ok) {
                g.message = e.message;
                return r;
            }
        }
    } catch (const equit&) {
        throw; // the session ends: nothing of the run is shown
    } catch (const ezizerror& x) {
        g.message = x.what();
    }
    return r;
}

std::vector<std::string> fabjrow(const tfazhgrid& r, const std::string& styletext, const std::string& ycq,
                                 int32_t row)
{
    if (row == 0)
        return {"方案", styletext + "（分析期号：" + ycq + "）"};
    return {r.g.cell(0, row), r.g.cell(1, row)};
}

std::vector<std::string> fazhrow(const tfazhgrid& r, bool all, int32_t row)
{
    std::vector<std::string> line;
    for (int32_t c = 0; c < r.g.colcount; ++c)
        if (all || c <= 2 || c == r.g.colcount - 1)
            line.push_back(r.g.cell(c, row));
    return line;
}

int32_t fazhschemeof(const std::string& entry)
{
    if (entry.empty())
        return 0;
    const char last = entry.back();
    return last == '0' ? 10 : last - '0';
}

bool fazhmove(std::vector<std::string>& from, std::vector<std::string>& to, int index, bool keepone)
{
    if (index < 0 || index >= static_cast<int>(from.size()) || (keepone && from.size() == 1))
        return false;
    to.push_back(from[static_cast<std::size_t>(index)]);
    from.erase(from.begin() + index);
    return true;
}
