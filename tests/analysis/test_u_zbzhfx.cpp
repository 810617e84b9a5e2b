// 指标组合: the formula of each function type, the parameters a type writes, the boxes of a
// common-list line and the list files.
#include "u_zbzhfx.h"

#include "u_codec.h"
#include "u_files.h"
#include "u_public.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class zbzhfx : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};

    void SetUp() override
    {
        usekind(pub, {"测试", 3, 0, 9, 0, 0, 0, 0, 1, "红球", "蓝球"});
        pub.zcount = 3;
        pub.zbcollect.selfgroups.resize(1);
        pub.zbcollect.selfgroups[0].zb_group = "常用";
        pub.zbcollect.selfgroups[0].add("z_hz", "和值");
        pub.zbcollect.selfgroups[0].add("z_kd", "跨度");
        pub.zbcollect.selfcount = 1;
    }
    static std::array<std::string, 5> written(int type)
    {
        std::array<std::string, 5> p;
        for (int i = 0; i < 5; ++i)
            p[std::size_t(i)] = zbzhfx_types[std::size_t(type)].values[std::size_t(i)]
                                    ? zbzhfx_types[std::size_t(type)].values[std::size_t(i)]
                                    : "";
        return p;
    }
};

TEST_F(zbzhfx, EachTypeBuildsItsFormula)
{
    const std::string l = zbzhfx_codelist({"和值 z_hz", "跨度 z_kd", "", "", "", "", ""});
    EXPECT_EQ(l, "z_hz,z_kd");
    EXPECT_EQ(zbzhfx_codelist({"百位 z_num1", "十位 z_num2", "个位 z_num3", "", " ", "", ""}), "z_num1,z_num2,z_num3");
    const struct {
        int type;
        int feature;
        const char* ztj;
        const char* formula;
    } cases[] = {
        {zt_tz, 7, "", "combine(z_hz,z_kd,7)"},
        {zt_lwr, 0, "", "combine_lwr(z_hz,z_kd,5,1,3,1,1)"},
        {zt_cs, 0, "", "combine_cs(z_hz,z_kd,5,3,5,1)"},
        {zt_bdwyl, 0, "", "combine_yl_toall(z_hz,z_kd,1)"},
        {zt_ztj, 0, "", "combine_count(z_hz,z_kd,1,2)"},
        {zt_zvtj, 0, "2,5", "combine_count_v(z_hz,z_kd,jgf,2,5)"},
        {zt_zvtj, 0, " ", "combine_count_v(z_hz,z_kd,jgf)"},
        {zt_wzxt, 0, "", "combine_wdxt(z_hz,z_kd)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zbzhfx_formula(l, c.type, c.feature, written(c.type), c.ztj), c.formula);
    EXPECT_EQ(zbzhfx_title(zt_tz, 7, "combine(z_hz,z_kd,7)"), "当前指标组合的跨度的走势图");
    EXPECT_EQ(zbzhfx_title(zt_lwr, 7, "combine_lwr(x)"), "combine_lwr(x)的走势图");
    EXPECT_EQ(std::vector<std::string>(zbzhfx_types[zt_lwr].values.begin(), zbzhfx_types[zt_lwr].values.end()),
              (std::vector<std::string>{"5", "1", "3", "1", "1"}));
    EXPECT_TRUE(zbzhfx_showparams(zt_cs));
    EXPECT_FALSE(zbzhfx_showparams(zt_zvtj));
    EXPECT_TRUE(zbzhfx_showfeatures(zt_tz));
    EXPECT_FALSE(zbzhfx_showfeatures(zt_wzxt));
}

TEST_F(zbzhfx, ALineGivesAtMostTenCodesAndBoxesNameKnownOnes)
{
    EXPECT_EQ(fxd_linecodes("常用        z_hz   z_kd  7"), (std::vector<std::string>{"z_hz", "z_kd", "7"}));
    EXPECT_EQ(fxd_linecodes("z_hz"), (std::vector<std::string>{"z_hz"}));
    EXPECT_TRUE(fxd_linecodes("").empty());
    EXPECT_EQ(fxd_linecodes("多 a b c d e f g h i j k l").size(), 10u);
    EXPECT_EQ(fxd_boxentry(pub, "z_kd"), "跨度 z_kd");
    EXPECT_EQ(fxd_boxentry(pub, "z_num9"), "z_num9");
    EXPECT_EQ(fxd_boxcode(" 和值  z_hz "), "z_hz");
    EXPECT_EQ(fxd_boxcode("z_hz"), "z_hz");
}

// The chooser's name and code from a box: a bare code is a name on the shape tabs.
TEST(fxdboxparts, TheNamePartAndTheRest)
{
    const struct {
        const char* box;
        bool barecode;
        const char *name, *code;
    } cases[] = {{"百位 z_num1", false, "百位", "z_num1"}, {"z_num1", false, "z_num1", ""},
                 {" z_hz", false, "", "z_hz"},          {"和值  z_hz ", false, "和值", "z_hz"},
                 {"", false, "", ""},                    {"z_num1", true, "z_num1", "z_num1"},
                 {" 和值  z_hz ", true, "和值", "z_hz"}};
    for (const auto& c : cases) {
        const tfxdboxparts parts = fxd_boxparts(c.box, c.barecode);
        EXPECT_EQ(parts.name, c.name) << c.box;
        EXPECT_EQ(parts.code, c.code) << c.box;
    }
}

TEST_F(zbzhfx, ListFilesAreCreatedEmptyAndWrittenInGbk)
{
    std::vector<std::string> lines{"x"};
    ASSERT_TRUE(fxd_loadlist(pub, zbzhfx_stem, lines));
    EXPECT_TRUE(lines.empty());
    const std::string path = fxd_listpath(pub, zbzhfx_stem);
    EXPECT_TRUE(path.ends_with("save/zbzhfx_3.txt"));
    EXPECT_TRUE(std::filesystem::exists(path));
    ASSERT_TRUE(fxd_savelist(pub, zbzhfx_stem, {"和值跨度        z_hz z_kd", "b        z_num1"}));
    EXPECT_EQ(readfilebytes(path).value(), utf8togbk("和值跨度        z_hz z_kd\r\nb        z_num1\r\n"));
    ASSERT_TRUE(fxd_loadlist(pub, zbzhfx_stem, lines));
    EXPECT_EQ(lines.size(), 2u);
    EXPECT_EQ(fxd_listpath(pub, zbzhxt_stem), pub.path("save/zbzhxt_3.txt"));
}

} // namespace
