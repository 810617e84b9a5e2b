// The installation data the build wrote beside the program: every table, list and chart line
// works on a draw of the shape it is for, and a start copies only what the folder lacks.
#include "u_btree_node.h"
#include "u_catalogue.h"
#include "u_codec.h"
#include "u_files.h"
#include "u_install.h"
#include "u_public.h"
#include "u_syszbcollect.h"
#include "u_vergridlib.h"
#include "u_zbvalue.h"
#include "u_zbzhfx.h"
#include "u_zbzhxt.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string installed = std::string(ZIZ_PROGRAMDIR) + installfolder;

class installdata : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};

    void TearDown() override { EXPECT_TRUE(notes.messages.empty()) << notes.messages.front(); }

    // Three draws of z main numbers of 1..10 and f special numbers of 1..12, all different.
    void useshape(int32_t z, int32_t f)
    {
        usetestkind(pub, 0, true, z, f);
        std::vector<std::vector<int32_t>> draws;
        for (int32_t d = 0; d < 3; ++d) {
            std::vector<int32_t>& r = draws.emplace_back();
            for (int32_t i = 0; i < z; ++i)
                r.push_back((i * 3 + d) % 10 + 1);
            for (int32_t i = 0; i < f; ++i)
                r.push_back((i * 5 + d) % 12 + 1);
        }
        filldraws(pub.workdm, draws, 2024001);
    }

    // The text compiles and evaluates on the last draw.
    void expectworks(const std::string& formula, const std::string& where)
    {
        std::unique_ptr<tbtreenode> tree;
        ASSERT_NO_THROW(tree = pub.mycompiler.compile(formula)) << where << ": " << formula;
        ASSERT_TRUE(tree) << where << ": " << formula;
        pub.workdm.last();
        EXPECT_NO_THROW(tree->evaluate()) << where << ": " << formula;
    }

    // A table's keys are catalogue keys with a value on the shape.
    void expecttablefits(const std::string& file, const std::string& where)
    {
        std::vector<tzbcollect_node> groups;
        ASSERT_TRUE(readzbcollectfile(installed + "database/" + file, groups, notes)) << file;
        ASSERT_GE(groups.size(), 3u) << file;
        for (const tzbcollect_node& g : groups) {
            EXPECT_GT(g.zb_count, 0) << file << " " << g.zb_group;
            for (int32_t i = 1; i <= g.zb_count; ++i) {
                const std::string& code = g.item(i).zb_code;
                const tsyszbentry* e = findsyszb(code);
                ASSERT_NE(e, nullptr) << file << ": " << code;
                EXPECT_TRUE(syszbinshape(*e, pub.zcount, pub.fcount)) << where << ": " << code;
                EXPECT_EQ(g.item(i).zb_name, e->caption);
                pub.workdm.last();
                EXPECT_NE(getzbvalue(pub, false, code), zb_nokey) << where << ": " << code;
                expectworks(code, where);
            }
        }
    }
};

std::string shapename(int32_t z, int32_t f)
{
    return std::to_string(z) + "/" + std::to_string(f);
}

TEST_F(installdata, EveryShapeHasACommonIndicatorTableOfItsOwnKeys)
{
    for (int32_t z = 1; z <= syszb_maxzcount; ++z) {
        for (int32_t f = 0; f <= syszb_maxfcount; ++f) {
            useshape(z, f);
            expecttablefits(commonzbname(z, f), shapename(z, f));
            expecttablefits(commonzbname_rx, "任选玩法 " + shapename(z, f));
        }
    }
    // The special numbers have their group where the shape has them.
    std::vector<tzbcollect_node> groups;
    ASSERT_TRUE(readzbcollectfile(installed + "database/" + commonzbname(6, 1), groups, notes));
    EXPECT_EQ(groups.back().zb_group, "特别号码");
    ASSERT_TRUE(readzbcollectfile(installed + "database/" + commonzbname(6, 0), groups, notes));
    EXPECT_NE(groups.back().zb_group, "特别号码");
}

TEST_F(installdata, TheAdvancedKindsAreTheFourDialogs)
{
    const auto lines = readtextlines(installed + "database/funcpart.fp");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"数据类型", "定位匹配", "自由匹配", "二码过滤"}));
}

// Each line of the shape and combination lists, as the tabs build their formulas.
TEST_F(installdata, EveryCombinationLineEvaluatesOnItsShape)
{
    for (int32_t z = 2; z <= syszb_maxzcount; ++z) {
        useshape(z, 0);
        const auto read = [z](const char* stem) {
            return readtextlines(installed + stem + std::to_string(z) + ".txt").value_or(std::vector<std::string>{});
        };
        const std::vector<std::string> xt = read(zbzhxt_stem), fx = read(zbzhfx_stem);
        ASSERT_GE(xt.size(), 3u) << z;
        ASSERT_GE(fx.size(), 3u) << z;
        const bool three = z > 2;
        for (const std::string& line : xt) {
            const std::vector<std::string> codes = fxd_linecodes(line);
            ASSERT_EQ(codes.size(), three ? 3u : 2u) << line;
            for (int32_t kind = 0; kind < (three ? 39 : 22); ++kind)
                expectworks(zbzhxt_formula(codes, three, kind), "形态走势 " + std::to_string(z));
        }
        for (const std::string& line : fx) {
            const std::vector<std::string> codes = fxd_linecodes(line);
            ASSERT_GE(codes.size(), 2u) << line;
            ASSERT_LE(codes.size(), 7u) << line;
            expectworks(zbzhfx_formula(zbzhfx_codelist(codes), zt_tz, 0, {}, ""), "指标组合 " + std::to_string(z));
        }
    }
}

TEST_F(installdata, EveryShapeHasAChartClassWhoseColumnsCompute)
{
    for (int32_t z = 1; z <= syszb_maxzcount; ++z) {
        for (int32_t f = 0; f <= syszb_maxfcount; ++f) {
            useshape(z, f);
            ASSERT_EQ(loadgridlib(pub, installed + vergridfile(pub), false), tpartload::whole) << shapename(z, f);
            ASSERT_EQ(pub.grid_admin.classes.classcount(), 1);
            ASSERT_GE(pub.grid_admin.setting.gridcount(), 3);
            for (const tgrid_item& chart : pub.grid_admin.setting.grids) {
                EXPECT_GT(chart.itemcount(), 0) << chart.str_grid_mm;
                for (const titem_data_info& column : chart.items)
                    expectworks(column.str_zb, shapename(z, f) + " " + chart.str_grid_mm);
            }
        }
    }
}

// A start copies what the program folder lacks and keeps every file the user has.
TEST_F(installdata, AStartCopiesOnlyWhatTheFolderLacks)
{
    ttempfolder exe;
    exe.write("install/database/funcpart.fp", "new kinds");
    exe.write("install/save/zbzhxt_3.txt", "new list");
    exe.write("install/save/zbzhfx_3.txt", "new list");
    folder.write("save/ZBZHXT_3.TXT", "the user's list"); // copied from Windows
    folder.write("save/zbzhfx_3.txt", "");
    executablefolder_fortest = exe.path();
    installprogramfiles(folder.path());
    executablefolder_fortest.clear();
    EXPECT_EQ(folder.read("database/funcpart.fp"), "new kinds");
    EXPECT_EQ(folder.read("save/ZBZHXT_3.TXT"), "the user's list");
    EXPECT_FALSE(std::filesystem::exists(folder.file("save/zbzhxt_3.txt")));
    EXPECT_EQ(folder.read("save/zbzhfx_3.txt"), "");
}

} // namespace
