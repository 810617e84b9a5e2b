#include "u_text.h"

#include <gtest/gtest.h>

#include <limits>

#include <climits>
#include <string>
#include <vector>

TEST(Text, IntToStr2)
{
    struct { int32_t n; const char* want; } cases[] = {
        {5, "05"}, {0, "00"}, {12, "12"}, {-5, "-5"}, {123, "123"}, {INT_MIN, "-2147483648"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(inttostr2(c.n), c.want) << c.n;
}

TEST(Text, PadNum)
{
    struct { int32_t number, width; bool blank; const char* want; } cases[] = {
        {7, 3, false, "007"},
        {7, 3, true, "  7"},
        {12345, 3, false, "345"},
        {123, 3, false, "123"},
        {0, 2, false, "00"},
        {-5, 3, false, "-05"},
        {-5, 3, true, " -5"},
        {-5, 2, false, "-5"},
        {-512, 3, false, "512"},
        {7, 0, false, ""},
        {7, -2, true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(padnum(c.number, c.width, c.blank), c.want) << c.number << " " << c.width << " " << c.blank;
}

TEST(Text, PadStr)
{
    struct { const char* text; const char* fill; int32_t length; bool right; const char* want; } cases[] = {
        {"7", "0", 3, false, "007"},
        {"ab", "xy", 4, false, "xyxyab"}, // k = 2 adds the two-character fill twice
        {"ab", "xy", 4, true, "abxyxy"},
        {"abc", " ", 3, true, "abc"},
        {"abcd", " ", 2, false, "abcd"},
        {"ab", "", 5, false, "ab"},
        {"", "-", 2, true, "--"},
        {"中", " ", 4, true, "中  "}, // one Chinese character is two bytes wide
        {"a中文", ".", 4, false, "a中文"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(padstr(c.text, c.fill, c.length, c.right), c.want) << c.text << " " << c.length;
}

TEST(Text, SwapInt)
{
    int32_t a = 1, b = -2;
    swapint(a, b);
    EXPECT_EQ(a, -2);
    EXPECT_EQ(b, 1);
}

TEST(Text, SplitList)
{
    using fields = std::vector<std::string>;
    struct { std::string text; char sep; fields want; } cases[] = {
        {"a\\b\\", '\\', {"a", "b", ""}},
        {" a\\ b", '\\', {"a", "b"}},
        {"a b\\c", '\\', {"a", "b", "c"}},
        {"\"x y\"\\z", '\\', {"x y", "z"}},
        {"\"a\"\"b\"\\c", '\\', {"a\"b", "c"}},
        {"", '\\', {}},
        {"a\\\\b", '\\', {"a", "", "b"}},
        {"   ", '\\', {}},
        {"\\", '\\', {"", ""}},
        {"a\\\\", '\\', {"a", "", ""}},
        {"a\\ ", '\\', {"a"}},          // only the very last character adds a field
        {"a \\b", '\\', {"a", "b"}},
        {"a\tb\r\n", '\\', {"a", "b"}},
        {"1,2,,3", ',', {"1", "2", "", "3"}},
        {"x$y", '$', {"x", "y"}},
        {"x$y", ',', {"x$y"}},
        {"a\"b\\c", '\\', {"a\"b", "c"}}, // a quote inside a field is plain text
        {"\"a\"b\\c", '\\', {"a", "b", "c"}},
        {"\"\"\\c", '\\', {"", "c"}},
        {"\"a\\b", '\\', {"a\\b"}},       // no closing quote: the rest of the text
        {"\"a\"\"", '\\', {"a\""}},
        {"\"a\\b\"\\", '\\', {"a\\b", ""}},
        {"中文\\指标 值", '\\', {"中文", "指标", "值"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitlist(c.text, c.sep), c.want) << "[" << c.text << "] sep " << c.sep;
}

TEST(Text, SplitAtCutsAtTheSeparatorOnly)
{
    using parts = std::vector<std::string>;
    struct { std::string text; parts want; } cases[] = {
        {"0,1 2\\3", {"0,1 2", "3"}},
        {"\"a\\b\"", {"\"a", "b\""}},
        {" a\\\\b ", {" a", "", "b "}},
        {"a\\", {"a", ""}},
        {"\\", {"", ""}},
        {"", {}},
        {" ", {" "}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitat(c.text, '\\'), c.want) << "[" << c.text << "]";
}

TEST(Text, QuotedFieldsReadBackWhole)
{
    const std::string texts[] = {"z_hz", "", "a b", "a\\b", "\"x\"", "in(z_hz,1,2)", "中文 指标", "a\tb", "x\"y"};
    for (const std::string& text : texts) {
        const std::string line = "before\\" + quotefield(text, '\\') + "\\after";
        const std::vector<std::string> fields = splitlist(line, '\\');
        ASSERT_EQ(fields.size(), 3u) << line;
        EXPECT_EQ(fields[1], text) << line;
    }
    EXPECT_EQ(quotefield("z_hz", '\\'), "z_hz");
    EXPECT_EQ(quotefield("1,2", ','), "\"1,2\"");
    EXPECT_EQ(oneline("a\r\nb"), "a  b");
}

TEST(Text, FloatToStrGeneralFormat)
{
    const std::pair<double, const char*> cases[] = {
        {0, "0"}, {1e15, "1E15"}, {0.1 + 0.2, "0.3"}, {1.0 / 3, "0.333333333333333"}, {1.5e-6, "1.5E-6"},
        {1e-5, "0.00001"}, {83.3, "83.3"}, {100, "100"}, {-2.5, "-2.5"}, {999999999999999.0, "999999999999999"},
        {123456789012345678.0, "1.23456789012346E17"}, {2.0 / 3 * 100, "66.6666666666667"},
    };
    for (const auto& [v, text] : cases)
        EXPECT_EQ(floattostr(v), text) << v;
}

TEST(Text, AccuracyRoundsThousandthsHalfToEven)
{
    const std::tuple<int, int, const char*> cases[] = {
        {5, 16, "31.2"}, {3, 16, "18.8"}, {1, 6, "16.7"}, {7, 8, "87.5"}, {13, 16, "81.2"},
        {2, 3, "66.7"},  {0, 4, "0"},     {4, 4, "100"},  {5, 6, "83.3"}, {1, 0, "0"},
    };
    for (const auto& [hits, count, text] : cases)
        EXPECT_EQ(accuracytext(hits, count), text) << hits << "/" << count;
}

TEST(FloatDigits, AreTheDigitsOfTheGeneralFormat)
{
    for (double v : {13.15, -13.15, 1.5e-6, 1e15, 123456789012345678.0, 0.05, 1.0 / 3, 2e-5, 100.0, -0.0, 7.75e300}) {
        std::string want;
        for (char c : floattostr(v))
            if (c >= '0' && c <= '9')
                want += c;
        EXPECT_EQ(floatdigits(v), want) << floattostr(v);
    }
    EXPECT_EQ(floatdigits(-13.15), "1315");
    EXPECT_EQ(floatdigits(1.5e-6), "156");
    EXPECT_EQ(floatdigits(std::numeric_limits<double>::infinity()), "");
}
