// The plan engine: the run's lines and summary, the shuffle, the hit rules of the plan
// types, labels, limits and the formula generator.
#include "plans_testing.h"
#include "u_btree_gs_float.h"
#include "u_codec.h"
#include "u_text.h"
#include "u_zhgl_searchgs.h"

#include <algorithm>

namespace {

std::vector<int32_t> firstof(const tssjhtable& t, std::size_t n)
{
    return {t.begin(), t.begin() + static_cast<std::ptrdiff_t>(n)};
}

} // namespace

TEST_F(plantest, ARunWritesAPlanLinePerFinishedPlanAndTheOpenPlan)
{
    pub.workdm.setrecno(3);
    tssjhrun r;
    ASSERT_TRUE(z.runssjh(0, r));
    const std::vector<std::string> want = {
        "24001-24002期 <测试> 定2码【04,06】24002期 04,05,09 中 2期中",
        "24003-24004期 <测试> 定2码【04,06】24004期 01,03,05 错",
        "24005-24006期 <测试> 定2码【04,06】24005期 06,08,10 中 1期中",
        "24006-24007期 <测试> 定2码【04,06】24007期 01,05,07 错",
        "24008-24009期 <测试> 定2码【04,06】24008期 04,06,08 中 1期中",
        "24009-24010期 <测试> 定2码【04,06】24009期 计划进行中[1]",
    };
    EXPECT_EQ(r.lines, want);
    EXPECT_EQ(r.summary, "当前共有5个计划，其中错误2个，正确率:60 %\r\n最大连对1个，当前连对1个，最大连错1个，当前连错0个");
    EXPECT_EQ(r.title, "【十选三】预测 <测试> 定2码 2期计划");
    EXPECT_EQ(firstof(z.plannumbers[0], 2), (std::vector<int32_t>{4, 6}));
    EXPECT_EQ(z.plannumbers[1][0], -1);
    EXPECT_EQ(z.plannumbers[2][0], -1);
    // The working draws as before: no next-issue row left, the cursor where it stood.
    EXPECT_EQ(pub.workdm.recordcount(), 8);
    EXPECT_EQ(pub.workdm.recno(), 3);
    EXPECT_TRUE(notes.messages.empty());

    // A forecast row left at the end goes for good.
    pub.workdm.append();
    pub.workdm.editrecord(9).fields[0] = qh_predict;
    ASSERT_TRUE(z.runssjh(0, r));
    EXPECT_EQ(pub.workdm.recordcount(), 8);
    EXPECT_EQ(r.lines.size(), 6u);
}

TEST_F(plantest, TheShuffleCarriesItsSwapIndexAcrossPartsAndSkipsTheLastSingleChunk)
{
    const struct {
        const char* type;
        const char* gs;
        std::vector<int32_t> plan;
        int32_t count;
    } cases[] = {
        {"不定位胆码", "13.15$37", {4, 6, 8}, 3},
        {"尾胆", "37", {3, 1}, 2},
    };
    for (const auto& c : cases) {
        item().item_type = c.type;
        item().gs[0] = c.gs;
        item().hmgs = c.count;
        tssjhrun r;
        ASSERT_TRUE(z.runssjh(0, r)) << c.gs;
        EXPECT_EQ(firstof(z.plannumbers[0], c.plan.size()), c.plan) << c.gs;
    }
    tssjhrun r;
    item().item_type = "尾胆";
    item().gs[0] = "37";
    ASSERT_TRUE(z.runssjh(0, r));
    EXPECT_NE(r.lines.back().find("【3,1】"), std::string::npos) << r.lines.back();

    // A part's value is read as digits: z_num1-14.15 on 01 02 03 is -13.15, as "13.15".
    pub.workdm.setrecno(1);
    std::vector<tfnodeptr> byvalue;
    byvalue.push_back(pub.mycompiler.compile_f("z_num1-14.15"));
    tssjhtable t;
    ASSERT_TRUE(tzhgl::shufflebygs(byvalue, 1, 10, t));
    EXPECT_EQ(firstof(t, 2), (std::vector<int32_t>{4, 6}));

    // A part that does not compile forms nothing.
    std::vector<tfnodeptr> parts;
    parts.push_back(pub.mycompiler.compile_f("13.15"));
    parts.push_back(nullptr);
    EXPECT_FALSE(tzhgl::shufflebygs(parts, 1, 10, t));
}

TEST_F(plantest, TheHitRulesOfThePlanTypes)
{
    pub.workdm.setrecno(8); // 04 06 08
    const struct {
        const char* type;
        std::vector<int32_t> values;
        bool fix, kill;
    } cases[] = {
        {"不定位杀码", {4, 9}, false, false}, {"杀尾", {1, 3}, true, true},     {"任选二", {4, 6, 7}, true, false},
        {"普选", {4, 1, 8}, true, false},      {"精选", {4, 8, 6}, false, false}, {"组选复式", {4, 5}, false, false},
        {"组选复式", {4, 6}, true, false},     {"23位胆码", {6}, true, false},     {"45位胆码", {4, 6, 8}, false, false},
        {"不定位两码合值", {0}, true, false},  {"不定位两码差值", {3}, false, true}, {"和值 z_hz", {18}, true, false},
    };
    for (const auto& c : cases) {
        item().item_type = c.type;
        item().hmgs = static_cast<int32_t>(c.values.size());
        tssjhtable t1 = c.values, none = {-1};
        for (uint8_t style : {0, 1}) {
            item().style = style;
            int32_t hits = -1;
            EXPECT_EQ(z.ssjhhit(0, t1, none, none, hits), style == 0 ? c.fix : c.kill) << c.type << " style " << int(style);
            if (std::string(c.type) == "普选" && style == 0) {
                EXPECT_EQ(hits, 2);
            }
        }
    }
    EXPECT_TRUE(z.hitbyposition("不定位胆码", 0, std::vector<int32_t>{8}, 1));
    EXPECT_FALSE(z.hitbyposition("45位胆码", 1, std::vector<int32_t>{1}, 1)) << "too many positions: no hit either way";

    // 普选 with the fix style ends its hit line with the hit count.
    item().item_type = "普选";
    item().style = 0;
    item().hmgs = 3;
    item().gs[0] = "5";
    tssjhrun r;
    ASSERT_TRUE(z.runssjh(0, r));
    const auto hit = std::find_if(r.lines.begin(), r.lines.end(), [](const std::string& l) { return l.find(" 中 ") != std::string::npos; });
    ASSERT_NE(hit, r.lines.end());
    EXPECT_TRUE(hit->ends_with("期中1个") || hit->ends_with("期中2个") || hit->ends_with("期中3个")) << *hit;
}

TEST_F(plantest, IndicatorPlansShowLabelsAndFormulaFaultsStopTheRun)
{
    item().item_type = "龙虎 z_num1%3";
    tssjhrun r;
    ASSERT_TRUE(z.runssjh(0, r));
    EXPECT_NE(r.lines.back().find("<测试> 定2个值【龙,和】"), std::string::npos) << r.lines.back();

    // Blanks only: the message, and the caller's counters stay.
    r.count = 77;
    item().gs[0] = "   ";
    EXPECT_FALSE(z.runssjh(0, r));
    EXPECT_EQ(r.count, 77);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"公式栏不能为空!"});

    // A part that does not compile: the message, no line, the working draws as before.
    notes.messages.clear();
    pub.workdm.setrecno(5);
    item().gs[0] = "13.15$(((";
    ASSERT_TRUE(z.runssjh(0, r));
    EXPECT_TRUE(r.lines.empty());
    EXPECT_TRUE(r.formulaerror);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"公式有误，请检查公式！"});
    EXPECT_EQ(pub.workdm.recordcount(), 8);
    EXPECT_EQ(pub.workdm.recno(), 5);

    // So does an evaluation error, and more than 300 parts.
    std::string many;
    for (int k = 0; k < 301; ++k)
        many += (k ? "$" : "") + std::string("1");
    for (const std::string& text : {std::string("1/0"), many}) {
        notes.messages.clear();
        item().gs[0] = text;
        ASSERT_TRUE(z.runssjh(0, r));
        EXPECT_TRUE(r.lines.empty());
        EXPECT_EQ(notes.messages, std::vector<std::string>{"公式有误，请检查公式！"});
    }

    // An indicator that does not compile: its message and no run.
    notes.messages.clear();
    item().item_type = "坏 z_nosuch(";
    item().gs[0] = "13.15";
    EXPECT_FALSE(z.runssjh(0, r));
    EXPECT_EQ(notes.messages, std::vector<std::string>{"指标代码有误！"});
    EXPECT_EQ(pub.workdm.recordcount(), 8);
}

TEST_F(plantest, RangesLimitsAndTheShortenedText)
{
    const struct {
        const char* type;
        int32_t zcount, lo, hi;
    } ranges[] = {
        {"杀尾", 3, 0, 9}, {"单选大底", 3, 0, 999}, {"组选大底", 5, 1, 2002}, {"组选大底", 2, 1, 55}, {"任选二", 3, 1, 10},
    };
    for (const auto& c : ranges) {
        item().item_type = c.type;
        pub.zcount = c.zcount;
        int32_t lo = 0, hi = 0;
        ASSERT_TRUE(z.getssjhrange(0, lo, hi));
        EXPECT_EQ(lo, c.lo) << c.type;
        EXPECT_EQ(hi, c.hi) << c.type;
    }
    // 组选大底 over five positions holds all 2002 values.
    pub.zcount = 5;
    item().item_type = "组选大底";
    item().hmgs = 2002;
    tssjhrun r;
    ASSERT_TRUE(z.runssjh(0, r));
    EXPECT_GE(z.plannumbers[0].size(), 2002u);
    // Six positions of 单选大底 are a million values.
    pub.zcount = 6;
    item().item_type = "单选大底";
    EXPECT_FALSE(z.runssjh(0, r));
    EXPECT_EQ(notes.messages.back(), "该计划类型的取值范围过大，不能用于当前玩法。");

    // A count above the range uses the range; the shortened text ends on a character.
    pub.zcount = 3;
    item().item_type = "任选二";
    item().hmgs = 50;
    z.nolong = true;
    ASSERT_TRUE(z.runssjh(0, r));
    EXPECT_NE(r.lines.back().find("【04,06,03,01,05,02,07,08,09,10】"), std::string::npos) << r.lines.back();
    EXPECT_NE(r.title.find("定50码"), std::string::npos);
    item().item_type = "单选奇偶 e_jo(z_num1,z_num2,z_num3,0,0)";
    item().hmgs = 8;
    ASSERT_TRUE(z.runssjh(0, r));
    const std::string& open = r.lines.back();
    const std::size_t from = open.find("【") + std::string("【").size(), to = open.find("...(略)】");
    ASSERT_NE(to, std::string::npos) << open;
    const std::string cut = open.substr(from, to - from);
    EXPECT_LE(gbklength(cut), 32u) << cut;
    EXPECT_GE(gbklength(cut), 31u) << cut;
    EXPECT_EQ(gbktoutf8(utf8togbk(cut)), cut);
    item().item_type = "大小 z_num1>5";
    item().mm = "第1名好";
    item().hmgs = 2;
    ASSERT_TRUE(z.runssjh(0, r));
    EXPECT_EQ(r.lines.back().find("【0"), std::string::npos) << "labels: " << r.lines.back();
}

TEST_F(plantest, AnEmptySchemeGetsAGeneratedFormula)
{
    tscriptedrandom script;
    script.lines = {"z_num1", "z_num3", "z_twycgs"};
    script.constants = {12.5, 400, 7.75};
    script.opers = {'/', '*', '-', '+', '/'};
    z.random = &script;
    item().gs[0].clear();
    tssjhrun r;
    ASSERT_TRUE(z.runssjh(0, r));
    EXPECT_EQ(item().gs[0], "ref(((z_num1)/12.5-(z_num3)*400)/((z_twycgs)+7.75),1)");

    tplanrandomgen gen(pub.randomgen);
    const std::string two = randomformula(25, 2, defaultsearchgszb(), gen);
    EXPECT_EQ(std::count(two.begin(), two.end(), '~'), 1);
    EXPECT_EQ(std::count(two.begin(), two.end(), '$'), 4);
    EXPECT_EQ(two.find(' '), std::string::npos);
    for (const std::string& part : splitlist(two.substr(0, two.find('~')), '$'))
        EXPECT_TRUE(pub.mycompiler.compile_f(part) != nullptr) << part;
}

TEST_F(plantest, TodayOnlyAndAFixedStartChooseTheFirstRow)
{
    pub.workdm.setrecno(7);
    pub.workdm.settimetext("2024-01-02 10:00");
    pub.workdm.setrecno(8);
    pub.workdm.settimetext("2024-01-02 11:00");
    pub.zhgl_ssjh.set[ssjh_onlytoday] = 1;
    tssjhrun r;
    ASSERT_TRUE(z.runssjh(0, r));
    EXPECT_TRUE(r.lines.front().starts_with("24007-")) << r.lines.front();
    pub.zhgl_ssjh.set[ssjh_onlytoday] = 0;
    item().fix_qsq = 1;
    item().fix_qsq_issue = 2024005;
    ASSERT_TRUE(z.runssjh(0, r));
    EXPECT_TRUE(r.lines.front().starts_with("24005-")) << r.lines.front();
    item().fix_qsq_issue = 1999;
    ASSERT_TRUE(z.runssjh(0, r));
    EXPECT_TRUE(r.lines.front().starts_with("24001-")) << r.lines.front();
}
