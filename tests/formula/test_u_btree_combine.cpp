#include "btree_testing.h"
#include "u_btree_combine.h"
#include "u_btree_gs.h"
#include "u_errors.h"

#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// The numbers of each draw as a list, and their parities.
const std::string L = "z_num1,z_num2,z_num3,z_num4,z_num5";
const std::string P = "z_num1%2,z_num2%2,z_num3%2,z_num4%2,z_num5%2";

class CombineNodes : public tformulatest {
protected:
    // Four draws; parities 1 0 1 0 1, 1 0 1 0 1, 0 1 0 1 0, 1 0 1 0 0.
    void SetUp() override { setdraws(1, 10, {{1, 2, 3, 4, 5}, {3, 6, 9, 2, 7}, {10, 1, 2, 3, 4}, {5, 8, 1, 6, 2}}); }
};

} // namespace

TEST_F(CombineNodes, CondIsOneWhenTheFailuresLieInMinToMax)
{
    for (int c1 = 0; c1 <= 1; ++c1)
        for (int c2 = 0; c2 <= 1; ++c2) {
            const std::string list = std::to_string(c1) + "," + std::to_string(c2);
            EXPECT_EQ(valueat(4, "combine_cond(" + list + ",1,1)"), c1 + c2 == 1 ? 1 : 0) << list;
            EXPECT_EQ(valueat(4, "combine_cond(" + list + ",2,1)"), 0) << list;
            EXPECT_EQ(valueat(4, "combine_cond(" + list + ",0,0)"), c1 + c2 == 2 ? 1 : 0) << list;
        }
    expectcases({
        {4, "combine_cond(0,5)", 1}, {4, "combine_cond(1,5)", 0},   // no conditions
        {4, "combine_cond(z_num1>4,z_num2>9,z_num3=1,0,1)", 1},     // one of three fails
        {4, "combine_cond(z_num1>4,z_num2>9,z_num3=2,0,1)", 0},
    });
}

// Once the failures pass max, the conditions after are not evaluated (1/0 would raise).
TEST_F(CombineNodes, CondAndFilterStopOnceTheOutcomeIsFixed)
{
    expectcases({
        {4, "combine_cond(0,1/0,0,0)", 0},
        {4, "combine_cond(0,0,1/0,0,1)", 0},
        {4, "combine_filter(1,0,1/0,0,5)", 0},
        {4, "combine_filter(2,2,1/0,0,1)", 0},
    });
    expectthrows<edivbyzero>(4, {"combine_cond(1,1/0,0,0)", "combine_filter(2,1/0,0,1)"});
}

TEST_F(CombineNodes, FilterFailsAtOnceOnZeroAndTolerates2)
{
    expectcases({
        {4, "combine_filter(0,1,0,5)", 0}, // 0 fails even with min 0
        {4, "combine_filter(2,2,1,1)", 0}, {4, "combine_filter(2,1,1,1)", 1},
        {4, "combine_filter(2,1,0,0)", 0}, {4, "combine_filter(1,3,0,0)", 1},
        {4, "combine_filter(2,1,2,2)", 0}, {4, "combine_filter(0,0)", 1},
    });
}

TEST_F(CombineNodes, CountsInARangeAndAcrossTheSeparator)
{
    expectcases({
        {4, "combine_count(3,5,7,4,6)", 1}, {4, "combine_count(4,6)", 0},
        {4, "combine_count(" + L + ",2,6)", 3},
        {4, "combine_count_v(1,2,2,jgf,2,5)", 2}, // 2 listed twice before jgf counts twice
        {4, "combine_count_v(1,2,2)", 0},         {4, "combine_count_v(jgf,1)", 0},
        {4, "combine_count_v(" + L + ",jgf,1,2,3)", 2},
    });
    expectthrows<erangeerror>(4, {"combine_count_v(2001,jgf,1)", "combine_count_v(1,jgf,-1)"});
}

TEST_F(CombineNodes, StatisticsOfTheListByKind)
{
    // Values 3, 7, 10, 15, 4: tails 3 7 0 5 4, neighbour differences 4 3 5 11.
    const int32_t expected[30] = {
        3,  2,  8,  5,  5, -1, -1, 12, 11, 3,  // kinds 0..9 (5 and 6 below)
        4,  2,  1,  3,  1,  2,  3,  0,  1, 0,  // kinds 10..19
        1,  3,  2,  0,  1,  1,  1,  39, 9, 19, // kinds 20..29
    };
    for (int kind = 0; kind < 30; ++kind) {
        if (kind == 5 || kind == 6)
            continue;
        EXPECT_EQ(valueat(4, "combine(3,7,10,15,4," + std::to_string(kind) + ")"), expected[kind]) << kind;
    }
    expectcases({
        {4, "combine(3,7,10,15,4,30)", 0}, {4, "combine(3,7,10,15,4,-1)", 0},
        {4, "combine(3,13,23,3)", 1},      {4, "combine(3,3,4,4)", 2},
        {4, "combine(1,2,3,2,10)", 1},     {4, "combine(2,3,2)", 3}, // 2.5 rounds up
        {4, "combine(7)", -10000000},      {4, "combine(5,8)", -1},  {4, "combine(5,9)", 999999},
        {4, "combine(-13,28)", -3},       // a negative sum keeps its sign
        {4, "combine(-13,0)", 0},         // -13 mod 2 is -1
    });
    expectthrows<efloaterror>(4, {"combine(2)"});
    expectthrows<erangeerror>(4, {"combine(-1,3)", "combine(2001,4)", "combine(1,2002,10)"});
    expectthrows<eintoverflow>(4, {"combine(2147483647,1,27)", "combine(2147483647,-1,8)"});
}

TEST_F(CombineNodes, KindsFiveAndSixCompareWithTheDrawBefore)
{
    // Draw 4 (5, 8, 1, 6, 2) against draw 3 (10, 1, 2, 3, 4); parities 1 0 1 0 0 and 0 1 0 1 0.
    expectcases({
        {4, "combine(" + L + ",5)", 2}, {4, "combine(" + L + ",6)", 0},
        {4, "combine(" + P + ",5)", 5}, {4, "combine(" + P + ",6)", 1},
        {1, "combine(" + L + ",5)", 5}, {1, "combine(" + L + ",6)", 5}, // the first draw with itself
    });
}

TEST_F(CombineNodes, HmzhComparesTheListWithLeadingNumbers)
{
    expectcases({
        {4, "combine_hmzh(0,0,2,5,5,5,6)", 2}, {4, "combine_hmzh(0,1,2,5,5,5,6)", 1},
        {4, "combine_hmzh(1,0,2,5,5,5,6)", 10}, {4, "combine_hmzh(2,0,2,5,5,5,6)", 0},
        {4, "combine_hmzh(0,0,2,5,5)", 0},      {4, "combine_hmzh(1,0,1,8," + L + ")", 8},
    });
    expectthrows<erangeerror>(4, {"combine_hmzh(0,0,3,5,5)", "combine_hmzh(0,0,-1,5)"});
}

TEST_F(CombineNodes, WdxtReadsTheTailsAsOneNumber)
{
    expectcases({
        {4, "combine_wdxt(10,4,7)", 47}, {4, "combine_wdxt(1,2,3,4)", 234}, {4, "combine_wdxt(13,25)", 35},
        {4, "combine_wdxt(2,1,4,7,4,8,3,6,4,7)", 647}, {4, "combine_wdxt(" + L + ")", 162},
    });
    expectthrows<econverterror>(4, {"combine_wdxt(2,1,4,7,4,8,3,6,4,8)", "combine_wdxt(5,-3)",
                                    "combine_wdxt(-3)", "combine_wdxt(9,9,9,9,9,9,9,9,9,9)"});
}

TEST_F(CombineNodes, StreaksAndOmissionsOfValuesOverEarlierDraws)
{
    // Draws 1..4: 1 2 3 4 5 | 3 6 9 2 7 | 10 1 2 3 4 | 5 8 1 6 2.
    expectcases({
        {4, "combine_ycz(" + L + ",2)", 3}, {4, "combine_ycz(" + L + ",1)", 1},
        {4, "combine_ycz(" + L + ",8)", 0}, {1, "combine_ycz(" + L + ",1)", 0},
        {4, "combine_ycz_hz(" + L + ")", 4}, {1, "combine_ycz_hz(" + L + ")", 0},
        {4, "combine_yl_toall(" + L + ",1)", 2}, {4, "combine_yl_toall(" + L + ",2)", 3},
        {4, "combine_yl_toall(" + L + ",3)", 0}, {1, "combine_yl_toall(" + L + ",1)", 0},
        {4, "combine_num_ylz(" + L + ",5)", 0}, {4, "combine_num_ylz(" + L + ",7)", 2},
        {4, "combine_num_ylz(" + L + ",11)", 4}, {1, "combine_num_ylz(" + L + ",7)", 1},
    });
    expectthrows<erangeerror>(4, {"combine_yl_toall(" + L + ",0)", "combine_yl_toall(" + L + ",7)",
                                  "combine_yl_toall(" + L + ",2006)"});
}

TEST_F(CombineNodes, EarlierGapsOfAValue)
{
    // 7: in draw 2 only, so gaps 2 (draws 4, 3) and then 1 (draw 1, to the start).
    // 5: in draws 4 and 1: gaps 0, 2, then nothing before draw 1.
    // 4: in draws 3 and 1: gaps 1 and 1.
    expectcases({
        {4, "combine_num_ylz_last(" + L + ",5,0)", 0}, {4, "combine_num_ylz_last(" + L + ",5,1)", 2},
        {4, "combine_num_ylz_last(" + L + ",5,2)", 0}, {4, "combine_num_ylz_last(" + L + ",7,0)", 2},
        {4, "combine_num_ylz_last(" + L + ",7,1)", 1}, {4, "combine_num_ylz_last(" + L + ",7,3)", 1},
        {4, "combine_num_ylz_last(" + L + ",4,0)", 1}, {4, "combine_num_ylz_last(" + L + ",4,1)", 1},
        {4, "combine_num_ylz_last(" + L + ",4,-1)", 0},
    });
    for (int32_t r = 1; r <= 4; ++r)
        for (const char* t : {"1", "2", "7", "11"})
            EXPECT_EQ(valueat(r, "combine_num_ylz_last(" + L + "," + t + ",0)"),
                      valueat(r, "combine_num_ylz(" + L + "," + t + ")")) << t << " at " << r;
}

TEST_F(CombineNodes, OccurrencesOverAWindowInBothCountingModes)
{
    // Parities 1 0 1 0 1 | 1 0 1 0 1 | 0 1 0 1 0 | 1 0 1 0 0.
    expectcases({
        {4, "combine_num_cs(" + L + ",2,3,0)", 3}, {4, "combine_num_cs(" + L + ",2,3,1)", 3},
        {4, "combine_num_cs(" + P + ",1,2,1)", 4}, {4, "combine_num_cs(" + P + ",1,2,0)", 2},
        {4, "combine_num_cs(" + P + ",1,4,1)", 10}, {4, "combine_num_cs(" + P + ",1,0,1)", 0},
        {4, "combine_num_cs_hz(" + P + ",2,1)", 26}, {4, "combine_num_cs_hz(" + P + ",2,0)", 10},
        {4, "combine_cs(" + P + ",2,5,6,1)", 3},     {4, "combine_cs(" + P + ",2,2,2,0)", 5},
        {4, "combine_cs(" + L + ",4,2,3,0)", 3}, // 5 -> 2, 8 -> 1, 1 -> 3, 6 -> 2, 2 -> 4
        {1, "combine_num_cs_hz(" + L + ",9,0)", 5},
    });
    // A current value outside 0..2000 raises, and in counting mode 1 any value of the window;
    // in mode 0 an earlier draw's value outside only fails to match (z_num1-3 is -2 at draw 1,
    // z_num1-5 is -2 and -4 at draws 2 and 1).
    expectcases({
        {4, "combine_num_cs_hz(z_num1-3,4,0)", 1},
        {4, "combine_num_cs_hz(z_num1-5,z_num2,4,0)", 2},
        {4, "combine_cs(z_num1-3,4,1,1,0)", 1},
        {4, "combine_cs(z_num1-5,z_num2,4,1,1,2)", 2},
        {3, "combine_num_cs_hz(z_num1-5,z_num2,2,0)", 2},
    });
    expectthrows<erangeerror>(4, {"combine_num_cs_hz(z_num1-3,4,1)", "combine_num_cs_hz(z_num1-5,z_num2,4,1)",
                                  "combine_cs(z_num1-3,4,1,1,1)", "combine_cs(z_num1+1996,1,0,9,0)",
                                  "combine_num_cs_hz(z_num1-6,4,0)", "combine_cs(z_num2+1993,4,0,9,2)"});
}

TEST_F(CombineNodes, ColdWarmHotOfAnArgumentsValue)
{
    expectcases({
        {4, "combine_lwr(" + L + ",3,0,3,0,5)", 2}, // 2 is in draws 3, 2 and 1
        {4, "combine_lwr(" + L + ",3,0,4,0,5)", 1}, {4, "combine_lwr(" + L + ",3,0,3,0,2)", 0},
        {4, "combine_lwr(" + P + ",3,7,9,1,1)", 1}, // 1 occurs 2 + 3 + 3 = 8 times
        {4, "combine_lwr(" + P + ",3,8,9,1,1)", 0}, {4, "combine_lwr(" + P + ",3,2,3,0,1)", 2},
        {1, "combine_lwr(" + L + ",3,-1,1,0,1)", 1},
    });
    expectthrows<erangeerror>(4, {"combine_lwr(" + L + ",3,0,3,0,0)", "combine_lwr(" + L + ",3,0,3,0,2006)"});
}

TEST_F(CombineNodes, CoOccurrencePercentages)
{
    // Over draws 3, 2, 1 before draw 4.
    expectcases({
        {4, "combine_relation(" + L + ",1,2,3,0)", 80},  {4, "combine_relation(" + L + ",1,2,1,0)", 100},
        {4, "combine_relation(" + L + ",3,3,3,0)", 100}, {4, "combine_relation(" + L + ",8,9,3,0)", 0},
        {4, "combine_relation(" + L + ",1,9,3,0)", 0},   {4, "combine_relation(" + L + ",10,1,3,0)", 67},
        {4, "combine_relation(" + L + ",8,8,3,0)", 0},   {1, "combine_relation(" + L + ",1,2,3,0)", 0},
        {4, "combine_relation(" + P + ",0,1,2,1)", 40},
        {4, "combine_relation_hz(" + L + ",3,0)", 247},
        {4, "combine_relation_count(" + L + ",50,3,0)", 2}, {4, "combine_relation_count(" + L + ",0,3,0)", 6},
    });
    expectthrows<erangeerror>(4, {"combine_relation(" + L + ",1,2001,3,0)", "combine_relation(z_num1-3,1,2,3,0)",
                                  "combine_relation_hz(z_num1-5,z_num2,3,0)"});
}

TEST_F(CombineNodes, TheCursorComesBackWhenAListFormulaFailsAtAnEarlierDraw)
{
    // 10/(z_num1-3) divides by zero at draw 2.
    for (const std::string f : {"combine_num_ylz(10/(z_num1-3),99)", "combine_ycz(10/(z_num1-3),1)",
                                "combine_num_ylz_last(10/(z_num1-3),99,1)", "combine_num_cs(10/(z_num1-3),1,4,1)",
                                "combine_lwr(10/(z_num1-3),4,0,1,0,1)"})
        expectthrows<edivbyzero>(4, {f});
    expectthrows<edivbyzero>(3, {"combine(10/(z_num1-3)+1,z_num2,5)", "combine(10/(z_num1-3)+1,z_num2,6)"});
}

TEST_F(CombineNodes, TooFewArgumentsAreARangeError)
{
    expectthrows<erangeerror>(4, {"combine_cond(1)", "combine_relation(1,2,3)", "combine_lwr(1,2,3,4)",
                                  "combine_num_ylz_last(1)"});
}

TEST_F(CombineNodes, EveryNameMakesItsOwnNodeClass)
{
    const std::set<std::string_view> names = {
        "combine", "combine_filter", "combine_cond", "combine_hmzh", "combine_ycz", "combine_ycz_hz",
        "combine_yl_toall", "combine_cs", "combine_lwr", "combine_count", "combine_count_v",
        "combine_wdxt", "combine_num_ylz", "combine_num_ylz_last", "combine_num_cs",
        "combine_num_cs_hz", "combine_relation", "combine_relation_hz", "combine_relation_count"};
    ASSERT_NO_FATAL_FAILURE(expectfamilynames(functable_combine, names));
    const tnodeptr cond = s.mycompiler.compile("combine_cond(in(z_num1,1,2),z_num2>3,0,0)");
    ASSERT_NE(cond, nullptr);
    EXPECT_EQ(typeid(*cond), typeid(tbtreenode_combine_cond));
}

// Nested list tables would otherwise run off the stack.
TEST_F(CombineNodes, ListFunctionsNestedTooDeepRaiseARangeError)
{
    auto nested = [](int depth) {
        std::string text = "1";
        for (int i = 0; i < depth; ++i)
            text = "combine(" + text + ",27)";
        return text;
    };
    EXPECT_EQ(valueat(4, nested(60)), 1);
    expectthrows<erangeerror>(4, {nested(200)});
}
