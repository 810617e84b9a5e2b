// The indicator chooser's tree by mode and the code and name it hands back.
#include "u_zbchoose.h"
#include "u_zbcollect.h"

#include <gtest/gtest.h>

namespace {

tzbcollect collection()
{
    tzbcollect c;
    c.sysgroups.resize(3);
    c.sysgroups[0].zb_group = "基本指标";
    c.sysgroups[0].add("z_hz", "和值");
    c.sysgroups[1].zb_group = "形态";
    c.sysgroups[1].add("z_jo", "奇偶");
    c.sysgroups[2].zb_group = "特别号";
    c.sysgroups[2].add("f_num1", "特别号");
    c.syscount = 3;
    c.selfgroups.resize(2);
    c.selfgroups[0].zb_group = "我的";
    c.selfgroups[0].add("z_hz%3", "和值除3");
    c.selfgroups[0].add("z_num1+f_num1", "混合");
    c.selfgroups[0].add("abs(f_num2-1)", "特差");
    c.selfgroups[1].zb_group = "主区";
    c.selfgroups[1].add("z_num2", "二位");
    c.selfcount = 2;
    return c;
}

std::vector<std::string> describe(const std::vector<tzbtreegroup>& tree)
{
    std::vector<std::string> lines;
    for (const tzbtreegroup& g : tree) {
        std::string line = g.name + ":";
        for (const tzbtreeentry& e : g.entries)
            line += " " + e.name + "=" + e.code;
        lines.push_back(line);
    }
    return lines;
}

TEST(zbchoose, ModesNarrowTheTree)
{
    const tzbcollect c = collection();
    EXPECT_EQ(describe(zbchoosetree(c, tzbshowmode::all)),
              (std::vector<std::string>{"基本指标: 和值=z_hz", "形态: 奇偶=z_jo", "特别号: 特别号=f_num1",
                                        "我的: 和值除3=z_hz%3 混合=z_num1+f_num1 特差=abs(f_num2-1)", "主区: 二位=z_num2"}));
    EXPECT_EQ(describe(zbchoosetree(c, tzbshowmode::mainonly)),
              (std::vector<std::string>{"基本指标: 和值=z_hz", "形态: 奇偶=z_jo", "我的: 和值除3=z_hz%3", "主区: 二位=z_num2"}));
    EXPECT_EQ(describe(zbchoosetree(c, tzbshowmode::speconly)),
              (std::vector<std::string>{"特别号: 特别号=f_num1", "我的: 混合=z_num1+f_num1 特差=abs(f_num2-1)", "主区:"}));
}

TEST(zbchoose, NoSystemGroupsLeavesOnlyUserGroups)
{
    tzbcollect c = collection();
    c.syscount = 0;
    EXPECT_EQ(zbchoosetree(c, tzbshowmode::speconly).size(), 2u);
    EXPECT_EQ(zbchoosetree(c, tzbshowmode::mainonly).size(), 2u);
}

TEST(zbchoose, AcceptCleansCodeAndName)
{
    std::string code = " Z_HZ + 1", name = "和 值";
    ASSERT_TRUE(zbchooseaccept(code, name));
    EXPECT_EQ(code, "z_hz+1");
    EXPECT_EQ(name, "和值");
    std::string blank = "   ", kept = "名 称";
    EXPECT_FALSE(zbchooseaccept(blank, kept));
    EXPECT_EQ(blank, "");
    EXPECT_EQ(kept, "名 称");
}

} // namespace
