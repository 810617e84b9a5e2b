// 出号设置 and 尾号设置 as text: the .chs and .whs lines and files, the reader's rules for a
// bad line, tolerance, packing into a condition group, and the notepad view's commands.
#include "u_chset.h"
#include "u_chsetjsb.h"
#include "u_condgroup.h"
#include "u_files.h"
#include "zhpage_testing.h"

namespace {

class ChSet : public tzhpagetest {
protected:
    void SetUp() override { page_(1, 33, 6, true); }

    std::vector<std::string> numbers(const tselfcond_item& row) const
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < row.n; ++i)
            out.push_back(std::to_string(row.numbers[static_cast<std::size_t>(i)]));
        return out;
    }
};

TEST_F(ChSet, RowsAreSavedAsLinesAndLoadedBack)
{
    hitrow(false, {2, 4, 6}, {0, 1}, true);
    hitrow(false, {10, 11}, {2});
    hitrow(true, {2, 7}, {1}, true, true);
    notes.files = {dir.file("a"), dir.file("t.txt")};
    notes.filterchoices = {0, 1};
    ASSERT_TRUE(savechsfile(*page, false));
    ASSERT_TRUE(savechsfile(*page, true));
    EXPECT_EQ(*readtextlines(dir.file("a.chs")), (std::vector<std::string>{"02 04 06=0 1 容错", "10 11=2"}));
    EXPECT_EQ(*readtextlines(dir.file("t.txt")), (std::vector<std::string>{"2 7=1 不计相同 容错"}));
    EXPECT_EQ(notes.pickfolders.back(), s.exepath);

    // The name takes the extension of the filter chosen (0 the format's, 1 记事本格式)
    // unless it holds it already.
    struct tcase {
        bool tails;
        const char* name;
        int32_t filter;
        const char* written;
    };
    const tcase cases[] = {
        {false, "b", 1, "b.txt"},         {false, "c.txt", 0, "c.txt.chs"}, {false, "d.chs", 1, "d.chs.txt"},
        {true, "e", 0, "e.whs"},          {true, "f.chs", 0, "f.chs.whs"},  {true, "g.whs.bak", 0, "g.whs.bak"},
        {false, "h.TXT", 1, "h.TXT.txt"},
    };
    for (const tcase& c : cases) {
        notes.files = {dir.file(c.name)};
        notes.filterchoices = {c.filter};
        ASSERT_TRUE(savechsfile(*page, c.tails)) << c.name;
        EXPECT_TRUE(fileexists(dir.file(c.written))) << c.name << " as " << c.written;
    }

    // The save dialog asks about replacing the name written, with the chosen filter's extension.
    struct tasking final : public tnotifier {
        tscriptednotifier& to;
        std::vector<std::string> asked; // what the dialog would ask about
        explicit tasking(tscriptednotifier& n) : to(n) {}
        void showmessage(const std::string& text) override { to.showmessage(text); }
        tanswer ask(const std::string& t, const std::string& c, taskbuttons b) override { return to.ask(t, c, b); }
        std::string pickfile(const std::string& c, const std::string& f, bool s) override { return to.pickfile(c, f, s); }
        void opentext(const std::string& p) override { to.opentext(p); }
        void playsound(const std::string& p) override { to.playsound(p); }
        tfilechoice choosefile(const tfilerequest& r) override
        {
            const tfilechoice c = to.choosefile(r);
            asked.push_back(r.written ? r.written(c.path, c.filter) : c.path);
            return c;
        }
    } asking(notes);
    s.notifier = &asking;
    for (const tcase& c : cases) {
        notes.files = {dir.file(c.name)};
        notes.filterchoices = {c.filter};
        ASSERT_TRUE(savechsfile(*page, c.tails)) << c.name;
        EXPECT_EQ(asking.asked.back(), dir.file(c.written)) << c.name;
    }
    s.notifier = &notes;

    // 是 replaces, 否 appends.
    for (const auto& [answer, rows] : {std::pair{tanswer::yes, 2}, std::pair{tanswer::no, 4}}) {
        notes.files = {dir.file("a.chs")};
        notes.answers = {answer};
        ASSERT_TRUE(loadchsfile(*page, false, dir.path()));
        EXPECT_EQ(s.selfcond_count, rows);
        EXPECT_EQ(notes.questions.back(), "如果需覆盖载入请选“是”，如果需追加载入请选“否”。");
    }
    EXPECT_EQ(page->lb_selfcond.size(), 4u);
    EXPECT_EQ(s.selfcond_list[3].tolerance, 1);
    EXPECT_EQ(numbers(s.selfcond_list[4]), (std::vector<std::string>{"10", "11"}));
}

// 载入 asks 覆盖/追加 first and then reads line by line: a bad line (no separator, or past a
// range) ends the load there, the rows read before it kept and shown.
TEST_F(ChSet, ALoadAsksFirstAndEndsAtItsFirstBadLine)
{
    std::string many;
    for (int n = 1; n <= 50; ++n)
        many += std::to_string(n) + " ";
    struct tcase {
        const char* name;
        std::vector<std::string> file;
        tanswer answer;
        std::vector<std::string> rows; // first numbers of the rows afterwards
        std::string told;              // empty: no message
    };
    const tcase cases[] = {
        {"覆盖, no separator in line 3", {"01 02=1", "03=1", "04 05", "06=1"}, tanswer::yes, {"1", "3"},
         "第3行没有=或:作为分隔符"},
        {"追加, no separator in line 3", {"01 02=1", "03=1", "04 05", "06=1"}, tanswer::no, {"9", "1", "3"},
         "第3行没有=或:作为分隔符"},
        {"覆盖, a number above 255 in line 3", {"01=1", "", "1 256=1", "2=1"}, tanswer::yes, {"1"}, "第3行的号码256超过255"},
        {"追加, 50 numbers in line 3", {"01=1", "02=1", many + "=1"}, tanswer::no, {"9", "1", "2"}, "第3行的号码超过49个"},
        {"覆盖, a bad first line", {"x"}, tanswer::yes, {}, "第1行没有=或:作为分隔符"},
        {"覆盖, no row", {"", "  "}, tanswer::yes, {}, ""},
        {"追加, no row", {}, tanswer::no, {"9"}, ""},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.name);
        s.selfcond_count = 0;
        hitrow(false, {9}, {1});
        page->showselfcondlist();
        ASSERT_TRUE(savetextlines(dir.file("p.chs"), c.file));
        notes.messages.clear();
        notes.questions.clear();
        notes.files = {dir.file("p.chs")};
        notes.answers = {c.answer};
        (void)loadchsfile(*page, false, dir.path());
        EXPECT_EQ(notes.questions, std::vector<std::string>{"如果需覆盖载入请选“是”，如果需追加载入请选“否”。"});
        EXPECT_EQ(notes.messages, c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
        std::vector<std::string> firsts;
        for (int32_t r = 1; r <= s.selfcond_count; ++r)
            firsts.push_back(numbers(s.selfcond_list[static_cast<std::size_t>(r)]).front());
        EXPECT_EQ(firsts, c.rows);
        EXPECT_EQ(page->lb_selfcond.size(), c.rows.size()); // the list rebuilt
    }
    // Past the 500 rows of 尾号设置: the rows up to the limit stay.
    s.selfcond_ws_count = 0;
    ASSERT_TRUE(savetextlines(dir.file("w.whs"), std::vector<std::string>(502, "1=1")));
    notes.messages.clear();
    notes.files = {dir.file("w.whs")};
    notes.answers = {tanswer::yes};
    EXPECT_FALSE(loadchsfile(*page, true, dir.path()));
    EXPECT_EQ(s.selfcond_ws_count, 500);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"第501行：条件已达到500条的上限，不能再添加。"});
}

TEST_F(ChSet, LinesAreReadByTheirSeparatorAndTags)
{
    struct tcase {
        const char* line;
        bool tails;
        std::vector<std::string> numbers;
        std::vector<int32_t> hits;
        uint8_t tolerance, distinct;
    };
    const tcase cases[] = {
        {"3,1:2-3", false, {"1", "3"}, {2, 3}, 0, 0},
        {"01 05 09=1 2 容错", false, {"1", "5", "9"}, {1, 2}, 1, 0},
        {"9,1,5:1-2 容错", false, {"1", "5", "9"}, {1, 2}, 1, 0},
        {"0 5=2 不计相同", true, {"0", "5"}, {2}, 0, 1},
        {"0 5=2 容错", true, {"0", "5"}, {2}, 1, 0},
        {"=4", false, {}, {4}, 0, 0},
    };
    for (const tcase& c : cases) {
        tselfcond_item row;
        std::string error;
        ASSERT_EQ(readchsline(c.line, c.tails, 1, row, error), tchsread::row) << c.line;
        EXPECT_EQ(numbers(row), c.numbers) << c.line;
        EXPECT_EQ(row.hits, c.hits) << c.line;
        EXPECT_EQ(row.tolerance, c.tolerance) << c.line;
        EXPECT_EQ(row.distinct, c.distinct) << c.line;
    }
    std::string many;
    for (int n = 1; n <= 50; ++n)
        many += std::to_string(n) + " ";
    const std::pair<std::string, std::string> bad[] = {
        {"1 2 3", "第2行没有=或:作为分隔符"},
        {"1 256=1", "第2行的号码256超过255"},
        {many + "=1", "第2行的号码超过49个"},
        {"1=0-2001", "第2行的号码或命中个数超过2001个"},
        {"1 2147483648=1", "第2行：'2147483648' 不是有效的整数值"},
        {"1=99999999999", "第2行：'99999999999' 不是有效的整数值"},
    };
    for (const auto& [line, message] : bad) {
        notes.messages.clear();
        EXPECT_FALSE(loadchslines(*page, false, {"1 2=1", line, "3=1"}, true)) << line;
        EXPECT_EQ(notes.messages, std::vector<std::string>{message});
        EXPECT_EQ(s.selfcond_count, 1); // the rows before the bad line stay
        EXPECT_EQ(page->lb_selfcond.size(), 1u);
    }
    std::vector<std::string> full(501, "1=1");
    EXPECT_FALSE(loadchslines(*page, true, full, true));
    EXPECT_EQ(s.selfcond_ws_count, 500);
    EXPECT_EQ(notes.messages.back(), "第501行：条件已达到500条的上限，不能再添加。");
}

TEST_F(ChSet, ToleranceClearAndHints)
{
    hitrow(false, {1}, {1});
    hitrow(false, {2}, {1});
    hitrow(false, {3}, {1});
    const std::vector<int32_t> lines = {0, 2};
    setchstolerance(*page, false, &lines, true);
    EXPECT_EQ(page->lb_selfcond[0].substr(page->lb_selfcond[0].size() - 6), "容错");
    EXPECT_EQ(s.selfcond_list[2].tolerance, 0);
    EXPECT_EQ(s.selfcond_list[3].tolerance, 1);
    setchstolerance(*page, false, nullptr, false);
    EXPECT_EQ(s.selfcond_list[1].tolerance, 0);
    EXPECT_EQ(chslinehint(1, 3), "当前行:2 总行数:3");

    notes.answers = {tanswer::no, tanswer::yes};
    EXPECT_FALSE(clearchs(*page, false));
    EXPECT_EQ(s.selfcond_count, 3);
    EXPECT_TRUE(clearchs(*page, false));
    EXPECT_EQ(s.selfcond_count, 0);
    EXPECT_TRUE(page->lb_selfcond.empty());
    EXPECT_EQ(notes.questions.back(), "是否清除出号设置列表中的所有条件？");
}

TEST_F(ChSet, PackedRowsBecomeOneConditionGroup)
{
    hitrow(true, {2, 7}, {1}, true, true);
    hitrow(false, {1, 5, 9}, {1, 2});
    hitrow(false, {3, 4}, {0});
    ttjfz editor(s);
    editor.e_rcfrom = editor.e_rcto = "0";
    std::vector<int32_t> packed;
    ASSERT_TRUE(packchsrows(*page, true, editor, nullptr, packed));
    EXPECT_EQ(notes.messages.back(), "尾号设置条件不管原来容错与否，加入条件分组内后都将服从本级容错。");
    finishchspack(*page, true, editor, packed, false);
    EXPECT_EQ(s.selfcond_ws_count, 0);
    ASSERT_EQ(s.selfzb_count, 1);
    EXPECT_EQ(s.selfzb_list[1].code, "combine_cond(in(e_whzh(0,1,2,7),1),0,0)");
    EXPECT_EQ(s.selfzb_list[1].name, "E|0-0,K-{[尾号组2,7的命中个数(重复号码不累加)]}");
    EXPECT_EQ(notes.messages.back(), "已将选中的尾号设置条件打包成条件分组，并转至自定义指标列表中。");

    const std::vector<int32_t> first = {0};
    ASSERT_TRUE(packchsrows(*page, false, editor, &first, packed));
    EXPECT_EQ(editor.row(0).code, "e_hmzh(0,1,5,9)");
    EXPECT_EQ(editor.row(0).name, "号码组01,05,09的命中个数");
    EXPECT_EQ(editor.row(0).values, (std::vector<int32_t>{1, 2}));
    finishchspack(*page, false, editor, packed, false);
    EXPECT_EQ(s.selfcond_count, 1);
    EXPECT_EQ(s.selfzb_count, 2);

    // No room for the group: nothing is packed.
    s.selfzb_count = selfzb_rows;
    EXPECT_FALSE(packchsrows(*page, false, editor, nullptr, packed));
    EXPECT_EQ(s.selfcond_count, 1);
}

TEST_F(ChSet, NotepadCommandsWorkOnTheLines)
{
    std::vector<tselfcond_item> rows;
    int32_t count = 0;
    std::string error;
    ASSERT_TRUE(jsbrows({"02 04-06=0 1 容错", "  ", "1-5:0"}, rows, count, error));
    ASSERT_EQ(count, 2);
    EXPECT_EQ(numbers(rows[1]), (std::vector<std::string>{"2", "4", "5", "6"}));
    EXPECT_EQ(rows[1].hits, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(rows[1].tolerance, 1);
    EXPECT_EQ(numbers(rows[2]), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    jsbwriteback(s, std::move(rows), count);
    EXPECT_EQ(s.selfcond_count, 2);
    EXPECT_EQ(jsblines(s), (std::vector<std::string>{"02 04 05 06=0 1 容错", "01 02 03 04 05=0"}));

    EXPECT_FALSE(jsbrows({"1=1", "", "1 2 3"}, rows, count, error));
    EXPECT_EQ(error, "第2行没有=或:作为分隔符");
    EXPECT_FALSE(jsbrows(std::vector<std::string>(1001, "1=1"), rows, count, error));
    ASSERT_TRUE(jsbrows({}, rows, count, error));
    EXPECT_EQ(count, 0);

    std::vector<std::string> lines = {"01 02=1 2", "03=1 容错"};
    ASSERT_TRUE(jsbswap(lines, error));
    EXPECT_EQ(lines, (std::vector<std::string>{"1 2=01 02", "1 容错=03"}));
    lines = {"01 02 = 1", "x", "3=2"};
    EXPECT_FALSE(jsbswap(lines, error));
    EXPECT_EQ(error, "第2行没有=或:作为分隔符");
    EXPECT_EQ(lines[0], "1=01 02");

    lines = {"01 05=1 容错", "02=3", "7"};
    jsbunify(lines, "3");
    EXPECT_EQ(lines, (std::vector<std::string>{"01 05=3", "02=3", "7=3"}));
    lines = {"01=1", "02=2 容错"};
    jsbtolerance(lines, true);
    EXPECT_EQ(lines, (std::vector<std::string>{"01=1 容错", "02=2 容错"}));
    jsbtolerance(lines, false);
    EXPECT_EQ(lines, (std::vector<std::string>{"01=1", "02=2"}));
}

} // namespace
