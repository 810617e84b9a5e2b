#include "u_gstext.h"

#include "u_errors.h"
#include "u_public.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(GsText, CheckSelfGsReportsOnlyItsLastFinding)
{
    const std::string brackets = "\"(\"与\")\"不匹配";
    const std::string squares = "\"[\"与\"]\"不匹配";
    const struct {
        const char* text;
        std::string message;
    } cases[] = {
        {"", "自定义公式不能为空"},
        {"a (b", brackets}, // the blank's message is replaced
        {"(a", brackets},
        {"a b", "不能有空格"},
        {"(a b)", "不能有空格"},
        {"((a]", squares},   // both unbalanced: the square brackets are checked last
        {")a(", ""},         // counts only, not nesting
        {"[1]z_hz", ""},
        {"z_hz\t+1", ""},    // only the blank is refused
        {"（z_hz", ""},      // a full-width bracket is no bracket
    };
    for (const auto& c : cases) {
        tscriptednotifier notifier;
        EXPECT_EQ(checkselfgs(c.text, notifier), c.message.empty()) << c.text;
        if (c.message.empty())
            EXPECT_TRUE(notifier.messages.empty()) << c.text;
        else
            EXPECT_EQ(notifier.messages, std::vector<std::string>{c.message}) << c.text;
    }
}

TEST(GsText, DelSpaceRemovesOnlyBlanks)
{
    EXPECT_EQ(delspace(" z_hz + 1 "), "z_hz+1");
    EXPECT_EQ(delspace("a\tb\r\n　c"), "a\tb\r\n　c");
    EXPECT_EQ(delspace("   "), "");
}

TEST(GsText, StateKindsWrapTheFormulaAndNameTheState)
{
    const struct {
        uint8_t kind;
        const char* formula;
        const char* caption;
    } cases[] = {
        {0, "z_hz", ""},          {1, "jo(z_hz)", "奇偶"},      {2, "zh(z_hz)", "质合"},
        {3, "dx(z_hz)", "尾的大小"}, {4, "yy(z_hz)", "尾的阴阳"}, {5, "sj(z_hz)", "升降"},
        {6, "(z_hz)%3", "012路"},  {7, "dzx(z_hz)", "尾的大中小"}, {8, "lgc(z_hz)", "邻孤传"},
        {9, "fgz(z_hz)", "复隔中"}, {10, "spj(z_hz)", "升平降"},  {11, "lwr(z_hz)", "冷温热"},
    };
    for (const auto& c : cases) {
        std::string out = "old", caption = "old";
        getxtgs("z_hz", c.kind, out);
        getxtcaption(c.kind, caption);
        EXPECT_EQ(out, c.formula) << int(c.kind);
        EXPECT_EQ(caption, c.caption) << int(c.kind);
    }
    for (const uint8_t kind : {12, 255}) {
        std::string out = "old", caption = "old";
        getxtgs("z_hz", kind, out);
        getxtcaption(kind, caption);
        EXPECT_EQ(out, "old");
        EXPECT_EQ(caption, "old");
    }
    std::string self = "z_hz"; // wrapping a formula in place
    getxtgs(self, 1, self);
    EXPECT_EQ(self, "jo(z_hz)");
}

TEST(GsText, ShowQsReadsOnlyTheExactCaptions)
{
    const struct {
        const char* caption;
        int32_t qs;
    } cases[] = {
        {"显示36期", 36}, {"显示45期", 45}, {"显示54期", 54}, {"显示60期", 60}, {"显示66期", 66},
        {"显示36期 ", 0}, {"显示37期", 0},  {"36", 0},        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getshowqs(c.caption), c.qs) << c.caption;
}

TEST(GsText, ChoiceLabelsTwentyToARowWithTheGroupsBelow)
{
    tchoicelayout dlg;
    dlg.labels[0].visible = dlg.labels[99].visible = true; // left from an earlier range
    dlg.groupbox1_height = 50;
    dlg.gb_oper_height = 40;
    layoutchoicelabels(dlg, 1, 45, 0);
    EXPECT_FALSE(dlg.labels[0].visible);
    EXPECT_FALSE(dlg.labels[46].visible);
    EXPECT_FALSE(dlg.labels[99].visible);
    const struct {
        int label, left, top;
    } placed[] = {{1, 5, 5}, {20, 575, 5}, {21, 5, 35}, {40, 575, 35}, {41, 5, 65}, {45, 125, 65}};
    for (const auto& p : placed) {
        EXPECT_TRUE(dlg.labels[p.label].visible) << p.label;
        EXPECT_EQ(dlg.labels[p.label].left, p.left) << p.label;
        EXPECT_EQ(dlg.labels[p.label].top, p.top) << p.label;
    }
    EXPECT_TRUE(dlg.groupbox1_visible);
    EXPECT_EQ(dlg.groupbox1_top, 105);
    EXPECT_EQ(dlg.gb_oper_top, 165);
    EXPECT_EQ(dlg.clientheight, 215);
    EXPECT_EQ(dlg.minvalue, 1);
    EXPECT_EQ(dlg.maxvalue, 45);
    EXPECT_EQ(dlg.curvalue, 0);
}

TEST(GsText, ChoiceLabelsBeyondTheHundredFailAndChangeNothing)
{
    tchoicelayout dlg;
    layoutchoicelabels(dlg, 0, 99, 7);
    EXPECT_EQ(dlg.labels[99].top, 4 * 30 + 5);
    const tchoicelayout before = dlg;
    EXPECT_THROW(layoutchoicelabels(dlg, 0, 100, 0), erangeerror);
    EXPECT_EQ(dlg.curvalue, 7);
    EXPECT_TRUE(dlg.labels[99].visible);
    EXPECT_EQ(dlg.clientheight, before.clientheight);
}

// A reversed range hides every label and hangs the groups under label last where it stood.
TEST(GsText, AReversedRangeHidesEveryLabel)
{
    tchoicelayout dlg;
    dlg.groupbox1_height = 50;
    dlg.gb_oper_height = 40;
    layoutchoicelabels(dlg, 1, 45, 0);
    ASSERT_EQ(dlg.labels[8].top, 5);
    layoutchoicelabels(dlg, 9, 8, 3);
    for (const tchoicelabel& l : dlg.labels)
        EXPECT_FALSE(l.visible);
    EXPECT_EQ(std::make_pair(dlg.minvalue, dlg.maxvalue), std::make_pair(9, 8));
    EXPECT_EQ(dlg.curvalue, 3);
    EXPECT_TRUE(dlg.groupbox1_visible);
    EXPECT_EQ(dlg.groupbox1_top, 45) << "label 8's top plus 40";
    EXPECT_EQ(dlg.gb_oper_top, 105);
    EXPECT_EQ(dlg.clientheight, 155);
    layoutchoicelabels(dlg, 250, 50, 0);
    EXPECT_EQ(dlg.groupbox1_top, 40) << "label 50 was never placed: its top is still 0";
}

TEST(GsText, ClearSelfCondEmptiesEachTableAlone)
{
    ttempfolder dir;
    tpublic s(dir.path());
    ASSERT_EQ(s.selfcond_list.size(), 1001u);
    ASSERT_EQ(s.selfcond_ws_list.size(), 501u);
    s.selfcond_list[1].n = 3;
    s.selfcond_list[1000].n = 49;
    s.selfcond_count = 1000;
    s.selfcond_ws_list[500].n = 10;
    s.selfcond_ws_count = 500;

    clearselfcond(s);
    EXPECT_EQ(s.selfcond_count, 0);
    EXPECT_EQ(s.selfcond_list[1].n, 0);
    EXPECT_EQ(s.selfcond_list[1000].n, 0);
    EXPECT_EQ(s.selfcond_ws_count, 500);
    EXPECT_EQ(s.selfcond_ws_list[500].n, 10);

    clearselfcond_ws(s);
    EXPECT_EQ(s.selfcond_ws_count, 0);
    EXPECT_EQ(s.selfcond_ws_list[500].n, 0);
}

} // namespace
