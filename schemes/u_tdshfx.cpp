#include "u_tdshfx.h"

#include "u_codec.h"
#include "u_errors.h"
#include "u_gstext.h"
#include "u_public.h"
#include "u_quitflag.h"
#include "u_text.h"
#include "u_tjdm.h"
#include "u_workdm.h"
#include "u_zb_counts.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {

constexpr int32_t flagtop = 2000; // values the list and summary flags can hold
constexpr int32_t numbertop = 49; // top of the number tabs' flags
constexpr int32_t freqtop = 999;  // values the frequency orders can hold

std::string num(int64_t v)
{
    return std::to_string(v);
}

// What one run shares across the tabs: the lines, their values on the current row, the
// hits per formula and the last failure.
struct trun {
    tpublic& s;
    const tfxparams& p;
    tfxgrid g;
    int32_t n = 0, d = 0, startrec = 0;
    std::vector<tschemeline> lines;
    std::vector<int32_t> values;
    std::vector<bool> ok;
    std::vector<int32_t> hits;
    int32_t failed = -1;
    std::string error;

    trun(tpublic& st, const tfxparams& pr) : s(st), p(pr) {}

    void compile(const tfaarray& a)
    {
        lines.clear();
        for (int32_t i = 1; i <= n; ++i)
            lines.emplace_back(s, a.line(p.fa, i));
        values.assign(static_cast<std::size_t>(n), 0);
        ok.assign(static_cast<std::size_t>(n), true);
        hits.assign(static_cast<std::size_t>(n), 0);
    }
    // The values of every line on the current record.
    void evaluate()
    {
        for (int32_t i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            std::string why;
            ok[k] = lines[k].evaluate(values[k], why);
            if (!ok[k]) {
                values[k] = 1;
                // The message names one formula: its cause goes with it, not an earlier one's.
                failed = i + 1;
                error = lines[k].compiled() ? why : lines[k].compileerror();
            }
        }
    }
    int32_t value(int32_t i) const { return values[static_cast<std::size_t>(i - 1)]; }
    void hit(int32_t i) { ++hits[static_cast<std::size_t>(i - 1)]; }
    int32_t forecastrow() const { return d + 1; }
    void record(int32_t r)
    {
        checkquit(); // every back-test goes through here, draw by draw
        s.workdm.setrecno(startrec + r - 1);
        if (p.progress && r <= d)
            p.progress(r);
    }
    int32_t field(int32_t f) const { return s.workdm.record(s.workdm.recno()).fields[f]; }

    // Captions in rows 0 and D + 2.
    void captions(std::initializer_list<std::pair<int32_t, std::string>> cols)
    {
        for (const auto& [c, text] : cols)
            g.cell(c, 0) = g.cell(c, d + 2) = text;
    }
    void formulacaptions(int32_t first)
    {
        for (int32_t i = 1; i <= n; ++i)
            g.cell(first + i - 1, 0) = g.cell(first + i - 1, d + 2) = "公式" + num(i);
    }
    void accuracies(int32_t first, const char* caption)
    {
        g.cell(1, d + 3) = caption;
        for (int32_t i = 1; i <= n; ++i)
            g.cell(first + i - 1, d + 3) = accuracytext(hits[static_cast<std::size_t>(i - 1)], d);
    }
    void failuremessage(const std::string& colon, bool witherror)
    {
        if (failed >= 0)
            g.message = "第" + num(failed) + "条公式有误" + colon + (witherror ? error : std::string());
    }
};

// Values of the list column: mode 0 the flagged values of from..to ascending, each as
// " " + text (text + " " when blankafter); modes 1 and 2 the values by frequency, each as
// text + " ". Values without a slot are left out.
std::string listtext(const trun& run, int32_t from, int32_t to, const std::function<std::string(int32_t)>& text,
                     bool blankafter = false)
{
    std::string out;
    if (run.p.mode == 0) {
        std::array<bool, flagtop + 1> flag{};
        for (int32_t v : run.values)
            if (v >= 0 && v <= flagtop)
                flag[static_cast<std::size_t>(v)] = true;
        for (int32_t v = std::max(from, 0); v <= std::min(to, flagtop); ++v)
            if (flag[static_cast<std::size_t>(v)])
                out += blankafter ? text(v) + " " : " " + text(v);
        return out;
    }
    std::vector<int32_t> vs;
    for (int32_t v : run.values)
        if (v >= 0 && v <= freqtop)
            vs.push_back(v);
    int32_t count = static_cast<int32_t>(vs.size());
    sortbyfreq(vs, count, run.p.mode);
    for (int32_t i = 0; i < count; ++i)
        out += text(vs[static_cast<std::size_t>(i)]) + " ";
    return out;
}

// The draw's numbers of one zone, each as text + " ".
std::string zonetext(const trun& run, int32_t from, int32_t count, const std::function<std::string(int32_t)>& text)
{
    std::string out;
    for (int32_t f = from; f < from + count; ++f)
        out += text(run.field(f)) + " ";
    return out;
}

// ---- the five number tabs

enum class trange : uint8_t { zmin, one, tails };

struct tnumtab {
    ttdshtab tab;
    bool special; // the special numbers, else the main numbers
    bool fix;     // right when drawn, else when not drawn
    bool tail;    // tails of the main numbers, values in decimal
    const char* col2;
    const char* listcaption;
    const char* listcaption2; // in row D + 2
    std::array<const char*, 4> sumcaptions; // null: no such column
    const char* acccaption;
    const char* colon;
    bool padformulas;       // formula numbers of the summary as two digits
    const char* sep;        // after each formula and number of the summary
    bool always;            // summary on every draw row, else "0" and empty when all right
    trange flags, list;
    int32_t selcol;
    const char* col2width;  // column 2 is as wide as this text, plus col2extra
    int32_t col2extra;
};

// The summary columns' widths are this text's, plus an extra.
constexpr const char* wrongcountcaption = "杀错的公式个数";
// Column 2 of the tabs that show six numbers.
constexpr const char* sixnumbers = "01 02 03 04 05 06";
constexpr tnumtab numtabs[] = {
    {ttdshtab::hmsh, false, false, false, "开奖号", "杀号列表", "杀号列表",
     {"杀错的公式个数", "杀错的公式序号", "杀错的号码个数", "杀错的号码"}, "正确率(%)", "：", false, ",", false,
     trange::zmin, trange::zmin, 2, sixnumbers, 20},
    {ttdshtab::lmsh, true, false, false, "副区号码", "杀号列表", "杀号列表",
     {"杀错的公式个数", "杀错的公式序号", nullptr, nullptr}, "正确率(%)", "：", false, " ", false, trange::one,
     trange::one, 2, " 01 02 03 04 06 ", 0},
    {ttdshtab::hmtd, false, true, false, "开奖号", "定胆列表", "定胆列表",
     {"胆对的公式个数", "胆对的公式序号", "胆对的号码个数", "胆对的号码"}, "正确率(%)", ":", false, ",", true,
     trange::one, trange::zmin, 2, sixnumbers, 20},
    {ttdshtab::fqtd, true, true, false, "副区号码", "定胆列表", "提胆列表",
     {"胆对的公式个数", "胆对的公式序号", "胆对的号码个数", "胆对的号码"}, "正确率", ":", true, " ", true,
     trange::one, trange::one, 1, sixnumbers, 20},
    {ttdshtab::hmsw, false, false, true, "主区尾号", "杀号列表", "杀号列表",
     {"杀错的公式个数", "杀错的公式序号", "杀错的尾号个数", "杀错的尾号"}, "正确率(%)", "：", false, " ", false,
     trange::tails, trange::tails, 2, sixnumbers, 20},
};

std::pair<int32_t, int32_t> bounds(const tpublic& s, trange r)
{
    switch (r) {
    case trange::zmin: return {s.zmin, numbertop};
    case trange::one: return {1, numbertop};
    case trange::tails: return {0, 9};
    }
    return {0, 0};
}

void fx_numbers(trun& run, const tnumtab& rule)
{
    tfxgrid& g = run.g;
    const int32_t n = run.n;
    const bool four = rule.sumcaptions[2] != nullptr;
    g.resize(n + (four ? 8 : 6), run.d + 4);
    run.captions({{0, "序号"}, {1, "期号"}, {2, rule.col2}});
    run.formulacaptions(3);
    g.cell(n + 3, 0) = rule.listcaption;
    g.cell(n + 3, run.d + 2) = rule.listcaption2;
    for (int c = 0; c < (four ? 4 : 2); ++c)
        run.captions({{n + 4 + c, rule.sumcaptions[static_cast<std::size_t>(c)]}});
    for (int32_t i = 1; i <= n; ++i)
        g.widths[static_cast<std::size_t>(i + 2)] = {"0000正确", 20};
    g.widths[2] = {rule.col2width, rule.col2extra};
    std::string list;
    for (int32_t i = 0; i < n; ++i)
        list += "000";
    g.widths[static_cast<std::size_t>(n + 3)] = {list, 20};
    const std::string sumw = rule.sumcaptions[0];
    g.widths[static_cast<std::size_t>(n + 4)] = {sumw, 0};
    g.widths[static_cast<std::size_t>(n + 5)] = {sumw, rule.fix ? 40 : 20};
    if (four) {
        g.widths[static_cast<std::size_t>(n + 6)] = {sumw, 0};
        g.widths[static_cast<std::size_t>(n + 7)] = {sumw, rule.fix ? 40 : 20};
    }

    auto valuetext = [&rule](int32_t v) { return rule.tail ? num(v) : inttostr2(v); };
    const auto [flagfrom, flagto] = bounds(run.s, rule.flags);
    const auto [listfrom, listto] = bounds(run.s, rule.list);
    const int32_t first = rule.special ? run.s.zcount + 1 : 1;
    const int32_t count = rule.special ? run.s.fcount : run.s.zcount;

    for (int32_t r = 1; r <= run.forecastrow(); ++r) {
        run.record(r);
        run.evaluate();
        const bool drawn = r <= run.d;
        std::string text;
        if (drawn) {
            text = zonetext(run, first, count, [&rule](int32_t v) { return rule.tail ? num(v % 10) : inttostr2(v); });
            g.cell(0, r) = num(r);
            g.cell(1, r) = num(run.field(0));
            g.cell(2, r) = text;
        } else {
            g.cell(1, r) = "预测期";
        }
        std::array<bool, numbertop + 1> marked{};
        std::vector<bool> right(static_cast<std::size_t>(n));
        int32_t rightcount = 0;
        for (int32_t i = 1; i <= n; ++i) {
            const int32_t v = run.value(i);
            std::string& cell = g.cell(i + 2, r) = valuetext(v);
            if (!drawn)
                continue;
            const bool occurs = text.find(cell) != std::string::npos;
            const bool ok = occurs == rule.fix;
            if ((ok == rule.fix) && v >= 0 && v <= numbertop)
                marked[static_cast<std::size_t>(v)] = true;
            if (ok) {
                cell += fx_rightmark;
                run.hit(i);
                ++rightcount;
                right[static_cast<std::size_t>(i - 1)] = true;
            }
        }
        if (drawn) {
            if (!rule.always && rightcount == n) {
                g.cell(n + 4, r) = "0";
                if (four)
                    g.cell(n + 6, r) = "0";
            } else {
                g.cell(n + 4, r) = num(rule.fix ? rightcount : n - rightcount);
                std::string formulas;
                for (int32_t i = 1; i <= n; ++i)
                    if (right[static_cast<std::size_t>(i - 1)] == rule.fix)
                        formulas += (rule.padformulas ? inttostr2(i) : num(i)) + rule.sep;
                g.cell(n + 5, r) = formulas;
                if (four) {
                    int32_t k = 0;
                    std::string numbers;
                    for (int32_t v = flagfrom; v <= flagto; ++v)
                        if (v >= 0 && marked[static_cast<std::size_t>(v)]) {
                            ++k;
                            numbers += valuetext(v) + rule.sep;
                        }
                    g.cell(n + 6, r) = num(k);
                    g.cell(n + 7, r) = numbers;
                }
            }
        }
        g.cell(n + 3, r) = listtext(run, listfrom, listto, valuetext);
    }
    run.accuracies(3, rule.acccaption);
    g.selcol = rule.selcol;
    run.failuremessage(rule.colon, true);
}

// ---- 形态及常用指标荐杀

// The verdicts of a drawn row r of the two value-kill tabs, whose formula columns 4.. already
// show the values: a value other than actual killed right and is marked; the formulas that
// named actual are counted in column n + 5 and listed, each followed by sep, in n + 6.
void killverdicts(trun& run, int32_t r, int32_t actual, const char* sep)
{
    const int32_t n = run.n;
    std::string wrong;
    int32_t wrongcount = 0;
    for (int32_t i = 1; i <= n; ++i) {
        if (run.value(i) != actual) {
            run.g.cell(i + 3, r) += fx_rightmark;
            run.hit(i);
        } else {
            wrong += num(i) + sep;
            ++wrongcount;
        }
    }
    run.g.cell(n + 5, r) = num(wrongcount);
    run.g.cell(n + 6, r) = wrong;
}

// kind: taken before the forecast row exists (an indicator's range is over the draws only);
// known: false after its message.
void fx_xtjs(trun& run, const ttdsh& t, const txtjskind& kind, bool known)
{
    tfxgrid& g = run.g;
    const int32_t n = run.n;
    const txtnames names = getxtnames(t.xtjschoice);
    auto nametext = [&](int32_t v) {
        if (!kind.indicator && v >= 0 && v < static_cast<int32_t>(names.size()) && !names[static_cast<std::size_t>(v)].empty())
            return names[static_cast<std::size_t>(v)];
        return num(v);
    };
    g.resize(n + 7, run.d + 4);
    run.captions({{0, "序号"}, {1, "期号"}, {3, kind.name}, {n + 4, "杀号列表"}, {n + 5, "杀错的公式个数"},
                  {n + 6, "杀错的公式序号"}});
    g.cell(2, 0).clear();
    g.cell(2, run.d + 2) = "开奖号";
    run.formulacaptions(4);
    g.widths[2] = {"", 1};
    for (int32_t i = 1; i <= n; ++i)
        g.widths[static_cast<std::size_t>(i + 3)] = {"一奇一奇一奇 正确", 20};
    g.widths[3] = {kind.name + "一孤一邻一传", 0};
    std::string list;
    for (int64_t v = kind.min; v <= std::min<int64_t>(kind.max, int64_t{kind.min} + flagtop); ++v)
        list += "奇奇奇";
    g.widths[static_cast<std::size_t>(n + 4)] = {list, 6};
    g.widths[static_cast<std::size_t>(n + 5)] = {wrongcountcaption, 20};
    g.widths[static_cast<std::size_t>(n + 6)] = {list, 26};
    if (!known)
        return;
    tnodeptr state = run.s.mycompiler.compile(kind.formula);
    if (!state) {
        g.message = "形态指标有误!";
        return;
    }
    for (int32_t r = 1; r <= run.forecastrow(); ++r) {
        run.record(r);
        run.evaluate();
        const bool drawn = r <= run.d;
        int32_t actual = 0;
        if (drawn) {
            actual = state->evaluate();
            g.cell(0, r) = num(r);
            g.cell(1, r) = num(run.field(0));
            g.cell(3, r) = nametext(actual);
        } else {
            g.cell(1, r) = "预测期";
        }
        for (int32_t i = 1; i <= n; ++i)
            g.cell(i + 3, r) = nametext(run.value(i));
        if (drawn)
            killverdicts(run, r, actual, ",");
        g.cell(n + 4, r) = listtext(run, kind.min, kind.max, nametext);
    }
    run.accuracies(4, "正确率(%)");
    run.failuremessage("：", true);
}

// ---- 自定义杀

void fx_selfsh(trun& run, ttdsh& t)
{
    tfxgrid& g = run.g;
    const int32_t n = run.n;
    const std::string& code = t.selfsh_zbcode;
    g.resize(n + 7, run.d + 4);
    run.captions({{0, "序号"}, {1, "期号"}, {2, "开奖号"}, {3, "指标" + code}, {n + 4, "杀" + code + "列表"},
                  {n + 5, "杀错的公式个数"}, {n + 6, "杀错的公式序号"}});
    run.formulacaptions(4);
    g.widths[2] = {" 11  11  11  11  11  11  11 11 ", 0};
    g.widths[3] = {code, 30};
    for (int32_t i = 1; i <= n; ++i)
        g.widths[static_cast<std::size_t>(i + 3)] = {"00000000正确", 20};
    std::string list;
    for (int32_t i = 0; i < n; ++i)
        list += "0000";
    g.widths[static_cast<std::size_t>(n + 4)] = {list, 20};
    g.widths[static_cast<std::size_t>(n + 5)] = {wrongcountcaption, 20};
    g.widths[static_cast<std::size_t>(n + 6)] = {wrongcountcaption, 0};
    run.s.gsmode = false;
    tnodeptr indicator;
    try {
        indicator = run.s.mycompiler.compile(code);
    } catch (const ezizerror&) {
    }
    if (!indicator) {
        g.message = "公式有误";
        return;
    }
    auto padded = [](int32_t v) { return padnum(v, 3, true); };
    for (int32_t r = 1; r <= run.forecastrow(); ++r) {
        run.record(r);
        run.evaluate();
        const bool drawn = r <= run.d;
        int32_t actual = 0;
        if (drawn) {
            actual = indicator->evaluate();
            std::string text;
            for (int32_t f = 1; f <= run.s.zcount; ++f)
                text += (f > 1 ? " " : "") + inttostr2(run.field(f));
            if (run.s.fcount > 0)
                text += "-" + zonetext(run, run.s.zcount + 1, run.s.fcount, inttostr2);
            g.cell(0, r) = num(r);
            g.cell(1, r) = num(run.field(0));
            g.cell(2, r) = text;
            g.cell(3, r) = num(actual);
        } else {
            g.cell(1, r) = "预测期";
        }
        for (int32_t i = 1; i <= n; ++i)
            g.cell(i + 3, r) = run.lines[static_cast<std::size_t>(i - 1)].compiled() ? num(run.value(i)) : std::string();
        if (drawn)
            killverdicts(run, r, actual, " ");
        g.cell(n + 4, r) = listtext(run, 0, freqtop, padded, true);
    }
    run.accuracies(4, "正确率(%)");
    run.failuremessage("：", true);
}

// ---- 大底推荐

void fx_ddtj(trun& run, ttdsh& t)
{
    tfxgrid& g = run.g;
    const int32_t n = run.n;
    const int32_t style = std::clamp(t.ddtjstyle, 0, 3);
    const tzxtables& z = run.s.zxtables;
    const std::span<const int32_t> tables[] = {{}, z.zx6table, z.zx3table, z.zxtable};
    const std::span<const int32_t> table = tables[style];
    g.resize(n + 4, run.d + 4);
    run.captions({{0, "序号"}, {1, "期号"}, {2, "开奖号"}, {3, "是否中奖"}});
    run.formulacaptions(4);
    for (int32_t i = 1; i <= n; ++i) {
        g.cell(i + 3, run.d + 2) = std::string(ddtj_styles[static_cast<std::size_t>(style)].text) + "公式" + num(i);
        g.widths[static_cast<std::size_t>(i + 3)] = {"0000正确", 20};
    }
    g.widths[2] = {sixnumbers, 20};
    const int32_t zcount = run.s.zcount;
    for (int32_t r = 1; r <= run.forecastrow(); ++r) {
        run.record(r);
        run.evaluate();
        const bool drawn = r <= run.d;
        // The draw as one number, its digits sorted for the group styles; -1 when it has none.
        int64_t target = -1;
        if (drawn) {
            std::string text;
            for (int32_t f = 1; f <= zcount; ++f)
                text += num(run.field(f));
            g.cell(0, r) = num(r);
            g.cell(1, r) = num(run.field(0));
            g.cell(2, r) = text;
            if (!text.empty() && text.size() <= 9 && text.find('-') == std::string::npos) {
                target = std::stoll(text);
                if (style > 0)
                    target = sortdigits(static_cast<int32_t>(target), static_cast<uint8_t>(zcount));
            }
        } else {
            g.cell(1, r) = "预测期";
        }
        bool anyright = false;
        for (int32_t i = 1; i <= n; ++i) {
            int32_t v = run.value(i);
            bool entry = true;
            if (style > 0) {
                entry = v >= 1 && v <= static_cast<int32_t>(table.size());
                if (entry)
                    v = table[static_cast<std::size_t>(v - 1)];
            }
            std::string& cell = g.cell(i + 3, r) = padstr(num(v), "0", zcount, false);
            if (drawn && entry && v == target) {
                cell += fx_rightmark;
                run.hit(i);
                anyright = true;
            }
        }
        if (drawn) {
            std::string verdict = "否";
            if (anyright) {
                verdict = "是";
            } else if (style == 1 || style == 2) {
                const int32_t tails = z_wzgs(run.s, false);
                if (tails == 1)
                    verdict = "豹子号除外";
                else if (style == 1 && tails == 2)
                    verdict = "组三除外";
                else if (style == 2 && tails == 3)
                    verdict = "组六除外";
            }
            g.cell(3, r) = verdict;
        }
    }
    run.accuracies(4, "正确率(%)");
    run.failuremessage("!", false);
}

} // namespace

void tfxgrid::resize(int32_t cols, int32_t rows)
{
    colcount = cols;
    rowcount = rows;
    rows_.clear();
    rows_.resize(static_cast<std::size_t>(rows));
    widths.assign(static_cast<std::size_t>(cols), tcolwidth{});
}

void tfxgrid::check(int32_t col, int32_t row) const
{
    if (col < 0 || col >= colcount || row < 0 || row >= rowcount)
        throw erangeerror();
}

std::string& tfxgrid::cell(int32_t col, int32_t row)
{
    check(col, row);
    std::vector<std::string>& r = rows_[static_cast<std::size_t>(row)];
    if (r.empty())
        r.resize(static_cast<std::size_t>(colcount));
    return r[static_cast<std::size_t>(col)];
}

const std::string& tfxgrid::cell(int32_t col, int32_t row) const
{
    static const std::string unwritten;
    check(col, row);
    const std::vector<std::string>& r = rows_[static_cast<std::size_t>(row)];
    return r.empty() ? unwritten : r[static_cast<std::size_t>(col)];
}

std::vector<std::string> tfxgrid::cells() const
{
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(colcount) * rows_.size());
    for (int32_t r = 0; r < rowcount; ++r)
        for (int32_t c = 0; c < colcount; ++c)
            out.push_back(cell(c, r));
    return out;
}

tschemeline::tschemeline(tpublic& s, std::string_view text) : s_(&s)
{
    constexpr std::string_view qprefix = "[q]";
    if (text.starts_with(qprefix)) {
        q_ = true;
        program_ = s.mygs.program(text.substr(qprefix.size()));
        return;
    }
    if (trim(text).empty())
        return; // an empty line: no formula, and no cause worth naming
    try {
        tree_ = s.mycompiler.compile(text);
    } catch (const ezizerror& e) {
        tree_.reset(); // a number too large, nesting too deep: no formula either
        cause_ = e.what();
    }
    if (tree_ || !cause_.empty())
        return;
    constexpr std::size_t shownbytes = 60;
    if (cause_ = selfgserror(text); cause_.empty())
        cause_ = "无法识别公式“" + gbkcut(text, shownbytes) + (gbklength(text) > shownbytes ? "…" : "") + "”";
}

bool tschemeline::evaluateraising(int32_t& value, std::string& error) const
{
    if (q_)
        return program_.run(*s_, value, error);
    if (!tree_)
        return false;
    value = tree_->evaluate();
    return true;
}

bool tschemeline::evaluate(int32_t& value, std::string& error) const
{
    try {
        return evaluateraising(value, error);
    } catch (const ezizerror& e) {
        error = e.what();
        return false;
    }
}

tfxgrid tdshfx(ttdsh& t, ttdshtab tab, const tfxparams& p)
{
    tpublic& s = t.pub;
    trun run(s, p);
    const tfaarray& a = t.fa(tab);
    if (p.n < 0 || p.n > a.capacity() || p.fa < 1 || p.fa > tdsh_schemes) {
        run.g.message = "公式个数有误";
        return std::move(run.g);
    }
    try {
        txtjskind kind;
        const bool known = tab == ttdshtab::xtjs && getxtjskind(s, t.xtjschoice, t.xtjszb, kind);
        tforecastrow forecast(s.workdm);
        int32_t start = 0;
        for (int32_t r = 1; r <= forecast.draws() && !start; ++r)
            if (s.workdm.record(r).fields[0] == p.startqh)
                start = r;
        if (!start) {
            run.g.message = "起始期号" + num(p.startqh) + "不存在";
            return std::move(run.g);
        }
        run.n = p.n;
        run.d = forecast.draws() - start + 1;
        run.startrec = start;
        run.compile(a);
        switch (tab) {
        case ttdshtab::xtjs: fx_xtjs(run, t, kind, known); break;
        case ttdshtab::selfsh: fx_selfsh(run, t); break;
        case ttdshtab::ddtj: fx_ddtj(run, t); break;
        default:
            for (const tnumtab& rule : numtabs)
                if (rule.tab == tab) {
                    if (tab == ttdshtab::lmsh)
                        s.gsmode = false;
                    fx_numbers(run, rule);
                }
        }
        run.g.filled = run.g.rowcount > 0 && !run.g.cell(1, run.d + 3).empty();
    } catch (const equit&) {
        throw; // the session ends: the page keeps what it showed
    } catch (const ezizerror& e) {
        run.g.message = e.what();
    }
    run.g.selrow = std::max(0, run.g.rowcount - 1);
    return std::move(run.g);
}
