#pragma once
// The candidate enumerations of the group filter and its random picks. An enumeration can
// start at any position of its order, so that a run can cut it into chunks for threads
// and still deliver the groups in the one order of the page.
#include "u_public.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The k-subsets of a list of numbers, include before exclude: with an ascending list,
// lexicographic order of ascending groups.
class tcombcursor {
public:
    tcombcursor(std::span<const int32_t> entries, int32_t k);
    // How many groups; 0 when k is below 1, above 10 or above the entries.
    int64_t total() const { return total_; }
    // Moves to group index (0-based, below total).
    void seek(int64_t index);
    void next(); // past the last group: stays there
    // The k numbers of the current group, in the order the entries give them.
    const uint8_t* group() const { return group_.data(); }

    // Where in the entries each number of the current group stands.
    const std::array<int32_t, 10>& places() const { return pos_; }

private:
    std::vector<uint8_t> entries_;
    int32_t k_;
    int64_t total_ = 0;
    std::array<int32_t, 10> pos_{};
    std::array<uint8_t, 10> group_{};
};

// Every filling of k positions with the numbers lo..hi, position 1 outermost, numbers
// ascending: an odometer over (hi - lo + 1)^k fillings.
class tfillcursor {
public:
    tfillcursor(int32_t lo, int32_t hi, int32_t k);
    int64_t total() const { return total_; }
    void seek(int64_t index);
    void next();
    const uint8_t* group() const { return group_.data(); }
    // No number twice in the filling.
    bool distinct() const;

private:
    int32_t lo_, hi_, k_;
    int64_t total_ = 0;
    std::array<uint8_t, 10> group_{};
};

// The candidates of the page's play way: sets over the selectable entries of zselnums
// (b_permstyle 1), else ordered groups of 1 to 5 positions over zmin..zmax.
struct tzhspace {
    bool sets = true;
    std::vector<int32_t> entries; // sets: the entries that are selectable
    int32_t k = 0, lo = 0, hi = 0;
    int64_t total = 0;
};
// The candidate space of genzh; zsel[c] tells whether an entry c is selectable.
template <class Flags>
tzhspace genzhspace(const tpublic& pub, std::span<const int32_t> zselnums, const Flags& zsel);
// Why the play way's candidates cannot be enumerated at all (ordered groups of more than five
// positions); empty when they can. A run then says so instead
// of reporting no groups.
std::string genzhrefusal(const tpublic& pub);
// The space countcondzh walks: sets of start+1..end for lotto kinds, fillings with
// repetition of 1 to 7 positions over zmin..zmax for digit kinds.
tzhspace countzhspace(const tpublic& pub, int32_t start, int32_t end);

// Walks the groups index first..last-1 of a space: visit(group) for every candidate (an
// ordered filling only when it holds no number twice; a set sorted ascending).
template <class Visit>
void walkspace(const tzhspace& space, bool distinctonly, int64_t first, int64_t last, Visit visit);
// Whether walkruns can walk a space: sets of two numbers or more over strictly ascending
// entries below 64.
[[nodiscard]] bool runwalkable(const tzhspace& space);
// A run of groups that share all numbers but the last.
struct tzhrun {
    uint8_t* g = nullptr; // ten bytes, zero past k - 1: the numbers before the last
    uint64_t lasts = 0;   // the last numbers, as bits
    int32_t same = 0;     // how many of g's numbers are those of the run before (0 for the first)
    std::array<uint64_t, 2> words{}; // g's bytes as little-endian words
};
// The same walk by runs: visit(const tzhrun&).
template <class Visit>
void walkruns(const tzhspace& space, int64_t first, int64_t last, Visit visit);

// 机选组号: zh_result becomes k unfiltered groups of zcount numbers, each the last zcount of
// a shuffle of zmin..zmax that continues from the last one; sorted when the kind keeps its
// numbers sorted.
void jxzhgroups(tpublic& pub, int32_t k);
// 过滤后机选: shuffles the number bytes of zh_result rows 1..count, then keeps at most k.
void jxafterfilter(tpublic& pub, int32_t k);

// ---- templates

template <class Flags>
tzhspace genzhspace(const tpublic& pub, std::span<const int32_t> zselnums, const Flags& zsel)
{
    tzhspace s;
    s.k = pub.zcount;
    s.sets = pub.cpdatainfo.cp[pub.cur_cpindex].b_permstyle == 1;
    if (s.sets) {
        for (const int32_t c : zselnums)
            if (c >= 0 && c < static_cast<int32_t>(zsel.size()) && zsel[static_cast<std::size_t>(c)])
                s.entries.push_back(c);
        s.total = tcombcursor(s.entries, s.k).total();
    } else {
        s.lo = pub.zmin;
        s.hi = pub.zmax;
        s.total = s.k >= 1 && s.k <= 5 ? tfillcursor(s.lo, s.hi, s.k).total() : 0;
    }
    return s;
}

template <class Visit>
void walkspace(const tzhspace& space, bool distinctonly, int64_t first, int64_t last, Visit visit)
{
    if (first >= last)
        return;
    if (space.sets) {
        tcombcursor cur(space.entries, space.k);
        cur.seek(first);
        if (std::is_sorted(space.entries.begin(), space.entries.end())) {
            for (int64_t i = first; i < last; ++i, cur.next())
                visit(cur.group()); // the groups come sorted
            return;
        }
        std::array<uint8_t, 10> g{};
        for (int64_t i = first; i < last; ++i, cur.next()) {
            std::copy(cur.group(), cur.group() + space.k, g.begin());
            if (!std::is_sorted(g.begin(), g.begin() + space.k))
                std::sort(g.begin(), g.begin() + space.k);
            visit(g.data());
        }
        return;
    }
    tfillcursor cur(space.lo, space.hi, space.k);
    cur.seek(first);
    for (int64_t i = first; i < last; ++i, cur.next())
        if (!distinctonly || cur.distinct())
            visit(cur.group());
}

template <class Visit>
void walkruns(const tzhspace& space, int64_t first, int64_t last, Visit visit)
{
    if (first >= last)
        return;
    const auto& entries = space.entries;
    const auto a = static_cast<int32_t>(entries.size());
    const int32_t k = space.k;
    // above[p]: the entries from p on, as bits
    std::array<uint64_t, 65> above{};
    for (int32_t p = a; p-- > 0;)
        above[static_cast<std::size_t>(p)] = above[static_cast<std::size_t>(p) + 1] | uint64_t{1} << entries[static_cast<std::size_t>(p)];
    tcombcursor cur(entries, k);
    cur.seek(first);
    std::array<int32_t, 10> pos = cur.places();
    std::array<uint8_t, 10> g{};
    tzhrun run;
    run.g = g.data();
    // place j of the group changes to v, in g and in the words
    const auto put = [&](int32_t j, uint8_t v) {
        g[static_cast<std::size_t>(j)] = v;
        uint64_t& word = run.words[static_cast<std::size_t>(j / 8)];
        const int32_t shift = 8 * (j % 8);
        word = (word & ~(uint64_t{0xff} << shift)) | uint64_t{v} << shift;
    };
    for (int32_t j = 0; j < k - 1; ++j)
        put(j, cur.group()[j]);
    for (int64_t left = last - first;;) {
        const int32_t p = pos[static_cast<std::size_t>(k - 1)];
        const auto n = static_cast<int32_t>(std::min<int64_t>(a - p, left));
        run.lasts = above[static_cast<std::size_t>(p)] & ~above[static_cast<std::size_t>(p + n)];
        visit(static_cast<const tzhrun&>(run));
        left -= n;
        if (left == 0)
            return;
        // The next prefix: the last of its places that can still move moves on.
        int32_t i = k - 2;
        while (pos[static_cast<std::size_t>(i)] == a - k + i)
            --i;
        ++pos[static_cast<std::size_t>(i)];
        run.same = i;
        for (int32_t j = i; j < k; ++j) {
            if (j > i)
                pos[static_cast<std::size_t>(j)] = pos[static_cast<std::size_t>(j - 1)] + 1;
            if (j < k - 1)
                put(j, static_cast<uint8_t>(entries[static_cast<std::size_t>(pos[static_cast<std::size_t>(j)])]));
        }
    }
}
