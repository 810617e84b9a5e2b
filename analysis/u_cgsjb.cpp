#include "u_cgsjb.h"

#include "u_errors.h"
#include "u_lwr.h"
#include "u_numlist.h"
#include "u_numstat.h"
#include "u_public.h"
#include "u_quitflag.h"
#include "u_text.h"
#include "u_zb_counts.h"
#include "u_zb_history.h"
#include "u_zb_values.h"
#include "u_zones.h"

#include <cstdlib>

namespace {

constexpr char sep = '\t';

struct trowtext {
    std::string text;
    void add(const std::string& cell)
    {
        text += sep;
        text += cell;
    }
    void add(int64_t v) { add(std::to_string(v)); }
};

std::string issuetext(int32_t issue)
{
    return issue == qh_predict ? "预测区" : std::to_string(issue);
}

// Column 0 and the number columns every table but the third starts with.
tcgsjb numbertable(const tpublic& pub)
{
    tcgsjb t;
    const tcpstyle& cp = pub.cpstylelist[pub.cur_cpindex];
    t.headers.push_back("期数");
    for (int32_t i = 1; i <= pub.zcount; ++i)
        t.headers.push_back(cp.zh_label + std::to_string(i));
    for (int32_t i = 1; i <= pub.fcount; ++i)
        t.headers.push_back(pub.fcount == 1 ? cp.spec_label : cp.spec_label + std::to_string(i));
    t.maincols = pub.zcount;
    t.speccols = pub.fcount;
    return t;
}

trowtext numberrow(const tpublic& pub, const tdraw_rec& r)
{
    trowtext row{issuetext(r.fields[0])};
    for (int32_t i = 1; i <= pub.zcount + pub.fcount; ++i)
        row.add(inttostr2(r.fields[i]));
    return row;
}

// The main numbers that pass, each inttostr2 and ",".
template <class tpass>
std::string numlist(const tdraw_rec& r, int32_t zcount, tpass pass)
{
    std::string s;
    for (int32_t i = 1; i <= zcount; ++i)
        if (pass(r.fields[i]))
            s += inttostr2(r.fields[i]) + ",";
    return s;
}

bool isodd(int32_t n) { return n % 2 != 0; }

// Walks every working draw with the cursor on it; the cursor is put back afterwards.
template <class tvisit>
void eachdraw(tpublic& pub, tvisit visit)
{
    t_s_dm& dm = pub.workdm;
    const tcursorguard guard(dm);
    for (int32_t r = 1; r <= dm.recordcount(); ++r) {
        checkquit(); // a row per draw: the session's end does not wait for a million of them
        dm.setrecno(r);
        visit(r, dm.record(r));
    }
}

void checkzcount(const tpublic& pub)
{
    if (pub.zcount < 0 || pub.zcount + pub.fcount >= dm_fieldcount)
        throw erangeerror("号码个数超出范围");
}

} // namespace

std::string tcgsjb::cell(int32_t row, int32_t col) const
{
    if (row < 0 || row >= rowcount() || col < 0)
        return {};
    const std::string& r = rows[std::size_t(row)];
    std::size_t start = 0;
    for (int32_t c = 0; c < col; ++c) {
        start = r.find(sep, start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    const std::size_t end = r.find(sep, start);
    return r.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

tcgsjb fill_cgsjb1(tpublic& pub)
{
    checkzcount(pub);
    tcgsjb t = numbertable(pub);
    t.fixedcols = pub.zcount + pub.fcount + 1;
    for (const char* h : {"跨度", "尾组个数", "连号组数", "重复号数", "邻号组数", "主区奇偶比", "主区奇数号",
                          "主区偶数号", "主区质合比", "主区质数号", "主区合数号", "主区连续号", "主区同尾号",
                          "主区邻位间距", "最大邻位间距", "最小邻位间距", "邻位间距个数", "和值", "和值012路", "尾和",
                          "尾和012路", "邻位号"})
        t.headers.push_back(h);
    const int32_t m = pub.zcount;
    eachdraw(pub, [&](int32_t, const tdraw_rec& r) {
        trowtext row = numberrow(pub, r);
        row.add(m >= 1 ? std::abs(int64_t(r.fields[m]) - r.fields[1]) : 0);
        row.add(z_wzgs(pub, false));
        row.add(z_lmzs(pub, false));
        row.add(z_cmgs(pub, false));
        row.add(z_nmzs(pub, false));
        const int32_t odd = z_jsgs(pub, false);
        row.add(std::to_string(odd) + ":" + std::to_string(m - odd));
        row.add(numlist(r, m, isodd));
        row.add(numlist(r, m, [](int32_t n) { return !isodd(n); }));
        const int32_t primes = z_zsgs(pub, false);
        row.add(std::to_string(primes) + ":" + std::to_string(m - primes));
        row.add(numlist(r, m, iszs));
        row.add(numlist(r, m, [](int32_t n) { return !iszs(n); }));
        row.add(getlhtext(pub));
        row.add(gettwtext(pub));
        std::string gaps;
        for (int32_t i = 2; i <= m; ++i)
            gaps += inttostr2(r.fields[i] - r.fields[i - 1]) + ",";
        row.add(gaps);
        row.add(z_zdjj(pub, false));
        row.add(z_zxjj(pub, false));
        row.add(z_jjgs(pub, false));
        const int32_t hz = z_hz(pub, false);
        row.add(hz);
        row.add(hz % 3);
        const int32_t wh = z_wh(pub, false);
        row.add(wh);
        row.add(wh % 3);
        row.add(getnmtext(pub));
        t.rows.push_back(std::move(row.text));
    });
    return t;
}

tcgsjb fill_cgsjb2(tpublic& pub)
{
    checkzcount(pub);
    tcgsjb t = numbertable(pub);
    for (const char* h : {"小大比", "三区比", "五区比", "七区比", "除三余数比", "除四余数比", "除五余数比"})
        t.headers.push_back(h);
    // The zone bounds of 2, 3, 5 and 7 zones, then the divisors 3, 4 and 5.
    constexpr int zones[] = {2, 3, 5, 7};
    std::array<tfqbound, 4> bounds{};
    for (std::size_t k = 0; k < 4; ++k)
        splitfq(zones[k], pub.zmin, pub.zmax, bounds[k]);
    const auto zoneof = [](const tfqbound& b, int k, int32_t n) {
        for (int i = 1; i < k; ++i)
            if (n <= b[std::size_t(i)])
                return i - 1;
        return k - 1;
    };
    const auto ratio = [](const std::vector<int32_t>& counts) {
        std::string s;
        for (std::size_t i = 0; i < counts.size(); ++i)
            s += (i ? ":" : "") + std::to_string(counts[i]);
        return s;
    };
    eachdraw(pub, [&](int32_t, const tdraw_rec& r) {
        trowtext row = numberrow(pub, r);
        for (std::size_t k = 0; k < 4; ++k) {
            std::vector<int32_t> counts(static_cast<std::size_t>(zones[k]), 0);
            for (int32_t i = 1; i <= pub.zcount; ++i)
                ++counts[std::size_t(zoneof(bounds[k], zones[k], r.fields[i]))];
            row.add(ratio(counts));
        }
        for (int32_t d : {3, 4, 5}) {
            std::vector<int32_t> counts(static_cast<std::size_t>(d), 0);
            for (int32_t i = 1; i <= pub.zcount; ++i)
                ++counts[std::size_t(((r.fields[i] % d) + d) % d)];
            row.add(ratio(counts));
        }
        t.rows.push_back(std::move(row.text));
    });
    return t;
}

namespace {

enum tlwr : uint8_t { lwr_cold, lwr_warm, lwr_hot };

// The cold/warm/hot counts over a window of draws that slides one draw at a time, with the
// same counting and thresholds as buildlwrlists.
class tlwrwindow {
public:
    tlwrwindow(const tpublic& pub)
        : dm_(pub.workdm), zcount_(pub.zcount), lo_(pub.zmin), hi_(pub.zmax), window_(pub.lwr_qs),
          cold_(pub.lwr_coldcs), hot_(pub.lwr_hotcs), counts_(std::size_t(std::max(hi_ - lo_ + 1, 0)), 0)
    {
        if (window_ > lwr_maxwindow)
            throw erangeerror("冷温热统计期数不能超过" + std::to_string(lwr_maxwindow));
    }
    // The window now ends with record r (records come in order).
    void moveto(int32_t r)
    {
        count(r, 1);
        if (r - window_ >= 1)
            count(r - window_, -1);
    }
    tlwr classof(int32_t n) const
    {
        const int32_t c = n >= lo_ && n <= hi_ ? counts_[std::size_t(n - lo_)] : 0;
        return c <= cold_ ? lwr_cold : c < hot_ ? lwr_warm : lwr_hot;
    }
    std::array<std::string, 3> lists() const
    {
        std::array<std::string, 3> l;
        for (int32_t n = lo_; n <= hi_; ++n)
            l[classof(n)] += inttostr2(n) + ",";
        return l;
    }

private:
    void count(int32_t r, int32_t by)
    {
        const tdraw_rec& rec = dm_.record(r);
        for (int32_t f = 1; f <= zcount_; ++f)
            if (rec.fields[f] >= lo_ && rec.fields[f] <= hi_)
                counts_[std::size_t(rec.fields[f] - lo_)] += by;
    }
    const t_s_dm& dm_;
    int32_t zcount_, lo_, hi_, window_, cold_, hot_;
    std::vector<int32_t> counts_;
};

} // namespace

tcgsjb fill_cgsjb3(tpublic& pub)
{
    checkzcount(pub);
    tcgsjb t;
    const std::string& label = pub.cpstylelist[pub.cur_cpindex].zh_label;
    t.headers = {"期数", label + "冷温热比", label + "本期开奖冷号", label + "本期开奖温号", label + "本期开奖热号",
                 label + "下期冷温热号"};
    tlwrwindow window(pub);
    const t_s_dm& dm = pub.workdm;
    for (int32_t r = 1; r <= dm.recordcount(); ++r) {
        checkquit();
        const tdraw_rec& rec = dm.record(r);
        // Before the draw: the window of the draw before it (of the draw itself for the first).
        if (r == 1)
            window.moveto(r);
        std::array<std::string, 3> drawn;
        std::array<int32_t, 3> counts{};
        for (int32_t f = 1; f <= pub.zcount; ++f) {
            const tlwr c = window.classof(rec.fields[f]);
            drawn[c] += inttostr2(rec.fields[f]) + ",";
            ++counts[c];
        }
        if (r > 1)
            window.moveto(r);
        const std::array<std::string, 3> after = window.lists();
        trowtext row{issuetext(rec.fields[0])};
        row.add(std::to_string(counts[0]) + ":" + std::to_string(counts[1]) + ":" + std::to_string(counts[2]));
        for (const std::string& d : drawn)
            row.add(d);
        row.add("冷号：" + after[lwr_cold] + " 温号：" + after[lwr_warm] + " 热号：" + after[lwr_hot]);
        t.rows.push_back(std::move(row.text));
    }
    return t;
}
