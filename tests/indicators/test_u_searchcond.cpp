// The limit-condition search without its dialog: the features, both rules, the search with
// its messages and capacities, the check, the history validation and its report, the
// pruning, the export and the list files.
#include "indicators_testing.h"
#include "u_btree_node.h"
#include "u_codec.h"
#include "u_errors.h"
#include "u_files.h"
#include "u_quitflag.h"
#include "u_searchcond.h"
#include "u_text.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using ttexts = std::pair<std::string, std::string>;
constexpr int32_t firstissue = 2009001;

class searchcondtest : public statetest {
protected:
    tsearchcond sc{pub};

    void SetUp() override { pub.zcount = 2; }

    // One draw per value, issues 2009001..; the value is z_num1, its double z_num2.
    void values(const std::vector<int32_t>& v)
    {
        std::vector<std::vector<int32_t>> draws;
        for (int32_t x : v)
            draws.push_back({x, 2 * x});
        filldraws(pub.workdm, draws, firstissue);
    }

    void onlyfeature(int f)
    {
        sc.settings.features.fill(false);
        sc.settings.features[std::size_t(f)] = true;
    }

    void region(int32_t firstrec, int32_t lastrec)
    {
        sc.fromtext = std::to_string(firstissue + firstrec - 1);
        sc.totext = std::to_string(firstissue + lastrec - 1);
    }

    std::vector<int32_t> rowvalues(int32_t row) { return pub.fitcond_list[std::size_t(row)].values; }
};

TEST_F(searchcondtest, FeaturesBuildTheirFormulasNamesAndValueNames)
{
    EXPECT_EQ(featurecode(5, "z_kd", 7), "zh(z_kd%10)");
    EXPECT_EQ(featurename(5, "跨度", 7), "跨度尾的质合");
    EXPECT_EQ(featurecode(12, "z_kd", 7), "(z_kd)%3");
    EXPECT_EQ(featurename(12, "跨度", 7), "跨度的012路");
    EXPECT_EQ(featurecode(16, "z_kd", 7), "(z_kd)%7");
    EXPECT_EQ(featurename(16, "跨度", 7), "跨度的除7余数");
    EXPECT_EQ(featurecode(0, "z_kd", 7), "z_kd");
    EXPECT_EQ(featurename(0, "跨度", 7), "跨度");
    EXPECT_EQ(featurecode(1, "z_kd", 7), "sj(z_kd)");
    EXPECT_EQ(featurevaluename(1, 1), "降");
    EXPECT_EQ(featurevaluename(8, 2), "热");
    EXPECT_EQ(featurevaluename(0, 17), "17");
    EXPECT_EQ(featurevaluename(12, 2), "2");
}

// The search derives every feature from one evaluation of the indicator per draw: the
// values must be those of the feature's own formula, errors included.
TEST_F(searchcondtest, DerivedFeatureValuesAreTheFormulasValues)
{
    std::vector<int32_t> v;
    for (int32_t i = 0; i < 60; ++i)
        v.push_back((i * 7 + i / 5) % 23 + 1);
    values(v);
    pub.lwr_x = 4;
    pub.lwr_x_coldcs = 0;
    pub.lwr_x_hotcs = 2;
    for (const char* x : {"z_num1", "z_num1-12", "z_num1+z_num2", "z_num2*37", "7"}) {
        const tnodeptr root = pub.mycompiler.compile(x);
        ASSERT_TRUE(root) << x;
        std::vector<int32_t> xs;
        for (int32_t r = 1; r <= pub.workdm.recordcount(); ++r) {
            pub.workdm.setrecno(r);
            xs.push_back(root->evaluate());
        }
        for (int f = 0; f < searchcond_featurecount; ++f) {
            const tnodeptr feature = pub.mycompiler.compile(featurecode(f, x, 9));
            ASSERT_TRUE(feature) << featurecode(f, x, 9);
            std::vector<int32_t> direct;
            std::string directerror, derivederror;
            std::vector<int32_t> derived;
            try {
                for (int32_t r = 1; r <= pub.workdm.recordcount(); ++r) {
                    pub.workdm.setrecno(r);
                    direct.push_back(feature->evaluate());
                }
            } catch (const ezizerror& e) {
                directerror = e.what();
            }
            try {
                derived = featurevalues(pub, f, x, xs, 9);
            } catch (const ezizerror& e) {
                derivederror = e.what();
            }
            EXPECT_EQ(derivederror, directerror) << featurecode(f, x, 9);
            if (directerror.empty()) {
                EXPECT_EQ(derived, direct) << featurecode(f, x, 9);
            }
        }
    }
}

TEST_F(searchcondtest, RunLimitFiresWhenTheLastRunIsTheLongest)
{
    struct {
        std::vector<int32_t> values;
        std::optional<int32_t> excluded;
    } const cases[] = {
        {{3, 3, 5, 5, 5, 2, 2, 2}, 2},  // the last run ties the longest
        {{3, 3, 5, 5, 5, 2, 2}, {}},    // shorter than the longest
        {{3, 3, 5, 2, 2, 2, 2}, 2},
        {{4}, {}},                      // one value
        {{6, 6, 6, 6}, {}},             // the region never changes
        {{1, 2}, 2},
    };
    for (const auto& c : cases) {
        const auto found = yclimitrule(c.values, 1, int32_t(c.values.size()));
        ASSERT_EQ(found.has_value(), c.excluded.has_value()) << testing::PrintToString(c.values);
        if (found) {
            EXPECT_EQ(found->excluded, *c.excluded);
        }
    }
    // Runs are counted inside the region only.
    EXPECT_FALSE(yclimitrule({5, 5, 5, 1, 1, 2, 2}, 1, 7));
    EXPECT_TRUE(yclimitrule({5, 5, 5, 1, 1, 2, 2}, 3, 7));
}

TEST_F(searchcondtest, SequenceFindsTheLongestLatestRepeat)
{
    const std::vector<int32_t> v = {1, 2, 3, 4, 1, 2, 3, 9, 1, 2, 3};
    const auto found = xlrule(v, 1, 11, 2, 4);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->length, 3) << "no length 4: draw 3's window passes the first draw";
    EXPECT_EQ(found->refrecno, 7);
    EXPECT_EQ(found->excluded, 9);
    EXPECT_FALSE(xlrule(v, 1, 11, 4, 4));
    EXPECT_FALSE(xlrule(v, 1, 11, 5, 3)) << "lengths 5..3";
    EXPECT_FALSE(xlrule(v, 8, 11, 2, 4)) << "no candidate before the region's first draw";
    const auto latest = xlrule(v, 1, 11, 1, 2);
    ASSERT_TRUE(latest);
    EXPECT_EQ(latest->refrecno, 7) << "the latest of the longest matches";
    EXPECT_EQ(latest->length, 2);
}

// The index a validation builds once must give every region the rules' own answers.
TEST_F(searchcondtest, IndexedRulesAnswerAsTheWalks)
{
    std::mt19937 rng(7);
    for (int32_t alphabet : {1, 2, 3, 7}) {
        std::vector<int32_t> v(300);
        for (int32_t& x : v)
            x = int32_t(rng() % uint32_t(alphabet)) - 1;
        for (int i = 60; i < 90; ++i)
            v[std::size_t(i)] = 5; // one long run
        for (int32_t q : {1, 3, 5}) {
            const tfeatureindex index = indexfeature(v, q);
            for (int trial = 0; trial < 400; ++trial) {
                const int32_t first = int32_t(rng() % 300) + 1, last = int32_t(rng() % 300) + 1;
                const int32_t lmin = int32_t(rng() % 8) + 1, lmax = int32_t(rng() % 12) + 1;
                const auto plainrun = yclimitrule(v, first, last), fastrun = yclimitrule(v, index, first, last);
                ASSERT_EQ(plainrun.has_value(), fastrun.has_value()) << first << ".." << last;
                if (plainrun) {
                    EXPECT_EQ(plainrun->excluded, fastrun->excluded);
                }
                const auto plain = xlrule(v, first, last, lmin, lmax), fast = xlrule(v, index, first, last, lmin, lmax);
                ASSERT_EQ(plain.has_value(), fast.has_value()) << first << ".." << last << " " << lmin << ".." << lmax;
                if (plain) {
                    EXPECT_EQ(plain->refrecno, fast->refrecno);
                    EXPECT_EQ(plain->length, fast->length);
                    EXPECT_EQ(plain->excluded, fast->excluded);
                }
            }
        }
    }
}

TEST_F(searchcondtest, RunLimitSearchListsTheExcludedValue)
{
    values({4, 3, 3, 5, 5, 5, 2, 2, 2});
    sc.searchlist = {"和值    z_num1"};
    onlyfeature(0);
    region(2, 9);
    ASSERT_TRUE(sc.search());
    ASSERT_EQ(pub.fitcond_count, 1);
    EXPECT_EQ(rowvalues(1), (std::vector<int32_t>{3, 4, 5}));
    EXPECT_EQ(pub.fitcond_list[1].name, "和值");
    EXPECT_EQ(pub.fitcond_list[1].code, "z_num1");
    EXPECT_EQ(sc.fitlines, std::vector<std::string>{"和值 (遗传极限排除值：2)"});
    EXPECT_EQ(notes.waits, (std::vector<std::string>{"正在搜索中，请稍候...", ""}));

    region(2, 8);
    ASSERT_TRUE(sc.search());
    EXPECT_EQ(pub.fitcond_count, 0) << "values 3, 3, 5, 5, 5, 2, 2";
    region(9, 9);
    ASSERT_TRUE(sc.search());
    EXPECT_EQ(pub.fitcond_count, 0) << "a region of one value";
}

TEST_F(searchcondtest, SequenceSearchNamesTheReferenceIssue)
{
    values({1, 2, 3, 4, 1, 2, 3, 9, 1, 2, 3});
    sc.searchlist = {"和值    z_num1"};
    onlyfeature(0);
    sc.settings.yclimit = false;
    sc.settings.xl = true;
    sc.settings.lmin = 2;
    sc.settings.lmax = 4;
    region(1, 11);
    ASSERT_TRUE(sc.search());
    ASSERT_EQ(pub.fitcond_count, 1);
    EXPECT_EQ(rowvalues(1), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(sc.fitlines[0], "和值 (序列排除值：9) 参照期:2009007;长度:3");

    // Both rules on one feature give two rows; a named feature lists the value's name.
    sc.settings.yclimit = true;
    onlyfeature(1);
    values({1, 2, 1, 2, 1, 2, 1, 2});
    region(1, 8);
    ASSERT_TRUE(sc.search());
    ASSERT_EQ(pub.fitcond_count, 2);
    EXPECT_EQ(sc.fitlines[0], "和值的升降 (遗传极限排除值：升)");
    EXPECT_EQ(sc.fitlines[1], "和值的升降 (序列排除值：降) 参照期:2009006;长度:4");
    EXPECT_EQ(rowvalues(1), std::vector<int32_t>{1});
    EXPECT_EQ(pub.fitcond_list[1].code, "sj(z_num1)");
}

TEST_F(searchcondtest, SearchRefusesWhatItCannotRun)
{
    values({1, 2, 3, 1, 2, 3});
    region(1, 6);
    sc.searchlist = {"", "   "};
    EXPECT_FALSE(sc.search());
    EXPECT_EQ(notes.messages.back(), "请先点击<追加系统指标>按钮导入要搜索的指标，再点击开始搜索。");
    EXPECT_TRUE(sc.searchlist.empty()) << "blank lines are deleted";

    pub.fitcond_count = 1;
    sc.fitlines = {"旧的"};
    sc.searchlist = {"和值    z_num1"};
    for (const auto& [from, to] : {std::pair{"2009001", "2009099"}, {"abc", "2009002"}}) {
        sc.fromtext = from;
        sc.totext = to;
        EXPECT_FALSE(sc.search());
        EXPECT_EQ(notes.messages.back(), "搜索区域的期号不存在或顺序有误");
        EXPECT_EQ(pub.fitcond_count, 1) << "nothing runs";
        EXPECT_EQ(sc.fitlines.size(), 1u);
    }
    EXPECT_TRUE(notes.waits.empty());

    // A region that ends before it starts holds no draws: the search empties the list and
    // finds nothing, without a message.
    notes.messages.clear();
    sc.fromtext = "2009004";
    sc.totext = "2009002";
    sc.settings.xl = true;
    EXPECT_TRUE(sc.search());
    EXPECT_TRUE(notes.messages.empty());
    EXPECT_EQ(pub.fitcond_count, 0);
    EXPECT_TRUE(sc.fitlines.empty());
}

TEST_F(searchcondtest, ALineThatDoesNotCompileKeepsTheRowsBeforeIt)
{
    values({1, 1, 2, 2, 3, 3, 3});
    region(1, 7);
    onlyfeature(0);
    sc.searchlist = {"和值    z_num1", "坏的    z_num1+", "跨度    z_num2"};
    // The message comes while the wait notice still shows; the notice goes after it.
    const std::size_t before = notes.messages.size();
    std::string shownunder = "none";
    notes.onshow = [&] {
        if (notes.messages.size() == before && !notes.waits.empty())
            shownunder = notes.waits.back();
    };
    EXPECT_FALSE(sc.search());
    notes.onshow = nullptr;
    EXPECT_NE(shownunder, "") << "the message came after the notice was hidden";
    EXPECT_NE(shownunder, "none");
    EXPECT_EQ(notes.messages.back(), "第2条指标有误,或无权限使用该指标");
    EXPECT_EQ(pub.fitcond_count, 1);
    EXPECT_EQ(sc.fitlines, std::vector<std::string>{"和值 (遗传极限排除值：3)"});
    EXPECT_EQ(notes.waits.back(), "") << "the notice is hidden";

    sc.searchlist = {"除零    10/(z_num1-3)"};
    EXPECT_FALSE(sc.search());
    EXPECT_EQ(notes.messages.back(), edivbyzero().what());
}

TEST_F(searchcondtest, CapacitiesStopAddingWithOneMessageEach)
{
    // 序列 fires on every feature of a two-value cycle.
    std::vector<int32_t> cycle;
    for (int i = 0; i < 20; ++i)
        cycle.push_back(i % 2 + 1);
    values(cycle);
    region(1, 20);
    sc.settings.features.fill(true);
    sc.settings.yclimit = false;
    sc.settings.xl = true;
    sc.settings.lmin = 1;
    sc.settings.lmax = 3;
    sc.searchlist = {"甲    z_num1"};
    ASSERT_TRUE(sc.search());
    const int32_t perline = pub.fitcond_count;
    ASSERT_GT(perline, 5);
    sc.searchlist.assign(std::size_t(selfzb_rows / perline + 2), "甲    z_num1");
    notes.messages.clear();
    ASSERT_TRUE(sc.search());
    EXPECT_EQ(pub.fitcond_count, selfzb_rows);
    EXPECT_EQ(sc.fitlines.size(), std::size_t(selfzb_rows));
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].find("2000"), std::string::npos);

    // A range wider than a row holds is skipped and counted; a negative remainder is no value.
    values({0, 3000, 1, -5, 2, 1, -5, -4, 1, -5});
    notes.messages.clear();
    onlyfeature(0);
    sc.settings.features[12] = true;
    sc.settings.lmin = 1;
    sc.settings.lmax = 1;
    sc.searchlist = {"甲    z_num1"};
    region(3, 10);
    ASSERT_TRUE(sc.search());
    EXPECT_EQ(pub.fitcond_count, 0) << "(-4)%3 follows the match: -1 is none of 0..2";
    EXPECT_EQ(notes.messages, std::vector<std::string>{"有1个条件的取值超过2001个，未列出。"});
}

class searchcondrowstest : public searchcondtest {
protected:
    // Rows on z_num1 accepting those values.
    void rows(const std::vector<std::vector<int32_t>>& accepted)
    {
        sc.fitlines.clear();
        for (std::size_t i = 0; i < accepted.size(); ++i) {
            tselfzbnode& row = pub.fitcond_list[i + 1];
            row.name = "条件" + std::to_string(i + 1);
            row.code = "z_num1";
            row.values = accepted[i];
            sc.fitlines.push_back(row.name + " (遗传极限排除值：9)");
        }
        pub.fitcond_count = int32_t(accepted.size());
    }
    // 1 on every tenth of 100 draws, 0 on the others; a row for each.
    void sparseones()
    {
        std::vector<int32_t> v(100, 0);
        for (int i = 0; i < 10; ++i)
            v[std::size_t(i * 10)] = 1;
        values(v);
        rows({{0}, {1}});
    }
};

TEST_F(searchcondrowstest, CheckMarksEachLineAndReplacesOldVerdicts)
{
    values({4, 7, 5});
    rows({{4, 5}, {1, 2, 3}, {5}});
    pub.workdm.setrecno(1);
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(sc.check("2009003"));
        EXPECT_EQ(notes.messages.back(), "一共3个条件,其中错误的条件1个,正确的条件2个");
        EXPECT_EQ(sc.fitlines[0], "条件1 (遗传极限排除值：9)---正确");
        EXPECT_EQ(sc.fitlines[1], "条件2 (遗传极限排除值：9)---错误");
        EXPECT_EQ(sc.fitlines[2], "条件3 (遗传极限排除值：9)---正确");
    }
    EXPECT_EQ(pub.workdm.recno(), 1);
    const std::vector<std::string> verdicts = sc.fitlines;
    const std::pair<const char*, const char*> refused[] = {
        {"2009999", "期号不存在"}, {"abc", "'abc' 不是有效的整数值"}, {"", "'' 不是有效的整数值"}};
    for (const auto& [issue, why] : refused) {
        notes.messages.clear();
        EXPECT_FALSE(sc.check(issue));
        EXPECT_EQ(notes.messages, (std::vector<std::string>{why})) << issue;
        EXPECT_EQ(sc.fitlines, verdicts) << issue;
    }
    pub.fitcond_list[2].code = "z_num1+";
    EXPECT_FALSE(sc.check("2009001"));
    EXPECT_EQ(notes.messages.back(), "无权限使用该指标，或指标有误");
}

TEST_F(searchcondrowstest, PruningKeepsEvenlySpreadIndicators)
{
    sparseones();
    pub.fitcond_list[2].code = "z_num1-5"; // negative values are spread like any others
    sc.yhzl(50);
    EXPECT_EQ(pub.fitcond_count, 2);
    sc.yhzl(30);
    EXPECT_EQ(pub.fitcond_count, 0) << "0 on 90 of 100 draws is 40 points over the even half";
    EXPECT_TRUE(sc.fitlines.empty());

    values({1, 2, 3, 1, 2, 3});
    rows({{1}, {2}, {3}});
    pub.fitcond_list[2].code = "z_num1*0+(z_num1=1)";
    sc.yhzl(10);
    EXPECT_EQ(pub.fitcond_count, 2);
    EXPECT_EQ(sc.fitlines[0], "条件1 (遗传极限排除值：9)");
    EXPECT_EQ(sc.fitlines[1], "条件3 (遗传极限排除值：9)") << "the order of the rest is kept";
    EXPECT_EQ(pub.fitcond_list[2].name, "条件3");
}

// The session's end in the walk over the draws stops the pruning with every row kept, unsaid.
TEST_F(searchcondrowstest, TheSessionsEndStopsThePruningWithEveryRowKept)
{
    sparseones();
    requestquit();
    sc.yhzl(30);
    clearquitrequest();
    EXPECT_EQ(pub.fitcond_count, 2);
    EXPECT_EQ(sc.fitlines.size(), 2u);
    EXPECT_TRUE(notes.messages.empty());
}

TEST_F(searchcondrowstest, AnalysisOfAFoundConditionOpensTheWindow)
{
    values({3, 8, 5});
    rows({{3, 5}});
    tfakezbpxz view(pub);
    EXPECT_FALSE(sc.fitcondzbpx(-1, view));
    EXPECT_EQ(notes.messages.back(), "请先在右边的列表框中选中要剖析的指标项目,再点击指标剖析");
    ASSERT_TRUE(sc.fitcondzbpx(0, view));
    ASSERT_EQ(view.shown.size(), 1u);
    EXPECT_EQ(view.shown[0].caption, "条件1");
    EXPECT_EQ(view.shown[0].zbcaption, "条件1");
    EXPECT_EQ(view.shown[0].minvalue, 3);
    EXPECT_EQ(view.shown[0].maxvalue, 8);
    EXPECT_EQ(view.series, (std::vector<int32_t>{3, 8, 5}));
    EXPECT_EQ(pub.tofilter_zb, "z_num1");
}

TEST_F(searchcondrowstest, ExportAppendsCopiesToTheChosenTable)
{
    pub.curcp().zh_label = "红号";
    pub.curcp().spec_label = "蓝号";
    rows({{1, 2}, {3}});
    sc.cb_rc = true;
    pub.fcount = 0;
    ASSERT_TRUE(sc.gencond());
    EXPECT_TRUE(notes.questions.empty());
    EXPECT_EQ(pub.selfzb_count, 2);
    EXPECT_EQ(pub.selfzb_list[2].values, std::vector<int32_t>{3});
    EXPECT_EQ(pub.selfzb_list[1].tolerance, 1);
    EXPECT_EQ(notes.messages.back(), "右下角列表中的条件现已成功导出到超强组号红号过滤的自定义指标条件中。"
                                     "如果点击超强组号中的过滤按钮即可得到组号结果。");

    pub.fcount = 1;
    sc.cb_rc = false;
    notes.answers = {tanswer::no};
    ASSERT_TRUE(sc.gencond());
    EXPECT_EQ(notes.questions.back(), "选择\"是\"则导至红号过滤，选择\"否\"则导至蓝号过滤");
    EXPECT_EQ(notes.captions.back(), "选择");
    EXPECT_EQ(pub.lhselfzb_count, 2);
    EXPECT_EQ(pub.lhselfzb_list[1].tolerance, 0);
    EXPECT_NE(notes.messages.back().find("超强组号蓝号过滤"), std::string::npos);

    pub.fcount = 2;
    notes.answers = {tanswer::no};
    ASSERT_TRUE(sc.gencond());
    EXPECT_EQ(pub.fqselfzb_count, 2);
    notes.answers = {tanswer::cancel};
    EXPECT_FALSE(sc.gencond());
    notes.answers = {tanswer::yes};
    ASSERT_TRUE(sc.gencond());
    EXPECT_EQ(pub.selfzb_count, 4);

    // 20 rows into a table of 1990 would pass 2000: nothing goes.
    rows(std::vector<std::vector<int32_t>>(20, {1}));
    pub.fcount = 0;
    pub.selfzb_count = 1990;
    EXPECT_FALSE(sc.gencond());
    EXPECT_EQ(pub.selfzb_count, 1990);
    EXPECT_NE(notes.messages.back().find("没有导出"), std::string::npos);
}

class historytest : public searchcondtest {
protected:
    std::vector<std::string> report()
    {
        const auto lines = readtextlines(pub.path(searchcond_reportfile));
        return lines ? *lines : std::vector<std::string>{};
    }
};

TEST_F(historytest, ValidationWritesOneLinePerPredictedIssueThenTheList)
{
    std::vector<int32_t> v;
    for (int i = 0; i < 80; ++i)
        v.push_back((i * i + 3 * i) % 7);
    values(v);
    sc.searchlist = {"和值    z_num1", "", "倍数    z_num2"};
    sc.settings.features.fill(true);
    sc.settings.xl = true;
    sc.settings.lmin = 1;
    sc.settings.lmax = 6;
    region(11, 60); // 近 50
    ASSERT_TRUE(sc.history({"2009061", "2009070", false}, [] { return std::optional<int32_t>(); }));
    const std::vector<std::string> lines = report();
    ASSERT_EQ(lines.size(), 10u + 2 + 2);
    EXPECT_TRUE(lines[0].starts_with("预测2009062期 共")) << lines[0];
    EXPECT_TRUE(lines[9].starts_with("预测2009071期 共"));
    EXPECT_EQ(lines[10], "");
    EXPECT_EQ(lines[11], "上述结果依据以下指标搜索得出:");
    EXPECT_EQ(lines[12], "和值    z_num1");
    EXPECT_EQ(lines[13], "倍数    z_num2");
    EXPECT_EQ(notes.opened, std::vector<std::string>{pub.path(searchcond_reportfile)});
    const auto bytes = readfilebytes(pub.path(searchcond_reportfile));
    ASSERT_TRUE(bytes);
    EXPECT_NE(bytes->find("\r\n"), std::string::npos);
    EXPECT_EQ(*bytes, utf8togbk(lines[0]) + bytes->substr(utf8togbk(lines[0]).size())) << "GBK on disk";

    // The windows slid keeping 50 draws; the list holds the last step's conditions with
    // their verdicts, the same rows a search of that window finds.
    EXPECT_EQ(sc.fromtext, "2009021");
    EXPECT_EQ(sc.totext, "2009070");
    int32_t wrong = 0;
    for (const std::string& l : sc.fitlines)
        wrong += l.ends_with("---错误");
    const std::string& last = lines[9];
    EXPECT_EQ(last, "预测2009071期 共" + padstr(std::to_string(sc.fitlines.size()), " ", 4, false) +
                        "个条件,其中错误条件" + padstr(std::to_string(wrong), " ", 4, false) + "个,正确条件" +
                        padstr(std::to_string(sc.fitlines.size() - wrong), " ", 4, false) + "个");
    std::vector<std::string> judged = sc.fitlines;
    std::vector<tselfzbnode> rows(pub.fitcond_list.begin() + 1, pub.fitcond_list.begin() + 1 + pub.fitcond_count);
    ASSERT_TRUE(sc.search());
    ASSERT_EQ(sc.fitlines.size(), judged.size());
    for (std::size_t i = 0; i < judged.size(); ++i) {
        EXPECT_EQ(withoutverdict(judged[i]), sc.fitlines[i]);
        EXPECT_EQ(rows[i].values, pub.fitcond_list[i + 1].values);
    }
}

TEST_F(historytest, AllDrawsGrowTheWindowAndTheLastDrawCannotBeValidated)
{
    values({1, 2, 1, 2, 1, 2, 1, 1, 2, 2, 1, 2});
    sc.searchlist = {"和值    z_num1"};
    onlyfeature(0);
    region(1, 12); // 所有期
    ASSERT_TRUE(sc.history({"2009008", "2009010", false}, [] { return std::optional<int32_t>(); }));
    EXPECT_EQ(sc.fromtext, "2009001");
    EXPECT_EQ(sc.totext, "2009010");
    // Draws 1..8 end in a run of two that ties the longest: 1 is excluded, 2 follows.
    EXPECT_EQ(report()[0], "预测2009009期 共   1个条件,其中错误条件   0个,正确条件   1个");

    notes.messages.clear();
    EXPECT_FALSE(sc.history({"2009008", "2009012", false}, [] { return std::optional<int32_t>(); }));
    EXPECT_EQ(notes.messages, std::vector<std::string>{"最后一期不能验证"});
    EXPECT_FALSE(sc.history({"2009008", "2009099", false}, [] { return std::optional<int32_t>(); }));
    EXPECT_EQ(notes.messages.size(), 1u) << "a missing issue ends silently";
    bool asked = false;
    EXPECT_FALSE(sc.history({"2009008", "2009010", true}, [&] {
        asked = true;
        return std::optional<int32_t>();
    }));
    EXPECT_TRUE(asked) << "cancelling the limit ends it";
}

TEST_F(historytest, PruningInsideTheValidationUsesTheLimit)
{
    std::vector<int32_t> v(60, 0);
    for (int i = 0; i < 60; i += 10)
        v[std::size_t(i)] = 1;
    values(v);
    sc.searchlist = {"和值    z_num1"};
    onlyfeature(0);
    sc.settings.xl = true;
    sc.settings.lmin = 1;
    sc.settings.lmax = 3;
    region(1, 50);
    ASSERT_TRUE(sc.history({"2009050", "2009052", true}, [] { return std::optional<int32_t>(50); }));
    EXPECT_GT(pub.fitcond_count, 0);
    ASSERT_TRUE(sc.history({"2009050", "2009052", true}, [] { return std::optional<int32_t>(30); }));
    EXPECT_EQ(pub.fitcond_count, 0);
    EXPECT_EQ(report()[0], "预测2009051期 共   0个条件,其中错误条件   0个,正确条件   0个");
}

// The window goes while a command runs (the program is closing): the command ends at the
// next line or step, without a message and without a report.
TEST_F(historytest, ACommandEndsWhereItsWindowWent)
{
    class tendsafter final : public tsearchprogress {
    public:
        int32_t left = 0, calls = 0;
        void setcaption(const std::string&) override {}
        bool setprogress(int32_t, int32_t) override { return ++calls <= left; }
    };
    std::vector<int32_t> v;
    for (int i = 0; i < 60; ++i)
        v.push_back(i % 5);
    values(v);
    sc.searchlist = std::vector<std::string>(5, "和值    z_num1");
    onlyfeature(0);
    region(1, 50);
    tendsafter progress;
    sc.progress = &progress;
    const std::function<bool()> search = [&] { return sc.search(); };
    const std::function<bool()> history = [&] {
        return sc.history({"2009050", "2009055", false}, [] { return std::optional<int32_t>(); });
    };
    const std::pair<const std::function<bool()>*, int32_t> cases[] = {
        {&search, 0},  // at its start
        {&search, 2},  // after two lines
        {&history, 0}, // at its start
        {&history, 2}, // while it prepares the lines
        {&history, 7}, // after the lines (0..5) and its first step
    };
    for (const auto& [command, left] : cases) {
        SCOPED_TRACE(std::to_string(command == &search) + " " + std::to_string(left));
        progress.left = left;
        progress.calls = 0;
        EXPECT_FALSE((*command)());
        EXPECT_EQ(progress.calls, left + 1) << "not one line or step more";
        EXPECT_TRUE(notes.messages.empty()) << notes.messages.front();
        EXPECT_TRUE(notes.opened.empty());
    }
    EXPECT_FALSE(fileexists(pub.path(searchcond_reportfile)));
}

TEST_F(searchcondtest, RegionModesGiveTheirIssues)
{
    values({1, 2, 3, 4, 5});
    tsearchregion r;
    r.mode = tsearchregionmode::all;
    EXPECT_EQ(regiontexts(pub.workdm, r), ttexts("2009001", "2009005"));
    r.mode = tsearchregionmode::near;
    r.nearqs = 3;
    EXPECT_EQ(regiontexts(pub.workdm, r), ttexts("2009003", "2009005"));
    r.nearqs = 50;
    EXPECT_EQ(regiontexts(pub.workdm, r).first, "2009001") << "fewer draws than asked";
    r.mode = tsearchregionmode::self;
    r.selffrom = "2009002";
    r.selfto = "2009004";
    EXPECT_EQ(regiontexts(pub.workdm, r), ttexts("2009002", "2009004"));
    EXPECT_EQ(regionrecords(pub.workdm, "2009002", " 2009004 "), std::pair(2, 4));
}

TEST_F(searchcondtest, GroupsAndListFiles)
{
    tzbcollect& c = pub.zbcollect;
    c.sysgroups.resize(2);
    c.sysgroups[0].zb_group = "系统一";
    c.sysgroups[0].add("z_hz", "和值");
    c.sysgroups[1].zb_group = "系统二";
    c.sysgroups[1].add("z_kd", "跨度");
    c.syscount = 2;
    c.selfgroups.resize(1);
    c.selfgroups[0].zb_group = "我的";
    c.selfgroups[0].add("z_num1+1", "加一");
    c.selfcount = 1;
    EXPECT_EQ(zbgroupnames(c), (std::vector<std::string>{"系统一", "系统二", "我的"}));
    EXPECT_EQ(zbgrouplines(c, {0, 2}), (std::vector<std::string>{"和值    z_hz", "加一    z_num1+1"}));

    const std::vector<std::string> list = {"和值    z_hz", "跨度    z_kd"};
    notes.files = {folder.file("条件")};
    ASSERT_TRUE(savelistfile(pub, list));
    EXPECT_EQ(folder.read("条件.txt"), utf8togbk("和值    z_hz\r\n跨度    z_kd\r\n"));
    std::vector<std::string> lines = {"旧"};
    notes.files = {folder.file("条件.txt")};
    ASSERT_TRUE(appendlistfile(pub, lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"旧", "和值    z_hz", "跨度    z_kd"}));
    notes.files = {folder.file("没有.txt")};
    EXPECT_FALSE(appendlistfile(pub, lines));
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_NE(notes.messages.back().find("无法读取文件"), std::string::npos);

    // The lines go to a text box that would take minutes over a line of megabytes.
    for (const std::size_t chars : {textbox_maxlinechars, textbox_maxlinechars + 1}) {
        std::string line;
        for (std::size_t c = 0; c < chars; ++c)
            line += c % 2 ? "1" : "号";
        ASSERT_TRUE(savetextlines(folder.file("长.txt"), {"和值    z_hz", line}));
        notes.files = {folder.file("长.txt")};
        lines = {"旧"};
        EXPECT_EQ(appendlistfile(pub, lines), chars == textbox_maxlinechars) << chars;
    }
    EXPECT_EQ(lines, std::vector<std::string>{"旧"});
    EXPECT_EQ(notes.messages.back(), "文件" + folder.file("长.txt") + "的第2行超过20000个字符，未载入。");
}

} // namespace
