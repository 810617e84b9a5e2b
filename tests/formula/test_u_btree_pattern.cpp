#include "btree_testing.h"
#include "u_btree_pattern.h"
#include "u_errors.h"

#include <vector>

namespace {

class PatternNodes : public tthreedrawtest {
protected:
    void fbd(int32_t num, uint8_t selmode = 0)
    {
        s.fbd_num = num;
        s.fbd_selmode = selmode;
    }
};

TEST_F(PatternNodes, FlagPatterns)
{
    expectcases({
        {1, "e_jo(2,5,8,0,0)", 5},     {1, "e_jo(2,5,8,1,0)", 2},    {1, "e_jo(2,5,8,3,2)", 2},
        {1, "e_jo(2,5,8,2,2)", 0},     {1, "e_jo(2,5,8,4,0)", 0},    {1, "e_jo(2,5,8,-1,0)", 0},
        {1, "e_dx(2,5,8,0,0)", 4},     {1, "e_dx(2,5,8,1,0)", 1},    {1, "e_dx(2,5,8,3,1)", 2},
        {1, "e_dx(10,2,1)", 1},
        // Four values: kinds 0 and 1 use the first two, kind 3 counts all four.
        {1, "e_dx(7,1,2,3,0,0)", 1},   {1, "e_dx(7,1,2,3,1,0)", 1},  {1, "e_dx(7,1,2,3,3,2)", 3},
        {1, "e_dx(7,1,2,3,2,4)", 1},
        // No value formulas: nothing to count, and other kinds give 0.
        {1, "e_dx(3,1)", 0},           {1, "e_jo(5,1)", 0},          {1, "e_yy(3,2)", 0},
        {1, "e_zh(1,4,9,0,0)", 3},     {1, "e_zh(1,4,9,1,0)", 2},
        {1, "e_yy(1,3,5,0,0)", 5},     {1, "e_yy(8,9,0,0)", 3},      {1, "e_yy(8,9,1,0)", 2},
        // Rise flags against the draw 1 back: (4, 7, 3) after (2, 4, 9).
        {3, "e_sj(z_num1,z_num2,z_num3,0,0)", 1},
        {3, "e_sj(z_num1,z_num2,z_num3,1,0)", 1},
        {1, "e_sj(z_num1,z_num2,z_num3,0,0)", 7},
        {1, "e_sj(z_num1,z_num2,z_num3,1,0)", 3},
    });
    // A missing kind or k, or values a kind reads that are not there.
    expectthrows<erangeerror>(1, {"e_dx(1,2,3,2,0)", "e_jo(1,2,3,2,2006)", "e_jo(1,2)",
                                  "e_jo(1,0,0)", "e_dx(3)", "e_jo(0,0)", "e_zh(2,1)"});
}

TEST_F(PatternNodes, ThreeWayPatterns)
{
    expectcases({
        {1, "e_dzx(7,1,0,0)", 2},      {1, "e_dzx(7,1,1,0)", 2},     {1, "e_dzx(12,4,1,0,0)", 5},
        {1, "e_012l(3,4,5,0,0)", 5},   {1, "e_012l(3,4,5,1,0)", 4},  {1, "e_012l(3,4,5,3,1)", 1},
        {1, "e_012l(3,4,5,2,3)", 2},
        {3, "e_spj(z_num1,z_num2,z_num3,0,0)", 2},
        {3, "e_spj(z_num1,z_num2,z_num3,1,0)", 2},
        {1, "e_spj(z_num1,z_num2,z_num3,0,0)", 13},
        // Mean bound of 4, 7, 3 is 5.
        {1, "e_sxp(4,7,3,0,0)", 10},   {1, "e_sxp(4,7,3,1,0)", 3},   {1, "e_sxp(4,7,3,2,2)", 0},
        {1, "e_sxp(4,7,3,2,4)", 0},    {1, "e_sxp(4,7,3,3,2)", 2},   {1, "e_sxp(4,7,3,0,0,99)", 3},
        // (4, 7, 3) against (2, 4, 9) one back and (7, 4, 1) two back.
        {3, "e_lgc(z_num1,z_num2,z_num3,0,0)", 21},
        {3, "e_lgc(z_num1,z_num2,z_num3,1,0)", 4},
        {3, "e_fgz(z_num1,z_num2,z_num3,0,0)", 5},
        {3, "e_fgz(z_num1,z_num2,z_num3,1,0)", 4},
        {3, "e_fgz(z_num1,z_num2,z_num3,2,2)", 1},
        // At record 2 the draw 2 back is record 1 again.
        {2, "e_fgz(z_num1,z_num2,z_num3,0,0)", 20},
        // No value formulas: look-backs over nothing give 0 as well.
        {3, "e_fgz((-1),2)", 0},       {3, "e_lgc(3,1)", 0},         {1, "e_012l(7,0)", 0},
    });
    // The fixed layouts still need their three values, kind and k.
    expectthrows<erangeerror>(3, {"e_fgz(1)", "e_sxp(3,1)", "e_dzx(0,0)"});
}

TEST_F(PatternNodes, ColdWarmHotPattern)
{
    expectcases({
        // Record 3 over two draws back, every tail counted: 4 twice, 7 once, 3 never.
        {3, "e_lwr(z_num1,z_num2,z_num3,0,0,1,2,0,2)", 21},
        {3, "e_lwr(z_num1,z_num2,z_num3,1,0,1,2,0,2)", 4},
        {3, "e_lwr(z_num1,z_num2,z_num3,2,1,1,2,0,2)", 2},
        {3, "e_lwr(z_num1,z_num2,z_num3,0,0,1,1,0,2)", 9},
        // A tail shared by two values counts twice in mode 1, once otherwise.
        {2, "e_lwr(z_num2,z_num2,z_num3,0,0,1,1,1,2)", 24},
        {2, "e_lwr(z_num2,z_num2,z_num3,0,0,0,1,1,2)", 0},
        {2, "e_lwr(z_num2,z_num2,z_num3,3,3,1,1,1,2)", 2},
        // Nothing is counted at the first draw.
        {1, "e_lwr(z_num1,z_num2,z_num3,0,0,1,5,-1,1)", 13},
        // Not nine arguments: kinds 0 and 1 use two values.
        {3, "e_lwr(z_num1,z_num2,z_num3,0,0,1,2,0,2,0)", 7},
        // The scheme tool's form.
        {3, "e_lwr(z_num1%10,z_num2%10,z_num3%10,1,0,0,2,0,2)", 4},
        {3, "e_jo(z_num1%10,z_num2%10,z_num3%10,0,0)", 4},
    });
    expectthrows<erangeerror>(3, {"e_lwr(-1,2,3,0,0,1,5,0,2)", "e_lwr(z_num1,z_num2,z_num3,0,0)"});
}

TEST_F(PatternNodes, LookBacksPutTheCursorBackOnErrors)
{
    // z_num1 is 2 at record 2, one back from record 3.
    expectthrows<edivbyzero>(3, {"e_lgc(z_num1,100/(z_num1-2),0,0)", "e_sj(100/(z_num1-2),1,0,0)",
                                 "e_fgz(z_num2,100/(z_num1-2),0,0)",
                                 "fbd_lgc(100/(z_num1-2))", "fbd_fgz(z_num2,100/(z_num1-2))",
                                 "fbd_lwr(z_num1,100/(z_num1-2),z_num3,1,5,0,2)"});
}

TEST_F(PatternNodes, DistributionClassesOfTheNumberItself)
{
    const std::pair<const char*, std::vector<std::pair<int32_t, int32_t>>> cases[] = {
        {"fbd_dx(0)", {{10, 0}, {4, 1}, {5, 0}}},
        {"fbd_jo(0)", {{10, 1}, {7, 0}}},
        {"fbd_zh(0)", {{1, 0}, {9, 1}, {0, 1}}},
        {"fbd_yy(0)", {{8, 1}, {3, 0}, {12, 1}}},
        {"fbd_dzx(0)", {{6, 0}, {5, 1}, {2, 2}, {12, 0}}},
        {"fbd_012l(0)", {{8, 2}, {9, 0}}},
        {"e_dx(10,2,1)", {{10, 1}}},
    };
    for (const auto& [text, numbers] : cases)
        for (const auto& [num, value] : numbers) {
            fbd(num);
            EXPECT_EQ(valueat(1, text), value) << text << " of " << num;
        }
}

TEST_F(PatternNodes, DistributionRegularAndMean)
{
    const std::pair<int32_t, int32_t> regular[] = {{5, 1}, {3, 0}, {9, 0}};
    for (const auto& [num, value] : regular) {
        fbd(num);
        EXPECT_EQ(valueat(1, "fbd_regular(5,5,3)"), value) << num;
    }
    fbd(5);
    EXPECT_EQ(valueat(1, "fbd_regular(5,5,5)"), 2);
    fbd(5, 1);
    EXPECT_EQ(valueat(1, "fbd_regular(5,5,5)"), 0);
    fbd(50);
    expectthrows<erangeerror>(1, {"fbd_regular(5,5,5)"});
    fbd(1);
    expectthrows<erangeerror>(1, {"fbd_regular(50)"});

    const std::pair<int32_t, int32_t> mean[] = {{6, 0}, {4, 1}, {5, 2}};
    for (const auto& [num, value] : mean) {
        fbd(num);
        EXPECT_EQ(valueat(1, "fbd_sxp(4,7,3)"), value) << num;
    }
    // The selection 2, 3, 9 has the mean 4.67: bound 5.
    s.fbd_from = 1;
    s.fbd_to = 10;
    for (int32_t n : {2, 3, 9})
        s.fbd_sel[static_cast<std::size_t>(n)] = 1;
    fbd(5, 1);
    EXPECT_EQ(valueat(1, "fbd_sxp(0,0,0)"), 2);
    s.fbd_from = 4;
    s.fbd_to = 8;
    expectthrows<efloaterror>(1, {"fbd_sxp(0,0,0)"});
    s.fbd_from = -1;
    expectthrows<erangeerror>(1, {"fbd_sxp(0,0,0)"});
}

TEST_F(PatternNodes, DistributionAgainstTheReferenceDraw)
{
    const char* lgc = "fbd_lgc(z_num1,z_num2,z_num3)";
    const char* fgz = "fbd_fgz(z_num1,z_num2,z_num3)";
    const char* lwr = "fbd_lwr(z_num1,z_num2,z_num3,1,2,0,2)";
    struct tfbdcase {
        int32_t recno;
        const char* text;
        int32_t num;
        uint8_t selmode;
        int32_t value;
    };
    const tfbdcase cases[] = {
        // Record 3: reference record 2 (2, 4, 9), the one before it record 1 (7, 4, 1).
        {3, lgc, 4, 0, 2}, {3, lgc, 3, 0, 0}, {3, lgc, 6, 0, 1}, {3, lgc, 8, 0, 0},
        {3, fgz, 4, 0, 0}, {3, fgz, 7, 0, 1}, {3, fgz, 1, 0, 1}, {3, fgz, 5, 0, 2},
        {3, lwr, 4, 0, 2}, {3, lwr, 14, 0, 2}, {3, lwr, 7, 0, 1}, {3, lwr, 5, 0, 0},
        // Record 1: the reference is the draw itself, and nothing is counted.
        {1, lgc, 7, 0, 2}, {1, fgz, 7, 0, 0}, {1, lwr, 7, 0, 0},
        // On the selection the reference is the last draw (4, 7, 3), then record 2.
        {1, lgc, 7, 1, 2}, {1, lgc, 9, 1, 1}, {1, fgz, 9, 1, 1}, {1, fgz, 3, 1, 0},
        {1, lwr, 4, 1, 2}, {1, lwr, 9, 1, 1},
        // Distinct tails per draw unless mode 1: record 1 holds 4, 4, 1 in this form.
        {2, "fbd_lwr(z_num2,z_num2,z_num3,1,1,1,2)", 4, 0, 2},
        {2, "fbd_lwr(z_num2,z_num2,z_num3,0,1,1,2)", 4, 0, 0},
        {3, "fbd_lwr(z_num1,z_num2,z_num3,1,1,0,2)", 4, 0, 1},
    };
    for (const tfbdcase& c : cases) {
        fbd(c.num, c.selmode);
        EXPECT_EQ(valueat(c.recno, c.text), c.value)
            << c.text << " of " << c.num << " at record " << c.recno << " selmode " << int(c.selmode);
    }
    fbd(-1);
    expectthrows<erangeerror>(3, {lwr});
}

// Values of many formulas are kept off the call stack: patterns nested as deep as the
// compiler allows still evaluate.
TEST_F(PatternNodes, DeepNestingKeepsOffTheStack)
{
    std::string text = "z_num1";
    for (int i = 0; i < 1500; ++i)
        text = "e_jo(" + text + ",1,2,3,3,1)";
    EXPECT_EQ(valueat(3, text), 2); // odd values among (even, 1, 2, 3): the inner value is 2, even
    std::string wide = "e_dx(";
    for (int i = 0; i < 2000; ++i)
        wide += "z_num3,";
    EXPECT_EQ(valueat(3, wide + "3,2)"), 2000); // 2000 values of tail 3
}

TEST(PatternTable, EveryNameHasItsNode)
{
    expectfamily(functable_pattern, 23);
}

} // namespace
