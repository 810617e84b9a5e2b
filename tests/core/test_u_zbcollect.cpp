#include "u_codec.h"
#include "u_errors.h"
#include "u_public.h"
#include "u_zbcollect.h"
#include "u_refusedsaves.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class ZbCollect : public ::testing::Test {
protected:
    ttempfolder dir;
    tscriptednotifier notifier;
    tpublic s{dir.path(), &notifier};

    void writegbk(const std::string& relative, const std::string& utf8) { dir.write(relative, utf8togbk(utf8)); }

    tzbcollect_node& addselfgroup(const std::string& name)
    {
        s.zbcollect.selfgroups.emplace_back().zb_group = name;
        s.zbcollect.selfcount = static_cast<int32_t>(s.zbcollect.selfgroups.size());
        return s.zbcollect.selfgroups.back();
    }
};

TEST_F(ZbCollect, ItemLinesSplitAtTheFirstBlank)
{
    writegbk("save/selfzbcollect.zbc", "  <<<我的指标  \r\n\r\n和值    z_hz \r\nz_num1\r\n跨度 z_kd  +  1\r\n<<<第二组\r\n");
    loadselfzbcollect(s);
    ASSERT_EQ(s.zbcollect.selfcount, 2);
    const tzbcollect_node& g = s.zbcollect.selfgroups[0];
    EXPECT_EQ(g.zb_group, "我的指标");
    ASSERT_EQ(g.zb_count, 3);
    EXPECT_EQ(g.item(1), (tzbcollect_node_data_type{"z_hz", "和值"}));
    EXPECT_EQ(g.item(2), (tzbcollect_node_data_type{"z_num1", "z_num1"})); // no blank: both
    EXPECT_EQ(g.item(3), (tzbcollect_node_data_type{"z_kd  +  1", "跨度"}));
    EXPECT_EQ(s.zbcollect.selfgroups[1].zb_count, 0);
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(ZbCollect, SaveWritesNameFourBlanksCodeAndReadsBackTheSame)
{
    tzbcollect_node& g = addselfgroup("组一");
    g.add("z_hz%3", "和值除三余");
    g.add("z_num1", "一位");
    addselfgroup("空组");
    ASSERT_TRUE(saveselfzbcollect(s));
    EXPECT_EQ(gbktoutf8(dir.read("save/selfzbcollect.zbc")),
              "<<<组一\r\n和值除三余    z_hz%3\r\n一位    z_num1\r\n<<<空组\r\n");

    const tzbcollect before = s.zbcollect;
    s.zbcollect = {};
    loadselfzbcollect(s);
    ASSERT_EQ(s.zbcollect.selfcount, 2);
    for (int g2 = 0; g2 < 2; ++g2) {
        EXPECT_EQ(s.zbcollect.selfgroups[g2].zb_group, before.selfgroups[g2].zb_group);
        EXPECT_EQ(s.zbcollect.selfgroups[g2].zb_items, before.selfgroups[g2].zb_items);
        EXPECT_EQ(s.zbcollect.selfgroups[g2].zb_count, before.selfgroups[g2].zb_count);
    }
}

TEST_F(ZbCollect, EveryLineWrittenReadsBackAsTheIndicatorItWrites)
{
    // An indicator that fits comes back as it is; any other comes back as written (the
    // reader splits at the first blank and takes a "<<<" line for a group), and never
    // takes the entries after it into a group of its own.
    struct tcase {
        tzbcollect_node_data_type item;
        tzbcollect_node_data_type back; // code, name; empty: left out
    };
    const tcase cases[] = {
        {{"z_hz%3", "和值除三余"}, {"z_hz%3", "和值除三余"}},
        {{"z_kd  +  1", "跨度"}, {"z_kd  +  1", "跨度"}},
        {{"z_num1", "一 号"}, {"z_num1", "一号"}},
        {{"z_num1", "一    号"}, {"z_num1", "一号"}},
        {{"z_num1", "一\t号"}, {"z_num1", "一号"}},
        {{"z_num1", "\t一号 "}, {"z_num1", "一号"}},
        {{"z_num1", "一号<<<坏"}, {"z_num1", "一号<<坏"}},
        {{"z_num1", "<<<<"}, {"z_num1", "<<"}},
        {{"z_num1<<<2", "甲"}, {"z_num1<<2", "甲"}},
        // Blanks and control characters between '<' go before the mark is looked for.
        {{"z_num1", "<< <"}, {"z_num1", "<<"}},
        {{"z_num1", "<<\t<x"}, {"z_num1", "<<x"}},
        {{"z_num1", "<\r\n<\x01<"}, {"z_num1", "<<"}},
        {{"<< <", ""}, {"<< <", "<<"}},
        {{"<<\x01<", ""}, {"<<\x01<", "<<"}},
        {{"c", "x\r\nforged"}, {"c", "xforged"}},
        {{"z_kd", ""}, {"z_kd", "z_kd"}},
        {{"z_kd + 1", ""}, {"z_kd + 1", "z_kd+1"}},
        {{"", "乙"}, {"乙", "乙"}},
        {{" z_hz ", "丙"}, {"z_hz", "丙"}},
        {{"", ""}, {}},
        {{" ", "\t"}, {}},
    };
    tzbcollect_node& g = addselfgroup("组一");
    for (const tcase& c : cases)
        g.add(c.item.zb_code, c.item.zb_name);
    addselfgroup("组二").add("z_num2", "二位");
    ASSERT_TRUE(saveselfzbcollect(s));
    const std::string written = dir.read("save/selfzbcollect.zbc");
    loadselfzbcollect(s);
    EXPECT_TRUE(notifier.messages.empty());
    ASSERT_EQ(s.zbcollect.selfcount, 2);
    const tzbcollect_node& back = s.zbcollect.selfgroups[0];
    int32_t i = 0;
    for (const tcase& c : cases) {
        const bool fits = zbentryfits(c.item.zb_name, c.item.zb_code);
        EXPECT_EQ(fits, !c.back.zb_code.empty() && c.back == c.item) << c.item.zb_name << " / " << c.item.zb_code;
        if (c.back.zb_code.empty())
            continue;
        ASSERT_LT(i, back.zb_count);
        EXPECT_EQ(back.item(++i), c.back) << c.item.zb_name << " / " << c.item.zb_code;
    }
    EXPECT_EQ(back.zb_count, i);
    EXPECT_EQ(s.zbcollect.selfgroups[1].zb_group, "组二");
    ASSERT_EQ(s.zbcollect.selfgroups[1].zb_count, 1);
    EXPECT_EQ(s.zbcollect.selfgroups[1].item(1), (tzbcollect_node_data_type{"z_num2", "二位"}));
    ASSERT_TRUE(saveselfzbcollect(s));
    EXPECT_EQ(dir.read("save/selfzbcollect.zbc"), written) << "what was read back is written the same";
}

TEST_F(ZbCollect, ALineBreakInANameCannotForgeALine)
{
    addselfgroup("g").add("c", "x\r\nforged");
    ASSERT_TRUE(saveselfzbcollect(s));
    loadselfzbcollect(s);
    ASSERT_EQ(s.zbcollect.selfcount, 1);
    EXPECT_EQ(s.zbcollect.selfgroups[0].zb_count, 1);
}

TEST_F(ZbCollect, SystemFileIsChosenByTheWorkingShape)
{
    s.zcount = 10;
    s.fcount = 0;
    writegbk("database/syszbcollect_p100.zbc", "<<<号码\r\n一位    z_num1\r\n");
    writegbk("database/syszbcollect_p50.zbc", "<<<wrong\r\n");
    loadsyszbcollect(s);
    ASSERT_EQ(s.zbcollect.syscount, 1);
    EXPECT_EQ(s.zbcollect.sysgroups[0].zb_group, "号码");
    EXPECT_TRUE(notifier.messages.empty());
}

// A missing system collection is a fault of the installation; a missing user collection is a
// first start, made empty without a word.
TEST_F(ZbCollect, MissingFilesLeaveEmptyGroupsAndAreReported)
{
    s.zbcollect.sysgroups.resize(3);
    s.zbcollect.syscount = 3;
    addselfgroup("old");
    loadsyszbcollect(s);
    loadselfzbcollect(s);
    EXPECT_EQ(s.zbcollect.syscount, 0);
    EXPECT_TRUE(s.zbcollect.sysgroups.empty());
    EXPECT_EQ(s.zbcollect.selfcount, 0);
    EXPECT_TRUE(s.zbcollect.selfgroups.empty());
    EXPECT_EQ(notifier.messages,
              (std::vector<std::string>{"缺少系统指标集的相关文件。", "缺少自定义指标集的相关文件。"}));
    EXPECT_FALSE(s.zbcollect.selfunreadable);
    // The save makes it, and the next start reads it without a word.
    EXPECT_TRUE(saveselfzbcollect(s));
    notifier.messages.clear();
    loadselfzbcollect(s);
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(ZbCollect, AUserFileThatCouldNotBeReadIsNeverSavedOver)
{
    dir.write("save/selfzbcollect.zbc/keep", "x"); // a path that exists but cannot be read as a file
    loadselfzbcollect(s);
    EXPECT_TRUE(s.zbcollect.selfunreadable);
    notifier.messages.clear();
    // As the refused load left it: kept as it is, no loss.
    EXPECT_FALSE(saveselfzbcollect(s));
    EXPECT_EQ(notifier.messages, (std::vector<std::string>{"自定义指标集文件save/selfzbcollect.zbc无法读取，为保护原文件，本次未保存。"}));
    // A group the user added since is lost, and said so, once.
    notifier.messages.clear();
    addselfgroup("new");
    EXPECT_FALSE(saveselfzbcollect(s));
    EXPECT_FALSE(saveselfzbcollect(s));
    EXPECT_EQ(notifier.messages,
              (std::vector<std::string>{droppedchangesmessage(dir.file("save/selfzbcollect.zbc"), "自定义指标")}));
    EXPECT_EQ(dir.read("save/selfzbcollect.zbc/keep"), "x");

    std::filesystem::remove_all(dir.file("save/selfzbcollect.zbc"));
    notifier.messages.clear();
    loadselfzbcollect(s); // missing is not unreadable: the first save creates it
    EXPECT_FALSE(s.zbcollect.selfunreadable);
    EXPECT_EQ(notifier.messages, (std::vector<std::string>{"缺少自定义指标集的相关文件。"}));
    addselfgroup("new");
    EXPECT_TRUE(saveselfzbcollect(s));
}

TEST_F(ZbCollect, LinesOutsideAGroupAndBeyondTwoHundredAreDroppedWithOneMessage)
{
    std::string text = "stray    z_hz\r\n<<<full\r\n";
    for (int i = 1; i <= 202; ++i)
        text += "n" + std::to_string(i) + "    c" + std::to_string(i) + "\r\n";
    text += "<<<next\r\nlast    z_kd\r\n";
    writegbk("save/selfzbcollect.zbc", text);
    loadselfzbcollect(s);
    ASSERT_EQ(s.zbcollect.selfcount, 2);
    EXPECT_EQ(s.zbcollect.selfgroups[0].zb_count, 200);
    EXPECT_EQ(s.zbcollect.selfgroups[0].item(200).zb_code, "c200");
    EXPECT_EQ(s.zbcollect.selfgroups[1].item(1).zb_code, "z_kd");
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_NE(notifier.messages[0].find("3行"), std::string::npos);
}

// A group holds 200 slots whatever it uses: a file of a few megabytes of group lines must not
// ask for gigabytes.
TEST_F(ZbCollect, GroupsBeyondTheCapAreDroppedWithTheirLines)
{
    std::string text;
    for (int g = 1; g <= zbcollect_maxgroups + 1; ++g)
        text += "<<<g" + std::to_string(g) + "\r\nn" + std::to_string(g) + "    c" + std::to_string(g) + "\r\n";
    writegbk("save/selfzbcollect.zbc", text);
    loadselfzbcollect(s);
    ASSERT_EQ(s.zbcollect.selfcount, zbcollect_maxgroups);
    const tzbcollect_node& last = s.zbcollect.selfgroups.back();
    EXPECT_EQ(last.zb_group, "g" + std::to_string(zbcollect_maxgroups));
    ASSERT_EQ(last.zb_count, 1);
    EXPECT_EQ(last.item(1).zb_code, "c" + std::to_string(zbcollect_maxgroups));
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_NE(notifier.messages[0].find("有2行无法读入"), std::string::npos) << notifier.messages[0];
    // What was dropped is kept before the first save writes over the file.
    EXPECT_TRUE(s.zbcollect.selfdamaged);
}

TEST_F(ZbCollect, GroupSlotsAreBoundedToTwoHundred)
{
    tzbcollect_node g;
    EXPECT_THROW(g.item(0), erangeerror);
    EXPECT_THROW(g.item(201), erangeerror);
    for (int i = 0; i < tzbcollect_node::capacity; ++i)
        g.add("c", "n");
    EXPECT_THROW(g.add("x", "y"), erangeerror);
    EXPECT_EQ(g.zb_count, 200);
}

TEST_F(ZbCollect, LookupsSearchSystemGroupsFirstThenUserGroups)
{
    tzbcollect& c = s.zbcollect;
    c.sysgroups.resize(2);
    c.syscount = 2;
    c.sysgroups[0].zb_group = "sys1";
    c.sysgroups[0].add("z_num1", "一位");
    c.sysgroups[1].zb_group = "sys2";
    c.sysgroups[1].add("z_hz", "系统和值");
    c.sysgroups[1].add("z_hz", "重复");
    tzbcollect_node& mine = addselfgroup("mine");
    mine.add("z_hz", "我的和值");
    mine.add("z_kd", "跨度");
    mine.add("z_nameless", "");

    std::string name, group, code;
    EXPECT_TRUE(findzbbycode(c, "z_hz", name, group));
    EXPECT_EQ(name, "系统和值");
    EXPECT_EQ(group, "sys2");
    EXPECT_TRUE(findzbbycode(c, "z_kd", name, group));
    EXPECT_EQ(group, "mine");
    EXPECT_TRUE(findzbbyname(c, "我的和值", code, group));
    EXPECT_EQ(code, "z_hz");
    EXPECT_EQ(group, "mine");

    for (const char* absent : {"Z_HZ", "z_hz ", "z_num"}) {
        EXPECT_FALSE(findzbbycode(c, absent, name, group)) << absent;
        EXPECT_EQ(name, "");
        EXPECT_EQ(group, "");
    }
    // An imported indicator without a name is found by its code all the same.
    EXPECT_TRUE(findzbbycode(c, "z_nameless", name, group));
    EXPECT_EQ(name, "");
    EXPECT_EQ(group, "mine");
    EXPECT_TRUE(findzbbyname(c, "", code, group));
    EXPECT_EQ(code, "z_nameless");
    EXPECT_FALSE(findzbbyname(c, "跨", code, group));
    EXPECT_EQ(code, "");

    c.syscount = 1; // groups past the count are not in use
    EXPECT_TRUE(findzbbycode(c, "z_hz", name, group));
    EXPECT_EQ(group, "mine");
}

// The plan-formula library.

const tzhgl_ssjh_gs_library plain{"z_num1%10", 100, "不定位胆码", "定码", "重庆时时彩", "从2024001期到2024100期", 5, 3};

TEST_F(ZbCollect, LibraryLineHoldsTheFieldsInFileOrder)
{
    EXPECT_EQ(ssjhgslibraryline(plain), "z_num1%10\\100\\不定位胆码\\定码\\重庆时时彩\\5\\3\\从2024001期到2024100期");
}

TEST_F(ZbCollect, BadLibraryLinesAreReportedOnceAndSkipped)
{
    const std::string good = ssjhgslibraryline(plain);
    writegbk("save/zhgl_ssjh_gs_library.txt", "a\\100\\b\\c\\d\\5\\3\r\n"  // seven fields
                                              + good + "\r\n"
                                              + "\r\n"                    // blank: nothing to keep
                                              + "a\\x\\b\\c\\d\\5\\3\\i\r\n" // lib_num no number
                                              + "g\\1\\b\\c\\d\\2\\4\\i\\extra\r\n");
    loadssjhgslibrary(s);
    ASSERT_EQ(s.ssjh_gs_library.size(), 2u);
    EXPECT_EQ(s.ssjh_gs_library[0], plain);
    EXPECT_EQ(s.ssjh_gs_library[1], (tzhgl_ssjh_gs_library{"g", 1, "b", "c", "d", "i", 2, 4}));
    EXPECT_EQ(notifier.messages, std::vector<std::string>{"搜索计划公式库文件有误！文件save/zhgl_ssjh_gs_library.txt的第1行格式不正确。"});
}

TEST_F(ZbCollect, ABlankLibraryLineIsReportedButLosesNothing)
{
    const std::string good = ssjhgslibraryline(plain);
    writegbk("save/zhgl_ssjh_gs_library.txt", good + "\r\n\r\n" + good + "\r\n");
    loadssjhgslibrary(s);
    EXPECT_EQ(s.ssjh_gs_library, (std::vector<tzhgl_ssjh_gs_library>{plain, plain}));
    EXPECT_EQ(notifier.messages, std::vector<std::string>{"搜索计划公式库文件有误！文件save/zhgl_ssjh_gs_library.txt的第2行格式不正确。"});
    notifier.messages.clear();
    // Nothing was lost, so the file is rewritten as usual, without keeping a copy.
    EXPECT_TRUE(savessjhgslibrary(s));
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(ZbCollect, LibraryRoundTripsTextsTheSplitterWouldCut)
{
    const tzhgl_ssjh_gs_library awkward{"a + b\\c", -7, "\"quoted\"", "", "x\"y", "第一行\r\n第二行", 0, 2147483647};
    s.ssjh_gs_library = {plain, awkward, plain};
    ASSERT_TRUE(savessjhgslibrary(s));
    s.ssjh_gs_library.clear();
    loadssjhgslibrary(s);
    ASSERT_EQ(s.ssjh_gs_library.size(), 3u);
    tzhgl_ssjh_gs_library expected = awkward;
    expected.lib_info = "第一行  第二行"; // a line break cannot live inside a line
    EXPECT_EQ(s.ssjh_gs_library[1], expected);
    EXPECT_EQ(s.ssjh_gs_library[2], plain);
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(ZbCollect, MissingLibraryGivesAnEmptyLibrary)
{
    s.ssjh_gs_library = {plain};
    loadssjhgslibrary(s);
    EXPECT_TRUE(s.ssjh_gs_library.empty());
    EXPECT_TRUE(notifier.messages.empty());
}

// getqgsmaxmin over a working set whose z_num1 runs 3 1 3 6 3.
class QgsMaxMin : public ZbCollect {
protected:
    void SetUp() override
    {
        s.zcount = 3;
        s.zmin = 1;
        s.zmax = 10;
        filldraws(s.workdm, {{3, 5, 7}, {1, 5, 7}, {3, 5, 7}, {6, 5, 7}, {3, 5, 7}}, 2024001);
        s.workdm.setrecno(2);
    }

    std::pair<int32_t, int32_t> maxmin(std::string_view text, int32_t first, int32_t last)
    {
        int32_t max = 0, min = 0;
        getqgsmaxmin(s, text, first, last, max, min);
        EXPECT_EQ(s.workdm.recno(), 2) << text;
        return {max, min};
    }
};

TEST_F(QgsMaxMin, WalksTheRangeAndPutsTheCursorBack)
{
    EXPECT_EQ(maxmin("z_num1", 1, 5), std::make_pair(6, 1));
    EXPECT_EQ(maxmin("[q]z_num1", 3, 4), std::make_pair(6, 3));
    EXPECT_EQ(maxmin("z_num1*2", 1, 1), std::make_pair(6, 6));
}

TEST_F(QgsMaxMin, EmptyRangesAndFailuresKeepTheStartValues)
{
    const std::pair<int32_t, int32_t> start{-999999999, 999999999};
    EXPECT_EQ(maxmin("z_num1", 4, 3), start);
    EXPECT_EQ(maxmin("z_num1+", 1, 5), start);
    EXPECT_EQ(maxmin("", 1, 5), start);
}

TEST_F(QgsMaxMin, ARangeBeyondTheTableIsClampedToIt)
{
    EXPECT_EQ(maxmin("z_num1", 0, 2), std::make_pair(3, 1));
    EXPECT_EQ(maxmin("z_num1", 4, 99), std::make_pair(6, 3));
    EXPECT_EQ(maxmin("z_num1", 6, 99), std::make_pair(-999999999, 999999999));
}

} // namespace

namespace {

// A file read with losses and saved: kept byte for byte before the rewrite, or, when
// nothing of it could be read, not written at all.
struct tlossycase {
    const char* name;
    const char* file;
    std::string bytes;
    bool nothingread;
};

} // namespace

TEST_F(ZbCollect, AFileReadWithLossesIsKeptBeforeItsRewriteAndOneGivingNothingIsNeverWritten)
{
    std::string full = "<<<full\r\n";
    for (int i = 1; i <= 201; ++i)
        full += "n" + std::to_string(i) + "    c" + std::to_string(i) + "\r\n";
    const std::string library = ssjhgslibraryline(plain) + "\r\nbroken line\r\n";
    const tlossycase cases[] = {
        {"indicators past 200", "save/selfzbcollect.zbc", full, false},
        {"indicators outside any group", "save/selfzbcollect.zbc", "stray    z_hz\r\nmore    z_kd\r\n", true},
        {"an unparsable library line", "save/zhgl_ssjh_gs_library.txt", utf8togbk(library), false},
        {"a foreign library", "save/zhgl_ssjh_gs_library.txt", "PK\x03\x04 not a library\r\n", true},
        {"a library too large", "save/zhgl_ssjh_gs_library.txt", std::string(listfile_maxbytes + 1, 'x'), true},
    };
    for (const tlossycase& c : cases) {
        std::filesystem::remove_all(dir.file("save"));
        dir.write(c.file, c.bytes);
        notifier.messages.clear();
        loadselfzbcollect(s);
        loadssjhgslibrary(s);
        EXPECT_FALSE(notifier.messages.empty()) << c.name << ": the load says what it left out";
        notifier.messages.clear();
        // Whether each writes depends on the case: the backups below tell.
        (void)saveselfzbcollect(s);
        (void)savessjhgslibrary(s);
        const bool backedup = std::filesystem::exists(dir.file(std::string(c.file) + ".bak"));
        EXPECT_EQ(backedup, !c.nothingread) << c.name;
        if (backedup) {
            EXPECT_EQ(dir.read(std::string(c.file) + ".bak"), c.bytes) << c.name;
            EXPECT_NE(dir.read(c.file), c.bytes) << c.name << ": rewritten without the lost lines";
        } else {
            EXPECT_EQ(dir.read(c.file), c.bytes) << c.name;
        }
        ASSERT_EQ(notifier.messages.size(), 1u) << c.name;
        EXPECT_NE(notifier.messages[0].find(backedup ? "已原样备份为" : "为保护原文件，本次未保存"), std::string::npos)
            << notifier.messages[0];
        // Kept once: the next save writes without another copy.
        (void)saveselfzbcollect(s);
        (void)savessjhgslibrary(s);
        EXPECT_FALSE(std::filesystem::exists(dir.file(std::string(c.file) + ".bak1"))) << c.name;
    }
}
