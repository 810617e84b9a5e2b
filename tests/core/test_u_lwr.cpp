#include "u_errors.h"
#include "u_lwr.h"
#include "u_public.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

const char* const defaultfile = "30\r\n3\r\n8\r\n16\r\n0\r\n2\r\n5\r\n1\r\n3\r\n8\r\n0\r\n2\r\n";

std::vector<int32_t> settings(const tpublic& p)
{
    return {p.lwr_qs,    p.lwr_coldcs,    p.lwr_hotcs,    p.lwr_f_qs, p.lwr_f_coldcs, p.lwr_f_hotcs,
            p.lwr_ws_qs, p.lwr_ws_coldcs, p.lwr_ws_hotcs, p.lwr_x,    p.lwr_x_coldcs, p.lwr_x_hotcs};
}

const std::vector<int32_t> defaults{30, 3, 8, 16, 0, 2, 5, 1, 3, 8, 0, 2};

std::vector<int32_t> values(const tseqlist& list)
{
    std::vector<int32_t> v;
    for (int32_t i = 1; i <= list.count(); ++i)
        v.push_back(list.get(i));
    return v;
}

class LwrSettings : public ::testing::Test {
protected:
    ttempfolder dir;
    tscriptednotifier notifier;
    tpublic pub{dir.path(), &notifier};
};

} // namespace

TEST_F(LwrSettings, FreshStateHoldsTheDefaults)
{
    EXPECT_EQ(settings(pub), defaults);
}

TEST_F(LwrSettings, FirstStartCreatesTheDefaultFile)
{
    pub.lwr_qs = 99;
    loadlwrset(pub);
    EXPECT_EQ(dir.read("save/lwrset.lwr"), defaultfile);
    EXPECT_EQ(pub.lwr_qs, 30);
    EXPECT_EQ(settings(pub), defaults);
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(LwrSettings, SaveThenLoadGivesTheSameValues)
{
    const std::vector<int32_t> mine{50, 4, 9, 20, 1, 3, 10, 2, 4, 12, 1, 5};
    int32_t* members[] = {&pub.lwr_qs,    &pub.lwr_coldcs,    &pub.lwr_hotcs,    &pub.lwr_f_qs,
                          &pub.lwr_f_coldcs, &pub.lwr_f_hotcs, &pub.lwr_ws_qs,   &pub.lwr_ws_coldcs,
                          &pub.lwr_ws_hotcs, &pub.lwr_x,      &pub.lwr_x_coldcs, &pub.lwr_x_hotcs};
    for (int i = 0; i < 12; ++i)
        *members[i] = mine[i];
    savelwrset(pub);
    EXPECT_EQ(dir.read("save/lwrset.lwr"), "50\r\n4\r\n9\r\n20\r\n1\r\n3\r\n10\r\n2\r\n4\r\n12\r\n1\r\n5\r\n");
    tpublic other(dir.path(), &notifier);
    loadlwrset(other);
    EXPECT_EQ(settings(other), mine);
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(LwrSettings, BrokenLinesFallBackToDefaultsAndAreReported)
{
    struct tcase {
        std::string file;
        std::vector<int32_t> expect;
        const char* reported; // the line numbers in the message, or nullptr for no message
    };
    const tcase cases[] = {
        {"40\r\nabc\r\n7\r\n", {40, 3, 7, 16, 0, 2, 5, 1, 3, 8, 0, 2}, "第2、4、5、6、7、8、9、10、11、12行"},
        {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, nullptr},
        {" 12 \r\n+5\r\n-1\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12", {12, 5, -1, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         nullptr},
        {"30\r\n\r\n3.5\r\n0x10\r\n99999999999\r\n2\r\n5\r\n1\r\n3\r\n8\r\n0\r\n2\r\n", defaults, "第2、3、4、5行"},
        {"", defaults, "第1、2、3、4、5、6、7、8、9、10、11、12行"},
        {std::string("\xff\xfe\x00\x01\xd6\xd0", 6), defaults, "第1、"},
    };
    for (const tcase& c : cases) {
        notifier.messages.clear();
        dir.write("save/lwrset.lwr", c.file);
        loadlwrset(pub);
        EXPECT_EQ(settings(pub), c.expect) << c.file;
        if (!c.reported) {
            EXPECT_TRUE(notifier.messages.empty()) << c.file;
            continue;
        }
        ASSERT_EQ(notifier.messages.size(), 1u) << c.file;
        EXPECT_NE(notifier.messages[0].find(c.reported), std::string::npos) << notifier.messages[0];
        EXPECT_NE(notifier.messages[0].find("默认值"), std::string::npos);
        EXPECT_EQ(dir.read("save/lwrset.lwr"), c.file) << "the user's file is not rewritten on reading";
    }
}

TEST_F(LwrSettings, NineLinesSetTheNumberGroupsAndKeepTheIndicatorGroup)
{
    pub.lwr_x = 40;
    pub.lwr_x_coldcs = 4;
    pub.lwr_x_hotcs = 9;
    const std::string nine = "10\r\n2\r\n6\r\n12\r\n1\r\n3\r\n7\r\n1\r\n4\r\n";
    dir.write("save/lwrset.lwr", nine);
    loadlwrset(pub);
    EXPECT_EQ(settings(pub), (std::vector<int32_t>{10, 2, 6, 12, 1, 3, 7, 1, 4, 40, 4, 9}));
    EXPECT_TRUE(notifier.messages.empty());

    // The settings page's reader takes nine lines even from a full file.
    dir.write("save/lwrset.lwr", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n");
    readlwrset(pub);
    EXPECT_EQ(settings(pub), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 40, 4, 9}));
    savelwrset(pub);
    EXPECT_EQ(dir.read("save/lwrset.lwr"), "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n40\r\n4\r\n9\r\n");

    // The settings page writes a missing file with its own nine lines, which the next save
    // makes twelve.
    std::filesystem::remove(dir.file("save/lwrset.lwr"));
    readlwrset(pub);
    EXPECT_EQ(dir.read("save/lwrset.lwr"), "30\r\n2\r\n8\r\n16\r\n0\r\n2\r\n16\r\n0\r\n2\r\n");
    EXPECT_EQ(settings(pub), (std::vector<int32_t>{30, 2, 8, 16, 0, 2, 16, 0, 2, 40, 4, 9}));
    savelwrset(pub);
    EXPECT_EQ(dir.read("save/lwrset.lwr"), "30\r\n2\r\n8\r\n16\r\n0\r\n2\r\n16\r\n0\r\n2\r\n40\r\n4\r\n9\r\n");
    EXPECT_TRUE(notifier.messages.empty());
}

// The settings page reads the file again right after the start (loadlwrset) read it and
// told its faults: that reading takes the values and tells nothing; a reading after a
// configuration was loaded tells.
TEST_F(LwrSettings, TheSettingsPagesFirstReadingTellsNothingAgain)
{
    const std::string faulty = "x\r\n3\r\n8\r\n";
    dir.write("save/lwrset.lwr", faulty);
    loadlwrset(pub);
    pub.lwr_coldcs = 99;
    readlwrset(pub, false);
    EXPECT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(pub.lwr_coldcs, 3);
    readlwrset(pub);
    EXPECT_EQ(notifier.messages.size(), 2u);
    EXPECT_EQ(dir.read("save/lwrset.lwr"), faulty);

    std::filesystem::remove(dir.file("save/lwrset.lwr"));
    std::filesystem::create_directory(dir.file("save/lwrset.lwr"));
    EXPECT_THROW(loadlwrset(pub), efileerror);
    EXPECT_NO_THROW(readlwrset(pub, false));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("save/lwrset.lwr")));
}

TEST_F(LwrSettings, UnwritableFileIsAFileError)
{
    std::filesystem::create_directory(dir.file("save/lwrset.lwr")); // a folder in the way
    EXPECT_THROW(loadlwrset(pub), efileerror);
    EXPECT_THROW(savelwrset(pub), efileerror);
    std::filesystem::remove(dir.file("save/lwrset.lwr"));
    dir.write("save/lwrset.lwr", "7\r\n");
    std::filesystem::remove_all(dir.file("save"));
    EXPECT_THROW(savelwrset(pub), efileerror);
}

namespace {

// A kind of numbers 1..10, three main numbers and one special of 1..4 per draw.
class LwrLists : public ::testing::Test {
protected:
    ttempfolder dir;
    tpublic pub{dir.path()};

    void SetUp() override
    {
        pub.zmin = 1;
        pub.zmax = 10;
        pub.fmin = 1;
        pub.fmax = 4;
        pub.zcount = 3;
        pub.fcount = 1;
        pub.lwr_qs = 10;
        pub.lwr_f_qs = 4;
        // an older draw outside the main window
        adddraw(100, {1, 1, 1}, 3);
        // ten draws in which 1 occurs 3 times, 2: 4, 3: 7, 4: 8, 5: 8
        const std::vector<int32_t> slots{1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4, 4,
                                         4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5};
        for (int d = 0; d < 10; ++d)
            adddraw(101 + d, {slots[d], slots[d + 10], slots[d + 20]}, d < 6 ? 4 : 1 + d % 2);
    }

    void adddraw(int32_t issue, std::vector<int32_t> nums, int32_t special)
    {
        ::adddraw(pub.workdm, issue, {nums[0], nums[1], nums[2], special});
    }

    void expectlists(std::vector<int32_t> cold, std::vector<int32_t> warm, std::vector<int32_t> hot)
    {
        EXPECT_EQ(values(pub.coldlist_z), cold);
        EXPECT_EQ(values(pub.warmlist_z), warm);
        EXPECT_EQ(values(pub.hotlist_z), hot);
    }
};

} // namespace

TEST_F(LwrLists, ThresholdsAreInclusiveColdFirst)
{
    pub.workdm.setrecno(3);
    buildlwrlists(pub, 110);
    // count 3 cold, 4 and 7 warm, 8 hot
    expectlists({1, 6, 7, 8, 9, 10}, {2, 3}, {4, 5});
    // specials of the last four draws: 1, 2, 1, 2 -> counts 2, 2, 0, 0 with cold 0, hot 2
    EXPECT_EQ(values(pub.coldlist_f), (std::vector<int32_t>{3, 4}));
    EXPECT_TRUE(values(pub.warmlist_f).empty());
    EXPECT_EQ(values(pub.hotlist_f), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(pub.workdm.recno(), 3);

    pub.lwr_coldcs = 8;
    pub.lwr_hotcs = 4; // cold test first: nothing is hot
    buildlwrlists(pub, 110);
    expectlists({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, {});
}

TEST_F(LwrLists, WindowStopsAtTheFirstDraw)
{
    pub.lwr_qs = 255;
    buildlwrlists(pub, 110); // all eleven draws: 1 now counted 6 times
    expectlists({6, 7, 8, 9, 10}, {1, 2, 3}, {4, 5});
    buildlwrlists(pub, 100);
    expectlists({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, {}); // 1 counted three times in one draw: still cold (3)
    pub.lwr_coldcs = 2;
    buildlwrlists(pub, 100);
    expectlists({2, 3, 4, 5, 6, 7, 8, 9, 10}, {1}, {});
    pub.lwr_qs = 0;
    buildlwrlists(pub, 110);
    expectlists({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, {});
}

TEST_F(LwrLists, UnknownIssueLeavesListsAndCursor)
{
    buildlwrlists(pub, 110);
    pub.workdm.setrecno(5);
    buildlwrlists(pub, 999);
    expectlists({1, 6, 7, 8, 9, 10}, {2, 3}, {4, 5});
    EXPECT_EQ(values(pub.hotlist_f), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(pub.workdm.recno(), 5);
    pub.lwr_qs = 256; // nothing is counted, so the window is never too long
    EXPECT_NO_THROW(buildlwrlists(pub, 999));
    expectlists({1, 6, 7, 8, 9, 10}, {2, 3}, {4, 5});
}

TEST_F(LwrLists, WindowAbove255FailsAndChangesNothing)
{
    buildlwrlists(pub, 110);
    pub.workdm.last();
    pub.workdm.next(); // Eof set: the guard keeps the flags too
    for (int32_t* window : {&pub.lwr_qs, &pub.lwr_f_qs}) {
        const int32_t keep = *window;
        *window = 256;
        EXPECT_THROW(buildlwrlists(pub, 105), erangeerror);
        *window = keep;
        expectlists({1, 6, 7, 8, 9, 10}, {2, 3}, {4, 5});
        EXPECT_EQ(pub.workdm.recno(), 11);
        EXPECT_TRUE(pub.workdm.eof());
    }
}

TEST_F(LwrLists, EmptyWorkingSetKeepsEmptyLists)
{
    pub.workdm.clear();
    buildlwrlists(pub, 110);
    expectlists({}, {}, {});
    EXPECT_TRUE(pub.workdm.eof());
}
