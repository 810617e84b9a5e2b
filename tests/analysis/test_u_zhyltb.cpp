// The number omission table: cells, statistics, number order, bands and display filter.
#include "u_zhyltb.h"

#include "u_drawentry.h"
#include "u_public.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

namespace {

class zhyltbtest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    tzhyltb t;

    void kind(int32_t zcount, int32_t zmin, int32_t zmax, const std::vector<std::vector<int32_t>>& draws)
    {
        usekind(pub, {"测试", uint8_t(zcount), uint8_t(zmin), uint8_t(zmax), 0, 0, 0, 0, 1, "", ""});
        pub.zcount = zcount;
        filldraws(pub.workdm, draws, 2024001);
    }
    void fill(int sortmode = 0, int32_t fq = 3)
    {
        pub.workdm.setrecno(pub.workdm.recordcount() > 1 ? 2 : 1);
        const int32_t before = pub.workdm.recno();
        fill_zhyltb(pub, {1, pub.workdm.recordcount(), sortmode, fq}, t);
        EXPECT_EQ(pub.workdm.recno(), before);
    }
    std::vector<int32_t> column(int32_t c) const
    {
        std::vector<int32_t> v;
        for (int32_t r = 1; r <= t.rows; ++r)
            v.push_back(t.cell(r, c));
        return v;
    }
};

TEST_F(zhyltbtest, CellsAndStatisticsOfTheWorkedExample)
{
    kind(2, 1, 6, {{1, 2}, {3, 4}, {1, 5}, {2, 3}, {1, 4}});
    pub.ylfbd_owner = 1;
    fill();
    EXPECT_EQ(pub.ylfbd_owner, 0);
    ASSERT_EQ(t.n, 6);
    ASSERT_EQ(t.rows, 5);
    // 0 stands for a drawn cell, which shows the number.
    EXPECT_EQ(column(4), (std::vector<int32_t>{1, 0, 1, 2, 0}));
    EXPECT_EQ(column(5), (std::vector<int32_t>{1, 2, 0, 1, 2}));
    EXPECT_EQ(column(6), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    const auto stats = [this](int32_t c) {
        const tzhyltb_stat& s = t.stats[c];
        return std::vector<int32_t>{s.cs, s.maxyl, s.sumyl, s.lastyl, t.current[c]};
    };
    EXPECT_EQ(stats(4), (std::vector<int32_t>{2, 2, 1, 2, 0}));
    EXPECT_EQ(stats(5), (std::vector<int32_t>{1, 2, 2, 2, 2}));
    EXPECT_EQ(stats(6), (std::vector<int32_t>{0, 5, 0, 0, 5}));
    EXPECT_EQ(stats(1), (std::vector<int32_t>{3, 1, 0, 1, 0})) << "drawn rows 1, 3, 5: omissions 1 and 1";
}

TEST_F(zhyltbtest, TruncatedAveragesAndANumberDrawnOnlyFirst)
{
    // 1 drawn in rows 1, 4, 5 of 6; 2 in rows 3 and 7 of 7; 3 only in row 1.
    kind(1, 1, 3, {{1}, {3}, {2}, {1}, {1}, {3}, {2}});
    fill();
    EXPECT_EQ(column(1), (std::vector<int32_t>{0, 1, 2, 0, 0, 1, 2}));
    EXPECT_EQ(t.stats[1].cs, 3);
    EXPECT_EQ(t.stats[1].maxyl, 2);
    EXPECT_EQ(t.stats[1].sumyl, 0) << "2 / 3 truncated";
    EXPECT_EQ(t.stats[2].sumyl, 2) << "(2 + 3) / 2 truncated";
    EXPECT_EQ(t.stats[2].maxyl, 3);

    fill_zhyltb(pub, {2, 3, 0, 3}, t);
    EXPECT_EQ(column(1), (std::vector<int32_t>{1, 2})) << "the first row counts nothing before the range";
    EXPECT_EQ(t.stats[3].cs, 1);
    EXPECT_EQ(t.stats[3].maxyl, 2);
    EXPECT_EQ(t.stats[3].lastyl, 0);
}

TEST_F(zhyltbtest, OrdersAndBands)
{
    kind(3, 1, 10, {{1, 2, 3}});
    fill(3);
    EXPECT_EQ(std::vector<int32_t>(t.order.begin() + 1, t.order.end()), (std::vector<int32_t>{3, 6, 9, 1, 4, 7, 10, 2, 5, 8}));
    EXPECT_EQ(std::vector<int32_t>(t.band.begin() + 1, t.band.end()), (std::vector<int32_t>{1, 1, 1, 2, 2, 2, 2, 3, 3, 3}));
    fill(2);
    EXPECT_EQ(std::vector<int32_t>(t.order.begin() + 1, t.order.end()), (std::vector<int32_t>{2, 4, 6, 8, 10, 1, 3, 5, 7, 9}));
    EXPECT_EQ(std::vector<int32_t>(t.band.begin() + 1, t.band.end()), (std::vector<int32_t>{1, 1, 1, 1, 1, 2, 2, 2, 2, 2}));
    fill(0, 3);
    EXPECT_EQ(std::vector<int32_t>(t.band.begin() + 1, t.band.end()), (std::vector<int32_t>{1, 1, 1, 2, 2, 2, 3, 3, 3, 3}));

    kind(3, 1, 11, {{1, 2, 3}});
    fill(0, 4);
    EXPECT_EQ(std::vector<int32_t>(t.band.begin() + 1, t.band.end()), (std::vector<int32_t>{1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}));
}

TEST_F(zhyltbtest, AZoneCountBeyondTheListBandsEveryColumn)
{
    // One zone is one band; more zones than numbers leave the first zones empty.
    kind(3, 1, 5, {{1, 2, 3}});
    fill(0, 1);
    EXPECT_EQ(std::vector<int32_t>(t.band.begin() + 1, t.band.end()), (std::vector<int32_t>{1, 1, 1, 1, 1}));
    fill(0, zhyltb_fqmax);
    EXPECT_EQ(std::vector<int32_t>(t.band.begin() + 1, t.band.end()), (std::vector<int32_t>{95, 96, 97, 98, 99}));
}

TEST(zhyltbzones, ATypedZoneCountIsAWholeNumberUpToTheBound)
{
    const struct {
        const char* text;
        std::optional<int32_t> count;
    } cases[] = {{"3", 3},           {"1", 1},         {" 20 ", 20},       {"+7", 7},  {"99", zhyltb_fqmax},
                 {"100", std::nullopt}, {"0", std::nullopt}, {"-2", std::nullopt}, {"abc", std::nullopt},
                 {"", std::nullopt},    {"3.5", std::nullopt}, {"99999999999", std::nullopt}};
    for (const auto& c : cases) {
        std::string message;
        EXPECT_EQ(zhyltb_fqcount(c.text, message), c.count) << c.text;
        EXPECT_EQ(message, c.count ? "" : notintmsg(c.text)) << c.text;
    }
}

TEST(zhyltbfilter, EachItemAdmitsItsNumbers)
{
    // The box takes typed text: only an item's exact text filters by it.
    const struct {
        const char* text;
        std::vector<int32_t> admitted;
    } cases[] = {{"显示全部", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
                 {"显示奇数号", {1, 3, 5, 7, 9}},
                 {"显示偶数号", {2, 4, 6, 8, 10}},
                 {"显示质数号", {1, 2, 3, 5, 7}},
                 {"显示合数号", {4, 6, 8, 9, 10}},
                 {"显示0路号", {3, 6, 9}},
                 {"显示1路号", {1, 4, 7, 10}},
                 {"显示2路号", {2, 5, 8}},
                 {"显示奇数", {}},
                 {" 显示全部", {}},
                 {"", {}}};
    for (const auto& c : cases) {
        std::vector<int32_t> got;
        for (int32_t v = 1; v <= 10; ++v)
            if (zhyltb_admits(zhyltb_specshowitem(c.text), v))
                got.push_back(v);
        EXPECT_EQ(got, c.admitted) << c.text;
    }
    EXPECT_EQ(zhyltb_sortcaption(20), "按除20余数");
}

TEST_F(zhyltbtest, TheForecastRowIsLabelledAndCounted)
{
    kind(2, 1, 4, {{1, 2}, {3, 4}});
    adddraw(pub.workdm, qh_predict, {1, 4});
    fill();
    EXPECT_EQ(zhyltb_issuetext(pub.workdm.record(t.records[3]).fields[0]), "预测区");
    EXPECT_EQ(zhyltb_drawtext(pub, t.records[3]), "01 04 ");
    EXPECT_EQ(t.current[4], 0);
    EXPECT_EQ(t.current[3], 1);
}

} // namespace
