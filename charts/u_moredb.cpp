#include "u_moredb.h"

#include "u_btree_node.h"
#include "u_drawrun.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_gstext.h"
#include "u_numlist.h"
#include "u_refusedsaves.h"
#include "u_savefault.h"
#include "u_shownlist.h"
#include "u_text.h"
#include "u_tjgs.h"
#include "u_vergridlib.h"

#include <algorithm>

namespace {

constexpr std::array<const char*, 3> zbnames = {"指标一", "指标二", "指标三"};
constexpr tcolor glfxheader = rgb(255, 203, 179);

// A position or tail combo: "all" is any (-1).
std::optional<int32_t> choice(const std::string& text)
{
    if (trim(text) == "all")
        return -1;
    return textint(text);
}

// The record of an issue with the cursor on it; 0 (cursor unmoved) when there is none.
int32_t findissue(t_s_dm& dm, int32_t issue)
{
    dm.setkey();
    dm.setfield(0, issue);
    return dm.gotokey() ? dm.recno() : 0;
}

std::string mainlabel(const tpublic& pub, int32_t k)
{
    return pub.cpstylelist[pub.cur_cpindex].zh_label + std::to_string(k);
}

// The title of number position k (1-based) of a working draw.
std::string positiontitle(const tpublic& pub, int32_t k)
{
    if (k <= pub.zcount)
        return mainlabel(pub, k);
    const std::string& spec = pub.cpstylelist[pub.cur_cpindex].spec_label;
    return pub.fcount == 1 ? spec : spec + std::to_string(k - pub.zcount);
}

tnodeptr compileornull(tpublic& pub, const std::string& text)
{
    if (text.empty())
        return nullptr;
    try {
        return pub.mycompiler.compile(text);
    } catch (const ezizerror&) {
        return nullptr;
    }
}

// The values of an accepted-value list, sorted for lookups.
std::vector<int32_t> sortedvalues(const tseqlist& list)
{
    std::vector<int32_t> v;
    for (int32_t i = 1; i <= list.count(); ++i)
        v.push_back(list.get(i));
    std::sort(v.begin(), v.end());
    return v;
}

struct tglfxzb {
    tnodeptr tree;
    bool filters = false;
    std::vector<int32_t> accepted;
};

bool positionsmatch(const tdraw_rec& d, const std::array<int32_t, moredb_glfxpositions>& pos, bool bdw, int32_t m)
{
    for (int32_t k = 1; k <= moredb_glfxpositions; ++k) {
        const int32_t v = pos[std::size_t(k - 1)];
        if (v < 0)
            continue;
        if (bdw && m >= k) {
            if (std::find(d.fields + 1, d.fields + 1 + m, v) == d.fields + 1 + m)
                return false;
        } else if (d.fields[k] != v) {
            return false;
        }
    }
    return true;
}

} // namespace

tmoredb::tmoredb(tpublic& p) : pub(p)
{
    for (auto& column : tyzsd_jz.cells)
        column.fill(jz_empty);
}

// ---- association table

std::string tglfxtable::text(int32_t row, int32_t col) const
{
    const int32_t v = value(row, col);
    if (v == glfx_blank)
        return {};
    if (col == 0 && v == qh_predict)
        return glfx_prediction;
    const int32_t c = col < l() ? col : col - l();
    if (c >= 1 && c <= m + s)
        return inttostr2(v);
    return std::to_string(v);
}

tcellcolors glfxcolors(int32_t l, int32_t gridrow, int32_t col)
{
    constexpr tcolor odd = rgb(138, 237, 156), even = rgb(162, 222, 223);
    if (gridrow == 0)
        return {glfxheader, clblack};
    if (col == 0 || col == l)
        return {rgb(210, 250, 186), clred};
    const int32_t c = col < l ? col : col - l;
    return {c % 2 == 1 ? odd : even, clblack};
}

bool calcglfx(tmoredb& m, const tglfxinput& in)
{
    tpublic& pub = m.pub;
    t_s_dm& dm = pub.workdm;
    std::array<int32_t, moredb_glfxpositions> pos{};
    for (std::size_t k = 0; k < pos.size(); ++k) {
        const std::optional<int32_t> v = choice(in.pos[k]);
        if (!v) {
            pub.notifier->showmessage(notintmsg(trim(in.pos[k])));
            return false;
        }
        pos[k] = *v;
    }
    const std::optional<int32_t> tail = choice(in.qhw);
    if (!tail) {
        pub.notifier->showmessage(notintmsg(trim(in.qhw)));
        return false;
    }
    std::vector<tglfxzb> zbs;
    for (std::size_t k = 0; k < 3; ++k) {
        if (!m.glfx_zbon[k])
            continue;
        tglfxzb& z = zbs.emplace_back();
        z.tree = compileornull(pub, trim(in.gs[k]));
        if (!z.tree) {
            pub.notifier->showmessage(std::string(zbnames[k]) + "输入有误或为空");
            return false;
        }
        z.filters = !trim(in.qz[k]).empty();
        z.accepted = sortedvalues(m.glfx_qz[k]);
    }
    pub.gsmode = false;

    tglfxtable t;
    t.m = std::max(pub.zcount, 0);
    t.s = std::max(pub.fcount, 0);
    t.n = static_cast<int32_t>(zbs.size());
    const int32_t l = t.l(), ms = t.m + t.s;
    t.headers.resize(std::size_t(t.cols()));
    t.headers[0] = "本期期号";
    t.headers[std::size_t(l)] = "下期期号";
    for (int32_t k = 1; k <= ms; ++k)
        t.headers[std::size_t(k)] = t.headers[std::size_t(l + k)] = positiontitle(pub, k);
    for (int32_t k = 1; k <= t.n; ++k)
        t.headers[std::size_t(ms + k)] = t.headers[std::size_t(l + ms + k)] = "指标" + std::to_string(k);

    std::vector<int32_t> nextrec;
    try {
        const int32_t count = dm.recordcount();
        std::vector<int32_t> values(zbs.size());
        rundraws(dm, 1, count, [&](int32_t r) {
            const tdraw_rec& d = dm.record(r);
            if (!positionsmatch(d, pos, in.bdw, t.m) || (*tail >= 0 && d.fields[0] % 10 != *tail))
                return;
            bool pass = true;
            for (std::size_t k = 0; k < zbs.size() && pass; ++k) {
                values[k] = zbs[k].tree->evaluate();
                pass = !zbs[k].filters || std::binary_search(zbs[k].accepted.begin(), zbs[k].accepted.end(), values[k]);
            }
            if (!pass)
                return;
            const std::size_t at = t.cells.size();
            t.cells.resize(at + std::size_t(t.cols()), glfx_blank);
            int32_t* row = &t.cells[at];
            for (int32_t c = 0; c <= ms; ++c)
                row[c] = d.fields[c];
            for (int32_t k = 0; k < t.n; ++k)
                row[ms + 1 + k] = values[std::size_t(k)];
            if (r < count) {
                for (int32_t c = 0; c <= ms; ++c)
                    row[l + c] = dm.record(r + 1).fields[c];
                nextrec.push_back(r + 1);
            }
            ++t.rows;
        });
        t.next = static_cast<int32_t>(nextrec.size());
        for (int32_t r = 0; r < t.next; ++r) {
            checkquit();
            dm.setrecno(nextrec[std::size_t(r)]);
            for (int32_t k = 0; k < t.n; ++k)
                t.cells[std::size_t(r) * std::size_t(t.cols()) + std::size_t(l + ms + 1 + k)] =
                    zbs[std::size_t(k)].tree->evaluate();
        }
    } catch (const equit&) {
        dm.last();
        return false; // the session ended: the table stays as it was, nothing said
    } catch (const ezizerror& e) {
        pub.notifier->showmessage(e.what());
        dm.last();
        return false;
    }
    dm.last();
    m.glfx = std::move(t);
    return true;
}

std::string glfxlabel(const tglfxtable& t)
{
    return "本期系列共有" + std::to_string(t.rows) + "条;下期系列共有" + std::to_string(t.next) + "条";
}

bool glfxqzrange(tmoredb& m, const std::string& edit, std::string& formula, int32_t& min, int32_t& max)
{
    tpublic& pub = m.pub;
    formula = delspace(edit);
    if (formula.empty()) {
        pub.notifier->showmessage("请先选择指标");
        return false;
    }
    pub.workdm.last();
    const tnodeptr tree = compileornull(pub, formula);
    if (!tree) {
        pub.notifier->showmessage("公式有误");
        return false;
    }
    try {
        getgsmaxmin(pub, *tree, 1, pub.workdm.recordcount(), max, min);
    } catch (const ezizerror& e) {
        pub.notifier->showmessage(e.what());
        return false;
    }
    return true;
}

std::string setglfxqz(tmoredb& m, int32_t k, const std::vector<int32_t>& values)
{
    tseqlist& list = m.glfx_qz[std::size_t(k)];
    list.clear();
    std::string text;
    for (int32_t v : values) {
        if (list.count() >= tseqlist::capacity)
            break;
        list.add(v);
        text += std::to_string(v) + "  ";
    }
    return text;
}

bool glfxdetail(tmoredb& m, int32_t col, std::string& caption)
{
    const tglfxtable& t = m.glfx;
    const int32_t l = t.l();
    if (col <= 0 || col == l || col >= t.cols() || t.rows == 0)
        return false;
    const int32_t base = col < l ? 0 : l;
    if (t.value(0, base) == glfx_blank)
        return false;
    t_s_dm& dm = m.pub.workdm;
    dm.clear();
    for (int32_t r = 0; r < t.rows && t.value(r, base) != glfx_blank; ++r) {
        dm.append();
        tdraw_rec& d = dm.editrecord(dm.recordcount());
        for (int32_t c = 0; c <= t.m + t.s; ++c)
            d.fields[c] = t.value(r, base + c);
        d.fields[23] = t.value(r, col);
    }
    caption = t.headers[std::size_t(col)];
    return true;
}

std::vector<std::string> glfxexportlines(const tmoredb& m, bool withspec)
{
    // The issue and a fixed count of cells after it, as the grid shows them, whatever the kind's
    // counts: a kind with fewer numbers passes indicator cells, and cells past the grid are empty.
    const tglfxtable& t = m.glfx;
    const int32_t l = t.l(), cells = withspec ? 7 : 6;
    std::vector<std::string> lines;
    for (int32_t r = 0; r < t.rows && t.value(r, l) != glfx_blank; ++r) {
        std::string line;
        for (int32_t c = l; c <= l + cells; ++c)
            line += (c < t.cols() ? t.text(r, c) : std::string()) + " ";
        lines.push_back(line);
    }
    return lines;
}

// ---- association statistics

std::optional<tgltjinput> gltjfromglfx(tpublic& pub, const tglfxinput& in)
{
    tgltjinput out;
    for (std::size_t k = 0; k < in.pos.size(); ++k) {
        const std::optional<int32_t> v = choice(in.pos[k]);
        if (!v) {
            pub.notifier->showmessage(notintmsg(trim(in.pos[k])));
            return std::nullopt;
        }
        out.group[k + 1] = *v;
    }
    const std::optional<int32_t> tail = choice(in.qhw);
    if (!tail) {
        pub.notifier->showmessage(notintmsg(trim(in.qhw)));
        return std::nullopt;
    }
    out.unordered = in.bdw;
    out.issuetail = *tail;
    return out;
}

namespace {

bool gltjmatch(const tdraw_rec& d, const tgltjinput& in, int32_t zcount)
{
    const auto wanted = [&](int32_t k) { return k < int32_t(in.group.size()) ? in.group[std::size_t(k)] : -1; };
    if (in.unordered) {
        std::vector<bool> taken(std::size_t(zcount) + 1);
        for (int32_t k = 1; k <= zcount; ++k) {
            if (wanted(k) == -1)
                continue;
            int32_t p = 1;
            while (p <= zcount && (taken[std::size_t(p)] || d.fields[p] != wanted(k)))
                ++p;
            if (p > zcount)
                return false;
            taken[std::size_t(p)] = true;
        }
    } else {
        for (int32_t k = 1; k <= zcount; ++k)
            if (wanted(k) != -1 && d.fields[k] != wanted(k))
                return false;
    }
    return in.issuetail == -1 || d.fields[0] % 10 == in.issuetail;
}

} // namespace

std::optional<std::vector<std::string>> gltjcompute(tpublic& pub, const tgltjinput& in)
{
    t_s_dm& dm = pub.workdm;
    const tcursorguard guard(dm);
    const int32_t last = findissue(dm, in.to);
    if (last == 0)
        return std::nullopt;
    const int32_t zcount = std::clamp(pub.zcount, 0, dm_fieldcount - 1);
    const int32_t lo = pub.zmin, hi = pub.zmax;
    std::vector<int32_t> counts(std::size_t(std::max(hi - lo + 1, 0)));
    const auto addnumbers = [&](const tdraw_rec& d) {
        for (int32_t p = 1; p <= zcount; ++p)
            if (d.fields[p] >= lo && d.fields[p] <= hi)
                ++counts[std::size_t(d.fields[p] - lo)];
    };
    for (int32_t r = last; r >= 1 && dm.record(r).fields[0] >= in.from; --r) {
        if (!gltjmatch(dm.record(r), in, zcount))
            continue;
        for (int32_t i = 0; i < in.next; ++i) {
            const int32_t rr = r + in.d + i;
            if (rr > dm.recordcount() || dm.record(rr).fields[0] > in.to)
                break;
            addnumbers(dm.record(rr));
        }
    }

    const bool lotto = pub.cpstylelist[pub.cur_cpindex].ltorsz == 1;
    const auto num = [lotto](int32_t v) { return lotto ? inttostr2(v) : std::to_string(v); };
    std::string group = "号码组";
    for (int32_t k = 1; k <= zcount; ++k) {
        const int32_t v = k < int32_t(in.group.size()) ? in.group[std::size_t(k)] : -1;
        group += v == -1 ? std::string("all，") : num(v) + "，";
    }
    group += in.unordered ? "不定位，" : "定位，";
    group += in.issuetail == -1 ? std::string("期号尾：all") : "期号尾：" + std::to_string(in.issuetail);

    std::vector<int32_t> order(counts.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int32_t>(i);
    if (in.bysort)
        std::stable_sort(order.begin(), order.end(),
                         [&](int32_t a, int32_t b) { return counts[std::size_t(a)] > counts[std::size_t(b)]; });
    std::string list;
    for (int32_t i : order)
        list += num(lo + i) + "（" + std::to_string(counts[std::size_t(i)]) + "），";
    return std::vector<std::string>{group, "以上号码组与其它号码的关联情况如下（格式：号码（次数））：", list};
}

// ---- pair co-occurrence table

std::string txsxkresult::text(int32_t row, int32_t col) const
{
    if (row == col)
        return {};
    if (row == 0)
        return std::to_string(zmin + col - 1);
    if (col == 0)
        return std::to_string(zmin + row - 1);
    return std::to_string(count(zmin + row - 1, zmin + col - 1));
}

tcolor txsxkresult::background(int32_t row, int32_t col) const
{
    constexpr tcolor plain = rgb(209, 254, 254);
    if (row == 0 || col == 0)
        return glfxheader;
    if (row == col)
        return plain;
    const int32_t c = count(zmin + row - 1, zmin + col - 1);
    return c > xs ? clred : c < xk ? rgb(0, 128, 0) : plain;
}

namespace {

// The custom window: the records of both issues, each lookup left where the one before
// stood when its issue is not there.
std::pair<int32_t, int32_t> customwindow(t_s_dm& dm, std::optional<int32_t> from, std::optional<int32_t> to)
{
    const int32_t f = from ? findissue(dm, *from) : 0;
    const int32_t fr = f ? f : dm.recno();
    const int32_t t = to ? findissue(dm, *to) : 0;
    return {fr, t ? t : fr};
}

} // namespace

std::optional<txsxkresult> calcxsxk(tpublic& pub, const txsxkinput& in)
{
    t_s_dm& dm = pub.workdm;
    const std::optional<int32_t> xs = textint(in.xs), xk = textint(in.xk);
    if (!xs || !xk) {
        pub.notifier->showmessage(notintmsg(trim(!xs ? in.xs : in.xk)));
        return std::nullopt;
    }
    const tcursorguard guard(dm);
    int32_t n = 0, start = 0;
    if (!in.self) {
        const std::optional<int32_t> qs = xsxknearqs(*pub.notifier, in.nearqs, dm.recordcount());
        if (!qs)
            return std::nullopt;
        n = *qs;
        start = dm.recordcount();
    } else {
        const std::optional<int32_t> from = textint(in.from), to = textint(in.to);
        if (!from || !to) {
            pub.notifier->showmessage(notintmsg(trim(!from ? in.from : in.to)));
            return std::nullopt;
        }
        const auto [f, t] = customwindow(dm, from, to);
        n = t - f + 1;
        start = t;
    }

    txsxkresult res;
    res.zmin = pub.zmin;
    res.zmax = std::max(pub.zmax, pub.zmin - 1);
    res.xs = *xs;
    res.xk = *xk;
    const int32_t size = res.size();
    res.counts.assign(std::size_t(size) * std::size_t(size), 0);
    const int32_t zcount = std::clamp(pub.zcount, 0, dm_fieldcount - 1);
    std::vector<int32_t> present;
    for (int32_t r = start, taken = 0; n > 0 && taken < n && r >= 1; --r, ++taken) {
        present.clear();
        std::vector<bool> seen(static_cast<std::size_t>(size));
        for (int32_t p = 1; p <= zcount; ++p) {
            const int32_t v = dm.record(r).fields[p] - res.zmin;
            if (v >= 0 && v < size && !seen[std::size_t(v)]) {
                seen[std::size_t(v)] = true;
                present.push_back(v);
            }
        }
        for (int32_t a : present)
            for (int32_t b : present)
                ++res.counts[std::size_t(a) * std::size_t(size) + std::size_t(b)];
    }
    for (int32_t b = res.zmin; b <= res.zmax; ++b)
        for (int32_t a = res.zmin; a < b; ++a) {
            const int32_t c = res.count(a, b);
            const std::string line = std::to_string(a) + ":" + std::to_string(b) + "==>" + std::to_string(c) + "次";
            if (c > res.xs)
                res.xslist.push_back(line);
            else if (c < res.xk)
                res.xklist.push_back(line);
        }
    return res;
}

std::optional<int32_t> xsxknearqs(tnotifier& notifier, const std::string& text, int32_t all)
{
    if (trim(text) == "所有")
        return all;
    const std::optional<int32_t> n = textint(text);
    if (!n)
        notifier.showmessage(notintmsg(trim(text)));
    return n;
}

std::optional<std::string> xsxkwindowlabel(tpublic& pub, const std::string& from, const std::string& to)
{
    const std::optional<int32_t> f = textint(from), t = f ? textint(to) : std::nullopt;
    if (!t) {
        pub.notifier->showmessage(notintmsg(trim(f ? to : from)));
        return std::nullopt;
    }
    const tcursorguard guard(pub.workdm);
    const auto [fr, tr] = customwindow(pub.workdm, f, t);
    return "共" + std::to_string(tr - fr + 1) + "期";
}

// ---- grouped charts

int32_t txfbcolumn(int32_t mode, int32_t v)
{
    const ttxfbmode& md = txfb_modes[std::size_t(mode)];
    if (mode == txfb_jo)
        return v % 2 != 0 ? 0 : 1;
    if (mode == txfb_zh)
        return iszs(v) ? 0 : 1;
    return ((v % md.divisor) + md.divisor) % md.divisor;
}

std::string txfblabel(int32_t mode, int32_t j)
{
    if (mode == txfb_jo)
        return j == 0 ? "奇" : "偶";
    if (mode == txfb_zh)
        return j == 0 ? "质" : "合";
    return std::to_string(j);
}

namespace {

constexpr int32_t headwidth = 60, separatorwidth = 20;
constexpr tcolor titlecolor = rgb(29, 108, 103), headercolor = rgb(2, 122, 185);
constexpr tcolor chartpen = rgb(163, 204, 207);

struct tgroupedspec {
    const char* chart;    // for the overflow notice
    int32_t k = 1, width = 20, penwidth = 2, fixedrows = 2;
    std::string suffix;   // after each position title
    std::function<void(t_s_grid&, int32_t first)> headers;              // rows 1.. of a group
    std::function<std::pair<int32_t, std::string>(int32_t v)> place; // column and text of a number
};

int32_t firstcolumn(int32_t p, int32_t k)
{
    return p * (k + 1) + 1;
}

// The positions that fit whole into the grid and its bitmap.
int32_t fittinggroups(const tgroupedchart& ch, const tgroupedspec& spec, int32_t positions)
{
    int64_t width = headwidth;
    for (int32_t p = 0; p < positions; ++p) {
        width += int64_t(spec.k) * spec.width + (p > 0 ? separatorwidth : 0);
        if (p >= moredb_maxgroups || firstcolumn(p, spec.k) + spec.k > ch.grid.colcount || width > grid_bitmapwidth)
            return p;
    }
    return positions;
}

void layoutcolumns(tgroupedchart& ch, const tpublic& pub, const tgroupedspec& spec)
{
    t_s_grid& g = ch.grid;
    const auto font = [&g](int32_t c, tcolor color) {
        for (int32_t r = 0; r < g.rowcount; ++r) {
            g.cell(c, r).font.size = 10;
            g.cell(c, r).font.color = color;
        }
    };
    g.setcolwidth(0, headwidth);
    g.setcolcolor(0, clwhite);
    g.setcolborders(0, false);
    font(0, clblack);
    const t_s_pen pen{chartpen, spec.penwidth, tpenstyle::solid};
    g.datainfo.count = ch.groups;
    for (int32_t p = 0; p < ch.groups; ++p) {
        const int32_t first = firstcolumn(p, spec.k), last = first + spec.k - 1;
        g.datainfo.ranges[std::size_t(p)] = {first, last};
        for (int32_t c = first; c <= last; ++c) {
            g.setcolwidth(c, spec.width);
            g.setcolcolor(c, palettecolor(g.palette, g.palettecount, p));
            g.setcolborderpen(c, pen);
            g.setcolborders(c, true);
            font(c, clwhite);
            g.cell(c, 0).color = titlecolor;
            for (int32_t r = 1; r < spec.fixedrows; ++r)
                g.cell(c, r).color = headercolor;
        }
        if (p + 1 < ch.groups) {
            g.setcolwidth(last + 1, separatorwidth);
            g.setcolvisible(last + 1, false);
        }
        if (spec.k > 1)
            g.mergeinrow(0, first, last);
        g.setcelltext(first, 0, positiontitle(pub, p + 1) + spec.suffix);
        spec.headers(g, first);
    }
}

void linkrows(tgroupedchart& ch)
{
    t_s_grid& g = ch.grid;
    const auto firsttagged = [&g](int32_t first, int32_t last, int32_t row) {
        for (int32_t c = first; c <= last; ++c)
            if (g.cell(c, row).tag)
                return c;
        return -1;
    };
    for (int32_t r = g.fixedrows; r <= g.fixedrows + g.visrows - 2 && r + 1 < g.rowcount; ++r)
        for (int32_t p = 0; p < ch.groups; ++p) {
            const int32_t first = firstcolumn(p, ch.k), last = first + ch.k - 1;
            const int32_t a = firsttagged(first, last, r);
            const int32_t b = a >= 0 ? firsttagged(first, last, r + 1) : -1;
            if (b < 0)
                continue;
            g.cell(a, r).hasline = 1;
            g.cell(a, r).lineto = {b, r + 1};
        }
}

void fillgrouped(tgroupedchart& ch, tpublic& pub, const tgroupedspec& spec, int32_t width, int32_t height)
{
    t_s_grid& g = ch.grid;
    const t_s_dm& dm = pub.workdm;
    g.clearcells();
    const int32_t positions = std::max(pub.zcount + pub.fcount, 0);
    ch.k = spec.k;
    ch.groups = fittinggroups(ch, spec, positions);
    if (ch.groups < positions) {
        const std::string key = std::string(spec.chart) + "/" + std::to_string(positions) + "/" +
                                std::to_string(spec.k) + "/" + std::to_string(spec.width);
        if (ch.told != key) {
            ch.told = key;
            pub.notifier->showmessage(std::string(spec.chart) + "从第" + std::to_string(ch.groups + 1) +
                                      "个位置起超出图表的范围（" + std::to_string(ch.grid.colcount) + "列，" +
                                      std::to_string(grid_bitmapwidth) + "像素），未显示。");
        }
    }
    g.fixedrows = spec.fixedrows;
    g.fixedcols = 1;
    g.usedcols = std::max(1, ch.groups * (spec.k + 1));
    layoutcolumns(ch, pub, spec);

    const int32_t count = dm.recordcount();
    g.datarows = count;
    g.setrect({10, 10, width - 10, height - 10});
    if (g.toprow == 0)
        g.toprow = count < g.visrows ? 1 : std::clamp(count - (g.visrows - 2), 1, std::max(count, 1));
    for (int32_t r = g.fixedrows; r < g.fixedrows + g.visrows; ++r) {
        const int32_t rec = g.toprow + r - g.fixedrows;
        if (rec < 1 || rec > count) {
            g.restorerow(r);
            g.setcelltext(0, r, grouped_pickcaption);
            break;
        }
        const tdraw_rec& d = dm.record(rec);
        g.setcelltext(0, r, d.fields[0] == qh_predict ? std::string(glfx_prediction) : std::to_string(d.fields[0]));
        for (int32_t p = 0; p < ch.groups; ++p) {
            const auto [j, text] = spec.place(d.fields[p + 1]);
            if (j < 0 || j >= spec.k)
                continue;
            t_s_cell& c = g.cell(firstcolumn(p, spec.k) + j, r);
            c.pickind = pktile;
            c.tileset = 1;
            c.tileindex = static_cast<uint8_t>(p % 9);
            c.text = text;
            c.tag = 1;
        }
    }
    linkrows(ch);
}

} // namespace

void filltxfb(tmoredb& m, int32_t mode, int32_t width, int32_t height)
{
    const ttxfbmode& md = txfb_modes[std::size_t(std::clamp(mode, 0, int32_t(txfb_modes.size()) - 1))];
    mode = static_cast<int32_t>(&md - txfb_modes.data());
    tgroupedspec spec;
    spec.chart = "特性分布图";
    spec.k = md.k;
    spec.width = md.width;
    spec.penwidth = md.penwidth;
    spec.headers = [&](t_s_grid& g, int32_t first) {
        for (int32_t j = 0; j < md.k; ++j)
            g.setcelltext(first + j, 1, txfblabel(mode, j));
    };
    spec.place = [&](int32_t v) {
        const int32_t j = txfbcolumn(mode, v);
        return std::pair{j, txfblabel(mode, j)};
    };
    fillgrouped(m.whfb, m.pub, spec, width, height);
}

void filltyzsd(tmoredb& m, bool wh, int32_t width, int32_t height)
{
    const tjzmatrix& jz = m.tyzsd_jz;
    const int32_t cols = std::clamp(jz.cols, 1, jz_maxside), rows = std::clamp(jz.rows, 1, jz_maxside);
    tgroupedspec spec;
    spec.chart = "田野走势图";
    spec.k = cols;
    spec.fixedrows = rows + 1;
    spec.suffix = wh ? "尾" : "";
    spec.headers = [&](t_s_grid& g, int32_t first) {
        for (int32_t c = 0; c < cols; ++c)
            for (int32_t r = 0; r < rows; ++r)
                if (jz.at(c, r) != jz_empty)
                    g.setcelltext(first + c, 1 + r, std::to_string(jz.at(c, r)));
    };
    spec.place = [&](int32_t v) {
        if (wh)
            v %= 10;
        for (int32_t c = 0; c < cols; ++c)
            for (int32_t r = 0; r < rows; ++r)
                if (jz.at(c, r) == v)
                    return std::pair{c, std::to_string(v)};
        return std::pair{cols - 1, std::to_string(v)};
    };
    fillgrouped(m.tyzsd, m.pub, spec, width, height);
}

bool groupedmousedown(tgroupedchart& ch, const tcellref& at, bool left, int32_t mode)
{
    t_s_grid& g = ch.grid;
    if (!g.hascell(at))
        return false;
    if (g.getcelltext(0, at.row).find(grouped_pickcaption) == std::string::npos) {
        g.selrow = at.row - g.fixedrows + g.toprow;
        return true;
    }
    if (!left)
        return false;
    for (int32_t p = 0; p < ch.groups; ++p) {
        const int32_t first = firstcolumn(p, ch.k), last = first + ch.k - 1;
        if (at.col < first || at.col > last)
            continue;
        t_s_cell& c = g.cell(at);
        const bool picked = mode >= 0 ? !c.text.empty() : c.tag != 0;
        if (picked) {
            c.clear();
        } else {
            for (int32_t cc = first; cc <= last; ++cc)
                g.cell(cc, at.row).clear();
            c.pickind = pktile;
            c.tileset = 1;
            c.tileindex = static_cast<uint8_t>(p % 9);
            c.text = mode >= 0 ? txfblabel(mode, at.col - first) : std::string();
            c.tag = 1;
        }
        c.font.color = clwhite;
        g.saverow(at.row);
    }
    return true;
}

void clearpicks(tgroupedchart& ch)
{
    t_s_grid& g = ch.grid;
    for (int32_t c = g.fixedcols; c < g.paintcols(); ++c)
        g.savedcell(c).clear();
}

bool groupedscroll(tgroupedchart& ch, tpublic& pub, int32_t position)
{
    if (position < 1 || position > pub.workdm.recordcount())
        return false;
    pub.workdm.setrecno(position);
    ch.grid.toprow = position;
    return true;
}

int32_t groupedhmax(const t_s_grid& g, int32_t imagewidth)
{
    return std::max(1, g.totalwidth - imagewidth + 30);
}

// ---- field-trend styles and matrices

namespace {

std::vector<std::string> defaultstyles()
{
    std::vector<std::string> names;
    for (int32_t k = 1; k <= 10; ++k)
        names.push_back("田野走势图" + std::to_string(k));
    return names;
}

bool savelines(tpublic& pub, const std::string& relative, const std::vector<std::string>& lines)
{
    if (savetextlines(pub.path(relative), lines))
        return true;
    pub.notifier->showmessage(withsavefaultcause("无法写入文件：" + relative, pub.path(relative)));
    return false;
}

} // namespace

std::vector<std::string> loadtyzsdstyles(tpublic& pub)
{
    const std::string path = pub.path(tyzsd_stylefile);
    treadfault fault = treadfault::none;
    std::vector<std::string> lines = readtextlines(path, listfile_maxbytes, fault);
    if (fault != treadfault::none && fault != treadfault::missing) {
        pub.notifier->showmessage(readfaultmessage(fault, path, tyzsd_stylefile, listfile_maxbytes));
        return defaultstyles();
    }
    if (!lines.empty()) {
        if (const std::string cut = shownlistmessage(tyzsd_stylefile, lines.size()); !cut.empty())
            pub.notifier->showmessage(cut);
        else
            loadedwhole(path); // every name shown: its save writes what came from the file
        return lines;
    }
    std::vector<std::string> names = defaultstyles();
    savelines(pub, tyzsd_stylefile, names);
    return names;
}

bool savetyzsdstyles(tpublic& pub, const std::vector<std::string>& styles)
{
    return savelines(pub, tyzsd_stylefile, styles);
}

std::string tyzsdstylefile(int32_t k)
{
    return "save/mb_tyd" + std::to_string(k) + ".jz";
}

bool loadtyzsdstyle(tmoredb& m, int32_t k)
{
    tpublic& pub = m.pub;
    if (k < 0 || k >= int32_t(m.tyzsd_styles.size()))
        return false;
    const std::string relative = tyzsdstylefile(k);
    const std::string path = pub.path(relative);
    if (filemissing(path) && !savelines(pub, relative, jzlines(defaultjzmatrix(m.tyzsd_styles[std::size_t(k)]), tjzform::twodigit)))
        return false;
    const std::optional<tjzmatrix> file = readjzfile(path);
    if (!file) {
        pub.notifier->showmessage(withreadfaultcause("矩阵文件有误：" + relative, path));
        return false;
    }
    m.tyzsd_jz = *file;
    return true;
}

tjzboxes tyzsdboxes(const tmoredb& m)
{
    tjzboxes ed;
    ed.name = m.tyzsd_jz.name;
    ed.cols = m.tyzsd_jz.cols;
    ed.rows = m.tyzsd_jz.rows;
    ed.boxes.fill("空");
    for (int32_t c = 0; c < ed.cols; ++c)
        for (int32_t r = 0; r < ed.rows; ++r)
            if (m.tyzsd_jz.at(c, r) != jz_empty)
                ed.boxes[std::size_t(c * jz_maxside + r)] = std::to_string(m.tyzsd_jz.at(c, r));
    return ed;
}

std::string jzboxesfault(const tjzboxes& ed)
{
    for (int32_t r = 0; r < std::min(ed.rows, jz_maxside); ++r)
        for (int32_t c = 0; c < std::min(ed.cols, jz_maxside); ++c) {
            const std::string& box = ed.boxes[std::size_t(c * jz_maxside + r)];
            if (!jzboxtext(box))
                return "矩阵第" + std::to_string(c + 1) + "列第" + std::to_string(r + 1) + "行的值有误：" + box;
        }
    return {};
}

bool modifytyzsdstyle(tmoredb& m, int32_t k, const tjzboxes& ed)
{
    tpublic& pub = m.pub;
    if (k < 0 || k >= int32_t(m.tyzsd_styles.size()) || ed.cols < 1 || ed.cols > jz_maxside || ed.rows < 1 ||
        ed.rows > jz_maxside)
        return false;
    if (const std::string fault = jzboxesfault(ed); !fault.empty()) {
        pub.notifier->showmessage(fault);
        return false;
    }
    std::vector<std::string> lines = {ed.name, std::to_string(ed.cols), std::to_string(ed.rows)};
    for (int32_t r = 0; r < ed.rows; ++r) {
        std::string line;
        for (int32_t c = 0; c < ed.cols; ++c)
            line += *jzboxtext(ed.boxes[std::size_t(c * jz_maxside + r)]) + " ";
        lines.push_back(line);
    }
    // The style list first: one that could not be written ends the command, and the style
    // keeps the name the file holds.
    const std::string read = m.tyzsd_styles[std::size_t(k)];
    m.tyzsd_styles[std::size_t(k)] = ed.name;
    if (!savetyzsdstyles(pub, m.tyzsd_styles)) {
        m.tyzsd_styles[std::size_t(k)] = read;
        return false;
    }
    return savelines(pub, tyzsdstylefile(k), lines);
}

bool savetyzsdas(tmoredb& m, const std::string& name)
{
    const std::string path = withext(name, ".jz");
    if (writejzfile(path, m.tyzsd_jz, tjzform::plain))
        return true;
    m.pub.notifier->showmessage(withsavefaultcause("无法写入文件：" + path, path));
    return false;
}

bool loadtyzsdfrom(tmoredb& m, int32_t k, const std::string& path)
{
    tpublic& pub = m.pub;
    if (k < 0 || k >= int32_t(m.tyzsd_styles.size()))
        return false;
    const std::optional<tjzmatrix> file = readjzfile(path);
    if (!file) {
        pub.notifier->showmessage(withreadfaultcause("矩阵文件有误：" + path, path));
        return false;
    }
    // The matrix as read, not the file's lines: its values need not stand one row a line.
    const std::string relative = tyzsdstylefile(k);
    if (!writejzfile(pub.path(relative), *file, tjzform::plain)) {
        pub.notifier->showmessage(withsavefaultcause("无法写入文件：" + relative, pub.path(relative)));
        return false;
    }
    // The matrix is written before the list: it stays, but a list that could not be written
    // (reported) leaves the style the name the file holds.
    const std::string read = m.tyzsd_styles[std::size_t(k)];
    m.tyzsd_styles[std::size_t(k)] = file->name;
    if (!savetyzsdstyles(pub, m.tyzsd_styles))
        m.tyzsd_styles[std::size_t(k)] = read;
    return true;
}

// ---- the page

