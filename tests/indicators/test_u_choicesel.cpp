// Choosing values by rule, typed value lists and the quick values of a common indicator.
#include "u_choicesel.h"
#include "u_errors.h"
#include "u_public.h"
#include "indicators_testing.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

namespace {

std::vector<int32_t> chosen(const std::vector<bool>& checked, int32_t min)
{
    std::vector<int32_t> values;
    for (std::size_t i = 0; i < checked.size(); ++i)
        if (checked[i])
            values.push_back(min + static_cast<int32_t>(i));
    return values;
}

std::vector<int32_t> select(const tchoicetools& t, int32_t min, int32_t max, int32_t current = 0)
{
    const tchoiceselection s = selectchoices(t, min, max, current);
    EXPECT_EQ(s.message, "");
    return chosen(s.checked, min);
}

TEST(choicesel, ParityAndRemaindersTogether)
{
    tchoicetools t;
    t.jo = tpairtool::first;
    t.cys[0] = true;
    t.cy[0][0] = true;
    EXPECT_EQ(select(t, 0, 20), (std::vector<int32_t>{3, 9, 15}));
    t.cys[0] = false;
    t.cys[2] = true; // 除5余数 with nothing checked keeps nothing
    EXPECT_EQ(select(t, 0, 20), std::vector<int32_t>{});
    t.cy[2][0] = true;
    EXPECT_EQ(select(t, 1, 10), std::vector<int32_t>{5});
}

TEST(choicesel, EvenKeepsNegativeOddValuesAsTruncatingDivisionGivesThem)
{
    tchoicetools t;
    t.jo = tpairtool::second;
    EXPECT_EQ(select(t, -3, 2), (std::vector<int32_t>{-3, -2, -1, 0, 2}));
    tchoicetools r;
    r.cys[0] = true;
    r.cy[0][0] = true;
    EXPECT_EQ(select(r, -4, 3), (std::vector<int32_t>{-3, 0, 3})) << "a negative remainder matches nothing but 0";
}

TEST(choicesel, PrimesTailsAndRange)
{
    tchoicetools t;
    t.zh = tpairtool::first;
    EXPECT_EQ(select(t, -1, 10), (std::vector<int32_t>{1, 2, 3, 5, 7}));
    t.zh = tpairtool::second;
    EXPECT_EQ(select(t, 0, 10), (std::vector<int32_t>{0, 4, 6, 8, 9, 10}));
    tchoicetools w;
    w.ws = true;
    w.wstext = "3 7";
    EXPECT_EQ(select(w, 0, 30), (std::vector<int32_t>{3, 7, 13, 17, 23, 27}));
    tchoicetools q;
    q.qzfw = true;
    q.qzfwfrom = " 4 ";
    q.qzfwto = "6";
    EXPECT_EQ(select(q, 0, 10), (std::vector<int32_t>{4, 5, 6}));
}

TEST(choicesel, UpDownAndAmplitudeAgainstTheCurrentValue)
{
    tchoicetools t;
    t.sj = tpairtool::first;
    EXPECT_EQ(select(t, 0, 9, 5), (std::vector<int32_t>{6, 7, 8, 9}));
    t.sj = tpairtool::second;
    EXPECT_EQ(select(t, 0, 9, 5), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    tchoicetools z;
    z.change = true;
    z.changefrom = "1";
    z.changeto = "2";
    EXPECT_EQ(select(z, 0, 9, 5), (std::vector<int32_t>{3, 4, 6, 7}));
}

TEST(choicesel, MissingBoundsEndTheSelectionWithNothingChecked)
{
    const struct {
        void (*set)(tchoicetools&);
        const char* message;
    } cases[] = {
        {[](tchoicetools& t) { t.change = true; t.changefrom = "1"; }, "变化量未输入数据"},
        {[](tchoicetools& t) { t.qzfw = true; t.qzfwto = "5"; }, "取值范围未输入数据"},
        {[](tchoicetools& t) { t.twojz = true; t.twojzfrom = " "; t.twojzto = "3"; }, "二期均值未输入数据"},
        {[](tchoicetools& t) { t.qzfw = true; t.qzfwfrom = "a"; t.qzfwto = "5"; }, "'a' 不是有效的整数值"},
        {[](tchoicetools& t) { t.twojz = true; t.twojzfrom = "1"; t.twojzto = " 4,5 "; }, "'4,5' 不是有效的浮点数"},
        {[](tchoicetools& t) { t.twojz = true; t.twojzfrom = "-"; t.twojzto = "x"; }, "'-' 不是有效的浮点数"},
    };
    for (const auto& c : cases) {
        tchoicetools t;
        c.set(t);
        const tchoiceselection s = selectchoices(t, 0, 20, 5);
        EXPECT_EQ(s.message, c.message);
        EXPECT_EQ(chosen(s.checked, 0), std::vector<int32_t>{}) << c.message;
    }
    // A tool no value reaches never asks for its bounds.
    tchoicetools t;
    t.jo = tpairtool::first;
    t.change = true;
    EXPECT_EQ(selectchoices(t, 0, 0, 5).message, "");
}

TEST(choicesel, TwoDrawMeanWithDecimalBounds)
{
    tchoicetools t;
    t.twojz = true;
    t.twojzfrom = "4.5";
    t.twojzto = "5";
    EXPECT_EQ(select(t, 0, 10, 4), (std::vector<int32_t>{5, 6}));
}

TEST(choicesel, TypedListsSplitOnAnyOtherCharacter)
{
    EXPECT_EQ(parsechoicetext("2 4 10"), (std::vector<int32_t>{2, 4, 10}));
    EXPECT_EQ(parsechoicetext("2,4;10 "), (std::vector<int32_t>{2, 4, 10}));
    EXPECT_EQ(parsechoicetext("-3 5"), (std::vector<int32_t>{-3, 5}));
    EXPECT_EQ(parsechoicetext("  "), std::vector<int32_t>{});
    EXPECT_EQ(parsechoicetext("一2二"), std::vector<int32_t>{2});
    for (const char* bad : {"2    4--10", "1.5", "3-", "-", "99999999999"})
        EXPECT_THROW(parsechoicetext(bad), econverterror) << bad;
    std::string many;
    for (int i = 0; i < 2001; ++i)
        many += "1 ";
    EXPECT_EQ(parsechoicetext(many).size(), 2001u);
    EXPECT_THROW(parsechoicetext(many + "1"), erangeerror);

    tchoicetools t;
    t.textsr = true;
    t.textnumbers = parsechoicetext("10,2;4");
    t.jo = tpairtool::second;
    EXPECT_EQ(select(t, 0, 20), (std::vector<int32_t>{2, 4, 10}));
}

TEST(choicesel, QuickValuesFromTextOrRange)
{
    for (const char* text : {"2,4,10", "10 4 2"}) {
        const tquickqzvalues q = quickqzfromtext(text);
        EXPECT_EQ(q.valuecount, 3);
        EXPECT_EQ(std::vector<int32_t>(q.values.begin(), q.values.begin() + 3), (std::vector<int32_t>{2, 4, 10}));
    }
    const tquickqzvalues neg = quickqzfromtext("-3 5");
    EXPECT_EQ(neg.valuecount, 2);
    EXPECT_EQ(neg.values[0], -3);
    EXPECT_EQ(quickqzfromtext("").valuecount, 0);
    const tquickqzvalues r = quickqzfromrange("3", "7");
    EXPECT_EQ(r.valuecount, 5);
    EXPECT_EQ(r.values[4], 7);
    EXPECT_EQ(quickqzfromrange("7", "3").valuecount, 0);
    EXPECT_EQ(quickqzfromrange("0", "2000").valuecount, 2001);
    EXPECT_THROW(quickqzfromrange("-5000", "5000"), erangeerror);
    EXPECT_THROW(quickqzfromrange("x", "5"), econverterror);
    EXPECT_THROW(quickqzfromtext("4--10"), econverterror);
}

// The picker's command: the typed list first, then the formula's current value.
class choosebytoolstest : public statetest {
protected:

    void SetUp() override
    {
        pub.zcount = 3;
        filldraws(pub.workdm, {{1, 2, 3}, {4, 5, 6}, {7, 8, 5}}, 2009001);
    }
};

TEST_F(choosebytoolstest, TheCurrentDrawGivesTheReferenceValue)
{
    tchoicetools t;
    t.sj = tpairtool::first;
    pub.workdm.last();
    const auto up = choosebytools(pub, "z_num3", t, "", 0, 9);
    ASSERT_TRUE(up);
    EXPECT_EQ(chosen(*up, 0), (std::vector<int32_t>{6, 7, 8, 9}));
    EXPECT_EQ(pub.workdm.recno(), 3);
}

TEST_F(choosebytoolstest, RefusalsChangeNothing)
{
    tchoicetools t;
    EXPECT_FALSE(choosebytools(pub, "", t, "", 0, 9));
    EXPECT_EQ(notes.messages.back(), "公式有误");
    t.textsr = true;
    EXPECT_FALSE(choosebytools(pub, "z_num1", t, "2 4--10", 0, 9));
    EXPECT_EQ(notes.messages.back(), "'4--10' 不是有效的整数值");
    t.change = true;
    const auto none = choosebytools(pub, "z_num1", t, "2 4", 0, 9);
    ASSERT_TRUE(none) << "a missing bound unchecks everything";
    EXPECT_EQ(chosen(*none, 0), std::vector<int32_t>{});
    EXPECT_EQ(notes.messages.back(), "变化量未输入数据");
}

} // namespace
