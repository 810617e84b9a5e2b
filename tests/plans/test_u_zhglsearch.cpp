#include "plans_testing.h"
#include "u_drawentry.h"
#include "u_text.h"
#include "u_zbcollect.h"
#include "u_zhglsearch.h"

namespace {

class plansearchtest : public plantest {
protected:
    tscriptedrandom script;

    // One formula's choices: three indicators, three constants, five operators.
    void scriptformula(const char* a, const char* b, const char* c, double k)
    {
        for (const char* line : {a, b, c})
            script.lines.push_back(line);
        for (double v : {k, k + 1.5, k + 2.25})
            script.constants.push_back(v);
        for (int n = 0; n < 5; ++n)
            script.opers.push_back('\0');
    }
};

TEST_F(plansearchtest, EachRowIsThePlanRunOfItsFormula)
{
    z.random = &script;
    scriptformula("z_num1", "z_num2", "z_num3", 517.3);
    scriptformula("z_num5", "z_twycgs", "z_num2", 12.5);
    scriptformula("z_num3", "z_num1", "z_num4", 3.25);
    tsearchbounds b;
    b.count = 3;
    b.zqlfrom = 0;
    b.zqlto = 100;
    tzhglsearch search(z, 0, b);
    ASSERT_TRUE(search.ready());
    for (int k = 0; k < 3; ++k)
        search.step();
    ASSERT_FALSE(search.rows.empty());
    for (const tsearchrow& row : search.rows) {
        item().gs[0] = row.gs;
        tssjhrun run;
        ASSERT_TRUE(z.runssjh(0, run));
        EXPECT_EQ(row.count, run.count);
        EXPECT_EQ(row.wrong, run.wrong);
        EXPECT_EQ(row.maxwrong, run.maxwrong);
        EXPECT_EQ(row.curwrong, run.curwrong);
        EXPECT_EQ(row.maxright, run.maxright);
        EXPECT_EQ(row.curright, run.curright);
        EXPECT_EQ(row.accuracy, accuracytext(run.count - run.wrong, run.count));
        EXPECT_EQ(row.left, item().zq - run.openage + 1);
        EXPECT_EQ(row.plantext, padnum(z.plannumbers[0][0], 2, false) + "," + padnum(z.plannumbers[0][1], 2, false));
    }
    EXPECT_EQ(search.last, search.rows.back().gs);

    // Bounds no row meets reject it.
    b.zqlfrom = 101;
    tzhglsearch strict(z, 0, b);
    const auto row = strict.evaluate(search.rows.front().gs);
    ASSERT_TRUE(row.has_value());
    EXPECT_FALSE(strict.accepts(*row));
    EXPECT_EQ(pub.workdm.recordcount(), 8);
}

TEST_F(plansearchtest, BoundsMustBeWholeNumbers)
{
    tsearchbounds b;
    EXPECT_EQ(readsearchbounds({"2", "90", "100", "1", "0", "1", "0", "1", "0", "1"}, {true, false, false, false}, b), "");
    EXPECT_EQ(b.count, 2);
    EXPECT_TRUE(b.maxwrong.use);
    EXPECT_TRUE(b.maxwrong.holds(1));
    EXPECT_FALSE(b.maxwrong.holds(2));
    EXPECT_EQ(readsearchbounds({"2", "9x", "100", "1", "0", "1", "0", "1", "0", "1"}, {}, b), notintmsg("9x"));
}

TEST_F(plansearchtest, SortStatisticsAndSaveAll)
{
    using trow = std::array<std::string, 10>;
    std::vector<trow> rows = {{"a", "60"}, {"b", "100"}, {"c", "7.5"}};
    int32_t sortcol = -1;
    const auto order = [&] {
        std::string s;
        for (const trow& r : rows)
            s += r[0];
        return s;
    };
    sortsearchrows(rows, 1, sortcol);
    EXPECT_EQ(order(), "cab");
    sortsearchrows(rows, 1, sortcol);
    EXPECT_EQ(order(), "bac");
    sortsearchrows(rows, 1, sortcol);
    EXPECT_EQ(order(), "cab");

    EXPECT_EQ(searchstatlines({}), (std::vector<std::string>{"统计结果：", "数字 0 出现 0 次", "", "输出公式结果："}));
    const std::vector<std::string> stat = searchstatlines({"02,03", "03,05-03"});
    EXPECT_EQ(stat[3], "数字 2 出现 1 次");
    EXPECT_EQ(stat[4], "数字 3 出现 2 次");

    const std::vector<trow> found = {{"13.15", "60", "5", "2", "2", "1", "0", "1", "1", "04,06"}};
    // A start issue that is no number stops after the first row's entry, its statistics text
    // empty; one that is no draw's appends nothing. One message each.
    const struct {
        std::string start, message;
        std::size_t appended;
    } refused[] = {
        {"", "'' 不是有效的整数值", 1},
        {"20x", "'20x' 不是有效的整数值", 1},
        {"2023001", "起始期号2023001不是已开奖的期号，请重新输入。", 0},
    };
    for (const auto& r : refused) {
        notes.messages.clear();
        pub.ssjh_gs_library.clear();
        EXPECT_FALSE(savesearchrows(z, 0, r.start, "定码", found));
        EXPECT_EQ(notes.messages, std::vector<std::string>{r.message}) << r.start;
        ASSERT_EQ(pub.ssjh_gs_library.size(), r.appended) << r.start;
        if (r.appended > 0) {
            EXPECT_EQ(pub.ssjh_gs_library[0].lib_gs, "13.15");
            EXPECT_EQ(pub.ssjh_gs_library[0].lib_info, "");
        }
    }
    pub.ssjh_gs_library.clear();
    EXPECT_TRUE(savesearchrows(z, 0, "20x", "定码", {})) << "no row reads the start issue";
    EXPECT_TRUE(pub.ssjh_gs_library.empty());
    ASSERT_TRUE(savesearchrows(z, 0, "2024001", "定码", found));
    ASSERT_EQ(pub.ssjh_gs_library.size(), 1u);
    const tzhgl_ssjh_gs_library& e = pub.ssjh_gs_library[0];
    EXPECT_EQ(e.lib_info, "从2024001期到2024008期（共8期）的统计结果：当前共有5个计划，其中错误2个，正确率：60%，剩余期数2期，"
                          "最大连错1个,当前连错0个,最大连对1个，当前连对1个。");
    EXPECT_EQ(e.lib_num, 100);
    EXPECT_EQ(e.lib_item, "测试");
    EXPECT_EQ(e.lib_style, "定码");
    EXPECT_EQ(e.lib_hmgs, 2);
    EXPECT_EQ(e.lib_zq, 2);
}

} // namespace

TEST_F(plansearchtest, AFullDirectPlanSearchesThreeGroupsWhateverThePositions)
{
    pub.zcount = 2;
    item().item_type = "直选复式";
    tsearchbounds b;
    b.count = 1;
    b.zqlfrom = 0;
    b.zqlto = 100;
    tzhglsearch search(z, 0, b);
    ASSERT_TRUE(search.ready());
    for (int k = 0; k < 50 && search.rows.empty(); ++k)
        search.step();
    ASSERT_FALSE(search.rows.empty());
    EXPECT_EQ(std::count(search.last.begin(), search.last.end(), '~'), 2) << search.last;
}

TEST_F(plansearchtest, TheSortOptionSortsTheShownPlanOfEveryType)
{
    item().item_type = "普选";
    item().hmgs = 4;
    z.sort = true;
    tsearchbounds b;
    b.count = 1;
    b.zqlfrom = 0;
    b.zqlto = 100;
    tzhglsearch search(z, 0, b);
    for (int k = 0; k < 50 && search.rows.empty(); ++k)
        search.step();
    ASSERT_FALSE(search.rows.empty());
    const std::string& shown = search.rows[0].plantext;
    std::vector<std::string> pieces = splitlist(shown, ',');
    ASSERT_EQ(pieces.size(), 4u) << shown;
    EXPECT_TRUE(std::is_sorted(pieces.begin(), pieces.end())) << shown;
}
