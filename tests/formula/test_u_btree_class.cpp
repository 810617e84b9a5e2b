#include "btree_testing.h"
#include "u_btree_class.h"
#include "u_errors.h"

#include <array>

namespace {

class ShapeNodes : public tthreedrawtest {};

TEST(ValueClasses, FollowTheirArithmeticAlsoForNegativeValues)
{
    struct tclasses {
        int32_t v, e, c, s, t, r, y;
    };
    const tclasses cases[] = {
        {0, 1, 1, 1, 2, 0, 0},   {1, 0, 0, 1, 2, 1, 1},   {2, 1, 0, 1, 2, 2, 1},
        {4, 1, 1, 1, 1, 1, 0},   {5, 0, 0, 0, 1, 2, 1},   {9, 0, 1, 0, 0, 0, 1},
        {13, 0, 0, 1, 1, 1, 0},  {16, 1, 1, 0, 0, 1, 0},  {25, 0, 1, 0, 1, 1, 1},
        {-3, 2, 1, 1, 2, -0, 0}, {-4, 1, 1, 1, 2, -1, 0},
    };
    for (const tclasses& c : cases) {
        EXPECT_EQ(classe(c.v), c.e) << c.v;
        EXPECT_EQ(classc(c.v), c.c) << c.v;
        EXPECT_EQ(classs(c.v), c.s) << c.v;
        EXPECT_EQ(classt(c.v), c.t) << c.v;
        EXPECT_EQ(classr(c.v), c.r) << c.v;
        EXPECT_EQ(classy(c.v), c.y) << c.v;
    }
}

TEST(ValueClasses, GroupClassesAndCodes)
{
    const std::array<int32_t, 3> back1 = {2, 4, 9}, back2 = {7, 4, 1};
    EXPECT_EQ(classf(4, back1, back2), 0);
    EXPECT_EQ(classf(7, back1, back2), 1);
    EXPECT_EQ(classf(3, back1, back2), 2);
    EXPECT_EQ(classl(9, back1), 2);
    EXPECT_EQ(classl(8, back1), 0);
    EXPECT_EQ(classl(6, back1), 1);
    EXPECT_EQ(meanbound(std::array{4, 7, 3}), 5);  // 4.67 + 0.5
    EXPECT_EQ(meanbound(std::array{1, 2}), 2);     // 1.5 + 0.5
    EXPECT_EQ(meanbound(std::array{-1, -2}), -1);  // -1.5 + 0.5 toward zero
    EXPECT_THROW(meanbound(std::array{2147483647, 1}), eintoverflow);

    EXPECT_EQ(orderedcode(std::array{1, 0, 1}, 2), 5);
    EXPECT_EQ(orderedcode(std::array{2, 1, 0}, 3), 21);
    EXPECT_EQ(unorderedindex(std::array{1, 0, 1}, false), 2);
    EXPECT_EQ(unorderedindex(std::array{1, 1}, false), 2);
    EXPECT_EQ(unorderedindex(std::array{2, 0, 1}, true), 4);  // 012
    EXPECT_EQ(unorderedindex(std::array{2, 2, 2}, true), 9);
    EXPECT_EQ(unorderedindex(std::array{2, 0}, true), 2);
    // A combination that is no code (negative or doubled classes) gives 0.
    EXPECT_EQ(unorderedindex(std::array{2, 1, 1}, false), 0);
    EXPECT_EQ(unorderedindex(std::array{-1, 2}, true), 0);
}

TEST_F(ShapeNodes, TwoValueKindsOfOneDraw)
{
    expectcases({
        {3, "e_2zbxt(4,7,0)", 2},    {3, "e_2zbxt(4,6,1)", 2},   {3, "e_2zbxt(-3,2,0)", 5},
        {3, "e_2zbxt(-3,2,1)", 3},   {3, "e_2zbxt(4,7,2)", 2},   {3, "e_2zbxt(1,9,2)", 1},
        {3, "e_2zbxt(1,9,3)", 1},    {3, "e_2zbxt(14,25,4)", 2}, {3, "e_2zbxt(0,3,5)", 2},
        {3, "e_2zbxt(7,1,6)", 2},    {3, "e_2zbxt(7,1,7)", 2},   {3, "e_2zbxt(3,13,7)", 3},
        {3, "e_2zbxt(5,7,8)", 7},    {3, "e_2zbxt(5,7,9)", 4},   {3, "e_2zbxt(1,3,14)", 2},
        {3, "e_2zbxt(8,9,15)", 2},   {3, "e_2zbxt(3,6,20)", 3},  {3, "e_2zbxt(3,6,21)", 1},
        {3, "e_2zbxt(5,5,20)", 8},   {3, "e_2zbxt(5,5,21)", 5},  {3, "e_2zbxt(1,2,22)", 0},
        {3, "e_2zbxt(1,2,-1)", 0},
    });
}

TEST_F(ShapeNodes, TwoValueKindsAgainstEarlierDraws)
{
    expectcases({
        // Record 3: (4, 7) against (2, 4) one back and (7, 4) two back.
        {3, "e_2zbxt(z_num1,z_num2,10)", 1},
        {3, "e_2zbxt(z_num1,z_num2,11)", 1},
        {3, "e_2zbxt(z_num1,z_num2,12)", 7},
        {3, "e_2zbxt(z_num1,z_num2,13)", 4},
        // (4, 3) against (2, 9): rose and fell.
        {3, "e_2zbxt(z_num1,z_num3,16)", 1},
        {3, "e_2zbxt(z_num1,z_num3,17)", 1},
        {3, "e_2zbxt(z_num1,z_num3,18)", 2},
        {3, "e_2zbxt(z_num1,z_num3,19)", 2},
        {2, "e_2zbxt(z_num2,z_num1,18)", 5},
        // At the first draw every earlier draw is the draw itself.
        {1, "e_2zbxt(z_num1,z_num2,10)", 0},
        {1, "e_2zbxt(z_num1,z_num2,12)", 8},
        {1, "e_2zbxt(z_num1,z_num2,16)", 3},
        {1, "e_2zbxt(z_num1,z_num2,18)", 4},
    });
}

TEST_F(ShapeNodes, ThreeValueKinds)
{
    // Record 3: (4, 7, 3); one back (2, 4, 9), two back (7, 4, 1); mean bound 5.
    const char* xyz = "e_3zbxt(z_num1,z_num2,z_num3,";
    const std::pair<int32_t, int32_t> kinds[] = {
        {0, 4},   {1, 1},   {2, 4},   {3, 1},   {4, 5},   {5, 2},   {6, 10},  {7, 3},
        {8, 12},  {9, 3},   {10, 5},  {11, 4},  {12, 21}, {13, 4},  {14, 0},  {15, 0},
        {16, 1},  {17, 1},  {18, 2},  {19, 2},  {20, 10}, {21, 3},  {22, 1},  {23, 27},
        {24, 3},  {25, 1},  {26, 10}, {27, 4},  {28, 4},  {29, 7},  {30, 4},  {31, 3},
        {32, 14}, {33, 4},  {34, 2},  {35, 0},  {36, 2},  {37, 1},  {38, 0},  {39, 0},
    };
    for (const auto& [kind, value] : kinds) {
        const std::string text = xyz + std::to_string(kind) + ")";
        EXPECT_EQ(valueat(3, text), value) << text;
    }
    expectcases({
        {3, "e_3zbxt(1,3,5,14)", 5},
        {3, "e_3zbxt(1,3,5,15)", 2},
        {3, "e_3zbxt(-3,2,4,1)", 0},  // flags 2, 1, 1: no code
        {1, "e_3zbxt(z_num1,z_num2,z_num3,38)", 3},
        {1, "e_3zbxt(z_num1,z_num2,z_num3,25)", 3},
        {1, "e_3zbxt(z_num1,z_num2,z_num3,10)", 0},
    });
}

TEST_F(ShapeNodes, ThreeValueFeatures)
{
    expectcases({
        {1, "e_3zbtz(1,2,2,0)", 1}, {1, "e_3zbtz(1,2,1,0)", 2}, {1, "e_3zbtz(2,2,1,0)", 3},
        {1, "e_3zbtz(3,3,3,0)", 4}, {1, "e_3zbtz(1,2,3,0)", 5},
        {1, "e_3zbtz(9,0,1,1)", 1}, {1, "e_3zbtz(1,3,2,1)", 2}, {1, "e_3zbtz(1,1,2,1)", 3},
        {1, "e_3zbtz(1,2,5,1)", 4}, {1, "e_3zbtz(5,1,2,1)", 5}, {1, "e_3zbtz(1,5,2,1)", 6},
        {1, "e_3zbtz(1,5,8,1)", 7}, {1, "e_3zbtz(0,9,5,1)", 4},
        {1, "e_3zbtz(1,5,9,2)", 1}, {1, "e_3zbtz(1,3,7,2)", 2}, {1, "e_3zbtz(1,3,5,2)", 3},
        {1, "e_3zbtz(1,2,3,3)", 1}, {1, "e_3zbtz(3,2,1,3)", 2}, {1, "e_3zbtz(3,1,2,3)", 3},
        {1, "e_3zbtz(1,3,2,3)", 4}, {1, "e_3zbtz(2,2,2,3)", 5}, {1, "e_3zbtz(5,5,3,3)", 6},
        {1, "e_3zbtz(2,4,9,4)", 1}, {1, "e_3zbtz(2,5,0,4)", 2}, {1, "e_3zbtz(4,9,9,4)", 2},
        {1, "e_3zbtz(5,0,0,4)", 3}, {1, "e_3zbtz(7,4,9,4)", 3}, {1, "e_3zbtz(7,5,0,4)", 4},
        {1, "e_3zbtz(1,2,3,5)", 0},
        // As the filter's data-type condition writes it: record 3 holds 4, 7, 3 (凸组合).
        {3, "in(e_3zbtz(z_num1,z_num2,z_num3,3),1,4)", 1},
        {3, "in(e_3zbtz(z_num1,z_num2,z_num3,3),1,2,3)", 0},
    });
}

TEST_F(ShapeNodes, OverflowsAndFailuresAtEarlierDrawsEndTheEvaluationWithTheCursorBack)
{
    expectthrows<eintoverflow>(3, {"e_3zbtz(30000000,0,0,4)", "e_2zbxt(2147483647,1,20)",
                                   "e_3zbxt(2147483647,1,0,32)"});
    // z_num1 is 2 one draw back: the division fails there.
    expectthrows<edivbyzero>(3, {"e_2zbxt(z_num1,100/(z_num1-2),10)",
                                 "e_2zbxt(z_num1,100/(z_num1-2),16)",
                                 "e_3zbxt(z_num1,z_num2,100/(z_num1-2),38)"});
    expectthrows<erangeerror>(3, {"e_3zbxt(1,2,3)"});
}

TEST(ClassTable, EveryNameHasItsNode)
{
    expectfamily(functable_class, 3);
}

} // namespace
