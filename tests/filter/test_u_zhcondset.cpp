// The main-zone conditions as one set: the text of 显示条件 and 条件对错, the fixed files and
// restore points, and 批量过滤 over several condition files.
#include "u_files.h"
#include "u_zhcondset.h"
#include "zhpage_testing.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

class ZhCondSet : public tzhpagetest {
protected:
    // Sets of three of 1..11 over a few draws; the numbers lo..hi selectable.
    void open(int32_t lo = 1, int32_t hi = 11)
    {
        page_(1, 11, 3, true, {{1, 4, 9}, {5, 6, 10}, {2, 3, 11}});
        std::vector<bool> on(12, false);
        for (int32_t n = lo; n <= hi; ++n)
            on[static_cast<std::size_t>(n)] = true;
        page->setnumflags(false, on);
    }
    void dm(int32_t n)
    {
        std::vector<bool> on(12, false);
        on[static_cast<std::size_t>(n)] = true;
        page->setnumflags(true, on);
    }
    std::vector<std::string> showcond() const
    {
        return *readtextlines(dir.file("database/showcond.txt"));
    }
    // 和值 10 11 容错 and the 出号设置 row {1, 2} count 1 of the examples.
    void examplerows()
    {
        tselfzbnode row;
        row.name = "和值";
        row.code = "z_hz";
        row.values = {10, 11};
        row.tolerance = 1;
        ASSERT_TRUE(appendcondrow(s.selfzb_list, s.selfzb_count, row, notes));
        hitrow(false, {1, 2}, {1});
    }
};

TEST_F(ZhCondSet, TheSetIsWrittenAsTextAndOpened)
{
    open(1, 5);
    dm(3);
    page->cb_notequaldist = true;
    examplerows();
    n11click(*page);
    EXPECT_EQ(showcond(), (std::vector<std::string>{"可选号码：1，2，3，4，5，", "胆码：3，", "", "去除等间距组合", "",
                                                    "系统指标过滤设置：", "", "自定义指标过滤设置：",
                                                    "<1>和值：10,11,（容错）", "", "出号设置：",
                                                    "<1>号码组：1，2，命中个数：1，", "", "尾号设置："}));
    ASSERT_EQ(notes.opened.size(), 1u);
    EXPECT_EQ(notes.opened[0], dir.file("database/showcond.txt"));

    // The other switches, the total tolerance and a 尾号设置 row that counts each tail once.
    page->cb_nothistory = page->cb_specnext = page->cb_rcnumlimit = true;
    page->combo_rcnum_from = "1";
    page->combo_rcnum_to = "2";
    hitrow(true, {2, 7}, {1}, false, true);
    n11click(*page);
    const std::vector<std::string> text = showcond();
    EXPECT_EQ(std::vector<std::string>(text.begin() + 3, text.begin() + 8),
              (std::vector<std::string>{"不允许和历史数据相同", "去除等间距组合", "去除特殊连号", "已设定了容错个数",
                                        "1<=总容错<=2"}));
    EXPECT_EQ(text.back(), "<1>尾号组：2，7，命中个数：1，（重复号不累加）");
}

// A row is written by its name as it stands: an empty name leaves "<k>：", not the code.
TEST_F(ZhCondSet, ARowWithoutANameIsWrittenWithoutOne)
{
    open(1, 10);
    tselfzbnode row;
    row.code = "z_hz";
    row.values = {10, 11};
    ASSERT_TRUE(appendcondrow(s.selfzb_list, s.selfzb_count, row, notes));
    n11click(*page);
    std::vector<std::string> text = showcond();
    EXPECT_NE(std::find(text.begin(), text.end(), "<1>：10,11,"), text.end());
    ASSERT_TRUE(n13click(*page, "2024003", 3));
    text = showcond();
    EXPECT_NE(std::find(text.begin(), text.end(), "错误 <1>：10,11,"), text.end());
}

TEST_F(ZhCondSet, JudgingAgainstADrawShowsTheLinesTheModeAsksFor)
{
    open(1, 10);
    dm(3);
    examplerows();
    s.workdm.setrecno(1);
    const std::vector<std::string> wrong = {"错误 可选号码：1，2，3，4，5，6，7，8，9，10，", "", "",
                                            "系统指标过滤设置：", "", "自定义指标过滤设置：",
                                            "错误 <1>和值：10,11,（容错）", "", "出号设置：", "", "尾号设置："};
    struct tcase {
        int32_t mode;
        std::vector<std::string> lines;
    };
    const tcase cases[] = {
        {3, wrong},
        {2, {"正确 胆码：3，", "", "", "系统指标过滤设置：", "", "自定义指标过滤设置：", "", "出号设置：",
             "正确 <1>号码组：1，2，命中个数：1，", "", "尾号设置："}},
    };
    for (const tcase& c : cases) {
        ASSERT_TRUE(n13click(*page, "2024003", c.mode)); // drawn 02 03 11
        EXPECT_EQ(showcond(), c.lines) << c.mode;
        EXPECT_EQ(s.workdm.recno(), 1); // the cursor is back
    }
    ASSERT_TRUE(n13click(*page, "2024003", 1));
    EXPECT_EQ(showcond().size(), 13u);

    // A formula that no longer compiles is wrong; an issue that is no draw writes nothing.
    s.selfzb_list[1].code = "nosuch(";
    ASSERT_TRUE(n13click(*page, "2024002", 3));
    EXPECT_EQ(showcond()[6], "错误 <1>和值：10,11,（容错）");
    const std::pair<const char*, const char*> refused[] = {
        {"2024009", "期号2024009不存在"}, {"abc", "'abc' 不是有效的整数值"}, {"", "'' 不是有效的整数值"}};
    for (const auto& [issue, why] : refused) {
        std::remove(dir.file("database/showcond.txt").c_str());
        notes.messages.clear();
        EXPECT_FALSE(n13click(*page, issue, 1));
        EXPECT_EQ(notes.messages, (std::vector<std::string>{why})) << issue;
        EXPECT_FALSE(fileexists(dir.file("database/showcond.txt")));
    }
}

TEST_F(ZhCondSet, NumberTestsAreJudgedOnTheDraw)
{
    page_(1, 11, 3, true, {{2, 4, 6}, {1, 2, 4}, {1, 5, 11}});
    page->cb_notequaldist = true;
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"2024001", "错误 去除等间距组合"}, {"2024002", "正确 去除等间距组合"}, {"2024003", "正确 去除等间距组合"}};
    for (const auto& [issue, line] : cases) {
        ASSERT_TRUE(n13click(*page, issue, 1));
        EXPECT_EQ(showcond()[3], line) << issue;
    }
    hitrow(true, {1, 5}, {2}, false, true);
    hitrow(true, {1, 5}, {2});
    ASSERT_TRUE(n13click(*page, "2024003", 3)); // tails 1 5 1: two distinct, three pairs
    const std::vector<std::string> text = showcond();
    EXPECT_EQ(text.back(), "错误 <2>尾号组：1，5，命中个数：2，");
    EXPECT_EQ(text[text.size() - 2], "尾号设置：");
}

// 载入上次退出前的过滤条件 and 载入常规过滤条件 speak of a first use only where nothing stands;
// a folder or pipe of that name is named as what it is, and left alone.
TEST_F(ZhCondSet, AFixedFileThatIsNoFileIsNamedAsSuch)
{
    open();
    struct tcase {
        const char* what;
        std::function<void(const std::string&)> make;
        bool firstuse;
    };
    const tcase cases[] = {
        {"nothing", [](const std::string&) {}, true},
        {"folder", [](const std::string& f) { std::filesystem::create_directories(f); }, false},
        {"pipe", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, false},
    };
    std::string folder;
    const std::string exitset = dir.file("exitset.zh"), cgset = dir.file("save/cgset.zh");
    for (const tcase& c : cases) {
        for (const std::string& f : {exitset, cgset}) {
            std::filesystem::remove_all(f);
            c.make(f);
        }
        n17click(*page);
        EXPECT_EQ(notes.messages.back(), c.firstuse ? "你是第一次使用，上次退出前的过滤条件的文件并不存在"
                                                    : "文件" + exitset + "不是普通文件，未读取，也不会改写它。")
            << c.what;
        n14click(*page, folder);
        EXPECT_EQ(notes.messages.back(),
                  c.firstuse ? "常规过滤条件的文件不存在，请先设置好常用的过滤条件，再覆盖常规过滤条件"
                             : "文件" + cgset + "不是普通文件，未读取，也不会改写它。")
            << c.what;
    }
    std::filesystem::remove_all(exitset);
    std::filesystem::remove_all(cgset);
}

TEST_F(ZhCondSet, FixedFilesAndRestorePointsBringConditionsBack)
{
    open();
    std::string folder = "elsewhere/";
    n14click(*page, folder);
    EXPECT_EQ(notes.messages.back(), "常规过滤条件的文件不存在，请先设置好常用的过滤条件，再覆盖常规过滤条件");
    EXPECT_EQ(folder, dir.file("save/"));
    hitrow(false, {1, 2}, {1});
    n15click(*page);
    page->resetzqgl();
    s.selfcond_count = 0;
    n14click(*page, folder);
    EXPECT_EQ(s.selfcond_count, 1);

    n17click(*page);
    EXPECT_EQ(notes.messages.back(), "你是第一次使用，上次退出前的过滤条件的文件并不存在");

    // Three runs, each with its own 自定义指标 values.
    for (int32_t run = 1; run <= 3; ++run) {
        s.selfzb_count = 0;
        selfzb("z_hz", {10 + run, 20});
        page->b_filterclick(false);
    }
    folder = "elsewhere/";
    n18click(*page, folder);
    EXPECT_EQ(s.selfzb_list[1].values, (std::vector<int32_t>{12, 20}));
    EXPECT_EQ(folder, dir.path());
    n18click(*page, folder);
    EXPECT_EQ(s.selfzb_list[1].values, (std::vector<int32_t>{11, 20}));
    notes.messages.clear();
    n18click(*page, folder);
    EXPECT_EQ(notes.messages, (std::vector<std::string>{"没有过滤条件可供恢复"}));
    EXPECT_EQ(s.selfzb_list[1].values, (std::vector<int32_t>{11, 20}));
}

TEST_F(ZhCondSet, BatchFilteringEqualsTheRunsOneAfterTheOther)
{
    open();
    selfzb("z_hz", {10, 11, 12, 13, 14, 15, 16});
    const std::string a = dir.file("save/a.zh");
    ASSERT_TRUE(page->savezhfile(a));
    page->resetzqgl();
    s.selfzb_count = 0;
    hitrow(false, {1, 2, 3}, {1});
    const std::string b = dir.file("save/b.zh");
    ASSERT_TRUE(page->savezhfile(b));

    // By hand: 常规过滤 with A, 继续过滤 with B.
    ASSERT_EQ(tpartload::whole, page->loadzhfile(a));
    page->b_filterclick(false);
    ASSERT_EQ(tpartload::whole, page->loadzhfile(b));
    page->b_contfilterclick();
    const std::vector<std::string> byhand = result();
    ASSERT_FALSE(byhand.empty());

    s.zh_result_count = 0;
    notes.messages.clear();
    EXPECT_TRUE(batchfilter(*page, {a, b}));
    EXPECT_EQ(result(), byhand);
    EXPECT_EQ(notes.messages.back(), "批量过滤完毕");

    // A missing first line still counts: A then filters the list already there.
    ASSERT_GE(byhand.size(), 2u);
    s.zh_result_count = 1;
    EXPECT_TRUE(batchfilter(*page, {dir.file("save/missing.zh"), a, b}));
    EXPECT_EQ(result(), std::vector<std::string>{byhand.front()});

    // C's 自定义指标 does not compile: its message, then the stop naming C.
    page->resetzqgl();
    s.selfzb_count = 0;
    selfzb("nosuch(", {1});
    const std::string c = dir.file("save/c.zh");
    ASSERT_TRUE(page->savezhfile(c));
    notes.messages.clear();
    EXPECT_FALSE(batchfilter(*page, {a, c}));
    ASSERT_GE(notes.messages.size(), 2u);
    EXPECT_EQ(notes.messages.back(), "批量过滤在" + c + "处中止");
    EXPECT_EQ(shown("批量过滤完毕"), 0);
}

} // namespace
