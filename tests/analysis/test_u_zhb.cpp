// 转换法杀值: conversions through move-to-front lists against the literal walks on small
// histories, the corresponding values, the column export, and the kill values.
#include "u_zhb.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

// The conversion as the definition walks it: different values back to the nearest equal one.
std::vector<int32_t> walkconvert(const std::vector<int32_t>& s)
{
    std::vector<int32_t> out(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        std::set<int32_t> seen;
        for (std::size_t j = i; j-- > 0 && s[j] != s[i];)
            seen.insert(s[j]);
        out[i] = static_cast<int32_t>(seen.size());
    }
    return out;
}

// The corresponding value as the definition walks it: the first x whose chain at the row after
// count rows gives w at level k.
int32_t walkdyz(const std::vector<std::vector<int32_t>>& columns, int32_t count, int32_t k, int32_t w)
{
    for (int32_t x = 0; x <= zhb_maxvalue; ++x) {
        int32_t c = x;
        for (int32_t level = 1; level <= k; ++level) {
            std::vector<int32_t> s(columns[std::size_t(level - 1)].begin(), columns[std::size_t(level - 1)].begin() + count);
            s.push_back(c);
            c = walkconvert(s).back();
        }
        if (c == w)
            return x;
    }
    return zhb_none;
}

std::vector<int32_t> column(const std::vector<tzhbrow>& t, int32_t k)
{
    std::vector<int32_t> out;
    for (const tzhbrow& r : t)
        out.push_back(r[std::size_t(k)]);
    return out;
}

TEST(zhb, ConversionsMatchTheDefinition)
{
    EXPECT_EQ(column(zhb_table(std::vector<int32_t>{5, 3, 5, 7, 3}), 1), (std::vector<int32_t>{0, 1, 1, 2, 2}));
    const auto t = zhb_table(std::vector<int32_t>{2, 2, 4, 2, 6, 4});
    EXPECT_EQ(column(t, 1), (std::vector<int32_t>{0, 0, 1, 1, 2, 2}));
    EXPECT_EQ(column(t, 2), (std::vector<int32_t>{0, 0, 1, 0, 2, 0}));

    std::mt19937 gen(7);
    std::uniform_int_distribution<int32_t> value(0, 12);
    std::vector<int32_t> s(60);
    for (int32_t& v : s)
        v = value(gen);
    const auto table = zhb_table(s);
    std::vector<std::vector<int32_t>> columns = {s};
    for (int32_t k = 1; k <= 6; ++k) {
        columns.push_back(walkconvert(columns.back()));
        EXPECT_EQ(column(table, k), columns.back()) << "level " << k;
    }
    for (int32_t count : {0, 1, 17, 60})
        for (int32_t k = 1; k <= 5; ++k) {
            const tzhbnext next = zhb_nextafter(table, count, k);
            for (int32_t w = 0; w <= 14; ++w)
                EXPECT_EQ(next.value(k, w), walkdyz(columns, count, k, w)) << count << " " << k << " " << w;
        }
}

TEST(zhb, CorrespondingValuesAndExport)
{
    const std::vector<int32_t> s{2, 2, 4, 2, 6, 4};
    const auto t = zhb_table(s);
    EXPECT_EQ(zhb_dyztext(t, 1, 6), "0（4）  1（6）  2（2）  ");
    EXPECT_EQ(zhb_dyztext(t, 0, 6), "2（2）  3（3）  4（4）  5（5）  6（6）  ");
    EXPECT_EQ(zhb_dyzheading(1, "和尾", "未开奖期"), "转换1与原始值对应情况（分析指标：和尾  分析期数：未开奖期）");
    EXPECT_EQ(zhb_tovalues(t, 1, 6, {1, 2}), (std::vector<int32_t>{6, 2}));
    EXPECT_EQ(zhb_tovalues(t, 0, 6, {1, 2}), (std::vector<int32_t>{1, 2}));

    const std::vector<std::string> issues = {"2024001", "2024002", "2024003", "2024004", "2024005", "2024006"};
    const auto lines = zhb_exportlines(t, issues, 1, "和尾");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "期数    转换1");
    EXPECT_EQ(lines[3], "2024003    1");
    // The value column is headed, as in the grid, by the indicator's name.
    EXPECT_EQ(zhb_exportlines(t, issues, 0, "和尾")[0], "期数    和尾");
    EXPECT_EQ(zhb_exportlines(t, issues, 0, "和尾")[3], "2024003    4");

    EXPECT_EQ(zhb_rangeerror(std::vector<int32_t>{0, 1000}), std::nullopt);
    EXPECT_EQ(zhb_rangeerror(std::vector<int32_t>{3, 1001}), "转换指标最大取值是1000,该指标范围太大,不适合转换");
    EXPECT_EQ(zhb_rangeerror(std::vector<int32_t>{3, -1}), "该指标含有负值,不适合转换");
}

TEST(zhb, KillValues)
{
    const auto t = zhb_table(std::vector<int32_t>{1, 2, 1, 2, 1, 2});
    struct tcase {
        tzhbcriteria criteria;
        int32_t from, to;
        std::vector<std::string> kills, positions;
        std::vector<bool> correct;
        std::string accuracy;
    };
    const tcase cases[] = {
        {{true, 2, false, 2}, 1, 1,
         {"绝杀：1<1>，普杀：", "绝杀：2<1>，普杀：", "绝杀：1<1>，普杀："},
         {"绝杀位置：1,普杀位置：", "绝杀位置：1,普杀位置：", "绝杀位置：1,普杀位置："}, {false, false, false}, "0%"},
        {{true, 2, true, 2}, 1, 1,
         // The steps 1-1 repeat from the fourth draw on: the step rule turns absolute too.
         {"绝杀：1<1>，普杀：1<1>，", "绝杀：2<2>，普杀：", "绝杀：1<2>，普杀："},
         {"绝杀位置：1,普杀位置：1,", "绝杀位置：1,普杀位置：", "绝杀位置：1,普杀位置："}, {false, false, false}, "0%"},
        {{true, 2, true, 2}, 5, 1, {"绝杀：普杀：", "绝杀：普杀：", "绝杀：普杀："},
         {"绝杀位置：普杀位置：", "绝杀位置：普杀位置：", "绝杀位置：普杀位置："}, {true, true, false}, "100%"},
    };
    for (const tcase& c : cases) {
        const tzhbkills k = zhb_kills(t, c.from, c.to, 3, c.criteria);
        ASSERT_EQ(k.rows.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(k.rows[i].kills, c.kills[i]) << i;
            EXPECT_EQ(k.rows[i].positions, c.positions[i]) << i;
            EXPECT_EQ(k.rows[i].correct, c.correct[i]) << i;
        }
        EXPECT_EQ(k.accuracy, c.accuracy);
    }
    // Repeat count 2: three equal values are absolute, two ordinary; one shown draw judges nothing.
    const auto r = zhb_table(std::vector<int32_t>{3, 3, 3, 5, 5});
    EXPECT_EQ(zhb_kills(r, 1, 1, 3, {true, 2, false, 2}).rows[0].kills, "绝杀：3<1>，普杀：");
    EXPECT_EQ(zhb_kills(r, 1, 1, 1, {true, 2, false, 2}).accuracy, "");
    // The equal step needs a previous draw: a single draw gives nothing.
    EXPECT_EQ(zhb_kills(zhb_table(std::vector<int32_t>{4}), 1, 1, 1, {false, 2, true, 1}).rows[0].kills, "绝杀：普杀：");
}

} // namespace
