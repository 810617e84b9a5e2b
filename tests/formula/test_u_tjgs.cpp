#include "btree_testing.h"
#include "u_errors.h"
#include "u_tjgs.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

void PrintTo(const ttjstat& t, std::ostream* os)
{
    *os << "{hits " << t.hits << ", maxrun " << t.maxrun << ", ylavg " << t.ylavg << ", ylmax " << t.ylmax
        << ", curyl " << t.curyl << "}";
}

namespace {

class Tjgs : public tformulatest {
protected:
    std::vector<tnodeptr> formulas;

    void setformulas(std::initializer_list<const char*> texts)
    {
        formulas.clear();
        for (const char* t : texts)
            formulas.push_back(compile(t));
    }

    ttjstat pervalue(int32_t v, int32_t stop, int32_t n)
    {
        ttjstat r;
        r.hits = tjgs_hits(s, v, formulas, stop, n);
        r.maxrun = tjgs_maxrun(s, v, formulas, stop, n);
        tjgs_yl(s, v, formulas, r.ylavg, r.ylmax, stop, n);
        r.curyl = tjgs_curyl(s, v, formulas, stop, n);
        return r;
    }

    // Histories of every length up to 25 of two numbers 1..10 from a fixed generator; the
    // cursor and stop chosen by it too.
    template <class Check>
    void eachhistory(Check check)
    {
        uint32_t seed = 777;
        auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
        for (int32_t length = 1; length <= 25; ++length) {
            std::vector<std::vector<int32_t>> draws(length);
            for (auto& d : draws)
                d = {1 + static_cast<int32_t>(next() % 6), 1 + static_cast<int32_t>(next() % 10)};
            setdraws(1, 10, draws);
            const int32_t cursor = 1 + static_cast<int32_t>(next() % length);
            const int32_t stop = static_cast<int32_t>(next() % (length + 2));
            s.workdm.setrecno(cursor);
            check(length, cursor, stop);
            ASSERT_EQ(s.workdm.recno(), cursor) << "length " << length;
        }
    }
};

TEST_F(Tjgs, HistoryABAACFromItsNewestDraw)
{
    setdraws(1, 10, {{1}, {2}, {1}, {1}, {3}});
    setformulas({"z_num1"});
    int32_t avg = -1, max = -1;
    EXPECT_EQ(tjgs_hits(s, 1, formulas, 1, 1), 3);
    EXPECT_EQ(tjgs_maxrun(s, 1, formulas, 1, 1), 2);
    EXPECT_EQ(tjgs_curyl(s, 1, formulas, 1, 1), 1);
    tjgs_yl(s, 1, formulas, avg, max, 1, 1);
    EXPECT_EQ(max, 1);
    EXPECT_EQ(avg, 0) << "(0 + 1) / 3 truncated";
    EXPECT_EQ(s.workdm.recno(), 5);

    EXPECT_EQ(pervalue(7, 1, 1), (ttjstat{0, 1, 0, 5, 5})) << "a value that never occurs";
    EXPECT_EQ(pervalue(1, 3, 1), (ttjstat{2, 2, 0, 1, 1})) << "stop at record 3";
    s.workdm.setrecno(4);
    EXPECT_EQ(pervalue(1, 1, 1), (ttjstat{3, 2, 0, 1, 0}));
    EXPECT_EQ(s.workdm.recno(), 4);
}

TEST_F(Tjgs, ADrawShowsEveryValueOfItsFirstNFormulasOnce)
{
    setdraws(1, 10, {{1, 2}, {3, 1}, {2, 2}, {1, 5}});
    setformulas({"z_num1", "z_num2"});
    EXPECT_EQ(tjgs_hits(s, 1, formulas, 1, 1), 2);
    EXPECT_EQ(tjgs_hits(s, 1, formulas, 1, 2), 3);
    EXPECT_EQ(pervalue(2, 1, 2), (ttjstat{2, 1, 0, 1, 1})) << "record 3 gives 2 twice and counts once";
    EXPECT_EQ(tjgs_stats(s, formulas, 2, 1, 2, 2).front(), pervalue(2, 1, 2));
    EXPECT_EQ(tjgs_hits(s, 1, formulas, 1, 0), 0) << "no formula shows nothing";

    EXPECT_THROW(tjgs_hits(s, 1, formulas, 1, 3), erangeerror);
    formulas.push_back(nullptr);
    EXPECT_THROW(tjgs_stats(s, formulas, 3, 1, 0, 9), erangeerror);
}

TEST_F(Tjgs, AllValuesInOneWalkAgreeWithAWalkPerValueAndWithTheFieldFamily)
{
    setformulas({"z_num1", "z_num2"});
    eachhistory([&](int32_t length, int32_t, int32_t stop) {
        const std::vector<ttjstat> one = tjgs_stats(s, formulas, 1, stop, 0, 11);
        const std::vector<ttjstat> two = tjgs_stats(s, formulas, 2, stop, 0, 11);
        const std::vector<ttjstat> field = tjdm_stats(s, 1, stop, 11, 0);
        ASSERT_EQ(two.size(), 12u);
        for (int32_t v = 0; v <= 11; ++v) {
            EXPECT_EQ(one[v], field[v]) << "length " << length << " value " << v;
            EXPECT_EQ(two[v], pervalue(v, stop, 2)) << "length " << length << " value " << v;
        }
    });
}

TEST_F(Tjgs, LastRecordOfEachValueIsWhereTheCurrentMissEnds)
{
    setformulas({"z_num1", "z_num2"});
    eachhistory([&](int32_t length, int32_t cursor, int32_t start) {
        std::array<int32_t, 12> recnos;
        recnos.fill(-5);
        tjgs_lastrecno(s, recnos, start, 10, 1, 2, formulas);
        EXPECT_EQ(recnos[0], -5);
        EXPECT_EQ(recnos[11], -5);
        const int32_t from = std::clamp(start, 1, length);
        s.workdm.setrecno(from);
        for (int32_t v = 1; v <= 10; ++v) {
            const int32_t miss = tjgs_curyl(s, v, formulas, 1, 2);
            EXPECT_EQ(recnos[v], miss < from ? from - miss : 1) << "length " << length << " value " << v;
        }
        s.workdm.setrecno(cursor);
    });
    std::array<int32_t, 12> recnos;
    EXPECT_THROW(tjgs_lastrecno(s, recnos, 1, 12, 1, 2, formulas), erangeerror);
    setdraws(1, 10, {{1}});
    s.workdm.clear();
    recnos.fill(-5);
    tjgs_lastrecno(s, recnos, 1, 10, 1, 2, formulas);
    EXPECT_EQ(recnos[1], -5) << "an empty table writes nothing";
}

TEST_F(Tjgs, CursorComesBackWhenAnEvaluationFails)
{
    setdraws(1, 10, {{2}, {0}, {5}, {1}});
    setformulas({"10/z_num1"});
    s.workdm.setrecno(3);
    std::array<int32_t, 20> recnos{};
    int32_t max = 0, min = 0;
    EXPECT_THROW(tjgs_hits(s, 2, formulas, 1, 1), edivbyzero);
    EXPECT_THROW(tjgs_stats(s, formulas, 1, 1, 0, 9), edivbyzero);
    EXPECT_THROW(tjgs_lastrecno(s, recnos, 4, 19, 0, 1, formulas), edivbyzero);
    EXPECT_THROW(getgsmaxmin(s, *formulas[0], 1, 4, max, min), edivbyzero);
    EXPECT_THROW(gs_isbalanced(s, "10/z_num1", 100), edivbyzero);
    EXPECT_EQ(s.workdm.recno(), 3);
    EXPECT_FALSE(s.workdm.eof());
    EXPECT_FALSE(s.workdm.bof());
    EXPECT_EQ(tjgs_hits(s, 2, formulas, 3, 1), 1) << "the walk stops before the zero";
}

TEST_F(Tjgs, ValueRangeOverAStretchOfRecords)
{
    setdraws(1, 10, {{4}, {9}, {2}, {7}});
    const tnodeptr root = compile("z_num1");
    struct {
        int32_t first, last, max, min;
    } const cases[] = {
        {1, 4, 9, 2}, {3, 3, 2, 2}, {4, 1, novalue, -novalue}, {0, 1, 4, 4},
        {-5, 99, 9, 2}, {10, 20, novalue, -novalue}, {3, 4, 7, 2},
    };
    for (const auto& c : cases) {
        int32_t max = 0, min = 0;
        getgsmaxmin(s, *root, c.first, c.last, max, min);
        EXPECT_EQ(max, c.max) << c.first << ".." << c.last;
        EXPECT_EQ(min, c.min) << c.first << ".." << c.last;
    }
    EXPECT_EQ(s.workdm.recno(), 4);

    int32_t max = 0, min = 0;
    EXPECT_TRUE(getgstextmaxmin(s, "z_num1*2", 2, 3, max, min));
    EXPECT_EQ(max, 18);
    EXPECT_EQ(min, 4);
    EXPECT_FALSE(getgstextmaxmin(s, "z_num1*", 1, 4, max, min));
    EXPECT_EQ(max, novalue);
    EXPECT_EQ(min, -novalue);
}

TEST_F(Tjgs, BalanceComparesEachShareWithTheEvenShare)
{
    setdraws(1, 10, {{1}, {1}, {2}, {1}});
    // Shares 3/4 and 1/4 of two values: 1 is over the even half by exactly 25 points.
    EXPECT_TRUE(gs_isbalanced(s, "z_num1", 25));
    EXPECT_FALSE(gs_isbalanced(s, "z_num1", 24));
    EXPECT_TRUE(gs_isbalanced(s, "z_num1", 100));
    EXPECT_TRUE(gs_isbalanced(s, "z_num1*0", 0)) << "one value is its own even share";
    EXPECT_FALSE(gs_isbalanced(s, "z_num1*0", -1));
    EXPECT_TRUE(gs_isbalanced(s, "z_num1*1000", 2000000000));
    EXPECT_FALSE(gs_isbalanced(s, "z_num1*1000", -2000000000));
    // Values 1, 1, 3, 1 spread over 1..3 with 2 never drawn: 3/4 - 1/3 is 41.7 points.
    setdraws(1, 10, {{1}, {1}, {3}, {1}});
    EXPECT_TRUE(gs_isbalanced(s, "z_num1", 42));
    EXPECT_FALSE(gs_isbalanced(s, "z_num1", 41));

    EXPECT_FALSE(gs_isbalanced(s, "z_num1+", 100)) << "no formula";
    EXPECT_THROW(gs_isbalanced(s, "z_num1-2", 100), erangeerror);
    EXPECT_THROW(gs_isbalanced(s, "z_num1+1998", 100), erangeerror);
    EXPECT_EQ(s.workdm.recno(), 4);
    s.workdm.clear();
    EXPECT_TRUE(gs_isbalanced(s, "z_num1", 0)) << "no draw, no value over its share";
}

} // namespace
