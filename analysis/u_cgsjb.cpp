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

#include <algorithm>
#include <cstdlib>

namespace {

std::string issuetext(int32_t issue)
{
    return issue == qh_predict ? "预测区" : std::to_string(issue);
}

// The numbers that pass, each inttostr2 and ",".
template <class tpass>
std::string numlist(std::span<const int32_t> nums, tpass pass)
{
    std::string s;
    for (const int32_t n : nums)
        if (pass(n))
            s += inttostr2(n) + ",";
    return s;
}

std::string ratio(std::span<const int32_t> counts)
{
    std::string s;
    for (std::size_t i = 0; i < counts.size(); ++i)
        s += (i ? ":" : "") + std::to_string(counts[i]);
    return s;
}

bool isodd(int32_t n) { return n % 2 != 0; }

// Table 1's columns after the numbers that are indicator values of the draw, in the order
// they are kept; the other columns are made from the numbers themselves.
using tindicator = int32_t (*)(tpublic&, bool);
constexpr tindicator table1values[] = {z_wzgs, z_lmzs, z_cmgs, z_nmzs, z_jsgs, z_zsgs,
                                       z_zdjj, z_zxjj, z_jjgs, z_hz,   z_wh};
enum tvalue1 : int32_t { v_wzgs, v_lmzs, v_cmgs, v_nmzs, v_jsgs, v_zsgs, v_zdjj, v_zxjj, v_jjgs, v_hz, v_wh };
constexpr int32_t table1valuecount = int32_t(std::size(table1values));

constexpr int zones[] = {2, 3, 5, 7};
constexpr int divisors[] = {3, 4, 5};

enum tlwr : uint8_t { lwr_cold, lwr_warm, lwr_hot };

void checkzcount(const tpublic& pub)
{
    if (pub.zcount < 0 || pub.zcount + pub.fcount >= dm_fieldcount)
        throw erangeerror("号码个数超出范围");
}

// The draw's issue and numbers, the start of every row.
void pushdraw(tcgsjb& t, const tdraw_rec& r)
{
    t.values.insert(t.values.end(), r.fields, r.fields + 1 + t.numbers);
}

// The headers and the shape of a table for the current kind; no values yet.
tcgsjb layout(const tpublic& pub, int32_t table)
{
    tcgsjb t;
    t.table = table;
    const tcpstyle& cp = pub.cpstylelist[pub.cur_cpindex];
    t.source = {pub.cur_cpindex, pub.zcount, pub.fcount, pub.zmin, pub.zmax};
    if (table == 3) {
        t.source.lwr_qs = pub.lwr_qs;
        t.source.lwr_coldcs = pub.lwr_coldcs;
        t.source.lwr_hotcs = pub.lwr_hotcs;
        const std::string& label = cp.zh_label;
        t.headers = {"期数", label + "冷温热比", label + "本期开奖冷号", label + "本期开奖温号", label + "本期开奖热号",
                     label + "下期冷温热号"};
        t.numbers = pub.zcount;
        t.stride = 1 + t.numbers;
        return t;
    }
    t.headers.push_back("期数");
    for (int32_t i = 1; i <= pub.zcount; ++i)
        t.headers.push_back(cp.zh_label + std::to_string(i));
    for (int32_t i = 1; i <= pub.fcount; ++i)
        t.headers.push_back(pub.fcount == 1 ? cp.spec_label : cp.spec_label + std::to_string(i));
    t.maincols = pub.zcount;
    t.speccols = pub.fcount;
    t.numbers = pub.zcount + pub.fcount;
    if (table == 1) {
        t.fixedcols = pub.zcount + pub.fcount + 1;
        for (const char* h : {"跨度", "尾组个数", "连号组数", "重复号数", "邻号组数", "主区奇偶比", "主区奇数号",
                              "主区偶数号", "主区质合比", "主区质数号", "主区合数号", "主区连续号", "主区同尾号",
                              "主区邻位间距", "最大邻位间距", "最小邻位间距", "邻位间距个数", "和值", "和值012路",
                              "尾和", "尾和012路", "邻位号"})
            t.headers.push_back(h);
        t.stride = 1 + t.numbers + table1valuecount;
    } else {
        for (const char* h : {"小大比", "三区比", "五区比", "七区比", "除三余数比", "除四余数比", "除五余数比"})
            t.headers.push_back(h);
        for (std::size_t k = 0; k < std::size(zones); ++k)
            splitfq(zones[k], pub.zmin, pub.zmax, t.bounds[k]);
        t.stride = 1 + t.numbers;
    }
    return t;
}

// Whether old holds the values of next's table over the draws workdm holds now.
bool samesource(const tpublic& pub, const tcgsjb& old, const tcgsjb& next)
{
    const t_s_dm& dm = pub.workdm;
    if (old.table != next.table || !(old.source == next.source) || old.stride != next.stride ||
        old.numbers != next.numbers || old.rowcount() != dm.recordcount())
        return false;
    const std::size_t inputs = std::size_t(1 + next.numbers);
    for (int32_t r = 1; r <= dm.recordcount(); ++r) {
        const int32_t* kept = old.values.data() + std::size_t(r - 1) * std::size_t(old.stride);
        if (!std::equal(kept, kept + inputs, dm.record(r).fields))
            return false;
    }
    return true;
}

// Walks every working draw with the cursor on it; the cursor is put back afterwards.
template <class tvisit>
void eachdraw(tpublic& pub, tvisit visit)
{
    t_s_dm& dm = pub.workdm;
    const tcursorguard guard(dm);
    for (int32_t r = 1; r <= dm.recordcount(); ++r) {
        checkquit(); // a row per draw: the session's end does not wait for a million of them
        dm.setrecno(r);
        visit(dm.record(r));
    }
}

void compute1(tpublic& pub, tcgsjb& t)
{
    t.values.reserve(std::size_t(pub.workdm.recordcount()) * std::size_t(t.stride));
    eachdraw(pub, [&](const tdraw_rec& r) {
        pushdraw(t, r);
        for (const tindicator value : table1values)
            t.values.push_back(value(pub, false));
    });
}

void compute2(tpublic& pub, tcgsjb& t)
{
    t.values.reserve(std::size_t(pub.workdm.recordcount()) * std::size_t(t.stride));
    eachdraw(pub, [&](const tdraw_rec& r) { pushdraw(t, r); });
}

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
    tlwr classofcount(int32_t c) const { return c <= cold_ ? lwr_cold : c < hot_ ? lwr_warm : lwr_hot; }
    // The class of every number lo..hi, appended.
    void classes(std::vector<uint8_t>& to) const
    {
        for (const int32_t c : counts_)
            to.push_back(classofcount(c));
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

// The classes after each draw; before a draw they are those after the draw before it (after
// the draw itself for the first).
void compute3(tpublic& pub, tcgsjb& t)
{
    tlwrwindow window(pub);
    t.outclass = window.classofcount(0);
    const t_s_dm& dm = pub.workdm;
    const std::size_t n = std::size_t(dm.recordcount());
    t.values.reserve(n * std::size_t(t.stride));
    t.classes.reserve(n * std::size_t(std::max(pub.zmax - pub.zmin + 1, 0)));
    for (int32_t r = 1; r <= dm.recordcount(); ++r) {
        checkquit();
        pushdraw(t, dm.record(r));
        window.moveto(r);
        window.classes(t.classes);
    }
}

} // namespace

uint8_t tcgsjb::classof(int32_t row, int32_t n) const
{
    if (n < source.zmin || n > source.zmax)
        return outclass;
    const std::size_t width = std::size_t(source.zmax - source.zmin + 1);
    return classes[std::size_t(row) * width + std::size_t(n - source.zmin)];
}

std::string tcgsjb::cell(int32_t row, int32_t col) const
{
    if (row < 0 || row >= rowcount() || col < 0 || col >= columns())
        return {};
    if (col == 0)
        return issuetext(rowof(row)[0]);
    switch (table) {
    case 1:
        return cell1(row, col);
    case 2:
        return cell2(row, col);
    default:
        return cell3(row, col);
    }
}

std::string tcgsjb::cell1(int32_t row, int32_t col) const
{
    const std::span<const int32_t> r = rowof(row);
    if (col <= numbers)
        return inttostr2(r[std::size_t(col)]);
    const std::span<const int32_t> n = mainof(row);
    const auto v = [&](tvalue1 k) { return r[std::size_t(1 + numbers + k)]; };
    const int32_t m = source.zcount;
    switch (col - numbers) {
    case 1:
        return std::to_string(m >= 1 ? std::abs(int64_t(n[std::size_t(m - 1)]) - n[0]) : 0);
    case 2:
        return std::to_string(v(v_wzgs));
    case 3:
        return std::to_string(v(v_lmzs));
    case 4:
        return std::to_string(v(v_cmgs));
    case 5:
        return std::to_string(v(v_nmzs));
    case 6:
        return std::to_string(v(v_jsgs)) + ":" + std::to_string(m - v(v_jsgs));
    case 7:
        return numlist(n, isodd);
    case 8:
        return numlist(n, [](int32_t k) { return !isodd(k); });
    case 9:
        return std::to_string(v(v_zsgs)) + ":" + std::to_string(m - v(v_zsgs));
    case 10:
        return numlist(n, iszs);
    case 11:
        return numlist(n, [](int32_t k) { return !iszs(k); });
    case 12:
        return getlhtext(n);
    case 13:
        return gettwtext(n);
    case 14: {
        std::string gaps;
        for (std::size_t i = 1; i < n.size(); ++i)
            gaps += inttostr2(n[i] - n[i - 1]) + ",";
        return gaps;
    }
    case 15:
        return std::to_string(v(v_zdjj));
    case 16:
        return std::to_string(v(v_zxjj));
    case 17:
        return std::to_string(v(v_jjgs));
    case 18:
        return std::to_string(v(v_hz));
    case 19:
        return std::to_string(v(v_hz) % 3);
    case 20:
        return std::to_string(v(v_wh));
    case 21:
        return std::to_string(v(v_wh) % 3);
    default: // the first draw is compared with itself
        return getnmtext(n, mainof(row > 0 ? row - 1 : row), source.zmin, source.zmax);
    }
}

std::string tcgsjb::cell2(int32_t row, int32_t col) const
{
    const std::span<const int32_t> r = rowof(row);
    if (col <= numbers)
        return inttostr2(r[std::size_t(col)]);
    const std::size_t k = std::size_t(col - numbers - 1);
    std::array<int32_t, 7> counts{};
    if (k < std::size(zones)) {
        const int z = zones[k];
        for (const int32_t n : mainof(row)) {
            int zone = z - 1;
            for (int i = 1; i < z; ++i)
                if (n <= bounds[k][std::size_t(i)]) {
                    zone = i - 1;
                    break;
                }
            ++counts[std::size_t(zone)];
        }
        return ratio(std::span(counts).first(std::size_t(z)));
    }
    const int d = divisors[k - std::size(zones)];
    for (const int32_t n : mainof(row))
        ++counts[std::size_t(((n % d) + d) % d)];
    return ratio(std::span(counts).first(std::size_t(d)));
}

std::string tcgsjb::cell3(int32_t row, int32_t col) const
{
    const std::span<const int32_t> n = mainof(row);
    if (col == 5) {
        std::array<std::string, 3> after;
        for (int32_t k = source.zmin; k <= source.zmax; ++k)
            after[classof(row, k)] += inttostr2(k) + ",";
        return "冷号：" + after[lwr_cold] + " 温号：" + after[lwr_warm] + " 热号：" + after[lwr_hot];
    }
    const int32_t before = row > 0 ? row - 1 : row;
    if (col == 1) {
        std::array<int32_t, 3> counts{};
        for (const int32_t k : n)
            ++counts[classof(before, k)];
        return ratio(counts);
    }
    return numlist(n, [&](int32_t k) { return classof(before, k) == col - 2; });
}

bool fill_cgsjb(tpublic& pub, int32_t table, tcgsjb& t, bool recompute)
{
    checkzcount(pub);
    tcgsjb next = layout(pub, table);
    if (!recompute && samesource(pub, t, next)) {
        next.values = std::move(t.values);
        next.classes = std::move(t.classes);
        next.outclass = t.outclass;
        t = std::move(next);
        return false;
    }
    using tcompute = void (*)(tpublic&, tcgsjb&);
    constexpr tcompute computes[] = {compute1, compute2, compute3};
    computes[std::size_t(std::clamp(table, 1, 3) - 1)](pub, next);
    t = std::move(next);
    return true;
}

namespace {

tcgsjb freshfill(tpublic& pub, int32_t table)
{
    tcgsjb t;
    (void)fill_cgsjb(pub, table, t, true);
    return t;
}

} // namespace

tcgsjb fill_cgsjb1(tpublic& pub) { return freshfill(pub, 1); }
tcgsjb fill_cgsjb2(tpublic& pub) { return freshfill(pub, 2); }
tcgsjb fill_cgsjb3(tpublic& pub) { return freshfill(pub, 3); }
