// Forecasts handed to the number-group page: condition rows with their lines and the
// tolerance question, the special zone, the blue-number result, result groups, and the
// refusals that leave every table as it was.
#include "schemes_testing.h"
#include "u_tdshzh.h"
#include "ziz_adder.h"

#include <algorithm>

namespace {

// The page's side as the real one does it: rows through the one append routine.
class tfakeadder final : public tnulladder {
public:
    explicit tfakeadder(tpublic& s) : s_(s) {}
    std::vector<std::string> lines;
    std::vector<tzhplace> places;
    std::vector<bool> fqflags;
    bool fqdm = false;
    std::string fqtext;
    std::vector<int32_t> blue;
    std::vector<std::vector<uint8_t>> groups;

    bool appendselfcond(const tselfcond_item& row, const std::string& line) override
    {
        return append(s_.selfcond_list, s_.selfcond_count, row, line);
    }
    bool appendselfzb(const tselfzbnode& row, const std::string& line) override
    {
        return append(s_.selfzb_list, s_.selfzb_count, row, line);
    }
    void setfqnumbers(bool dm, const std::vector<bool>& flagged, const std::string& text) override
    {
        fqdm = dm, fqflags = flagged, fqtext = text;
    }
    void setbluefilter(const std::vector<int32_t>& numbers) override { blue = numbers; }
    bool replaceresult(const std::vector<std::vector<uint8_t>>& g) override
    {
        groups = g;
        return true;
    }
    void showplace(tzhplace place) override { places.push_back(place); }

private:
    template <class Row>
    bool append(std::vector<Row>& table, int32_t& count, const Row& row, const std::string& line)
    {
        if (!appendcondrow(table, count, row, *s_.notifier))
            return false;
        lines.push_back(line);
        return true;
    }
    tpublic& s_;
};

class tdshzhtest : public schemetest {
protected:
    void SetUp() override
    {
        killdraws();
        pub.zhadder = &adder;
    }
    ttdsh t{pub};
    tfakeadder adder{pub};

    std::vector<int32_t> numbers(int32_t row) const
    {
        const tselfcond_item& r = pub.selfcond_list[static_cast<std::size_t>(row)];
        return {r.numbers.begin(), r.numbers.begin() + r.n};
    }
};

TEST_F(tdshzhtest, KillAndFixForecastsBecomeNumberRows)
{
    const tfxgrid g = backtest(t, ttdshtab::hmsh, {"3", "z_num1", "7"}, 5);
    notes.answers = {tanswer::yes};
    hmsh_convtocond(t, g, "60", "红码杀号");
    ASSERT_EQ(pub.selfcond_count, 1);
    EXPECT_EQ(numbers(1), (std::vector<int32_t>{3, 7}));
    EXPECT_EQ(pub.selfcond_list[1].hits, std::vector<int32_t>{0});
    EXPECT_EQ(pub.selfcond_list[1].tolerance, 1);
    EXPECT_EQ(adder.lines, std::vector<std::string>{"号码组: 3 7 ;出现个数:0 容错"});
    EXPECT_EQ(notes.questions, std::vector<std::string>{"是否进行容错?"});
    EXPECT_EQ(notes.captions, std::vector<std::string>{"容错选择"});
    EXPECT_EQ(adder.places, std::vector<tzhplace>{tzhplace::selfcond});
    EXPECT_EQ(notes.messages.back(),
              "已将红码杀号的预测期杀号数据转换成过滤条件，可在超强组号中的出号设置列表中查看。");

    const tfxgrid fix = backtest(t, ttdshtab::hmtd, {"2", "8", "8", "5"}, 5);
    notes.answers = {tanswer::no};
    hmtd_convtocond(t, fix, "60", "红码定胆");
    EXPECT_EQ(numbers(2), (std::vector<int32_t>{2, 5, 8}));
    EXPECT_EQ(pub.selfcond_list[2].hits, std::vector<int32_t>{3});
    EXPECT_EQ(adder.lines.back(), "号码组: 2  5  8  ;出现个数: 3  ");

    // A full table: the refusal, no row and no line.
    pub.selfcond_count = selfcond_rows;
    notes.messages.clear();
    hmsh_convtocond(t, g, "60", "红码杀号");
    EXPECT_EQ(pub.selfcond_count, selfcond_rows);
    EXPECT_EQ(adder.lines.size(), 2u);
    EXPECT_EQ(notes.messages, std::vector<std::string>{condtablefull(selfcond_rows)});
}

// Every hand-over of a forecast takes the formulas the count box names: a whole number past
// the grid's formulas hands them all, a text that is no whole number is refused before any
// table changes.
TEST_F(tdshzhtest, HandOversTakeTheCountBoxsFormulas)
{
    const tfxgrid g = backtest(t, ttdshtab::hmsh, {"3", "z_num1", "7"}, 5);
    const struct {
        const char* typed;
        std::vector<int32_t> numbers; // of the row added; none when refused
        const char* message;
    } cases[] = {
        {"1", {3}, nullptr},
        {"99", {3, 7}, nullptr},
        {"abc", {}, "'abc' 不是有效的整数值"},
    };
    for (const auto& c : cases) {
        const int32_t before = pub.selfcond_count;
        notes.messages.clear();
        notes.questions.clear();
        notes.answers = {tanswer::no};
        hmsh_convtocond(t, g, c.typed, "红码杀号");
        if (c.message) {
            EXPECT_EQ(pub.selfcond_count, before) << c.typed;
            EXPECT_EQ(notes.messages, std::vector<std::string>{c.message}) << c.typed;
            EXPECT_TRUE(notes.questions.empty()) << "no question asked";
        } else {
            ASSERT_EQ(pub.selfcond_count, before + 1) << c.typed;
            EXPECT_EQ(numbers(pub.selfcond_count), c.numbers) << c.typed;
        }
    }
    // The custom kill reads the box the same way.
    notes.messages.clear();
    selfsh_convtocond(t, g, "x2", "");
    EXPECT_EQ(pub.selfzb_count, 0);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"'x2' 不是有效的整数值"});
}

TEST_F(tdshzhtest, SpecialNumberKillsAndFixes)
{
    setkind(1, true, 3, 1);
    pub.fmin = 1, pub.fmax = 16;
    pub.curcp().spec_label = "蓝球";
    setdraws({{1, 2, 3, 5}, {4, 5, 6, 7}}, 1);
    const tfxgrid g = backtest(t, ttdshtab::lmsh, {"4", "9"}, 1);
    lmsh_convtocond(t, g, "60");
    EXPECT_EQ(adder.blue, (std::vector<int32_t>{1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(adder.places.back(), tzhplace::bluefilter);
    EXPECT_EQ(notes.messages.back(), "预测期蓝球杀号后剩余号码已成功导至超强组号中的蓝球过滤结果栏。");

    pub.fcount = 2;
    lmsh_convtocond(t, g, "60");
    EXPECT_FALSE(adder.fqdm);
    EXPECT_FALSE(adder.fqflags[4]);
    EXPECT_TRUE(adder.fqflags[5]);
    EXPECT_EQ(adder.fqtext.rfind("1  2  3  5  6  ", 0), 0u);
    EXPECT_EQ(notes.messages.back(), "预测期副区杀号后剩余号码已成功导至超强组号中的副区过滤可选号码列表。");

    const tfxgrid fix = backtest(t, ttdshtab::fqtd, {"4", "9"}, 1);
    notes.messages.clear();
    fqtd_convtocond(t, fix, "60");
    EXPECT_TRUE(adder.fqdm);
    EXPECT_EQ(adder.fqtext, "4  9  ");
    EXPECT_TRUE(adder.fqflags[9]);
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(tdshzhtest, CustomKillGivesTheRangeLessTheKills)
{
    t.selfsh_zbcode = "z_num1";
    t.selfsh_qzfrom = 1, t.selfsh_qzto = 10;
    const tfxgrid g = backtest(t, ttdshtab::selfsh, {"2", "6", "6"}, 5);
    notes.answers = {tanswer::no};
    selfsh_convtocond(t, g, "60", "首号");
    ASSERT_EQ(pub.selfzb_count, 1);
    EXPECT_EQ(pub.selfzb_list[1].code, "z_num1");
    EXPECT_EQ(pub.selfzb_list[1].values, (std::vector<int32_t>{1, 3, 4, 5, 7, 8, 9, 10}));
    EXPECT_EQ(adder.lines, std::vector<std::string>{"首号 取值: 1 3 4 5 7 8 9 10 "});
    EXPECT_EQ(notes.messages.back(),
              "已将首号预测期的杀号数据转换成过滤条件，可在超强组号中的自定义指标列表中查看。");

    // Refusals before anything changes: a special-zone code, a formula without a value.
    const std::pair<std::string, std::string> refused[] = {
        {"f_num1", "暂不提供副区指标的过滤条件转换,请手工设置。"},
        {"z_num1", "'' 不是有效的整数值"},
    };
    tfxgrid broken = g;
    broken.cell(5, forecastrow(g)).clear();
    for (const auto& [code, message] : refused) {
        t.selfsh_zbcode = code;
        notes.questions.clear();
        selfsh_convtocond(t, broken, "60", "");
        EXPECT_EQ(notes.messages.back(), message);
        EXPECT_TRUE(notes.questions.empty());
        EXPECT_EQ(pub.selfzb_count, 1);
    }
}

TEST_F(tdshzhtest, TheBigBaseMemoBecomesAConditionOrGroups)
{
    setkind(5, false, 3, 0);
    ddtj_zztz(t, {"045,310"});
    EXPECT_EQ(adder.groups, (std::vector<std::vector<uint8_t>>{{0, 4, 5}, {3, 1, 0}}));
    EXPECT_EQ(notes.messages.back().rfind("已将上面结果栏中号码转至超强组号中的投注结果列表", 0), 0u);

    adder.groups.clear();
    const std::vector<std::string> untouched = {"单击上面表格中的某一行，在这里便可显示相", "应期的大底数据"};
    ddtj_zztz(t, untouched);
    EXPECT_TRUE(adder.groups.empty());
    EXPECT_EQ(notes.messages.back().rfind("请先在大底图表的某一期点击一下", 0), 0u);
    ddtj_zztz(t, {"045,3x0"});
    EXPECT_TRUE(adder.groups.empty());
    EXPECT_EQ(notes.messages.back(), "'3x0' 不是有效的整数值");

    notes.answers = {tanswer::yes};
    ddtj_convtocond(t, {"045, 310", " 7"});
    ASSERT_EQ(pub.selfzb_count, 1);
    EXPECT_EQ(pub.selfzb_list[1].code, "z_dxhm");
    EXPECT_EQ(adder.lines.back(), "单选号码  容错  取值: 7 45 310 ");
    t.ddtjstyle = 2;
    notes.answers = {tanswer::no};
    ddtj_convtocond(t, {"12"});
    EXPECT_EQ(adder.lines.back(), "组选号码  取值: 12 ");
}

TEST_F(tdshzhtest, ShapeForecastsAndTheChoosersItems)
{
    setkind(5, false, 3, 0);
    setdraws({{1, 2, 3}, {7, 8, 9}, {0, 5, 6}}, 2024001);
    const auto shape = std::find_if(xtjs_shapes.begin(), xtjs_shapes.end(),
                                    [](const txtjsshape& s) { return std::string(s.caption) == "组选大中小"; });
    t.xtjschoice = static_cast<int32_t>(shape - xtjs_shapes.begin());
    const tfxgrid g = backtest(t, ttdshtab::xtjs, {"3", "4"}, 2024001);
    xtjs_yctogl(t, g, "x2");
    EXPECT_EQ(pub.selfzb_count, 0) << "a count that is no whole number";
    EXPECT_EQ(notes.messages, std::vector<std::string>{"'x2' 不是有效的整数值"});
    notes.answers = {tanswer::no};
    xtjs_yctogl(t, g, "60");
    ASSERT_EQ(pub.selfzb_count, 1);
    EXPECT_EQ(pub.selfzb_list[1].code, "e_dzx(z_num1%10,z_num2%10,z_num3%10,1,0)");
    EXPECT_EQ(adder.lines.back(), "组选大中小 取值: 0 1 2 5 6 7 8 9 ");

    txtjskind kind;
    ASSERT_TRUE(getxtjskind(pub, t.xtjschoice, "", kind));
    const std::vector<std::string> items = xtjs_glconditems(kind, getxtnames(t.xtjschoice));
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items.front(), "0=  三大");
    EXPECT_EQ(items.back(), "9=  三小");
    xtjs_glcond(t, kind, "我的形态", {0, 9}, true);
    EXPECT_EQ(adder.lines.back(), "我的形态  容错  取值: 0  9  ");
    EXPECT_EQ(notes.messages.back(), "组选大中小条件设置现已成功导出到超强组号的自定义指标列表中。");
}

// A common indicator whose range holds more values than a condition row is refused before
// its values are listed or asked about.
TEST_F(tdshzhtest, ACommonIndicatorWiderThanAConditionRowIsRefused)
{
    t.xtjschoice = xtjs_zbchoice;
    t.xtjszb = "大和 z_hz*1000";
    txtjskind kind;
    ASSERT_TRUE(getxtjskind(pub, t.xtjschoice, t.xtjszb, kind));
    const std::string wide = "取值范围6000～24000超过2001个值";
    EXPECT_FALSE(xtjs_rangefits(pub, kind));
    const tfxgrid g = backtest(t, ttdshtab::xtjs, {"7000", "ref(z_hz,1)*1000"}, 3);
    ASSERT_TRUE(g.filled) << g.message;
    notes.answers = {tanswer::no};
    xtjs_yctogl(t, g, "60");
    EXPECT_EQ(pub.selfzb_count, 0);
    EXPECT_TRUE(notes.questions.empty());
    EXPECT_EQ(notes.messages, (std::vector<std::string>{wide, wide}));

    t.xtjszb = "和值 z_hz";
    ASSERT_TRUE(getxtjskind(pub, t.xtjschoice, t.xtjszb, kind));
    EXPECT_TRUE(xtjs_rangefits(pub, kind));
}

} // namespace
