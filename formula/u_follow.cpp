#include "u_follow.h"

#include "u_basic.h"
#include "u_btree_node.h"
#include "u_errors.h"
#include "u_public.h"

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

namespace {

constexpr int32_t gsfollow_maxvalue = 2000; // values 0..2000 are counted
constexpr int32_t magicvariants = 4;
constexpr int32_t ignored = -1; // a reference position the pattern does not select

using tvaluecounts = std::array<int32_t, gsfollow_maxvalue + 1>;

int32_t maincount(const tpublic& s)
{
    if (s.zcount < 0 || s.zcount >= dm_fieldcount)
        throw erangeerror();
    return s.zcount;
}

// The reference numbers at positions 1..m; ignored where the pattern has no "1".
std::vector<int32_t> referencenumbers(const tdraw_rec& ref, std::string_view pattern, int32_t m)
{
    std::vector<int32_t> numbers(m + 1, ignored);
    for (int32_t i = 1; i <= m; ++i)
        if (static_cast<std::size_t>(i) <= pattern.size() && pattern[i - 1] == '1')
            numbers[i] = ref.fields[i];
    return numbers;
}

bool matchesat(const tdraw_rec& rec, const std::vector<int32_t>& refs, int32_t m)
{
    for (int32_t i = 1; i <= m; ++i)
        if (refs[i] != ignored && rec.fields[i] != refs[i])
            return false;
    return true;
}

// Each position of the draw serves one reference number at most, so a number the
// reference holds twice must be drawn twice.
bool matchesanywhere(const tdraw_rec& rec, const std::vector<int32_t>& refs, int32_t m)
{
    std::array<bool, dm_fieldcount> used{};
    for (int32_t i = 1; i <= m; ++i) {
        if (refs[i] == ignored)
            continue;
        int32_t j = 1;
        while (j <= m && (used[j] || rec.fields[j] != refs[i]))
            ++j;
        if (j > m)
            return false;
        used[j] = true;
    }
    return true;
}

void countnumbers(const tdraw_rec& rec, int32_t m, tfollowranks& counts)
{
    for (int32_t i = 1; i <= m; ++i) {
        const int32_t n = rec.fields[i];
        if (n < 0 || n > follow_maxnumber)
            throw erangeerror();
        ++counts[n];
    }
}

// order[first + k - 1] := first + (origin of the k-th item) - 1 after a stable sort of the
// counts of first..last, so equal counts keep ascending order.
template <class Counts>
void rankbycount(Counts& order, const Counts& counts, int32_t first, int32_t last, bool descending)
{
    tsortseqlist list;
    for (int32_t v = first; v <= last; ++v)
        list.add(static_cast<float>(counts[v]));
    list.sort(descending);
    for (int32_t k = 1; k <= list.count(); ++k)
        order[first + k - 1] = first + list.get(k).seq - 1;
}

tnodeptr compileorfail(const tpublic& s, std::string_view text)
{
    tnodeptr root = s.mycompiler.compile(text);
    if (!root)
        throw ezizerror("公式有误:" + std::string(text));
    return root;
}

void checkvalue(int32_t v)
{
    if (v < 0 || v > gsfollow_maxvalue)
        throw erangeerror();
}

// The formula at every draw before the target: each is a candidate match, and the follow
// draws all lie there too, so one evaluation per draw serves the whole scan.
std::vector<int32_t> valuesbefore(t_s_dm& dm, int32_t target, const tbtreenode& gs)
{
    std::vector<int32_t> values(std::max(target, 1));
    for (int32_t r = 1; r < target; ++r) {
        dm.setrecno(r);
        values[r] = gs.evaluate();
    }
    return values;
}

} // namespace

std::vector<int32_t> hmfollowmatches(const tpublic& s, std::string_view pattern, bool anyorder, int32_t maxscan,
                                     int32_t back)
{
    const int32_t m = maincount(s);
    if (s.zmax > follow_maxnumber || (s.zmin < 0 && s.zmin <= s.zmax) || back < 0)
        throw erangeerror();
    const t_s_dm& dm = s.workdm;
    const int32_t ref = dm.recno() - back;
    std::vector<int32_t> matches;
    if (ref < 1)
        return matches;
    const std::vector<int32_t> refs = referencenumbers(dm.record(ref), pattern, m);
    const int32_t lowest = maxscan > 0 ? std::max<int64_t>(1, int64_t(ref) - maxscan) : 1;
    for (int32_t k = ref; k >= lowest; --k) {
        const tdraw_rec& rec = dm.record(k);
        if (anyorder ? matchesanywhere(rec, refs, m) : matchesat(rec, refs, m))
            matches.push_back(k);
    }
    return matches;
}

void hmfollowrank(const tpublic& s, tfollowranks& ranked, const std::vector<int32_t>& matches, int32_t count,
                  int32_t step)
{
    const int32_t m = maincount(s);
    if (s.zmax > follow_maxnumber || (s.zmin < 0 && s.zmin <= s.zmax))
        throw erangeerror();
    const t_s_dm& dm = s.workdm;
    const int32_t target = dm.recno();
    tfollowranks counts = ranked; // ranked changes only when everything succeeded
    std::fill(counts.begin(), counts.begin() + std::max(s.zmax + 1, 0), 0);
    for (const int32_t k : matches) {
        // A step that reaches before the first draw starts there. Counting stops short of
        // the target, also when a long step jumps past it, so a back-test never counts the
        // draws it is testing against.
        const int64_t start = std::max<int64_t>(1, int64_t(k) + step);
        const int64_t stop = std::min<int64_t>(start + std::max(count, 0), target);
        for (int64_t r = start; r < stop; ++r)
            countnumbers(dm.record(static_cast<int32_t>(r)), m, counts);
    }
    const tfollowranks followed = counts;
    rankbycount(counts, followed, s.zmin, s.zmax, true);
    ranked = counts;
}

void tj_hmfollow(tpublic& s, tfollowranks& ranked, std::string_view pattern, bool anyorder,
                 int32_t maxscan, int32_t back, int32_t count, int32_t step)
{
    hmfollowrank(s, ranked, hmfollowmatches(s, pattern, anyorder, maxscan, back), count, step);
}

thmfollowranker::tcounts& thmfollowranker::tstep::byvalue(int32_t v)
{
    if (v >= 0 && v < 64) {
        if (small.empty())
            small.resize(64);
        return small[static_cast<std::size_t>(v)];
    }
    return other[v];
}

void thmfollowranker::addnumbers(tcounts& c, const tdraw_rec& d, int32_t m)
{
    for (int32_t i = 1; i <= m; ++i) {
        const int32_t n = d.fields[i];
        if (n < 0 || n > follow_maxnumber)
            c.bad = true;
        else
            ++c.n[static_cast<std::size_t>(n)];
    }
}

void thmfollowranker::reset()
{
    keys_.clear();
    keyvalues_.clear();
    maskids_.clear();
    keyids_.clear();
    steps_.clear();
}

void thmfollowranker::settarget(const tpublic& s)
{
    const int32_t m = maincount(s);
    if (s.zmax > follow_maxnumber || (s.zmin < 0 && s.zmin <= s.zmax))
        throw erangeerror();
    const int32_t target = s.workdm.recno();
    if (&s != s_ || m != m_ || target < target_)
        reset();
    s_ = &s;
    m_ = m;
    target_ = target;
}

namespace {
// keys_ of a draw whose key is not made yet, and of one whose key came after the first
// pendingkeys: it counts straight through its own numbers.
constexpr int32_t keyunmade = -1;
constexpr int32_t keystraight = -2;

// The distinct numbers among fields 1..last of d, each once (any order).
template <class F>
void eachkeynumber(const tdraw_rec& d, int32_t last, F f)
{
    uint64_t mask = 0;
    for (int32_t i = 1; i <= last; ++i) {
        if (d.fields[i] < 0 || d.fields[i] >= 64) {
            std::vector<int32_t> values(d.fields + 1, d.fields + 1 + last);
            std::sort(values.begin(), values.end());
            values.erase(std::unique(values.begin(), values.end()), values.end());
            for (const int32_t v : values)
                f(v);
            return;
        }
        mask |= uint64_t{1} << d.fields[i];
    }
    for (; mask != 0; mask &= mask - 1)
        f(std::countr_zero(mask));
}
} // namespace

int32_t thmfollowranker::intern(std::vector<int32_t> values)
{
    if (const auto at = keyids_.find(values); at != keyids_.end())
        return at->second;
    if (static_cast<int32_t>(keyvalues_.size()) >= pendingkeys)
        return keystraight;
    const int32_t id = static_cast<int32_t>(keyvalues_.size());
    keyvalues_.push_back(values);
    keyids_.emplace(std::move(values), id);
    return id;
}

// The numbers of draw k that a reference number matches: its first, or all of them. Only
// the first pendingkeys distinct keys are made; a later one is keystraight.
int32_t thmfollowranker::keyof(int32_t k)
{
    if (static_cast<int32_t>(keys_.size()) <= k)
        keys_.resize(static_cast<std::size_t>(k) + 1, keyunmade);
    int32_t& key = keys_[static_cast<std::size_t>(k)];
    if (key != keyunmade)
        return key;
    const tdraw_rec& d = s_->workdm.record(k);
    const int32_t last = anyorder_ ? m_ : 1;
    uint64_t mask = 0;
    bool small = true;
    for (int32_t i = 1; i <= last; ++i) {
        small = small && d.fields[i] >= 0 && d.fields[i] < 64;
        if (small)
            mask |= uint64_t{1} << d.fields[i];
    }
    if (small) {
        if (const auto at = maskids_.find(mask); at != maskids_.end())
            return key = at->second;
        if (static_cast<int32_t>(keyvalues_.size()) >= pendingkeys)
            return key = keystraight;
        const auto id = static_cast<int32_t>(keyvalues_.size());
        maskids_.emplace(mask, id);
        std::vector<int32_t> values;
        eachkeynumber(d, last, [&values](int32_t v) { values.push_back(v); });
        keyvalues_.push_back(std::move(values));
        return key = id;
    }
    std::vector<int32_t> values(d.fields + 1, d.fields + 1 + last);
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return key = intern(std::move(values));
}

std::size_t thmfollowranker::pendingtablesize() const
{
    std::size_t size = 0;
    for (const auto& [step, st] : steps_)
        size = std::max({size, st.pending.size(), st.marked.size()});
    return size;
}

void thmfollowranker::rank(tfollowranks& ranked, int32_t step)
{
    const tpublic& s = *s_;
    const t_s_dm& dm = s.workdm;
    tstep& st = steps_[step];
    // A past draw k counts the draw step after it (the first draw when that lies before
    // it) once both k and that draw lie before the target.
    const int64_t newest = int64_t{target_} - 1 - std::max(step, 0);
    if (m_ > 0) {
        for (int64_t k = int64_t{st.counted} + 1; k <= newest; ++k) {
            const int32_t keyid = keyof(static_cast<int32_t>(k));
            const tdraw_rec& f = dm.record(static_cast<int32_t>(std::max<int64_t>(1, k + step)));
            if (keyid == keystraight) {
                eachkeynumber(dm.record(static_cast<int32_t>(k)), anyorder_ ? m_ : 1,
                              [&](int32_t v) { addnumbers(st.byvalue(v), f, m_); });
                addnumbers(st.all, f, m_);
                continue;
            }
            // The table grows with the keys counted through it, at most pendingkeys: a kind
            // whose draws are nearly all distinct would otherwise zero a table per draw.
            const auto key = static_cast<std::size_t>(keyid);
            if (st.pending.size() <= key) {
                const std::size_t size =
                    std::min<std::size_t>(std::max(key + 1, 2 * st.pending.size()), std::size_t{pendingkeys});
                st.pending.resize(size);
                st.marked.resize(size);
            }
            if (!st.marked[key]) {
                st.marked[key] = 1;
                st.touched.push_back(static_cast<int32_t>(key));
            }
            addnumbers(st.pending[key], f, m_);
        }
    }
    st.counted = static_cast<int32_t>(std::max<int64_t>(st.counted, newest));
    // The counts of a key go to each number it holds once a ranking asks.
    for (const int32_t key : st.touched) {
        tcounts& p = st.pending[static_cast<std::size_t>(key)];
        for (const int32_t v : keyvalues_[static_cast<std::size_t>(key)]) {
            tcounts& c = st.byvalue(v);
            for (std::size_t n = 0; n < p.n.size(); ++n)
                c.n[n] += p.n[n];
            c.bad = c.bad || p.bad;
        }
        for (std::size_t n = 0; n < p.n.size(); ++n)
            st.all.n[n] += p.n[n];
        st.all.bad = st.all.bad || p.bad;
        p = tcounts{};
        st.marked[static_cast<std::size_t>(key)] = 0;
    }
    st.touched.clear();

    tfollowranks counts = ranked; // ranked changes only when everything succeeded
    std::fill(counts.begin(), counts.begin() + std::max(s.zmax + 1, 0), 0);
    if (m_ > 0 && target_ - 1 >= 1) {
        // A reference number of -1 is read as no reference: every draw matches it.
        const int32_t x = dm.record(target_ - 1).fields[1];
        const tcounts& c = x == ignored ? st.all : st.byvalue(x);
        if (c.bad)
            throw erangeerror();
        for (std::size_t n = 0; n < counts.size(); ++n)
            counts[n] += c.n[n];
    }
    const tfollowranks followed = counts;
    rankbycount(counts, followed, s.zmin, s.zmax, true);
    ranked = counts;
}

tgsfollowranker::tgsfollowranker(std::span<const int32_t> values, int32_t from, int32_t to, int32_t variant)
    : values_(values), from_(from), to_(to), variant_(variant)
{
    if (variant < 0 || variant >= magicvariants)
        throw erangeerror();
    if (from < 0 || to > gsfollow_maxvalue || from > to || to - from + 1 > tsortseqlist::capacity)
        throw erangeerror();
}

void tgsfollowranker::addwindow(int32_t k)
{
    tfollowers& f = followers_[values_[k]];
    for (int32_t r = k + 1; r <= k + variant_ + 1; ++r) {
        const int32_t v = values_[r];
        if (v < 0 || v > gsfollow_maxvalue) {
            f.bad = true;
            continue;
        }
        if (v < from_ || v > to_)
            continue; // counted, but outside the ranking
        auto at = std::lower_bound(f.counts.begin(), f.counts.end(), std::make_pair(v, 0));
        if (at == f.counts.end() || at->first != v)
            at = f.counts.insert(at, {v, 0});
        ++at->second;
    }
}

std::vector<int32_t> tgsfollowranker::ranking(int32_t target)
{
    if (target > static_cast<int64_t>(values_.size()))
        throw erangeerror();
    // Every draw k up to ref whose value is the reference's counts the values after it, up
    // to variant + 1 of them and never the target's own: the window of a draw at or before
    // whole is the same for every later target.
    const int32_t ref = target - 2;
    const int32_t whole = target - variant_ - 2;
    if (whole < counted_) {
        followers_.clear();
        counted_ = 0;
    }
    for (int32_t k = counted_ + 1; k <= whole; ++k)
        addwindow(k);
    counted_ = std::max(counted_, whole);
    tvaluecounts counts{};
    if (ref >= 1) {
        const int32_t x = values_[ref];
        if (const auto found = followers_.find(x); found != followers_.end()) {
            if (found->second.bad)
                throw erangeerror();
            for (const auto& [v, n] : found->second.counts)
                counts[v] += n;
        }
        for (int32_t k = std::max(whole + 1, 1); k <= ref; ++k) {
            if (values_[k] != x)
                continue;
            for (int32_t r = k + 1; r < target; ++r) {
                checkvalue(values_[r]);
                ++counts[values_[r]];
            }
        }
    }
    tvaluecounts ranking{};
    rankbycount(ranking, counts, from_, to_, false);
    return {ranking.begin() + from_, ranking.begin() + to_ + 1};
}

std::vector<int32_t> gsfollowranking(std::span<const int32_t> values, int32_t target, int32_t from, int32_t to,
                                     int32_t variant)
{
    return tgsfollowranker(values, from, to, variant).ranking(target);
}

int32_t gsfollowselect(const std::vector<int32_t>& ranking, int32_t selector)
{
    const auto n = static_cast<int32_t>(ranking.size());
    return ranking[static_cast<std::size_t>((selector % n + n) % n)];
}

int32_t gsfollowpick(std::span<const int32_t> values, int32_t target, int32_t from, int32_t to, int32_t variant,
                     int32_t selector)
{
    return gsfollowselect(gsfollowranking(values, target, from, to, variant), selector);
}

int32_t sh_gsfollow(tpublic& s, std::string_view formula, int32_t from, int32_t to, int32_t variant)
{
    if (variant < 0 || variant >= magicvariants)
        throw erangeerror();
    if (from < 0 || to > gsfollow_maxvalue || from > to || to - from + 1 > tsortseqlist::capacity)
        throw erangeerror();
    t_s_dm& dm = s.workdm;
    const tcursorguard guard(dm);
    const int32_t target = dm.recno();
    const tnodeptr gs = compileorfail(s, formula);
    const std::vector<int32_t> values = target - 2 >= 1 ? valuesbefore(dm, target, *gs) : std::vector<int32_t>(std::max(target, 1));
    dm.setrecno(target);
    dm.prior();
    const int32_t selector = compileorfail(s, s.magicgs[variant])->evaluate();
    return gsfollowpick(values, target, from, to, variant, selector);
}
