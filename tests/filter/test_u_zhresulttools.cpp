// The result menu's commands on the page logic: result files and texts, the forecast row,
// single-group edits, removals, conversions, the prize check and the set-operation list.
#include "u_files.h"
#include "u_workdm.h"
#include "u_zhresulttools.h"
#include "zhpage_testing.h"

namespace {

using groups = std::vector<std::vector<int32_t>>;

class ZhResult : public tzhpagetest {
protected:
    std::unique_ptr<tzhresulttools> tools;

    void open(int32_t lo, int32_t hi, int32_t k, bool sets, bool lotto = true, const groups& draws = {})
    {
        page_(lo, hi, k, sets, draws);
        s.curcp().ltorsz = lotto ? 1 : 0;
        tools = std::make_unique<tzhresulttools>(*page);
    }
    // The list: rows whole, shown from page 1.
    void list(const groups& rows)
    {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            tzh_result_item& row = s.zh_result->row(static_cast<int32_t>(r + 1));
            row = {};
            std::copy(rows[r].begin(), rows[r].end(), row.begin());
        }
        s.zh_result_count = static_cast<int32_t>(rows.size());
        page->resultpage = 1;
        page->showresultpage();
    }
    // Row r's first n numbers (n: the page's group size).
    std::vector<int32_t> group(int32_t r) const
    {
        const tzh_result_item& row = s.zh_result->row(r);
        return {row.begin(), row.begin() + page->groupsize()};
    }
    groups all() const
    {
        groups out;
        for (int32_t r = 1; r <= s.zh_result_count; ++r)
            out.push_back(group(r));
        return out;
    }
    int32_t hit(int32_t r) const { return s.zh_result->row(r)[static_cast<std::size_t>(page->groupsize())]; }
    std::vector<std::string> header() const { return page->resultheader; }
};

TEST_F(ZhResult, ResultFilesWriteAndReadBothKindsOfText)
{
    open(1, 33, 3, true);
    list({{3, 7, 11}, {1, 2, 10}});
    notes.files = {dir.file("out")};
    ASSERT_TRUE(tools->n_savezh());
    EXPECT_EQ(dir.read("out.txt"), "03 07 11\r\n01 02 10\r\n");
    EXPECT_EQ(tools->copytext(), "03 07 11\r\n01 02 10\r\n");
    EXPECT_EQ(tools->folder, dir.path()); // the next dialog starts there
    list({});
    notes.files = {dir.file("out.txt")};
    ASSERT_TRUE(tools->n_loadzh());
    EXPECT_EQ(all(), (groups{{3, 7, 11}, {1, 2, 10}}));
    EXPECT_EQ(page->l_zhgl_tzresult, "投注结果：共2注");
    EXPECT_TRUE(page->b_contfilter);

    open(0, 9, 3, false, false);
    s.cpdatainfo.i_zh_count_per_row = 4;
    list({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {0, 1, 2}, {3, 4, 5}, {6, 7, 8}});
    ASSERT_TRUE(tools->savezhresult(dir.file("digits.txt")));
    EXPECT_EQ(dir.read("digits.txt"), "123 456 789 012\r\n345 678\r\n");
    EXPECT_EQ(tools->copytext(), "123 456 789 012\r\n345 678");
    list({});
    ASSERT_TRUE(tools->loadzhresult(dir.file("digits.txt")));
    EXPECT_EQ(all().size(), 6u);
    EXPECT_EQ(group(4), (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(ZhResult, LoadingReadsEveryLineFirstAndKeepsTheGroupSize)
{
    open(1, 33, 3, true);
    dir.write("lotto.txt", "07,08;09 10\r\n");
    ASSERT_TRUE(tools->loadzhresult(dir.file("lotto.txt")));
    EXPECT_EQ(all(), (groups{{7, 8, 9, 10}}));
    for (auto step : {&tzhpage::b_zh_nextpageclick, &tzhpage::b_zh_priorpageclick}) {
        (page.get()->*step)();
        EXPECT_EQ(header(), (std::vector<std::string>{"序号", "号1", "号2", "号3", "号4"}));
    }

    dir.write("dashes.txt", "\r\n5-10-15\r\n");
    ASSERT_TRUE(tools->loadzhresult(dir.file("dashes.txt")));
    EXPECT_EQ(all(), (groups{{51, 1}}));
    EXPECT_EQ(s.zh_result->row(1)[2], 0); // bytes past a group are 0

    dir.write("bad.txt", "01 02 03\r\n01 02 03 04 05 06 07 08 09 10 11 12\r\n");
    EXPECT_FALSE(tools->loadzhresult(dir.file("bad.txt")));
    EXPECT_EQ(notes.messages.back(), "第2行的号码超过11个，组号列表未改变。");
    EXPECT_EQ(all(), (groups{{51, 1}}));

    page->n_zq_clearzhclick(); // a clear gives the size back to the kind
    EXPECT_EQ(page->groupsize(), 3);
    EXPECT_EQ(header(), (std::vector<std::string>{"序号", "号1", "号2", "号3"}));
    EXPECT_EQ(page->l_zhgl_tzresult, "投注结果：共0注");

    open(0, 9, 3, false, false);
    dir.write("digits.txt", "123 45 678 9012\r\n");
    ASSERT_TRUE(tools->loadzhresult(dir.file("digits.txt")));
    EXPECT_EQ(all(), (groups{{1, 2, 3}, {6, 7, 8}}));
    dir.write("letters.txt", "123\r\n12a\r\n");
    EXPECT_FALSE(tools->loadzhresult(dir.file("letters.txt")));
    EXPECT_EQ(notes.messages.back(), "第2行：'a' 不是有效的整数值，组号列表未改变。") << "the conversion error of the digit";
    EXPECT_EQ(s.zh_result_count, 2);
}

TEST_F(ZhResult, TheForecastRowComesFromTheSelectedGroup)
{
    open(1, 33, 3, true, true, {{1, 2, 3}, {4, 5, 6}});
    list({{3, 7, 11}, {1, 2, 10}});
    s.workdm.setrecno(1);
    tools->n5(tools->selectedgroup(-1));
    EXPECT_EQ(notes.messages.back(), "请先在上边的列表中选择一组号码");
    EXPECT_EQ(s.workdm.recordcount(), 2);

    tools->n5(tools->selectedgroup(1));
    ASSERT_EQ(s.workdm.recordcount(), 3);
    const tdraw_rec& row = s.workdm.record(3);
    EXPECT_EQ(row.fields[0], qh_predict);
    EXPECT_EQ(std::vector<int32_t>(row.fields + 1, row.fields + 6), (std::vector<int32_t>{1, 2, 10, 1, 2}));
    EXPECT_EQ(views.told, 1);
    tools->n5(1); // in place of the row there
    EXPECT_EQ(s.workdm.recordcount(), 3);
    EXPECT_EQ(s.workdm.record(3).fields[1], 3);
    EXPECT_EQ(views.told, 2);

    s.workdm.setrecno(1); // the row goes, not the draw under the cursor
    tools->n_clearpredict();
    EXPECT_EQ(s.workdm.recordcount(), 2);
    EXPECT_EQ(s.workdm.record(1).fields[1], 1);
    EXPECT_EQ(s.workdm.record(2).fields[1], 4);
    EXPECT_EQ(views.told, 3);
    tools->n_clearpredict();
    EXPECT_EQ(views.told, 3);
}

TEST_F(ZhResult, SingleGroupsAreAddedChangedAndDeleted)
{
    open(1, 33, 3, true, true, {{2, 4, 6}});
    list({{1, 2, 3}, {2, 4, 6}, {4, 5, 6}});
    ASSERT_TRUE(tools->n6("04-09-12"));
    EXPECT_EQ(group(4), (std::vector<int32_t>{4, 9, 12}));
    EXPECT_EQ(page->l_zhgl_tzresult, "投注结果：共4注");
    EXPECT_EQ(tools->xgzhtext(4), "04-09-12");

    for (const char* bad : {"4x-09-12", "04-300-12", "04--12"}) {
        EXPECT_FALSE(tools->n6(bad)) << bad;
        EXPECT_FALSE(tools->n_xgzh(4, bad)) << bad;
    }
    EXPECT_EQ(notes.messages.back(), "'' 不是有效的整数值");
    EXPECT_EQ(s.zh_result_count, 4);
    EXPECT_EQ(group(4), (std::vector<int32_t>{4, 9, 12}));
    ASSERT_TRUE(tools->n_xgzh(4, "40-50-60")); // no range check
    EXPECT_EQ(group(4), (std::vector<int32_t>{40, 50, 60}));
    EXPECT_FALSE(tools->canmodify(0));
    EXPECT_EQ(notes.messages.back(), "请先在上边的列表中选择一组需要修改的号码");

    EXPECT_TRUE(tools->n7(4));
    tools->n_zqreward("2024001"); // hits 1, 3, 2 sorted to 3, 2, 1
    EXPECT_TRUE(tools->n7(2));
    ASSERT_EQ(all(), (groups{{2, 4, 6}, {1, 2, 3}}));
    EXPECT_EQ(hit(1), 3);
    EXPECT_EQ(hit(2), 1);
    ASSERT_TRUE(tools->n_xgzh(2, "01-02-09")); // the numbers change, the hit value stays
    EXPECT_EQ(group(2), (std::vector<int32_t>{1, 2, 9}));
    EXPECT_EQ(hit(2), 1);
    EXPECT_FALSE(tools->n7(0));
    EXPECT_EQ(notes.messages.back(), "请先在上边的列表中选择一组需要删除的号码");
    EXPECT_EQ(s.zh_result_count, 2);
}

TEST_F(ZhResult, ThePrizeCheckCountsHitsAndSortsStably)
{
    open(1, 33, 3, true, true, {{5, 6, 7}, {2, 4, 6}, {8, 9, 10}});
    list({{1, 2, 3}, {7, 8, 9}, {2, 4, 6}, {3, 4, 9}, {4, 5, 6}});
    s.workdm.setrecno(3);
    tools->n_zqreward("2024002");
    EXPECT_EQ(all(), (groups{{2, 4, 6}, {4, 5, 6}, {1, 2, 3}, {3, 4, 9}, {7, 8, 9}}));
    EXPECT_EQ((std::vector<int32_t>{hit(1), hit(2), hit(3), hit(4), hit(5)}), (std::vector<int32_t>{3, 2, 1, 1, 0}));
    EXPECT_EQ(header().back(), "中奖情况");
    EXPECT_EQ(page->resultcell(4, 2), "2");
    EXPECT_EQ(s.workdm.recno(), 3);
    EXPECT_EQ(notes.waits, (std::vector<std::string>{"正在对奖中，请稍候...", ""}));

    const std::pair<const char*, const char*> refused[] = {
        {"2030001", "期号2030001不存在"}, {"abc", "'abc' 不是有效的整数值"}, {"", "'' 不是有效的整数值"}};
    for (const auto& [issue, why] : refused) {
        notes.messages.clear();
        tools->n_zqreward(issue);
        EXPECT_EQ(notes.messages, (std::vector<std::string>{why})) << issue;
        EXPECT_EQ(all(), (groups{{2, 4, 6}, {4, 5, 6}, {1, 2, 3}, {3, 4, 9}, {7, 8, 9}})) << issue;
    }
    EXPECT_EQ(hit(1), 3);
}

TEST_F(ZhResult, ConversionsBetweenOrderedGroupsAndSets)
{
    open(1, 9, 3, false);
    list({{2, 1, 3}, {3, 2, 1}, {1, 2, 4}, {1, 2, 3}, {4, 2, 1}});
    tools->n_dtoz();
    EXPECT_EQ(all(), (groups{{1, 2, 3}, {1, 2, 4}}));
    EXPECT_EQ(page->l_zhgl_tzresult, "投注结果：共2注");

    open(1, 33, 4, true);
    list({{1, 2, 3, 4}, {5, 6, 7, 8}});
    page->resultprized = 1;
    tools->n_ztod();
    ASSERT_EQ(s.zh_result_count, 48);
    EXPECT_EQ(group(7), (std::vector<int32_t>{2, 1, 3, 4}));
    EXPECT_EQ(group(19), (std::vector<int32_t>{4, 2, 3, 1}));
    EXPECT_EQ(group(25), (std::vector<int32_t>{5, 6, 7, 8}));
    EXPECT_EQ(group(48), (std::vector<int32_t>{8, 5, 6, 7}));
    EXPECT_EQ(page->resultprized, 0);

    open(0, 9, 3, false, false);
    list({{1, 1, 2}});
    tools->n_ztod();
    EXPECT_EQ(all(), (groups{{1, 1, 2}, {1, 2, 1}, {1, 1, 2}, {1, 2, 1}, {2, 1, 1}, {2, 1, 1}}));

    open(1, 33, 6, true);
    s.zh_result_count = 200000;
    tools->n_ztod();
    EXPECT_EQ(notes.messages.back(), "组转直后共有144000000注，超过1000000注，无法转换。");
    EXPECT_EQ(s.zh_result_count, 200000);
    open(1, 33, 8, false);
    list({{1, 2, 3, 4, 5, 6, 7, 8}});
    tools->n_ztod();
    EXPECT_EQ(notes.messages.back(), "组转直只能转换不超过7个号码的组号。");
    EXPECT_EQ(s.zh_result_count, 1);

    rxplayway();
    notes.messages.clear();
    tools->n_dtoz();
    tools->n_ztod();
    EXPECT_FALSE(tools->allowedinplayway());
    EXPECT_EQ(notes.messages, std::vector<std::string>(3, "任选玩法中，此功能不能用！"));
    EXPECT_EQ(s.zh_result_count, 1);
}

TEST_F(ZhResult, RemovalsByTypedGroupsAndByCompounds)
{
    open(1, 33, 3, false);
    list({{3, 7, 11}, {7, 3, 11}, {1, 2, 3}, {3, 7, 11}});
    tools->n_zq_lczh({"03-07", "03 07 11"});
    EXPECT_EQ(notes.messages.back(), "第1行号码组有误，请正确填入");
    EXPECT_EQ(s.zh_result_count, 4);
    page->resultprized = 1;
    tools->n_zq_lczh({"", "03 07 11", "x"});
    EXPECT_EQ(all(), (groups{{7, 3, 11}, {1, 2, 3}}));
    EXPECT_EQ(page->resultprized, 0);

    struct tcase {
        bool lotto;
        std::string compound;
        groups before, after;
    };
    const std::vector<tcase> cases = {
        {false, "2468", {{2, 4, 6}, {4, 6, 8}, {2, 6, 8}, {2, 4, 9}, {2, 2, 4}}, {{2, 6, 8}, {2, 4, 9}, {2, 2, 4}}},
        {false, "0123456789", {{3, 4, 5}, {3, 5, 7}, {5, 4, 3}}, {{3, 5, 7}}},
        {true, "05 12 18 23", {{5, 12, 18}, {12, 18, 23}, {5, 18, 23}}, {{5, 18, 23}}},
    };
    for (const tcase& c : cases) {
        open(0, 33, 3, false, c.lotto);
        list(c.before);
        tools->n_lcfslh({"", c.compound});
        EXPECT_EQ(all(), c.after) << c.compound;
    }
}

TEST_F(ZhResult, TextOutputAndGroupsPerRow)
{
    open(1, 33, 3, true);
    list({{3, 7, 11}});
    tools->n_printzh("-");
    EXPECT_EQ(dir.read("temppadnote.txt"), "03-07-11\r\n");
    EXPECT_EQ(notes.opened.back(), dir.file("temppadnote.txt"));
    tools->n_printzh("无");
    EXPECT_EQ(dir.read("temppadnote.txt"), "030711\r\n");

    open(0, 9, 3, false, false);
    s.cpdatainfo.i_zh_count_per_row = 2;
    list({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    tools->n_printzh("-");
    EXPECT_EQ(dir.read("temppadnote.txt"), "123 456\r\n789\r\n");
    const struct {
        const char* text;
        const char* why;
    } bad[] = {{"0", "每排注数应是不小于1的整数。"}, {" x ", "'x' 不是有效的整数值"}, {"", "'' 不是有效的整数值"}};
    for (const auto& c : bad) {
        EXPECT_FALSE(tools->n_zh_gs(c.text));
        EXPECT_EQ(notes.messages.back(), c.why) << c.text;
    }
    EXPECT_TRUE(tools->n_zh_gs(" 12 "));
    EXPECT_EQ(s.cpdatainfo.i_zh_count_per_row, 12);
}

TEST_F(ZhResult, TheSetOperationListReplacesTheResult)
{
    open(1, 33, 3, true);
    list({{1, 2, 3}});
    ASSERT_TRUE(tools->n_jqys({"01 02 03", "07 08 09"}));
    EXPECT_EQ(all(), (groups{{1, 2, 3}, {7, 8, 9}}));
    EXPECT_EQ(page->l_zhgl_tzresult, "投注结果：共2注");
    EXPECT_FALSE(tools->n_jqys({"04 05 06", "07 0x 09"}));
    EXPECT_EQ(notes.messages.back(), "第2行的'0x' 不是有效的整数值，组号列表未改变。");
    EXPECT_FALSE(tools->n_jqys({"04 05"}));
    EXPECT_EQ(notes.messages.back(), "第1行的'' 不是有效的整数值，组号列表未改变。");
    EXPECT_EQ(s.zh_result_count, 2);

    open(0, 9, 3, false, false);
    ASSERT_TRUE(tools->n_jqys({"123", "908"}));
    EXPECT_EQ(all(), (groups{{1, 2, 3}, {9, 0, 8}}));
}

} // namespace
