// The back-tests: the grid of each tab, verdicts, summaries, lists in their three orders,
// accuracies, failed formulas, and the working set left as it was.
#include "schemes_testing.h"
#include "u_quitflag.h"
#include "u_tdshfx.h"

namespace {

class tdshfxtest : public schemetest {
protected:
    std::unique_ptr<ttdsh> t;

    void SetUp() override { setkind(1, true, 3, 0); }

    ttdsh& store()
    {
        if (!t)
            t = std::make_unique<ttdsh>(pub);
        return *t;
    }
    // Scheme 1 of the tab: these lines, then the back-test from startqh.
    tfxgrid run(ttdshtab tab, const std::vector<std::string>& formulas, int32_t startqh, int32_t mode = 0)
    {
        for (std::size_t i = 0; i < formulas.size(); ++i)
            store().fa(tab).line(1, static_cast<int32_t>(i + 1)) = formulas[i];
        tfxparams p;
        p.n = static_cast<int32_t>(formulas.size());
        p.startqh = startqh;
        p.mode = mode;
        return tdshfx(store(), tab, p);
    }
    static std::vector<std::string> row(const tfxgrid& g, int32_t r)
    {
        std::vector<std::string> cells;
        for (int32_t c = 0; c < g.colcount; ++c)
            cells.push_back(g.cell(c, r));
        return cells;
    }
};

class killtest : public tdshfxtest {
protected:
    void SetUp() override
    {
        tdshfxtest::SetUp();
        setdraws({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 5, 9}, {6, 8, 10}, {2, 3, 9}, {1, 5, 7}, {4, 6, 8}}, 1);
        pub.workdm.setrecno(3);
    }
};

TEST_F(killtest, MainNumberKillGrid)
{
    const tfxgrid g = run(ttdshtab::hmsh, {"3", "z_num1", "7"}, 5);
    ASSERT_EQ(g.rowcount, 8);
    ASSERT_EQ(g.colcount, 11);
    EXPECT_EQ(row(g, 0), (std::vector<std::string>{"序号", "期号", "开奖号", "公式1", "公式2", "公式3", "杀号列表",
                                                   "杀错的公式个数", "杀错的公式序号", "杀错的号码个数", "杀错的号码"}));
    EXPECT_EQ(row(g, 6), row(g, 0));
    EXPECT_EQ(row(g, 1), (std::vector<std::string>{"1", "5", "06 08 10 ", "03    正确", "06", "07    正确", " 03 06 07",
                                                   "1", "2,", "1", "06,"}));
    EXPECT_EQ(row(g, 2), (std::vector<std::string>{"2", "6", "02 03 09 ", "03", "02", "07    正确", " 02 03 07", "2",
                                                   "1,2,", "2", "02,03,"}));
    EXPECT_EQ(row(g, 5), (std::vector<std::string>{"", "预测期", "", "03", "00", "07", " 03 07", "", "", "", ""}));
    EXPECT_EQ(row(g, 7), (std::vector<std::string>{"", "正确率(%)", "", "75", "0", "75", "", "", "", "", ""}));
    EXPECT_EQ(g.selcol, 2);
    EXPECT_EQ(g.selrow, 7);
    EXPECT_TRUE(g.message.empty());
    EXPECT_TRUE(g.filled);
    // The forecast row is gone and the cursor back.
    EXPECT_EQ(pub.workdm.recordcount(), 8);
    EXPECT_EQ(pub.workdm.recno(), 3);
}

TEST_F(killtest, TheSessionsEndStopsTheRunAtTheNextDrawAndShowsNothing)
{
    std::vector<int32_t> steps;
    store().fa(ttdshtab::hmsh).line(1, 1) = "3";
    tfxparams p;
    p.startqh = 2;
    p.progress = [&steps](int32_t done) {
        steps.push_back(done);
        if (done == 2)
            requestquit();
    };
    EXPECT_THROW((void)tdshfx(store(), ttdshtab::hmsh, p), equit) << "no grid of a stopped run to show";
    clearquitrequest();
    EXPECT_EQ(steps, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(pub.workdm.recordcount(), 8) << "the forecast row is gone";
    EXPECT_EQ(pub.workdm.recno(), 3);
}

TEST_F(killtest, AllRightRowsAndAStaleForecastRow)
{
    adddraw(pub.workdm, qh_predict, {});
    pub.workdm.setrecno(2);
    const tfxgrid g = run(ttdshtab::hmsh, {"0", "0"}, 8);
    ASSERT_EQ(g.rowcount, 5) << "D = 1";
    EXPECT_EQ(row(g, 1), (std::vector<std::string>{"1", "8", "04 06 08 ", "00    正确", "00    正确", "", "0", "", "0",
                                                   ""}));
    EXPECT_EQ(g.cell(3, 4), "100");
    EXPECT_EQ(pub.workdm.recordcount(), 8) << "the stale forecast row went with the run's own";
    EXPECT_EQ(pub.workdm.recno(), 2);
}

TEST_F(killtest, ListOrdersOfTheForecastRow)
{
    const std::vector<std::string> f = {"5", "9", "5", "2", "9", "5"};
    EXPECT_EQ(run(ttdshtab::hmsh, f, 7, 0).cell(9, 3), " 02 05 09");
    EXPECT_EQ(run(ttdshtab::hmsh, f, 7, 1).cell(9, 3), "02 09 05 ");
    EXPECT_EQ(run(ttdshtab::hmsh, f, 7, 2).cell(9, 3), "05 09 02 ");
}

TEST_F(killtest, FailedFormulasCountAsOneAndTheLastIsReported)
{
    tfxgrid g = run(ttdshtab::hmsh, {"4", "", "z_num2"}, 7);
    EXPECT_EQ(g.cell(4, 1), "01") << "1 was drawn";
    EXPECT_EQ(g.cell(4, 2), "01    正确");
    EXPECT_EQ(g.message, "第2条公式有误：") << "an empty line has no cause to name";
    // The message names the last formula that failed with its own cause, also when an
    // earlier formula failed for another reason.
    for (const auto& [formulas, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"[q]()", "z_num1+"}, "第2条公式有误：无法识别公式“z_num1+”"},
             {{"[q]()", "(z_num1"}, "第2条公式有误：\"(\"与\")\"不匹配"},
             {{"z_num1+", "[q]()"}, "第2条公式有误：\"(\"后应接数据或指标"},
             {{"", "4"}, "第1条公式有误："},
             {{"[q]()", ""}, "第2条公式有误："},
             {{"[q]()", "   "}, "第2条公式有误："}})
        EXPECT_EQ(run(ttdshtab::hmsh, formulas, 7).message, message) << formulas.front();
    // "[q]" lines go to the older evaluator, read left to right; its failure text is kept.
    g = run(ttdshtab::hmsh, {"[q]1+2*3", "1+2*3", "[q]()"}, 7);
    EXPECT_EQ(g.cell(3, 1), "09    正确");
    EXPECT_EQ(g.cell(4, 1), "07");
    EXPECT_EQ(g.cell(5, 1), "01");
    EXPECT_EQ(g.message, "第3条公式有误：\"(\"后应接数据或指标");
    // Only a leading "[q]" is the prefix.
    g = run(ttdshtab::hmsh, {"1+[q]2"}, 7);
    EXPECT_EQ(g.message, "第1条公式有误：无法识别公式“1+[q]2”");
    EXPECT_EQ(pub.workdm.recordcount(), 8);
}

TEST_F(killtest, ValuesWithoutASlotAreSkippedButShown)
{
    const tfxgrid g = run(ttdshtab::hmsh, {"123", "z_num1-9", "5"}, 8);
    EXPECT_EQ(g.cell(3, 1), "123    正确");
    EXPECT_EQ(g.cell(4, 1), "-5    正确");
    EXPECT_EQ(g.cell(6, 1), " 05");
    EXPECT_EQ(run(ttdshtab::hmsh, {"1000", "5"}, 8, 1).cell(5, 1), "05 ");
}

TEST_F(killtest, AStartIssueThatIsNoDrawStopsTheRun)
{
    const tfxgrid g = run(ttdshtab::hmsh, {"3"}, 99);
    EXPECT_EQ(g.rowcount, 0);
    EXPECT_EQ(g.message, "起始期号99不存在");
    EXPECT_EQ(pub.workdm.recordcount(), 8);
    EXPECT_EQ(pub.workdm.recno(), 3);
}

TEST_F(killtest, FixGridCountsWhatWasRight)
{
    const tfxgrid g = run(ttdshtab::hmtd, {"5", "z_num1+1"}, 6);
    ASSERT_EQ(g.colcount, 10);
    EXPECT_EQ(row(g, 0)[7], "胆对的公式序号");
    // d6 02 03 09: 5 missed, z_num1+1 = 3 hit.
    EXPECT_EQ(row(g, 1), (std::vector<std::string>{"1", "6", "02 03 09 ", "05", "03    正确", " 03 05", "1", "2,", "1",
                                                   "03,"}));
    // d7 01 05 07: 5 hit, 2 missed.
    EXPECT_EQ(row(g, 2)[6], "1");
    EXPECT_EQ(row(g, 2)[7], "1,");
    EXPECT_EQ(row(g, 2)[9], "05,");
    EXPECT_EQ(row(g, 3)[6], "0") << "the summary is always written";
    EXPECT_EQ(row(g, 3)[7], "");
    EXPECT_EQ(g.message, "");
}

TEST_F(killtest, TailKillAndSpecialNumberTabs)
{
    tfxgrid g = run(ttdshtab::hmsw, {"0", "9"}, 8);
    EXPECT_EQ(row(g, 1), (std::vector<std::string>{"1", "8", "4 6 8 ", "0    正确", "9    正确", " 0 9", "0", "", "0",
                                                   ""}));
    g = run(ttdshtab::hmsw, {"6", "9"}, 7);
    EXPECT_EQ(row(g, 2), (std::vector<std::string>{"2", "8", "4 6 8 ", "6", "9    正确", " 6 9", "1", "1 ", "1", "6 "}));

    setkind(1, true, 2, 2);
    setdraws({{1, 2, 3, 4}, {5, 6, 7, 8}}, 1);
    g = run(ttdshtab::lmsh, {"3", "8"}, 1);
    ASSERT_EQ(g.colcount, 8);
    EXPECT_EQ(row(g, 1), (std::vector<std::string>{"1", "1", "03 04 ", "03", "08    正确", " 03 08", "1", "1 "}));
    g = run(ttdshtab::fqtd, {"3", "8"}, 1);
    EXPECT_EQ(row(g, 2), (std::vector<std::string>{"2", "2", "07 08 ", "03", "08    正确", " 03 08", "1", "02 ", "1",
                                                   "08 "}));
    EXPECT_EQ(g.cell(5, 4), "提胆列表");
    EXPECT_EQ(g.cell(1, 5), "正确率");
    EXPECT_EQ(g.cell(3, 5), "50");
    EXPECT_EQ(g.selcol, 1);
}

// Column 2 is as wide as its tab's table gives: 副区定胆 as 不定位定胆 (six numbers + 20),
// only 蓝码杀号 as its own " 01 02 03 04 06 ".
TEST_F(killtest, ColumnTwoIsAsWideAsItsTabsRowOfTheTable)
{
    setkind(1, true, 2, 2);
    setdraws({{1, 2, 3, 4}, {5, 6, 7, 8}}, 1);
    const struct {
        ttdshtab tab;
        const char* sample;
        int32_t extra;
    } cases[] = {
        {ttdshtab::hmsh, "01 02 03 04 05 06", 20}, {ttdshtab::lmsh, " 01 02 03 04 06 ", 0},
        {ttdshtab::hmtd, "01 02 03 04 05 06", 20}, {ttdshtab::fqtd, "01 02 03 04 05 06", 20},
        {ttdshtab::hmsw, "01 02 03 04 05 06", 20},
    };
    for (const auto& c : cases) {
        const tfxgrid g = run(c.tab, {"3", "8"}, 1);
        SCOPED_TRACE(int(c.tab));
        EXPECT_EQ(g.widths[2].sample, c.sample);
        EXPECT_EQ(g.widths[2].extra, c.extra);
    }
}

class digittest : public tdshfxtest {
protected:
    void SetUp() override { setkind(5, false, 3, 0); }
};

TEST_F(digittest, BigBaseGroupThree)
{
    setdraws({{1, 0, 1}, {2, 3, 4}, {5, 5, 5}, {1, 1, 3}}, 1);
    store().ddtjstyle = 2;
    const tfxgrid g = run(ttdshtab::ddtj, {"10"}, 1);
    ASSERT_EQ(g.colcount, 5);
    EXPECT_EQ(row(g, 1), (std::vector<std::string>{"1", "1", "101", "是", "011    正确"}));
    EXPECT_EQ(row(g, 2), (std::vector<std::string>{"2", "2", "234", "组六除外", "011"}));
    EXPECT_EQ(row(g, 3)[3], "豹子号除外");
    EXPECT_EQ(row(g, 4)[3], "否");
    EXPECT_EQ(row(g, 5), (std::vector<std::string>{"", "预测期", "", "", "011"}));
    EXPECT_EQ(row(g, 6), (std::vector<std::string>{"序号", "期号", "开奖号", "是否中奖", "组三公式1"}));
    EXPECT_EQ(g.cell(4, 0), "公式1");
    EXPECT_EQ(g.cell(4, 7), "25");
}

TEST_F(digittest, BigBaseGroupSixAndSingle)
{
    setdraws({{2, 1, 0}, {1, 1, 2}, {0, 5, 7}}, 1);
    store().ddtjstyle = 1;
    tfxgrid g = run(ttdshtab::ddtj, {"1", "121"}, 1);
    EXPECT_EQ(g.cell(4, 1), "012    正确");
    EXPECT_EQ(g.cell(5, 1), "121") << "no entry: shown, never right";
    EXPECT_EQ(g.cell(3, 2), "组三除外");
    EXPECT_EQ(g.message, "");
    store().ddtjstyle = 0;
    g = run(ttdshtab::ddtj, {"57", "ref(z_num1,1)"}, 3);
    EXPECT_EQ(row(g, 1), (std::vector<std::string>{"1", "3", "057", "是", "057    正确", "001"}));
}

TEST_F(digittest, ShapeKillNamesItsStates)
{
    setdraws({{1, 2, 3}, {4, 3, 8}}, 1);
    store().xtjschoice = 17; // 组选大中小
    const tfxgrid g = run(ttdshtab::xtjs, {"3", "4"}, 2);
    ASSERT_EQ(g.colcount, 9);
    EXPECT_EQ(row(g, 0), (std::vector<std::string>{"序号", "期号", "", "组选大中小", "公式1", "公式2", "杀号列表",
                                                   "杀错的公式个数", "杀错的公式序号"}));
    EXPECT_EQ(row(g, 1), (std::vector<std::string>{"1", "2", "", "一大两中", "一大两中", "一大一中一小    正确",
                                                   " 一大两中 一大一中一小", "1", "1,"}));
    EXPECT_EQ(g.cell(2, 3), "开奖号");
    EXPECT_EQ(row(g, 4), (std::vector<std::string>{"", "正确率(%)", "", "", "0", "100", "", "", ""}));
    EXPECT_EQ(run(ttdshtab::xtjs, {"4", "3", "3"}, 2, 2).cell(7, 2), "一大两中 一大一中一小 ");
}

TEST_F(digittest, ShapeKillOnACommonIndicator)
{
    setdraws({{1, 2, 3}, {4, 3, 8}}, 1);
    store().xtjschoice = xtjs_zbchoice;
    store().xtjszb = "个位    z_num3";
    tfxgrid g = run(ttdshtab::xtjs, {"8", "30"}, 1);
    EXPECT_EQ(g.cell(3, 0), "个位");
    EXPECT_EQ(row(g, 2), (std::vector<std::string>{"2", "2", "", "8", "8", "30    正确", " 8", "1", "1,"}));
    store().xtjszb = "坏的    z_num3+(";
    g = run(ttdshtab::xtjs, {"8"}, 1);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"指标有误"});
    EXPECT_FALSE(g.filled);
    EXPECT_EQ(pub.workdm.recordcount(), 2);
}

// A common indicator's range is over the draws, before the forecast row exists: sums 6..24
// leave a kill value 3 out of every list, and the list column is sized for 19 values.
TEST_F(digittest, ACommonIndicatorsRangeLeavesTheForecastRowOut)
{
    setdraws({{1, 2, 3}, {9, 8, 7}, {4, 4, 5}}, 1);
    store().xtjschoice = xtjs_zbchoice;
    store().xtjszb = "和值    z_hz";
    const tfxgrid g = run(ttdshtab::xtjs, {"3", "13"}, 1);
    ASSERT_EQ(g.colcount, 9);
    for (int32_t r = 1; r <= 4; ++r)
        EXPECT_EQ(g.cell(6, r), " 13") << r;
    EXPECT_EQ(g.cell(1, 4), "预测期");
    std::string list;
    for (int v = 6; v <= 24; ++v)
        list += "奇奇奇";
    EXPECT_EQ(g.widths[6].sample, list);
    EXPECT_EQ(g.widths[6].extra, 6);
    EXPECT_EQ(g.widths[8].sample, list);
    EXPECT_EQ(g.widths[8].extra, 26);
    EXPECT_EQ(pub.workdm.recordcount(), 3);
}

// The summary columns of the two tabs with N + 7 columns: N + 5 "杀错的公式个数" + 20, and
// 自定义杀's N + 6 that width alone (形态's is the list's + 20).
TEST_F(digittest, SummaryColumnsTakeTheWidthsOfTheKillTabs)
{
    setdraws({{1, 2, 3}, {4, 3, 8}}, 1);
    store().selfsh_zbcode = "z_num1";
    store().xtjschoice = 17;
    const tfxgrid self = run(ttdshtab::selfsh, {"4", "5"}, 1);
    const tfxgrid shape = run(ttdshtab::xtjs, {"3", "4"}, 1);
    for (const tfxgrid* g : {&self, &shape}) {
        EXPECT_EQ(g->widths[7].sample, "杀错的公式个数");
        EXPECT_EQ(g->widths[7].extra, 20);
    }
    EXPECT_EQ(self.widths[8].sample, "杀错的公式个数");
    EXPECT_EQ(self.widths[8].extra, 0);
    EXPECT_EQ(shape.widths[8].extra, 26);
}

TEST_F(digittest, CustomKillAgainstItsIndicator)
{
    setkind(5, false, 3, 1);
    setdraws({{1, 2, 3, 4}, {4, 3, 8, 9}}, 1);
    store().selfsh_zbcode = "z_num1";
    tfxgrid g = run(ttdshtab::selfsh, {"4", "", "[q]()"}, 1);
    ASSERT_EQ(g.colcount, 10);
    EXPECT_EQ(g.cell(3, 0), "指标z_num1");
    EXPECT_EQ(g.cell(7, 0), "杀z_num1列表");
    EXPECT_EQ(row(g, 2), (std::vector<std::string>{"2", "2", "04 03 08-09 ", "4", "4", "    正确", "1    正确",
                                                   "  1   4 ", "1", "1 "}));
    EXPECT_EQ(g.message, "第3条公式有误：\"(\"后应接数据或指标");
    store().selfsh_zbcode = "z_num1+(";
    g = run(ttdshtab::selfsh, {"4"}, 1);
    EXPECT_EQ(g.message, "公式有误");
    EXPECT_EQ(pub.workdm.recordcount(), 2);
}

TEST_F(digittest, AFormulaCountOutsideTheSchemeIsRefused)
{
    setdraws({{1, 2, 3}}, 1);
    tfxparams p;
    p.startqh = 1;
    p.n = 61;
    EXPECT_EQ(tdshfx(store(), ttdshtab::hmsh, p).message, "公式个数有误");
    p.n = -1;
    EXPECT_EQ(tdshfx(store(), ttdshtab::hmsh, p).message, "公式个数有误");
    // No formulas (an imported empty set): the draws and the forecast row, no formula column.
    p.n = 0;
    const tfxgrid none = tdshfx(store(), ttdshtab::hmsh, p);
    EXPECT_EQ(none.message, "");
    EXPECT_EQ(none.rowcount, 5);
    EXPECT_EQ(none.colcount, 8);
    EXPECT_EQ(none.cell(1, 2), "预测期");
    p.n = 1000;
    store().fa_ddtj.line(1, 1000) = "1";
    EXPECT_EQ(tdshfx(store(), ttdshtab::ddtj, p).message, "第999条公式有误!") << "lines 1..999 are empty";
}

} // namespace
