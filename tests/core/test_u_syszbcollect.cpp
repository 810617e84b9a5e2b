#include "u_catalogue.h"
#include "u_codec.h"
#include "u_files.h"
#include "u_public.h"
#include "u_syszbcollect.h"
#include "u_zbvalue.h"
#include "u_zones.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::set<std::string> codesof(const std::vector<tzbcollect_node>& groups)
{
    std::set<std::string> codes;
    for (const tzbcollect_node& g : groups)
        for (int32_t i = 1; i <= g.zb_count; ++i)
            codes.insert(g.item(i).zb_code);
    return codes;
}

// Numbers 1..10 over zcount + fcount fields, a different order per draw.
std::vector<std::vector<int32_t>> shapedraws(int32_t zcount, int32_t fcount)
{
    std::vector<std::vector<int32_t>> draws;
    for (int32_t d = 0; d < 6; ++d) {
        std::vector<int32_t> draw;
        for (int32_t i = 0; i < zcount + fcount; ++i)
            draw.push_back((i * 3 + d * 7) % 10 + 1);
        draws.push_back(draw);
    }
    return draws;
}

TEST(SysZbCollect, FamiliesAreTheCatalogueTablesWithTheSpecialNumbersLast)
{
    int counts[syszbfamilycount] = {};
    for (const tsyszbentry& e : syszbcatalogue())
        ++counts[static_cast<int>(e.family)];
    // main positions, pairs, sums with their amplitudes, shape and average, counts,
    // omission-based sums, special numbers
    EXPECT_EQ(std::vector<int>(counts, counts + syszbfamilycount), (std::vector<int>{40, 72, 45, 12, 44, 8, 18}));

    // A family none of whose keys a formula may name (the pairs) has no group.
    const std::vector<tzbcollect_node> groups = buildsyszbgroups(7, 2);
    std::vector<std::string> names;
    for (const tzbcollect_node& g : groups)
        names.push_back(g.zb_group);
    std::vector<std::string> expected;
    for (tsyszbfamily f : {tsyszbfamily::positions, tsyszbfamily::sums, tsyszbfamily::shapes, tsyszbfamily::counts,
                           tsyszbfamily::omissions, tsyszbfamily::specials})
        expected.emplace_back(syszbfamilyname(f));
    EXPECT_EQ(names, expected);
    EXPECT_EQ(groups[0].item(1), (tzbcollect_node_data_type{"z_num1", "红号一"}));
    EXPECT_EQ(groups.back().item(1).zb_code.substr(0, 2), "f_");
}

TEST(SysZbCollect, OnlyKeysThatExistForTheShape)
{
    struct tcase {
        int32_t zcount, fcount;
        const char* key;
        bool in;
    };
    const tcase cases[] = {
        {3, 0, "z_num3", true},     {3, 0, "z_num4", false},    {3, 0, "z_num3yl_toall", true},
        {3, 0, "z_num4yl_toall", false}, {10, 0, "z_hz", true}, {1, 0, "z_hz", true},
        {1, 0, "z_jjgs", false},    {2, 0, "z_jjgs", true},     {1, 0, "z_wzgs", false},
        {1, 0, "z_zxjj", false},    {1, 0, "z_zdjj", false},    {2, 0, "z_zxjj", true},
        {1, 0, "z_lmzs", true},     {6, 0, "f_num1", false},    {6, 1, "f_num1", true},
        {6, 1, "f_num2", false},    {6, 2, "f_num2", true},     {6, 2, "f_num1", true},
        // keys only getzbvalue knows: a formula cannot name them, so no collection lists them
        {3, 0, "xh32", false},      {2, 0, "xc21", false},      {7, 0, "xh71", false},
        {10, 0, "z_num5ylzf", false}, {3, 0, "z_num3_w", false}, {6, 1, "f_hz", false},
        {6, 2, "f_cz", false},      {6, 2, "f_num2ylzf", false}, {6, 2, "f_aver", false},
        {7, 2, "z_hzzf", false},    {6, 2, "f_num2yl", false},
        // no value anywhere: the catalogue names them, the evaluator does not
        {7, 2, "xh21zf", false},    {7, 2, "f_sd", false},      {7, 2, "z_dsgszf", false},
        {7, 2, "z_jshezf", false},
    };
    for (const tcase& c : cases) {
        const auto codes = codesof(buildsyszbgroups(c.zcount, c.fcount));
        EXPECT_EQ(codes.count(c.key) == 1, c.in) << c.key << " p" << c.zcount << c.fcount;
    }
}

TEST(SysZbCollect, EveryKeyOfEveryShapeHasAValueOnSuchDraws)
{
    ttempfolder dir;
    tpublic s{dir.path()};
    s.zmin = 1;
    s.zmax = 10;
    for (int32_t z = 1; z <= syszb_maxzcount; ++z) {
        for (int32_t f = 0; f <= syszb_maxfcount; ++f) {
            s.zcount = z;
            s.fcount = f;
            buildfqtables(s);
            filldraws(s.workdm, shapedraws(z, f), 1001);
            const std::vector<tzbcollect_node> groups = buildsyszbgroups(z, f);
            ASSERT_FALSE(groups.empty());
            EXPECT_EQ(groups.back().zb_group, syszbfamilyname(tsyszbfamily::specials));
            EXPECT_EQ(groups.back().zb_count == 0, f == 0);
            std::set<std::string> names;
            for (const tzbcollect_node& g : groups) {
                EXPECT_TRUE(g.zb_count > 0 || &g == &groups.back()) << g.zb_group;
                for (int32_t i = 1; i <= g.zb_count; ++i) {
                    const tzbcollect_node_data_type& item = g.item(i);
                    EXPECT_EQ(item.zb_name.find(' '), std::string::npos) << item.zb_name;
                    EXPECT_TRUE(names.insert(item.zb_name).second) << "twice: " << item.zb_name;
                    // A range that depends on the count is not empty for this one.
                    const tsyszbentry* e = findsyszb(item.zb_code);
                    ASSERT_NE(e, nullptr) << item.zb_code;
                    if (e->maxrule == tmaxrule::zcount) {
                        EXPECT_LE(e->minvalue, syszbmax(*e, s)) << item.zb_code << " p" << z << f;
                    }
                    for (int32_t r = 1; r <= s.workdm.recordcount(); ++r) {
                        s.workdm.setrecno(r);
                        try {
                            EXPECT_NE(getzbvalue(s, false, item.zb_code), zb_nokey) << item.zb_code;
                        } catch (const std::exception& ex) {
                            ADD_FAILURE() << item.zb_code << " p" << z << f << ": " << ex.what();
                        }
                    }
                }
            }
        }
    }
}

class SysZbCollectFile : public ::testing::Test {
protected:
    ttempfolder dir;
    ttempfolder exedir; // stands for the folder of the executable
    tscriptednotifier notifier;
    tpublic s{dir.path(), &notifier};

    void SetUp() override { executablefolder_fortest = exedir.path(); }
    void TearDown() override { executablefolder_fortest.clear(); }
};

TEST_F(SysZbCollectFile, TheProgramFolderFirstThenBesideTheExecutableElseTheMessage)
{
    s.zcount = 10;
    s.fcount = 0;
    exedir.write("database/syszbcollect_p100.zbc", utf8togbk("<<<自带\r\n一位    z_num1\r\n"));
    loadsyszbcollect(s);
    ASSERT_EQ(s.zbcollect.syscount, 1);
    EXPECT_EQ(s.zbcollect.sysgroups[0].zb_group, "自带");

    dir.write("database/syszbcollect_p100.zbc", utf8togbk("<<<用户的\r\n"));
    loadsyszbcollect(s);
    ASSERT_EQ(s.zbcollect.syscount, 1);
    EXPECT_EQ(s.zbcollect.sysgroups[0].zb_group, "用户的");
    EXPECT_TRUE(notifier.messages.empty());

    s.fcount = 1; // a shape with its file removed
    loadsyszbcollect(s);
    EXPECT_EQ(s.zbcollect.syscount, 0);
    EXPECT_EQ(notifier.messages, (std::vector<std::string>{"缺少系统指标集的相关文件。"}));
}

// The files the build wrote beside the program read back as the groups they were built from.
TEST(SysZbCollectBuilt, EveryShapeHasItsFile)
{
    const std::string database = std::string(ZIZ_PROGRAMDIR) + "database/";
    tscriptednotifier notifier;
    for (int32_t z = 1; z <= syszb_maxzcount; ++z) {
        for (int32_t f = 0; f <= syszb_maxfcount; ++f) {
            std::vector<tzbcollect_node> read;
            ASSERT_TRUE(readzbcollectfile(database + syszbcollectname(z, f), read, notifier)) << z << "/" << f;
            const std::vector<tzbcollect_node> built = buildsyszbgroups(z, f);
            ASSERT_EQ(read.size(), built.size());
            for (std::size_t g = 0; g < built.size(); ++g) {
                EXPECT_EQ(read[g].zb_group, built[g].zb_group);
                EXPECT_EQ(read[g].zb_count, built[g].zb_count);
                EXPECT_EQ(read[g].zb_items, built[g].zb_items);
            }
        }
    }
    EXPECT_TRUE(notifier.messages.empty());
    // The name counts in decimal: ten main and no special numbers.
    EXPECT_EQ(syszbcollectname(10, 0), "syszbcollect_p100.zbc");
    const std::string bytes = *readfilebytes(database + "syszbcollect_p61.zbc");
    EXPECT_EQ(bytes.substr(0, 5), "<<<" + utf8togbk("主").substr(0, 2)) << "GBK text";
}

} // namespace
