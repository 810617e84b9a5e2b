// The indicator manager's computation: 开始剖析 with its range boxes, the group commands
// with their refusals and change notices, import and export, the group list, the look-up
// and the operator list of 辅助输入.
#include "indicators_testing.h"
#include "u_codec.h"
#include "u_syszbcollect.h"
#include "u_zbcollect.h"
#include "u_zones.h"
#include "u_zbpx.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

namespace {

using tentries = std::vector<std::pair<std::string, std::string>>; // (name, code)

class zbpxtest : public statetest {
protected:
    tfakezbpxz view{pub};
    tcountingshell shell;
    std::vector<int32_t> sums; // z_hz of every draw

    void SetUp() override
    {
        pub.zcount = 5;
        std::vector<std::vector<int32_t>> draws;
        for (int i = 0; i < 50; ++i) {
            draws.push_back({i % 10 + 1, (i * 3) % 10 + 1, 5, 6, (i * 7) % 10 + 1});
            const std::vector<int32_t>& d = draws.back();
            sums.push_back(d[0] + d[1] + d[2] + d[3] + d[4]);
        }
        filldraws(pub.workdm, draws, 2009001);
        pub.workdm.setrecno(20);
    }

    tzbpxsource existing(const std::string& code, const std::string& from = {}, const std::string& to = {})
    {
        tzbpxsource src;
        src.yyzbtext = code;
        src.zbmm = "和值";
        src.from = from;
        src.to = to;
        return src;
    }

    void groups(std::initializer_list<std::pair<std::string, tentries>> list)
    {
        tzbcollect& c = pub.zbcollect;
        c.selfgroups.clear();
        for (const auto& [name, entries] : list) {
            tzbcollect_node& g = c.selfgroups.emplace_back();
            g.zb_group = name;
            for (const auto& [n, code] : entries)
                g.add(code, n);
        }
        c.selfcount = static_cast<int32_t>(c.selfgroups.size());
    }

    tentries entries(int32_t g) const
    {
        tentries out;
        const tzbcollect_node& node = pub.zbcollect.selfgroups[std::size_t(g)];
        for (int32_t i = 1; i <= node.zb_count; ++i)
            out.emplace_back(node.item(i).zb_name, node.item(i).zb_code);
        return out;
    }

    std::vector<int32_t> field23() const
    {
        std::vector<int32_t> out;
        for (int32_t r = 1; r <= pub.workdm.recordcount(); ++r)
            out.push_back(pub.workdm.record(r).fields[23]);
        return out;
    }
};

TEST_F(zbpxtest, StartWritesTheSeriesAndOpensTheWindowOnIt)
{
    ASSERT_TRUE(zbpxstart(pub, view, existing(" Z_HZ ")));
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(pub.tofilter_zb, "z_hz");
    EXPECT_EQ(view.series, sums);
    EXPECT_EQ(view.shown[0].minvalue, *std::ranges::min_element(sums));
    EXPECT_EQ(view.shown[0].maxvalue, *std::ranges::max_element(sums));
    EXPECT_EQ(view.shown[0].caption, "和值");
    EXPECT_EQ(view.shown[0].zbcaption, "和值");
    EXPECT_EQ(view.shown[0].status, "和值的信号图");
    EXPECT_EQ(view.recnowhenshown, 14);
    EXPECT_EQ(pub.workdm.recno(), 20) << "the cursor comes back";
}

TEST_F(zbpxtest, TheRangeBoxes)
{
    struct tcase {
        std::string code, from, to;
        int32_t min, max;
    };
    const int32_t lo = *std::ranges::min_element(sums), hi = *std::ranges::max_element(sums);
    // A lone box is not read, whatever it holds.
    for (const tcase& c : {tcase{"z_hz", "3", "12", 3, 12}, {"z_hz", " 3", "", lo, hi}, {"z_hz", "", "40", lo, hi},
                           {"7", "", "", 7, 11}, {"z_hz", "5", "5", 5, 5}, {"z_hz", "12", "3", 12, 3},
                           {"z_hz", "", "1 2", lo, hi}, {"z_hz", "1 2", " ", lo, hi}}) {
        view.shown.clear();
        ASSERT_TRUE(zbpxstart(pub, view, existing(c.code, c.from, c.to))) << c.from << ".." << c.to;
        EXPECT_EQ(view.shown.at(0).minvalue, c.min) << c.code << " " << c.from << ".." << c.to;
        EXPECT_EQ(view.shown.at(0).maxvalue, c.max) << c.code << " " << c.from << ".." << c.to;
    }
    EXPECT_TRUE(notes.messages.empty());

    struct tbad {
        std::string from, to, message;
    };
    view.shown.clear();
    const std::vector<int32_t> before = field23();
    for (const tbad& b : {tbad{"1 2", "9", "'1 2' 不是有效的整数值"}, {"5", " 1 2 ", "'1 2' 不是有效的整数值"},
                          {"1 2", "3 4", "'1 2' 不是有效的整数值"}}) {
        notes.messages.clear();
        EXPECT_FALSE(zbpxstart(pub, view, existing("z_num1", b.from, b.to)));
        EXPECT_EQ(notes.messages, std::vector<std::string>{b.message}) << b.from << ".." << b.to;
    }
    EXPECT_TRUE(view.shown.empty());
    EXPECT_EQ(field23(), before) << "no draw touched";
}

TEST_F(zbpxtest, AHandWrittenFormulaLosesItsBlanksAndABadOneTouchesNothing)
{
    tzbpxsource src = existing("z_num1");
    src.yyzb = false;
    src.selfzb = "Z_HZ % 3";
    ASSERT_TRUE(zbpxstart(pub, view, src));
    EXPECT_EQ(pub.tofilter_zb, "z_hz%3");
    EXPECT_EQ(view.series[7], sums[7] % 3);

    const std::vector<int32_t> before = field23();
    src.selfzb = "z_hz+";
    EXPECT_FALSE(zbpxstart(pub, view, src));
    EXPECT_EQ(notes.messages, std::vector<std::string>{"无权限使用该指标，或指标有误"});
    EXPECT_EQ(field23(), before);
    EXPECT_EQ(pub.tofilter_zb, "z_hz%3");
    EXPECT_EQ(view.shown.size(), 1u);

    // A code from the list is only trimmed: its blanks stay and it does not compile.
    EXPECT_FALSE(zbpxstart(pub, view, existing("z_hz % 3")));
}

TEST_F(zbpxtest, LinesSplitAtTheFirstBlank)
{
    struct tcase {
        std::string line;
        bool namebycode;
        std::string name, code;
    };
    for (const tcase& c : {tcase{"红号一    z_num1", true, "红号一", "z_num1"},
                           {"乙 z_num1 + 1", false, "乙", "z_num1 + 1"},
                           {"z_kd", true, "z_kd", "z_kd"},
                           {"z_kd", false, "", "z_kd"},
                           {"", false, "", ""},
                           {"    z_kd", true, "", "z_kd"}}) {
        const tzbpxentry e = zbpxsplit(c.line, c.namebycode);
        EXPECT_EQ(e.name, c.name) << c.line;
        EXPECT_EQ(e.code, c.code) << c.line;
    }
    EXPECT_EQ(zbpxline("红号一", "z_num1"), "红号一    z_num1");
}

TEST_F(zbpxtest, AddModifyAndDelete)
{
    groups({{"甲", {{"a", "z_num1"}, {"b", "z_num2"}}}});
    EXPECT_EQ(zbpxadd(pub, shell, 0, "z_hz%3", ""), 2);
    EXPECT_EQ(entries(0).back(), (std::pair<std::string, std::string>{"z_hz%3", "z_hz%3"}));
    EXPECT_EQ(zbpxlines(pub.zbcollect.selfgroups[0]).back(), "z_hz%3    z_hz%3");
    EXPECT_EQ(shell.times, 1);

    EXPECT_TRUE(zbpxmodify(pub, shell, 0, 1, "z_kd", "跨度"));
    EXPECT_EQ(entries(0)[1], (std::pair<std::string, std::string>{"跨度", "z_kd"}));
    EXPECT_EQ(shell.times, 2);

    EXPECT_FALSE(zbpxmodify(pub, shell, 0, -1, "x", "y"));
    EXPECT_EQ(zbpxdelete(pub, shell, 0, -1), -1);
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"请先在列表中点击你要修改的指标，再点击修改按钮。",
                                                        "请先在列表中点击你要删除的指标，再点击删除按钮。"}));
    EXPECT_EQ(shell.times, 2);

    EXPECT_EQ(zbpxdelete(pub, shell, 0, 2), 1) << "the third deleted selects the second";
    EXPECT_EQ(zbpxdelete(pub, shell, 0, 0), -1) << "the first deleted selects nothing";
    EXPECT_EQ(entries(0), (tentries{{"跨度", "z_kd"}}));
    EXPECT_EQ(pub.zbcollect.selfgroups[0].zb_items[1], tzbcollect_node_data_type{}) << "the freed place is empty";
    EXPECT_EQ(shell.times, 4);
}

TEST_F(zbpxtest, AnEntryTheCollectionFileCouldNotHoldIsRefusedAndTheGroupStays)
{
    const std::string badentry = "指标名称不能含有空格、制表符或“<<<”，指标公式不能含有“<<<”，请修改后再保存。";
    const tentries mine{{"首位", "z_num1"}, {"二位", "z_num2"}};
    groups({{"甲", mine}, {"乙", {{"a", "z_num3"}}}});
    struct tcase {
        std::string name, code;
    };
    for (const tcase& c : {tcase{"一 号", "z_num1"}, {"一    号", "z_num1"}, {"一\t号", "z_num1"},
                           {"一号<<<坏", "z_num1"}, {"<<<", "z_num1"}, {"", "z_num1<<<2"}, {"", "z_kd + 1"}}) {
        notes.messages.clear();
        EXPECT_EQ(zbpxadd(pub, shell, 0, c.code, c.name), -1) << c.name;
        EXPECT_FALSE(zbpxmodify(pub, shell, 0, 1, c.code, c.name)) << c.name;
        EXPECT_EQ(notes.messages, std::vector<std::string>(2, badentry)) << c.name;
    }
    notes.messages.clear();
    EXPECT_FALSE(zbpxsimpleedit(pub, shell, 0, {"三位    z_num3", "", "尾<<<和    z_hw"}));
    EXPECT_FALSE(zbpxsimpleedit(pub, shell, 0, {"<<<丙"}));
    EXPECT_FALSE(zbpxsimpleedit(pub, shell, 0, {"一\t号    z_num1"}));
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"第3行：" + badentry, "第1行：" + badentry,
                                                        "第1行：" + badentry}));
    EXPECT_EQ(entries(0), mine);
    EXPECT_EQ(shell.times, 0);

    // A character the GBK file cannot hold is named, in each command and in the group names.
    notes.messages.clear();
    EXPECT_EQ(zbpxadd(pub, shell, 0, "z_num1", "한"), -1);
    EXPECT_FALSE(zbpxmodify(pub, shell, 0, 1, "z_num1", "和\xF0\x9F\x98\x80"));
    EXPECT_FALSE(zbpxsimpleedit(pub, shell, 0, {"三位    z_num3", "한    z_num1"}));
    EXPECT_FALSE(zbpxeditgroups(pub, shell, {"甲", "乙한"}));
    ASSERT_EQ(notes.messages.size(), 4u);
    for (const auto& [at, told] : {std::pair{0, "U+D55C"}, {1, "U+1F600"}, {2, "第2行：“指标名称”中不能含有字符“한”"},
                                   {3, "第2行：“分组名称”中不能含有字符“한”"}})
        EXPECT_NE(notes.messages[std::size_t(at)].find(told), std::string::npos) << notes.messages[std::size_t(at)];
    EXPECT_EQ(entries(0), mine);
    EXPECT_EQ(zbpxgroupnames(pub.zbcollect), (std::vector<std::string>{"甲", "乙"}));
    EXPECT_EQ(shell.times, 0);

    // What is kept reads back as it is after the next start.
    EXPECT_EQ(zbpxadd(pub, shell, 0, "z_hz", "一号"), 2);
    ASSERT_TRUE(saveselfzbcollect(pub));
    tpublic reread{folder.path(), &notes};
    loadselfzbcollect(reread);
    ASSERT_EQ(reread.zbcollect.selfcount, 2);
    EXPECT_EQ(reread.zbcollect.selfgroups[0].zb_items, pub.zbcollect.selfgroups[0].zb_items);
    EXPECT_EQ(reread.zbcollect.selfgroups[1].zb_count, 1);
}

// The system collections the build ships: 开始剖析 takes every entry of every shape.
TEST_F(zbpxtest, EveryEntryOfEveryShippedCollectionAnalyses)
{
    pub.zmin = 1;
    pub.zmax = 10;
    int32_t entries = 0;
    for (int32_t z = 1; z <= syszb_maxzcount; ++z) {
        for (int32_t f = 0; f <= syszb_maxfcount; ++f) {
            std::vector<tzbcollect_node> groups;
            ASSERT_TRUE(readzbcollectfile(std::string(ZIZ_PROGRAMDIR) + "database/" + syszbcollectname(z, f), groups,
                                          notes));
            pub.zcount = z;
            pub.fcount = f;
            buildfqtables(pub);
            std::vector<std::vector<int32_t>> draws;
            for (int32_t d = 0; d < 6; ++d) {
                std::vector<int32_t>& draw = draws.emplace_back();
                for (int32_t i = 0; i < z + f; ++i)
                    draw.push_back((i * 3 + d * 7) % 10 + 1);
            }
            filldraws(pub.workdm, draws, 2009001);
            for (const tzbcollect_node& g : groups) {
                for (int32_t i = 1; i <= g.zb_count; ++i) {
                    pub.workdm.last();
                    EXPECT_TRUE(zbpxstart(pub, view, existing(g.item(i).zb_code)))
                        << g.item(i).zb_code << " p" << z << f;
                    ++entries;
                }
            }
        }
    }
    EXPECT_TRUE(notes.messages.empty()) << notes.messages.front();
    EXPECT_GT(entries, 1000);
}

TEST_F(zbpxtest, GroupCommandsNeedAGroupAndRoom)
{
    groups({});
    notes.files = {folder.file("x.txt")};
    EXPECT_FALSE(zbpxcanadd(pub, 0));
    EXPECT_EQ(zbpxadd(pub, shell, 0, "z_hz", ""), -1);
    EXPECT_FALSE(zbpxcanmodify(pub, -1, 0));
    EXPECT_FALSE(zbpxsimpleedit(pub, shell, -1, {"z_hz"}));
    EXPECT_FALSE(zbpxexport(pub, -1));
    EXPECT_FALSE(zbpximport(pub, shell, 0));
    EXPECT_EQ(notes.messages, std::vector<std::string>(6, "请先点击编辑分组建立自定义指标分组"));
    EXPECT_EQ(notes.files.size(), 1u) << "no file dialog";
    EXPECT_EQ(shell.times, 0);

    groups({{"甲", {}}});
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(zbpxadd(pub, shell, 0, "z_num1", ""), i);
    notes.messages.clear();
    EXPECT_FALSE(zbpxcanadd(pub, 0));
    EXPECT_EQ(zbpxadd(pub, shell, 0, "z_hz", ""), -1);
    EXPECT_EQ(notes.messages, std::vector<std::string>(2, "每个分组最多200个指标"));
    EXPECT_EQ(pub.zbcollect.selfgroups[0].zb_count, 200);
}

TEST_F(zbpxtest, SimpleEditSkipsEmptyLinesAndNamesByTheCode)
{
    groups({{"甲", {{"a", "z_num1"}}}});
    EXPECT_TRUE(zbpxsimpleedit(pub, shell, 0, {" z_kd ", "", "  ", "和值    z_hz"}));
    EXPECT_EQ(entries(0), (tentries{{"z_kd", "z_kd"}, {"和值", "z_hz"}}));
    EXPECT_EQ(shell.times, 1);

    std::vector<std::string> many(201, "z_hz");
    EXPECT_FALSE(zbpxsimpleedit(pub, shell, 0, many));
    EXPECT_EQ(notes.messages, std::vector<std::string>{"每个分组最多200个指标"});
    EXPECT_EQ(entries(0).size(), 2u);
    many.resize(200);
    many.push_back("");
    EXPECT_TRUE(zbpxsimpleedit(pub, shell, 0, many)) << "empty lines do not count";
}

TEST_F(zbpxtest, ImportReplacesTheGroupByEveryLine)
{
    groups({{"甲", {{"a", "z_num1"}, {"b", "z_num2"}, {"c", "z_num3"}, {"d", "z_num4"}, {"e", "z_num5"}}}});
    folder.write("save/in.txt", utf8togbk("甲    z_hz\r\nz_kd\n\r\n乙 z_num1 + 1\r\n"));
    notes.files = {folder.file("save/in.txt")};
    ASSERT_TRUE(zbpximport(pub, shell, 0));
    EXPECT_EQ(entries(0), (tentries{{"甲", "z_hz"}, {"", "z_kd"}, {"", ""}, {"乙", "z_num1 + 1"}}));
    EXPECT_EQ(shell.times, 1);

    std::string big;
    for (int i = 0; i < 201; ++i)
        big += "z_hz\r\n";
    folder.write("save/big.txt", big);
    notes.files = {folder.file("save/big.txt"), folder.file("save/none.txt")};
    EXPECT_FALSE(zbpximport(pub, shell, 0));
    EXPECT_FALSE(zbpximport(pub, shell, 0));
    ASSERT_EQ(notes.messages.size(), 2u);
    EXPECT_EQ(notes.messages[0], "每个分组最多200个指标");
    EXPECT_EQ(notes.messages[1], "无法读取文件" + folder.file("save/none.txt") + "，原因：文件不存在。自定义指标未导入。");
    EXPECT_EQ(entries(0).size(), 4u);
    EXPECT_EQ(shell.times, 1);
}

TEST_F(zbpxtest, ImportRefusesALineTheCollectionFileWouldReadAsAGroup)
{
    const tentries mine{{"和值", "z_hz"}, {"跨度", "z_kd"}};
    groups({{"甲", mine}, {"乙", {{"a", "z_num1"}}}});
    folder.write("save/in.txt", utf8togbk("奇数    z_jsgs\r\n尾<<<和    z_hw\r\n大数    z_dxgs\r\n"));
    notes.files = {folder.file("save/in.txt")};
    EXPECT_FALSE(zbpximport(pub, shell, 0));
    EXPECT_EQ(notes.messages, std::vector<std::string>{"第2行含有分组标记“<<<”，不能作为指标保存，自定义指标未导入。"});
    EXPECT_EQ(entries(0), mine);
    EXPECT_EQ(shell.times, 0);

    // A character the GBK file cannot hold is named, in each command and in the group names.
    notes.messages.clear();
    EXPECT_EQ(zbpxadd(pub, shell, 0, "z_num1", "한"), -1);
    EXPECT_FALSE(zbpxmodify(pub, shell, 0, 1, "z_num1", "和\xF0\x9F\x98\x80"));
    EXPECT_FALSE(zbpxsimpleedit(pub, shell, 0, {"三位    z_num3", "한    z_num1"}));
    EXPECT_FALSE(zbpxeditgroups(pub, shell, {"甲", "乙한"}));
    ASSERT_EQ(notes.messages.size(), 4u);
    for (const auto& [at, told] : {std::pair{0, "U+D55C"}, {1, "U+1F600"}, {2, "第2行：“指标名称”中不能含有字符“한”"},
                                   {3, "第2行：“分组名称”中不能含有字符“한”"}})
        EXPECT_NE(notes.messages[std::size_t(at)].find(told), std::string::npos) << notes.messages[std::size_t(at)];
    EXPECT_EQ(entries(0), mine);
    EXPECT_EQ(zbpxgroupnames(pub.zbcollect), (std::vector<std::string>{"甲", "乙"}));
    EXPECT_EQ(shell.times, 0);

    // What is kept reads back as the same two groups.
    ASSERT_TRUE(saveselfzbcollect(pub));
    tpublic reread{folder.path(), &notes};
    loadselfzbcollect(reread);
    ASSERT_EQ(reread.zbcollect.selfcount, 2);
    EXPECT_EQ(reread.zbcollect.selfgroups[0].zb_count, 2);
}

TEST_F(zbpxtest, ExportWritesGbkWithCrlfAndImportsBack)
{
    const tentries mine{{"和值", "z_hz"}, {"", "z_kd"}, {"乙", "z_num1 + 1"}};
    groups({{"甲", mine}, {"乙", {}}});
    notes.files = {folder.file("save/mine")};
    ASSERT_TRUE(zbpxexport(pub, 0));
    EXPECT_EQ(folder.read("save/mine.txt"), utf8togbk("和值    z_hz\r\n    z_kd\r\n乙    z_num1 + 1\r\n"));
    notes.files = {folder.file("save/mine.txt")};
    ASSERT_TRUE(zbpximport(pub, shell, 1));
    EXPECT_EQ(entries(1), mine);

    notes.files = {folder.file("save/nofolder/x.txt")};
    EXPECT_FALSE(zbpxexport(pub, 0));
    EXPECT_EQ(notes.messages.back(), "无法写入文件" + folder.file("save/nofolder/x.txt") + "，自定义指标未导出。原因：所在的文件夹不存在。");
}

TEST_F(zbpxtest, EditGroupsMatchesByName)
{
    struct tcase {
        std::vector<std::string> lines;
        std::vector<std::pair<std::string, std::size_t>> result; // name, entries
    };
    const std::vector<tcase> cases = {
        {{"甲", "丙"}, {{"甲", 2}, {"丙", 3}}},
        {{"甲", "乙二", "丙"}, {{"甲", 2}, {"乙二", 1}, {"丙", 3}}},
        {{"丙", "甲", "丁"}, {{"丙", 3}, {"甲", 2}, {"丁", 0}}},
        {{" 甲 ", "", "乙", "丙", "戊"}, {{"甲", 2}, {"乙", 1}, {"丙", 3}, {"戊", 0}}},
        {{"子", "丑", "寅"}, {{"子", 2}, {"丑", 1}, {"寅", 3}}},
        {{}, {}},
    };
    for (const tcase& c : cases) {
        groups({{"甲", {{"a", "z_num1"}, {"b", "z_num2"}}},
                {"乙", {{"c", "z_num3"}}},
                {"丙", {{"d", "z_num4"}, {"e", "z_num5"}, {"f", "z_hz"}}}});
        shell.times = 0;
        (void)zbpxeditgroups(pub, shell, c.lines); // each case checks the groups it leaves
        std::vector<std::pair<std::string, std::size_t>> result;
        for (int32_t g = 0; g < pub.zbcollect.selfcount; ++g)
            result.emplace_back(pub.zbcollect.selfgroups[std::size_t(g)].zb_group, entries(g).size());
        EXPECT_EQ(result, c.result) << c.lines.size();
        EXPECT_EQ(shell.times, 1);
    }
    EXPECT_EQ(zbpxgroupnames(pub.zbcollect).size(), 0u);
    EXPECT_EQ(zbpxkeepgroup(pub.zbcollect, 0), -1);
    groups({{"甲", {}}, {"乙", {}}});
    EXPECT_EQ(zbpxkeepgroup(pub.zbcollect, 1), 1);
    EXPECT_EQ(zbpxkeepgroup(pub.zbcollect, 2), 0);
}

TEST_F(zbpxtest, LookUpByCodeOrName)
{
    tzbcollect& c = pub.zbcollect;
    c.sysgroups.resize(1);
    c.sysgroups[0].zb_group = "基本指标";
    c.sysgroups[0].add("z_hz", "和值");
    c.syscount = 1;
    groups({{"甲", {{"我的", "z_hz%3"}}}});
    EXPECT_EQ(zbpxlookup(c, true, " z_hz "),
              (std::vector<std::string>{"指标所在分组：基本指标", "指标名称：和值", "指标代码：z_hz"}));
    EXPECT_EQ(zbpxlookup(c, false, "我的"),
              (std::vector<std::string>{"指标所在分组：甲", "指标名称：我的", "指标代码：z_hz%3"}));
    EXPECT_EQ(zbpxlookup(c, false, "无此"), std::vector<std::string>{"未检索到相关指标信息！"});
    EXPECT_EQ(zbpxlookup(c, true, "Z_HZ"), std::vector<std::string>{"未检索到相关指标信息！"}) << "case counts";

    const std::vector<tzbtreegroup> tree = zbpxsystree(c);
    ASSERT_EQ(tree.size(), 1u) << "system groups only";
    EXPECT_EQ(tree[0].entries[0].code, "z_hz");
}

TEST_F(zbpxtest, OperatorLines)
{
    ASSERT_EQ(zbpx_operators.size(), 42u);
    EXPECT_EQ(zbpx_operators.front().token, "+");
    EXPECT_EQ(zbpx_operators[12].token, "if");
    EXPECT_EQ(zbpx_operators[27].token, "ylz_limit");
    EXPECT_EQ(zbpx_operators.back().token, "jgf");
    for (const tzbpxoperator& op : zbpx_operators) {
        const std::string line = zbpxoperatorline(op);
        EXPECT_EQ(line.substr(0, 18).find_last_not_of(' ') + 1, op.token.size()) << line;
        EXPECT_EQ(line.substr(18), op.description);
        EXPECT_EQ(zbpxoperatortoken(line), op.token);
    }
}

} // namespace
