// The settings page's logic: controls in and out, the all-or-nothing check, the chat-name
// and combined-group lists, the explanation texts and the cold/warm/hot groups.
#include "u_set.h"

#include "u_public.h"
#include "u_zones.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

namespace {

class setlogic : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};

    void SetUp() override { usekind(pub, {"大乐", 5, 1, 10, 2, 1, 12, 1, 1, "", "蓝号"}); }
    std::size_t number(const char* control) const
    {
        for (std::size_t i = 0; i < set_numbercount; ++i)
            if (std::string(set_numbers[i].control) == control)
                return i;
        ADD_FAILURE() << control;
        return 0;
    }
};

TEST_F(setlogic, SettingsComeInByTheirRulesAndGoBack)
{
    tcpdatainfo& info = pub.cpdatainfo;
    info.i_alarm_delay = 7000;
    info.i_interval = 60000;
    info.b_alarm_active = 2; // checked for exactly 1 only
    info.b_jhcs_last = 2;    // checked for anything but 0
    info.b_check_site = 5;
    info.i_quick_site = 7;
    info.b_deliver_button_set = 9;
    info.b_jhcs_lccl = 1;
    info.zhjh[1] = {"", "计划A"};
    info.zhjh[2] = {"我的组", ""};
    tsetform form = setformin(pub);
    EXPECT_EQ(form.numbers[number("e_alarm_delay")], "7");
    EXPECT_EQ(form.numbers[number("e_dirup_interval")], "60");
    EXPECT_FALSE(form.flags[0]);
    EXPECT_TRUE(form.flags[6]);
    EXPECT_EQ(form.radios, (std::array<int, set_radiocount>{5, 3, 2, 0, 1}));
    EXPECT_EQ(form.jhcs_cpjc, "大乐") << "the kind's name while its abbreviation is empty";
    EXPECT_EQ(form.zhjh[1].name, "") << "as stored: the combo item decides what shows";
    EXPECT_EQ(form.zhjh[2].name, "我的组");
    EXPECT_EQ(zhjhshownname(form.zhjh[1].name, zhjhdefaultname(1)), "综合计划2");
    EXPECT_EQ(zhjhshownname("", ""), "") << "an item renamed to blanks keeps its blank text";
    EXPECT_EQ(zhjhshownname(form.zhjh[2].name, zhjhdefaultname(2)), "我的组");

    form.numbers[number("e_alarm_delay")] = "30";
    form.numbers[number("e_dirup_interval")] = "120";
    form.numbers[number("e_jhcs_zhjhgs")] = " ";
    form.jhcs_jhqm = "  签名 ";
    const tsettaken all = setformout(pub, form);
    EXPECT_EQ(all.why, "");
    EXPECT_TRUE(all.update && all.groups);
    EXPECT_EQ(info.i_alarm_delay, 30000);
    EXPECT_EQ(info.i_interval, 120000);
    EXPECT_EQ(info.b_jhcs_zhjhgs, 5) << "an empty count is 5";
    EXPECT_EQ(info.b_check_site, 5);
    EXPECT_EQ(info.b_update_site, 5);
    EXPECT_EQ(info.i_quick_site, -1);
    EXPECT_EQ(info.b_deliver_button_set, 2);
    EXPECT_EQ(info.b_alarm_active, 0);
    EXPECT_EQ(info.b_jhcs_last, 1);
    EXPECT_EQ(info.str_jhcs_jhqm, "签名");
    EXPECT_EQ(info.cp[0].str_cpjc, "大乐");
    EXPECT_EQ(info.zhjh[1].name, "");

    // Updates switched off: the interval is neither checked nor taken.
    form.dirup_allow = false;
    form.numbers[number("e_dirup_interval")] = "abc";
    ASSERT_EQ(setformout(pub, form).why, "");
    EXPECT_EQ(info.b_allow, 0);
    EXPECT_EQ(info.i_interval, 120000);
}

TEST_F(setlogic, ABadFieldIsNamedWithItsMessage)
{
    const struct {
        const char* control;
        const char* text;
        const char* message;
    } cases[] = {
        {"e_jhcs_font_size", "12a", "'12a' 不是有效的整数值"},
        {"e_jhcs_zhjhgs", "300", "“综合计划个数”必须是0到255之间的整数"},
        {"e_jhcs_zhjhjg_1", "-1", "“计划间隔”必须是0到255之间的整数"},
        {"e_alarm_delay", "", "'' 不是有效的整数值"},
        {"e_alarm_delay", "12a", "'12a' 不是有效的整数值"},
        {"e_alarm_delay", "20000", ""},
        {"e_alarm_delay", "-1", "“延迟”必须是0到2147483之间的整数"},
        {"e_alarm_delay", "0", ""},
        {"e_alarm_delay", "2147483", ""},
        // Kept in milliseconds: a second more would not fit.
        {"e_alarm_delay", "2147484", "“延迟”必须是0到2147483之间的整数"},
        {"e_alarm_delay", "99999999999", "'99999999999' 不是有效的整数值"},
        // A zero interval would check without pause, a negative one never.
        {"e_dirup_interval", "0", "“更新间隔”必须是1到2147483之间的整数"},
        {"e_dirup_interval", "-5", "“更新间隔”必须是1到2147483之间的整数"},
        {"e_dirup_interval", "1", ""},
        {"e_dirup_interval", "29", ""},
        {"e_dirup_interval", "20000", ""},
        {"e_dirup_interval", "2147483", ""},
        {"e_dirup_interval", "2147484", "“更新间隔”必须是1到2147483之间的整数"},
        {"e_dirup_interval", "", "'' 不是有效的整数值"},
    };
    for (const auto& c : cases) {
        tsetform form = setformin(pub);
        form.dirup_allow = true;
        form.numbers[number(c.control)] = c.text;
        EXPECT_EQ(setformout(pub, form).why, c.message) << c.control << " " << c.text;
    }
}

// 确定 takes the controls in order: a field that cannot be taken ends it there, the settings
// before it keep their new values and the rest their old ones. A bad interval ends it before
// anything of the updates is taken.
TEST_F(setlogic, ABadFieldEndsTheTakingThereAndWhatCameBeforeStays)
{
    tcpdatainfo& info = pub.cpdatainfo;
    struct tcase {
        const char* control;
        bool update, groups; // taken before the field
    };
    const tcase cases[] = {
        {"e_alarm_delay", false, false},
        {"e_dirup_interval", false, false},
        {"e_zhjh_font_size", true, false},
        {"e_jhcs_font_size", true, true},
        {"e_jhcs_zhjhgs", true, true},
        {"e_jhcs_zhjhjg_1", true, true},
    };
    const tcpdatainfo before = info;
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.control);
        info = before;
        info.b_allow = 1;
        tsetform form = setformin(pub);
        form.dirup_allow = true;
        form.flags[0] = !form.flags[0];       // 是否启动警报: taken first
        form.flags[9] = !form.flags[9];       // 计划前缀用彩种简称: among the last
        form.numbers[number("e_alarm_delay")] = "9";
        form.numbers[number("e_dirup_interval")] = "90";
        form.zhjh[0].name = "新组";
        form.min_tray = !form.min_tray;
        form.numbers[number(c.control)] = "x";
        const tsettaken taken = setformout(pub, form);
        EXPECT_EQ(taken.why, "'x' 不是有效的整数值");
        EXPECT_EQ(taken.update, c.update);
        EXPECT_EQ(taken.groups, c.groups);
        EXPECT_EQ(info.b_alarm_active, form.flags[0] ? 1 : 0) << "taken before any number";
        EXPECT_EQ(info.i_alarm_delay, std::string(c.control) == "e_alarm_delay" ? before.i_alarm_delay : 9000);
        EXPECT_EQ(info.i_interval, c.update ? 90000 : before.i_interval);
        EXPECT_EQ(info.zhjh[0].name, c.groups ? "新组" : before.zhjh[0].name);
        EXPECT_EQ(info.b_jhcs_cpjc, before.b_jhcs_cpjc) << "after the field: kept";
        EXPECT_EQ(info.b_min_tray, before.b_min_tray);
    }
}

TEST_F(setlogic, ChatNamesAndGroupNamesThatWouldSplitAreRefused)
{
    EXPECT_EQ(deliverstored({"甲群", "乙 群"}), "甲群\\乙 群\\");
    EXPECT_EQ(deliverlist("甲群\\乙 群\\"), (std::vector<std::string>{"甲群", "乙 群"}));
    EXPECT_EQ(deliverlist("a\\b\\tail"), (std::vector<std::string>{"a", "b"})) << "text after the last \\ is no name";
    EXPECT_TRUE(deliverlist("").empty());
    EXPECT_NE(deliverrefusal("a\\b"), "");
    EXPECT_NE(deliverrefusal("群\xF0\x9F\x98\x80"), "") << "the settings file holds GBK only";
    EXPECT_EQ(deliverrefusal("a b"), "");
    for (const char* bad : {"a|b", "a$b", "a\\b", "组\xF0\x9F\x98\x80", "组\n一"})
        EXPECT_NE(zhjhnamerefusal(bad), "") << bad;
    EXPECT_EQ(zhjhnamerefusal("组 一"), "");
}

TEST_F(setlogic, CombinedGroupsCheckTheirItemsAndKeepTheOthers)
{
    const std::vector<std::string> items = {"计划A", "计划B"};
    const tzhjhchecks c = zhjhchecks("计划A\\计划X", items);
    EXPECT_EQ(c.checked, (std::vector<bool>{true, false}));
    EXPECT_EQ(c.none, (std::vector<std::string>{"计划X"}));
    EXPECT_EQ(zhjhcontent(items, {true, true}, c.none, {false}), "计划A\\计划B");
    EXPECT_EQ(zhjhcontent(items, {false, true}, c.none, {true}), "计划B\\计划X");
    EXPECT_EQ(zhjhcontent(items, {false, false}, c.none, {false}), "");
    EXPECT_TRUE(zhjhchecks("", items).none.empty());
}

TEST_F(setlogic, ZoneExplanationFollowsTheBounds)
{
    usekind(pub, {"十", 3, 1, 10, 0, 0, 0, 0, 1, "", ""});
    buildfqtables(pub);
    const std::vector<std::string> lines = fqsmlines(pub.zones);
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[0], "(二区的分区设定)");
    EXPECT_EQ(lines[1], "小区<0..5>          大区<6..10>");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "(三区的分区设定)");
    EXPECT_EQ(lines[4], "一区<0..3>          二区<4..6>          三区<7..10>");
    EXPECT_EQ(lines[13], "一区<0..1>          二区<2..2>          三区<3..4>          四区<5..6>          五区<7..8>"
                         "         六区<9..10>");
    EXPECT_EQ(lines[24], "(十区的分区设定)");
    EXPECT_NE(lines[25], "") << "no empty line after the last";
}

TEST_F(setlogic, PatternExplanationHasFourSectionsOfElevenLines)
{
    const std::vector<std::string> lines = xtsmlines();
    ASSERT_EQ(lines.size(), 4u * 12 + 3);
    EXPECT_EQ(lines[0], "两个指标组合的单选形态");
    EXPECT_EQ(lines[1], "      0=  奇奇      1=  奇偶      2=  偶奇      3=  偶偶");
    EXPECT_EQ(lines[12], "");
    EXPECT_EQ(lines[13], "两个指标组合的组选形态");
    EXPECT_EQ(lines[14], "      0=  两奇      1=  一奇一偶      2=  两偶");
    EXPECT_EQ(lines[39], "三个指标组合的组选形态");
    EXPECT_EQ(lines[50].rfind("      0=  三冷", 0), 0u) << lines[50];
}

// A group's boxes are taken in order: a faulty one ends the command with its message, the
// values before it stay in memory and the file is not written.
TEST_F(setlogic, ColdWarmHotGroupsTakeTheBoxesBeforeAFaultyOne)
{
    EXPECT_EQ(lwrsettext(20, 1, 4),
              "统计期数:20期;    冷号定义:出现次数<=1;    热号定义:出现次数>=4;    温号出现次数介于冷号与热号之间");
    ASSERT_TRUE(setlwrgroup(pub, tlwrgroup::special, "20", " 1", "4 "));
    EXPECT_EQ(folder.read("save/lwrset.lwr"), "30\r\n3\r\n8\r\n20\r\n1\r\n4\r\n5\r\n1\r\n3\r\n8\r\n0\r\n2\r\n");
    ASSERT_TRUE(setlwrgroup(pub, tlwrgroup::tail, "8", "2", "5"));
    EXPECT_EQ(folder.read("save/lwrset.lwr"), "8\r\n2\r\n5\r\n20\r\n1\r\n4\r\n8\r\n2\r\n5\r\n8\r\n0\r\n2\r\n");
    EXPECT_EQ(lwrgroup(pub, tlwrgroup::tail), (std::array<int32_t, 3>{8, 2, 5}));

    const std::string file = folder.read("save/lwrset.lwr");
    using tvalues = std::array<int32_t, 3>;
    const struct {
        tlwrgroup group;
        std::array<const char*, 3> boxes;
        const char* said;
        tvalues after;
    } bad[] = {
        {tlwrgroup::indicator, {"x", "1", "2"}, "'x' 不是有效的整数值", {8, 0, 2}},
        {tlwrgroup::indicator, {"300", "y", "2"}, "请输入0到255之间的整数", {8, 0, 2}},
        {tlwrgroup::indicator, {"-1", "1", "2"}, "请输入0到255之间的整数", {8, 0, 2}},
        {tlwrgroup::indicator, {"9", "1", "256"}, "请输入0到255之间的整数", {9, 1, 2}},
        {tlwrgroup::indicator, {"9", " 2.5 ", "z"}, "'2.5' 不是有效的整数值", {9, 0, 2}},
        {tlwrgroup::tail, {"7", "x", "1"}, "'x' 不是有效的整数值", {7, 2, 5}},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(std::string(b.boxes[0]) + "," + b.boxes[1] + "," + b.boxes[2]);
        pub.lwr_x = 8;
        pub.lwr_x_coldcs = 0;
        pub.lwr_x_hotcs = 2;
        notes.messages.clear();
        EXPECT_FALSE(setlwrgroup(pub, b.group, b.boxes[0], b.boxes[1], b.boxes[2]));
        EXPECT_EQ(notes.messages, std::vector<std::string>{b.said});
        EXPECT_EQ(lwrgroup(pub, b.group), b.after);
        EXPECT_EQ(folder.read("save/lwrset.lwr"), file);
    }
    // The tail group's boxes taken went to the main-number group as well.
    EXPECT_EQ((tvalues{pub.lwr_qs, pub.lwr_coldcs, pub.lwr_hotcs}), (tvalues{7, 2, 5}));
}

} // namespace
