#include "btree_testing.h"
#include "u_btree_gs.h"
#include "u_btree_number.h"
#include "u_errors.h"

#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using tdraw = std::vector<int32_t>;

// The working set of most cases: four draws of five numbers 1..10, zones 1-3, 4-6, 7-10.
const std::vector<tdraw> fourdraws = {
    {1, 2, 3, 4, 5},   // record 1
    {3, 6, 9, 2, 7},   // record 2
    {10, 1, 2, 3, 4},  // record 3
    {5, 8, 1, 6, 2},   // record 4
};

class NumberNodes : public tformulatest {
protected:
    void SetUp() override { setdraws(fourdraws); }

    void setdraws(const std::vector<tdraw>& draws) { tformulatest::setdraws(1, 10, draws); }
};

} // namespace

TEST_F(NumberNodes, ZonesRangesAndResiduesCountOrAddTheNumbers)
{
    // Draw 4 is 5, 8, 1, 6, 2.
    expectcases({
        {4, "e_fq(0,3,1)", 2},       {4, "e_fq(1,3,2)", 11},       {4, "e_fq(0,3,3)", 1},
        {4, "e_fq(1,2,2)", 14},      // zones 1-5 and 6-10
        {4, "e_selffq(0,2,5)", 2},   {4, "e_selffq(1,2,5)", 7},    {4, "e_selffq(0,9,20)", 0},
        {4, "e_ys(0,3,2)", 3},       {4, "e_ys(1,3,2)", 15},       {4, "e_ys(0,2,0)", 3},
    });
    expectthrows<erangeerror>(4, {"e_fq(0,3,4)", "e_fq(0,3,0)", "e_fq(0,50,1)", "e_fq(0,3)"});
    expectthrows<edivbyzero>(4, {"e_fq(0,0,1)", "e_ys(0,0,1)"});
}

TEST_F(NumberNodes, ListedNumbersMatchTheDrawOrAddTheirOmissions)
{
    // Omissions at draw 4: 5 is drawn (0), 7 last in draw 2 (2), 4 in draw 3 (1), 11 never (4).
    expectcases({
        {4, "e_hmzh(0,1,5,5,7)", 3}, // 5 listed twice counts twice
        {4, "e_hmzh(1,1,5,5,7)", 11},
        {4, "e_hmzh(2,5,7,4)", 3},   {4, "e_hmzh(3,7,4)", 2},      {4, "e_hmzh(3,5,7,4)", 1},
        {4, "e_hmzh(2,11)", 4},      {4, "e_hmzh(2,5,7,4)", 3},    {4, "e_hmzh(9,5)", 0},
        {1, "e_hmzh(2,7)", 1},       // never drawn: the record number
    });
    EXPECT_THROW(valueat(4, "e_hmzh(3)"), efloaterror);
}

TEST_F(NumberNodes, ListedTailsMatchTheDrawsTailsOnceOrPerNumber)
{
    // Draw 4 tails 5, 8, 1, 6, 2; tail 7 last in draw 2, tail 0 (the 10) in draw 3.
    expectcases({
        {4, "e_whzh(0,1,5,5,3)", 2}, {4, "e_whzh(1,1,5,8,3)", 13}, {4, "e_whzh(2,0,7,0)", 3},
        {4, "e_whzh(3,0,7,0)", 2},   {4, "e_whzh(2,1,3)", 1},      {4, "e_whzh(7,1,3)", 0},
    });
    expectthrows<erangeerror>(4, {"e_whzh(0,1,10)", "e_whzh(0,1,-1)"});
    EXPECT_EQ(valueat(4, "e_whzh(0,0,10)"), 0); // per number, an entry beyond 9 just matches nothing

    setdraws({{1, 11, 25}});
    expectcases({
        {1, "e_whzh(0,1,1,5)", 2}, {1, "e_whzh(0,0,1,5)", 3}, {1, "e_whzh(1,0,1,5)", 7},
        {1, "e_whzh(1,1,1,5)", 6}, {1, "e_hmzh(0,11,11)", 2}, {1, "e_whzh(2,0,1,4)", 1},
    });
}

TEST_F(NumberNodes, ZoneOfAValueInGroupsInEvenZonesAndUnderBounds)
{
    expectcases({
        {4, "e_zbfq(5,0,1,2,jgf,5,6,jgf,7)", 2}, {4, "e_zbfq(17,1,1,2,jgf,5,6,jgf,7)", 3},
        {4, "e_zbfq(17,0,1,2,jgf,5,6,jgf,7)", 1}, {4, "e_zbfq(9,0,1,jgf,2)", 1},
        {4, "e_zbfq(1,0,jgf,1)", 2},             {4, "e_zbfq(2,0,2,jgf,2)", 1},
        // 3 zones of 1..10: 1-3, 4-6, 7-10; clamped outside
        {4, "e_zbfq_auto(0,3,1,10)", 1},  {4, "e_zbfq_auto(3,3,1,10)", 1},
        {4, "e_zbfq_auto(4,3,1,10)", 2},  {4, "e_zbfq_auto(6,3,1,10)", 2},
        {4, "e_zbfq_auto(7,3,1,10)", 3},  {4, "e_zbfq_auto(99,3,1,10)", 3},
        {4, "e_zbfq_auto(5,1,1,10)", 1},
        {4, "e_zbfq_custom(3,3,6,9)", 1}, {4, "e_zbfq_custom(4,3,6,9)", 2},
        {4, "e_zbfq_custom(9,3,6,9)", 3}, {4, "e_zbfq_custom(10,3,6,9)", 4},
        {4, "e_zbfq_custom(10)", 1},
    });
    std::string fiftytwo = "e_zbfq_custom(1";
    for (int i = 0; i < 52; ++i)
        fiftytwo += "," + std::to_string(i);
    EXPECT_THROW(valueat(4, fiftytwo + ")"), erangeerror);
    EXPECT_EQ(valueat(4, fiftytwo.substr(0, fiftytwo.rfind(',')) + ")"), 2); // 51 bounds 0..50
    expectthrows<edivbyzero>(4, {"e_zbfq_auto(1,0,1,10)"});
    expectthrows<erangeerror>(4, {"e_zbfq_auto(1,50,1,10)", "e_zbfq_auto(1,-1,1,10)"});
}

TEST_F(NumberNodes, TwoDigitCodesAgainstTheTails)
{
    // Draw 4 tails "58162": 58, 12 and 81 are there, 55 needs two fives, 5 is "05".
    expectcases({{4, "e_zx2m(5,58,55,12)", 2}, {4, "e_zx2m(81)", 1}, {3, "e_zx2m(1)", 1}, {3, "e_zx2m(5)", 0},
                 {4, "e_zx2m(586)", 1}});
    setdraws({{1, 11, 25}});
    expectcases({{1, "e_zx2m(11,55,15,1)", 2}, {1, "e_zx2m(5)", 0}});
}

TEST_F(NumberNodes, PairDifferencesAndSumsWithinTheDrawAndWithThePreviousOne)
{
    // Draw 4 pairs: differences 3 4 1 3 7 2 6 5 1 4, sums 13 6 11 7 9 14 10 7 3 8.
    expectcases({
        {4, "e_cz(3)", 2},   {4, "e_cz(1)", 2},  {4, "e_cz(7)", 1},  {4, "e_cz(0)", 0},
        {4, "e_hz(7)", 2},   {4, "e_hz(13)", 1}, {4, "e_hz(98)", 0},
        // against draw 3 (10, 1, 2, 3, 4)
        {4, "e_xw_cz(1)", 3}, {4, "e_xw_cz(0)", 2}, {4, "e_xw_cz(2)", 5}, {4, "e_xw_hz(11)", 2},
        // the first draw against itself
        {1, "e_xw_cz(0)", 5}, {1, "e_xw_hz(6)", 5},
    });
    expectthrows<erangeerror>(4, {"e_cz(50)", "e_cz(-1)", "e_hz(99)", "e_hz(-1)"});
    setdraws({{1, 60, 50}, {256, 3, 4}});
    expectthrows<erangeerror>(1, {"e_cz(1)", "e_hz(51)"}); // 59 and 110 do not fit the tables
    expectthrows<erangeerror>(2, {"e_xw_cz(1)", "e_xw_hz(5)", "e_twyc(0,0,0)"});
}

TEST_F(NumberNodes, PreviousOmissionsRepeatsAndSharedNumbers)
{
    // Previous omissions at draw 4: 5 -> 2, 8 -> 3 (never), 1 -> 0, 6 -> 1, 2 -> 0.
    expectcases({
        {4, "e_ylz(0,0,0)", 2}, {4, "e_ylz(1,1,2)", 11}, {4, "e_ylz(0,3,3)", 1},
        {1, "e_ylz(0,0,0)", 5}, // nothing before the first draw
        // draws 3, 2, 1 share 2, 2 and 3 numbers with draw 4
        {4, "e_same(3,3)", 1},  {4, "e_same(3,2)", 3},   {4, "e_same(2,2)", 2},
        {4, "e_same(10,3)", 1}, {4, "e_same(0,0)", 0},   {1, "e_same(3,0)", 0},
        // repeats from g1 + 1 to g2 + 1 draws back
        {4, "e_gqch(0,0,0)", 2}, {4, "e_gqch(1,0,0)", 3}, {4, "e_gqch(0,1,2)", 4},
        {4, "e_gqch(0,3,3)", 0}, {4, "e_gqch(0,2,5)", 3}, {4, "e_gqch(0,1,0)", 0},
        {1, "e_gqch(0,0,0)", 0}, {4, "e_gqch(1,-1,-1)", 22},
    });
    // Each position of the earlier draw matches one number only.
    setdraws({{2, 3, 3}, {2, 2, 3}});
    expectcases({{2, "e_same(1,3)", 0}, {2, "e_same(1,2)", 1}});
}

TEST_F(NumberNodes, OccurrenceCountsOverAWindowIncludeTheDrawItself)
{
    // Over draws 3 and 4, 1 and 2 occur twice, every other number of draw 4 once; over all
    // four draws 5 -> 2, 8 -> 1, 1 -> 3, 6 -> 2, 2 -> 4.
    expectcases({
        {4, "e_cs(2,2,2)", 2}, {4, "e_cs(2,1,1)", 3}, {4, "e_cs(2,0,0)", 0},
        {4, "e_cs(4,2,3)", 3}, {4, "e_cs(100,4,4)", 1}, {4, "e_cs(0,0,0)", 5},
        {1, "e_cs(3,1,1)", 5},
    });
    setdraws({{1, 50}});
    expectthrows<erangeerror>(1, {"e_cs(1,0,9)"});
}

TEST_F(NumberNodes, ClassAndCountOfAFormulasValueOverEarlierDraws)
{
    // z_num1%2 over draws 1..4: 1, 1, 0, 1.
    expectcases({
        {4, "e_zblwr(z_num1%2,3,0,2)", 2}, {4, "e_zblwr(z_num1%2,3,1,3)", 1},
        {4, "e_zblwr(z_num1%2,1,0,2)", 0}, {1, "e_zblwr(z_num1%2,3,0,2)", 0},
        {1, "e_zblwr(z_num1%2,3,-1,2)", 1},
        {4, "e_zbcs(z_num1%2,3)", 2},      {4, "e_zbcs(z_num1%2,99,4)", 3},
        {4, "e_zbcs(z_num1%2,1)", 1},      {4, "e_zbcs(z_num1%2,0)", 0},
        {1, "e_zbcs(z_num1%2,5)", 1},
    });
    // z_num1-10 is -7 at draw 2: no counter.
    expectthrows<erangeerror>(4, {"e_zblwr(z_num1-10,3,0,2)", "e_zblwr(z_num1+1996,0,0,2)"});
}

TEST_F(NumberNodes, PositionByPositionAgainstAnEarlierDraw)
{
    // Draw 4 (5, 8, 1, 6, 2) against draw 3 (10, 1, 2, 3, 4) and draw 2 (3, 6, 9, 2, 7).
    expectcases({
        {4, "e_twyc(0,0,0)", 1}, {4, "e_twyc(1,0,0)", 2}, {4, "e_twyc(0,1,0)", 1},
        {4, "e_twyc(0,2,0)", 1}, {4, "e_twyc(0,3,0)", 2}, {4, "e_twyc(1,3,0)", 3},
        {4, "e_twyc(0,4,0)", 2}, {4, "e_twyc(0,5,0)", 0}, {4, "e_twyc(0,0,1)", 4},
        {1, "e_twyc(0,0,0)", 5}, // the first draw against itself
        {2, "e_twyc(0,2,5)", 1}, // the move stops at draw 1
    });
}

TEST_F(NumberNodes, ListAndArithmeticHelpers)
{
    expectcases({
        {1, "in(3,1,2,3)", 1},  {1, "in(4,1,2,3)", 0}, {1, "in(4)", 1},
        {1, "index(3,1,3,3)", 2}, {1, "index(4,1,2)", 0}, {1, "index(4)", 0},
        {1, "range(5,1,5)", 1}, {1, "range(6,1,5)", 0}, {1, "range(1,1,5)", 1},
        {1, "round(7,2)", 4},   {1, "round(5,3)", 2},   {1, "round(-7,2)", -3}, {1, "round(5,-2)", -2},
        {1, "rc(5,1)", 7},      {1, "rc(5,0)", 5},      {1, "rc(5,-3)", 7},
    });
    expectthrows<efloaterror>(1, {"round(1,0)"});
    expectthrows<erangeerror>(1, {"round(-2147483648,-1)"});
    expectthrows<eintoverflow>(1, {"rc(2147483646,1)"});
}

TEST_F(NumberNodes, GroupMatcherNeedsEveryNumberGroupByGroup)
{
    // Draw 4 is 5, 8, 1, 6, 2.
    expectcases({
        {4, "fw_ljfs(5,jgf,8,9,jgf,1,jgf,6,jgf,2)", 0},
        {4, "fw_ljfs(9,jgf,5,jgf,8,jgf,1,jgf,6,jgf,2)", 1}, // first group empty: the chain breaks
        {4, "fw_ljfs(5,8,jgf,8,jgf,1,jgf,6,jgf,2)", 0},     // the rest of a group is skipped
        {4, "fw_ljfs(5,jgf,8)", 1},
        {4, "fw_ljfs(5,jgf,5,jgf,8,jgf,1,jgf,6,jgf,2)", 1}, // a position matches once
        {4, "fw_ljfs(2,6,1,8,5)", 1},                       // one group takes one number
    });
}

TEST_F(NumberNodes, MoreThanTenMainNumbersIsARangeError)
{
    s.zcount = 11;
    expectthrows<erangeerror>(4, {"e_selffq(0,1,10)", "fw_ljfs(1)", "e_ylz(0,0,0)"});
}

TEST_F(NumberNodes, TooFewArgumentsEndTheEvaluationWithARangeError)
{
    expectthrows<erangeerror>(4, {"e_selffq(0,1)", "e_zblwr(z_num1)", "e_twyc(0,0)", "range(1,2)",
                                  "round(1)", "e_gqch(0)"});
}

TEST_F(NumberNodes, EveryNameMakesItsOwnNodeClass)
{
    const std::set<std::string_view> names = {
        "e_fq", "e_selffq", "e_hmzh", "e_whzh", "e_zbfq", "e_zx2m", "e_zbfq_auto",
        "e_zbfq_custom", "e_ys", "e_hz", "e_cz", "e_xw_hz", "e_xw_cz", "e_ylz", "e_same",
        "e_cs", "e_zblwr", "e_zbcs", "e_gqch", "e_twyc", "in", "index", "round", "range",
        "rc", "fw_ljfs"};
    ASSERT_NO_FATAL_FAILURE(expectfamilynames(functable_number, names));
    EXPECT_EQ(typeid(*s.mycompiler.compile("e_fq(0,3,1)")), typeid(tbtreenode_e_fq));
    EXPECT_EQ(typeid(*s.mycompiler.compile("fw_ljfs(1,jgf,2)")), typeid(tbtreenode_fw_ljfs));
}
