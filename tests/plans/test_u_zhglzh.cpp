#include "plans_testing.h"
#include "u_files.h"
#include "u_zhglzh.h"

namespace {

class plangrouptest : public plantest {
protected:
    tzhglgroups list{pub};

    void runas(const std::string& type, const std::string& gs, int32_t h)
    {
        item().item_type = type;
        item().gs[0] = gs;
        item().hmgs = h;
        tssjhrun r;
        ASSERT_TRUE(z.runssjh(0, r));
    }
    void usedigits()
    {
        tcpstyle cp = pub.curcp();
        cp.ltorsz = 0;
        cp.zh_from = 0;
        cp.zh_to = 9;
        usekind(pub, cp);
        pub.zcount = 3;
        pub.zmin = 0;
        pub.zmax = 9;
    }
};

TEST_F(plangrouptest, TheForecastListsTheGroupsItsConditionAccepts)
{
    pub.curdatainfo().b_permstyle = 1;
    runas("不定位胆码", "13.15", 2);
    const int32_t draws = pub.workdm.recordcount();
    // Unticked: nothing happens in a lotto kind.
    EXPECT_FALSE(list.yctozh(z, 0, "2", 0, false));
    EXPECT_TRUE(list.groups.empty());

    ASSERT_TRUE(list.yctozh(z, 0, "2", 0, true));
    ASSERT_EQ(list.groups.size(), 64u);
    EXPECT_EQ(list.groups.front(), "01 02 04");
    EXPECT_EQ(list.groups.back(), "06 09 10");
    EXPECT_EQ(list.countlabel(), "计划组号：64注");
    EXPECT_EQ(pub.workdm.recordcount(), draws);

    runas("不定位杀码", "13.15", 2);
    ASSERT_TRUE(list.yctozh(z, 0, "2", 1, true));
    EXPECT_EQ(list.groups.size(), 56u);

    runas("普选", "13.15", 2);
    EXPECT_FALSE(list.yctozh(z, 0, "2", 0, true));
    EXPECT_EQ(notes.messages.back(), "指标代码有误！");
    EXPECT_EQ(list.groups.size(), 56u);
}

TEST_F(plangrouptest, DigitKindsListGroupsSeveralALine)
{
    usedigits();
    runas("尾胆", "37", 1);
    ASSERT_TRUE(list.yctozh(z, 0, "1", 0, false));
    EXPECT_EQ(list.groups.size(), 216u);
    EXPECT_EQ(list.lines().front(), "013 023 031 032 034");
    EXPECT_EQ(list.countlabel(), "计划组号：216注");
    EXPECT_EQ(list.readgrouplist(list.lines()), list.groups);

    // Kept sorted: the combinations, written as digits too.
    pub.curdatainfo().b_permstyle = 1;
    ASSERT_TRUE(list.yctozh(z, 0, "1", 0, false));
    EXPECT_EQ(list.groups.size(), 36u);
    EXPECT_EQ(list.groups.front(), "013");
    pub.curdatainfo().b_permstyle = 0;

    list.groups = {"013"};
    ASSERT_TRUE(list.n_ztod());
    EXPECT_EQ(list.lines(), (std::vector<std::string>{"013 031 103 130 310", "301"}));
    list.groups = {"310", "013", "103"};
    list.n_dtoz();
    EXPECT_EQ(list.groups, (std::vector<std::string>{"013"}));
}

TEST_F(plangrouptest, TheMenuCommandsConvertLoadAndFilterTheList)
{
    list.groups = {"07 02 05", "02 05 07", "09 01 04"};
    list.n_dtoz();
    EXPECT_EQ(list.groups, (std::vector<std::string>{"02 05 07", "01 04 09"}));

    list.groups = {"03 07 10"};
    ASSERT_TRUE(list.n_ztod());
    EXPECT_EQ(list.groups, (std::vector<std::string>{"03 07 10", "03 10 07", "07 03 10", "07 10 03", "10 07 03", "10 03 07"}));
    list.groups = {"01 02 03 04 05 06 07 08"};
    EXPECT_FALSE(list.n_ztod());
    EXPECT_EQ(list.groups.size(), 1u);

    const std::string path = folder.path() + "/g.txt";
    ASSERT_TRUE(savetextlines(path, {"1,5,9"}));
    ASSERT_TRUE(list.loadzh(path));
    EXPECT_EQ(list.groups, (std::vector<std::string>{"15 9"}));
    EXPECT_FALSE(list.loadzh(folder.path() + "/none.txt"));
    EXPECT_EQ(list.groups, (std::vector<std::string>{"15 9"}));

    list.groups = {"02 05 07", "01 04 09"};
    list.n_zq_lczh({"02 05 07"});
    EXPECT_EQ(list.groups, (std::vector<std::string>{"01 04 09"}));
    EXPECT_EQ(list.copytext(), "01 04 09");
    EXPECT_FALSE(list.n_zh_gs("0"));
    EXPECT_TRUE(list.n_zh_gs("3"));
    EXPECT_EQ(pub.cpdatainfo.i_zhgl_zh_count_per_row, 3);
}

// A loaded list of seven-number groups whose orderings pass the group table's million is
// refused as a whole instead of being built.
TEST_F(plangrouptest, OrderingsOfALoadedListStopAtAMillionGroups)
{
    pub.zcount = 7;
    const std::string path = folder.path() + "/seven.txt";
    ASSERT_TRUE(savetextlines(path, std::vector<std::string>(199, "01 02 03 04 05 06 07")));
    ASSERT_TRUE(list.loadzh(path));
    ASSERT_EQ(list.groups.size(), 199u);
    EXPECT_FALSE(list.n_ztod()) << "199 x 5040 orderings";
    EXPECT_EQ(list.groups.size(), 199u);
    EXPECT_EQ(notes.messages, std::vector<std::string>{"组转直后共有1002960注，超过1000000注，无法转换。"});
}

} // namespace
