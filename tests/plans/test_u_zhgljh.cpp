#include "plans_testing.h"
#include "u_zhgljh.h"

namespace {

class planzhjhtest : public plantest {
protected:
    void SetUp() override
    {
        plantest::SetUp();
        item(1) = item(0);
        item(1).mm = "测试1";
        item(1).zq = 1;
        pub.cpdatainfo.zhjh[0] = {"组A", "测试\\缺\\测试1"};
        pub.cpdatainfo.b_jhcs_zhjhgs = 5;
        pub.cpdatainfo.str_jhcs_zhjhjg = "-";
        pub.cpdatainfo.b_jhcs_zhjhjg = 2;
    }
    std::vector<std::string> runlines(int k)
    {
        tssjhrun r;
        EXPECT_TRUE(z.runssjh(k, r));
        return r.lines;
    }
};

TEST_F(planzhjhtest, ItemsShowTheirLastPlansAndTwoWrongPlansInARowAreHandled)
{
    const std::vector<std::string> one = runlines(0), two = runlines(1);
    ASSERT_EQ(one.size(), 6u);
    ASSERT_GE(two.size(), 8u);
    const std::vector<int32_t> before(z.plannumbers[0].begin(), z.plannumbers[0].begin() + 3);

    std::vector<std::string> want = one;
    want.push_back("- - ");
    want.insert(want.end(), two.end() - 6, two.end());
    want.push_back("- - ");
    EXPECT_EQ(zhjhlines(z, 0), want);
    // The page's own plan stays as it was shown.
    EXPECT_EQ(std::vector<int32_t>(z.plannumbers[0].begin(), z.plannumbers[0].begin() + 3), before);

    pub.cpdatainfo.b_jhcs_lccl = 1;
    want = one;
    want.push_back("- - ");
    want.push_back("24008-24008期 <测试1> 定2码【04,06】24008期 04,06,08 中 1期中");
    want.push_back(two.back());
    want.push_back("- - ");
    EXPECT_EQ(zhjhlines(z, 0), want);

    pub.cpdatainfo.b_jhcs_lccl = 2;
    want = one;
    want.push_back("- - ");
    EXPECT_EQ(zhjhlines(z, 0), want);

    pub.cpdatainfo.b_jhcs_lccl = 0;
    pub.cpdatainfo.str_jhcs_hint = "提醒";
    pub.cpdatainfo.b_jhcs_last = 1;
    pub.cpdatainfo.zhjh[0].content = "测试";
    const std::vector<std::string> last = zhjhlines(z, 0);
    ASSERT_EQ(last.size(), 10u);
    EXPECT_EQ(last[7], "提醒");
    EXPECT_EQ(last[8], "- - ");
    EXPECT_EQ(last[9], "十选三第2024008期开奖号 04,06,08");
}

TEST_F(planzhjhtest, DrawListTexts)
{
    const tdraw_rec& d = pub.workdm.record(1);
    EXPECT_EQ(ssjhdrawtext(pub, d), "01 \r\n02 03 ");
    EXPECT_EQ(zhjhdrawtext(pub, d), "01 02 03 ");
    pub.curcp().ltorsz = 0;
    EXPECT_EQ(ssjhdrawtext(pub, d), "123");
    EXPECT_EQ(zhjhdrawtext(pub, d), "123");
}

} // namespace
