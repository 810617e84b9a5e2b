#include "u_codec.h"
#include "u_cpstyle.h"
#include "u_files.h"
#include "u_workdm.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// A raw table of the ziZIz kind (ten places, no special numbers) or of the 6+1 default.
class workdmtest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};

    void SetUp() override { usekind({"ziZIz", 10, 1, 10, 0, 0, 0, 0, 0, "", ""}); }

    void usekind(const tcpstyle& cp) { ::usekind(pub, cp); }
    tcpdatainfotype& info() { return pub.curdatainfo(); }

    void addraw(int32_t issue, std::initializer_list<int32_t> numbers, const std::string& time = "")
    {
        adddraw(pub.basedm, issue, numbers, time);
    }
    // Draws with issues first..first+n-1, each a rotation of 1..10.
    void addranked(int32_t first, int n)
    {
        for (int d = 0; d < n; ++d) {
            pub.basedm.append();
            pub.basedm.setfield(0, first + d);
            for (int p = 1; p <= 10; ++p)
                pub.basedm.setfield(p, (d + p - 1) % 10 + 1);
        }
    }
    std::vector<int32_t> issues()
    {
        std::vector<int32_t> v;
        for (int32_t r = 1; r <= pub.workdm.recordcount(); ++r)
            v.push_back(pub.workdm.record(r).fields[0]);
        return v;
    }
    std::vector<int32_t> workfields(int32_t r, int from, int to)
    {
        const tdraw_rec& w = pub.workdm.record(r);
        return std::vector<int32_t>(w.fields + from, w.fields + to + 1);
    }
};

TEST_F(workdmtest, AllTenPlacesGiveTheRawDraws)
{
    addranked(2009001, 12);
    pub.basedm.settimetext("2009-01-12 星期一");
    info().str_playway_site = "123456789a";
    ASSERT_TRUE(rebuildworkdm(pub));
    EXPECT_EQ(pub.zcount, 10);
    EXPECT_EQ(pub.fcount, 0);
    EXPECT_EQ(std::tie(pub.zmin, pub.zmax), std::make_tuple(1, 10));
    ASSERT_EQ(pub.workdm.recordcount(), 12);
    for (int32_t r = 1; r <= 12; ++r)
        for (int f = 0; f < dm_fieldcount; ++f)
            ASSERT_EQ(pub.workdm.record(r).fields[f], pub.basedm.record(r).fields[f]) << r << "/" << f;
    pub.workdm.last();
    EXPECT_EQ(pub.workdm.gettimetext(), "2009-01-12 星期一");
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(workdmtest, PositionsPickAndOrderTheRawFields)
{
    addraw(1, {4, 7, 1, 9, 2, 10, 3, 8, 5, 6});
    struct {
        const char* site;
        int32_t zcount, fcount;
        std::vector<int32_t> fields; // working fields 1..zcount+fcount+1
    } cases[] = {
        {"3", 1, 0, {1, 0}},
        {"321", 3, 0, {1, 7, 4, 0}},
        {"a9", 2, 0, {6, 5, 0}},
        {"123+4", 3, 1, {4, 7, 1, 9, 0}},
    };
    for (const auto& c : cases) {
        info().str_playway_site = c.site;
        ASSERT_TRUE(rebuildworkdm(pub)) << c.site;
        EXPECT_EQ(pub.zcount, c.zcount) << c.site;
        EXPECT_EQ(pub.fcount, c.fcount) << c.site;
        EXPECT_EQ(workfields(1, 1, static_cast<int>(c.fields.size())), c.fields) << c.site;
    }
}

TEST_F(workdmtest, SixPlusOneKindTakesItsSpecialNumber)
{
    usekind(defaultcpstyle(0));
    addraw(1, {5, 12, 3, 30, 21, 8, 16});
    info().str_playway_site = "123456+7";
    ASSERT_TRUE(rebuildworkdm(pub));
    EXPECT_EQ(workfields(1, 1, 8), (std::vector<int32_t>{5, 12, 3, 30, 21, 8, 16, 0}));
    EXPECT_EQ(std::tie(pub.zcount, pub.fcount, pub.zmax), std::make_tuple(6, 1, 33));
}

TEST_F(workdmtest, AnUnusablePositionsTextChangesNothing)
{
    const char* bad[] = {
        "123456789ab", // eleven positions
        "1+12345678912", "12x", "1 2", "120", "12+a", "12A", "", "+3", "12+3+4", "1２", "前三",
    };
    addranked(1, 5);
    info().str_playway_site = "21";
    ASSERT_TRUE(rebuildworkdm(pub));
    const std::vector<int32_t> before = workfields(3, 0, 3);
    addranked(6, 5); // new raw draws that a rebuild would bring in
    for (const char* site : bad) {
        info().str_playway_site = site;
        notes.messages.clear();
        EXPECT_FALSE(rebuildworkdm(pub)) << site;
        EXPECT_EQ(pub.workdm.recordcount(), 5) << site;
        EXPECT_EQ(workfields(3, 0, 3), before) << site;
        EXPECT_EQ(std::tie(pub.zcount, pub.fcount), std::make_tuple(2, 0)) << site;
        ASSERT_EQ(notes.messages.size(), 1u) << site;
        EXPECT_NE(notes.messages[0].find(std::string("“") + site + "”无效"), std::string::npos) << notes.messages[0];
    }
}

TEST_F(workdmtest, APositionBeyondTheKindsNumbersIsRefused)
{
    usekind(defaultcpstyle(0)); // 6 + 1 numbers per raw draw
    addraw(1, {5, 12, 3, 30, 21, 8, 16});
    info().str_playway_site = "12345678";
    EXPECT_FALSE(rebuildworkdm(pub));
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].find("超出当前彩种的号码个数7"), std::string::npos) << notes.messages[0];
    // Nothing to keep: the placeholder stands in, as for an empty raw table.
    ASSERT_EQ(pub.workdm.recordcount(), 1);
    EXPECT_EQ(workfields(1, 0, 7), (std::vector<int32_t>{1, 1, 2, 3, 4, 5, 6, 0}));
}

struct tjgclcase {
    int n;
    int32_t qs, offset;
    std::vector<int32_t> kept;
};

TEST_F(workdmtest, EveryKthDrawCountedBackFromTheLast)
{
    const tjgclcase cases[] = {
        {10, 1, 0, {1, 3, 5, 7, 9}},
        {11, 1, 0, {2, 4, 6, 8, 10}},
        {10, 2, 0, {2, 5, 8}},
        {10, 2, 1, {3, 6, 9}},
        {10, 1, 25, {1, 3, 5, 7, 9}},    // offset past the end: from draw 1
        {10, 2, 20, {1, 4, 7, 10}},
        {10, 1, -5, {10}},               // no such start: only the last draw
        {10, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, // below 1: no selection
        {10, 2147483647, 0, {1}},        // a step beyond the table
    };
    for (const tjgclcase& c : cases) {
        pub.basedm.clear();
        addranked(1, c.n);
        info().str_playway_site = "1";
        info().b_jgcl_style = 1;
        info().i_jgcl_qs = c.qs;
        info().i_jgcl_offset = c.offset;
        ASSERT_TRUE(rebuildworkdm(pub));
        EXPECT_EQ(issues(), c.kept) << c.n << " draws, qs " << c.qs << ", offset " << c.offset;
    }
    // The kept draws carry their numbers.
    EXPECT_EQ(workfields(1, 1, 2), (std::vector<int32_t>{1, 0}));
}

TEST_F(workdmtest, IssueTailSelection)
{
    addranked(2009001, 23);
    info().str_playway_site = "12";
    info().b_jgcl_style = 2;
    info().b_jgcl_qwh = 7;
    ASSERT_TRUE(rebuildworkdm(pub));
    EXPECT_EQ(issues(), (std::vector<int32_t>{2009007, 2009017}));
    EXPECT_EQ(workfields(2, 1, 2), (std::vector<int32_t>{7, 8}));
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(workdmtest, IssueTailSelectionThatKeepsNoDrawIsNotApplied)
{
    addranked(2009001, 5);
    info().str_playway_site = "12";
    info().b_jgcl_style = 2;
    info().b_jgcl_qwh = 7;
    ASSERT_TRUE(rebuildworkdm(pub));
    EXPECT_EQ(issues(), (std::vector<int32_t>{2009001, 2009002, 2009003, 2009004, 2009005}));
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].find("没有期号尾数为7的开奖数据"), std::string::npos) << notes.messages[0];
}

TEST_F(workdmtest, GroupOrderSortsTheMainNumbersOnly)
{
    usekind(defaultcpstyle(0));
    addraw(1, {3, 1, 2, 30, 21, 8, 1});
    info().str_playway_site = "123+7";
    info().b_permstyle = 1;
    ASSERT_TRUE(rebuildworkdm(pub));
    EXPECT_EQ(workfields(1, 1, 4), (std::vector<int32_t>{1, 2, 3, 1}));
    info().b_permstyle = 0;
    ASSERT_TRUE(rebuildworkdm(pub));
    EXPECT_EQ(workfields(1, 1, 4), (std::vector<int32_t>{3, 1, 2, 1}));
}

TEST_F(workdmtest, TheForecastRowLeavesTheRawTable)
{
    addranked(1, 3);
    addraw(qh_predict, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    info().str_playway_site = "123";
    ASSERT_TRUE(rebuildworkdm(pub));
    EXPECT_EQ(pub.basedm.recordcount(), 3);
    EXPECT_EQ(issues(), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(workdmtest, AnEmptyRawTableGivesThePlaceholderDraw)
{
    usekind(defaultcpstyle(0));
    pub.fcount = 1;
    info().str_playway_site = "12";
    ASSERT_TRUE(rebuildworkdm(pub));
    ASSERT_EQ(pub.workdm.recordcount(), 1);
    EXPECT_EQ(workfields(1, 0, 7), (std::vector<int32_t>{1, 1, 2, 3, 4, 5, 6, 0}));
    EXPECT_EQ(pub.zcount, 6);
    EXPECT_EQ(pub.fcount, 1) << "unchanged";

    // A table holding only the forecast row ends the same way.
    addraw(qh_predict, {1});
    ASSERT_TRUE(rebuildworkdm(pub));
    EXPECT_TRUE(pub.basedm.isempty());
    EXPECT_EQ(issues(), std::vector<int32_t>{1});
}

// What the user keeps is named by the working draws' counts, except on the placeholder draw of
// an empty table, whose counts are the kind's: there the play way's own counts name it.
TEST_F(workdmtest, TheKeptStateIsNamedByThePlayWayOnAnEmptyTable)
{
    usekind(defaultcpstyle(0)); // six numbers and a special one
    struct tcase {
        const char* site;
        bool draws;
        tshape working;
        tshape kept;
    };
    for (const tcase& c : {tcase{"12345", false, {6, 0}, {5, 0}}, tcase{"12345", true, {5, 0}, {5, 0}},
                           tcase{"123456+7", false, {6, 0}, {6, 1}}, tcase{"321+7", true, {3, 1}, {3, 1}},
                           tcase{"12x", false, {6, 0}, {6, 0}}}) {
        SCOPED_TRACE(std::string(c.site) + (c.draws ? ", draws" : ", empty table"));
        pub.basedm.clearall(false);
        pub.workdm.clearall(false);
        pub.fcount = 0;
        info().str_playway_site = c.site;
        if (c.draws)
            addraw(2024001, {1, 2, 3, 4, 5, 6, 7});
        (void)rebuildworkdm(pub);
        EXPECT_EQ((tshape{pub.zcount, pub.fcount}), c.working);
        EXPECT_EQ(stateshape(pub), c.kept);
    }
}

struct tdwposcase {
    const char* text;
    int32_t zcount;
    bool ok;
    std::vector<int32_t> positions;
};

TEST_F(workdmtest, PositionsOfAPlanPlayWay)
{
    const tdwposcase cases[] = {
        {"123位胆码", 10, true, {1, 2, 3}},
        {"a位", 10, true, {10}},
        {"19a位定胆", 10, true, {1, 9, 10}},
        {"不定位胆码", 4, true, {1, 2, 3, 4}},
        {"不定位", 10, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"胆码", 3, true, {1, 2, 3}},
        {"位", 5, true, {}},
        {"1234位", 3, false, {}},        // more positions than zcount
        {"6位", 5, false, {}},           // a position beyond zcount
        {"b位", 10, false, {}},
        {"0位", 10, false, {}},
        {"A位", 10, false, {}},
        {"前三位", 10, false, {}},
        {"123456789a1位", 10, false, {}},
    };
    for (const tdwposcase& c : cases) {
        pub.zcount = c.zcount;
        tdwpos positions{};
        int32_t count = -1;
        EXPECT_EQ(getdwpos(pub, c.text, positions, count), c.ok) << c.text;
        if (!c.ok)
            continue;
        ASSERT_EQ(count, static_cast<int32_t>(c.positions.size())) << c.text;
        EXPECT_EQ(std::vector<int32_t>(positions.begin(), positions.begin() + count), c.positions) << c.text;
    }
}

// The play-way list of the play-way dialog.
class playwaytest : public workdmtest {
protected:
    tplaywaylist list;

    std::vector<std::string> filelines() { return *readtextlines(folder.file(playway_file)); }
};

TEST_F(playwaytest, AMissingListIsCreatedWithTheOriginalPlayWay)
{
    ASSERT_TRUE(list.load(pub));
    EXPECT_EQ(list.lines, std::vector<std::string>{"原始玩法      123456"});
    EXPECT_EQ(folder.read(playway_file), utf8togbk("原始玩法      123456\r\n"));
}

TEST_F(playwaytest, LinesSplitAtTheFirstBlank)
{
    struct {
        const char* line;
        const char* name;
        const char* site;
    } cases[] = {
        {"原始玩法      123456", "原始玩法", "123456"},
        {"前三 直选   123+4", "前三", "直选   123+4"},
        {"12345", "", "12345"},
        {"  a 1", "", "a 1"},
    };
    for (const auto& c : cases) {
        std::string name, site;
        splitplaywayline(c.line, name, site);
        EXPECT_EQ(name, c.name) << c.line;
        EXPECT_EQ(site, c.site) << c.line;
    }
    EXPECT_EQ(playwayline(" 前五 ", "12345 "), "前五      12345");
}

TEST_F(playwaytest, EditingTheListAndSavingIt)
{
    ASSERT_TRUE(list.load(pub));
    list.add("前五", " 12345");
    list.add("后三", "a98");
    EXPECT_EQ(list.find("12345"), 1);
    EXPECT_EQ(list.find("1234"), -1);

    list.itemindex = 2;
    ASSERT_TRUE(list.moveup(notes));
    EXPECT_EQ(list.itemindex, 1);
    ASSERT_TRUE(list.moveup(notes));
    EXPECT_EQ(list.itemindex, 0);
    ASSERT_TRUE(list.moveup(notes)); // nothing above the first line
    EXPECT_EQ(list.itemindex, 0);
    EXPECT_EQ(list.lines[0], "后三      a98");

    ASSERT_TRUE(list.modify("后三倒序", "89a", notes));
    std::string name, site;
    list.selected(name, site);
    EXPECT_EQ(std::tie(name, site), std::make_tuple(std::string("后三倒序"), std::string("89a")));

    list.itemindex = 1;
    ASSERT_TRUE(list.movedown(notes));
    ASSERT_TRUE(list.movedown(notes)); // nothing below the last line
    EXPECT_EQ(list.itemindex, 2);
    ASSERT_TRUE(list.remove(notes));
    EXPECT_EQ(list.itemindex, -1);
    EXPECT_TRUE(notes.messages.empty());

    ASSERT_TRUE(list.save(pub));
    EXPECT_EQ(filelines(), (std::vector<std::string>{"后三倒序      89a", "前五      12345"}));
    tplaywaylist again;
    ASSERT_TRUE(again.load(pub));
    EXPECT_EQ(again.lines, list.lines);
}

TEST_F(playwaytest, CommandsWithoutASelectionSaySoAndChangeNothing)
{
    ASSERT_TRUE(list.load(pub));
    const auto before = list.lines;
    list.itemindex = -1;
    EXPECT_FALSE(list.modify("x", "1", notes));
    EXPECT_FALSE(list.remove(notes));
    EXPECT_FALSE(list.moveup(notes));
    list.itemindex = 5; // past the end counts as none
    EXPECT_FALSE(list.movedown(notes));
    EXPECT_EQ(list.lines, before);
    EXPECT_EQ(notes.messages, (std::vector<std::string>{
                                  "请先在左边列表中选中要修改的条目！",
                                  "请先在左边列表中选中要删除的条目！",
                                  "请先在左边列表中选中要上移的条目！",
                                  "请先在左边列表中选中要下移的条目！",
                              }));
}

TEST_F(playwaytest, TheDialogRefusesEmptyPositions)
{
    EXPECT_FALSE(playwaysiteok("  ", notes));
    EXPECT_TRUE(playwaysiteok(" 12 ", notes));
    EXPECT_EQ(notes.messages, std::vector<std::string>{"数据位置文本框内不能为空!"});
}

TEST_F(playwaytest, AListFileWithBlankLinesAndLFEndingsReadsBack)
{
    folder.write(playway_file, utf8togbk("前二      12\n\n后二      9a\n"));
    ASSERT_TRUE(list.load(pub));
    EXPECT_EQ(list.lines, (std::vector<std::string>{"前二      12", "", "后二      9a"}));
    EXPECT_EQ(list.find("9a"), 2);
}

} // namespace
