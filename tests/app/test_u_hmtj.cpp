// 频率统计器: cleaning, counting, the lines by count, and the inputs that count nothing.
#include "u_hmtj.h"

#include <gtest/gtest.h>

namespace {

TEST(hmtj, CountsTheNumbersOfTheTextByCount)
{
    const thmtj r = hmtj("3", "5", {"12,5 5;a9", "-3 5"}, true);
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(r.cleaned, (std::vector<std::string>{"12 5 5  9", " 3 5"}));
    EXPECT_EQ(r.result, (std::vector<std::string>{"======一共6次，平均2次=====", "共0次:04,", "共1次:03,", "共2次:",
                                                  "共3次:05,"}));
    EXPECT_EQ(hmtj("3", "5", {"12,5 5;a9", "-3 5"}, false).result[1], "共0次:4,") << "a digit kind";

    // The worked case: 1, 1 and 2 over 1..10; a leading zero counts as the number itself, a
    // Chinese character becomes one blank.
    const thmtj w = hmtj("1", "10", {"01 1号2"}, false);
    EXPECT_EQ(w.cleaned, (std::vector<std::string>{"01 1 2"}));
    EXPECT_EQ(w.result, (std::vector<std::string>{"======一共3次，平均0次=====", "共0次:3,4,5,6,7,8,9,10,", "共1次:2,",
                                                  "共2次:1,"}));
}

TEST(hmtj, BadRangesAndLargeNumbersCountNothing)
{
    const struct {
        const char* from;
        const char* to;
        const char* line;
        bool cleaned;       // memo1 gets the cleaned lines
        bool resultcleared; // refused after the counting
    } cases[] = {
        {"a", "5", "1,2", false, false},  {"5", "4", "1,2", true, true},
        {"0", "1001", "1,2", true, true}, {"-1", "5", "1,2", true, true},
        {"0", "1000", "1001,2", true, false}, {"0", "9", "9,99999999999999999999", true, false},
        {"5", "4", "1001,2", true, false},
    };
    for (const auto& c : cases) {
        const thmtj r = hmtj(c.from, c.to, {c.line}, true);
        EXPECT_NE(r.message, "") << c.from << ".." << c.to << " " << c.line;
        EXPECT_TRUE(r.result.empty());
        EXPECT_EQ(r.cleaned[0] != c.line, c.cleaned) << c.line;
        EXPECT_EQ(r.resultcleared, c.resultcleared) << c.from << ".." << c.to << " " << c.line;
    }
    EXPECT_EQ(hmtj("0", "1000", {"1000"}, false).message, "");
    EXPECT_EQ(hmtj("0", " 9x ", {"1"}, true).message, "'9x' 不是有效的整数值");
}

} // namespace
