#include "u_bluefilter.h"

#include "u_btree_gs_float.h"
#include "u_drawentry.h"
#include "u_errors.h"
#include "u_numlist.h"
#include "u_public.h"
#include "u_text.h"
#include "u_workdm.h"
#include "u_zh.h"
#include "u_zhcheck.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int64_t tenthscap = 1'000'000'000'000; // far beyond any average: bounds past it are clamped

const char* const predictcleared =
    "由于你未清除预测区，可能导至条件设置不对，现已将预测区清除，请重新设置条件，然后开始筛选。";

} // namespace

std::optional<ttenths> parsetenths(std::string_view text)
{
    const std::string t = trim(text);
    std::size_t i = 0;
    const bool negative = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        ++i;
    int64_t whole = 0;
    std::size_t digits = 0;
    for (; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i, ++digits)
        whole = std::min(whole * 10 + (t[i] - '0'), tenthscap);
    int32_t first = 0; // the tenths digit
    bool rest = false; // any non-zero digit after it
    if (i < t.size() && t[i] == '.') {
        ++i;
        for (std::size_t d = 0; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i, ++d, ++digits) {
            if (d == 0)
                first = t[i] - '0';
            else
                rest |= t[i] != '0';
        }
    }
    if (digits == 0 || i != t.size())
        return std::nullopt;
    const int64_t magnitude = whole * 10 + first;
    if (!negative)
        return ttenths{magnitude, rest};
    return ttenths{rest ? -magnitude - 1 : -magnitude, rest};
}

std::string averageboundsfault(std::string_view from, std::string_view to)
{
    for (const std::string_view bound : {from, to})
        if (!parsetenths(bound))
            return notfloatmsg(trim(bound));
    return {};
}

int64_t averagetenths(int64_t sum, int32_t k)
{
    const int64_t q = 10 * sum / k, r = 10 * sum % k;
    return 2 * r > k ? q + 1 : q;
}

bool intenths(const ttenths& from, int64_t average, const ttenths& to)
{
    // The true bound lies in (floor10, floor10 + 1) when it has a fraction.
    const bool abovefrom = from.frac ? from.floor10 < average : from.floor10 <= average;
    return abovefrom && average <= to.floor10;
}

// What a run reads of the history and the rows, once.
struct tbluefilter::tcompiled {
    tspectests self;
    int32_t fcol = 1;   // the special number's field
    int32_t last = 0;   // the latest special number (0 without draws)
    std::vector<int32_t> omission; // by number
    std::array<int64_t, lh_rowcount> sums{}; // average rows: the k - 1 latest numbers summed
    std::array<ttenths, lh_rowcount> from{}, to{};
    std::array<std::optional<tvalueset>, lh_rowcount> lists;
    int32_t rcfrom = 0, rcto = 0;
};

tbluefilter::tbluefilter(tzhpage& p) : page(p), pub(p.pub) {}

tspeczb tbluefilter::selfzb() const
{
    return tspeczb(page, true);
}

void tbluefilter::tick(int32_t row, bool on)
{
    tspecrow& r = rows[static_cast<std::size_t>(row)];
    r.ticked = on;
    if (row < lh_firstlist && !on)
        r.rc = false;
    if (row >= lh_firstaverage) {
        r.from = on ? "1" : "";
        r.to = on ? std::to_string(pub.fmax) : "";
        if (!on)
            r.rc = false;
    }
}

std::string tbluefilter::listtext(int32_t row) const
{
    std::string text;
    for (const int32_t v : rows[static_cast<std::size_t>(row)].values)
        text += std::to_string(v) + " ";
    return text;
}

bool tbluefilter::test(const tcompiled& c, int32_t s) const
{
    int32_t m = 0;
    const auto fails = [&](const tspecrow& r) {
        if (!r.rc)
            return true;
        ++m;
        return false;
    };
    for (int32_t i = 0; i < lh_rowcount; ++i) {
        const tspecrow& r = rows[static_cast<std::size_t>(i)];
        if (!r.ticked)
            continue;
        bool ok = true;
        switch (i) {
        case lh_jo: ok = (s % 2 == 1) == (r.combo == 0); break;
        case lh_zh: ok = iszs(s) == (r.combo == 0); break;
        case lh_dxq: ok = (s <= pub.fmax / 2) == (r.combo == 0); break;
        case lh_c3ys:
        case lh_c4ys:
        case lh_c5ys:
        case lh_zf:
        case lh_yl: {
            const auto& list = c.lists[static_cast<std::size_t>(i)];
            if (!list)
                continue;
            const int32_t v = i == lh_zf   ? std::abs(s - c.last)
                              : i == lh_yl ? c.omission[static_cast<std::size_t>(s)]
                                           : s % (3 + i - lh_c3ys);
            ok = list->contains(v);
            break;
        }
        default: {
            const auto k = static_cast<std::size_t>(i);
            ok = intenths(c.from[k], averagetenths(c.sums[k] + s, lh_rows[k].k), c.to[k]);
        }
        }
        if (!ok && fails(r))
            return false;
    }
    pub.workdm.editrecord(pub.workdm.recordcount()).fields[c.fcol] = s;
    if (!c.self.test(m))
        return false;
    return tspecrc::accepts(rc.on, c.rcfrom, c.rcto, m);
}

bool tbluefilter::run()
{
    tcompiled c;
    if (!c.self.compile(page, true, {}, {}))
        return false;
    if (findissue(pub.workdm, qh_predict) != 0) {
        page.n_clearpredictclick();
        pub.notifier->showmessage(predictcleared);
        return false;
    }
    for (int32_t i = lh_firstaverage; i < lh_rowcount; ++i) {
        const tspecrow& r = rows[static_cast<std::size_t>(i)];
        if (!r.ticked)
            continue;
        const auto from = parsetenths(r.from), to = parsetenths(r.to);
        if (!from || !to) {
            pub.notifier->showmessage(averageboundsfault(r.from, r.to));
            return false;
        }
        c.from[static_cast<std::size_t>(i)] = *from;
        c.to[static_cast<std::size_t>(i)] = *to;
    }
    if (!rc.read(c.rcfrom, c.rcto, *pub.notifier))
        return false;
    if (pub.fmax > tfzh_result::capacity || pub.zcount + 1 >= dm_fieldcount) {
        pub.notifier->showmessage("蓝号的范围超出了过滤结果能容纳的100个号码");
        return false;
    }

    // The history as the formulas would read it from the candidate draw.
    c.fcol = pub.zcount + 1;
    const t_s_dm& dm = pub.workdm;
    const int32_t n = dm.recordcount();
    const auto spec = [&](int32_t r) { return dm.record(r).fields[c.fcol]; };
    c.last = n > 0 ? spec(n) : 0;
    // A number never drawn has been missing for every draw.
    c.omission.assign(static_cast<std::size_t>(std::max(pub.fmax, 0) + 1), -1);
    for (int32_t r = n; r >= 1; --r) {
        const int32_t v = spec(r);
        if (v >= 0 && v <= pub.fmax && c.omission[static_cast<std::size_t>(v)] < 0)
            c.omission[static_cast<std::size_t>(v)] = n - r;
    }
    std::replace(c.omission.begin(), c.omission.end(), -1, n);
    for (int32_t i = lh_firstaverage; i < lh_rowcount; ++i)
        for (int32_t j = 0; j < lh_rows[static_cast<std::size_t>(i)].k - 1 && n - j >= 1; ++j)
            c.sums[static_cast<std::size_t>(i)] += spec(n - j);
    for (int32_t i = lh_firstlist; i < lh_firstaverage; ++i)
        if (!rows[static_cast<std::size_t>(i)].values.empty())
            c.lists[static_cast<std::size_t>(i)].emplace(rows[static_cast<std::size_t>(i)].values);

    std::vector<int32_t> kept;
    std::string error;
    try {
        const ttempdraw draw(pub.workdm, qh_predict);
        for (int32_t j = 1; j <= pub.zcount; ++j)
            pub.workdm.editrecord(n + 1).fields[j] = j;
        for (int32_t s = 1; s <= pub.fmax; ++s)
            if (test(c, s))
                kept.push_back(s);
    } catch (const ezizerror& e) {
        error = e.what();
    }
    // The run's forecast row went again as by 清除预测区, which tells the analysis pages.
    if (page.views)
        page.views->notifyviews();
    if (!error.empty()) {
        pub.notifier->showmessage(error);
        return false;
    }

    lb_bluefilter.clear();
    pub.fq_result_count = 0;
    for (const int32_t s : kept) {
        lb_bluefilter.push_back(inttostr2(s));
        pub.fq_result.row(++pub.fq_result_count) = {static_cast<uint8_t>(s), 0};
    }
    l_lhgl_tzresult = "过滤结果：共" + std::to_string(pub.fq_result_count) + "个";
    return true;
}

void tbluefilter::handresult(const std::vector<int32_t>& numbers)
{
    lb_bluefilter.clear();
    pub.fq_result_count = 0;
    for (const int32_t n : numbers) {
        if (n < 0 || n > 255 || pub.fq_result_count >= tfzh_result::capacity)
            continue; // no special number of any kind; the table ends at its capacity
        lb_bluefilter.push_back(inttostr2(n));
        pub.fq_result.row(++pub.fq_result_count) = {static_cast<uint8_t>(n), 0};
    }
}

void tbluefilter::resetlhgl()
{
    rc.on = false;
    for (int32_t i = 0; i < lh_rowcount; ++i)
        tick(i, false);
    pub.lhselfzb_count = 0;
    page.lb_lhgl_selfzb.clear();
}

void tbluefilter::b_lhgl_resetclick()
{
    resetlhgl();
    pub.fq_result_count = 0;
    lb_bluefilter.clear();
}

void tbluefilter::plainlines()
{
    lb_bluefilter.clear();
    for (int32_t r = 1; r <= pub.fq_result_count; ++r)
        lb_bluefilter.push_back(std::to_string(pub.fq_result.row(r)[0]));
}

bool tbluefilter::addspec(const std::string& text)
{
    const std::optional<int32_t> v = textint(text);
    if (!v) {
        pub.notifier->showmessage(notintmsg(trim(text)));
        return false;
    }
    if (*v < 0 || *v > 255) {
        pub.notifier->showmessage("请输入0到255之间的号码");
        return false;
    }
    if (pub.fq_result_count >= tfzh_result::capacity) {
        pub.notifier->showmessage("过滤结果最多只能有100个号码");
        return false;
    }
    pub.fq_result.row(++pub.fq_result_count) = {static_cast<uint8_t>(*v), 0};
    plainlines();
    return true;
}

bool tbluefilter::deletespec(int32_t line)
{
    if (line < 0 || line >= pub.fq_result_count) {
        pub.notifier->showmessage("请先在上边的列表中选择一组需要删除的号码");
        return false;
    }
    for (int32_t r = line + 1; r < pub.fq_result_count; ++r)
        pub.fq_result.row(r) = pub.fq_result.row(r + 1);
    pub.fq_result.row(pub.fq_result_count--) = {};
    plainlines();
    return true;
}

bool tbluefilter::addpredict(int32_t line)
{
    const std::optional<int32_t> s =
        line >= 0 && line < static_cast<int32_t>(lb_bluefilter.size()) ? textint(lb_bluefilter[static_cast<std::size_t>(line)]) : std::nullopt;
    if (!s) {
        pub.notifier->showmessage("请先在上边的列表中选择一组号码");
        return false;
    }
    std::vector<int32_t> numbers;
    for (int32_t j = 1; j <= pub.zcount; ++j)
        numbers.push_back(j);
    numbers.push_back(*s);
    setforecastrow(pub, numbers);
    return true;
}

void tbluefilter::clearpredict()
{
    removeforecastrow(pub);
}
