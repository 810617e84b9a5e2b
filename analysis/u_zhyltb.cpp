#include "u_zhyltb.h"

#include "u_drawentry.h"
#include "u_numlist.h"
#include "u_text.h"
#include "u_zones.h"

#include <algorithm>
#include <iterator>

std::string zhyltb_sortcaption(int index)
{
    static constexpr const char* fixed[] = {"常规顺序", "按质合", "按奇偶"};
    return index < 3 ? fixed[index] : "按除" + std::to_string(index) + "余数";
}

std::optional<int32_t> zhyltb_fqcount(std::string_view text, std::string& message)
{
    const std::optional<int32_t> n = textint(text);
    if (n && *n >= 1 && *n <= zhyltb_fqmax)
        return n;
    message = notintmsg(text);
    return std::nullopt;
}

namespace {

// Zone of number v when 1..zmax is cut into fq zones, the last zmax mod fq one wider.
int32_t zoneof(int32_t v, int32_t fq, int32_t zmax)
{
    int32_t bound = 0;
    for (int32_t k = 1; k <= fq; ++k) {
        bound += zmax / fq + (fq - k < zmax % fq ? 1 : 0);
        if (bound >= v)
            return k;
    }
    return fq;
}

void orderandbands(tpublic& pub, const tzhyltb_set& set, tzhyltb& t)
{
    tzones& zones = pub.zones;
    buildhmgroups(zones, static_cast<uint8_t>(set.sortmode), pub.zmin, pub.zmax);
    t.order.assign(std::size_t(t.n) + 1, 0);
    t.band.assign(std::size_t(t.n) + 1, 0);
    int32_t group = 1;
    for (int32_t c = 1; c <= t.n; ++c) {
        t.order[c] = gethmgroupnum(zones, c);
        while (group < zones.hmgroups_count && c > zones.hmgroups_cum[group])
            ++group;
        t.band[c] = set.sortmode == 0 ? zoneof(pub.zmin + c - 1, std::max(set.fq, 1), pub.zmax) : group;
    }
}

} // namespace

void fill_zhyltb(tpublic& pub, const tzhyltb_set& set, tzhyltb& t)
{
    pub.ylfbd_owner = 0;
    t.n = std::max(pub.zmax - pub.zmin + 1, 0);
    orderandbands(pub, set, t);
    t.rows = std::max(set.to - set.from + 1, 0);
    t.records.assign(std::size_t(t.rows) + 1, 0);
    t.cells.assign(std::size_t(t.rows) * t.n, 0);
    t.stats.assign(std::size_t(t.n) + 1, tzhyltb_stat{});
    t.current.assign(std::size_t(t.n) + 1, 0);

    // Column of each number, and the running omission of each column (0 = drawn).
    std::vector<int32_t> columnof(std::size_t(std::max(pub.zmax, 0)) + 1, 0);
    for (int32_t c = 1; c <= t.n; ++c)
        if (t.order[c] >= 0 && t.order[c] <= pub.zmax)
            columnof[t.order[c]] = c;
    std::vector<int32_t> running(std::size_t(t.n) + 1, 0);
    std::vector<uint8_t> drawn(std::size_t(t.n) + 1, 0);
    const int32_t zcount = std::clamp(pub.zcount, 0, dm_fieldcount - 1);

    for (int32_t r = 1; r <= t.rows; ++r) {
        const int32_t rec = set.from + r - 1;
        t.records[r] = rec;
        const tdraw_rec& d = pub.workdm.record(rec);
        std::fill(drawn.begin(), drawn.end(), 0);
        for (int32_t i = 1; i <= zcount; ++i)
            if (const int32_t v = d.fields[i]; v >= pub.zmin && v <= pub.zmax && columnof[v] > 0)
                drawn[columnof[v]] = 1;
        int32_t* row = t.cells.data() + std::size_t(r - 1) * t.n;
        for (int32_t c = 1; c <= t.n; ++c) {
            if (drawn[c]) {
                tzhyltb_stat& s = t.stats[c];
                ++s.cs;
                if (r > 1) {
                    // The omission it had in the row before: 0 when drawn there too.
                    const int32_t o = running[c];
                    s.sumyl += o;
                    s.maxyl = std::max(s.maxyl, o);
                    s.lastyl = o;
                }
                running[c] = 0;
            } else {
                ++running[c];
            }
            row[c - 1] = running[c];
        }
    }
    for (int32_t c = 1; c <= t.n; ++c) {
        tzhyltb_stat& s = t.stats[c];
        if (s.maxyl == -1) {
            s.maxyl = t.rows;
            s.sumyl = 0;
            s.lastyl = 0;
        }
        if (s.cs > 0)
            s.sumyl /= s.cs;
        t.current[c] = t.rows > 0 ? running[c] : 0;
    }
}

std::string zhyltb_issuetext(int32_t issue)
{
    return issue == qh_predict ? "预测区" : std::to_string(issue);
}

std::string zhyltb_drawtext(const tpublic& pub, int32_t record)
{
    std::string text;
    const tdraw_rec& d = pub.workdm.record(record);
    for (int32_t i = 1; i <= std::clamp(pub.zcount, 0, dm_fieldcount - 1); ++i)
        text += inttostr2(d.fields[i]) + " ";
    return text;
}

int zhyltb_specshowitem(std::string_view text)
{
    const auto at = std::find(std::begin(zhyltb_specshow), std::end(zhyltb_specshow), text);
    return at == std::end(zhyltb_specshow) ? -1 : int(at - std::begin(zhyltb_specshow));
}

bool zhyltb_admits(int specshow, int32_t v)
{
    switch (specshow) {
    case 0:
        return true;
    case 1:
        return v % 2 != 0;
    case 2:
        return v % 2 == 0;
    case 3:
        return iszs(v);
    case 4:
        return !iszs(v);
    case 5:
    case 6:
    case 7:
        return v % 3 == specshow - 5;
    }
    return false;
}
