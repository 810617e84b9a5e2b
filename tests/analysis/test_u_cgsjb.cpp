// 常规数据表: the three tables of derived values per draw.
#include "u_cgsjb.h"

#include "u_errors.h"
#include "u_lwr.h"
#include "u_public.h"
#include "u_quitflag.h"
#include "u_text.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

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
