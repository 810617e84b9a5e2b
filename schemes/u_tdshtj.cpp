#include "u_tdshtj.h"

#include "u_files.h"
#include "u_public.h"
#include "u_savefault.h"
#include "u_tdshexport.h"
#include "u_text.h"

#include <algorithm>

namespace {

std::string num(int64_t v)
{
    return std::to_string(v);
}

// The main numbers' range as far as the number counters reach.
std::pair<int32_t, int32_t> numberrange(const tpublic& pub)
{
    return {std::max(pub.zmin, 0), std::min(pub.zmax, tj_numbertop)};
}

// The formula columns first..last of g that exist, for a typed count f.
int32_t lastcolumn(const tfxgrid& g, ttdshtab tab, int32_t first, int32_t f)
{
    return first - 1 + std::clamp(f, 0, gridformulas(g, tab));
}

int32_t at(const ttjtable& t, int32_t v)
{
    return t[static_cast<std::size_t>(v)];
}

void clear(ttjtable& t, int32_t top)
{
    t.assign(static_cast<std::size_t>(top) + 1, 0);
}

} // namespace

void counttjrow(const tfxgrid& g, int32_t row, int32_t first, int32_t last, ttjtable& cnt)
{
    std::fill(cnt.begin(), cnt.end(), 0);
    for (int32_t c = first; c <= last; ++c) {
        const std::optional<int32_t> v = cellvalue(g.cell(c, row));
        if (v && *v >= 0 && *v < static_cast<int32_t>(cnt.size()))
            ++cnt[static_cast<std::size_t>(*v)];
    }
}

std::string tjnumber(const tpublic& pub, int32_t v)
{
    return pub.cpstylelist[pub.cur_cpindex].ltorsz != 0 ? inttostr2(v) : num(v);
}

std::string tjbandline(const ttjtable& t, int32_t a, int32_t b, ttjband band,
                       const std::function<std::string(int32_t)>& text, const std::string& sep, ttjtable* hits)
{
    std::string line;
    for (int32_t v = a; v <= b; ++v)
        if (band.holds(at(t, v))) {
            line += text(v) + sep;
            if (hits)
                ++(*hits)[static_cast<std::size_t>(v)];
        }
    return line;
}

void tjsummary(std::vector<std::string>& out, const ttjtable& t, int32_t a, int32_t b,
               const std::function<std::string(int32_t)>& text, std::optional<int32_t> drawn)
{
    int64_t sum = 0;
    int32_t top = 0;
    for (int32_t v = a; v <= b; ++v) {
        sum += at(t, v);
        top = std::max(top, at(t, v));
    }
    const int64_t width = std::max(b - a + 1, 1);
    out.push_back("====总共" + num(sum) + "次，平均" +
                  num(static_cast<int64_t>(static_cast<double>(sum) / static_cast<double>(width) + 0.5)) + "次====");
    const bool marked = drawn && *drawn >= a && *drawn <= b;
    for (int32_t c = 0; c <= top; ++c) {
        std::string prefix;
        if (drawn)
            prefix = marked && at(t, *drawn) == c ? " X " : "   ";
        out.push_back(prefix + "共" + num(c) + "次：" + tjbandline(t, a, b, {c, c}, text, ","));
    }
}

ttjreport tdshtj(const tpublic& pub, const tfxgrid& g, std::string_view gsgs, int32_t n, ttjband band)
{
    ttjreport r;
    if (n > griddraws(g) + 1) {
        r.message = tj_toomany;
        return r;
    }
    r.cleared = true;
    const std::optional<int32_t> f = gridcount(g, ttdshtab::hmsh, gsgs, r.message);
    if (!f)
        return r;
    const auto [lo, hi] = numberrange(pub);
    const auto text = [&pub](int32_t v) { return tjnumber(pub, v); };
    const int32_t last = *f + 2; // formula i stands in column i + 2
    ttjtable cnt, kept;
    clear(cnt, tj_numbertop);
    clear(kept, tj_numbertop);
    for (int32_t k = n; k >= 1; --k) {
        counttjrow(g, g.rowcount - k - 2, 3, last, cnt);
        r.lines.push_back(tjbandline(cnt, lo, hi, band, text, " ", &kept));
    }
    r.lines.push_back("针对以上结果的二次统计");
    tjsummary(r.lines, kept, lo, hi, text);
    return r;
}

// ---- 随机统计演绎

namespace {

std::vector<std::string> dctjheader(const tdctjparams& p)
{
    const auto& x = p.texts;
    return {"参数信息：统计方案" + num(p.a) + "至方案" + num(p.b) + "，使用" + x[2] + "个公式" +
                "，将每个方案的公式随机产生" + x[0] + "次，",
            "随机公式中由指标：" + p.code + "组成，统计最后" + x[1] + "期（包括预测期）。",
            x[3] + "<=第一轮统计提取号码要求次数<=" + x[4] + "，" + x[5] + "<=第二轮统计提取号码要求次数<=" + x[6] +
                "，" + x[7] + "<=综合统计（第三轮）提取号码要求次数<=" + x[8]};
}

const std::string rule(44, '=');

} // namespace

bool dctjrun(ttdsh& t, const tdctjparams& p, int32_t draws, const tdctjhooks& h, std::string& message)
{
    if (p.n > draws + 1) {
        message = tj_toomany;
        return false;
    }
    tpublic& pub = t.pub;
    const auto [lo, hi] = numberrange(pub);
    const auto text = [&pub](int32_t v) { return tjnumber(pub, v); };
    auto summary = [&](const ttjtable& table) {
        std::vector<std::string> lines;
        tjsummary(lines, table, lo, hi, text);
        for (const std::string& line : lines)
            h.addline(line);
    };
    for (const std::string& line : dctjheader(p))
        h.addline(line);
    ttjtable cnt, stage1, stage2, stage3;
    clear(cnt, tj_numbertop);
    clear(stage3, tj_numbertop);
    std::vector<std::string> list2;
    tfaarray& fa = t.fa_hmsh;
    for (int32_t s = p.a; s <= p.b; ++s) {
        std::vector<std::string> list1;
        clear(stage2, tj_numbertop);
        h.selectscheme(s);
        if (!h.checkpoint())
            return true;
        h.addline("方案" + num(s));
        for (int32_t j = 1; j <= p.k; ++j) {
            if (!h.checkpoint())
                return true;
            clear(stage1, tj_numbertop);
            for (int32_t line = 1; line <= fa.capacity(); ++line)
                fa.line(s, line) = "[q]" + h.makegs(pub.zmin, pub.zmax);
            const tfxgrid& g = h.backtest(s);
            if (!g.filled)
                return true; // the tab has said why
            h.addline("--------方案" + num(s) + "的第一轮第" + num(j) + "次统计---------");
            const int32_t last = lastcolumn(g, ttdshtab::hmsh, 3, p.f);
            for (int32_t k = p.n; k >= 1; --k) {
                counttjrow(g, g.rowcount - k - 2, 3, last, cnt);
                h.addline(tjbandline(cnt, lo, hi, p.bands[0], text, " ", &stage1));
            }
            h.addline("针对方案" + num(s) + "第" + num(j) + "次结果的汇总");
            summary(stage1);
            list1.push_back(tjbandline(stage1, lo, hi, p.bands[1], text, ",", &stage2));
            h.addline(" ");
        }
        h.addline(rule);
        h.addline("方案" + num(s) + "的第二轮统计：（对第一次汇总结果按要求提取）");
        for (const std::string& line : list1)
            h.addline(line);
        h.addline("");
        h.addline("针对方案" + num(s) + "第二轮统计结果的汇总");
        summary(stage2);
        list2.push_back(tjbandline(stage2, lo, hi, p.bands[2], text, ",", &stage3));
        h.addline(" ");
    }
    h.addline(rule);
    h.addline("方案" + num(p.a) + "至方案" + num(p.b) + "的综合统计（即第三轮统计）：（对第二轮汇总结果按要求提取）");
    for (const std::string& line : list2)
        h.addline(line);
    h.addline("");
    h.addline("综合统计结果的汇总");
    summary(stage3);
    return true;
}

// ---- 多方案统计

namespace {

// The custom kill's range, upside down taken as min..max, within the counters.
std::pair<int32_t, int32_t> valuerange(const tpltjparams& p)
{
    return {std::clamp(std::min(p.qzfrom, p.qzto), 0, tj_valuetop),
            std::clamp(std::max(p.qzfrom, p.qzto), 0, tj_valuetop)};
}

int32_t drawnvalue(const ttjcs& r)
{
    return textint(r.zbvalue).value_or(-1);
}

} // namespace

std::optional<std::vector<ttjcs>> pltjgather(const tpublic& pub, const tpltjparams& p,
                                             const std::function<const tfxgrid&(int32_t, int32_t)>& backtest,
                                             std::string& message)
{
    const int32_t draws = pub.workdm.recordcount();
    if (p.n < 1 || p.n > draws) {
        message = "统计期数必须是1到" + num(draws) + "之间的整数";
        return std::nullopt;
    }
    const auto [lo, hi] = valuerange(p);
    std::vector<ttjcs> records(static_cast<std::size_t>(p.n));
    for (ttjcs& r : records)
        clear(r.counts, tj_valuetop);
    ttjtable cnt;
    clear(cnt, tj_valuetop);
    for (int32_t s = p.a; s <= p.b; ++s) {
        const tfxgrid& g = backtest(s, draws - p.n);
        if (!g.filled || g.rowcount < p.n + 3)
            return std::nullopt; // the tab has said why
        const int32_t last = lastcolumn(g, ttdshtab::selfsh, 4, p.f);
        for (int32_t i = 1; i <= p.n; ++i) {
            const int32_t row = g.rowcount - 3 - p.n + i;
            message = novaluemessage(g, row, 4, last);
            if (!message.empty())
                return std::nullopt;
            counttjrow(g, row, 4, last, cnt);
            ttjband band = p.band;
            if (p.onlyhighest) {
                const int32_t top = *std::max_element(cnt.begin() + lo, cnt.begin() + hi + 1);
                band = {top, top};
            }
            ttjcs& r = records[static_cast<std::size_t>(i - 1)];
            for (int32_t v = lo; v <= hi; ++v)
                if (band.holds(at(cnt, v)))
                    ++r.counts[static_cast<std::size_t>(v)];
            r.qh = g.cell(1, row);
            r.zbvalue = g.cell(3, row);
        }
    }
    return records;
}

std::vector<std::string> pltjreport(const std::vector<ttjcs>& records, const tpltjparams& p)
{
    const auto [lo, hi] = valuerange(p);
    std::vector<std::string> lines;
    for (const ttjcs& r : records) {
        lines.push_back("期号：" + r.qh);
        tjsummary(lines, r.counts, lo, hi, num, drawnvalue(r));
        lines.emplace_back();
    }
    return lines;
}

tpltjseries pltjseries(const tpublic& pub, const std::vector<ttjcs>& records, const tpltjparams& p)
{
    const auto [lo, hi] = valuerange(p);
    tpltjseries s;
    int32_t e = -1;
    for (const ttjcs& r : records) {
        e = std::max(e, *std::max_element(r.counts.begin() + lo, r.counts.begin() + hi + 1));
        if (r.zbvalue.empty())
            continue;
        const int32_t x = drawnvalue(r);
        s.qh.push_back(textint(r.qh).value_or(0));
        s.value.push_back(x >= lo && x <= hi ? at(r.counts, x) : 0);
    }
    s.top = e == 0 ? pub.zcount : e;
    return s;
}

void savetjresult(tpublic& pub, const std::vector<std::string>& memo)
{
    const std::string path = picksavewithext(*pub.notifier, "保存结果", "结果文件(*.txt)|*.txt", {}, ".txt");
    if (path.empty())
        return;
    if (!savetextlines(path, memo))
        pub.notifier->showmessage(savefaultmessage(path, path));
}
