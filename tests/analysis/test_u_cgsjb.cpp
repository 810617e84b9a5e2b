// 常规数据表: the three tables of derived values per draw.
#include "u_cgsjb.h"

#include "u_errors.h"
#include "u_lwr.h"
#include "u_numstat.h"
#include "u_public.h"
#include "u_quitflag.h"
#include "u_text.h"
#include "u_zb_counts.h"
#include "u_zb_history.h"
#include "u_zb_values.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

namespace {

class cgsjb : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};

    void use(int32_t zcount, int32_t zmax, const std::vector<std::vector<int32_t>>& draws)
    {
        usekind(pub, {"测试", uint8_t(zcount), 1, uint8_t(zmax), 0, 0, 0, 0, 1, "红", ""});
        pub.zcount = zcount;
        pub.fcount = 0;
        filldraws(pub.workdm, draws, 2024001);
    }
    // count draws of zcount numbers out of 1..zmax in random order, then a forecast row.
    void userandom(int32_t zcount, int32_t zmax, int32_t count, uint32_t seed)
    {
        std::mt19937 gen(seed);
        std::vector<std::vector<int32_t>> draws;
        for (int32_t d = 0; d <= count; ++d) {
            std::vector<int32_t> pool(std::size_t(zmax), 0);
            std::iota(pool.begin(), pool.end(), 1);
            std::shuffle(pool.begin(), pool.end(), gen);
            draws.emplace_back(pool.begin(), pool.begin() + zcount);
        }
        use(zcount, zmax, draws);
        pub.workdm.editrecord(pub.workdm.recordcount()).fields[0] = qh_predict;
    }
    static int32_t column(const tcgsjb& t, const std::string& header)
    {
        const auto at = std::find(t.headers.begin(), t.headers.end(), header);
        return at == t.headers.end() ? -1 : int32_t(at - t.headers.begin());
    }
    // The cells of the last row, by header.
    static std::string at(const tcgsjb& t, const std::string& header)
    {
        for (int32_t c = 0; c < t.columns(); ++c)
            if (t.headers[std::size_t(c)] == header)
                return t.cell(t.rowcount() - 1, c);
        return "<none>";
    }
};

TEST_F(cgsjb, TableOneDerivesSpanRunsSplitsGapsAndSums)
{
    use(4, 11, {{2, 4, 9, 10}, {3, 4, 8, 11}});
    pub.workdm.setrecno(1);
    const tcgsjb t = fill_cgsjb1(pub);
    EXPECT_EQ(pub.workdm.recno(), 1);
    EXPECT_EQ(t.columns(), 4 + 23);
    EXPECT_EQ(t.fixedcols, 5);
    ASSERT_EQ(t.rowcount(), 2);
    const std::pair<const char*, const char*> cells[] = {
        {"期数", "2024002"}, {"红1", "03"},         {"红4", "11"},           {"跨度", "8"},
        {"尾组个数", "4"},   {"连号组数", "1"},     {"重复号数", "1"},       {"邻号组数", "3"},
        {"主区奇偶比", "2:2"}, {"主区奇数号", "03,11,"}, {"主区偶数号", "04,08,"}, {"主区质合比", "2:2"},
        {"主区质数号", "03,11,"}, {"主区合数号", "04,08,"}, {"主区连续号", "03,04"}, {"主区邻位间距", "01,04,03,"},
        {"最大邻位间距", "4"}, {"最小邻位间距", "1"}, {"邻位间距个数", "3"},   {"和值", "26"},
        {"和值012路", "2"},  {"尾和", "16"},        {"尾和012路", "1"},      {"邻位号", "03,08,11,"},
    };
    for (const auto& [header, text] : cells)
        EXPECT_EQ(at(t, header), text) << header;
    EXPECT_EQ(t.cell(0, 5), "8"); // the first draw: 10 - 2
    EXPECT_EQ(t.cell(0, 8), "0"); // no repeats without a draw before
}

TEST_F(cgsjb, TableTwoCountsZonesAndRemainders)
{
    use(4, 11, {{2, 4, 9, 10}, {3, 4, 8, 11}});
    const tcgsjb t = fill_cgsjb2(pub);
    EXPECT_EQ(t.columns(), 4 + 8);
    std::vector<std::string> ratios;
    for (int32_t c = 5; c < t.columns(); ++c)
        ratios.push_back(t.cell(1, c));
    EXPECT_EQ(ratios, (std::vector<std::string>{"2:2", "1:1:2", "0:2:0:1:1", "0:0:1:1:0:1:1", "1:1:2", "2:0:0:2",
                                                "0:1:0:2:1"}));
}

TEST_F(cgsjb, TableThreeSortsEachDrawByTheListsBeforeAndAfterIt)
{
    use(2, 6, {{1, 2}, {1, 3}, {1, 4}, {2, 5}});
    pub.lwr_qs = 3;
    pub.lwr_coldcs = 0;
    pub.lwr_hotcs = 2;
    const tcgsjb t = fill_cgsjb3(pub);
    EXPECT_EQ(t.headers[1], "红冷温热比");
    std::vector<std::string> last;
    for (int32_t c = 1; c < t.columns(); ++c)
        last.push_back(t.cell(3, c));
    EXPECT_EQ(last, (std::vector<std::string>{"1:1:0", "05,", "02,", "", "冷号：06, 温号：02,03,04,05, 热号：01,"}));
    // The first draw is judged by its own window.
    EXPECT_EQ(t.cell(0, 1), "0:2:0");

    // A forecast row is the last row, judged by the lists of the last draw.
    adddraw(pub.workdm, qh_predict, {5, 6});
    const tcgsjb f = fill_cgsjb3(pub);
    ASSERT_EQ(f.rowcount(), 5);
    EXPECT_EQ(f.cell(4, 0), "预测区");
    EXPECT_EQ(f.cell(4, 1), "1:1:0"); // 06 cold, 05 warm as of the last draw
    EXPECT_EQ(fill_cgsjb1(pub).cell(4, 0), "预测区");
}

TEST_F(cgsjb, TableThreeMatchesTheListsOfEveryDraw)
{
    std::vector<std::vector<int32_t>> draws;
    for (int32_t i = 0; i < 40; ++i)
        draws.push_back({1 + i % 7, 8 + (i * 5) % 9, 17 + (i * 3) % 4});
    use(3, 20, draws);
    pub.lwr_qs = 6;
    pub.lwr_coldcs = 0;
    pub.lwr_hotcs = 2;
    const tcgsjb t = fill_cgsjb3(pub);
    for (int32_t r = 1; r <= pub.workdm.recordcount(); ++r) {
        buildlwrlists(pub, pub.workdm.record(r).fields[0]);
        const auto text = [](const tseqlist& l) {
            std::string s;
            for (int32_t i = 1; i <= l.count(); ++i)
                s += inttostr2(l.get(i)) + ",";
            return s;
        };
        const std::string cold = text(pub.coldlist_z), warm = text(pub.warmlist_z), hot = text(pub.hotlist_z);
        EXPECT_EQ(t.cell(r - 1, 5), "冷号：" + cold + " 温号：" + warm + " 热号：" + hot) << r;
    }
    pub.lwr_qs = 256;
    EXPECT_THROW(fill_cgsjb3(pub), erangeerror);
}

// A cell's text is made from the numbers and values the fill kept: it is what the indicator
// and text functions give with the cursor on the draw (the first draw compared with itself,
// the forecast row with the last draw), and painting never moves the cursor.
TEST_F(cgsjb, KeptValuesGiveTheTextsOfTheDrawUnderTheCursor)
{
    userandom(6, 16, 60, 11);
    pub.lwr_qs = 5;
    pub.lwr_coldcs = 0;
    pub.lwr_hotcs = 2;
    const std::vector<std::pair<const char*, std::function<std::string()>>> table1 = {
        {"尾组个数", [&] { return std::to_string(z_wzgs(pub, false)); }},
        {"重复号数", [&] { return std::to_string(z_cmgs(pub, false)); }},
        {"邻号组数", [&] { return std::to_string(z_nmzs(pub, false)); }},
        {"主区连续号", [&] { return getlhtext(pub); }},
        {"主区同尾号", [&] { return gettwtext(pub); }},
        {"最小邻位间距", [&] { return std::to_string(z_zxjj(pub, false)); }},
        {"和值", [&] { return std::to_string(z_hz(pub, false)); }},
        {"邻位号", [&] { return getnmtext(pub); }},
    };
    const tcgsjb t1 = fill_cgsjb1(pub), t3 = fill_cgsjb3(pub);
    const auto listtext = [](const tseqlist& l) {
        std::string s;
        for (int32_t i = 1; i <= l.count(); ++i)
            s += inttostr2(l.get(i)) + ",";
        return s;
    };
    for (int32_t r = 1; r <= pub.workdm.recordcount(); ++r) {
        pub.workdm.setrecno(r);
        for (const auto& [header, value] : table1)
            EXPECT_EQ(t1.cell(r - 1, column(t1, header)), value()) << header << " row " << r;
        // The lists before the draw are those after the draw before it.
        buildlwrlists(pub, pub.workdm.record(std::max(r - 1, 1)).fields[0]);
        const std::string cold = listtext(pub.coldlist_z), warm = listtext(pub.warmlist_z), hot = listtext(pub.hotlist_z);
        std::array<std::string, 3> drawn;
        for (int32_t f = 1; f <= pub.zcount; ++f) {
            const std::string n = inttostr2(pub.workdm.record(r).fields[f]) + ",";
            (cold.find(n) != std::string::npos ? drawn[0] : warm.find(n) != std::string::npos ? drawn[1] : drawn[2]) += n;
        }
        for (int32_t c = 0; c < 3; ++c)
            EXPECT_EQ(t3.cell(r - 1, 2 + c), drawn[std::size_t(c)]) << "row " << r << " class " << c;
        EXPECT_EQ(pub.workdm.recno(), r) << "a cell's text moves no cursor";
    }
}

// A fill keeps the values of the last one only while the draws, the kind and (table 3) the
// cold/warm/hot settings are those they came from; 刷新 computes them always.
TEST_F(cgsjb, AFillKeepsTheValuesOnlyWhileTheirSourceIsUnchanged)
{
    struct tcase {
        const char* what;
        int32_t table;
        std::function<void(tpublic&)> change;
        bool recompute; // as 刷新
        bool computed;
    };
    const tcase cases[] = {
        {"nothing changed", 1, [](tpublic&) {}, false, false},
        {"nothing changed", 2, [](tpublic&) {}, false, false},
        {"nothing changed", 3, [](tpublic&) {}, false, false},
        {"刷新", 1, [](tpublic&) {}, true, true},
        {"刷新", 3, [](tpublic&) {}, true, true},
        {"a number of a draw", 1, [](tpublic& p) { p.workdm.editrecord(2).fields[3] = 7; }, false, true},
        {"a number of a draw", 2, [](tpublic& p) { p.workdm.editrecord(1).fields[1] = 7; }, false, true},
        {"a number of a draw", 3, [](tpublic& p) { p.workdm.editrecord(3).fields[4] = 9; }, false, true},
        {"an issue", 1, [](tpublic& p) { p.workdm.editrecord(2).fields[0] = 2024102; }, false, true},
        {"a draw added", 1, [](tpublic& p) { adddraw(p.workdm, 2024010, {1, 2, 3, 4}); }, false, true},
        {"the forecast row", 3, [](tpublic& p) { adddraw(p.workdm, qh_predict, {1, 2, 3, 4}); }, false, true},
        {"the last draw gone", 2, [](tpublic& p) { p.workdm.setrecordcount(2); }, false, true},
        {"the kind", 1, [](tpublic& p) { p.cur_cpindex = 1; }, false, true},
        {"the number range", 2, [](tpublic& p) { p.zmax = 12; }, false, true},
        {"the cold/warm/hot draws", 3, [](tpublic& p) { p.lwr_qs = 2; }, false, true},
        {"the cold limit", 3, [](tpublic& p) { p.lwr_coldcs = 1; }, false, true},
        {"the hot limit", 3, [](tpublic& p) { p.lwr_hotcs = 3; }, false, true},
        {"the cold/warm/hot draws", 1, [](tpublic& p) { p.lwr_qs = 2; }, false, false},
    };
    for (const tcase& c : cases) {
        use(4, 11, {{2, 4, 9, 10}, {3, 4, 8, 11}, {1, 5, 6, 7}});
        pub.cpstylelist[1] = pub.cpstylelist[0];
        pub.lwr_qs = 3;
        pub.lwr_coldcs = 0;
        pub.lwr_hotcs = 2;
        tcgsjb t;
        ASSERT_TRUE(fill_cgsjb(pub, c.table, t, false)) << "a first fill computes";
        c.change(pub);
        EXPECT_EQ(fill_cgsjb(pub, c.table, t, c.recompute), c.computed) << c.what << ", table " << c.table;
        // Kept or computed, the cells are those of a fresh fill.
        tcgsjb fresh;
        ASSERT_TRUE(fill_cgsjb(pub, c.table, fresh, true));
        ASSERT_EQ(t.rowcount(), fresh.rowcount()) << c.what;
        ASSERT_EQ(t.headers, fresh.headers) << c.what;
        for (int32_t r = 0; r < t.rowcount(); ++r)
            for (int32_t col = 0; col < t.columns(); ++col)
                EXPECT_EQ(t.cell(r, col), fresh.cell(r, col)) << c.what << ", table " << c.table << " " << r << "," << col;
    }
}

// A failed fill leaves the table as it was, and a later fill computes it again.
TEST_F(cgsjb, AFailedFillLeavesTheTable)
{
    use(2, 6, {{1, 2}, {1, 3}});
    pub.lwr_qs = 3;
    tcgsjb t;
    ASSERT_TRUE(fill_cgsjb(pub, 3, t, false));
    const std::string before = t.cell(1, 5);
    pub.lwr_qs = 256;
    EXPECT_THROW((void)fill_cgsjb(pub, 3, t, false), erangeerror);
    EXPECT_EQ(t.cell(1, 5), before);
    pub.lwr_qs = 3;
    EXPECT_FALSE(fill_cgsjb(pub, 3, t, false)) << "the values still match their source";
}

// The session's end stops each table's walk over the draws: nothing is returned, the cursor
// is back where it was.
TEST_F(cgsjb, TheSessionsEndStopsEachTable)
{
    use(4, 11, {{2, 4, 9, 10}, {3, 4, 8, 11}, {1, 5, 6, 7}});
    pub.workdm.setrecno(2);
    tcgsjb (*const fills[])(tpublic&) = {fill_cgsjb1, fill_cgsjb2, fill_cgsjb3};
    for (std::size_t i = 0; i < std::size(fills); ++i) {
        requestquit();
        EXPECT_THROW(fills[i](pub), equit) << "table " << i + 1;
        clearquitrequest();
        EXPECT_EQ(pub.workdm.recno(), 2) << "table " << i + 1;
        EXPECT_EQ(fills[i](pub).rowcount(), 3) << "table " << i + 1;
    }
}

} // namespace
