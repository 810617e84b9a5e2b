#include "u_codec.h"

#include <gtest/gtest.h>

// "中文" in GBK is D6 D0 CE C4.
const std::string zhongwen_gbk = "\xD6\xD0\xCE\xC4";

TEST(Codec, RoundTripsChineseAndAscii)
{
    EXPECT_EQ(utf8togbk("中文"), zhongwen_gbk);
    EXPECT_EQ(gbktoutf8(zhongwen_gbk), "中文");
    EXPECT_EQ(gbktoutf8("abc 123"), "abc 123");
    EXPECT_EQ(utf8togbk("现在不是修改状态，不能修改字段值").size(), 32u);
}

TEST(Codec, BadBytesAreKeptOrBecomeQuestionMarksWithoutCrashing)
{
    // A lone lead byte at the end and an invalid pair are kept as U+F7D6 and U+F7FF ...
    EXPECT_EQ(gbktoutf8("a\xD6"), "a\uF7D6");
    EXPECT_EQ(gbktoutf8(std::string("\xFF\xFF", 2)), "\uF7FF\uF7FF");
    // ... and written back as the bytes they were, whatever surrounds them.
    for (const std::string& gbk : {std::string("a\xD6"), std::string("\xFF\xFF"), std::string("\x81\x20") + zhongwen_gbk,
                                  zhongwen_gbk + "\xFE", std::string("\x81\x7F\xA0")}) {
        EXPECT_EQ(utf8togbk(gbktoutf8(gbk)), gbk);
        EXPECT_EQ(gbklength(gbktoutf8(gbk)), gbk.size());
    }
    EXPECT_EQ(gbktoutf8("\x80"), "€"); // a byte the code page does hold
    // An invalid UTF-8 sequence.
    EXPECT_EQ(utf8togbk("a\xC3"), "a?");
    EXPECT_EQ(utf8togbk("x\xE2\x82"), "x?");
    // A character GBK cannot hold.
    EXPECT_EQ(utf8togbk("\xF0\x9F\x98\x80"), "?");
}

TEST(Codec, CutsAtByteCountWithoutSplittingACharacter)
{
    struct { std::string text; std::size_t bytes; std::string want; } cases[] = {
        {"中文", 4, "中文"},
        {"中文", 3, "中"},
        {"中文", 1, ""},
        {"a中文", 2, "a"},
        {"a中文", 3, "a中"},
        {"abcdef", 4, "abcd"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gbkcut(c.text, c.bytes), c.want) << c.text << " " << c.bytes;
    EXPECT_EQ(gbklength("a中文"), 5u);
    EXPECT_EQ(gbkcutbytes("a" + zhongwen_gbk, 2), "a");
}
