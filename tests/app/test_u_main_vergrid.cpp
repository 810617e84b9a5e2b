// The chart library of the play setting around start-up, a change of play way and shutdown.
#include "u_codec.h"
#include "u_cpstyle.h"
#include "u_datainfo.h"
#include "u_files.h"
#include "u_main.h"
#include "u_startup.h"
#include "u_vergridlib.h"
#include "ziz_testing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Kind 0 is the default 6+1 kind; its play way takes five main and two special numbers.
class mainvergridtest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    std::unique_ptr<tpublic> pub;

    void SetUp() override
    {
        tcpdatainfo info;
        info.cp[0].str_playway_site = "12345+67";
        ASSERT_TRUE(savedatainfo(info, 0, folder.path()));
        tdraw_rec r{};
        r.fields[0] = 2009001;
        for (int i = 1; i <= 7; ++i)
            r.fields[i] = i;
        folder.write("database/basedata0.rec", std::string(reinterpret_cast<const char*>(&r), sizeof r));
    }
    void start()
    {
        pub = std::make_unique<tpublic>(folder.path(), &notes);
        loadstartup(*pub);
        loadvergrid(*pub);
    }
};

TEST_F(mainvergridtest, TheLibraryGoesBackToItsFileAndTheNewPlayWaysFileIsLoaded)
{
    start();
    ASSERT_EQ(pub->zcount * 10 + pub->fcount, 52);
    EXPECT_EQ(folder.read("save/vergrid_p52.vg"), "<?xml version=\"1.0\" encoding=\"GB2312\"?><ver_grid/>");

    pub->grid_admin.classes.classnames = {"五加二"};
    pub->grid_admin.setting.grids.push_back({});
    saveconfig(*pub); // before the play-way dialog opens
    ASSERT_TRUE(applyplayway(*pub, "前三", "123+67"));
    EXPECT_NE(folder.read("save/vergrid_p52.vg").find(utf8togbk("五加二")), std::string::npos);
    EXPECT_EQ(pub->grid_admin_file, "save/vergrid_p32.vg");
    EXPECT_TRUE(fileexists(folder.file("save/vergrid_p32.vg")));
    EXPECT_EQ(pub->grid_admin.classes.classcount(), 0);

    ASSERT_TRUE(applyplayway(*pub, "五加二", "12345+67"));
    EXPECT_EQ(pub->grid_admin.classes.classnames, std::vector<std::string>{"五加二"});
}

TEST_F(mainvergridtest, AFaultyFileIsKeptByteForByteAtShutdown)
{
    const std::string bytes = "<?xml version=\"1.0\" encoding=\"GB2312\"?><ver_grid><grid_class0><grid0>"
                              "<grid_item0 str_num_param=\"1\\x\"/></grid0></grid_class0></ver_grid>";
    folder.write("save/vergrid_p52.vg", bytes);
    start();
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].find("vergrid_p52.vg"), std::string::npos);
    ASSERT_EQ(pub->grid_admin.setting.gridcount(), 1) << "the chart read before its faulty column";
    EXPECT_EQ(pub->grid_admin.setting.grids[0].itemcount(), 0);
    shutdownsaves(*pub);
    EXPECT_EQ(folder.read("save/vergrid_p52.vg"), bytes);
}

} // namespace

namespace {

// The library format's own example: a trend column with the feature 升降, values 0 to 9, no digit
// count, omission bars shown, plain backgrounds, link line and omission values shown.
TEST(vergridformat, TheNumberPartsOfTheFormatsExample)
{
    titem_data_info item;
    item.bln_drawlinkline = 1;
    item.bln_showylz = 1;
    item.tzstyle = 5;
    item.gridtype = 1;
    item.i_qz_from = 0;
    item.i_qz_to = 9;
    item.b_szws = 0;
    item.bln_showcyli = 1;
    item.bln_vari_bgcolor = 0;
    EXPECT_EQ(gridnumparam(item), "1\\1\\5\\1\\0\\9\\0\\1\\0");
}

} // namespace
