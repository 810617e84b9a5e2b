// The distribution chart: run and pattern marks, the rows shown, the tiles of both charts,
// the pick row and the cold/warm/hot settings.
#include "u_fbd.h"

#include "u_public.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

tfbdwindow window(const std::vector<std::vector<int32_t>>& rows)
{
    tfbdwindow w{};
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (int32_t n : rows[r])
            w[r + 1][n] = 1;
    return w;
}

std::vector<int> marksof(const tfbdwindow& marks, int r, const std::vector<int32_t>& numbers)
{
    std::vector<int> v;
    for (int32_t n : numbers)
        v.push_back(marks[r][n]);
    return v;
}

TEST(fbdmarks, RunsKeepTheHighestRankedCode)
{
    const tfbdwindow p = window({{2, 3, 7}, {3, 6, 8}, {4, 6, 9}});
    tfbdwindow m;
    m[44][5] = 9; // every cell of the rows is written
    mark_fbd_runs(p, m, 1, 10);
    EXPECT_EQ(marksof(m, 1, {2, 3, 7}), (std::vector<int>{6, 1, 6})) << "03: consecutive pair over repeat";
    EXPECT_EQ(marksof(m, 2, {3, 6, 8}), (std::vector<int>{6, 2, 6})) << "06: repeat pair over diagonal";
    EXPECT_EQ(marksof(m, 3, {4, 6, 9}), (std::vector<int>{6, 2, 6}));
    EXPECT_EQ(m[44][5], 0);

    // Three in a row, the same number three times, and a stretch ending at the range.
    mark_fbd_runs(window({{1, 2, 3, 9}, {9}, {9, 10}}), m, 1, 10);
    EXPECT_EQ(marksof(m, 1, {1, 2, 3, 9}), (std::vector<int>{4, 4, 4, 5}));
    EXPECT_EQ(marksof(m, 3, {9, 10}), (std::vector<int>{5, 1}));
    mark_fbd_runs(window({{10}, {11}}), m, 1, 10);
    EXPECT_EQ(m[1][10], 0) << "a diagonal never leaves zmin..zmax";
}

TEST(fbdmarks, PatternsMarkTheirCellsOnly)
{
    const tfbdwindow p = window({{4, 5}, {4, 5}, {1}});
    const struct {
        int pattern;
        std::vector<int> row1, row2; // marks of 4 and 5 in rows 1 and 2
    } cases[] = {{1, {1, 1}, {1, 1}}, {2, {2, 2}, {2, 2}}, {3, {0, 3}, {3, 0}}, {4, {4, 0}, {0, 4}},
                 {5, {5, 5}, {5, 5}}, {6, {6, 6}, {6, 0}}, {7, {7, 7}, {0, 7}}, {8, {8, 0}, {8, 8}},
                 {9, {0, 9}, {9, 9}}, {10, {10, 10}, {10, 10}}, {0, {0, 0}, {0, 0}}, {11, {0, 0}, {0, 0}}};
    for (const auto& c : cases) {
        tfbdwindow m{};
        mark_fbd_pattern(p, m, c.pattern, 1, 10);
        EXPECT_EQ(marksof(m, 1, {4, 5}), c.row1) << c.pattern;
        EXPECT_EQ(marksof(m, 2, {4, 5}), c.row2) << c.pattern;
        EXPECT_EQ(m[3][1], 0) << c.pattern;
    }
    tfbdwindow m{};
    mark_fbd_pattern(window({{4, 5}, {5}}), m, 10, 1, 10);
    EXPECT_EQ(marksof(m, 1, {4, 5}), (std::vector<int>{10, 10}));
    EXPECT_EQ(marksof(m, 2, {4, 5}), (std::vector<int>{0, 10})) << "three of the four";
}

class fbdtest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    tfbd f;

    void kind(int32_t zcount, int32_t zmin, int32_t zmax, const std::vector<std::vector<int32_t>>& draws)
    {
        usekind(pub, {"测试", uint8_t(zcount), uint8_t(zmin), uint8_t(zmax), 0, 0, 0, 0, 1, "", ""});
        pub.cpstylelist[0].zh_label = "主号";
        pub.zcount = zcount;
        filldraws(pub.workdm, draws, 2024001);
    }
    void refresh(int32_t height = 600, uint8_t style = 0)
    {
        refresh_fbd(pub, f, style, 800, height, [](const std::string& t) { return int32_t(t.size() * 6); });
    }
    // Tile indexes of the numbers' cells in a grid row (-1 for a cell without a tile).
    std::vector<int> tiles(int32_t row, const std::vector<int32_t>& numbers) const
    {
        std::vector<int> v;
        for (int32_t n : numbers) {
            const t_s_cell& c = f.grid_fbd.cell(fbd_column(pub, n), row);
            v.push_back(c.pickind == pktile ? c.tileindex : -1);
        }
        return v;
    }
    void pick(int32_t number) { ASSERT_TRUE(fbd_togglepick(pub, f, fbd_column(pub, number))); }
};

TEST_F(fbdtest, TheAssociationChartOfTheWorkedExample)
{
    kind(3, 1, 10, {{2, 3, 7}, {3, 6, 8}, {4, 6, 9}});
    refresh();
    const t_s_grid& g = f.grid_fbd;
    EXPECT_EQ(g.toprow, 1) << "fewer draws than rows: from the first";
    EXPECT_EQ(pub.workdm.recno(), 1) << "the cursor is left on the first draw shown";
    EXPECT_EQ(g.getcelltext(0, 2), "2024001");
    EXPECT_EQ(g.getcelltext(1, 2), "02 03 07 ");
    EXPECT_EQ(g.getcelltext(2, 0), "开奖主号");
    EXPECT_EQ(g.getcelltext(2, 1), "01");
    EXPECT_EQ(g.usedcols, 12);
    EXPECT_EQ(f.pickrow, 5);
    EXPECT_EQ(g.getcelltext(0, 5), "选号区");
    EXPECT_EQ(tiles(2, {2, 3, 7}), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(tiles(3, {3, 6, 8}), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(tiles(4, {4, 6, 9}), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(tiles(2, {1, 4}), (std::vector<int>{-1, -1}));
    EXPECT_EQ(g.cell(fbd_column(pub, 2), 2).text, "02");
    EXPECT_EQ(g.cell(fbd_column(pub, 2), 2).tileset, 1) << "balls";

    f.markitem = fbd_item_runs3;
    refresh();
    EXPECT_EQ(tiles(2, {2, 3, 7}), (std::vector<int>{0, 2, 0}));

    pick(4);
    pick(5);
    f.markitem = 9; // 左下三角
    refresh(600, 3);
    EXPECT_EQ(tiles(4, {4, 6, 9}), (std::vector<int>{0, 2, 2}));
    EXPECT_EQ(tiles(5, {4, 5, 6}), (std::vector<int>{0, 0, -1}));
    EXPECT_EQ(g.cell(fbd_column(pub, 4), 5).text, "") << "方块 shows no number";
    EXPECT_EQ(g.cell(fbd_column(pub, 4), 5).tileset, 0);
    f.markitem = fbd_item_runs2;
    refresh();
    EXPECT_EQ(tiles(5, {4, 5}), (std::vector<int>{1, 0}));
    EXPECT_EQ(fbd_picks(pub, f), (std::vector<int32_t>{4, 5}));

    pick(4);
    EXPECT_EQ(fbd_picks(pub, f), (std::vector<int32_t>{5}));
    fbd_clearpicks(pub, f);
    EXPECT_TRUE(fbd_picks(pub, f).empty());
}

TEST_F(fbdtest, ALongHistoryShowsTheLastDrawsAndKeepsTheFirstShownDraw)
{
    std::vector<std::vector<int32_t>> draws;
    for (int i = 0; i < 60; ++i)
        draws.push_back({i % 10 + 1});
    kind(1, 1, 10, draws);
    refresh(600); // (580 - 40) / 20 = 27 rows
    t_s_grid& g = f.grid_fbd;
    ASSERT_EQ(g.visrows, 27);
    EXPECT_EQ(g.toprow, 60 - 25);
    EXPECT_EQ(g.getcelltext(0, 2 + 25), "2024060");
    EXPECT_EQ(f.pickrow, 2 + 26);

    adddraw(pub.workdm, 2024061, {3});
    refresh(600);
    EXPECT_EQ(g.toprow, 35) << "new draws do not move the view";
    EXPECT_EQ(f.pickrow, 2 + 27) << "below the rows shown";
    adddraw(pub.workdm, 2024062, {3});
    refresh(600);
    EXPECT_EQ(f.pickrow, -1) << "the last draw is not shown";

    g.toprow = 5;
    refresh(600);
    EXPECT_EQ(g.getcelltext(0, 2), "2024005");
    EXPECT_EQ(pub.workdm.recno(), 5);
}

TEST_F(fbdtest, TheColdWarmHotChartClassesEachNumberBeforeItsDraw)
{
    kind(2, 1, 6, {{1, 2}, {1, 3}, {1, 4}, {2, 5}});
    pub.lwr_qs = 3;
    pub.lwr_coldcs = 0;
    pub.lwr_hotcs = 2;
    f.lwr = true;
    refresh();
    const t_s_grid& g = f.grid_fbd;
    const auto colour = [&](int32_t row, int32_t n) { return g.cell(fbd_column(pub, n), row).font.color; };
    EXPECT_EQ(colour(5, 1), rgb(255, 0, 0));
    EXPECT_EQ(colour(5, 3), rgb(0, 0, 255));
    EXPECT_EQ(colour(5, 6), rgb(0, 128, 0));
    EXPECT_EQ(g.cell(fbd_column(pub, 6), 5).text, "06");
    EXPECT_EQ(tiles(5, {2, 5, 1}), (std::vector<int>{1, 2, -1}));
    EXPECT_EQ(colour(5, 2), clwhite);
    EXPECT_EQ(tiles(2, {1, 2}), (std::vector<int>{1, 1})) << "the first draw counts itself: warm";
    EXPECT_EQ(g.cell(1, 2).font.color, rgb(65, 65, 65));
    // The pick row is classed after the last draw.
    EXPECT_EQ(colour(6, 1), rgb(255, 0, 0));
    EXPECT_EQ(colour(6, 6), rgb(0, 128, 0));
}

TEST_F(fbdtest, PicksOfADigitKindAndKindsTooWide)
{
    kind(2, 0, 9, {{0, 1}});
    refresh();
    EXPECT_TRUE(fbd_togglepick(pub, f, fbd_column(pub, 0))) << "0 is a number column like any other";
    EXPECT_TRUE(fbd_togglepick(pub, f, fbd_column(pub, 9)));
    EXPECT_EQ(fbd_picks(pub, f), (std::vector<int32_t>{0, 9}));
    EXPECT_TRUE(notes.messages.empty());
    EXPECT_FALSE(fbd_togglepick(pub, f, 0)) << "not a number column";

    kind(5, 1, 80, {{1, 2, 3, 4, 5}});
    EXPECT_FALSE(fbd_fits(pub));
    refresh();
    EXPECT_EQ(f.grid_fbd.usedcols, 0);
    kind(5, 1, 49, {{1, 2, 3, 4, 5}});
    EXPECT_TRUE(fbd_fits(pub));
}

// The boxes are stored in order (期数, cold, hot): a faulty one ends the command with its
// message, and the values stored before it stay in force.
TEST_F(fbdtest, SettingsAreStoredInOrderUpToAFaultyBoxAndWrittenToTheKey)
{
    const struct {
        const char *qs, *cold, *hot, *said;
        std::array<int32_t, 3> after;
    } bad[] = {{"20", "x", "6", "'x' 不是有效的整数值", {20, 3, 8}},
               {"-1", "1", "2", "请输入0到255之间的整数", {30, 3, 8}},
               {"256", "1", "2", "请输入0到255之间的整数", {30, 3, 8}},
               {"10", "-1", "2", "请输入0到255之间的整数", {10, 3, 8}},
               {"10", "1", "2.5", "'2.5' 不是有效的整数值", {10, 1, 8}}};
    for (const auto& b : bad) {
        pub.lwr_qs = 30;
        pub.lwr_coldcs = 3;
        pub.lwr_hotcs = 8;
        notes.messages.clear();
        EXPECT_FALSE(fbd_lwrset(pub, b.qs, b.cold, b.hot)) << b.qs << b.cold << b.hot;
        EXPECT_EQ((std::array<int32_t, 3>{pub.lwr_qs, pub.lwr_coldcs, pub.lwr_hotcs}), b.after) << b.qs << b.cold << b.hot;
        EXPECT_EQ(notes.messages, std::vector<std::string>{b.said});
    }
    EXPECT_TRUE(fbd_lwrset(pub, " 12", "0", "255"));
    EXPECT_EQ(pub.lwr_qs, 12);
    EXPECT_EQ(pub.lwr_hotcs, 255);

    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    EXPECT_TRUE(fbd_savelwrkey(pub));
    const QSettings key(QSettings::NativeFormat, QSettings::UserScope, "software", "115zezidede");
    EXPECT_EQ(key.value("qs").toInt(), 12);
    EXPECT_EQ(key.value("coldcs").toInt(), 0);
    EXPECT_EQ(key.value("hotcs").toInt(), 255);
    EXPECT_FALSE(QDir(QString::fromStdString(folder.path())).exists("save/lwrset.lwr"));

    // A window of 0 draws counts nothing: every number is cold.
    EXPECT_TRUE(fbd_lwrset(pub, "0", "0", "2"));
    EXPECT_EQ(pub.lwr_qs, 0);
}

TEST_F(fbdtest, AKeyThatCannotBeWrittenIsNamedWithItsCause)
{
    QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    const QString file = dir.path() + "/software/115zezidede.conf";
    ASSERT_TRUE(QDir().mkpath(file)); // a folder where the settings file goes
    pub.lwr_qs = 7;
    EXPECT_FALSE(fbd_savelwrkey(pub));
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(notes.messages[0], "无法写入设置文件" + file.toStdString() + "，原因：不是普通文件（是文件夹、管道或设备）。");
    EXPECT_EQ(pub.lwr_qs, 7);
}

// The settings file's folder cannot be made: the cause is why, found at the nearest folder
// that is there (no permission), not that the folder is missing. Root passes every permission
// check: the key is then written as another user.
TEST_F(fbdtest, AKeyWhoseFolderCannotBeMadeSaysWhy)
{
    QTemporaryDir dir;
    const std::string locked = dir.path().toStdString() + "/locked";
    ASSERT_EQ(::mkdir(locked.c_str(), 0555), 0);
    ::chmod(dir.path().toLocal8Bit().constData(), 0755);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(locked));
    const bool asroot = ::geteuid() == 0;
    if (asroot)
        static_cast<void>(::setfsuid(65534));
    const bool saved = fbd_savelwrkey(pub);
    if (asroot)
        static_cast<void>(::setfsuid(0));
    ::chmod(locked.c_str(), 0755);
    EXPECT_FALSE(saved);
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_EQ(notes.messages[0], "无法写入设置文件" + locked + "/software/115zezidede.conf，原因：没有权限。");
}

} // namespace
