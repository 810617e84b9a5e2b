#include "u_predict.h"

#include "u_btree_node.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_follow.h"
#include "u_public.h"
#include "u_quitflag.h"
#include "u_refusedsaves.h"
#include "u_text.h"
#include "u_workdm.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <tuple>

namespace {

std::string num(int64_t v)
{
    return std::to_string(v);
}

constexpr int32_t footerrows = 3;
constexpr char forecastcaption[] = "预测期";
constexpr std::array<const char*, footerrows> footercaptions = {"正确率", "最大连对", "最大连错"};

// A run stopped by an item that could not be computed; the message is the user's.
struct tstop {
    std::string message;
};

// The walk of every tab: the forecast record for the run's length, the start record and
// C, the rows from the start issue to the forecast row.
class twalk {
public:
    twalk(tpublic& s, int32_t startqh) : s_(s), forecast_(s.workdm)
    {
        for (int32_t r = 1; r <= forecast_.draws() && !start_; ++r)
            if (s.workdm.record(r).fields[0] == startqh)
                start_ = r;
        if (start_)
            c_ = forecast_.draws() - start_ + 1;
    }
    bool found() const { return start_ != 0; }
    int32_t c() const { return c_; }
    int32_t draws() const { return forecast_.draws(); }
    // The record of grid row r (1..C + 1), with the cursor on it. Every tab's run steps its
    // rows through here: the session's end stops it at the row it finds it on.
    int32_t moveto(int32_t r)
    {
        checkquit();
        s_.workdm.setrecno(start_ + r - 1);
        return start_ + r - 1;
    }

private:
    tpublic& s_;
    tforecastrow forecast_;
    int32_t start_ = 0, c_ = 0;
};

const int32_t* drawfields(const tpublic& s)
{
    return s.workdm.record(s.workdm.recno()).fields;
}

// Column 2 of a draw row in the three ways the tabs write it.
std::string mlszhdrawtext(const tpublic& s)
{
    const int32_t* f = drawfields(s);
    std::string out;
    for (int32_t i = 1; i <= s.zcount; ++i)
        out += (i > 1 ? " " : "") + inttostr2(f[i]);
    if (s.fcount > 0) {
        out += "-";
        for (int32_t i = 1; i <= s.fcount; ++i)
            out += inttostr2(f[s.zcount + i]) + " ";
    }
    return out;
}
std::string digitstext(const tpublic& s)
{
    std::string out;
    for (int32_t i = 1; i <= s.zcount; ++i)
        out += num(drawfields(s)[i]);
    return out;
}
std::string twodigitstext(const tpublic& s)
{
    std::string out;
    for (int32_t i = 1; i <= s.zcount; ++i)
        out += inttostr2(drawfields(s)[i]) + " ";
    return out;
}

void headers(tfxgrid& g)
{
    g.cell(0, 0) = "序号";
    g.cell(1, 0) = "期号";
    g.cell(2, 0) = "开奖号";
}

// Row r's first three cells: number, issue and draw, or the forecast caption.
void rowtexts(tfxgrid& g, const tpublic& s, int32_t r, int32_t c, const std::string& draw)
{
    if (r > c) {
        g.cell(1, r) = forecastcaption;
        return;
    }
    g.cell(0, r) = num(r);
    g.cell(1, r) = num(drawfields(s)[0]);
    g.cell(2, r) = draw;
}

// The three footer rows over the method columns; a row is right when right(cell).
template <class Right>
void footers(tfxgrid& g, int32_t c, const std::vector<int32_t>& cols, Right right)
{
    for (int32_t k = 0; k < footerrows; ++k)
        g.cell(1, c + 2 + k) = footercaptions[static_cast<std::size_t>(k)];
    for (const int32_t col : cols) {
        int32_t hits = 0, run = 0, maxright = 0, maxwrong = 0;
        bool last = false;
        for (int32_t r = 1; r <= c; ++r) {
            const bool ok = right(g.cell(col, r));
            hits += ok;
            run = r > 1 && ok == last ? run + 1 : 1;
            last = ok;
            int32_t& longest = ok ? maxright : maxwrong;
            longest = std::max(longest, run);
        }
        g.cell(col, c + 2) = accuracytext(hits, c) + "%";
        g.cell(col, c + 3) = num(maxright);
        g.cell(col, c + 4) = num(maxwrong);
    }
    g.selcol = 1;
    g.selrow = g.rowcount - 1;
    g.filled = true;
}

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

void basewidths(tfxgrid& g, const char* drawsample, int32_t drawextra)
{
    g.widths[0] = {" 1000 ", 5};
    g.widths[1] = {" 201001235 ", 5};
    g.widths[2] = {drawsample, drawextra};
}
constexpr tcolwidth dividerwidth{"", 2};

// ---- 魔力定杀组合

// A formula's values on every draw of the run, computed once and read by every row: the
// magic ranking counts them and the indicator items judge by them.
struct tvalues {
    std::vector<int32_t> v; // v[r] for records 1..draws
    int32_t firsterror = INT_MAX;
    std::string error;
};

class tmlszhrun {
public:
    tmlszhrun(tpublic& s, twalk& walk) : s_(s), walk_(walk) {}

    // The formula's values; none when it does not compile.
    const tvalues* values(const std::string& text)
    {
        auto found = cache_.find(text);
        if (found != cache_.end())
            return found->second ? &*found->second : nullptr;
        std::optional<tvalues>& slot = cache_[text];
        tnodeptr tree;
        try {
            tree = s_.mycompiler.compile(text);
        } catch (const ezizerror&) {
        }
        if (!tree)
            return nullptr;
        const tcursorguard guard(s_.workdm);
        tvalues& out = slot.emplace();
        out.v.assign(static_cast<std::size_t>(walk_.draws() + 1), 0);
        for (int32_t r = 1; r <= walk_.draws(); ++r) {
            checkquit(); // outside the try: the session's end is no error of the formula
            s_.workdm.setrecno(r);
            try {
                out.v[static_cast<std::size_t>(r)] = tree->evaluate();
            } catch (const std::exception& e) {
                out.firsterror = r;
                out.error = e.what();
                break;
            }
        }
        return &out;
    }

    // The magic value for the record rec of the formula's values.
    int32_t magic(const tvalues& v, const tmlszh_fa_data& item, int32_t rec)
    {
        // The ranking reads the values before the target only from the third draw on.
        if (rec >= 3 && v.firsterror < rec)
            throw ezizerror(v.error);
        const int32_t variant = item.algorithm;
        if (variant < 0 || variant > 3)
            throw erangeerror();
        tnodeptr& sel = selectors_[static_cast<std::size_t>(variant)];
        if (!sel) {
            sel = s_.mycompiler.compile(s_.magicgs[static_cast<std::size_t>(variant)]);
            if (!sel)
                throw ezizerror("公式有误:" + s_.magicgs[static_cast<std::size_t>(variant)]);
        }
        int32_t selector = 0;
        {
            const tcursorguard guard(s_.workdm);
            s_.workdm.setrecno(rec);
            s_.workdm.prior();
            selector = sel->evaluate();
        }
        // Each item's targets ascend over the run: its ranker counts every draw once.
        const auto key = std::make_tuple(&v, item.qzfrom, item.qzto, variant);
        auto ranker = rankers_.find(key);
        if (ranker == rankers_.end())
            ranker = rankers_.emplace(key, tgsfollowranker(v.v, item.qzfrom, item.qzto, variant)).first;
        return gsfollowselect(ranker->second.ranking(rec), selector);
    }

    // The indicator's actual value on the draw under the cursor, item m's. Only the judged
    // draws are evaluated: one an indicator cannot take elsewhere in the history is no error.
    int32_t actual(const std::string& text, int32_t m, int32_t rec)
    {
        tnodeptr& tree = trees_[text];
        try {
            if (!tree)
                tree = s_.mycompiler.compile(text);
        } catch (const ezizerror&) {
        }
        if (!tree)
            throw tstop{"第" + num(m) + "个指标代码有误！"};
        s_.workdm.setrecno(rec);
        try {
            return tree->evaluate();
        } catch (const ezizerror& e) {
            throw tstop{"第" + num(m) + "个项目计算出错：" + e.what()};
        }
    }

private:
    tpublic& s_;
    twalk& walk_;
    std::map<std::string, std::optional<tvalues>> cache_;
    std::map<std::string, tnodeptr> trees_;
    std::array<tnodeptr, 4> selectors_;
    std::map<std::tuple<const tvalues*, int32_t, int32_t, int32_t>, tgsfollowranker> rankers_;
};

constexpr char magicnumbergs[] = "(z_num1+z_num2)%10";

// The predicted value of run item m on the record under the cursor.
int32_t predicted(tmlszhrun& run, const tschemeline* line, const tmlszh_fa_data& item, int32_t m, int32_t rec)
{
    const std::string pos = num(m);
    if (!item.numberkind() && !run.values(item.zb))
        throw tstop{"第" + pos + "个指标代码有误！"};
    try {
        if (item.method == 0) {
            const tvalues* v = run.values(item.numberkind() ? magicnumbergs : item.zb);
            return run.magic(*v, item, rec);
        }
        int32_t value = 0;
        std::string error;
        if (line->evaluate(value, error))
            return value;
        const bool quick = item.gs.starts_with("[q]");
        if (quick)
            throw tstop{"第" + pos + "个简易公式有误！"};
        if (!line->compiled())
            throw tstop{"第" + pos + "个公式有误！"};
        throw ezizerror(error);
    } catch (const equit&) {
        throw;
    } catch (const ezizerror& e) {
        throw tstop{"第" + pos + "个项目计算出错：" + e.what()};
    }
}

bool itemright(const tpublic& s, const tmlszh_fa_data& item, int32_t v, int32_t w)
{
    switch (item.kind) {
    case mlszh_shqm:
    case mlszh_dqm: {
        const int32_t* f = drawfields(s);
        const bool drawn = std::find(f + 1, f + 1 + s.zcount, v) != f + 1 + s.zcount;
        return item.kind == mlszh_dqm ? drawn : !drawn;
    }
    case mlszh_zbsz: return w != v;
    default: return w == v;
    }
}

std::string valuecelltext(const tmlszh_fa_data& item, int32_t v)
{
    return item.showws ? padstr(num(v), "0", item.wscount, false) : num(v);
}

// "杀" or "定", then "全码" or the indicator's name.
std::string killfixtarget(const tmlszh_fa_data& item)
{
    return (item.killkind() ? "杀" : "定") + (item.numberkind() ? std::string("全码") : item.caption);
}

std::string mlszhheader(const tmlszh_fa_data& item, int32_t k)
{
    return num(k) + "：" + killfixtarget(item);
}

// ---- break and number groups

constexpr char dz_notfit[] = "断组只适合数字三玩法，请选择合适的玩法，再查看此功能。";

std::string groupdigits(std::vector<int32_t> g)
{
    std::sort(g.begin(), g.end());
    std::string out;
    for (int32_t v : g)
        out += num(v);
    return out;
}

} // namespace

std::string predictxmlfile(const tpublic& pub)
{
    const tshape shape = stateshape(pub);
    return pub.path("save/predict_xml_file_" + num(shape.zcount) + num(shape.fcount) + ".xml");
}

void loadmagicgs(tpublic& pub)
{
    constexpr char defaultgs[] = "z_hz";
    const std::string path = pub.path(usinggs_file);
    pub.magicgs.fill(defaultgs);
    treadfault fault = treadfault::none;
    const std::vector<std::string> lines = readtextlines(path, usinggs_maxbytes, fault);
    if (fault == treadfault::missing) {
        // A file not made now is written by the next change, which reports.
        (void)savetextlines(path, std::vector<std::string>(pub.magicgs.begin(), pub.magicgs.end()));
        return;
    }
    if (fault != treadfault::none) {
        pub.notifier->showmessage(readfaultmessage(fault, path, path, usinggs_maxbytes));
        return;
    }
    for (std::size_t i = 0; i < pub.magicgs.size() && i < lines.size(); ++i)
        pub.magicgs[i] = trim(lines[i]);
    loadedwhole(path); // every formula its save writes came from the file or is the default
}

std::string mlszhitemtext(const tmlszh_fa_data& item, int32_t n)
{
    const std::string method = item.method == 1 ? (item.gs_caption.empty() ? std::string("公式法") : item.gs_caption)
                                                : magic_names[std::clamp(item.algorithm, 0, 3)];
    return num(n) + "：" + method + killfixtarget(item);
}

std::string mlszhsetline(const tmlszh_fa_data& item)
{
    static constexpr const char* kinds[4] = {"类别：杀全码", "类别：指标杀值 指标名：", "类别：定全码", "类别：指标定值 指标名："};
    std::string out = kinds[std::min<int>(item.kind, 3)];
    if (!item.numberkind())
        out += item.caption + "（指标代码：" + item.zb + "） ";
    if (item.method == 1)
        out += " 方式：公式算法（" + item.gs_caption + "，公式代码：" + item.gs + "）";
    else
        out += std::string(" 方式：魔力算法（") + magic_names[std::clamp(item.algorithm, 0, 3)] + "）";
    out += " 值范围：" + num(item.qzfrom) + "-" + num(item.qzto);
    out += item.enabled ? "，状态：可用" : "，状态：禁用";
    if (item.showws)
        out += " 显示" + num(item.wscount) + "位";
    return out;
}

int32_t griddrawrows(const tfxgrid& g)
{
    return std::max(g.rowcount - 5, 0);
}

int32_t schemecount(int32_t first, int32_t last)
{
    return std::abs(last - first) + 1;
}

std::vector<const tmlszh_fa_data*> runitems(const tmlszh_fa& fa)
{
    std::vector<const tmlszh_fa_data*> items;
    for (int32_t i = 0; i < std::clamp(fa.count, 0, mlszh_maxitems); ++i)
        if (fa.items[static_cast<std::size_t>(i)].enabled)
            items.push_back(&fa.items[static_cast<std::size_t>(i)]);
    return items;
}

std::string fwljfscode(const std::vector<std::string>& groups)
{
    std::string out;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i)
            out += "jgf,";
        for (const char ch : groups[i])
            out += std::string(1, ch) + ",";
    }
    if (!out.empty())
        out.pop_back();
    return "fw_ljfs(" + out + ")";
}

tfxgrid mlszhrun(tpublic& s, const tmlszh_fa& fa, int32_t startqh, bool showzbz)
{
    tfxgrid g;
    const std::vector<const tmlszh_fa_data*> items = runitems(fa);
    const auto n = static_cast<int32_t>(items.size());
    twalk walk(s, startqh);
    if (!walk.found()) {
        g.message = "起始期号" + num(startqh) + "不存在";
        return g;
    }
    const int32_t c = walk.c();
    g.resize(3 * n + 3, c + 5);
    headers(g);
    basewidths(g, " 01 02 03 04 05 06 07-01 ", 5);
    std::vector<int32_t> statuscols;
    std::vector<std::optional<tschemeline>> lines(items.size());
    for (int32_t m = 1; m <= n; ++m) {
        const tmlszh_fa_data& item = *items[static_cast<std::size_t>(m - 1)];
        const int32_t k = static_cast<int32_t>(&item - fa.items.data()) + 1;
        g.widths[static_cast<std::size_t>(3 * m)] = dividerwidth;
        g.cell(3 * m + 1, 0) = mlszhheader(item, k);
        g.widths[static_cast<std::size_t>(3 * m + 1)] = {g.cell(3 * m + 1, 0), 5};
        g.cell(3 * m + 2, 0) = "状态";
        g.widths[static_cast<std::size_t>(3 * m + 2)] = {showzbz ? " 正确 <值: 3> " : " 正确 ", 5};
        statuscols.push_back(3 * m + 2);
        if (item.method == 1)
            lines[static_cast<std::size_t>(m - 1)].emplace(s, item.gs);
    }
    tmlszhrun run(s, walk);
    try {
        for (int32_t r = 1; r <= c + 1; ++r) {
            checkquit();
            const int32_t rec = walk.moveto(r);
            rowtexts(g, s, r, c, mlszhdrawtext(s));
            for (int32_t m = 1; m <= n; ++m) {
                const tmlszh_fa_data& item = *items[static_cast<std::size_t>(m - 1)];
                const auto& line = lines[static_cast<std::size_t>(m - 1)];
                const int32_t v = predicted(run, line ? &*line : nullptr, item, m, rec);
                g.cell(3 * m + 1, r) = valuecelltext(item, v);
                if (r > c)
                    continue;
                const int32_t w = item.numberkind() ? 0 : run.actual(item.zb, m, rec);
                std::string status = itemright(s, item, v, w) ? "正确" : "错误";
                if (!item.numberkind() && showzbz)
                    status += " <值: " + num(w) + ">";
                g.cell(3 * m + 2, r) = status;
            }
        }
    } catch (const tstop& stop) {
        g.message = stop.message;
        return g;
    } catch (const equit&) {
        throw; // the session ends: nothing of the run is shown
    }
    footers(g, c, statuscols, [](const std::string& cell) { return contains(cell, "正确"); });
    return g;
}

namespace {

// What the two group tabs share: the walk, the ranking per row for every scheme (counted
// over the run, not rescanned per row) and the footers.
template <class Scheme>
tfxgrid grouprun(tpublic& s, int32_t startqh, int32_t first, int32_t last, int32_t step, bool anyorder,
                 const std::function<void(tfxgrid&, int32_t)>& layout, const std::function<std::string()>& drawtext,
                 Scheme scheme)
{
    tfxgrid g;
    twalk walk(s, startqh);
    if (!walk.found()) {
        g.message = "起始期号" + num(startqh) + "不存在";
        return g;
    }
    const int32_t c = walk.c();
    const int32_t count = schemecount(first, last);
    g.resize(step * count + 3, c + 5);
    headers(g);
    layout(g, c);
    std::vector<int32_t> statuscols;
    for (int32_t i = 0; i < count; ++i)
        statuscols.push_back(step * i + 4);
    thmfollowranker ranker(anyorder); // the rows' targets ascend: each draw is counted once per scheme
    try {
        for (int32_t r = 1; r <= c + 1; ++r) {
            checkquit();
            walk.moveto(r);
            rowtexts(g, s, r, c, drawtext());
            ranker.settarget(s);
            for (int32_t i = 0; i < count; ++i) {
                tfollowranks ranked{};
                ranker.rank(ranked, first + i);
                scheme(g, r, c, step * i + 3, ranked);
            }
        }
    } catch (const tstop& stop) {
        g.message = stop.message;
        return g;
    } catch (const equit&) {
        throw; // the session ends: nothing of the run is shown
    } catch (const ezizerror& e) {
        g.message = std::string("计算出错：") + e.what();
        return g;
    }
    footers(g, c, statuscols, [](const std::string& cell) { return !cell.empty(); });
    return g;
}

} // namespace

tfxgrid dzrun(tpublic& s, int32_t startqh, int32_t first, int32_t last)
{
    if (s.zcount != 3 || s.zmin != 0 || s.zmax != 9) {
        tfxgrid g;
        g.resize(3, 1);
        headers(g);
        g.message = dz_notfit;
        return g;
    }
    const auto layout = [first, last](tfxgrid& g, int32_t) {
        basewidths(g, " 1234567 ", 5);
        for (int32_t i = 0; i < schemecount(first, last); ++i) {
            const int32_t base = dz_step * i + 3;
            g.widths[static_cast<std::size_t>(base)] = dividerwidth;
            g.cell(base + 1, 0) = "方案" + num(first + i);
            g.widths[static_cast<std::size_t>(base + 1)] = {" 断组成功 ", 5};
            for (int32_t j = 1; j <= 3; ++j) {
                g.cell(base + 1 + j, 0) = "断组" + num(j);
                g.widths[static_cast<std::size_t>(base + 1 + j)] = {" 01234 ", 10};
            }
        }
    };
    return grouprun(s, startqh, first, last, dz_step, false, layout, [&s] { return digitstext(s); },
                    [&s](tfxgrid& g, int32_t r, int32_t c, int32_t base, const tfollowranks& ranked) {
                        const std::vector<std::string> groups = {
                            groupdigits({ranked[0], ranked[1], ranked[2]}),
                            groupdigits({ranked[3], ranked[4], ranked[5]}),
                            groupdigits({ranked[6], ranked[7], ranked[8], ranked[9]})};
                        for (int32_t j = 0; j < 3; ++j)
                            g.cell(base + 2 + j, r) = groups[static_cast<std::size_t>(j)];
                        if (r > c)
                            return;
                        const std::string code = fwljfscode(groups);
                        const tschemeline cond(s, code);
                        int32_t value = 0;
                        std::string error;
                        if (!cond.evaluate(value, error))
                            throw tstop{"断组条件有误：" + code + (error.empty() ? "" : "，" + error)};
                        if (value == 1)
                            g.cell(base + 1, r) = "断组成功";
                    });
}

tfxgrid mldzrun(tpublic& s, int32_t startqh, int32_t first, int32_t last, int32_t n)
{
    const auto layout = [first, last, n](tfxgrid& g, int32_t) {
        basewidths(g, " 01 02 03 04 05 06 07 ", 0);
        std::string groupsample;
        for (int32_t k = 0; k < n; ++k)
            groupsample += " 01 ";
        for (int32_t i = 0; i < schemecount(first, last); ++i) {
            const int32_t base = mldz_step * i + 3;
            g.widths[static_cast<std::size_t>(base)] = dividerwidth;
            g.cell(base + 1, 0) = "方案" + num(first + i);
            g.widths[static_cast<std::size_t>(base + 1)] = {" 正确 ", 5};
            g.cell(base + 2, 0) = num(n) + "码胆组";
            g.widths[static_cast<std::size_t>(base + 2)] = {groupsample, 20};
            g.cell(base + 3, 0) = "命中个数";
            g.widths[static_cast<std::size_t>(base + 3)] = {" 命中个数 ", 0};
        }
    };
    return grouprun(s, startqh, first, last, mldz_step, true, layout, [&s] { return twodigitstext(s); },
                    [&s, n](tfxgrid& g, int32_t r, int32_t c, int32_t base, const tfollowranks& ranked) {
                        std::vector<int32_t> group;
                        for (int32_t k = 0; k < n && s.zmin + k <= follow_maxnumber; ++k)
                            group.push_back(ranked[static_cast<std::size_t>(std::max(s.zmin + k, 0))]);
                        std::sort(group.begin(), group.end());
                        std::string text;
                        for (std::size_t k = 0; k < group.size(); ++k)
                            text += (k ? " " : "") + inttostr2(group[k]);
                        g.cell(base + 2, r) = text;
                        if (r > c)
                            return;
                        const int32_t* f = drawfields(s);
                        int32_t hits = 0;
                        for (int32_t v : group)
                            hits += static_cast<int32_t>(std::count(f + 1, f + 1 + s.zcount, v));
                        g.cell(base + 3, r) = num(hits);
                        if (hits >= 1)
                            g.cell(base + 1, r) = "正确";
                    });
}
