// The news lines' ticks: where each tick draws, the rest of line 1, sideways titles, the
// next item, and the status bar's panels.
#include "u_news.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

tnoticeinfo newslist(std::initializer_list<const char*> titles)
{
    tnoticeinfo list;
    for (const char* t : titles)
        list.items[static_cast<std::size_t>(list.count++)] = {t, ""};
    return list;
}

// Line 1 on a 300 x 13 label with text 12 high, from the resize's start (-13), for ticks
// 1..n: tick -> drawn point; widths by item index.
std::map<int, tnewspoint> line1(tnoticeinfo& list, const std::vector<int32_t>& widths, int n,
                                std::map<int, int32_t>* current = nullptr)
{
    int32_t tag = -13;
    tnewsstate state;
    std::map<int, tnewspoint> drawn;
    for (int tick = 1; tick <= n; ++tick) {
        if (current)
            (*current)[tick] = list.current;
        drawn[tick] = newstick1(list, tag, state, 300, 13, widths[static_cast<std::size_t>(list.current)], 12);
    }
    return drawn;
}

TEST(newsline, LineOneSlidesInRestsFourHundredTicksAndSlidesOut)
{
    tnoticeinfo list = newslist({"a", "b"});
    std::map<int, int32_t> current;
    const auto drawn = line1(list, {100, 100}, 430, &current);
    for (int tick = 1; tick <= 13; ++tick)
        EXPECT_EQ(drawn.at(tick).y, tick - 13) << tick;
    for (int tick = 13; tick <= 412; ++tick)
        ASSERT_EQ(drawn.at(tick).y, 0) << tick;
    EXPECT_EQ(drawn.at(413).y, 1);
    EXPECT_EQ(drawn.at(425).y, 13);
    EXPECT_EQ(current.at(425), 0);
    EXPECT_EQ(drawn.at(426).y, -12);
    EXPECT_EQ(current.at(426), 1);
    EXPECT_EQ(drawn.at(426).x, 1);
}

TEST(newsline, ATitleWiderThanTheLineScrollsLeftAfterItsRest)
{
    tnoticeinfo list = newslist({"wide", "next"});
    std::map<int, int32_t> current;
    const auto drawn = line1(list, {320, 100}, 736, &current);
    EXPECT_EQ(drawn.at(413).y, 0);
    EXPECT_EQ(drawn.at(414).x, -1);
    EXPECT_EQ(drawn.at(414).y, 1);
    EXPECT_EQ(drawn.at(734).x, -321);
    EXPECT_EQ(current.at(734), 0);
    EXPECT_EQ(current.at(735), 1);
    EXPECT_EQ(drawn.at(735).y, -12);
    EXPECT_EQ(drawn.at(735).x, 1);
}

TEST(newsline, ATitleExactlyAsWideAsTheLineDoesNotScroll)
{
    for (const auto& [width, scrolls] : {std::pair{300, false}, std::pair{301, true}}) {
        tnoticeinfo list = newslist({"t"});
        const auto drawn = line1(list, {width}, 414);
        EXPECT_EQ(drawn.at(414).x == -1, scrolls) << width;
    }
}

TEST(newsline, LineTwoScrollsLeftWithoutRestAndComesBackAtTheRightEdge)
{
    tnoticeinfo list = newslist({"a", "b"});
    const int32_t widths[] = {100, 50};
    int32_t tag = 0;
    std::map<int, tnewspoint> drawn;
    std::map<int, int32_t> current;
    for (int tick = 1; tick <= 102; ++tick) {
        current[tick] = list.current;
        drawn[tick] = newstick2(list, tag, 281, widths[list.current]);
    }
    EXPECT_EQ(drawn.at(1).x, -1);
    EXPECT_EQ(drawn.at(101).x, -101);
    EXPECT_EQ(current.at(101), 0);
    EXPECT_EQ(drawn.at(102).x, 280);
    EXPECT_EQ(current.at(102), 1);
}

TEST(newsline, EmptyListsGetTheirFixedItemAndOneItemComesBackEachCycle)
{
    tnoticeinfo one, two;
    ensurenewsitem(one, news1_default);
    ensurenewsitem(two, news2_default);
    EXPECT_EQ(one.count, 1);
    EXPECT_EQ(one.items[0].title, "欢迎使用本软件");
    EXPECT_EQ(two.items[0].title, "祝各位彩民朋友心想事成,万事如意!");
    int32_t tag = 0;
    newstick2(one, tag, 10, 0); // past its end at once
    EXPECT_EQ(one.current, 0);
    EXPECT_EQ(tag, 10);
}

TEST(statusbar, ThePanelsAreHalfTheWidthAndTheRestLessTheGap)
{
    EXPECT_EQ(statuspanels(800).panel0, 400);
    EXPECT_EQ(statuspanels(800).panel1, 396);
    EXPECT_EQ(statuspanels(801).panel1, 397);
}

} // namespace

namespace {

TEST(newsline, AResizeDuringTheRestBringsTheSameItemInAgainForTheTicksLeft)
{
    tnoticeinfo list = newslist({"a", "b"});
    int32_t tag = -13;
    tnewsstate state;
    for (int tick = 1; tick <= 112; ++tick) // 13 to come in, then 99 of the 400 rested
        newstick1(list, tag, state, 300, 13, 100, 12);
    ASSERT_EQ(state.newspause, 99);
    tag = -13; // the resize
    int ticks = 0;
    while (tag <= 0 || ticks < 13) {
        newstick1(list, tag, state, 300, 13, 100, 12);
        ++ticks;
    }
    EXPECT_EQ(list.current, 0);
    EXPECT_EQ(ticks, 13 + 301); // back in, then the 301 ticks left of the rest
}

} // namespace
