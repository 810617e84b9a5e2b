// 方案综合: schemes compared at one issue and combined over a range of issues.
#include "fazhtj_testing.h"
#include "u_fazh.h"
#include "u_quitflag.h"
#include "u_s_dm.h"

namespace {

using tlines = std::vector<std::string>;

class fazhtest : public fazhtjtest {
protected:
    tfazhparams p;

    void SetUp() override
    {
        fazhtjtest::SetUp();
        setscheme(ttdshtab::hmsh, 1, {"3", "5"});
        setscheme(ttdshtab::hmsh, 2, {"5", "7"});
        p.n = 2;
        p.selected = {1, 2};
    }
    static tlines row(const tfxgrid& g, int32_t r)
    {
        tlines out;
        for (int32_t c = 0; c < g.colcount; ++c)
            out.push_back(g.cell(c, r));
        return out;
    }
};

TEST_F(fazhtest, ComparisonListsCountsAndUnitesTheSchemes)
{
    const tfazhgrid r = dofabj(t, p, 2024006);
    EXPECT_EQ(row(r.g, 0), (tlines{"方案", "杀号列表", "杀号个数", "杀错个数"}));
    EXPECT_EQ(row(r.g, 1), (tlines{"方案1", "03 05 ", "2", "1"}));
    EXPECT_EQ(row(r.g, 2), (tlines{"方案2", "05 07 ", "2", "0"}));
    EXPECT_EQ(row(r.g, 3), (tlines{"方案组合", "03 05 07 ", "3", "1"}));
    EXPECT_EQ(r.red[3], (std::vector<int32_t>{2, 3, 9}));
    EXPECT_EQ(pub.workdm.recordcount(), 8) << "the forecast row is gone again";

    p.mode = 2;
    EXPECT_EQ(dofabj(t, p, 2024006).g.cell(1, 3), "05 03 07 ");

    const tfazhgrid f = dofabj(t, p, qh_predict);
    for (int32_t r2 = 1; r2 <= 3; ++r2) {
        EXPECT_EQ(f.g.cell(3, r2), "未知");
        EXPECT_TRUE(f.red[static_cast<std::size_t>(r2)].empty());
    }
    p.style = 1;
    setscheme(ttdshtab::hmtd, 1, {"3", "5"});
    EXPECT_EQ(row(dofabj(t, p, 2024006).g, 0), (tlines{"方案", "推荐列表", "推荐个数", "正确个数"}));
}

TEST_F(fazhtest, UnionOfThreeSchemesByFrequencyAndTails)
{
    setscheme(ttdshtab::hmsh, 3, {"5", "5"});
    p.selected = {1, 2, 3};
    EXPECT_EQ(dofabj(t, p, 2024006).g.cell(1, 4), "03 05 07 ");
    p.mode = 2;
    EXPECT_EQ(dofabj(t, p, 2024006).g.cell(1, 4), "05 03 07 ");

    // A tail counts a drawn last digit once; values outside the range stay out of column 2.
    p.mode = 0;
    p.style = 2;
    p.selected = {1};
    setscheme(ttdshtab::hmsw, 1, {"1", "1"});
    setdraws({{1, 2, 3}, {1, 10, 5}}, 2024001); // tails 1, 0, 5
    const tfazhgrid tail = dofabj(t, p, 2024002);
    EXPECT_EQ(row(tail.g, 1), (tlines{"方案1", "1 ", "1", "1"}));
}

TEST_F(fazhtest, CombinationRowsFromTheStartIssueAndItsExport)
{
    const tfazhgrid r = dofazh(t, p, 2024007);
    ASSERT_EQ(r.g.rowcount, 4);
    EXPECT_EQ(row(r.g, 0), (tlines{"序号", "期号", "红码", "方案1", "方案2", "方案组合"}));
    EXPECT_EQ(row(r.g, 1), (tlines{"1", "2024007", "01 05 07 ", "03 05 ", "05 07 ", "03 05 07 "}));
    EXPECT_EQ(r.g.cell(1, 2), "2024008");
    EXPECT_EQ(row(r.g, 3), (tlines{"3", "预测期", "", "03 05 ", "05 07 ", "03 05 07 "}));
    EXPECT_TRUE(r.red[3].empty());
    EXPECT_EQ(fazhsheetrows(r), 4);
    EXPECT_EQ(fazhrow(r, false, 1), (tlines{"1", "2024007", "01 05 07 ", "03 05 07 "}));
    EXPECT_EQ(fazhrow(r, true, 0).size(), 6u);
    EXPECT_EQ(dofazh(t, p, 1999).g.rowcount, 2) << "an unknown start issue gives the forecast row alone";

    const tfazhgrid bj = dofabj(t, p, qh_predict);
    EXPECT_EQ(fabjrow(bj, "红码杀号", "预测期", 0), (tlines{"方案", "红码杀号（分析期号：预测期）"}));
    EXPECT_EQ(fazhsheetrows(bj), 4);
    EXPECT_EQ(fabjrow(bj, "红码杀号", "预测期", 1), (tlines{bj.g.cell(0, 1), bj.g.cell(1, 1)}));
}

TEST_F(fazhtest, TheSessionsEndStopsTheCombinationWithNothingToShow)
{
    requestquit();
    EXPECT_THROW((void)dofazh(t, p, 2024007), equit);
    clearquitrequest();
    EXPECT_EQ(pub.workdm.recordcount(), 8) << "the forecast row is gone again";
}

TEST_F(fazhtest, FailuresAndValuesNoListHolds)
{
    setscheme(ttdshtab::hmsh, 2, {"5", "1000"});
    const tfazhgrid big = dofabj(t, p, 2024006);
    EXPECT_EQ(big.g.cell(1, 2), "05 ") << "1000 cannot be held";
    EXPECT_TRUE(big.g.message.empty());

    setscheme(ttdshtab::hmsh, 2, {"5", "z_nosuch("});
    EXPECT_EQ(dofabj(t, p, 2024006).g.message, "公式有误");
    EXPECT_EQ(dofazh(t, p, 2024007).g.message, "公式有误");
    EXPECT_EQ(pub.workdm.recordcount(), 8);

    p.style = fazh_selfsh;
    p.zbcode = "z_nosuch(";
    EXPECT_EQ(dofabj(t, p, 2024006).g.message, "自定义指标有误");
    p.zbcode = "z_num1";
    setscheme(ttdshtab::selfsh, 1, {"3", "2"});
    p.selected = {1};
    const tfazhgrid self = dofabj(t, p, 2024006);
    EXPECT_EQ(self.zbvalue, "2");
    EXPECT_EQ(row(self.g, 1), (tlines{"方案1", "  2   3 ", "2", "1"}));

    setscheme(ttdshtab::selfsh, 1, std::vector<std::string>(100, "4"));
    p.n = 500; // above the capacity: the scheme's 100 lines
    const tfazhgrid capped = dofabj(t, p, 2024006);
    EXPECT_TRUE(capped.g.message.empty());
    EXPECT_EQ(capped.g.cell(1, 1), "  4 ");
}

// Every scheme is evaluated before a row is written: the second scheme's failing formula
// leaves the first scheme's row without its list and counts too. 方案组合 has written row 1's
// 序号 and 期号 when its custom indicator turns out not to compile.
TEST_F(fazhtest, AFailureStopsBeforeTheRowsItWouldWrite)
{
    setscheme(ttdshtab::hmsh, 2, {"5", "z_nosuch("});
    const tfazhgrid bj = dofabj(t, p, 2024006);
    EXPECT_EQ(bj.g.message, "公式有误");
    ASSERT_EQ(bj.g.rowcount, 4);
    EXPECT_EQ(row(bj.g, 0), (tlines{"方案", "杀号列表", "杀号个数", "杀错个数"}));
    EXPECT_EQ(row(bj.g, 1), (tlines{"方案1", "", "", ""}));
    EXPECT_EQ(row(bj.g, 2), (tlines{"方案2", "", "", ""}));
    EXPECT_EQ(row(bj.g, 3), (tlines{"方案组合", "", "", ""}));
    for (const std::vector<int32_t>& red : bj.red)
        EXPECT_TRUE(red.empty());

    setscheme(ttdshtab::hmsh, 2, {"5", "7"});
    p.style = fazh_selfsh;
    p.zbcode = "z_nosuch(";
    setscheme(ttdshtab::selfsh, 1, {"3", "2"});
    const tfazhgrid zh = dofazh(t, p, 2024007);
    EXPECT_EQ(zh.g.message, "自定义指标有误");
    EXPECT_EQ(row(zh.g, 1), (tlines{"1", "2024007", "", "", "", ""}));
    EXPECT_EQ(row(zh.g, 2), (tlines{"", "", "", "", "", ""}));
    EXPECT_EQ(pub.workdm.recordcount(), 8) << "the forecast row is gone again";
}

TEST(fazhset, EntriesMoveBetweenTheListsAndNameTheirScheme)
{
    std::vector<std::string> using_, usable;
    for (int i = 1; i <= 10; ++i)
        using_.push_back("方案" + std::to_string(i));
    EXPECT_TRUE(fazhmove(using_, usable, 2, true));
    EXPECT_TRUE(fazhmove(usable, using_, 0, false));
    EXPECT_EQ(using_.back(), "方案3");
    EXPECT_EQ(using_[2], "方案4");
    EXPECT_EQ(fazhschemeof("方案10"), 10);
    EXPECT_EQ(fazhschemeof("方案7"), 7);
    std::vector<std::string> one = {"方案1"};
    EXPECT_FALSE(fazhmove(one, usable, 0, true));
    EXPECT_EQ(one.size(), 1u);
}

} // namespace
