#include "u_zhcheck.h"

#include "u_errors.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

tvalueset::tvalueset(std::span<const int32_t> values)
{
    if (values.empty())
        return;
    empty_ = false;
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    lo_ = *lo;
    hi_ = *hi;
    const int64_t range = int64_t{*hi} - lo_ + 1;
    if (range > maxbits) {
        sorted_.assign(values.begin(), values.end());
        std::sort(sorted_.begin(), sorted_.end());
        return;
    }
    bits_.assign(static_cast<std::size_t>((range + 63) / 64), 0);
    for (const int32_t v : values) {
        const auto i = static_cast<uint64_t>(v - lo_);
        bits_[i / 64] |= uint64_t{1} << (i % 64);
    }
}

bool tvalueset::containssorted(int32_t v) const
{
    return std::binary_search(sorted_.begin(), sorted_.end(), v);
}

thitrow::thitrow(const tselfcond_item& row)
    : tolerance(row.tolerance != 0), distinct(row.isdistinct())
{
    for (int32_t i = 0; i < std::min<int32_t>(row.n, selfcond_maxnums); ++i) {
        const uint8_t c = row.numbers[static_cast<std::size_t>(i)];
        if (c >= 64)
            continue; // no group holds it
        if (mult[c]++ > 0)
            once = false;
        mask |= uint64_t{1} << c;
    }
    for (const int32_t h : row.hits)
        if (h >= 0 && h < 512)
            hits.set(static_cast<std::size_t>(h));
}

int32_t numberhits(const thitrow& row, const uint8_t* group, int32_t k)
{
    int32_t hits = 0;
    for (int32_t j = 0; j < k; ++j)
        hits += group[j] < 64 ? row.mult[group[j]] : 0;
    return hits;
}

int32_t tailhits(const thitrow& row, const uint8_t* group, int32_t k)
{
    if (row.distinct) {
        uint64_t tails = 0;
        for (int32_t j = 0; j < k; ++j)
            tails |= uint64_t{1} << (group[j] % 10);
        return std::popcount(tails & row.mask);
    }
    int32_t hits = 0;
    for (int32_t j = 0; j < k; ++j)
        hits += row.mult[group[j] % 10];
    return hits;
}

bool equaldistance(const uint8_t* group, int32_t k)
{
    if (k < 3)
        return false;
    const int32_t d = group[1] - group[0];
    for (int32_t j = 2; j < k; ++j)
        if (group[j] - group[j - 1] != d)
            return false;
    return true;
}

bool specialruns(const uint8_t* g, int32_t k)
{
    // Each test only where every position it names exists (p1 = g[0]).
    const auto dist = [g](int a, int b) { return std::abs(g[b - 1] - g[a - 1]); };
    if (k >= 6 && dist(1, 3) == 2 && dist(4, 6) == 2)
        return true; // 两组三连号
    if (k >= 6 && dist(1, 2) == 1 && dist(3, 4) == 1 && dist(5, 6) == 1)
        return true; // 三组二连号
    return (k >= 4 && dist(1, 4) == 3) || (k >= 5 && dist(2, 5) == 3) || (k >= 6 && dist(3, 6) == 3); // 四连号以上
}

uint64_t groupmask(const uint8_t* group, int32_t k)
{
    uint64_t mask = 0;
    for (int32_t j = 0; j < k; ++j) {
        if (group[j] >= 64)
            return 0;
        mask |= uint64_t{1} << group[j];
    }
    return mask;
}

uint64_t repeatkey(const uint8_t* group, int32_t k)
{
    std::array<uint8_t, 10> sorted{};
    const auto n = static_cast<std::size_t>(std::clamp(k, 0, 10));
    std::copy_n(group, n, sorted.begin());
    std::sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(n));
    uint64_t key = uint64_t{1} << 63;
    for (std::size_t j = 0; j < n; ++j)
        key |= uint64_t{sorted[j] & 63u} << (6 * j);
    return key;
}

uint64_t historykey(const uint8_t* group, int32_t k)
{
    const uint64_t mask = groupmask(group, k);
    return std::popcount(mask) == k ? mask : repeatkey(group, k);
}

tzhcheckdata::tzhcheckdata(const tzhpage& page, const tpublic& pub)
    : zcount(pub.zcount), zmin(pub.zmin), zmax(pub.zmax), dmcount(page.dmcount),
      notequaldist(page.cb_notequaldist), specnext(page.cb_specnext), rcnumlimit(page.cb_rcnumlimit),
      rc_from(page.rc_from), rc_to(page.rc_to), history(page.cb_nothistory ? &page.history : nullptr)
{
    if (zcount < 0 || zcount >= tzh_result::rowsize || zmin < 0 || zmax > zh_maxnum)
        throw erangeerror();
    for (int32_t c = zmin; c <= zmax; ++c) {
        if (page.zsel[static_cast<std::size_t>(c)])
            selmask |= uint64_t{1} << c;
        if (page.zdm[static_cast<std::size_t>(c)])
            dmmask |= uint64_t{1} << c;
    }
    for (int32_t r = 1; r <= pub.selfcond_count; ++r)
        numrows.emplace_back(pub.selfcond_list[static_cast<std::size_t>(r)]);
    for (int32_t r = 1; r <= pub.selfcond_ws_count; ++r)
        tailrows.emplace_back(pub.selfcond_ws_list[static_cast<std::size_t>(r)]);
    const auto zbrows = [](const tselfzb& table, int32_t count, std::vector<tzbrow>& out) {
        for (int32_t r = 1; r <= count; ++r) {
            const tselfzbnode& row = table[static_cast<std::size_t>(r)];
            out.push_back({tvalueset(row.values), row.tolerance != 0});
        }
    };
    zbrows(pub.regularzb_list, pub.regularzb_count, regular);
    zbrows(pub.selfzb_list, pub.selfzb_count, self);
    for (int32_t i = 0; i < page.tfuncpart_collect_count; ++i)
        advtolerance.push_back(page.tfuncpart_collect[static_cast<std::size_t>(i)].tolerance != 0);
}

std::string tzhcheck::compile(const tzhpage& page)
{
    const tpublic& tables = page.pub;
    const auto tree = [this](const std::string& code) { return eval_.mycompiler.compile(code); };
    regular_.clear();
    self_.clear();
    adv_.clear();
    for (int32_t r = 1; r <= tables.regularzb_count; ++r) {
        regular_.push_back(tree(tables.regularzb_list[static_cast<std::size_t>(r)].code));
        if (!regular_.back())
            return "选中的第" + std::to_string(r) + "条指标你无权限使用，或者指标有误,请修正好";
    }
    for (int32_t r = 1; r <= tables.selfzb_count; ++r) {
        self_.push_back(tree(tables.selfzb_list[static_cast<std::size_t>(r)].code));
        if (!self_.back())
            return "第" + std::to_string(r) + "条自定义指标有误,请修正好";
    }
    for (int32_t i = 0; i < page.tfuncpart_collect_count; ++i) {
        const tfuncpart_collect_data& c = page.tfuncpart_collect[static_cast<std::size_t>(i)];
        adv_.push_back(tree(c.formula));
        if (!adv_.back()) {
            const bool known = c.row >= 0 && c.row < funcpart_rows;
            const std::string kind = known ? page.tfuncpart[static_cast<std::size_t>(c.row)].kind : std::string();
            return "第" + std::to_string(c.row + 1) + "个高级条件<" + kind + ">条件设置有误或者条件为空,请修正好再过滤！";
        }
    }
    return {};
}

bool tzhcheck::covers(const tzhcheckdata& d) const
{
    return d.regular.size() <= regular_.size() && d.self.size() <= self_.size() && d.advtolerance.size() <= adv_.size();
}

void tzhcheck::needtrees(const tzhcheckdata& d) const
{
    if (!covers(d))
        throw erangeerror("过滤条件在编译后被改动，请重新过滤。");
}

template <class F>
bool tzhcheck::oncandidate(const tzhcheckdata& d, const uint8_t* group, F evaluate) const
{
    // The candidate stands as the last working draw while the trees read it; it goes again
    // on every way out, and the cursor with it.
    t_s_dm& dm = eval_.workdm;
    const tcursorguard cursor(dm);
    struct tremove {
        t_s_dm& dm;
        int32_t count;
        ~tremove() { dm.setrecordcount(count); }
    } const remove{dm, dm.recordcount()};
    dm.append();
    tdraw_rec& rec = dm.editrecord(dm.recno());
    rec.fields[0] = qh_candidate;
    for (int32_t j = 0; j < d.zcount; ++j)
        rec.fields[j + 1] = group[j];
    return evaluate();
}

const tbtreenode* tzhcheck::tree(tzhtable table, std::size_t i) const
{
    const std::vector<tnodeptr>& trees = table == tzhtable::regular ? regular_ : table == tzhtable::self ? self_ : adv_;
    return i < trees.size() ? trees[i].get() : nullptr;
}

bool tzhcheck::checkcond(const tzhcheckdata& d, int32_t a, const uint8_t* g) const
{
    const int32_t k = d.zcount;
    auto index = static_cast<std::size_t>(a - 1);
    if (a < 1)
        return true;
    needtrees(d);
    const auto passes = [&](const tbtreenode& tree, const tvalueset& values) {
        return oncandidate(d, g, [&] {
            const int32_t v = tree.evaluate();
            return values.empty() || values.contains(v);
        });
    };
    if (index < d.regular.size())
        return passes(*regular_[index], d.regular[index].values);
    index -= d.regular.size();
    if (index < d.self.size())
        return passes(*self_[index], d.self[index].values);
    index -= d.self.size();
    if (index < d.numrows.size())
        return d.numrows[index].accepts(numberhits(d.numrows[index], g, k));
    index -= d.numrows.size();
    if (index < d.tailrows.size())
        return d.tailrows[index].accepts(tailhits(d.tailrows[index], g, k));
    index -= d.tailrows.size();
    if (index < d.advtolerance.size())
        return oncandidate(d, g, [&] { return adv_[index]->evaluate() != 0; });
    return true;
}

void tzhcheck::countfails(const tzhcheckdata& d, const uint8_t* g, std::span<int64_t> fails) const
{
    const int32_t k = d.zcount;
    std::size_t i = 0;
    // Every indicator reads the candidate appended once, as checkcond appends it for each.
    const auto trees = [&](const std::vector<tnodeptr>& tree, const std::vector<tzbrow>& rows) {
        for (std::size_t r = 0; r < rows.size() && i < fails.size(); ++r, ++i) {
            const int32_t v = tree[r]->evaluate();
            if (!rows[r].values.empty() && !rows[r].values.contains(v))
                ++fails[i];
        }
    };
    if (!d.regular.empty() || !d.self.empty()) {
        needtrees(d);
        oncandidate(d, g, [&] {
            trees(regular_, d.regular);
            trees(self_, d.self);
            return true;
        });
    }
    i = d.regular.size() + d.self.size();
    for (const thitrow& row : d.numrows)
        if (i < fails.size())
            fails[i++] += row.accepts(numberhits(row, g, k)) ? 0 : 1;
    for (const thitrow& row : d.tailrows)
        if (i < fails.size())
            fails[i++] += row.accepts(tailhits(row, g, k)) ? 0 : 1;
}
