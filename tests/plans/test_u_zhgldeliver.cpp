#include "plans_testing.h"
#include "plans_chat.h"

namespace {

class plandelivertest : public plantest {
protected:
    tfakechat chat;
};

TEST_F(plandelivertest, TitlesEndAtEachBackslash)
{
    EXPECT_EQ(delivertitles("甲群\\乙群\\"), (std::vector<std::string>{"甲群", "乙群"}));
    EXPECT_EQ(delivertitles("甲群\\乙群"), (std::vector<std::string>{"甲群"}));
    EXPECT_TRUE(delivertitles("").empty());
}

TEST_F(plandelivertest, EachWindowGetsThePasteAndTheSendKey)
{
    chat.open = {"甲群", "乙群"};
    pub.cpdatainfo.str_deliver_qqlist = "甲群\\乙群\\";
    struct tcase {
        uint8_t set;
        std::vector<std::string> keys;
    };
    const tcase cases[] = {
        {0, {"Ctrl down", "Enter down", "Enter up", "Ctrl up"}},
        {1, {"Enter down", "Enter up"}},
        {2, {"Alt down", "S down", "S up", "Alt up"}},
    };
    for (const tcase& c : cases) {
        chat.log.clear();
        pub.cpdatainfo.b_deliver_button_set = c.set;
        deliverjh(pub, chat, "计划");
        std::vector<std::string> want;
        for (const char* w : {"甲群", "乙群"}) {
            want.push_back(std::string("find ") + w);
            want.push_back(std::string(w) + ": restore, activate");
            want.push_back(std::string(w) + ": paste");
            for (const std::string& k : c.keys)
                want.push_back(std::string(w) + ": " + k);
        }
        EXPECT_EQ(chat.log, want) << int(c.set);
    }
    EXPECT_EQ(chat.clipboard, "计划");
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(plandelivertest, MissingWindowsFailuresAndNoDesktop)
{
    pub.cpdatainfo.str_deliver_qqlist = "甲群\\乙群\\丙群\\";
    deliverjh(pub, chat, "x");
    EXPECT_EQ(chat.log.size(), 3u);
    EXPECT_TRUE(chat.warnings.empty());
    EXPECT_TRUE(notes.messages.empty());

    chat.open = {"甲群", "乙群", "丙群"};
    chat.failpaste = "乙群";
    chat.log.clear();
    deliverjh(pub, chat, "x");
    EXPECT_EQ(chat.warnings, (std::vector<std::string>{"错误: 发送消息出错，请重试！"}));
    EXPECT_EQ(std::count(chat.log.begin(), chat.log.end(), "find 丙群"), 0);

    chat.desktop = false;
    chat.log.clear();
    deliverjh(pub, chat, "y");
    EXPECT_TRUE(chat.log.empty());
    EXPECT_EQ(chat.clipboard, "y");
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"无法向聊天窗口发送：需要X11桌面和xdotool。"}));
}

TEST_F(plandelivertest, TheTextOfTheTabInFront)
{
    pub.cpdatainfo.b_deliver_content = 0;
    EXPECT_EQ(delivertext(pub, true, "P", "G", "Z"), "P");
    pub.cpdatainfo.b_deliver_content = 1;
    EXPECT_EQ(delivertext(pub, true, "P", "G", "Z"), "G");
    pub.cpdatainfo.b_deliver_content = 2;
    EXPECT_EQ(delivertext(pub, true, "P", "G", "Z"), "P\r\nG");
    EXPECT_EQ(delivertext(pub, false, "P", "G", "Z"), "Z");
}

} // namespace
