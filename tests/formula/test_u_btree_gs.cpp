#include "u_btree_funcs.h"
#include "u_btree_gs.h"
#include "u_errors.h"
#include "u_public.h"
#include "u_zbvalue.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

struct tcase {
    const char* text;
    int32_t value;
};

// A working set of three draws of five numbers each; the cursor on the last one.
class Compiler : public ::testing::Test {
protected:
    ttempfolder dir;
    tpublic s{dir.path()};

    void SetUp() override
    {
        s.zcount = 5;
        filldraws(s.workdm, {{3, 5, 7, 1, 9}, {8, 2, 4, 6, 10}, {10, 1, 2, 3, 4}}, 2024001);
    }

    tnodeptr compile(const std::string& text) { return s.mycompiler.compile(text); }

    int32_t value(const std::string& text)
    {
        const tnodeptr root = compile(text);
        if (!root)
            throw std::runtime_error("no formula: " + text);
        return root->evaluate();
    }
};

TEST_F(Compiler, ValuesFollowPriorityDepthAndLeftAssociation)
{
    const tcase cases[] = {
        {"z_num1-3-2", 5},  {"2*3%4", 2},        {"1<2=1", 1},        {"6&3", 2},
        {"3*(-1)", -3},     {"5", 5},            {"-5", -5},          {"007", 7},
        {"((1))", 1},       {"3-(1)", 2},        {"(6>0)&(3>0)", 1},  {"6#3", 7},
        {"6^3", 5},         {"2>1", 1},          {"1>1", 0},          {"1=1", 1},
        {"2+3*4", 14},      {"(2+3)*4", 20},     {"z_num1>5&z_num2<3", 1},
        {"z_num1>5&z_num2>3", 0},                {"1+2>2&1", 1},      {"(1)+(2)", 3},
        {"2147483647", 2147483647},              {"-2147483648", -2147483648},
        {"(1)-1+1", 1},       {"8/2/2", 2},        {"3=3=1", 1},        {"zqs", 3},
        {"jgf", 2000000000},
    };
    for (const tcase& c : cases)
        EXPECT_EQ(value(c.text), c.value) << c.text;
}

TEST_F(Compiler, TextsThatAreNoFormulaGiveNone)
{
    for (const char* text : {"", "   ", "\t", "3*-1", "+5", "max(1,)", "max()", "MAX(1,2)",
                             "max (1,2)", "Z_NUM1", "xyz", "(1)(2)", "(1+2", "1+2)", "-3!10",
                             "foo(1)", " 5", "5 ", "-z_num1", "f()", "()", "z_num1 ", "1+",
                             "z_num1_w", "z_ylhzzf", "z_hzyl", "z_c5ys", "_a", "a(1)b"})
        EXPECT_EQ(compile(text), nullptr) << '"' << text << '"';
}

// Step 4 reads any text of digits, "." and "-" as one number, before any split.
TEST_F(Compiler, NumberTextsThatAreNoInt32RaiseAConversionError)
{
    for (const char* text : {"(3-1)", "1.5", "10-3-2", "-", "1-", "--5", "2147483648", "-2147483649", "."})
        EXPECT_THROW(compile(text), econverterror) << text;
}

TEST_F(Compiler, AnOperatorSplitsAtTheLowestDepthThenPriorityThenRightmost)
{
    const tnodeptr sub = compile("z_num1-3-2");
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(typeid(*sub), typeid(tbtreenode_sub));
    EXPECT_EQ(typeid(*sub->left), typeid(tbtreenode_sub));
    EXPECT_EQ(typeid(*sub->right), typeid(tbtreenode_constant));

    const tnodeptr mod = compile("2*3%4");
    EXPECT_EQ(typeid(*mod), typeid(tbtreenode_mod));
    const tnodeptr andnode = compile("z_num1>5&z_num2<3");
    EXPECT_EQ(typeid(*andnode), typeid(tbtreenode_and));
    EXPECT_EQ(typeid(*andnode->left), typeid(tbtreenode_bigger));
    const tnodeptr inner = compile("(1+2)*3");
    EXPECT_EQ(typeid(*inner), typeid(tbtreenode_mul));
}

TEST_F(Compiler, EveryOperatorOfOperdictMakesItsNode)
{
    const struct {
        const char* text;
        const std::type_info& type;
    } cases[] = {
        {"1&1", typeid(tbtreenode_and)},     {"1#1", typeid(tbtreenode_or)},
        {"1^1", typeid(tbtreenode_xor)},     {"1>1", typeid(tbtreenode_bigger)},
        {"1<1", typeid(tbtreenode_smaller)}, {"1=1", typeid(tbtreenode_equal)},
        {"1+1", typeid(tbtreenode_add)},     {"1-(1)", typeid(tbtreenode_sub)},
        {"1*1", typeid(tbtreenode_mul)},     {"1/1", typeid(tbtreenode_div)},
        {"1%1", typeid(tbtreenode_mod)},     {"1!1", typeid(tbtreenode_jq)},
    };
    for (const auto& c : cases) {
        const tnodeptr n = compile(c.text);
        ASSERT_NE(n, nullptr) << c.text;
        EXPECT_EQ(typeid(*n), c.type) << c.text;
    }
    EXPECT_EQ(s.operdict.count(), 12);
}

TEST_F(Compiler, DivisionTruncatesTowardZeroAndTheRemainderTakesTheDividendsSign)
{
    const tcase cases[] = {
        {"7/2", 3},    {"(-7)/2", -3}, {"7/(-2)", -3},  {"(-7)%2", -1}, {"7%(-2)", 1},
        {"(-7)%(-2)", -1}, {"(-2147483648)%(-1)", 0},
    };
    for (const tcase& c : cases)
        EXPECT_EQ(value(c.text), c.value) << c.text;
    for (const char* text : {"1/0", "1%0", "0/0", "z_num1/(z_num1-10)"})
        EXPECT_THROW(value(text), edivbyzero) << text;
}

TEST_F(Compiler, IntegerArithmeticIsOverflowChecked)
{
    for (const char* text : {"65536*65536", "2147483647+1", "(-2147483648)-1", "(-2147483648)/(-1)",
                             "0-(-2147483648)", "(-2147483648)*(-1)"})
        EXPECT_THROW(value(text), eintoverflow) << text;
    EXPECT_EQ(value("2147483646+1"), 2147483647);
    EXPECT_EQ(value("46340*46340"), 2147395600);
}

TEST_F(Compiler, JqReducesLeftIntoOneToRight)
{
    const tcase cases[] = {
        {"12!10", 2}, {"20!10", 10},         {"10!10", 10},    {"0!10", 10},
        {"7!10", 7},  {"(-3)!10", -3},       {"11!1", 1},      {"2147483647!2", 1},
        {"(-5)!(-3)", -5}, {"0!0", 0},       {"2000000001!1000000000", 1},
    };
    for (const tcase& c : cases)
        EXPECT_EQ(value(c.text), c.value) << c.text;
}

// Repeated subtraction by 0 or a negative number never ends (or only by overflow): one
// error for both.
TEST_F(Compiler, JqWithARightOperandOfZeroOrLessBelowTheLeftIsARangeError)
{
    for (const char* text : {"5!0", "5!(-1)", "0!(-1)", "(-1)!(-2)"})
        EXPECT_THROW(value(text), erangeerror) << text;
}

TEST_F(Compiler, MacrosExpandBeforeAndAfterTheirDefinition)
{
    s.workdm.editrecord(3).fields[1] = 4;
    const tcase cases[] = {
        {"'a{z_num1+1}*'a", 25}, {"'A{1}+'a", 2},    {"'a*'a{3}", 9},
        {"'a{2}+'b{'a*3}", 8},   {"'x{1}", 1},       {"a{1}", 1},
    };
    for (const tcase& c : cases)
        EXPECT_EQ(value(c.text), c.value) << c.text;
    // A reference that is the start of a longer word is replaced too.
    EXPECT_EQ(compile("'ab{1}+'abc"), nullptr);
    std::string text = "'ab{1}+'abc";
    ASSERT_TRUE(tmycompiler::expandmacro(text));
    EXPECT_EQ(text, "(1)+(1)c");
}

TEST_F(Compiler, UnbalancedMacroBracketsGiveNoneWithoutHanging)
{
    for (const char* text : {"a{", "}a{", "'a{1", "1+{", "}{", "'a{1}+'b{"})
        EXPECT_EQ(compile(text), nullptr) << text;
}

TEST_F(Compiler, MacrosThatGrowBeyondTheTextLimitRaiseARangeError)
{
    std::string text = "'a{1111111111}";
    for (const char* name : {"b", "c", "d", "e", "f", "g"}) {
        const char prev = static_cast<char>(name[0] - 1);
        text += "'" + std::string(name) + "{";
        for (int i = 0; i < 8; ++i)
            text += std::string("'") + prev + "+";
        text += "0}";
    }
    text += "+'g";
    EXPECT_THROW(compile(text), erangeerror);

    std::string many;
    for (int i = 0; i <= tmycompiler::maxmacros; ++i)
        many += "'a{1}+";
    EXPECT_THROW(compile(many + "1"), erangeerror);
}

TEST_F(Compiler, DeepTextsAreBoundedButRedundantBracketsAreNot)
{
    std::string chain = "1";
    for (int i = 0; i < 1000; ++i)
        chain += "+1";
    EXPECT_EQ(value(chain), 1001);
    for (int i = 0; i < 1500; ++i)
        chain += "+1";
    EXPECT_THROW(compile(chain), erangeerror);

    const std::string deep = std::string(30000, '(') + "7" + std::string(30000, ')');
    EXPECT_EQ(value(deep), 7);
    EXPECT_THROW(compile(std::string(tmycompiler::maxtextsize + 1, '1')), erangeerror);
}

TEST_F(Compiler, StripparensRemovesOnlyBracketsAroundTheWholeText)
{
    const struct {
        const char* text;
        const char* stripped;
    } cases[] = {
        {"((a+b))", "a+b"}, {"(a)+(b)", "(a)+(b)"}, {"((a)+(b))", "(a)+(b)"}, {"()", ""},
        {"(1+2", "(1+2"},   {"(a))(b)", "a))(b"},   {"x", "x"},               {"(((1)))", "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tmycompiler::stripparens(c.text), c.stripped) << c.text;
}

TEST_F(Compiler, CallsHoldTheirArgumentsInOrder)
{
    const tnodeptr max = compile("max(1,z_num2,(3+4))");
    ASSERT_NE(max, nullptr);
    EXPECT_EQ(typeid(*max), typeid(tbtreenode_max));
    ASSERT_EQ(max->argcount, 3);
    ASSERT_EQ(max->args.size(), 3u);
    EXPECT_EQ(typeid(*max->args[0]), typeid(tbtreenode_constant));
    EXPECT_EQ(typeid(*max->args[1]), typeid(tbtreenode_zb));
    EXPECT_EQ(typeid(*max->args[2]), typeid(tbtreenode_add));
    EXPECT_EQ(max->evaluate(), 7);
    // Commas inside inner brackets stay with their argument.
    EXPECT_EQ(value("max(min(1,2),0)"), 1);
    // A well-formed call is never split at an operator inside its brackets, and an
    // operator outside a call still splits.
    EXPECT_EQ(value("max(1+1,0)"), 2);
    EXPECT_EQ(value("1+max(1,2)"), 3);
    EXPECT_EQ(value("max(1,2)*max(3,4)"), 8);
}

TEST_F(Compiler, TheCompilerBuildsEverySimpleFunctionNode)
{
    for (const tfuncentry& e : functable_simple) {
        const tnodeptr n = compile(std::string(e.name) + "(1,1,1)");
        ASSERT_NE(n, nullptr) << e.name;
        const tnodeptr made = e.make();
        EXPECT_EQ(typeid(*n), typeid(*made)) << e.name;
        EXPECT_EQ(n->argcount, 3) << e.name;
        EXPECT_EQ(n->pub, &s) << e.name;
    }
    EXPECT_EQ(value("if(z_num1>5,aver(-1,-2),mid(1,3))"), -1);
}

TEST_F(Compiler, TheFunctionTableIsTheUnionOfTheFamilies)
{
    std::set<std::string_view> names;
    size_t total = 0;
    for (const auto& table : functables())
        for (const tfuncentry& e : table) {
            ++total;
            names.insert(e.name);
            const tfuncentry* found = findfunc(e.name);
            ASSERT_NE(found, nullptr) << e.name;
            EXPECT_EQ(found->make, e.make) << e.name;
        }
    EXPECT_EQ(total, names.size()) << "a name in two families";
    EXPECT_EQ(names.size(), 102u);
    EXPECT_EQ(findfunc("Max"), nullptr);
    EXPECT_EQ(findfunc("roundto"), nullptr); // a float function only
}

TEST_F(Compiler, ACallTakesUpTo2005Arguments)
{
    std::string args = "1";
    for (int i = 1; i < 2005; ++i)
        args += "," + std::to_string(i + 1);
    const tnodeptr max = compile("max(" + args + ")");
    ASSERT_NE(max, nullptr);
    EXPECT_EQ(max->argcount, 2005);
    EXPECT_EQ(max->evaluate(), 2005);
    EXPECT_THROW(compile("max(" + args + ",1)"), erangeerror);
    EXPECT_THROW(compile("foo(" + args + ",1)"), erangeerror); // counted before the name
    EXPECT_THROW(compile("max(" + std::string(2005, ',') + ")"), erangeerror);
}

// Membership decides: an indicator is never called at compile time, so a name compiles
// whatever it would give at the cursor.
TEST_F(Compiler, IdentifiersCompileByMembershipWithoutCallingTheIndicator)
{
    ttempfolder other;
    tpublic empty{other.path()};
    const tnodeptr n = empty.mycompiler.compile("z_num1+z_hz");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(typeid(*n->left), typeid(tbtreenode_zb));

    s.workdm.setrecno(2);
    ASSERT_NE(compile("z_num1yl_toall+z_twycgs+test"), nullptr);
    EXPECT_EQ(s.workdm.recno(), 2);
}

TEST_F(Compiler, TheIdentifierTableIsTheIndicatorsFlaggedForFormulas)
{
    EXPECT_EQ(identnames.size(), 125u);
    for (const std::string_view name : identnames)
        EXPECT_NE(findident(name), nullptr) << name;
    for (const tzbkey& k : zbvaluekeys()) {
        if (k.entry && k.entry->f) {
            EXPECT_NE(std::find(identnames.begin(), identnames.end(), k.key), identnames.end()) << k.key;
        }
    }
    EXPECT_EQ(findident("z_c5ys"), nullptr);
    EXPECT_EQ(findident("Z_NUM1"), nullptr);
}

TEST_F(Compiler, IdentifierNodesReadTheDrawUnderTheCursor)
{
    const tnodeptr n = compile("z_num1*100+f_num1+zqs*1000");
    s.workdm.editrecord(2).fields[6] = 7; // the first special number of draw 2
    s.workdm.setrecno(1);
    EXPECT_EQ(n->evaluate(), 1300);
    s.workdm.setrecno(2);
    EXPECT_EQ(n->evaluate(), 2807);
    const tnodeptr t = compile("test");
    s.workdm.editrecord(2).fields[23] = 42;
    EXPECT_EQ(t->evaluate(), 42);
}

// A worker's state compiles its own trees, and each reads its own working set.
TEST_F(Compiler, ATreeReadsTheStateItWasCompiledFor)
{
    ttempfolder otherdir;
    tpublic other{otherdir.path()};
    other.zcount = 5;
    other.workdm.append();
    other.workdm.editrecord(1).fields[1] = 99;
    const tnodeptr mine = compile("z_num1");
    const tnodeptr theirs = other.mycompiler.compile("z_num1");
    EXPECT_EQ(mine->evaluate(), 10);
    EXPECT_EQ(theirs->evaluate(), 99);
}

TEST_F(Compiler, AMovedStateCompilesForItself)
{
    ttempfolder otherdir;
    tpublic moved = [&] {
        tpublic p(otherdir.path());
        p.workdm.append();
        p.workdm.append();
        return p;
    }();
    EXPECT_EQ(&moved.mycompiler.pub(), &moved);
    EXPECT_EQ(&s.mycompiler.pub(), &s);
    EXPECT_EQ(moved.mycompiler.compile("zqs")->evaluate(), 2);
    EXPECT_EQ(tmycompiler(moved).compile("zqs")->evaluate(), 2);
}

TEST_F(Compiler, LookBackFormulasLeaveTheCursorWhereItWas)
{
    const tnodeptr n = compile("ref(z_num1,1)*100+sum(z_num1,3)+ylz(z_num1)");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->evaluate(), 800 + 21 + 2);
    EXPECT_EQ(s.workdm.recno(), 3);
    const tnodeptr failing = compile("ref(z_num1/(z_num1-8),1)");
    EXPECT_THROW(failing->evaluate(), edivbyzero);
    EXPECT_EQ(s.workdm.recno(), 3);
}

TEST_F(Compiler, TheStepOperationsWorkAlone)
{
    EXPECT_TRUE(tmycompiler::isnumber("-1.5"));
    EXPECT_FALSE(tmycompiler::isnumber(""));
    EXPECT_FALSE(tmycompiler::isnumber("1e5"));
    EXPECT_TRUE(tmycompiler::isidentifier("f_num1"));
    EXPECT_FALSE(tmycompiler::isidentifier("1a"));
    EXPECT_FALSE(tmycompiler::isidentifier("_a"));
    EXPECT_FALSE(tmycompiler::isidentifier(""));
    ASSERT_NE(s.mycompiler.compilecall("max(1,2)"), nullptr);
    EXPECT_EQ(s.mycompiler.compilecall("max"), nullptr);
    ASSERT_NE(s.mycompiler.compileident("z_hz"), nullptr);
    EXPECT_EQ(s.mycompiler.compileident("z_hzz"), nullptr);
}

} // namespace
