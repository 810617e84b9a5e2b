// Condition groups without a window: the editor's group texts and their parser, the .fz
// files, packing 自定义指标 rows into a group, the tolerance switches and the reordering.
#include "u_condgroup.h"
#include "u_files.h"
#include "u_namecheck.h"
#include "zhpage_testing.h"

namespace {

class CondGroup : public tzhpagetest {
protected:
    ttjfz editor{s};

    void SetUp() override { page_(0, 9, 3, false); }

    // The editor of the example: 丙 (z_hz 20 21), 丁 (z_kd 5), 1..2, 滤除, name B.
    void example()
    {
        editor.prepare();
        ASSERT_TRUE(editor.addrow("丙", "z_hz", {20, 21}));
        ASSERT_TRUE(editor.addrow("丁", "z_kd", {5}));
        editor.e_rcfrom = "1";
        editor.e_rcto = "2";
        editor.rb_retain = false;
        editor.e_fzcaption = "B";
        editor.cb_rc = false;
    }

    void plain(const std::string& name, const std::string& code, std::vector<int32_t> values)
    {
        ASSERT_TRUE(page->addselfzb(name, code, false, std::move(values)));
    }

    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (int32_t r = 1; r <= s.selfzb_count; ++r)
            out.push_back(s.selfzb_list[static_cast<std::size_t>(r)].name);
        return out;
    }
};

// The names the group name box lets through come back from the group text as typed, kept or
// dropped alike; each it refuses comes back otherwise for one of the two.
TEST_F(CondGroup, AGroupNameTheBoxTakesReopensAsTyped)
{
    for (const char* caption : {"K-组}", "甲 乙", "组-D", "", "前{后", "组D-乙", "组 "}) {
        SCOPED_TRACE(caption);
        bool both = true;
        for (const bool retain : {true, false}) {
            example();
            editor.rb_retain = retain;
            editor.e_fzcaption = caption;
            ttjfz again(s);
            again.opengroup(editor.groupformula(), editor.grouptext(), false);
            both = both && again.e_fzcaption == caption && again.rb_retain == retain;
        }
        EXPECT_EQ(namefault(caption, tnamefile::condgroup, "条件分组命名").empty(), both);
    }
}

TEST_F(CondGroup, TheGroupReopensToTheSameTexts)
{
    example();
    const std::string formula = editor.groupformula(), text = editor.grouptext();
    EXPECT_EQ(formula, "combine_cond(in(z_hz,20,21),in(z_kd,5),1,2)");
    EXPECT_EQ(text, "E|1-2,D-B{[丙],[丁]}");

    ASSERT_TRUE(addcondgroup(*page, editor));
    const tselfzbnode& row = s.selfzb_list[1];
    EXPECT_EQ(row.values, std::vector<int32_t>{0});
    EXPECT_EQ(row.tolerance, 0);
    EXPECT_EQ(page->lb_selfzb, std::vector<std::string>{text});

    ttjfz again(s);
    again.e_rcfrom = again.e_rcto = "9";
    again.opengroup(row.code, row.name, row.tolerance != 0);
    EXPECT_EQ(again.lb_tjfz, (std::vector<std::string>{"丙 取值: 20 21 ", "丁 取值: 5 "}));
    EXPECT_EQ(again.e_rcfrom, "1");
    EXPECT_EQ(again.e_rcto, "2");
    EXPECT_EQ(again.e_fzcaption, "B");
    EXPECT_FALSE(again.rb_retain);
    EXPECT_FALSE(again.cb_rc);
    EXPECT_EQ(again.groupformula(), formula);
    EXPECT_EQ(again.grouptext(), text);
}

TEST_F(CondGroup, TextsFollowTheControls)
{
    editor.prepare();
    ASSERT_TRUE(editor.addrow("甲", "a1", {10, 11}));
    ASSERT_TRUE(editor.addrow("", "e_fq(0,3,1)", {3, 4}));
    editor.e_rcfrom = " 0";
    editor.e_rcto = "1 ";
    editor.rb_retain = true;
    editor.e_fzcaption = "A";
    editor.cb_rc = true;
    EXPECT_EQ(editor.groupformula(), "combine_cond(in(a1,10,11),in(e_fq(0,3,1),3,4),0,1)");
    EXPECT_EQ(editor.grouptext(), "E| 0-1 ,K-A{[甲],[e_fq(0,3,1)]},容错");
    // Commas inside a code's parentheses do not cut it.
    const tgroupparts parts = parsecondgroup(editor.groupformula(), editor.grouptext());
    ASSERT_EQ(parts.rows.size(), 2u);
    EXPECT_EQ(parts.rows[1].code, "e_fq(0,3,1)");
    EXPECT_EQ(parts.rows[1].values, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(parts.caption, "A");
    EXPECT_TRUE(parts.retain);

    editor.e_fzcaption.clear();
    editor.cb_rc = false;
    editor.e_rcfrom = "0";
    editor.e_rcto = "1";
    EXPECT_EQ(editor.grouptext(), "E|0-1,K-{[甲],[e_fq(0,3,1)]}");

    EXPECT_EQ(editor.countformula({0, 1}), "combine_count(in(a1,10,11),in(e_fq(0,3,1),3,4),0,0)");
    EXPECT_EQ(editor.countcaption({0}), "[甲] 共1个条件的容错助手(即错误个数))");
    EXPECT_EQ(editor.countformula({}), "combine_count(0,0)");
    EXPECT_EQ(editor.historycaption(), "[甲],[e_fq(0,3,1)] 0<=组内容错<=1 历史对错(0代表错误,1代表正确)");
}

TEST_F(CondGroup, HandEditedGroupsAreReadAsTheyCome)
{
    const struct {
        const char* formula;
        const char* text;
        std::size_t rows;
    } cases[] = {
        {"", "", 0},
        {"combine_cond(", "E|", 0},
        {"combine_cond(in(", "{", 1},
        {"combine_cond(in(a", "{[x", 1},
        {"combine_cond(in(a,1", "E|0-1,K-{[x],[y]}", 1},
        {"combine_cond(in(a,1),in(b,x,2),3", "D-{}", 2},
        {"in(in(in(", "}{][", 1},
    };
    for (const auto& c : cases) {
        const tgroupparts parts = parsecondgroup(c.formula, c.text);
        EXPECT_EQ(parts.rows.size(), c.rows) << c.formula;
        editor.opengroup(c.formula, c.text, false);
        EXPECT_EQ(editor.count(), static_cast<int32_t>(editor.lb_tjfz.size()));
    }
    EXPECT_EQ(parsecondgroup("combine_cond(in(a,1),in(b,x,2),3", "").rows[1].values, std::vector<int32_t>{2});
}

TEST_F(CondGroup, EditingKeepsRowsAndLinesTogether)
{
    editor.prepare();
    for (const char* n : {"a", "b", "c"})
        ASSERT_TRUE(editor.addrow(n, std::string("z_") + n, {1}));
    editor.deleterow(1);
    EXPECT_EQ(editor.count(), 2);
    EXPECT_EQ(editor.lb_tjfz, (std::vector<std::string>{"a 取值: 1 ", "c 取值: 1 "}));
    EXPECT_EQ(editor.row(1).code, "z_c");
    editor.modifyrow(1, "c2", {4, 5});
    EXPECT_EQ(editor.lb_tjfz[1], "c2 取值: 4 5 ");
    EXPECT_EQ(editor.row(1).name, "c");
    EXPECT_EQ(editor.l_count(), "总条件数：2");

    // A 2001st condition is refused.
    s.tjfz_cond_count = selfzb_rows;
    editor.lb_tjfz.resize(selfzb_rows);
    EXPECT_FALSE(editor.addrow("x", "z_x", {1}));
    EXPECT_EQ(editor.count(), selfzb_rows);
    EXPECT_EQ(notes.messages.back(), condtablefull(selfzb_rows));
}

TEST_F(CondGroup, FzFilesRoundTripAndBrokenOnesChangeNothing)
{
    editor.prepare();
    ASSERT_TRUE(editor.addrow("戊", "z_jsgs", {2, 3}));
    ASSERT_TRUE(editor.addrow("和 值", "z_hz", {}));
    editor.e_fzcaption = "C";
    editor.cb_rc = true;
    editor.rb_retain = false;
    editor.e_rcfrom = "0";
    editor.e_rcto = "1";
    const std::string path = dir.file("save/c.fz");
    ASSERT_TRUE(editor.savefz(path));
    const std::vector<std::string> lines = *readtextlines(path);
    EXPECT_EQ(lines, (std::vector<std::string>{"C", "1", "0", "0", "1", "戊 取值: 2 3 ", "戊\\z_jsgs\\2,3",
                                               "和 值 取值: ", "\"和 值\"\\z_hz\\"}));
    EXPECT_NE(readfilebytes(path)->find("\r\n"), std::string::npos);

    ttjfz loaded(s);
    s.tjfz_cond_count = 0;
    ASSERT_EQ(loaded.loadfz(path), tpartload::whole);
    EXPECT_EQ(loaded.e_fzcaption, "C");
    EXPECT_TRUE(loaded.cb_rc);
    EXPECT_FALSE(loaded.rb_retain);
    ASSERT_EQ(loaded.count(), 2);
    EXPECT_EQ(loaded.row(0).values, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(loaded.row(1).name, "和 值");
    EXPECT_EQ(loaded.row(1).count(), 0);
    EXPECT_EQ(loaded.lb_tjfz, editor.lb_tjfz);

    // Lines 2 and 3 tick only when they are "1" exactly, whatever line end they have.
    const struct {
        std::string bytes;
        bool rc, retain;
    } flags[] = {
        {"C\r\n1\r\n1\r\n0\r\n1\r\n", true, true},
        {"C\n1\n1\n0\n1\n", true, true},
        {"C\r\n 1\r\n1 \r\n0\r\n1\r\n", false, false},
        {"C\r\n1\t\r\n01\r\n0\r\n1\r\n", false, false},
    };
    for (const auto& f : flags) {
        dir.write("save/flags.fz", f.bytes);
        ASSERT_EQ(loaded.loadfz(dir.file("save/flags.fz")), tpartload::whole) << f.bytes;
        EXPECT_EQ(loaded.cb_rc, f.rc) << f.bytes;
        EXPECT_EQ(loaded.rb_retain, f.retain) << f.bytes;
    }
    ASSERT_EQ(loaded.loadfz(path), tpartload::whole);

    // A broken file keeps what was read before the line that ends it, and is not written.
    const struct {
        std::vector<std::string> file;
        int32_t rows;        // read before it
        const char* caption; // as read, or as it was
        const char* said;
    } broken[] = {
        {{"D", "1", "0"}, 2, "D", "第4行：读取超出文件末尾"}, // the list is cleared after line 5
        {{"D", "1", "0", "0", "1", "戊 取值: 2 "}, 0, "D", "第7行：读取超出文件末尾"},
        {{"D", "1", "0", "0", "1", "戊 取值: 2 ", "戊\\z_jsgs\\2", "己 取值: x ", "己\\z_hz\\x"}, 1, "D",
         "第9行：'x' 不是有效的整数值"},
    };
    for (const auto& b : broken) {
        SCOPED_TRACE(b.said);
        ASSERT_EQ(loaded.loadfz(path), tpartload::whole);
        const std::string bad = dir.file("save/bad.fz");
        ASSERT_TRUE(savetextlines(bad, b.file));
        const std::string bytes = *readfilebytes(bad);
        notes.messages.clear();
        EXPECT_EQ(loaded.loadfz(bad), tpartload::partial);
        EXPECT_EQ(notes.messages, std::vector<std::string>{"文件" + bad + b.said + "。此前读入的内容已保留。"});
        EXPECT_EQ(loaded.count(), b.rows);
        EXPECT_EQ(static_cast<int32_t>(loaded.lb_tjfz.size()), b.rows);
        EXPECT_EQ(loaded.e_fzcaption, b.caption);
        EXPECT_EQ(*readfilebytes(bad), bytes);
    }
    EXPECT_EQ(loaded.row(0).values, std::vector<int32_t>{2});
    EXPECT_EQ(loaded.lb_tjfz[0], "戊 取值: 2 ");
}

TEST_F(CondGroup, PackingAllKeepsOldGroupsAndAddsOne)
{
    plain("甲", "z_hz", {10});
    example();
    ASSERT_TRUE(addcondgroup(*page, editor));
    plain("乙", "z_kd", {3});
    const std::string oldgroup = s.selfzb_list[2].name;

    const std::vector<int32_t> packed = packrows(*page, editor, nullptr);
    EXPECT_EQ(packed, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(editor.lb_tjfz, (std::vector<std::string>{"甲 取值: 10 ", "乙 取值: 3 "}));
    EXPECT_TRUE(editor.e_fzcaption.empty());
    finishpack(*page, editor, packed);
    ASSERT_EQ(s.selfzb_count, 2);
    EXPECT_EQ(names()[0], oldgroup);
    EXPECT_EQ(s.selfzb_list[2].code, "combine_cond(in(z_hz,10),in(z_kd,3),1,2)");
    EXPECT_EQ(page->lb_selfzb.size(), 2u);
}

TEST_F(CondGroup, PackingSelectedKeepsTheOthersInOrder)
{
    for (const char* n : {"a", "b", "c", "d"})
        plain(n, std::string("z_") + n, {1});
    const std::vector<int32_t> lines = {0, 2};
    const std::vector<int32_t> packed = packrows(*page, editor, &lines);
    finishpack(*page, editor, packed);
    ASSERT_EQ(s.selfzb_count, 3);
    EXPECT_EQ(names()[0], "b");
    EXPECT_EQ(names()[1], "d");
    EXPECT_NE(names()[2].find("{[a],[c]}"), std::string::npos);
}

TEST_F(CondGroup, ToleranceSwitchesLeaveAGroupsLine)
{
    plain("甲", "z_hz", {10});
    example();
    ASSERT_TRUE(addcondgroup(*page, editor));
    setselfzbtolerance(*page, nullptr, true);
    EXPECT_EQ(s.selfzb_list[2].tolerance, 1);
    EXPECT_EQ(page->lb_selfzb[0], "甲 容错 取值: 10 ");
    EXPECT_EQ(page->lb_selfzb[1], "E|1-2,D-B{[丙],[丁]}");
    const std::vector<int32_t> first = {0};
    setselfzbtolerance(*page, &first, false);
    EXPECT_EQ(s.selfzb_list[1].tolerance, 0);
    EXPECT_EQ(s.selfzb_list[2].tolerance, 1);
}

TEST_F(CondGroup, SortingIsStableBothWays)
{
    for (const char* n : {"a", "b", "c", "d"})
        plain(n, std::string("z_") + n, {1});
    sortselfzb(*page, {7, 3, 7, 1}, true);
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "c", "b", "d"}));
    sortselfzb(*page, {7, 7, 3, 1}, false);
    EXPECT_EQ(names(), (std::vector<std::string>{"d", "b", "a", "c"}));
    EXPECT_EQ(page->lb_selfzb[0], "d 取值: 1 ");
}

} // namespace
