#include "u_catalogue.h"
#include "u_public.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>
#include <set>

namespace {

class Catalogue : public ::testing::Test {
protected:
    ttempfolder dir;
    tpublic pub{dir.path()};

    // The ziZIz kind: ten places ranking 1..10, no special numbers.
    void ziz()
    {
        pub.zcount = 10;
        pub.zmin = 1;
        pub.zmax = 10;
        pub.fmax = 0;
        pub.curcp().spec_label = "奖号";
    }
    // Six of 1..33 and one of 1..16.
    void sixof33()
    {
        pub.zcount = 6;
        pub.zmin = 1;
        pub.zmax = 33;
        pub.fmax = 16;
        pub.curcp().spec_label = "蓝号";
    }
};

struct tcase {
    const char* key;
    const char* caption;
    int32_t zizmin, zizmax; // for ziZIz
    int32_t sixmin, sixmax; // for six of 33
};

const tcase cases[] = {
    {"z_hz", "主区和值", 30, 180, 30, 180},
    {"z_lmzs", "主区连码组数", 0, 9, 0, 5},
    {"z_aver", "主区平均值", 3, 7, 3, 30},
    {"z_xjhe", "小奇数和值", 0, 100, 0, 198},
    {"z_num3yl", "红号三遗漏", 0, 150, 0, 150},
    {"z_num7", "红号七", 1, 10, 1, 33},
    {"z_num2zf", "红号二振幅", 0, 10, 0, 33},
    {"z_num5ylzf", "红号五遗漏振幅", 0, 150, 0, 150},
    {"z_zdjj", "主区最大邻位间距", 1, 9, 1, 32},
    {"z_jjgs", "主区邻位间距个数", 1, 9, 1, 5},
    {"z_wzgs", "主区尾组个数", 2, 10, 2, 6},
    {"z_maxlh", "最大升序连号", 1, 10, 1, 6},
    {"z_c4y3", "除4余3个数", 0, 10, 0, 6},
    {"z_c3yshezf", "主区除三余数和振幅", 0, 14, 0, 14},
    {"xh31", "线和3_1", 3, 65, 3, 65},
    {"xc76", "线差7_6", 0, 0, 0, 0},
    {"xh61zf", "线和6_1(极和)振幅", 0, 65, 0, 65},
    {"xc61zf", "线差6_1(极差)振幅", 0, 32, 0, 32},
    {"xc52zf", "线差5_2振幅", 0, 32, 0, 32},
    {"z_ylhzzf", "遗漏和值振幅", 0, 100, 0, 100},
    {"z_averyl", "主区均值遗漏", 0, 150, 0, 150},
    {"z_gwgszf", "主区高尾个数振幅", 0, 6, 0, 6},
    {"f_num1zf", "蓝号振幅", 0, 0, 0, 16},
    {"f_num2", "副号二", 2, 12, 2, 12},
};

} // namespace

TEST_F(Catalogue, CaptionsAndRangesFollowTheCurrentKind)
{
    for (const tcase& c : cases) {
        SCOPED_TRACE(c.key);
        ziz();
        ASSERT_TRUE(getsyszbinfo(pub, c.key));
        EXPECT_EQ(pub.tsetaccostr.key, c.key);
        EXPECT_EQ(pub.tsetaccostr.caption, c.caption);
        EXPECT_EQ(pub.tsetaccostr.minvalue, c.zizmin);
        EXPECT_EQ(pub.tsetaccostr.maxvalue, c.zizmax);
        sixof33();
        ASSERT_TRUE(getsyszbinfo(pub, c.key));
        EXPECT_EQ(pub.tsetaccostr.minvalue, c.sixmin);
        EXPECT_EQ(pub.tsetaccostr.maxvalue, c.sixmax);
    }
}

TEST_F(Catalogue, FirstSpecialNumberIsNamedByTheKindsLabel)
{
    sixof33();
    EXPECT_TRUE(getsyszbinfo(pub, "f_num1"));
    EXPECT_EQ(pub.tsetaccostr.caption, "蓝号");
    EXPECT_EQ(pub.tsetaccostr.minvalue, 1);
    EXPECT_EQ(pub.tsetaccostr.maxvalue, 16);
    pub.curcp().spec_label = "副号";
    pub.fmax = 12;
    EXPECT_TRUE(getsyszbinfo(pub, "f_num1"));
    EXPECT_EQ(pub.tsetaccostr.caption, "副号一");
    EXPECT_EQ(pub.tsetaccostr.maxvalue, 12);
    // the label of the current kind, not of another
    pub.cur_cpindex = 3;
    pub.curcp().spec_label = "特码";
    EXPECT_TRUE(getsyszbinfo(pub, "f_num1"));
    EXPECT_EQ(pub.tsetaccostr.caption, "特码");
}

TEST_F(Catalogue, LookupsNeverKeepWhatAnEarlierLookupLeft)
{
    ziz();
    for (const char* key : {"Z_HZ", "z_hz ", " z_hz", "z_h", "z_hzz", "", "z_num8", "test", "z_whlwr_1"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(getsyszbinfo(pub, "z_hz"));
        EXPECT_FALSE(getsyszbinfo(pub, key));
        EXPECT_EQ(pub.tsetaccostr.key, key);
        EXPECT_EQ(pub.tsetaccostr.caption, "");
        EXPECT_EQ(pub.tsetaccostr.minvalue, 0);
        EXPECT_EQ(pub.tsetaccostr.maxvalue, 0);
    }
    // a seven-number pair key names itself but has no range
    EXPECT_TRUE(getsyszbinfo(pub, "z_hz"));
    EXPECT_TRUE(getsyszbinfo(pub, "xh72"));
    EXPECT_EQ(pub.tsetaccostr.caption, "线和7_2");
    EXPECT_EQ(pub.tsetaccostr.minvalue, 0);
    EXPECT_EQ(pub.tsetaccostr.maxvalue, 0);
}

TEST(CatalogueTable, EveryKeyIsFoundAtItsOwnEntryInTheListedOrder)
{
    const auto all = syszbcatalogue();
    ASSERT_EQ(all.size(), 239u);
    EXPECT_EQ(all.front().key, "xh21");
    EXPECT_EQ(all[42].key, "f_hz");
    EXPECT_EQ(all.back().key, "f_num2ylzf");
    std::set<std::string_view> rangeless;
    for (const tsyszbentry& e : all) {
        EXPECT_EQ(findsyszb(e.key), &e) << e.key;
        EXPECT_FALSE(e.caption.empty()) << e.key;
        if (e.maxrule == tmaxrule::none)
            rangeless.insert(e.key);
    }
    const std::set<std::string_view> sevens = {"xh71", "xh72", "xh73", "xh74", "xh75", "xh76",
                                               "xc71", "xc72", "xc73", "xc74", "xc75", "xc76"};
    EXPECT_EQ(rangeless, sevens);
}
