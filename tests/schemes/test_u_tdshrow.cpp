// What the page reads off a grid row: the memo list of a row click, the per-row frequency
// statistics, and the accuracy and frequency orders of a scheme.
#include "schemes_testing.h"
#include "u_tdshrow.h"

namespace {

class tdshrowtest : public schemetest {
protected:
    void SetUp() override { killdraws(); }
    ttdsh t{pub};
};

TEST_F(tdshrowtest, RowClicksListTheRowsValues)
{
    const tfxgrid g = backtest(t, ttdshtab::hmsh, {"3", "z_num1", "7"}, 5);
    const ttabvalues v = clickvalues(t, ttdshtab::hmsh);
    const int32_t n = gridformulas(g, ttdshtab::hmsh);
    EXPECT_EQ(rowlisttext(g, ttdshtab::hmsh, forecastrow(g), v, n), "03 07 ") << "00 lies outside 1..10";
    EXPECT_EQ(rowlisttext(g, ttdshtab::hmsh, 2, v, n), "02 03 07 ");
    EXPECT_EQ(rowlisttext(g, ttdshtab::hmsh, 0, v, n), "");
    EXPECT_EQ(rowlisttext(g, ttdshtab::hmsh, 6, v, n), "") << "the repeated captions";

    // 红码杀尾 writes plain values and two blanks; 自定义杀 skips a cell without a value.
    const tfxgrid sw = backtest(t, ttdshtab::hmsw, {"3", "z_num1", "3"}, 5);
    EXPECT_EQ(rowlisttext(sw, ttdshtab::hmsw, 3, clickvalues(t, ttdshtab::hmsw), gridformulas(sw, ttdshtab::hmsw)),
              "1  3  ");
    tfxgrid self;
    self.resize(9, 5);
    self.cell(4, 1) = "12    正确";
    self.cell(5, 1) = "";
    EXPECT_EQ(rowlisttext(self, ttdshtab::selfsh, 1, clickvalues(t, ttdshtab::selfsh), 2), "12  ");
}

// The tools take N from the count box as it stands, kept within the formulas the grid
// holds; a text that is no whole number is the conversion error, and a row statistic checks
// its row before it reads the box.
TEST_F(tdshrowtest, TheToolsTakeTheCountBoxsNumberUpToTheGridsFormulas)
{
    const tfxgrid g = backtest(t, ttdshtab::hmsh, {"3", "z_num1", "7"}, 5);
    const struct {
        const char* typed;
        std::optional<int32_t> n;
        const char* list; // the forecast row's click
        const char* message;
    } cases[] = {
        {"1", 1, "03 ", ""},
        {" 2 ", 2, "03 ", ""},
        {"99", 3, "03 07 ", ""},
        {"-3", 0, "", ""},
        {"abc", std::nullopt, nullptr, "'abc' 不是有效的整数值"},
        {"", std::nullopt, nullptr, "'' 不是有效的整数值"},
    };
    const ttabvalues v = clickvalues(t, ttdshtab::hmsh);
    for (const auto& c : cases) {
        std::string message;
        const std::optional<int32_t> n = gridcount(g, ttdshtab::hmsh, c.typed, message);
        EXPECT_EQ(n, c.n) << c.typed;
        EXPECT_EQ(message, c.message) << c.typed;
        if (n)
            EXPECT_EQ(rowlisttext(g, ttdshtab::hmsh, forecastrow(g), v, *n), c.list) << c.typed;
        const trowstat stat = rowstat(g, ttdshtab::hmsh, forecastrow(g), tabvalues(t, ttdshtab::hmsh), c.typed);
        EXPECT_EQ(stat.message, c.message) << c.typed;
        EXPECT_EQ(stat.bynumber.empty(), !n) << c.typed;
    }
    const trowstat one = rowstat(g, ttdshtab::hmsh, forecastrow(g), tabvalues(t, ttdshtab::hmsh), "1");
    EXPECT_EQ(one.bycount.rfind("3（1）；1（0）；", 0), 0u) << "formula 1 alone";
    EXPECT_EQ(rowstat(g, ttdshtab::hmsh, 0, tabvalues(t, ttdshtab::hmsh), "abc").message, rowstat_norow);
}

TEST_F(tdshrowtest, TheBigBaseListsItsNumbersPaddedAndJoined)
{
    setkind(5, false, 3, 0);
    setdraws({{0, 4, 5}, {3, 1, 0}, {2, 2, 2}}, 2024001);
    const tfxgrid g = backtest(t, ttdshtab::ddtj, {"45", "310"}, 2024001);
    EXPECT_EQ(rowlisttext(g, ttdshtab::ddtj, 1, clickvalues(t, ttdshtab::ddtj), 2), "045,310");

    // 组六: the statistics list only numbers with rising digits.
    t.ddtjstyle = 1;
    const tfxgrid z6 = backtest(t, ttdshtab::ddtj, {"1", "1"}, 2024001);
    const trowstat stat = rowstat(z6, ttdshtab::ddtj, 1, tabvalues(t, ttdshtab::ddtj), "60");
    EXPECT_EQ(stat.bynumber.rfind("000（0）；001（0）；", 0), 0u);
    EXPECT_NE(stat.bynumber.find("012（2）；"), std::string::npos);
    EXPECT_EQ(stat.bynumber.find("210（"), std::string::npos);
    EXPECT_EQ(stat.bycount.rfind("012（2）；000（0）；", 0), 0u);
}

TEST_F(tdshrowtest, StatisticsOfTheForecastRow)
{
    const tfxgrid g = backtest(t, ttdshtab::hmsh, {"5", "9", "5", "2", "9", "5"}, 5);
    const trowstat stat = rowstat(g, ttdshtab::hmsh, forecastrow(g), tabvalues(t, ttdshtab::hmsh), "60");
    EXPECT_EQ(stat.bynumber, "1（0）；2（1）；3（0）；4（0）；5（3）；6（0）；7（0）；8（0）；9（2）；10（0）；");
    EXPECT_EQ(stat.bycount, "5（3）；9（2）；2（1）；1（0）；3（0）；4（0）；6（0）；7（0）；8（0）；10（0）；");
    EXPECT_EQ(stat.caption, "第预测期期　　　　多公式运算结果频率统计");
    EXPECT_TRUE(stat.message.empty());
    for (int32_t row : {-1, 0, g.rowcount - 2, g.rowcount - 1})
        EXPECT_EQ(rowstat(g, ttdshtab::hmsh, row, tabvalues(t, ttdshtab::hmsh), "60").message, rowstat_norow) << row;
}

TEST_F(tdshrowtest, StatisticsOfAWholeCustomRangeListEveryValueByCount)
{
    t.selfsh_qzfrom = 0;
    t.selfsh_qzto = 2000;
    tfxgrid self;
    self.resize(9, 5);
    self.cell(4, 1) = "7";
    self.cell(5, 1) = "7    正确";
    const trowstat stat = rowstat(self, ttdshtab::selfsh, 1, tabvalues(t, ttdshtab::selfsh), "60");
    EXPECT_EQ(stat.bycount.rfind("7（2）；0（0）；1（0）；", 0), 0u);
    EXPECT_NE(stat.bycount.find("1999（0）；2000（0）；"), std::string::npos) << "all 2001 values";
}

// A formula cell that holds no whole number refuses the statistics with the conversion
// message; a whole number outside the tally is counted nowhere and shown nowhere.
TEST_F(tdshrowtest, StatisticsRefuseACellWithoutANumberAndSkipOnesOutsideTheTally)
{
    t.selfsh_qzfrom = 0;
    t.selfsh_qzto = 2000;
    const struct {
        const char* cell;
        const char* message;
        const char* first; // the text by count begins so
    } cases[] = {
        {"", "'' 不是有效的整数值", ""},
        {"abc    正确", "'abc' 不是有效的整数值", ""},
        {"7", "", "7（2）；0（0）；"},
        {"2001", "", "7（1）；0（0）；"},
        {"-3", "", "7（1）；0（0）；"},
    };
    for (const auto& c : cases) {
        tfxgrid self;
        self.resize(9, 5);
        self.cell(4, 1) = "7";
        self.cell(5, 1) = c.cell;
        const trowstat stat = rowstat(self, ttdshtab::selfsh, 1, tabvalues(t, ttdshtab::selfsh), "60");
        EXPECT_EQ(stat.message, c.message) << c.cell;
        EXPECT_EQ(stat.bycount.rfind(c.first, 0), 0u) << c.cell;
        EXPECT_EQ(stat.bynumber.empty(), *c.message != 0) << c.cell;
        EXPECT_EQ(stat.bynumber.find("2001（"), std::string::npos) << c.cell;
    }
}

TEST_F(tdshrowtest, AccuracyOrderIsStableBothWays)
{
    const tfxgrid g = backtest(t, ttdshtab::hmsh, {"3", "z_num1", "7"}, 5);
    std::string message;
    EXPECT_EQ(accuracyorder(g, ttdshtab::hmsh, "60", true, message), (std::vector<int32_t>{1, 3, 2}));
    EXPECT_EQ(accuracyorder(g, ttdshtab::hmsh, "60", false, message), (std::vector<int32_t>{2, 1, 3}));

    // Lines 4 on stay where they were.
    for (int32_t j = 1; j <= 5; ++j)
        t.fa_hmsh.line(1, j) = std::vector<std::string>{"3", "z_num1", "7", "x4", "x5"}[static_cast<std::size_t>(j - 1)];
    applyorder(t.fa_hmsh, 1, {1, 3, 2});
    EXPECT_EQ(t.fa_hmsh.filelines(60)[0] + t.fa_hmsh.filelines(60)[1] + t.fa_hmsh.filelines(60)[2], "37z_num1");
    EXPECT_EQ(t.fa_hmsh.line(1, 4), "x4");

    // The count box names the formulas: the first two, or none read for a text that is no
    // whole number.
    EXPECT_EQ(accuracyorder(g, ttdshtab::hmsh, "2", true, message), (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(accuracyorder(g, ttdshtab::hmsh, "abc", true, message));
    EXPECT_EQ(message, "'abc' 不是有效的整数值");

    tfxgrid empty;
    empty.resize(9, 5);
    EXPECT_FALSE(accuracyorder(empty, ttdshtab::selfsh, "60", true, message));
    EXPECT_EQ(message, "'' 不是有效的浮点数") << "an accuracy cell is converted as a decimal";
}

TEST_F(tdshrowtest, FrequencyOrderCountsEqualValuesOnTheRow)
{
    const tfxgrid g = backtest(t, ttdshtab::hmsh, {"5", "9", "5", "2", "9", "5"}, 5);
    const ttabvalues v = tabvalues(t, ttdshtab::hmsh);
    std::string message;
    EXPECT_EQ(frequencyorder(g, ttdshtab::hmsh, forecastrow(g), v, "60", true, message),
              (std::vector<int32_t>{1, 3, 6, 2, 5, 4}));
    EXPECT_EQ(frequencyorder(g, ttdshtab::hmsh, forecastrow(g), v, "60", false, message),
              (std::vector<int32_t>{4, 2, 5, 1, 3, 6}));
    // On a draw row the verdict is not part of the value: 05 正确 and 05 agree.
    const tfxgrid d = backtest(t, ttdshtab::hmsh, {"3", "5", "3", "7", "3"}, 5);
    EXPECT_EQ(frequencyorder(d, ttdshtab::hmsh, 2, v, "60", true, message), (std::vector<int32_t>{1, 3, 5, 2, 4}));
    EXPECT_EQ(frequencyorder(d, ttdshtab::hmsh, 2, v, "60", false, message), (std::vector<int32_t>{2, 4, 1, 3, 5}));

    EXPECT_FALSE(frequencyorder(g, ttdshtab::hmsh, 0, v, "60", true, message));
    EXPECT_EQ(message, plsort_norow);
    EXPECT_EQ(frequencyorder(d, ttdshtab::hmsh, 2, v, "3", true, message), (std::vector<int32_t>{1, 3, 2}))
        << "formulas 1..3 only";
    EXPECT_FALSE(frequencyorder(d, ttdshtab::hmsh, 2, v, "x", true, message));
    EXPECT_EQ(message, "'x' 不是有效的整数值");
    tfxgrid self;
    self.resize(9, 5);
    self.cell(4, 1) = "3";
    EXPECT_FALSE(frequencyorder(self, ttdshtab::selfsh, 1, v, "60", true, message)) << "formula 2 has no value";
    EXPECT_EQ(message, "'' 不是有效的整数值");

    // A grid never back-tested: 自定义杀 reads it as it stands, the other tabs ask for a row.
    const tfxgrid untested;
    EXPECT_FALSE(plsort_rowrefused(untested, ttdshtab::selfsh, 1));
    EXPECT_TRUE(plsort_rowrefused(untested, ttdshtab::hmsh, 1));
    EXPECT_FALSE(frequencyorder(untested, ttdshtab::selfsh, 1, v, "60", true, message));
    EXPECT_EQ(message, "'' 不是有效的整数值");
    EXPECT_FALSE(accuracyorder(untested, ttdshtab::selfsh, "60", true, message));
    EXPECT_EQ(message, "'' 不是有效的浮点数") << "the accuracy is converted as a decimal";
}

} // namespace
