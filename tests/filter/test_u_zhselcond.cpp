// Conditions from chart selections: typed values of a column's formula into the right
// table, the number-hit condition over a data set, the forecast numbers.
#include "u_errors.h"
#include "u_public.h"
#include "ziz_adder.h"
#include "u_zhselcond.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

namespace {

// Records the lines the number-group page was handed.
class trecordingadder final : public tnulladder {
public:
    std::vector<std::pair<bool, std::string>> lines;
    void addselfzbline(bool special, const std::string& line) override { lines.emplace_back(special, line); }
};

class ZhSelCond : public ::testing::Test {
protected:
    ttempfolder dir;
    tscriptednotifier notes;
    tpublic s{dir.path(), &notes};
    trecordingadder adder;

    // One main number 0..9 a draw (each once) and fcount special numbers 1..3.
    void SetUp() override { draws(0); }
    void draws(int32_t fcount)
    {
        s.zcount = 1;
        s.fcount = fcount;
        std::vector<std::vector<int32_t>> rows;
        for (int32_t n = 0; n <= 9; ++n)
            rows.push_back(fcount ? std::vector<int32_t>{n, n % 3 + 1, 2} : std::vector<int32_t>{n});
        filldraws(s.workdm, rows, 2024001);
        s.zhadder = &adder;
    }
};

TEST_F(ZhSelCond, TypedValuesWithinTheFormulasRangeBecomeACondition)
{
    ASSERT_TRUE(xhqtogl(s, "z_num1", "和尾", "2 7 12", false, false));
    ASSERT_EQ(s.selfzb_count, 1);
    EXPECT_EQ(s.selfzb_list[1].values, (std::vector<int32_t>{2, 7}));
    EXPECT_EQ(s.selfzb_list[1].name, "和尾");
    EXPECT_EQ(s.selfzb_list[1].code, "z_num1");
    ASSERT_EQ(adder.lines.size(), 1u);
    EXPECT_EQ(adder.lines[0], std::make_pair(false, std::string("和尾  取值: 2  7  ")));

    ASSERT_TRUE(xhqtogl(s, "z_num1", "和尾", "2,7", true, true));
    EXPECT_EQ(s.selfzb_list[2].values, (std::vector<int32_t>{0, 1, 3, 4, 5, 6, 8, 9}));
    EXPECT_EQ(s.selfzb_list[2].tolerance, 1);
    EXPECT_EQ(adder.lines[1].second, "和尾  容错  取值: 0  1  3  4  5  6  8  9  ");

    struct tcase {
        const char* typed;
        const char* code;
        const char* message;
    };
    const tcase refused[] = {
        {"3.5", "z_num1", "'3.5' 不是有效的整数值"},
        {"  ", "z_num1", "你尚未为当前指标取值或取值栏为空!"},
        {"3", "nosuch(", "无权限使用该指标，或指标有误"},
        {"3", "f_num1%3", "本彩种没有副区"},
    };
    for (const tcase& c : refused) {
        EXPECT_FALSE(xhqtogl(s, c.code, "x", c.typed, false, false)) << c.typed;
        EXPECT_EQ(notes.messages.back(), c.message);
    }
    EXPECT_EQ(s.selfzb_count, 2);
    // 滤除 over a range wider than a row takes is refused like any row of too many values.
    EXPECT_FALSE(xhqtogl(s, "z_num1*1000", "x", "0", true, false));
    EXPECT_EQ(notes.messages.back(), "一个条件最多只能取2001个值，不能添加该条件。");
    s.selfzb_count = selfzb_rows;
    EXPECT_FALSE(xhqtogl(s, "z_num1", "x", "3", false, false));
    EXPECT_EQ(adder.lines.size(), 2u);
}

TEST_F(ZhSelCond, SpecialNumberFormulasGoToTheKindsSpecialTable)
{
    draws(1);
    ASSERT_TRUE(xhqtogl(s, "f_num1%3", "蓝", "0 1", false, false));
    EXPECT_EQ(s.lhselfzb_count, 1);
    EXPECT_EQ(s.lhselfzb_list[1].values, (std::vector<int32_t>{0, 1}));
    EXPECT_TRUE(adder.lines.back().first);
    draws(2);
    ASSERT_TRUE(xhqtogl(s, "f_num1%3", "副", "2", false, false));
    EXPECT_EQ(s.fqselfzb_count, 1);
    EXPECT_EQ(s.selfzb_count, 0);
}

TEST_F(ZhSelCond, DataSetConditionsAndQuickSelections)
{
    const std::vector<std::string> items = {"z_num1", "z_num2", "z_num3"};
    EXPECT_EQ(sjqformula(items, {"1=甲", "3=丙"}, true), "combine_hmzh(0,1,3,z_num1,z_num2,z_num3,1,3)");
    EXPECT_EQ(sjqformula(items, {"1", "2"}, false), "combine_hmzh(0,0,3,z_num1,z_num2,z_num3,1,2)");
    EXPECT_EQ(sjqcaption(" 位置 ", {"1=甲", "3=丙"}, true), "位置：号码组（甲,丙）的出号个数（重复号码不累加）");

    const auto selected = [](const char* entry, int32_t last) {
        int32_t index = 0;
        while (std::string(sjq_selections[index]) != entry)
            ++index;
        std::vector<int32_t> out;
        for (int32_t a = 1; a <= last; ++a)
            if (sjqselects(index, a))
                out.push_back(a);
        return out;
    };
    EXPECT_EQ(selected("0路", 12), (std::vector<int32_t>{3, 6, 9, 12}));
    EXPECT_EQ(selected("尾的中号", 17), (std::vector<int32_t>{3, 4, 5, 13, 14, 15}));
    EXPECT_EQ(selected("阳码", 10), (std::vector<int32_t>{1, 2, 5, 8, 9}));
    EXPECT_EQ(selected("质数", 10), (std::vector<int32_t>{1, 2, 3, 5, 7}));
    EXPECT_TRUE(selected("选号", 10).empty());
}

TEST_F(ZhSelCond, ForecastNumbersAreTypedFieldByField)
{
    std::vector<int32_t> numbers;
    std::string error;
    ASSERT_TRUE(predictnumbers("01-02-03-04-05:06", numbers, error));
    EXPECT_EQ(numbers, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    const std::pair<const char*, const char*> bad[] = {
        {"01-  -03", "所有号码格不能为空或字符"},
        {"01-0x-03", "'0x' 不是有效的整数值"},
        {"1-2-3-4-5-6-7-8-9-10-11-12-13", "预测号最多只能有12个号码"},
    };
    for (const auto& [text, message] : bad) {
        EXPECT_FALSE(predictnumbers(text, numbers, error)) << text;
        EXPECT_EQ(error, message);
    }
}

} // namespace
