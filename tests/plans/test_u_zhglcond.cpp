#include "plans_adder.h"
#include "plans_testing.h"
#include "u_zhglcond.h"

namespace {

class plancondtest : public plantest {
protected:
    trecordingadder adder{pub};

    void SetUp() override
    {
        plantest::SetUp();
        pub.zhadder = &adder;
    }
    // Item 0 as type with formula gs and h values, run once so that its plan is formed.
    void runas(const std::string& type, const std::string& gs, int32_t h)
    {
        item().item_type = type;
        item().gs[0] = gs;
        item().hmgs = h;
        tssjhrun r;
        ASSERT_TRUE(z.runssjh(0, r));
    }
};

TEST_F(plancondtest, NumberAndTailPlansBecomeHitRows)
{
    runas("不定位胆码", "13.15", 2);
    notes.answers = {tanswer::yes};
    ASSERT_TRUE(zhgl_condclick(z, 0, 2, 0));
    ASSERT_EQ(pub.selfcond_count, 1);
    const tselfcond_item& row = pub.selfcond_list[1];
    EXPECT_EQ(row.n, 2);
    EXPECT_EQ(row.numbers[0], 4);
    EXPECT_EQ(row.numbers[1], 6);
    EXPECT_EQ(row.hits, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(row.tolerance, 1);
    EXPECT_EQ(adder.lines.back(), "号码组: 04 06 ;命中个数:1 2 3 容错");
    EXPECT_EQ(adder.places.back(), tzhplace::selfcond);
    EXPECT_EQ(notes.questions.back(), "是否进行容错?");
    EXPECT_EQ(notes.messages.back(), "已将不定位胆码的预测期数据转换成过滤条件，可在超强组号中的出号设置列表中查看，点击过滤即可得到投注结果。");

    struct tcase {
        const char* type;
        const char* gs;
        int32_t h, style;
        const char* line;
    };
    const tcase cases[] = {
        {"组选复式", "13.15", 5, 0, "号码组: 4 6 3 1 5 ;出现个数:3 "},
        {"组选复式", "13.15", 5, 1, "号码组: 4 6 3 1 5 ;出现个数:0 1 2 "},
        {"杀尾", "37", 2, 0, "尾号组: 3 1 ;命中个数:0 "},
    };
    for (const tcase& c : cases) {
        runas(c.type, c.gs, c.h);
        ASSERT_TRUE(zhgl_condclick(z, 0, c.h, c.style)) << c.type;
        EXPECT_EQ(adder.lines.back(), c.line);
    }
    EXPECT_EQ(pub.selfcond_ws_count, 1);
    EXPECT_EQ(adder.places.back(), tzhplace::selfcond_ws);
    EXPECT_EQ(notes.messages.back(), "已将杀尾的预测期数据转换成过滤条件，可在超强组号中的尾号设置列表中查看，点击过滤即可得到投注结果。");

    runas("普选", "13.15", 2);
    const std::size_t before = adder.lines.size();
    EXPECT_FALSE(zhgl_condclick(z, 0, 2, 0));
    EXPECT_EQ(notes.messages.back(), "指标代码有误！");
    EXPECT_EQ(adder.lines.size(), before);
}

TEST_F(plancondtest, IndicatorAndPositionPlansBecomeIndicatorRows)
{
    runas("和尾 z_hw", "13.15", 3);
    ASSERT_TRUE(zhgl_condclick(z, 0, 3, 1));
    EXPECT_EQ(adder.lines.back(), "和尾 取值: 3 7 8 9 ");
    EXPECT_EQ(pub.selfzb_list[1].code, "z_hw");
    EXPECT_EQ(adder.places.back(), tzhplace::selfzb);

    runas("直选复式", "13.15~11.14~37", 2);
    ASSERT_TRUE(zhgl_condclick(z, 0, 2, 0));
    EXPECT_EQ(pub.selfzb_list[2].code, "(in(z_num1,4,6)=1)&(in(z_num2,2,5)=1)&(in(z_num3,8,2)=1)");
    EXPECT_EQ(adder.lines.back(), "直选复式46-25-82(1:定码;0:杀码) 取值: 1 ");
    EXPECT_EQ(pub.selfzb_list[2].values, (std::vector<int32_t>{1}));

    // A special-zone indicator goes to the blue-number table of a kind with one special number.
    pub.fcount = 1;
    item().item_type = "蓝 f_num1";
    z.plannumbers[0][0] = 7;
    const int32_t main = pub.selfzb_count;
    ASSERT_TRUE(zhgl_condclick(z, 0, 1, 0));
    EXPECT_EQ(pub.lhselfzb_count, 1);
    EXPECT_EQ(pub.selfzb_count, main);
    EXPECT_EQ(adder.lines.back(), "蓝 取值: 7 ");

    item().item_type = "坏 z_nosuch(";
    EXPECT_FALSE(zhgl_condclick(z, 0, 1, 0));
    EXPECT_EQ(notes.messages.back(), "指标代码有误！");
}

TEST_F(plancondtest, AFullTableIsRefusedWithItsMessage)
{
    runas("不定位胆码", "13.15", 2);
    pub.selfcond_count = selfcond_rows;
    EXPECT_FALSE(zhgl_condclick(z, 0, 2, 0));
    EXPECT_EQ(pub.selfcond_count, selfcond_rows);
    EXPECT_TRUE(adder.lines.empty());
    EXPECT_FALSE(notes.messages.empty());
}

} // namespace
