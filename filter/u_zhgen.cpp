#include "u_zhgen.h"

#include "u_errors.h"

#include <limits>
#include <random>

namespace {

constexpr int32_t maxk = 10;

// C(n, k) for n up to 64, k up to 10; ample for 49 numbers.
int64_t binomial(int32_t n, int32_t k)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    int64_t r = 1;
    for (int32_t i = 1; i <= k; ++i)
        r = r * (n - k + i) / i; // exact: r is C(n - k + i, i) after each step
    return r;
}

int32_t randomint(tpublic& pub, int32_t n)
{
    return std::uniform_int_distribution<int32_t>(0, n - 1)(pub.randomgen);
}

} // namespace

tcombcursor::tcombcursor(std::span<const int32_t> entries, int32_t k) : k_(k)
{
    for (const int32_t c : entries)
        entries_.push_back(static_cast<uint8_t>(c));
    if (k >= 1 && k <= maxk && entries.size() <= 64)
        total_ = binomial(static_cast<int32_t>(entries_.size()), k);
    if (total_ > 0)
        seek(0);
}

bool runwalkable(const tzhspace& space)
{
    if (!space.sets || space.k < 2 || space.entries.empty() || space.entries.back() >= 64)
        return false;
    for (std::size_t i = 0; i < space.entries.size(); ++i)
        if (space.entries[i] < 0 || (i > 0 && space.entries[i] <= space.entries[i - 1]))
            return false;
    return true;
}

void tcombcursor::seek(int64_t index)
{
    // Unranking: at each place skip the blocks of groups that start with an earlier entry.
    const auto a = static_cast<int32_t>(entries_.size());
    int32_t p = 0;
    for (int32_t i = 0; i < k_; ++i) {
        for (;; ++p) {
            const int64_t block = binomial(a - p - 1, k_ - i - 1);
            if (index < block)
                break;
            index -= block;
        }
        pos_[static_cast<std::size_t>(i)] = p;
        group_[static_cast<std::size_t>(i)] = entries_[static_cast<std::size_t>(p)];
        ++p;
    }
}

void tcombcursor::next()
{
    const auto a = static_cast<int32_t>(entries_.size());
    int32_t i = k_ - 1;
    while (i >= 0 && pos_[static_cast<std::size_t>(i)] == a - k_ + i)
        --i;
    if (i < 0)
        return;
    ++pos_[static_cast<std::size_t>(i)];
    for (int32_t j = i; j < k_; ++j) {
        if (j > i)
            pos_[static_cast<std::size_t>(j)] = pos_[static_cast<std::size_t>(j - 1)] + 1;
        group_[static_cast<std::size_t>(j)] = entries_[static_cast<std::size_t>(pos_[static_cast<std::size_t>(j)])];
    }
}

tfillcursor::tfillcursor(int32_t lo, int32_t hi, int32_t k) : lo_(lo), hi_(hi), k_(k)
{
    if (k < 1 || k > maxk || hi < lo || lo < 0 || hi > 255)
        return;
    total_ = 1;
    for (int32_t i = 0; i < k; ++i)
        total_ *= hi - lo + 1;
    seek(0);
}

void tfillcursor::seek(int64_t index)
{
    const int64_t base = hi_ - lo_ + 1;
    for (int32_t i = k_ - 1; i >= 0; --i) {
        group_[static_cast<std::size_t>(i)] = static_cast<uint8_t>(lo_ + index % base);
        index /= base;
    }
}

void tfillcursor::next()
{
    for (int32_t i = k_ - 1; i >= 0; --i) {
        uint8_t& c = group_[static_cast<std::size_t>(i)];
        if (c < hi_) {
            ++c;
            return;
        }
        c = static_cast<uint8_t>(lo_);
    }
}

bool tfillcursor::distinct() const
{
    uint64_t seen = 0;
    for (int32_t i = 0; i < k_; ++i) {
        const uint64_t bit = uint64_t{1} << (group_[static_cast<std::size_t>(i)] & 63);
        if (seen & bit)
            return false;
        seen |= bit;
    }
    return true;
}

std::string genzhrefusal(const tpublic& pub)
{
    const int32_t k = pub.zcount;
    if (pub.cpdatainfo.cp[pub.cur_cpindex].b_permstyle == 1 || (k >= 1 && k <= 5))
        return {};
    return "开奖号码按实际顺序排列（单选排列方式）时，超强组号只能生成1到5个位置的组号，当前玩法有" + std::to_string(k) +
           "个位置，无法生成投注。请在“排列方式”中改为组选排列方式（从小到大排列），或选用不超过5个位置的玩法。";
}

tzhspace countzhspace(const tpublic& pub, int32_t start, int32_t end)
{
    tzhspace s;
    s.k = pub.zcount;
    s.sets = pub.cpstylelist[pub.cur_cpindex].ltorsz == 1;
    if (s.sets) {
        for (int32_t c = std::max(start + 1, 0); c <= std::min(end, 63); ++c)
            s.entries.push_back(c);
        s.total = tcombcursor(s.entries, s.k).total();
    } else {
        s.lo = pub.zmin;
        s.hi = pub.zmax;
        s.total = s.k >= 1 && s.k <= 7 ? tfillcursor(s.lo, s.hi, s.k).total() : 0;
    }
    return s;
}

void jxzhgroups(tpublic& pub, int32_t k)
{
    const int32_t z = pub.zcount;
    if (k < 0 || k > tzh_result::capacity || z < 0 || z >= tzh_result::rowsize || pub.zmin < 0 || pub.zmax > 255)
        throw erangeerror();
    std::vector<uint8_t> pick;
    for (int32_t c = pub.zmin; c <= pub.zmax; ++c)
        pick.push_back(static_cast<uint8_t>(c));
    const auto n = static_cast<int32_t>(pick.size());
    const bool sorted = pub.cpdatainfo.cp[pub.cur_cpindex].b_permstyle == 1;
    for (int32_t r = 1; r <= k; ++r) {
        for (int32_t j = 0; j < n; ++j)
            std::swap(pick[static_cast<std::size_t>(j)], pick[static_cast<std::size_t>(randomint(pub, n))]);
        tzh_result_item& row = pub.zh_result->row(r);
        row.fill(0);
        const int32_t taken = std::min(z, n);
        std::copy(pick.end() - taken, pick.end(), row.begin());
        if (sorted)
            std::sort(row.begin(), row.begin() + taken);
    }
    pub.zh_result_count = k;
}

void jxafterfilter(tpublic& pub, int32_t k)
{
    const int32_t count = pub.zh_result_count;
    const int32_t z = std::clamp(pub.zcount, 0, tzh_result::rowsize);
    for (int32_t i = 1; i <= count; ++i) {
        tzh_result_item& a = pub.zh_result->row(i);
        tzh_result_item& b = pub.zh_result->row(randomint(pub, count) + 1);
        std::swap_ranges(a.begin(), a.begin() + z, b.begin());
    }
    if (k < count)
        pub.zh_result_count = std::max(k, 0);
}
