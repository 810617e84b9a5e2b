#include "u_errors.h"
#include "u_gs.h"
#include "u_public.h"
#include "u_zbvalue.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

struct tdraw {
    int32_t issue;
    int32_t n1, n2, n3;
};
// z_num1: 3 1 3 6 3; z_hz: 15 15 13 11 14.
constexpr tdraw draws[] = {
    {2024001, 3, 5, 7}, {2024002, 1, 5, 9}, {2024003, 3, 2, 8}, {2024004, 6, 4, 1}, {2024005, 3, 9, 2},
};
constexpr int32_t lastdraw = 5;

// A working set of five draws of three numbers, the cursor on the last one.
class Gs : public ::testing::Test {
protected:
    ttempfolder dir;
    tscriptednotifier notifier;
    tpublic s{dir.path(), &notifier};

    void SetUp() override
    {
        s.zcount = 3;
        s.zmin = 1;
        s.zmax = 10;
        for (const tdraw& d : draws)
            adddraw(s.workdm, d.issue, {d.n1, d.n2, d.n3});
    }

    int32_t value(std::string_view text)
    {
        int32_t v = 0;
        EXPECT_TRUE(s.mygs.check(s, text, v)) << text << ": " << s.mygs.message();
        return v;
    }
};

struct tvaluecase {
    const char* text;
    int32_t value;
};

TEST_F(Gs, ReadsStrictlyLeftToRightWithItsOwnOperators)
{
    const tvaluecase cases[] = {
        {"1+2*3", 9}, {"1+(2*3)", 7}, {"(1+2)*3", 9}, {"7-2-1", 4}, {"7/2", 3}, {"0-7/2", -3},
        {"0-7%3", -1}, {"12!10", 2}, {"10!10", 10}, {"0!10", 0}, {"25!10", 5}, {"0-3!10", -3},
        {"2&3", 1}, {"2&0", 0}, {"0#0", 0}, {"5#0", 1}, {"3>2", 1}, {"3<2", 0}, {"3=3", 1},
        {"(1)2", 1}, {"1 +2", 1}, {"1+(2", 2}, {"((1+2)+3)*2", 12}, {"(((((1)))))", 1},
        // z_num1 is 3 and z_num2 is 9: the first reads ((3>5)&9)<3
        {"z_num1>5&z_num2<3", 1}, {"(z_num1>5)&(z_num2<3)", 0}, {"(z_num1<5)&(z_num2>3)", 1},
        {"z_hz*2+z_num1", 31}, {"xyz", -999}, {"xyz+1000", 1},
    };
    for (const tvaluecase& c : cases)
        EXPECT_EQ(value(c.text), c.value) << c.text;
}

TEST_F(Gs, FunctionsFoldTheirArgumentsAsTheLanguageSays)
{
    const tvaluecase cases[] = {
        {"max(0-5,0-3)", -1}, {"max(4,9,2)", 9}, {"min(1000000,2000000)", 999999}, {"min(4,0-2)", -2},
        // a negative number cannot be written: each argument fails at once and gives 0
        {"max(-5,-3)", 0}, {"max(1, 2)", 1},
        {"mid(1,2,9)", 2}, {"mid(2,3)", 2}, {"mid(3,2)", 3}, {"mid(7)", 7},
        // 63/25 = 2.52 rounds to 2.5: 2 and 3 tie and the first wins
        {"mid(2,2,2,2,2,2,2,2,2,2,2,2,3,3,3,3,3,3,3,3,3,3,3,3,3)", 2},
        // 49/20 = 2.45 rounds to 2.4 (ties to even), nearer to 2 than to the first value 3
        {"mid(3,3,3,3,3,3,3,3,3,2,2,2,2,2,2,2,2,2,2,2)", 2},
        {"abs(0-7)", 7}, {"abs(z_num1-10)+1", 8},
        {"if(1,5,7)", 5}, {"if(0,5,7)", 7}, {"if(z_num1=3,100,200)", 100}, {"if(0,5)", 5}, {"if(1,5)", 0},
        {"getzb(z_hz)", 14}, {"getzb(nokey)", -999},
        {"ref(z_num1,1)", 6}, {"ref(z_num1,2)+z_num2", 12}, {"ref(z_num1,0)", 3}, {"ref(z_num1,99)", 3},
        {"ref(z_num1)", 0}, {"max()", 0},
        {"getylz(z_num1)", 1}, {"getzf(z_num1)", 3}, {"getylzzf(z_num1)", 2}, {"getzfylz(z_num1)", 0},
        {"max(abs(0-4),2)", 4}, {"getzf(z_num1)*10+1", 31},
    };
    for (const tvaluecase& c : cases)
        EXPECT_EQ(value(c.text), c.value) << c.text;
    EXPECT_EQ(s.workdm.recno(), lastdraw);
}

struct tfailcase {
    const char* text;
    const char* message;
    int32_t value; // the accumulator where the reading stopped
};

TEST_F(Gs, FailuresGiveThePartsMessagesAndTheAccumulatorSoFar)
{
    const tfailcase cases[] = {
        {"5-", "运算符号后只能接指标或数据或括号", 5},
        {"5-*2", "运算符号后只能接指标或数据或括号", 5},
        {"5a", "数值型数据不能是字符，或者指标名开头不能是数字", 0},
        {"1)", "括号不匹配或位置不当", 1},
        {"(1+2))", "括号不匹配或位置不当", 3},
        {"foo(1)", "foo函数不存在", 0},
        {"3+Max(1)", "Max函数不存在", 3},
        {"()", "\"(\"后应接数据或指标", 0},
        {"[1x]z_num1", "＂[＂没有＂]＂匹配", 0},
        {"max(1", "函数体不正确,括号不匹配", 0},
        {"2+max(1,4)x", "函数体后只能接运算符或括号", 2},
        // where the text ends too early the reading fails instead of reading past it
        {"(", "\"(\"后应接数据或指标", 0},
        {"1+(", "\"(\"后应接数据或指标", 0}, // the bracket starts afresh
        {"[", "＂[＂没有＂]＂匹配", 0},
        {"[-1", "＂[＂没有＂]＂匹配", 0},
        {"[-1]", "＂]＂后应接指标或函数", 0},
        {"-5", "公式只能以数据、指标、＂(＂或＂[＂开头", 0},
        {" 1", "公式只能以数据、指标、＂(＂或＂[＂开头", 0},
    };
    for (const tfailcase& c : cases) {
        int32_t v = -1;
        EXPECT_FALSE(s.mygs.check(s, c.text, v)) << c.text;
        EXPECT_EQ(s.mygs.message(), c.message) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
        EXPECT_EQ(s.workdm.recno(), lastdraw) << c.text;
    }
}

TEST_F(Gs, AnEmptyTextFailsAndLeavesTheValueAlone)
{
    int32_t v = 42;
    EXPECT_FALSE(s.mygs.check(s, "", v));
    EXPECT_EQ(s.mygs.message(), "你还未输入公式");
    EXPECT_EQ(v, 42);
}

TEST_F(Gs, SuccessKeepsTheLastFailureTextAndCheckAndShowTellsTheUser)
{
    int32_t v = 0;
    EXPECT_FALSE(s.mygs.checkandshow(s, "5-", v));
    EXPECT_TRUE(s.mygs.checkandshow(s, "5", v));
    EXPECT_EQ(s.mygs.message(), "运算符号后只能接指标或数据或括号");
    EXPECT_EQ(notifier.messages, std::vector<std::string>{"运算符号后只能接指标或数据或括号"});
}

TEST_F(Gs, AnOffsetReadsAnotherDrawAndComesBack)
{
    const tvaluecase cases[] = {
        {"[-1]z_num1", 6},           {"[-1]z_num1+z_num1", 9},  {"[+0]z_num1", 3},
        {"[-2]z_num1*10+[-1]z_num1", 36}, {"[-99]z_num1", 3}, {"[5]z_num1", 3},
        {"(([-3]z_num2))", 5},       {"[-1]abs(z_num1)+z_num1", 9}, {"[-1]getzf(z_num1)", 3},
        {"[-1]xyz", -999},
    };
    for (const tvaluecase& c : cases) {
        EXPECT_EQ(value(c.text), c.value) << c.text;
        EXPECT_EQ(s.workdm.recno(), lastdraw) << c.text;
    }
    s.workdm.setrecno(2);
    EXPECT_EQ(value("[-1]z_num1"), 3);
    EXPECT_EQ(value("[1]z_num1"), 3);
    EXPECT_EQ(s.workdm.recno(), 2);
}

template <class E>
void expectraises(tpublic& s, const std::string& text)
{
    int32_t v = 0;
    EXPECT_THROW((void)s.mygs.check(s, text, v), E) << text;
    EXPECT_EQ(s.workdm.recno(), lastdraw) << text;
}

std::string nested(const char* func, int levels)
{
    std::string t;
    for (int i = 0; i < levels; ++i)
        t += std::string(func) + "(";
    return t + "1" + std::string(levels, ')');
}

TEST_F(Gs, ArithmeticAndCapacityFaultsRaiseTheirErrorsAndRestoreTheCursor)
{
    expectraises<edivbyzero>(s, "1/0");
    expectraises<edivbyzero>(s, "[-1]z_num1+7%0");
    expectraises<eintoverflow>(s, "2147483647+1");
    expectraises<eintoverflow>(s, "0-2147483647-2");
    expectraises<eintoverflow>(s, "(0-2147483647-1)/(0-1)");
    expectraises<eintoverflow>(s, "65536*65536");
    expectraises<eintoverflow>(s, "abs(0-2147483647-1)");
    expectraises<eintoverflow>(s, "mid(2147483647,1)");
    expectraises<econverterror>(s, "2147483648");
    expectraises<econverterror>(s, "[1-]z_num1");
    expectraises<econverterror>(s, "[--1]z_num1");
    expectraises<econverterror>(s, "[]z_num1");
    // a sixth open bracket overflows the bracket stack
    expectraises<erangeerror>(s, "((((((1))))))");
    std::string mid31 = "mid(1";
    for (int i = 2; i <= 31; ++i)
        mid31 += ",1";
    expectraises<erangeerror>(s, mid31 + ")");
    EXPECT_EQ(value(mid31.substr(0, mid31.size() - 2) + ")"), 1); // 30 values are fine
    // "!" by 0 or by a negative number would never end
    expectraises<edivbyzero>(s, "5!0");
    expectraises<eintoverflow>(s, "5!(0-1)");
    EXPECT_EQ(value("0!0"), 0);
    EXPECT_EQ(value("0-5!(0-1)"), -5);
    // more than 32 nested function calls
    EXPECT_EQ(value(nested("abs", 32)), 1);
    expectraises<erangeerror>(s, nested("abs", 33));
    expectraises<erangeerror>(s, nested("getylz", 40));
}

struct toutcome {
    bool ok = false;
    int32_t value = 0;
    std::string message;
    std::string error;
    int32_t recno = 0;
    bool operator==(const toutcome&) const = default;
};

toutcome outcome(tpublic& s, tgs& gs, bool cached, const std::string& text)
{
    toutcome o;
    o.value = -12345;
    try {
        o.ok = cached ? gs.check(s, text, o.value) : gs.scan(s, text, o.value);
    } catch (const ezizerror& e) {
        o.error = std::string(typeid(e).name()) + e.what();
    }
    o.message = gs.message();
    o.recno = s.workdm.recno();
    return o;
}

TEST_F(Gs, TheCompiledFormGivesWhatAFreshReadingGives)
{
    const std::string texts[] = {
        "1+2*3", "1+(2*3)", "0!10", "2&3", "max(0-5,0-3)", "mid(1,2,9)", "1 +2", "(1)2", "1+(2",
        "5-", "5a", "1)", "foo(1)", "", "xyz", "-5", "(", "1+(", "[", "[-1", "[-1]", "[-1]5",
        "[1]+2", "[-1](1)", "[-1]z_num1", "[-1]z_num1+z_num1", "[-2]foo(1)", "[-1]abs(z_num1)",
        "z_num1>5&z_num2<3", "(z_num1>5)&(z_num2<3)", "ref(z_num1,1)", "ref(z_num1)", "ref(z_hz,0-1)",
        "if(z_num1=3,100,200)", "if(0,5)", "getzb(z_hz)", "getylz(z_num1)", "getzf(z_hz)",
        "getylzzf(z_num1)", "getzfylz(z_num1)", "max(1,max(2,3))", "max(1, 2)", "max()", "max(1",
        "2+max(1,4)x", "1/0", "5!0", "2147483647+1", "99999999999", "[1-]z_num1", "((((((1))))))",
        "(((((z_num1)))))", "z_hz%(z_num1-3)", "mid(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31)",
        "max(1,getylz([-1]z_num1))+[-1]z_num2", "z_num1 +foo(", nested("abs", 32), nested("abs", 33),
    };
    tgs cached, fresh;
    for (int32_t r = 1; r <= lastdraw; ++r) {
        for (const std::string& text : texts) {
            s.workdm.setrecno(r);
            const toutcome a = outcome(s, cached, true, text);
            s.workdm.setrecno(r);
            const toutcome b = outcome(s, fresh, false, text);
            EXPECT_EQ(a, b) << "draw " << r << ": " << text << " | " << a.error << " | " << b.error;
            // and once more from the cache
            s.workdm.setrecno(r);
            EXPECT_EQ(outcome(s, cached, true, text), b) << text;
        }
    }
}

TEST_F(Gs, TheCacheStartsAfreshWhenFullAndStaysCorrect)
{
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 200; ++i)
            EXPECT_EQ(value(std::to_string(i) + "+z_num1"), i + 3);
    const tgs_program p = s.mygs.program("z_hz-1");
    for (int i = 0; i < 100; ++i)
        s.mygs.program(std::to_string(i)); // the cache clears under p
    int32_t v = 0;
    std::string message;
    EXPECT_TRUE(p.run(s, v, message));
    EXPECT_EQ(v, 13);
}

TEST_F(Gs, MissCountRoutinesWalkBackAndComeBack)
{
    struct tcase {
        int32_t recno;
        int32_t ylz, ylzzf, zf, zfylz;
    };
    // z_num1 3 1 3 6 3; its amplitude 3 2 2 3 3
    const tcase cases[] = {
        {1, 0, 0, 3, 0}, {2, 1, 1, 2, 1}, {3, 1, 0, 2, 0}, {4, 3, 2, 3, 2}, {5, 1, 2, 3, 0},
    };
    for (const tcase& c : cases) {
        s.workdm.setrecno(c.recno);
        s.gsmode = true;
        EXPECT_EQ(gs_getylz(s, false, "z_num1"), c.ylz) << c.recno;
        EXPECT_FALSE(s.gsmode);
        EXPECT_EQ(gs_getylzzf(s, false, "z_num1"), c.ylzzf) << c.recno;
        EXPECT_EQ(gs_getzf(s, false, "z_num1"), c.zf) << c.recno;
        EXPECT_EQ(gs_getzfylz(s, false, "z_num1"), c.zfylz) << c.recno;
        EXPECT_EQ(s.workdm.recno(), c.recno);
    }
    // a formula that fails counts 0
    EXPECT_EQ(gs_getzf(s, false, "5-"), 0);
    EXPECT_EQ(gs_getylz(s, false, "z_hz+1"), 4); // 16 16 14 12 15: no earlier draw has 15
}

TEST(GsOnNoDraws, ConstantsNeedNoDraw)
{
    ttempfolder dir;
    tpublic s(dir.path());
    int32_t v = 0;
    EXPECT_TRUE(s.mygs.check(s, "(1+2)*3", v));
    EXPECT_EQ(v, 9);
    EXPECT_EQ(gs_getylz(s, false, "7"), 0);
    EXPECT_EQ(gs_getzf(s, false, "7"), 7);
}

TEST(OperDict, HoldsTheTwelveOperatorsInOrder)
{
    ttempfolder dir;
    tpublic s(dir.path());
    ASSERT_EQ(s.operdict.count(), 12);
    const char* keys[] = {"&", "#", "^", ">", "<", "=", "+", "-", "*", "/", "%", "!"};
    const int32_t priorities[] = {0, 0, 0, 1, 1, 1, 3, 3, 4, 4, 4, 4};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(s.operdict.valueof(keys[i]), priorities[i]) << keys[i];
    EXPECT_FALSE(s.operdict.contains("$"));
}

} // namespace
