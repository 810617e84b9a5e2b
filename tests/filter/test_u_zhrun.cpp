#include "u_errors.h"
#include "zhpage_testing.h"

#include <filesystem>
#include <functional>

namespace {

using FilterRun = tzhpagetest;

const std::vector<std::vector<int32_t>> sixdraws = {{1, 2, 3}, {4, 5, 6}, {1, 5, 9}, {2, 6, 10}, {3, 7, 8}, {2, 4, 8}};

TEST_F(FilterRun, FiltersTheCandidatesAndShowsTheCountAndTime)
{
    page_(1, 10, 3, true, sixdraws);
    selfzb("z_hz", {6, 7});
    page->b_filterclick(false);
    EXPECT_EQ(result(), (std::vector<std::string>{"01 02 03", "01 02 04"}));
    EXPECT_TRUE(labelsays(page->l_zhgl_tzresult, 2)) << page->l_zhgl_tzresult;
    EXPECT_EQ(notes.waits, (std::vector<std::string>{"正在过滤中，请稍候...", ""}));
    EXPECT_EQ(notes.sounds, std::vector<std::string>{s.path("sound/chimes.wav")});
    EXPECT_EQ(page->resultvalid, 1);
    EXPECT_TRUE(page->b_contfilter);
    EXPECT_EQ(page->l_zh_pageinfo, "第1页/ 1页");
    EXPECT_FALSE(page->conds);
    EXPECT_TRUE(restorepoint(0));
}

// The restore point is written while the page goes on; one that cannot be written is told
// all the same, and the next run's waits for it.
TEST_F(FilterRun, ARestorePointThatCannotBeWrittenIsTold)
{
    page_(1, 10, 3, true, sixdraws);
    selfzb("z_hz", {6, 7});
    std::filesystem::create_directory(dir.file(restorepointname(0)));
    const std::string failed =
        "文件“" + s.exepath + restorepointname(0) + "”未能保存：不是普通文件（是文件夹、管道或设备）。";
    page->b_filterclick(false);
    EXPECT_EQ(result(), (std::vector<std::string>{"01 02 03", "01 02 04"}));
    page->b_contfilterclick();
    EXPECT_EQ(shown(failed), 1);
    EXPECT_TRUE(restorepoint(1));
    EXPECT_EQ(shown(failed), 1);
}

TEST_F(FilterRun, ConditionsThatDoNotCompileChangeNothing)
{
    page_(1, 10, 3, true, sixdraws);
    selfzb("z_hz", {6});
    page->b_filterclick(false);
    ASSERT_EQ(s.zh_result_count, 1);
    page->resultprized = 1;

    selfzb("z_hz(", {1});
    page->b_filterclick(false);
    EXPECT_EQ(notes.messages.back(), "第2条自定义指标有误,请修正好");
    s.selfzb_count = 1;
    page->advsel[0] = true; // 数据类型, no formula set
    page->b_filterclick(false);
    EXPECT_EQ(notes.messages.back(), "第1个高级条件<数据类型>条件设置有误或者条件为空,请修正好再过滤！");

    EXPECT_EQ(result(), std::vector<std::string>{"01 02 03"});
    EXPECT_EQ(page->resultprized, 1);
    EXPECT_EQ(notes.waits.size(), 2u); // of the first run only
    EXPECT_EQ(page->restorering.newest, 0);
    EXPECT_FALSE(restorepoint(1));
    EXPECT_FALSE(page->conds);
}

TEST_F(FilterRun, AForecastRowIsRemovedAndTheRunStops)
{
    page_(1, 10, 3, true, sixdraws);
    page->b_filterclick(false);
    const std::vector<std::string> before = result();
    adddraw(s.workdm, qh_predict, {1, 2, 3});
    page->b_filterclick(false);
    EXPECT_EQ(notes.messages.back(),
              "在过滤前，如果预测区存在，必须先清除预测区，否则条件设置可能存在错误。预测区已清除，请你重新设置条件。");
    EXPECT_EQ(s.workdm.recordcount(), 6);
    EXPECT_EQ(views.told, 1);
    EXPECT_EQ(result(), before);
    EXPECT_FALSE(page->conds);
    // 清除预测区 without a forecast row tells nobody.
    page->n_clearpredictclick();
    EXPECT_EQ(views.told, 1);
}

TEST_F(FilterRun, TheBackTestSeesOnlyTheDrawsBeforeItsIssue)
{
    page_(1, 6, 3, true, {{1, 2, 3}, {4, 5, 6}, {1, 3, 5}});
    page->cb_nothistory = true;
    const auto run = [&](const std::string& issue) {
        page->cb_glqh = issue;
        page->b_filterclick(false);
        EXPECT_EQ(s.workdm.recordcount(), 3);
        EXPECT_EQ(s.workdm.record(3).fields[0], 2024003);
        EXPECT_EQ(s.workdm.record(2).fields[2], 5);
        return s.zh_result_count;
    };
    EXPECT_EQ(run("未开奖期"), 20 - 3);
    EXPECT_EQ(run("2024001"), 20); // no draw before the first
    EXPECT_EQ(run("2024002"), 20 - 1);
    EXPECT_EQ(run("2024009"), 20 - 3); // an issue not drawn moves nothing
    EXPECT_EQ(s.holddm.recordcount(), 0);
}

// Every way out of a started run puts back what the normal end puts back.
TEST_F(FilterRun, EveryErrorLeavesTheDrawsTheListAndTheStateAsBefore)
{
    struct tcase {
        const char* what;
        std::function<void(tzhpagetest&, tzhpage&)> setup;
        const char* says;    // the message begins so
        int32_t removed = 0; // draws the command removes for good
    };
    const tcase cases[] = {
        {"range box", [](tzhpagetest&, tzhpage& p) { p.combo_rcnum_to = "三"; }, "'三' 不是有效的整数值"},
        {"back-test issue", [](tzhpagetest&, tzhpage& p) { p.cb_glqh = "2024x"; }, "'2024x' 不是有效的整数值"},
        {"evaluation", [](tzhpagetest& t, tzhpage&) { t.selfzbrow("100/(z_num1-3)", {}); }, ""},
        {"evaluation in 任选三",
         [](tzhpagetest& t, tzhpage& p) {
             t.rxplayway();
             p.rb_rx = 3;
             t.regularrow("除法", "100/(z_num1-3)", {1});
         },
         ""},
        {"capacity", [](tzhpagetest& t, tzhpage&) { t.widekind(); }, "投注结果超过1000000注，请增加过滤条件后再过滤。"},
        {"forecast row", [](tzhpagetest& t, tzhpage&) { adddraw(t.state().workdm, qh_predict, {1, 2, 3}); },
         "在过滤前，如果预测区存在", 1},
        // Candidates the generator cannot enumerate: the reason, not an empty result.
        {"ordered six places",
         [](tzhpagetest& t, tzhpage&) {
             t.state().curdatainfo().b_permstyle = 0;
             t.state().zcount = 6;
         },
         "开奖号码按实际顺序排列（单选排列方式）时，超强组号只能生成1到5个位置的组号，当前玩法有6个位置"},
    };
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.what);
        page_(1, 10, 3, true, sixdraws);
        page->b_filterclick(false);
        const std::vector<std::string> before = result();
        notes.waits.clear();
        notes.messages.clear();
        page->cb_glqh = "2024003";
        c.setup(*this, *page);
        const int32_t zcount = s.zcount, count = s.workdm.recordcount() - c.removed;
        s.workdm.setrecno(2);
        page->b_filterclick(false);
        ASSERT_EQ(notes.messages.size(), 1u);
        EXPECT_EQ(notes.messages[0].rfind(c.says, 0), 0u) << notes.messages[0];
        EXPECT_EQ(s.zcount, zcount);
        EXPECT_EQ(s.workdm.recordcount(), count);
        EXPECT_EQ(s.workdm.recno(), 2);
        EXPECT_EQ(s.workdm.record(6).fields[0], 2024006);
        EXPECT_TRUE(notes.waits.empty() || notes.waits.back().empty());
        EXPECT_FALSE(page->conds);
        s.zcount = 3;
        EXPECT_EQ(result(), before);
        EXPECT_EQ(page->restorering.newest, 0);
    }
}

TEST_F(FilterRun, ATickedCommonIndicatorWithoutValuesIsReportedOnceAndIgnored)
{
    page_(1, 10, 3, true, sixdraws);
    page->tloadzbinfo_count = 3;
    const char* names[] = {"奇数个数", "跨度", "和值"};
    const char* codes[] = {"z_jsgs", "z_kd", "z_hz"};
    for (int i = 0; i < 3; ++i) {
        page->tloadzbinfo[i].name = names[i];
        page->tloadzbinfo[i].code = codes[i];
    }
    page->tloadzbinfo[1].selected = 1;
    page->tloadzbinfo[1].values = {2};
    page->tloadzbinfo[2].selected = 1;
    page->b_filterclick(false);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"第3个指标(和值)选中后，尚未取值,过滤时将被忽略"});
    EXPECT_EQ(s.zh_result_count, 8); // spans of 2: 01 02 03 .. 08 09 10
    EXPECT_TRUE(labelsays(page->l_zhgl_tzresult, 8)) << page->l_zhgl_tzresult;
}

TEST_F(FilterRun, ContinueFilterKeepsTheOrder)
{
    page_(1, 6, 3, true, sixdraws);
    page->b_filterclick(false);
    ASSERT_EQ(s.zh_result_count, 20);
    const std::vector<std::string> all = result();
    page->b_contfilterclick();
    EXPECT_EQ(result(), all);
    hitrow(false, {4, 5, 6}, {0, 1, 2}); // rejects 04 05 06 only
    page->b_contfilterclick();
    EXPECT_EQ(result(), std::vector<std::string>(all.begin(), all.end() - 1));
    EXPECT_TRUE(labelsays(page->l_zhgl_tzresult, 19));
    EXPECT_EQ(page->restorering.newest, 2);
    EXPECT_EQ(s.workdm.recordcount(), 6);
}

TEST_F(FilterRun, AnyPickGroupsTakeThePickedSize)
{
    page_(1, 8, 5, true, {{1, 2, 3, 4, 5}});
    rxplayway();
    page->rb_rx = 3;
    selfzbrow("z_hz", {6});
    page->b_filterclick(false);
    EXPECT_EQ(notes.messages.back(), "在除任选五之外的其他任选玩法中，不支持自定义指标条件。过滤时，系统将自动清除所有的自定义指标条件!");
    EXPECT_EQ(s.selfzb_count, 0);
    EXPECT_EQ(s.zh_result_count, 56); // C(8,3), groups of three
    EXPECT_EQ(s.zh_result->row(56)[2], 8);
    EXPECT_EQ(s.zh_result->row(56)[3], 0);
    EXPECT_EQ(s.zcount, 5);
    page->b_contfilterclick();
    EXPECT_EQ(notes.messages.back(), "任选玩法中只有任选五才能使用继续过滤功能！");
    EXPECT_EQ(s.zh_result_count, 56);
}

TEST_F(FilterRun, RandomPicksWriteARestorePointToo)
{
    page_(1, 10, 3, true, sixdraws);
    page->rb_jxzh = true;
    page->me_jxzh = "5";
    page->b_filterclick(false);
    EXPECT_EQ(s.zh_result_count, 5);
    EXPECT_TRUE(restorepoint(0));
    selfzb("z_hz", {6, 7});
    page->b_filterclick(true); // 过滤后机选: both accepted groups, shuffled
    EXPECT_EQ(s.zh_result_count, 2);
}

} // namespace
