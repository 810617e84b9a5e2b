#include "u_follow.h"

#include "btree_testing.h"
#include "u_basic.h"
#include "u_errors.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace {

constexpr int32_t untouched = 77;

// The rankings walked with the cursor one draw at a time, every draw evaluated where the
// walk meets it; the one-pass forms must give the same on every history.
void walk_hmfollow(tpublic& s, tfollowranks& ranked, const std::string& pattern, bool anyorder,
                   int32_t maxscan, int32_t back, int32_t count, int32_t step)
{
    t_s_dm& dm = s.workdm;
    const int32_t target = dm.recno();
    std::fill(ranked.begin(), ranked.begin() + s.zmax + 1, 0);
    dm.moveby(-back);
    if (!dm.bof()) {
        std::vector<int32_t> refs(s.zcount + 1, -1);
        for (int32_t i = 1; i <= s.zcount; ++i)
            if (i <= int32_t(pattern.size()) && pattern[i - 1] == '1')
                refs[i] = dm.field(i);
        for (int32_t k = 0;; ++k) {
            bool match = true;
            std::vector<bool> used(s.zcount + 1);
            for (int32_t i = 1; i <= s.zcount && match; ++i) {
                if (refs[i] == -1)
                    continue;
                if (!anyorder) {
                    match = dm.field(i) == refs[i];
                    continue;
                }
                match = false;
                for (int32_t j = 1; j <= s.zcount && !match; ++j)
                    if (!used[j] && dm.field(j) == refs[i])
                        used[j] = match = true;
            }
            if (match) {
                const int32_t here = dm.recno();
                dm.moveby(step);
                for (int32_t j = 0; j < count && !dm.eof() && dm.recno() < target; ++j) {
                    for (int32_t i = 1; i <= s.zcount; ++i)
                        ++ranked[dm.field(i)];
                    dm.next();
                }
                dm.setrecno(here);
            }
            if (dm.recno() == 1 || (maxscan > 0 && k == maxscan))
                break;
            dm.prior();
        }
    }
    tsortseqlist list;
    for (int32_t n = s.zmin; n <= s.zmax; ++n)
        list.add(float(ranked[n]));
    list.sort(true);
    for (int32_t k = 1; k <= list.count(); ++k)
        ranked[s.zmin + k - 1] = s.zmin + list.get(k).seq - 1;
    dm.setrecno(target);
}

int32_t walk_gsfollow(tpublic& s, const std::string& formula, int32_t from, int32_t to, int32_t variant)
{
    t_s_dm& dm = s.workdm;
    const int32_t target = dm.recno();
    std::vector<int32_t> counts(2001);
    dm.moveby(-2);
    const tnodeptr gs = s.mycompiler.compile(formula);
    if (!dm.bof()) {
        const int32_t refvalue = gs->evaluate();
        while (true) {
            if (gs->evaluate() == refvalue) {
                const int32_t here = dm.recno();
                dm.next();
                for (int32_t j = 0; j <= variant && !dm.eof() && dm.recno() < target; ++j) {
                    ++counts.at(gs->evaluate());
                    dm.next();
                }
                dm.setrecno(here);
            }
            if (dm.recno() == 1)
                break;
            dm.prior();
        }
    }
    tsortseqlist list;
    for (int32_t v = from; v <= to; ++v)
        list.add(float(counts[v]));
    list.sort(false);
    dm.setrecno(target);
    dm.prior();
    const int32_t sel = s.mycompiler.compile(s.magicgs[variant])->evaluate();
    const int32_t n = to - from + 1;
    dm.setrecno(target);
    return from + list.get((sel % n + n) % n + 1).seq - 1;
}

tfollowranks fresh()
{
    tfollowranks r;
    r.fill(untouched);
    return r;
}

class HmFollow : public tformulatest {
protected:
    // Draws of three numbers 1..10; the cursor on the last one.
    void history(const std::vector<std::vector<int32_t>>& draws) { setdraws(1, 10, draws); }

    tfollowranks rank(const std::string& pattern, bool anyorder, int32_t maxscan = 0, int32_t back = 1,
                      int32_t count = 1, int32_t step = 1)
    {
        const int32_t recno = s.workdm.recno();
        tfollowranks r = fresh();
        tj_hmfollow(s, r, pattern, anyorder, maxscan, back, count, step);
        EXPECT_EQ(s.workdm.recno(), recno) << "cursor moved";
        return r;
    }

    // ranked[1..10] as the numbers in rank order.
    static std::vector<int32_t> order(const tfollowranks& r) { return {r.begin() + 1, r.begin() + 11}; }
};

const std::vector<int32_t> ascending{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

TEST_F(HmFollow, CountsTheDrawAfterEachPastMatchOfTheFirstNumber)
{
    history({{3, 1, 2}, {5, 6, 7}, {3, 8, 9}, {4, 5, 6}, {3, 2, 1}, {9, 9, 9}});
    const tfollowranks r = rank("100", false);
    // 5 and 6 followed twice, 4 and 7 once; the previous draw adds nothing, the target's
    // own numbers (9 9 9) are never counted; ties keep ascending order.
    EXPECT_EQ(order(r), (std::vector<int32_t>{5, 6, 4, 7, 1, 2, 3, 8, 9, 10}));
    EXPECT_EQ(r[0], 0);
    EXPECT_EQ(r[11], untouched);
    EXPECT_EQ(r[49], untouched);
}

TEST_F(HmFollow, AnywhereFindsTheReferenceNumberAtAnyPosition)
{
    history({{1, 2, 3}, {7, 8, 9}, {3, 4, 5}, {10, 10, 10}});
    EXPECT_EQ(order(rank("100", false)), ascending);
    EXPECT_EQ(order(rank("100", true)), (std::vector<int32_t>{7, 8, 9, 1, 2, 3, 4, 5, 6, 10}));
}

TEST_F(HmFollow, AnywhereNeedsARepeatedNumberAsOftenAsTheReferenceHoldsIt)
{
    // Reference 3 3 (pattern "110"): 3 1 2 holds one 3 only, 1 3 3 holds both.
    history({{3, 1, 2}, {10, 10, 10}, {1, 3, 3}, {9, 9, 9}, {3, 3, 5}, {1, 1, 1}});
    EXPECT_EQ(order(rank("110", true)), (std::vector<int32_t>{9, 1, 2, 3, 4, 5, 6, 7, 8, 10}));
}

TEST_F(HmFollow, PositionsTheShortPatternOrAZeroLeavesOutNeverMatter)
{
    history({{3, 1, 2}, {5, 6, 7}, {3, 8, 9}, {4, 5, 6}, {3, 2, 1}, {9, 9, 9}});
    const tfollowranks expected = rank("100", false);
    for (const char* pattern : {"1", "10", "1x9", "1000000"})
        EXPECT_EQ(rank(pattern, false), expected) << pattern;
}

TEST_F(HmFollow, NothingScannedOrMatchedGivesAscendingNumbers)
{
    history({{4, 1, 2}, {5, 6, 7}, {3, 8, 9}, {6, 6, 6}});
    EXPECT_EQ(order(rank("100", false)), ascending); // 3 first nowhere before
    s.workdm.first();
    EXPECT_EQ(order(rank("100", false)), ascending); // back 1 at the first draw
    s.workdm.setrecno(2);
    EXPECT_EQ(order(rank("100", false, 0, 5)), ascending); // back past the first draw
}

TEST_F(HmFollow, MaxScanLimitsTheScanToTheReferenceAndThatManyEarlierDraws)
{
    // Every draw matches (no position selected); draw 3 is followed by the target, 2 by 3,
    // 1 by 2. maxscan 1 scans the draws 3 and 2 only.
    history({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}});
    s.workdm.setrecno(4);
    EXPECT_EQ(order(rank("", false, 1)), (std::vector<int32_t>{3, 1, 2, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(order(rank("", false, 0)), (std::vector<int32_t>{2, 3, 1, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(HmFollow, ABackTestNeverCountsTheTargetOrTheDrawsAfterIt)
{
    // Target draw 3 of 5; a step of 2 from the reference (draw 2) lands on draw 4.
    history({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}});
    s.workdm.setrecno(3);
    EXPECT_EQ(order(rank("", false, 0, 1, 3, 2)), ascending);
    EXPECT_EQ(order(rank("", false, 0, 2, 3, 1)), (std::vector<int32_t>{2, 1, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(HmFollow, ANumberBeyond49FailsAndLeavesTheRankingAsItWas)
{
    history({{3, 50, 1}, {3, 2, 1}, {4, 4, 4}, {6, 6, 6}});
    s.workdm.setrecno(3);
    tfollowranks r = fresh();
    EXPECT_THROW(tj_hmfollow(s, r, "100", false, 0, 2, 1, 0), erangeerror);
    EXPECT_EQ(r, fresh());
    EXPECT_EQ(s.workdm.recno(), 3);
    EXPECT_THROW(tj_hmfollow(s, r, "100", false, 0, -1, 1, 1), erangeerror);
    s.zmax = 50;
    EXPECT_THROW(tj_hmfollow(s, r, "100", false, 0, 1, 1, 1), erangeerror);
}

// Random histories of numbers with repeats, every setting of the scan.
TEST_F(HmFollow, OnePassEqualsTheCursorWalk)
{
    std::mt19937 rng(8);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 400; ++round) {
        const int m = pick(1, 6), n = pick(1, 40), lo = pick(0, 1), hi = pick(3, 9);
        std::vector<std::vector<int32_t>> draws(n, std::vector<int32_t>(m));
        for (auto& d : draws)
            for (auto& v : d)
                v = pick(lo, hi);
        setdraws(lo, hi, draws);
        std::string pattern;
        for (int i = pick(0, m + 1); i > 0; --i)
            pattern += pick(0, 2) ? '1' : '0';
        const bool anyorder = pick(0, 1);
        const int32_t maxscan = pick(0, 6), back = pick(0, 3), count = pick(0, 3), step = pick(-2, 5);
        s.workdm.setrecno(pick(1, n));
        const int32_t target = s.workdm.recno();
        tfollowranks expected = fresh(), got = fresh();
        walk_hmfollow(s, expected, pattern, anyorder, maxscan, back, count, step);
        tj_hmfollow(s, got, pattern, anyorder, maxscan, back, count, step);
        ASSERT_EQ(got, expected) << "round " << round << " pattern " << pattern << " back " << back
                                 << " step " << step << " count " << count << " maxscan " << maxscan;
        ASSERT_EQ(s.workdm.recno(), target);
    }
}

// The group tabs' rows ascend through the history (and a new run starts lower): the ranker,
// its counts carried from target to target, ranks every step as tj_hmfollow's scan of the
// whole history does and fails where it fails, numbers outside 0..49 and kinds of many
// distinct draws included.
TEST_F(HmFollow, TheRankerOverAscendingTargetsEqualsTheScan)
{
    std::mt19937 rng(13);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 300; ++round) {
        const int m = pick(1, 6), n = pick(1, 60);
        const int lo = pick(0, 1), hi = round % 4 == 0 ? pick(40, 49) : pick(3, 12);
        std::vector<std::vector<int32_t>> draws(n, std::vector<int32_t>(m));
        for (auto& d : draws)
            for (auto& v : d)
                v = round % 7 == 0 && pick(0, 40) == 0 ? (pick(0, 1) ? 50 + pick(0, 30) : -pick(1, 3)) : pick(lo, hi);
        setdraws(lo, std::min(hi, 49), draws);
        const bool anyorder = pick(0, 1);
        const int first = pick(-2, 3), last = first + pick(0, 4);
        std::vector<int32_t> targets;
        for (int t = pick(1, n); t <= n; t += pick(1, 2))
            targets.push_back(t);
        if (round % 3 == 0)
            targets.push_back(pick(1, n)); // a run started again from an earlier issue
        thmfollowranker ranker(anyorder);
        for (const int32_t t : targets) {
            s.workdm.setrecno(t);
            ranker.settarget(s);
            for (int32_t step = first; step <= last; ++step) {
                SCOPED_TRACE("round " + std::to_string(round) + " target " + std::to_string(t) + " step " +
                             std::to_string(step));
                tfollowranks expected = fresh(), got = fresh();
                bool refused = false;
                try {
                    tj_hmfollow(s, expected, "1", anyorder, 0, 1, 1, step);
                } catch (const erangeerror&) {
                    refused = true;
                }
                if (refused) {
                    EXPECT_THROW(ranker.rank(got, step), erangeerror);
                    EXPECT_EQ(got, fresh());
                } else {
                    ranker.rank(got, step);
                    EXPECT_EQ(got, expected);
                }
            }
        }
    }
}

// Past the keys it gathers, the ranker counts straight into each number: a history of more
// distinct draws than that ranks as the scan too.
TEST_F(HmFollow, TheRankerOverManyDistinctDrawsEqualsTheScan)
{
    std::mt19937 rng(17);
    std::vector<std::vector<int32_t>> draws(3000, std::vector<int32_t>(5));
    for (auto& d : draws)
        for (auto& v : d)
            v = std::uniform_int_distribution<int>(0, 49)(rng);
    setdraws(0, 49, draws);
    thmfollowranker ranker(true);
    for (const int32_t t : {1500, 2999, 3000}) {
        s.workdm.setrecno(t);
        ranker.settarget(s);
        for (const int32_t step : {1, 4}) {
            tfollowranks expected{}, got{};
            tj_hmfollow(s, expected, "1", true, 0, 1, 1, step);
            ranker.rank(got, step);
            EXPECT_EQ(got, expected) << "target " << t << " step " << step;
        }
    }
}

// Lotto kinds (6 of 33 + 1 of 16, 5 of 35 + 2 of 12) whose draws are nearly all distinct:
// the ranker ranks as the scan does, and its per-key table never grows past the keys it
// gathers, however many keys the history holds.
TEST_F(HmFollow, TheRankerOverLottoKindsEqualsTheScanWithItsTableCapped)
{
    struct tkind {
        int main, mainhi, special, specialhi;
    };
    for (const tkind kind : {tkind{6, 33, 1, 16}, tkind{5, 35, 2, 12}}) {
        std::mt19937 rng(static_cast<uint32_t>(kind.mainhi));
        const auto pickset = [&rng](int k, int hi) {
            std::vector<int32_t> pool(static_cast<std::size_t>(hi));
            std::iota(pool.begin(), pool.end(), 1);
            std::shuffle(pool.begin(), pool.end(), rng);
            pool.resize(static_cast<std::size_t>(k));
            std::sort(pool.begin(), pool.end());
            return pool;
        };
        std::vector<std::vector<int32_t>> draws(3000);
        for (auto& d : draws) {
            d = pickset(kind.main, kind.mainhi);
            const std::vector<int32_t> special = pickset(kind.special, kind.specialhi);
            d.insert(d.end(), special.begin(), special.end());
        }
        setdraws(1, kind.mainhi, draws);
        s.zcount = kind.main; // the special numbers follow the main ones
        for (const bool anyorder : {true, false}) {
            thmfollowranker ranker(anyorder);
            for (const int32_t t : {700, 1500, 2999, 3000}) {
                s.workdm.setrecno(t);
                ranker.settarget(s);
                for (int32_t step = 1; step <= 6; ++step) {
                    tfollowranks expected{}, got{};
                    tj_hmfollow(s, expected, "1", anyorder, 0, 1, 1, step);
                    ranker.rank(got, step);
                    EXPECT_EQ(got, expected) << kind.main << " of " << kind.mainhi << " anyorder " << anyorder
                                             << " target " << t << " step " << step;
                }
            }
            EXPECT_LE(ranker.pendingtablesize(), std::size_t{thmfollowranker::pendingkeys})
                << kind.main << " of " << kind.mainhi << " anyorder " << anyorder;
        }
    }
}

class GsFollow : public tformulatest {
protected:
    // One number per draw: z_num1 is the draw's value.
    void values(const std::vector<int32_t>& v)
    {
        std::vector<std::vector<int32_t>> draws;
        for (const int32_t x : v)
            draws.push_back({x});
        setdraws(0, 9, draws);
    }

    int32_t follow(const char* selector, int32_t variant = 0, int32_t from = 0, int32_t to = 9,
                   const char* formula = "z_num1")
    {
        s.magicgs[variant] = selector;
        const int32_t recno = s.workdm.recno();
        const int32_t v = sh_gsfollow(s, formula, from, to, variant);
        EXPECT_EQ(s.workdm.recno(), recno) << "cursor moved";
        return v;
    }
};

TEST_F(GsFollow, TheValueThatNeverFollowedRanksFirst)
{
    // The reference (draw 17) is 0; every 0 was followed once by each value but 7.
    values({0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 8, 0, 9, 0, 0, 4});
    // Ranking 7, 0, 1, 2, 3, 4, 5, 6, 8, 9.
    EXPECT_EQ(follow("10"), 7); // 10 mod 10 = 0
    EXPECT_EQ(follow("3"), 2);
    EXPECT_EQ(follow("z_num1+1"), 0); // the selector reads the draw before the target (0)
    EXPECT_EQ(follow("-1"), 9);       // a negative selector counts from the end
    EXPECT_EQ(follow("-10"), 7);
}

TEST_F(GsFollow, TheFollowWindowIsVariantPlusOneDraws)
{
    // Reference draw 5 (value 1); the only earlier 1 is draw 1, followed by 2, 3, 4, 5.
    values({1, 2, 3, 4, 1, 6, 7});
    // Followed once each: variant 0 {2, 6}, 1 {2, 3, 6}, 3 {2, 3, 4, 1, 6}; the draw after
    // the reference (6) follows it, the target (7) never.
    EXPECT_EQ(follow("8", 0), 2);
    EXPECT_EQ(follow("9", 0), 6);
    EXPECT_EQ(follow("7", 1), 2);
    EXPECT_EQ(follow("8", 1), 3);
    EXPECT_EQ(follow("9", 1), 6);
    EXPECT_EQ(follow("4", 3), 9);
    EXPECT_EQ(follow("5", 3), 1);
    EXPECT_EQ(follow("9", 3), 6);
}

TEST_F(GsFollow, NearTheStartOfTheTable)
{
    values({5, 3, 8});
    // At the third draw the first draw is the reference and matches itself; the second
    // follows it. Ranking 0, 1, 2, 4, 5, 6, 7, 8, 9, 3.
    EXPECT_EQ(follow("9"), 3);
    // At the second draw nothing is scanned; the selector reads the first draw.
    s.workdm.setrecno(2);
    EXPECT_EQ(follow("9"), 9);
    EXPECT_EQ(follow("z_num1"), 5);
    s.workdm.first();
    EXPECT_EQ(follow("z_num1+1"), 6);
}

TEST_F(GsFollow, FollowedValuesMayReach2000AndNoFurther)
{
    // The reference (draw 3, value 5) matched at draw 1, which 2000 followed.
    values({5, 2000, 5, 6, 9});
    EXPECT_EQ(follow("-1", 0, 1, 2000), 2000);
    EXPECT_EQ(follow("-2", 0, 1, 2000), 6);
    EXPECT_EQ(follow("0", 0, 1, 2000), 1);
    for (const int32_t bad : {2001, -1}) {
        values({5, bad, 5, 6, 9});
        s.magicgs[0] = "0";
        EXPECT_THROW(sh_gsfollow(s, "z_num1", 0, 9, 0), erangeerror) << bad;
        EXPECT_EQ(s.workdm.recno(), 5);
    }
}

TEST_F(GsFollow, BadArgumentsAndFormulasFailAndLeaveTheCursor)
{
    values({5, 3, 8, 2, 1, 7, 4});
    s.magicgs = {"1", "1", "", "1"};
    s.workdm.setrecno(5);
    const struct {
        int32_t from, to, variant;
    } ranges[] = {
        {0, 9, 4}, {0, 9, -1}, {-1, 9, 0}, {0, 2001, 0}, {5, 4, 0},
        {0, 2000, 0}, // 2001 values: more than a ranking holds
    };
    for (const auto& r : ranges) {
        EXPECT_THROW(sh_gsfollow(s, "z_num1", r.from, r.to, r.variant), erangeerror)
            << r.from << ".." << r.to << " variant " << r.variant;
        EXPECT_EQ(s.workdm.recno(), 5);
    }
    EXPECT_THROW(sh_gsfollow(s, "z_num1+", 0, 9, 0), ezizerror);
    EXPECT_THROW(sh_gsfollow(s, "z_num1", 0, 9, 2), ezizerror); // no selector for variant 2
    EXPECT_THROW(sh_gsfollow(s, "z_num1/(z_num1-8)", 0, 9, 0), edivbyzero);
    EXPECT_EQ(s.workdm.recno(), 5);
    s.workdm.clear(); // no draw to read the selector on
    s.magicgs[0] = "z_num1";
    EXPECT_THROW(sh_gsfollow(s, "z_num1", 0, 9, 0), ezizerror);
    s.magicgs[0] = "3"; // a constant needs none
    EXPECT_EQ(sh_gsfollow(s, "z_num1", 0, 9, 0), 3);
}

// The ranking as a plain scan of every earlier draw for each target, to hold the ranker to.
std::vector<int32_t> scanranking(const std::vector<int32_t>& values, int32_t target, int32_t from, int32_t to,
                                 int32_t variant)
{
    std::vector<int64_t> counts(2001);
    const int32_t ref = target - 2;
    for (int32_t k = ref; k >= 1; --k) {
        if (values[k] != values[ref])
            continue;
        for (int32_t r = k + 1; r < std::min(k + variant + 2, target); ++r) {
            if (values[r] < 0 || values[r] > 2000)
                throw erangeerror();
            ++counts[values[r]];
        }
    }
    tsortseqlist list;
    for (int32_t v = from; v <= to; ++v)
        list.add(float(counts[v]));
    list.sort(false);
    std::vector<int32_t> out;
    for (int32_t k = 1; k <= list.count(); ++k)
        out.push_back(from + list.get(k).seq - 1);
    return out;
}

// Targets in a run ascend (and sometimes start again lower): the ranker's counts, carried
// from target to target, give the scan's ranking and refuse where it refuses.
TEST(GsFollowRanker, EveryTargetRanksAsAScanOfTheWholeHistory)
{
    std::mt19937 rng(5);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int round = 0; round < 200; ++round) {
        const int n = pick(1, 80);
        const int spread = pick(1, 12);
        std::vector<int32_t> values(static_cast<std::size_t>(n) + 1);
        for (int r = 1; r <= n; ++r)
            values[static_cast<std::size_t>(r)] = round % 5 == 0 && pick(0, 30) == 0 ? 2001 + pick(0, 5) * -1000 : pick(0, spread);
        const int32_t from = pick(0, 3), to = pick(from, 15), variant = pick(0, 3);
        tgsfollowranker ranker(values, from, to, variant);
        std::vector<int32_t> targets;
        for (int t = 1; t <= n + 1; ++t)
            targets.push_back(t);
        if (round % 3 == 0)
            targets.push_back(pick(1, n + 1)); // a run started again from an earlier issue
        for (int32_t t : targets) {
            SCOPED_TRACE("round " + std::to_string(round) + " target " + std::to_string(t));
            std::vector<int32_t> expected;
            bool refused = false;
            try {
                expected = scanranking(values, t, from, to, variant);
            } catch (const erangeerror&) {
                refused = true;
            }
            if (refused)
                EXPECT_THROW((void)ranker.ranking(t), erangeerror);
            else
                EXPECT_EQ(ranker.ranking(t), expected);
        }
    }
}

TEST_F(GsFollow, OnePassEqualsTheCursorWalk)
{
    std::mt19937 rng(11);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const char* formulas[] = {"z_num1", "(z_num1+z_num2)%10", "z_num1%3", "z_num2*2"};
    s.magicgs = {"z_num1", "z_num2+z_num1", "z_num3-7", "0"};
    for (int round = 0; round < 300; ++round) {
        const int n = pick(1, 60);
        std::vector<std::vector<int32_t>> draws(n, std::vector<int32_t>(3));
        for (auto& d : draws)
            for (auto& v : d)
                v = pick(0, 9);
        setdraws(0, 9, draws);
        const char* formula = formulas[pick(0, 3)];
        const int32_t from = pick(0, 3), to = pick(9, 20), variant = pick(0, 3);
        s.workdm.setrecno(pick(1, n));
        const int32_t expected = walk_gsfollow(s, formula, from, to, variant);
        ASSERT_EQ(sh_gsfollow(s, formula, from, to, variant), expected)
            << "round " << round << " " << formula << " " << from << ".." << to << " variant " << variant;
    }
}

} // namespace
