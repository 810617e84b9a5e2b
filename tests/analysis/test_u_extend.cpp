// 扩展系列一 and 扩展系列二: the formula of each kind, the indicator partitions and the
// texts of the tail and number pickers.
#include "u_extend.h"

#include "u_public.h"
#include "u_text.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

class extend : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};

    // Sums 10 .. 19.
    void SetUp() override
    {
        usekind(pub, {"测试", 2, 1, 20, 0, 0, 0, 0, 1, "红球", "蓝球"});
        pub.zcount = 2;
        pub.fcount = 0;
        std::vector<std::vector<int32_t>> draws;
        for (int32_t i = 1; i <= 10; ++i)
            draws.push_back({i, 9});
        filldraws(pub.workdm, draws, 2024001);
    }
};

TEST_F(extend, SeriesOneBuildsTheFormulaOfTheCheckedKind)
{
    const struct {
        int kind;
        const char* mode;
        std::vector<std::string> boxes;
        const char* formula;
    } cases[] = {
        {ex1_cz, "", {"3"}, "e_cz(3)"},
        {ex1_ys, "求奖号和值", {"7", " 3 "}, "e_ys(1,7,3)"},
        {ex1_ys, "求奖号个数", {"6", "0"}, "e_ys(0,6,0)"},
        {ex1_fq, "求奖号个数", {"4", "1"}, "e_fq(0,4,1)"},
        {ex1_cs, "", {"5", "0", "2"}, "e_cs(5,0,2)"},
        {ex1_same, "", {"10", "2"}, "e_same(10,2)"},
        {ex1_xw_hz, "", {"x"}, "e_xw_hz(x)"},
        {-1, "", {}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(extend1_formula(c.kind, c.mode, c.boxes), c.formula);
    // Every kind's defaults name a box of the table.
    const textend1kind& fq = extend1_kinds[extend1_default];
    EXPECT_EQ(extend1_formula(extend1_default, extend_modes[0], {fq.boxes[0].text, fq.boxes[1].text}), "e_fq(0,4,1)");
}

TEST_F(extend, SeriesTwoBuildsTheFormulaOfTheCheckedKind)
{
    textend2 c;
    EXPECT_EQ(extend2_formula(c), "e_twyc(0,0,0)");
    c.twyc_mode = 1;
    c.twyc_kind = 2;
    c.twyc_gap = "2";
    EXPECT_EQ(extend2_formula(c), "e_twyc(1,2,2)");
    c.kind = ex2_whzh;
    c.whzh_onlyone = true;
    c.whzh_tails = "3,7";
    EXPECT_EQ(extend2_formula(c), "e_whzh(0,1,3,7)");
    c.kind = ex2_hmzh;
    c.hmzh_numbers = "05,09";
    EXPECT_EQ(extend2_formula(c), "e_hmzh(0,05,09)");
    c.kind = ex2_selffq;
    EXPECT_EQ(extend2_formula(c), "e_selffq(0,0,3)");
    c.kind = ex2_zbfq;
    EXPECT_EQ(extend2_formula(c), "e_zbfq(z_num1,0,0,1,jgf,2,3,jgf,4,5,6,jgf,7,8,9)");
    c.kind = -1;
    EXPECT_EQ(extend2_formula(c), "");
    EXPECT_TRUE(whzh_onlyonevisible(0));
    EXPECT_TRUE(whzh_onlyonevisible(1));
    EXPECT_FALSE(whzh_onlyonevisible(2));
}

TEST_F(extend, PartitionsCutTheIndicatorsValues)
{
    int32_t lo = 0, hi = 0, k = 0;
    ASSERT_TRUE(zbfq_range(pub, "z_hz", true, lo, hi));
    EXPECT_EQ(std::pair(lo, hi), std::pair(10, 19));
    EXPECT_EQ(zbfq_even(lo, hi, 3), "10,11,12\\13,14,15\\16,17,18,19");
    EXPECT_EQ(zbfq_formula(zbfq_code("和值      z_hz"), true, zbfq_even(lo, hi, 3)),
              "e_zbfq(z_hz,0,10,11,12,jgf,13,14,15,jgf,16,17,18,19)");
    ASSERT_TRUE(zbfq_range(pub, "z_hz", false, lo, hi));
    EXPECT_EQ(zbfq_even(lo, hi, 3), "0,1,2\\3,4,5\\6,7,8,9");
    EXPECT_EQ(zbfq_even(1, 10, 4), "1,2\\3,4\\5,6,7\\8,9,10");
    EXPECT_EQ(zbfq_even(0, 9, 4), "0,1\\2,3\\4,5,6\\7,8,9");
    EXPECT_EQ(zbfq_even(0, 1, 4), "0\\1") << "zones without values leave no part";
    EXPECT_EQ(zbfq_formula("z_num1", true, "0,1\\\\2"), "e_zbfq(z_num1,0,0,1,jgf,jgf,2)");
    EXPECT_EQ(zbfq_formula("z_num1", false, "0,1\\2"), "e_zbfq(z_num1,1,0,1,jgf,2)");
    EXPECT_EQ(zbfq_partcount("0,1\\\\2"), 3);
    // Only "\\" separates: blanks and quotes are part of the zone's text.
    EXPECT_EQ(zbfq_formula("z_num1", true, "0,1 2\\3"), "e_zbfq(z_num1,0,0,1 2,jgf,3)");
    EXPECT_EQ(zbfq_partcount("0,1 2\\3"), 2);
    EXPECT_EQ(zbfq_formula("z_num1", true, "\"0,1\"\\ 2"), "e_zbfq(z_num1,0,\"0,1\",jgf, 2)");
    EXPECT_EQ(zbfq_partcount("\"0\\1\""), 2);
    EXPECT_EQ(zbfq_code("主号一      z_num1"), "z_num1");
    EXPECT_EQ(zbfq_code("z_ num1"), "num1");
    EXPECT_EQ(zbfq_code("z_num1"), "z_num1");

    EXPECT_FALSE(zbfq_range(pub, "nonsense(", true, lo, hi));
    for (const char* bad : {"0", "101", "2.5", "x", ""})
        EXPECT_FALSE(zbfq_count(pub, bad, k)) << bad;
    EXPECT_TRUE(zbfq_count(pub, " 100 ", k));
    EXPECT_EQ(k, 100);
    EXPECT_EQ(notes.messages.front(), "无权限使用该指标，或指标有误");
    EXPECT_EQ(std::count(notes.messages.begin(), notes.messages.end(), "分区个数应为1到100之间的整数"), 5);
}

TEST_F(extend, ARandomPartitionPutsEveryValueOnce)
{
    pub.randomgen.seed(46);
    const std::string text = zbfq_random(10, 19, 4, pub.randomgen);
    const std::vector<std::string> zones = splitlist(text, '\\');
    EXPECT_EQ(zones.size(), 4u);
    std::multiset<int32_t> seen;
    for (const std::string& zone : zones)
        for (const std::string& v : splitlist(zone, ','))
            seen.insert(std::stoi(v));
    EXPECT_EQ(seen, (std::multiset<int32_t>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    pub.randomgen.seed(46);
    EXPECT_EQ(zbfq_random(10, 19, 4, pub.randomgen), text) << "the program's generator decides";
    // More zones than values: the empty zones stay as empty parts.
    EXPECT_EQ(zbfq_partcount(zbfq_random(0, 1, 5, pub.randomgen)), 5);
}

TEST_F(extend, PickersReadAndWriteTheBoxText)
{
    const std::vector<std::string> numbers = hmitems(1, 11);
    EXPECT_EQ(numbers.front(), "01");
    EXPECT_EQ(numbers.back(), "11");
    std::vector<bool> picked = pickeditems("01,02,03", numbers);
    EXPECT_EQ(std::count(picked.begin(), picked.end(), true), 3);
    picked.assign(numbers.size(), false);
    picked[4] = picked[8] = true;
    EXPECT_EQ(joinpicked(numbers, picked), "05,09");
    const std::vector<std::string> tails = whitems();
    EXPECT_EQ(tails.size(), 10u);
    EXPECT_EQ(joinpicked(tails, pickeditems("7,3", tails)), "3,7");
}

} // namespace
