// 遗漏分布图表 and 特性图表: the omission statistics in one pass against the step-back walk,
// the table's counters, column orders and zones, and the components with their classes.
#include "indicators_testing.h"
#include "u_zbpxz.h"
#include "u_zbpxztxd.h"
#include "u_zbpxzylfbd.h"
#include "u_zones.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

class ylfbdtest : public statetest {
protected:
    void series(const std::vector<int32_t>& values)
    {
        filldraws(pub.workdm, std::vector<std::vector<int32_t>>(values.size(), {1, 2, 3}), 2009001);
        for (std::size_t r = 0; r < values.size(); ++r)
            pub.workdm.editrecord(int32_t(r + 1)).fields[zbpxz_field] = values[r];
    }

    std::vector<int32_t> foot(const tylfbdtable& t, const std::vector<tvaluestat>& st, int row)
    {
        std::vector<int32_t> out;
        for (int32_t c = 0; c < t.columns(); ++c)
            out.push_back(std::stoi(ylfbdfoottext(t, st, 0, row, c)));
        return out;
    }
};

TEST_F(ylfbdtest, StatisticsAndCountersOfTheTable)
{
    series({2, 0, 2, 1, 1, 2, 0});
    const auto [first, last] = ylfbdrecords(pub.workdm, 2009001, 2009007);
    const auto st = calcvaluestats(pub.workdm, zbpxz_field, 0, 3, first, last);
    const tylfbdtable t = ylfbdtable(pub.workdm, zbpxz_field, 0, 3, first, last, 0, 2);
    ASSERT_EQ(t.rows(), 7);
    for (int32_t r = 0; r < 7; ++r)
        EXPECT_EQ(t.counter(r, 3), r + 1) << "the never-drawn 3 counts down its column";
    EXPECT_EQ(foot(t, st, 1), (std::vector<int32_t>{2, 2, 3, 0}));
    EXPECT_EQ(foot(t, st, 2), (std::vector<int32_t>{4, 3, 2, 7}));
    EXPECT_EQ(foot(t, st, 3), (std::vector<int32_t>{2, 1, 1, 0}));
    EXPECT_EQ(foot(t, st, 4), (std::vector<int32_t>{4, 0, 2, 0}));
    EXPECT_EQ(foot(t, st, 5), (std::vector<int32_t>{0, 2, 1, 7}));
    EXPECT_EQ(t.hit[0], 2);

    // A start after the end: the statistics count no draw, while the table still shows
    // |to - from + 1| draws from "from" on, as far as the draws go.
    const auto [f2, l2] = ylfbdrecords(pub.workdm, 2009005, 2009002);
    EXPECT_EQ(calcvaluestats(pub.workdm, zbpxz_field, 0, 3, f2, l2)[0].maxyl, 0);
    const struct {
        int32_t from, to;
        std::pair<int32_t, int32_t> records;
    } cases[] = {
        {2009002, 2009005, {2, 5}}, // a range in order: its draws
        {2009005, 2009002, {5, 6}}, // |2 - 5 + 1| = 2 draws from 2009005
        {2009006, 2009004, {6, 6}},
        {2009005, 2009004, {5, 4}}, // apart by one: none
        {2009007, 2009001, {7, 7}}, // 5 draws asked, the draws end after one
        {2009009, 2009001, {8, 7}}, // a start past the last draw: none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + ".." + std::to_string(c.to));
        const auto records = ylfbdtablerecords(pub.workdm, c.from, c.to);
        EXPECT_EQ(records, c.records);
        EXPECT_EQ(ylfbdtable(pub.workdm, zbpxz_field, 0, 3, records.first, records.second, 0, 2).rows(),
                  std::max(0, c.records.second - c.records.first + 1));
    }

    // A range the table refuses gets no statistics (a formula's range may span all of int32).
    EXPECT_EQ(calcvaluestats(pub.workdm, zbpxz_field, 0, 199, first, last).size(), 200u);
    EXPECT_TRUE(calcvaluestats(pub.workdm, zbpxz_field, 0, 200, first, last).empty());
    EXPECT_TRUE(calcvaluestats_walk(pub.workdm, zbpxz_field, -1000, 1000, first, last).empty());
}

TEST_F(ylfbdtest, OnePassEqualsTheWalkWithNegativeAndOutsideValues)
{
    std::mt19937 gen(3);
    std::vector<int32_t> values(600);
    for (int32_t& v : values)
        v = int32_t(gen() % 30) - 10;
    series(values);
    for (auto [from, to] : {std::pair{1, 600}, std::pair{50, 420}}) {
        const auto a = calcvaluestats(pub.workdm, zbpxz_field, -5, 12, from, to);
        const auto b = calcvaluestats_walk(pub.workdm, zbpxz_field, -5, 12, from, to);
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].occurrences, b[i].occurrences);
            EXPECT_EQ(a[i].maxyl, b[i].maxyl);
            EXPECT_EQ(a[i].avgyl, b[i].avgyl);
            EXPECT_EQ(a[i].lastyl, b[i].lastyl);
        }
    }
}

TEST_F(ylfbdtest, OrdersZonesAndWidth)
{
    series({5});
    const struct {
        uint8_t mode;
        int32_t min, max;
        std::vector<int32_t> order, zone;
    } cases[] = {
        {2, 3, 9, {4, 6, 8, 3, 5, 7, 9}, {1, 1, 1, 2, 2, 2, 2}},
        {3, 2, 8, {3, 6, 4, 7, 2, 5, 8}, {1, 1, 2, 2, 3, 3, 3}},
        {1, 0, 9, {1, 2, 3, 5, 7, 0, 4, 6, 8, 9}, {1, 1, 1, 1, 1, 2, 2, 2, 2, 2}},
        {0, 0, 7, {0, 1, 2, 3, 4, 5, 6, 7}, {1, 1, 2, 2, 2, 3, 3, 3}},
    };
    for (const auto& c : cases) {
        const tylfbdtable t = ylfbdtable(pub.workdm, zbpxz_field, c.min, c.max, 1, 1, c.mode, 3);
        EXPECT_EQ(t.order, c.order) << int(c.mode);
        EXPECT_EQ(t.zone, c.zone) << int(c.mode);
    }
    EXPECT_FALSE(ylfbdtable(pub.workdm, zbpxz_field, 5, 204, 1, 1, 0, 2).toowide);
    EXPECT_TRUE(ylfbdtable(pub.workdm, zbpxz_field, 5, 205, 1, 1, 0, 2).toowide);
    EXPECT_TRUE(ylfbdshown(3, 1));
    EXPECT_FALSE(ylfbdshown(4, 7));
    EXPECT_TRUE(ylfbdshown(7, 5));
}

TEST_F(ylfbdtest, DrawNumbersByKind)
{
    filldraws(pub.workdm, {{3, 12, 7, 5}}, 1);
    EXPECT_EQ(ylfbddrawtext(pub.workdm, 1, 3, 1, true), "03 12 07 - 05 ");
    EXPECT_EQ(ylfbddrawtext(pub.workdm, 1, 3, 0, false), "3127");
    pub.workdm.editrecord(1).fields[1] = -1;
    EXPECT_EQ(ylfbddrawtext(pub.workdm, 1, 3, 0, false), "");
}

TEST(txdtest, ComponentsBlocksAndClasses)
{
    tzbpxz_zj1 list;
    zj1build(list, zj1startusing());
    EXPECT_EQ(txdclasscolumns(list) + 2, 32);
    std::vector<std::string> captions = zj1startusing();
    captions.erase(captions.begin() + 6); // 除三余数 out
    captions.push_back("五区");
    zj1build(list, captions);
    EXPECT_EQ(txdclasscolumns(list) + 2, 34);
    std::vector<int> firsts;
    for (int k = 1; k <= list.count; ++k)
        firsts.push_back(list.items[k].firstcolumn);
    EXPECT_EQ(firsts, (std::vector<int>{1, 11, 13, 15, 17, 20, 24, 28}));
    EXPECT_EQ(txdcomponentof(list, 12), 2);
    EXPECT_EQ(txdcomponentof(list, 32), 8);
    EXPECT_EQ(zj1startusable().size(), 22U);

    EXPECT_EQ(txdclass("四区", 5, 0, 10), 2);
    EXPECT_EQ(zj1labels("四区")[2], "三");
    EXPECT_EQ(txdclass("三区", 11, 1, 16), 2);
    EXPECT_EQ(txdclass("三区", 17, 1, 16), -1);
    EXPECT_EQ(txdclass("三区", -4, 1, 16), 0);
    EXPECT_EQ(txdclass("小大", 8, 1, 16), 0);
    EXPECT_EQ(txdclass("小大", 9, 1, 16), 1);
    EXPECT_EQ(txdclass("尾号", -13, 0, 20), -1);
    EXPECT_EQ(txdclass("除四余数", -9, 0, 20), -1);
    EXPECT_EQ(txdclass("除四余数", 9, 0, 20), 1);
    EXPECT_EQ(txdclass("奇偶", -3, 0, 20), 0);
    EXPECT_EQ(txdclass("质合", 1, 0, 20), 0);
    EXPECT_EQ(zj1columns("无此组件"), 0);

    EXPECT_EQ(fqfwblock(4, 0, 10),
              (std::vector<std::string>{"(4分区的分区设定)",
                                        "第1分区<0..1>;  第2分区<2..4>;  第3分区<5..7>;  第4分区<8..10>;  ", ""}));
}

// The zones of 常规顺序 are the program's zone split for every count it keeps bounds for, and
// go on past it: more zones than values leave the first ones empty.
TEST(ylfbdzones, AnyCountFromOneCutsTheValuesAsTheZoneSplitDoes)
{
    for (int32_t v = 1; v <= ylfbd_maxvalues; ++v)
        for (int32_t n = 1; n <= fq_maxzones; ++n) {
            tfqbound bound{};
            splitfq(n, 1, v, bound);
            for (int32_t k = 1; k <= v; ++k) {
                const auto zone = int32_t(std::lower_bound(bound.begin() + 1, bound.begin() + n + 1, k) - bound.begin());
                ASSERT_EQ(ylfbdzone(k, n, v), zone) << "v " << v << " n " << n << " k " << k;
            }
        }
    const struct {
        int32_t fq, v;
        std::vector<int32_t> zones;
    } cases[] = {
        {3, 7, {1, 1, 2, 2, 3, 3, 3}},
        {7, 7, {1, 2, 3, 4, 5, 6, 7}},
        {30, 7, {24, 25, 26, 27, 28, 29, 30}},
        {2147483647, 3, {2147483645, 2147483646, 2147483647}},
        {16, 40, {1,  1,  2,  2,  3,  3,  4,  4,  5,  5,  6,  6,  7,  7,  8,  8,  9,  9,  9,  10,
                  10, 10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15, 16, 16, 16}},
    };
    for (const auto& c : cases) {
        std::vector<int32_t> zones;
        for (int32_t k = 1; k <= c.v; ++k)
            zones.push_back(ylfbdzone(k, c.fq, c.v));
        EXPECT_EQ(zones, c.zones) << c.fq << " zones of " << c.v;
    }
    EXPECT_EQ(ylfbdzonesfault(0), "分区数必须是大于0的整数");
    EXPECT_EQ(ylfbdzonesfault(-3), "分区数必须是大于0的整数");
    EXPECT_EQ(ylfbdzonesfault(1), "");
    EXPECT_EQ(cellwidthfault(-1), "单元格宽度必须是0到1000之间的整数");
    EXPECT_EQ(cellwidthfault(1001), "单元格宽度必须是0到1000之间的整数");
    EXPECT_EQ(cellwidthfault(0), "");
    EXPECT_EQ(cellwidthfault(1000), "");
}

} // namespace
