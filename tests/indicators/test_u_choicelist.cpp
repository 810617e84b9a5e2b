// The value picker's items: fonts, columns and the words of the pattern indicators.
#include "u_choicelist.h"
#include "u_errors.h"

#include <gtest/gtest.h>

namespace {

TEST(choicelist, FontFollowsTheRangeWidth)
{
    const struct {
        int32_t min, max, font;
    } cases[] = {
        {0, 9, 20}, {0, 10, 18}, {0, 49, 18}, {0, 50, 16}, {0, 99, 16},
        {0, 100, 14}, {0, 149, 14}, {0, 150, 12}, {0, 999, 12}, {0, 1000, 8}, {0, 2000, 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(choicefontsize(c.min, c.max), c.font) << c.min << ".." << c.max;
    const tchoicelist plain = buildchoicelist("和值", 0, 9, 3);
    EXPECT_EQ(plain.fontsize, 20);
    EXPECT_EQ(plain.columns, 5);
    EXPECT_EQ(plain.items.front(), "0");
    EXPECT_EQ(plain.items.back(), "9");
}

TEST(choicelist, NumberAndTwoDigitNames)
{
    EXPECT_EQ(buildchoicelist("尾数二码", 0, 10, 3).items[7], "07");
    EXPECT_EQ(buildchoicelist("尾数二码", 0, 10, 3).items[10], "10");
    EXPECT_EQ(buildchoicelist("二码和值", 0, 10, 3).items[7], "7") << "二码 must stand at the end";
    EXPECT_EQ(buildchoicelist("单选号码", 0, 10, 3).items[7], "007");
    EXPECT_EQ(buildchoicelist("单选号码", 0, 10, 2).items[7], "07");
    EXPECT_EQ(buildchoicelist("单选号码", 0, 10, 3).columns, 5);
}

TEST(choicelist, GroupNumbersInDescendingDigitOrderBecomeX)
{
    const tchoicelist l = buildchoicelist("组选号码", 0, 999, 3);
    EXPECT_EQ(l.fontsize, 12);
    EXPECT_EQ(l.items[12], "012");
    EXPECT_EQ(l.items[21], "X");
    EXPECT_EQ(l.items[112], "112");
    EXPECT_EQ(l.items[110], "X");
    EXPECT_EQ(l.items[999], "999");
    EXPECT_EQ(buildchoicelist("单选号码", 0, 999, 3).items[21], "021") << "only 组选 marks them";
}

TEST(choicelist, OrderedPatternsReadAsBaseNumbers)
{
    const tchoicelist two = buildchoicelist("单选奇偶", 0, 3, 2);
    EXPECT_EQ(two.columns, 2);
    EXPECT_EQ(two.fontsize, 12);
    EXPECT_EQ(two.items, (std::vector<std::string>{"0=  奇奇", "1=  奇偶", "2=  偶奇", "3=  偶偶"}));
    const tchoicelist three = buildchoicelist("前三单选奇偶", 0, 7, 3);
    EXPECT_EQ(three.items[0], "0=  奇奇奇");
    EXPECT_EQ(three.items[6], "6=  偶偶奇");
    const tchoicelist dzx = buildchoicelist("单选大中小", 0, 26, 5);
    EXPECT_EQ(dzx.items[5], "5=  大中小");
    EXPECT_EQ(dzx.items[26], "26=  小小小");
    EXPECT_EQ(buildchoicelist("单选012路", 0, 26, 3).items[5], "5=  012");
    EXPECT_EQ(buildchoicelist("单选012路", 0, 8, 2).items[8], "8=  22");
}

TEST(choicelist, GroupPatternsCountTheirStates)
{
    const tchoicelist dx = buildchoicelist("组选大小", 0, 3, 3);
    EXPECT_EQ(dx.columns, 1);
    EXPECT_EQ(dx.items, (std::vector<std::string>{"0=  三大", "1=  两大一小", "2=  一大两小", "3=  三小"}));
    EXPECT_EQ(buildchoicelist("组选奇偶", 0, 2, 2).items[1], "1=  一奇一偶");
    const tchoicelist dzx = buildchoicelist("组选大中小", 0, 9, 3);
    EXPECT_EQ(dzx.items[4], "4=  一大一中一小");
    EXPECT_EQ(dzx.items[7], "7=  两中一小");
    EXPECT_EQ(buildchoicelist("组选大中小", 0, 5, 2).items[2], "2=  一大一小");
    const tchoicelist road = buildchoicelist("组选012路", 0, 9, 3);
    EXPECT_EQ(road.items[0], "0=  三0路");
    EXPECT_EQ(road.items[1], "1=  两0路一1路");
    EXPECT_EQ(road.items[9], "9=  三2路");
    EXPECT_EQ(buildchoicelist("组选升平降", 0, 9, 3).items[9], "9=  三降");
}

TEST(choicelist, VocabularySizes)
{
    const struct {
        const char* name;
        int32_t zcount, count;
    } cases[] = {
        {"单选奇偶", 2, 4}, {"单选奇偶", 3, 8}, {"单选冷温热", 2, 9}, {"单选冷温热", 3, 27},
        {"组选阴阳", 2, 3}, {"组选阴阳", 3, 4}, {"组选邻孤传", 2, 6}, {"组选邻孤传", 3, 10},
    };
    for (const auto& c : cases) {
        const tchoicestyle s = choicestyle(c.name);
        ASSERT_EQ(s.render, tchoicerender::pattern) << c.name;
        EXPECT_EQ(patterncount(s.alphabet, s.ordered, patternpositions(c.zcount)), c.count) << c.name;
    }
}

TEST(choicelist, ValuesOutsideTheVocabularyShowBare)
{
    const tchoicelist l = buildchoicelist("单选奇偶", -1, 5, 2);
    EXPECT_EQ(l.items.front(), "-1");
    EXPECT_EQ(l.items[1], "0=  奇奇");
    EXPECT_EQ(l.items.back(), "5");
}

TEST(choicelist, RangesBeyondTheListAreRefused)
{
    EXPECT_EQ(buildchoicelist("x", 0, 2000, 3).items.size(), 2001u);
    EXPECT_EQ(buildchoicelist("x", -1000, 1000, 3).items.size(), 2001u);
    EXPECT_THROW(buildchoicelist("x", 0, 2001, 3), erangeerror);
    EXPECT_THROW(buildchoicelist("x", -2147483647 - 1, 2147483647, 3), erangeerror);
    EXPECT_TRUE(buildchoicelist("x", 5, 4, 3).items.empty());
}

} // namespace
