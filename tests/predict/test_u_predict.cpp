// The prediction page's runs, conditions and history series without the window.
#include "predict_testing.h"
#include "u_files.h"
#include "u_follow.h"
#include "u_mlszhset.h"
#include "u_workdm.h"
#include "u_zbpxz.h"

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <vector>

namespace {

using strings = std::vector<std::string>;

TEST_F(predicttest, AKillFixRunJudgesEveryDrawAndForecastsTheNext)
{
    drawsA();
    pub.workdm.setrecno(3);
    const tmlszh_fa fa = schemeA();
    const tfxgrid g = mlszhrun(pub, fa, 2024005, false);
    ASSERT_TRUE(g.filled) << g.message;
    EXPECT_EQ(g.rowcount, 9);
    EXPECT_EQ(g.colcount, 9);
    EXPECT_EQ(column(g, 4, 0, 0), strings{"1：杀全码"});
    EXPECT_EQ(g.cell(7, 0), "2：定和尾");
    EXPECT_EQ(g.cell(5, 0), "状态");
    EXPECT_EQ(column(g, 5, 1, 4), (strings{"正确", "错误", "正确", "正确"}));
    EXPECT_EQ(column(g, 8, 1, 4), (strings{"错误", "正确", "错误", "错误"}));
    EXPECT_EQ(column(g, 1, 1, 5), (strings{"2024005", "2024006", "2024007", "2024008", "预测期"}));
    EXPECT_EQ(g.cell(2, 1), "06 08 10");
    EXPECT_EQ(g.cell(0, 4), "4");
    EXPECT_EQ(g.cell(0, 5), "");
    EXPECT_EQ(g.cell(2, 5), "");
    EXPECT_EQ(g.cell(4, 5), "3");
    EXPECT_EQ(g.cell(7, 5), "8");
    EXPECT_EQ(g.cell(5, 5), "");
    EXPECT_EQ(g.cell(8, 5), "");
    EXPECT_EQ(column(g, 1, 6, 8), (strings{"正确率", "最大连对", "最大连错"}));
    EXPECT_EQ(column(g, 5, 6, 8), (strings{"75%", "2", "1"}));
    EXPECT_EQ(column(g, 8, 6, 8), (strings{"25%", "1", "2"}));
    EXPECT_EQ(g.selcol, 1);
    EXPECT_EQ(g.selrow, 8);
    EXPECT_EQ(g.widths[3].extra, 2) << "a divider";
    // The forecast record is gone and the cursor back.
    EXPECT_EQ(pub.workdm.recordcount(), 8);
    EXPECT_EQ(pub.workdm.recno(), 3);

    const tfxgrid shown = mlszhrun(pub, fa, 2024005, true);
    EXPECT_EQ(shown.cell(8, 2), "正确 <值: 4>");
    EXPECT_EQ(shown.cell(5, 2), "错误") << "number items show no value";

    tmlszh_fa padded = fa;
    padded.items[0].showws = 1;
    padded.items[0].wscount = 2;
    EXPECT_EQ(mlszhrun(pub, padded, 2024005, false).cell(4, 5), "03");
    padded.items[0].gs = "123";
    EXPECT_EQ(mlszhrun(pub, padded, 2024005, false).cell(4, 5), "123") << "a longer text is not cut";
}

TEST_F(predicttest, EdgeRunsNoItemsLastIssueAndAFixOfADrawnNumber)
{
    drawsA();
    tmlszh_fa fa = schemeA();
    fa.items[0].enabled = fa.items[1].enabled = 0;
    const tfxgrid none = mlszhrun(pub, fa, 2024007, false);
    EXPECT_EQ(none.colcount, 3);
    EXPECT_EQ(none.rowcount, 7);
    EXPECT_EQ(none.cell(1, 5), "最大连对");

    fa = schemeA();
    fa.items[1].kind = mlszh_dqm;
    fa.items[1].gs = "4";
    const tfxgrid last = mlszhrun(pub, fa, 2024008, false);
    EXPECT_EQ(last.rowcount, 6);
    EXPECT_EQ(last.cell(7, 0), "2：定全码");
    EXPECT_EQ(last.cell(8, 1), "正确") << "04 is drawn";
    EXPECT_EQ(last.cell(5, 3), "100%");
    EXPECT_EQ(last.cell(8, 3), "100%");
}

TEST_F(predicttest, AMagicItemEqualsTheMagicSelectionOnEveryRow)
{
    drawsA();
    pub.magicgs = {"z_num1", "ref(z_num2,1)+3", "z_hz", "z_num3*7"};
    for (int32_t variant = 0; variant < 4; ++variant) {
        tmlszh_fa fa;
        fa.count = 2;
        fa.items[0] = formulaitem(mlszh_shqm, "", 1, 10);
        fa.items[0].method = 0;
        fa.items[0].algorithm = variant;
        fa.items[1] = formulaitem(mlszh_zbsz, "", 0, 9, "z_hw", "和尾");
        fa.items[1].method = 0;
        fa.items[1].algorithm = 3 - variant;
        const tfxgrid g = mlszhrun(pub, fa, 2024002, false);
        ASSERT_TRUE(g.filled) << g.message;
        tforecastrow forecast(pub.workdm);
        for (int32_t r = 1; r <= 8; ++r) {
            pub.workdm.setrecno(r + 1);
            EXPECT_EQ(g.cell(4, r), std::to_string(sh_gsfollow(pub, "(z_num1+z_num2)%10", 1, 10, variant)))
                << variant << " row " << r;
            EXPECT_EQ(g.cell(7, r), std::to_string(sh_gsfollow(pub, "z_hw", 0, 9, 3 - variant)))
                << variant << " row " << r;
        }
    }
}

TEST_F(predicttest, AValueThatCannotBeComputedStopsTheRun)
{
    drawsA();
    pub.workdm.setrecno(2);
    struct tcase {
        tmlszh_fa_data item;
        std::string message;
    };
    const tcase cases[] = {
        {formulaitem(mlszh_shqm, "x+", 1, 10), "第1个公式有误！"},
        {formulaitem(mlszh_shqm, "[q]((", 1, 10), "第1个简易公式有误！"},
        {formulaitem(mlszh_zbsz, "1", 0, 9, "z_nothing(", "坏"), "第1个指标代码有误！"},
        {formulaitem(mlszh_shqm, "10/(z_num1-z_num1)", 1, 10), "第1个项目计算出错：被零除"},
        {formulaitem(mlszh_zbsz, "1", 0, 9, "10/(z_num1-2)", "商"), "第1个项目计算出错：被零除"},
    };
    for (const tcase& c : cases) {
        tmlszh_fa fa;
        fa.count = 1;
        fa.items[0] = c.item;
        const tfxgrid g = mlszhrun(pub, fa, 2024005, false);
        EXPECT_FALSE(g.filled) << c.message;
        EXPECT_EQ(g.message.substr(0, c.message.size()), c.message);
        EXPECT_EQ(pub.workdm.recordcount(), 8);
        EXPECT_EQ(pub.workdm.recno(), 2);
        EXPECT_NE(pub.workdm.record(8).fields[0], qh_predict);
    }
    // The indicator is taken on the judged draws only: the 2 at record 6 is before them.
    tmlszh_fa quotient;
    quotient.count = 1;
    quotient.items[0] = cases[4].item;
    const tfxgrid later = mlszhrun(pub, quotient, 2024007, true);
    EXPECT_TRUE(later.filled) << later.message;
    EXPECT_EQ(later.cell(5, 1), "正确 <值: -10>");
    // A magic formula that does not compile.
    pub.magicgs[0] = "+";
    tmlszh_fa fa;
    fa.count = 1;
    fa.items[0] = formulaitem(mlszh_shqm, "", 1, 10);
    fa.items[0].method = 0;
    const std::string prefix = "第1个项目计算出错：";
    EXPECT_EQ(mlszhrun(pub, fa, 2024005, false).message.substr(0, prefix.size()), prefix);
}

TEST_F(predicttest, BreakGroupsAndNumberGroupsOfFixtureB)
{
    drawsB();
    const tfxgrid dz = dzrun(pub, 2024004, 1, 1);
    ASSERT_TRUE(dz.filled) << dz.message;
    EXPECT_EQ(dz.colcount, 8);
    EXPECT_EQ(column(dz, 4, 0, 0), strings{"方案1"});
    EXPECT_EQ(column(dz, 5, 1, 1), strings{"456"});
    EXPECT_EQ(column(dz, 6, 1, 1), strings{"012"});
    EXPECT_EQ(column(dz, 7, 1, 1), strings{"3789"});
    EXPECT_EQ(dz.cell(4, 1), "断组成功");
    EXPECT_EQ((strings{dz.cell(5, 2), dz.cell(6, 2), dz.cell(7, 2), dz.cell(4, 2)}),
              (strings{"012", "345", "6789", ""}));
    EXPECT_EQ(dz.cell(2, 2), "137");
    EXPECT_EQ((strings{dz.cell(5, 3), dz.cell(6, 3), dz.cell(7, 3)}), (strings{"024", "569", "1378"}));
    EXPECT_EQ(dz.cell(4, 4), "50%");

    const tfxgrid mldz = mldzrun(pub, 2024004, 1, 1, 2);
    ASSERT_TRUE(mldz.filled) << mldz.message;
    EXPECT_EQ(column(mldz, 5, 0, 3), (strings{"2码胆组", "04 05", "00 01", "00 02"}));
    EXPECT_EQ(column(mldz, 6, 1, 2), (strings{"0", "1"}));
    EXPECT_EQ(column(mldz, 4, 1, 2), (strings{"", "正确"}));
    EXPECT_EQ(mldz.cell(2, 2), "01 03 07 ");
    EXPECT_EQ(pub.workdm.recordcount(), 5);

    // Five schemes counted upwards from the first, also when the last is smaller.
    const tfxgrid down = dzrun(pub, 2024004, 5, 1);
    EXPECT_EQ(down.colcount, 28);
    EXPECT_EQ(down.cell(24, 0), "方案9");
    // A lotto kind has no break groups.
    drawsA();
    const tfxgrid refused = dzrun(pub, 2024004, 1, 1);
    EXPECT_EQ(refused.rowcount, 1);
    EXPECT_EQ(refused.message, "断组只适合数字三玩法，请选择合适的玩法，再查看此功能。");
}

TEST_F(predicttest, TheConditionRowsOfEachTab)
{
    drawsB();
    const std::vector<tpredictcond> dz = dzconds(dzrun(pub, 2024004, 1, 1), 1, 1);
    ASSERT_EQ(dz.size(), 1u);
    EXPECT_EQ(dz[0].code, "fw_ljfs(0,2,4,jgf,5,6,9,jgf,1,3,7,8)");
    EXPECT_EQ(dz[0].line, "分位不定位垃圾复式(024,569,1378) 取值：1 ");
    EXPECT_EQ(dz[0].values, std::vector<int32_t>{1});
    const std::vector<tpredictcond> mldz = mldzconds(mldzrun(pub, 2024004, 1, 1, 2), 1, 1, 2);
    ASSERT_EQ(mldz.size(), 1u);
    EXPECT_EQ(mldz[0].code, "e_hmzh(0,00,02)");
    EXPECT_EQ(mldz[0].line, "2码胆组(00,02) 取值：1 2 ");
    // Schemes 3 to 1: rows for 3, 4, 5, as the run numbers them.
    const tfxgrid three = dzrun(pub, 2024004, 3, 1);
    EXPECT_EQ(dzconds(three, 3, 1).size(), 3u);
    EXPECT_EQ(three.cell(14, 0), "方案5");

    drawsA();
    tmlszh_fa fa = schemeA();
    std::vector<tpredictcond> kf = mlszhconds(mlszhrun(pub, fa, 2024005, false), fa);
    ASSERT_EQ(kf.size(), 2u);
    EXPECT_EQ(kf[0].code, "e_hmzh(0,3)");
    EXPECT_EQ(kf[0].values, std::vector<int32_t>{0});
    EXPECT_EQ(kf[0].line, "号码<3>是否滤除(结果:0代表滤除,1代表保留) 取值：0 ");
    EXPECT_EQ(kf[1].code, "z_hw");
    EXPECT_EQ(kf[1].values, std::vector<int32_t>{8});
    EXPECT_EQ(kf[1].line, "和尾 取值：8 ");
    fa.items[1].kind = mlszh_zbsz;
    kf = mlszhconds(mlszhrun(pub, fa, 2024005, false), fa);
    EXPECT_EQ(kf[1].line, "和尾 取值：0 1 2 3 4 5 6 7 9 （滤除：8）");
    fa.items[0].kind = mlszh_dqm;
    EXPECT_EQ(mlszhconds(mlszhrun(pub, fa, 2024005, false), fa)[0].values, std::vector<int32_t>{1});
}

TEST_F(predicttest, SingleConditionsFollowTheClickedColumn)
{
    drawsA();
    const tmlszh_fa fa = schemeA();
    const tfxgrid g = mlszhrun(pub, fa, 2024005, false);
    const auto first = mlszhcond(g, fa, 4, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->cond.line, "号码<3>是否滤除(结果:0代表滤除,1代表保留) 取值: 0 ");
    EXPECT_EQ(first->header, "1：杀全码");
    EXPECT_EQ(mlszhcond(g, fa, 8, true)->cond.line, "和尾 容错 取值: 8 ");
    EXPECT_FALSE(mlszhcond(g, fa, 2, false));
    EXPECT_FALSE(mlszhcond(g, fa, 9, false));

    drawsB();
    const tfxgrid dz = dzrun(pub, 2024004, 1, 1);
    const auto groups = dzgroups(dz, 6, 1, 1);
    ASSERT_TRUE(groups);
    EXPECT_EQ(*groups, (strings{"024", "569", "1378"}));
    // The scheme index rounds toward zero: the draw columns name the first scheme.
    EXPECT_EQ(dzgroups(dz, 1, 1, 1), groups);
    EXPECT_FALSE(dzgroups(dz, 8, 1, 1));
    const tpredictcond fwfs = fwfscond({" 024", "569 ", "1378"}, false, true);
    EXPECT_EQ(fwfs.code, "fw_ljfs(0,2,4,jgf,5,6,9,jgf,1,3,7,8)");
    EXPECT_EQ(fwfs.values, std::vector<int32_t>{0});
    EXPECT_EQ(fwfs.line, "分位不定位垃圾复式( 024,569 ,1378) 容错 取值: 0");
    const auto mldz = mldzcond(mldzrun(pub, 2024004, 1, 2, 2), 9, 1, 2, 2);
    ASSERT_TRUE(mldz);
    EXPECT_EQ(mldz->name.substr(0, 10), "2码胆组");
    const tfxgrid two = mldzrun(pub, 2024004, 1, 2, 2);
    const auto left = mldzcond(two, 0, 1, 2, 2);
    ASSERT_TRUE(left) << "the draw columns name the first scheme";
    EXPECT_EQ(left->code, mldzcond(two, 5, 1, 2, 2)->code);
    EXPECT_FALSE(mldzcond(two, -1, 1, 2, 2)) << "outside every cell";
}

// The analysis window as the history views see it: what it was given and what the working
// draws held while it showed.
class tfakeview : public tzbpxzview {
public:
    t_s_dm* dm = nullptr;
    tzbpxzseries series;
    std::vector<int32_t> values, issues;
    std::vector<std::vector<int32_t>> numbers;
    void showseries(const tzbpxzseries& s) override
    {
        series = s;
        for (int32_t r = 1; r <= dm->recordcount(); ++r) {
            values.push_back(dm->record(r).fields[zbpxz_field]);
            issues.push_back(dm->record(r).fields[0]);
            numbers.push_back({dm->record(r).fields[1], dm->record(r).fields[2], dm->record(r).fields[3]});
        }
    }
};

TEST_F(predicttest, HistoryViewsShowTheErrorsAndPutTheWorkingDrawsBack)
{
    drawsA();
    // A transform in force: the working draws differ from the raw ones and must come back.
    pub.bhno = 3;
    pub.workdm.editrecord(2).fields[1] = 9;
    pub.workdm.setrecno(4);
    const tmlszh_fa fa = schemeA();
    const tfxgrid g = mlszhrun(pub, fa, 2024005, false);
    const tpredicthistory h = mlszhhistory(pub, g, fa);
    EXPECT_EQ(h.values, (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(h.caption, "魔力杀组合（方案：1,2）历史容错情况（即错误个数）");
    tfakeview view;
    view.dm = &pub.workdm;
    pub.tofilter_gs = "old";
    showhistory(pub, view, h);
    EXPECT_EQ(view.values, (std::vector<int32_t>{1, 1, 1, 1}));
    EXPECT_EQ(view.issues, (std::vector<int32_t>{2024005, 2024006, 2024007, 2024008}));
    EXPECT_EQ(view.numbers[0], (std::vector<int32_t>{6, 8, 10}));
    EXPECT_EQ(view.series.minvalue, 1);
    EXPECT_EQ(view.series.maxvalue, 3);
    EXPECT_EQ(view.series.caption, h.caption);
    EXPECT_TRUE(pub.tofilter_gs.empty());
    EXPECT_TRUE(pub.tofilter_zb.empty());
    EXPECT_EQ(pub.workdm.recordcount(), 8);
    EXPECT_EQ(pub.workdm.record(2).fields[1], 9);
    EXPECT_EQ(pub.workdm.recno(), 4);

    drawsB();
    const tpredicthistory dz = dzhistory(pub, dzrun(pub, 2024004, 1, 1), 1, 1);
    EXPECT_EQ(dz.values, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(dz.caption, "断组方案组(方案1至方案1)历史容错情况(即错误个数)");
    EXPECT_EQ(dz.draws[1], (std::vector<int32_t>{2024005, 1, 3, 7}));
    const tfxgrid mldz = mldzrun(pub, 2024004, 1, 1, 2);
    const tpredicthistory mh = mldzhistory(pub, mldz, 1, 1, 2);
    EXPECT_EQ(mh.values, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(mh.caption, "2码胆组(方案1至方案1)历史容错情况(即错误个数)");
    EXPECT_EQ(mh.draws[0], (std::vector<int32_t>{2024004, 9, 0, 2}));
    std::string message;
    const auto hits = mldzcolumn(pub, mldz, 6, 1, 1, 2, message);
    ASSERT_TRUE(hits);
    EXPECT_EQ(hits->values, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(hits->caption, "2码胆组(方案1)命中个数");
    EXPECT_EQ(mldzcolumn(pub, mldz, 4, 1, 1, 2, message)->caption, "2码胆组(方案1)方案状态(0代表错误，1代表正确)");
    EXPECT_FALSE(mldzcolumn(pub, mldz, 5, 1, 1, 2, message));
    EXPECT_EQ(message, mldz_colmessage);
}

TEST_F(predicttest, SchemeAndItemTexts)
{
    const tmlszh_fa fa = schemeA();
    EXPECT_EQ(mlszhitemtext(fa.items[0], 1), "1：公式法杀全码");
    EXPECT_EQ(mlszhitemtext(fa.items[1], 2), "2：公式法定和尾");
    EXPECT_EQ(mlszhsetline(fa.items[0]), "类别：杀全码 方式：公式算法（，公式代码：3） 值范围：1-10，状态：可用");
    EXPECT_EQ(mlszhsetline(fa.items[1]),
              "类别：指标定值 指标名：和尾（指标代码：z_hw）  方式：公式算法（，公式代码：ref(z_hw,1)） 值范围：0-9，状态：可用");
    tmlszh_fa_data magic = fa.items[0];
    magic.method = 0;
    magic.algorithm = 0;
    magic.enabled = 0;
    magic.showws = 1;
    magic.wscount = 2;
    EXPECT_EQ(mlszhitemtext(magic, 2), "2：妙算杀全码");
    EXPECT_EQ(mlszhsetline(magic), "类别：杀全码 方式：魔力算法（妙算） 值范围：1-10，状态：禁用 显示2位");
}

TEST_F(predicttest, TheMagicFormulasFileIsCreatedAndReadWithDefaults)
{
    loadmagicgs(pub);
    EXPECT_EQ(pub.magicgs, (std::array<std::string, 4>{"z_hz", "z_hz", "z_hz", "z_hz"}));
    EXPECT_EQ(readtextlines(folder.file(usinggs_file))->size(), 4u);
    EXPECT_TRUE(savetextlines(folder.file(usinggs_file), {"z_num1", "z_kd"}));
    loadmagicgs(pub);
    EXPECT_EQ(pub.magicgs, (std::array<std::string, 4>{"z_num1", "z_kd", "z_hz", "z_hz"}));

    // A pipe or a file far larger than four formulas: said with its cause and kept.
    const std::string path = folder.file(usinggs_file);
    struct tcase {
        std::function<void()> make;
        std::string cause;
    };
    const tcase cases[] = {
        {[&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "不是普通文件"},
        {[&] { folder.write(usinggs_file, "z_kd\r\n" + std::string(usinggs_maxbytes, '1')); }, "大于4MB"},
    };
    for (const tcase& c : cases) {
        std::filesystem::remove(path);
        c.make();
        const auto type = std::filesystem::status(path).type();
        const auto size = type == std::filesystem::file_type::regular ? std::filesystem::file_size(path) : 0;
        notes.messages.clear();
        loadmagicgs(pub);
        EXPECT_EQ(pub.magicgs, (std::array<std::string, 4>{"z_hz", "z_hz", "z_hz", "z_hz"})) << c.cause;
        ASSERT_EQ(notes.messages.size(), 1u) << c.cause;
        EXPECT_NE(notes.messages[0].find(c.cause), std::string::npos) << notes.messages[0];
        EXPECT_EQ(std::filesystem::status(path).type(), type);
        if (size > 0) {
            EXPECT_EQ(std::filesystem::file_size(path), size);
        }
    }
}

TEST_F(predicttest, SchemeListAndEditorCommands)
{
    EXPECT_EQ(mlszhrandgs(randgsplain({0, 0, 0, 0, 0, 0}), 1, 10),
              "[q]((0*ref(z_hw,1))+(0*ref(z_hw,2))+(0*ref(z_hw,3))+(0*ref(z_hw,4))+(0*ref(z_hw,5))+(0*ref(z_hw,6)))%10+1");
    pub.randomgen.seed(7);
    const std::string random = makerandgsplain(pub);
    EXPECT_EQ(random.substr(0, 1), "(");
    EXPECT_NE(random, randgsplain({0, 0, 0, 0, 0, 0}));

    tmlszhset set;
    set.fa = schemeA();
    EXPECT_FALSE(set.copyitem({0, 1}, notes));
    EXPECT_EQ(notes.messages.back(), "请先在上面列表中选中一个要修改的项目！");
    EXPECT_TRUE(set.copyitem({1}, notes));
    EXPECT_EQ(set.fa.count, 3);
    EXPECT_EQ(set.moveup(2), 1);
    EXPECT_EQ(set.movedown(2), -1);
    set.deleteitems({0, 2});
    EXPECT_EQ(set.fa.count, 1);
    EXPECT_EQ(set.fa.items[0].gs, "ref(z_hw,1)");
    set.fa.count = mlszh_maxitems;
    EXPECT_FALSE(set.additem(set.fa.items[0], notes));
    EXPECT_EQ(notes.messages.back(), mlszh_full);
    EXPECT_FALSE(set.copyitem({0}, notes));
    EXPECT_EQ(set.fa.count, mlszh_maxitems);

    std::vector<tmlszh_fa> list(3);
    for (int i = 0; i < 3; ++i)
        list[static_cast<std::size_t>(i)].name = std::to_string(i);
    int32_t cur = 2;
    deletefa(list, cur);
    EXPECT_EQ(cur, 1) << "the last went: the one before";
    cur = 0;
    deletefa(list, cur);
    EXPECT_EQ(cur, 0);
    EXPECT_EQ(list[0].name, "1");
    deletefa(list, cur);
    EXPECT_EQ(cur, -1);
    list.resize(2);
    cur = 0;
    EXPECT_FALSE(moveupfa(list, cur));
    EXPECT_TRUE(movedownfa(list, cur));
    EXPECT_EQ(cur, 1);
    EXPECT_FALSE(movedownfa(list, cur));
}

TEST_F(predicttest, AFormulaItemsRangeIsMeasured)
{
    drawsA();
    int32_t min = 0, max = 0;
    std::string message;
    EXPECT_TRUE(formularange(pub, mlszhrandgs(randgsplain({0, 0, 0, 0, 0, 0}), 1, 10), min, max, message));
    EXPECT_EQ(min, 1);
    EXPECT_EQ(max, 1);
    EXPECT_TRUE(formularange(pub, "z_num1", min, max, message));
    EXPECT_EQ(min, 1);
    EXPECT_EQ(max, 6);
    EXPECT_FALSE(formularange(pub, "[q]((", min, max, message));
    EXPECT_EQ(message, "简易公式有误！");
    EXPECT_FALSE(formularange(pub, "z_num1+", min, max, message));
    EXPECT_EQ(message, "公式有误！");
}

} // namespace
