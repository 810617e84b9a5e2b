#include "u_btree_gs_float.h"
#include "u_errors.h"
#include "u_public.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

namespace {

struct tfcase {
    const char* text;
    double value;
};

// Three draws whose first numbers are 3, 8 and 10; the cursor on the last one.
class FloatCompiler : public ::testing::Test {
protected:
    ttempfolder dir;
    tpublic s{dir.path()};

    void SetUp() override
    {
        s.zcount = 5;
        for (const int32_t first : {3, 8, 10}) {
            s.workdm.append();
            s.workdm.editrecord(s.workdm.recno()).fields[1] = first;
        }
    }

    tfnodeptr compile(const std::string& text) { return s.mycompiler.compile_f(text); }

    double value(const std::string& text)
    {
        const tfnodeptr root = compile(text);
        if (!root)
            throw std::runtime_error("no formula: " + text);
        return root->evaluate();
    }
};

TEST_F(FloatCompiler, ValuesInDoublePrecision)
{
    const tfcase cases[] = {
        {"1.5+1", 2.5},     {"7/2", 3.5},        {"7%2", 1},           {"7.9%2", 1},
        {"6.7&3.2", 2},     {"6#3", 7},          {"6^3", 5},           {"(-7.5)%2", -1},
        {"abs(-2.5)", 2.5}, {"z_num1/4", 2.5},  {"2>1.5", 1},         {"1.5<1", 0},
        {"0.5=.5", 1},      {"1.", 1},           {"-0.25", -0.25},
        {"2*3%4", 2},       {"(1+2)*3", 9},
    };
    for (const tfcase& c : cases)
        EXPECT_DOUBLE_EQ(value(c.text), c.value) << c.text;
}

TEST_F(FloatCompiler, RoundtoRoundsHalvesToEven)
{
    const tfcase cases[] = {
        {"roundto(1250,2)", 1200}, {"roundto(1350,2)", 1400}, {"roundto(2.5,0)", 2},
        {"roundto(3.5,0)", 4},     {"roundto(3.14159,-2)", 3.14}, {"roundto(-2.5,0)", -2},
        {"roundto(1251,2)", 1300}, {"roundto(7,37)", 0},      {"roundto(2.9,0.9)", 3},
    };
    for (const tfcase& c : cases)
        EXPECT_DOUBLE_EQ(value(c.text), c.value) << c.text;
}

TEST_F(FloatCompiler, RangeErrorsAriseOnEvaluation)
{
    for (const char* text : {"roundto(1,38)", "roundto(1,-38)", "ref(z_num1,2147483648)", "roundto(1)"}) {
        const tfnodeptr n = compile(text);
        ASSERT_NE(n, nullptr) << text;
        EXPECT_THROW(n->evaluate(), erangeerror) << text;
    }
    EXPECT_THROW(value("ref(z_num1,-2147483648)"), eintoverflow);
}

// No infinity and no NaN ever leaves a node.
TEST_F(FloatCompiler, FloatingPointFailuresRaiseErrors)
{
    const std::string big = "1" + std::string(300, '0');
    for (const std::string& text : {std::string("1/0"), std::string("0/0"), big + "*" + big,
                                    "roundto(" + big + ",-37)", std::string("10000000000000000000%3"),
                                    std::string("1&10000000000000000000")})
        EXPECT_THROW(value(text), efloaterror) << text;
    EXPECT_THROW(value("1%0"), edivbyzero);
    EXPECT_THROW(value("1%0.5"), edivbyzero);
}

TEST_F(FloatCompiler, OnlyAbsRefAndRoundtoAndNoJq)
{
    for (const char* text : {"3!2", "max(1,2)", "sum(1,2)", "ABS(1)", "abs (1)", "abs()", "+1", "3*-1", "", "xyz"})
        EXPECT_EQ(compile(text), nullptr) << text;
    for (const char* text : {"3-1", "1.2.3", "-", "(3-1)", "."})
        EXPECT_THROW(compile(text), econverterror) << text;
    const tfnodeptr n = compile("abs(1)+ref(1,1)*roundto(1,1)");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(typeid(*n), typeid(tbtreenode_float_add));
}

TEST_F(FloatCompiler, RefLooksBackAndPutsTheCursorBack)
{
    EXPECT_DOUBLE_EQ(value("ref(z_num1,1)"), 8);
    EXPECT_DOUBLE_EQ(value("ref(z_num1,1.9)"), 8);
    EXPECT_DOUBLE_EQ(value("ref(z_num1,5)"), 3); // clamped at the first draw
    EXPECT_DOUBLE_EQ(value("ref(z_num1,-1)"), 10);
    EXPECT_EQ(s.workdm.recno(), 3);
    EXPECT_THROW(value("ref(1/(z_num1-8),1)"), efloaterror);
    EXPECT_EQ(s.workdm.recno(), 3);
}

TEST_F(FloatCompiler, MacrosAndIdentifiersFollowTheIntegerRules)
{
    EXPECT_DOUBLE_EQ(value("'a{z_num1/4}*'a"), 6.25);
    EXPECT_EQ(compile("a{"), nullptr);
    EXPECT_EQ(compile("Z_NUM1"), nullptr);
    const tfnodeptr zb = compile("zqs");
    ASSERT_NE(zb, nullptr);
    EXPECT_EQ(typeid(*zb), typeid(tbtreenode_float_zb));
    EXPECT_DOUBLE_EQ(zb->evaluate(), 3);
}

} // namespace
