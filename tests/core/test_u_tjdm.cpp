#include "u_errors.h"
#include "u_public.h"
#include "u_tjdm.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <vector>

void PrintTo(const ttjstat& t, std::ostream* os)
{
    *os << "{hits " << t.hits << ", maxrun " << t.maxrun << ", ylavg " << t.ylavg << ", ylmax " << t.ylmax
        << ", curyl " << t.curyl << "}";
}

namespace {

// The statistics exactly as the walk defines them, from the hit pattern of a walk (index
// 0 the cursor's draw): a running count for the longest run, and the misses as repeated
// gap walks from each hit to the next.
ttjstat literal(const std::vector<bool>& hit)
{
    const int32_t length = static_cast<int32_t>(hit.size());
    ttjstat r;
    int32_t run = 0, best = 0;
    for (const bool h : hit) {
        r.hits += h;
        run = h ? run + 1 : 0;
        best = std::max(best, run);
    }
    r.maxrun = std::max(best, 1);
    while (r.curyl < length && !hit[r.curyl])
        ++r.curyl;

    int32_t max = novalue, hits = 0, sum = 0, pos = 0;
    bool current = true;
    while (pos < length) {
        int32_t gap = 0;
        while (pos < length && !hit[pos]) {
            ++gap;
            ++pos;
        }
        if (pos < length) {
            ++hits;
            ++pos;
        }
        max = std::max(max, gap);
        if (!current)
            sum += gap;
        current = false;
    }
    r.ylmax = max;
    r.ylavg = hits > 0 ? sum / hits : 0;
    return r;
}

ttjstat counted(const std::vector<bool>& hit)
{
    ttjcounter c;
    for (std::size_t i = 0; i < hit.size(); ++i)
        if (hit[i])
            c.hit(static_cast<int32_t>(i));
    return c.result(static_cast<int32_t>(hit.size()));
}

TEST(Tjcounter, OnePassAgreesWithTheLiteralWalkOnEveryPatternUpToTwelveDraws)
{
    for (int32_t length = 0; length <= 12; ++length)
        for (uint32_t bits = 0; bits < (1u << length); ++bits) {
            std::vector<bool> hit(length);
            for (int32_t i = 0; i < length; ++i)
                hit[i] = (bits >> i) & 1;
            ASSERT_EQ(counted(hit), literal(hit)) << "length " << length << " pattern " << bits;
        }
}

TEST(Tjcounter, WorkedExamplesAndARepeatedStep)
{
    // Walk C A A B A (the history A B A A C from its newest draw), value A.
    EXPECT_EQ(counted({false, true, true, false, true}), (ttjstat{3, 2, 0, 1, 1}));
    // Never shown over four draws: every statistic is the walk.
    EXPECT_EQ(counted({false, false, false, false}), (ttjstat{0, 1, 0, 4, 4}));
    // An empty walk has no gap at all.
    EXPECT_EQ(counted({}), (ttjstat{0, 1, 0, novalue, 0}));

    ttjcounter c; // two formulas giving the value on one draw
    c.hit(1);
    c.hit(1);
    c.hit(3);
    EXPECT_EQ(c.result(4), literal({false, true, false, true}));
}

class Tjdm : public ::testing::Test {
protected:
    static constexpr int f = 7; // the field under test
    ttempfolder dir;
    tpublic s{dir.path()};

    // Field f of each draw, oldest first; the cursor on the last.
    void setvalues(const std::vector<int32_t>& values)
    {
        s.workdm.clear();
        for (const int32_t v : values) {
            s.workdm.append();
            s.workdm.editrecord(s.workdm.recno()).fields[0] = 2024000 + s.workdm.recno();
            s.workdm.editrecord(s.workdm.recno()).fields[f] = v;
        }
    }

    ttjstat pervalue(int32_t v, int32_t stop, int32_t max, int32_t min)
    {
        ttjstat r;
        r.hits = tjdm_hits(s, v, f, stop, max, min);
        r.maxrun = tjdm_maxrun(s, v, f, stop, max, min);
        tjdm_yl(s, v, f, stop, r.ylavg, r.ylmax, max, min);
        r.curyl = tjdm_curyl(s, v, f, stop, max, min);
        return r;
    }
};

TEST_F(Tjdm, WalkRunsFromTheCursorDownToStopOrTheFirstDraw)
{
    setvalues({1, 2, 3, 4, 5, 6});
    s.workdm.setrecno(4);
    struct {
        int32_t stop, to;
    } const cases[] = {{4, 4}, {2, 2}, {1, 1}, {0, 1}, {-3, 1}, {5, 1}, {99, 1}};
    for (const auto& c : cases) {
        const ttjwalk w = tjwalk(s.workdm, c.stop);
        EXPECT_EQ(w.from, 4);
        EXPECT_EQ(w.to, c.to) << "stop " << c.stop;
        EXPECT_EQ(tjdm_curyl(s, 9, f, c.stop, 9, 0), w.length()) << "stop " << c.stop;
    }
    setvalues({});
    EXPECT_EQ(tjwalk(s.workdm, 1).length(), 0);
    EXPECT_EQ(pervalue(1, 1, 9, 0), (ttjstat{0, 1, 0, novalue, 0}));
}

TEST_F(Tjdm, FieldValuesAreClampedToTheRange)
{
    setvalues({9, 2, 0, 3});
    EXPECT_EQ(tjdm_curyl(s, 5, f, 1, 5, 1), 3) << "9 counts as 5";
    EXPECT_EQ(tjdm_curyl(s, 9, f, 1, 5, 1), 4) << "9 itself is never seen";
    EXPECT_EQ(tjdm_hits(s, 1, f, 1, 5, 1), 1) << "0 counts as 1";
    EXPECT_EQ(s.workdm.recno(), 4);
    EXPECT_THROW(tjdm_hits(s, 1, dm_fieldcount, 1, 5, 1), erangeerror);
    EXPECT_THROW(tjdm_stats(s, -1, 1, 5, 1), erangeerror);
}

TEST_F(Tjdm, AllValuesInOneWalkAgreeWithTheLiteralWalkOfEachValue)
{
    // Histories of every length up to 30 from a fixed generator; values -1..7 clamped to 1..5.
    uint32_t seed = 12345;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int32_t length = 1; length <= 30; ++length) {
        std::vector<int32_t> values(length);
        for (int32_t& v : values)
            v = static_cast<int32_t>(next() % 9) - 1;
        setvalues(values);
        const int32_t cursor = 1 + static_cast<int32_t>(next() % length);
        const int32_t stop = static_cast<int32_t>(next() % (length + 2));
        s.workdm.setrecno(cursor);
        const std::vector<ttjstat> all = tjdm_stats(s, f, stop, 5, 1);
        ASSERT_EQ(all.size(), 5u);
        const ttjwalk w = tjwalk(s.workdm, stop);
        for (int32_t v = 1; v <= 5; ++v) {
            std::vector<bool> hit;
            for (int32_t r = w.from; r >= w.to; --r)
                hit.push_back(std::clamp(values[r - 1], 1, 5) == v);
            const ttjstat want = literal(hit);
            EXPECT_EQ(all[v - 1], want) << "length " << length << " value " << v << " stop " << stop;
            EXPECT_EQ(pervalue(v, stop, 5, 1), want) << "length " << length << " value " << v;
        }
        EXPECT_EQ(s.workdm.recno(), cursor);
    }
}

TEST_F(Tjdm, LastRecordOfEachValueCountsTheClampedEnds)
{
    setvalues({1, 5, 8, 4});
    std::array<int32_t, 10> recnos;
    recnos.fill(-5);
    tjdm_lastrecno(s, recnos, 4, 7, 3, f);
    EXPECT_EQ(recnos, (std::array<int32_t, 10>{-5, -5, -5, 1, 4, 2, 1, 3, -5, -5}))
        << "1 counts for 3, 8 for 7, 6 never occurs";

    tjdm_lastrecno(s, recnos, 2, 7, 3, f);
    EXPECT_EQ(recnos, (std::array<int32_t, 10>{-5, -5, -5, 1, 1, 2, 1, 1, -5, -5}));
    tjdm_lastrecno(s, recnos, 99, 5, 5, f);
    EXPECT_EQ(recnos[5], 4) << "one value takes the field values up to it; start past the end means the last";
    tjdm_lastrecno(s, recnos, 3, 5, 5, f);
    EXPECT_EQ(recnos[5], 2) << "8 lies above a one-value range and does not count for it";
    tjdm_lastrecno(s, recnos, 3, 0, 0, f);
    EXPECT_EQ(recnos[0], 1) << "no field value lies at or below 0";

    recnos.fill(-5);
    EXPECT_THROW(tjdm_lastrecno(s, recnos, 4, 10, 3, f), erangeerror);
    EXPECT_THROW(tjdm_lastrecno(s, recnos, 4, 5, -1, f), erangeerror);
    EXPECT_EQ(recnos[4], -5);
    setvalues({});
    tjdm_lastrecno(s, recnos, 4, 7, 3, f);
    EXPECT_EQ(recnos[4], -5);
}

TEST(Sortbyfreq, DistinctValuesByFrequencyTiesInAscendingValue)
{
    struct {
        std::vector<int32_t> values;
        int32_t order;
        std::vector<int32_t> sorted;
    } const cases[] = {
        {{5, 3, 5, 1, 3, 5}, 2, {5, 3, 1}},
        {{5, 3, 5, 1, 3, 5}, 1, {1, 3, 5}},
        {{7, 2, 7, 2, 9}, 2, {2, 7, 9}},
        {{7, 2, 7, 2, 9}, 1, {9, 2, 7}},
        {{7, 2, 7, 2, 9}, 0, {2, 7, 9}},
        {{0, 999, 999}, 2, {999, 0}},
        {{}, 1, {}},
    };
    for (const auto& c : cases) {
        std::vector<int32_t> v = c.values;
        int32_t count = static_cast<int32_t>(v.size());
        sortbyfreq(v, count, c.order);
        ASSERT_EQ(count, static_cast<int32_t>(c.sorted.size()));
        EXPECT_EQ(std::vector<int32_t>(v.begin(), v.begin() + count), c.sorted)
            << ::testing::PrintToString(c.values) << " order " << c.order;
    }
}

TEST(Sortbyfreq, ReadsOnlyCountEntriesAndRefusesBadInputUnchanged)
{
    std::vector<int32_t> v{4, 4, 1, 8};
    int32_t count = 3;
    sortbyfreq(v, count, 2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(v, (std::vector<int32_t>{4, 1, 1, 8}));

    for (const int32_t bad : {-1, 1000}) {
        std::vector<int32_t> w{3, bad, 3};
        count = 3;
        EXPECT_THROW(sortbyfreq(w, count, 2), erangeerror);
        EXPECT_EQ(w, (std::vector<int32_t>{3, bad, 3}));
        EXPECT_EQ(count, 3);
    }
    count = 5;
    EXPECT_THROW(sortbyfreq(v, count, 2), erangeerror);
}

} // namespace
