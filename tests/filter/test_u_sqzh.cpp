// 双区匹配: the three matching styles and their limits, the prize check and its order,
// printing, the ticket file, random tickets and single-ticket edits.
#include "spec_testing.h"
#include "u_sqzh.h"

#include <set>

namespace {

using lines = std::vector<std::string>;

class Sqzh : public tspectest {
protected:
    std::unique_ptr<tsqzh> sq;
    void open(int32_t zcount = 6)
    {
        speckind(1, 16);
        s.zcount = zcount;
        sq = std::make_unique<tsqzh>(s);
    }
    // n main groups g (1 2 3 4 5 g) and m special numbers.
    void results(int32_t n, int32_t m)
    {
        s.zh_result_count = n;
        for (int32_t g = 1; g <= n; ++g)
            s.zh_result->row(g) = {1, 2, 3, 4, 5, static_cast<uint8_t>(g % 250)};
        s.fq_result_count = m;
        for (int32_t r = 1; r <= m; ++r)
            s.fq_result.row(r) = {static_cast<uint8_t>(r), 0};
    }
    void ticket(std::vector<uint8_t> t)
    {
        tsqzh::tticket row{};
        std::copy(t.begin(), t.end(), row.begin());
        sq->sqzh_result.push_back(row);
    }
};

TEST_F(Sqzh, MatchingStylesAndLimits)
{
    open();
    results(4, 3);
    ASSERT_TRUE(sq->b_kszhclick("顺序匹配"));
    EXPECT_EQ(sq->sqzh_count(), 4);
    EXPECT_EQ(sq->cell(7, 4), "01");
    EXPECT_EQ(sq->cell(7, 3), "03");
    EXPECT_EQ(sq->cell(0, 0), "序号");
    EXPECT_EQ(sq->cell(1, 0), "红号1");
    EXPECT_EQ(sq->cell(6, 0), "红号6");
    EXPECT_EQ(sq->cell(7, 0), "蓝号");

    // fq_result holds 100 rows: 500 × 100 makes the 50,000 tickets.
    results(500, 100);
    ASSERT_TRUE(sq->b_kszhclick("全组合匹配"));
    EXPECT_EQ(sq->sqzh_count(), 50000);
    s.zh_result_count = 501;
    EXPECT_FALSE(sq->b_kszhclick("全组合匹配"));
    EXPECT_EQ(lastmessage(), "双区组合后得到的注数不能超过50000条，请缩小过滤范围");
    EXPECT_EQ(sq->sqzh_count(), 50000);
    s.fq_result_count = 0;
    EXPECT_FALSE(sq->b_kszhclick("顺序匹配"));
    EXPECT_EQ(lastmessage(), "蓝号没有过滤结果，请先得出蓝号过滤结果");
    s.zh_result_count = 0;
    EXPECT_FALSE(sq->b_kszhclick("顺序匹配"));
    EXPECT_EQ(lastmessage(), "主区没有过滤结果，请先在主区号码中得出过滤结果");

    results(30, 5);
    ASSERT_TRUE(sq->b_kszhclick("随机匹配"));
    EXPECT_EQ(sq->sqzh_count(), 30);
    for (int32_t k = 1; k <= 30; ++k)
        EXPECT_TRUE(sq->sqzh_result[static_cast<std::size_t>(k - 1)][6] >= 1 && sq->sqzh_result[static_cast<std::size_t>(k - 1)][6] <= 5);
}

TEST_F(Sqzh, PrizeCheckSortsStablyAndCounts)
{
    open();
    ticket({1, 2, 3, 4, 8, 15, 1});
    ticket({1, 2, 4, 5, 6, 7, 12});
    ticket({3, 8, 15, 22, 27, 33, 5});
    ticket({3, 8, 15, 22, 30, 31, 12});
    ASSERT_TRUE(sq->button14click("03-08-15-22-27-33", "12"));
    EXPECT_EQ(sq->gridcols(), 9);
    EXPECT_EQ(sq->cell(8, 0), "中奖情况");
    EXPECT_EQ((lines{sq->cell(8, 1), sq->cell(8, 2), sq->cell(8, 3), sq->cell(8, 4)}),
              (lines{"二等奖", "四等奖", "六等奖", "未中奖"}));
    EXPECT_EQ(sq->cell(5, 1), "27");
    EXPECT_EQ(sq->cell(5, 4), "08");
    EXPECT_EQ(sq->m_reward, "一等奖:0个;二等奖:1个;三等奖:0个;四等奖:1个;五等奖:0个;六等奖:1个;未中奖:1个");
    EXPECT_FALSE(sq->button14click("03-08-1x-22-27-33", "12"));

    sq->sqzh_result.clear();
    ticket({1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(sq->printlines(",", "+"), (lines{"01,02,03,04,05,06+07"}));
    EXPECT_EQ(sq->printlines("空格", ":"), (lines{"01 02 03 04 05 06:07"}));
}

TEST_F(Sqzh, TicketFileRandomTicketsAndEdits)
{
    open(5);
    ticket({1, 2, 3, 4, 5, 6});
    ticket({7, 8, 9, 10, 11, 12});
    ticket({13, 14, 15, 16, 17, 1});
    ASSERT_TRUE(sq->savezh(dir.file("t.txt")));
    EXPECT_EQ(dir.read("t.txt").substr(0, 20), "01 02 03 04 05 06 \r\n");
    // 保存组号 looks for ".txt" in the name as typed.
    notes.files = {dir.file("T.TXT")};
    ASSERT_TRUE(sq->n_savezh());
    EXPECT_TRUE(fileexists(dir.file("T.TXT.txt")));
    const auto saved = sq->sqzh_result;
    sq->sqzh_result.clear();
    ASSERT_TRUE(sq->loadzh(dir.file("t.txt")));
    EXPECT_EQ(sq->sqzh_result, saved);
    // A short line ends the load; the tickets before it stay.
    dir.write("short.txt", "01 02 03 04 05 06 \r\n01 02 03\r\n");
    EXPECT_FALSE(sq->loadzh(dir.file("short.txt")));
    EXPECT_EQ(sq->sqzh_result, decltype(saved)(saved.begin(), saved.begin() + 1));
    EXPECT_EQ(lastmessage(), "文件" + dir.file("short.txt") + "第2行：不是6个号码：01 02 03。此前读入的内容已保留。");

    ASSERT_TRUE(sq->b_zh_jxhmclick(""));
    ASSERT_EQ(sq->sqzh_count(), 10);
    for (const auto& t : sq->sqzh_result) {
        EXPECT_TRUE(std::is_sorted(t.begin(), t.begin() + 5));
        EXPECT_EQ(std::set<uint8_t>(t.begin(), t.begin() + 5).size(), 5u);
        EXPECT_TRUE(t[5] >= 1 && t[5] <= 16);
    }
    EXPECT_FALSE(sq->b_zh_jxhmclick("60000"));
    EXPECT_EQ(sq->sqzh_count(), 10);

    const auto before = sq->sqzh_result[0];
    EXPECT_FALSE(sq->modifyzh(1, "01-02-03-04-05", " "));
    EXPECT_EQ(lastmessage(), "蓝号不能为空");
    EXPECT_EQ(sq->sqzh_result[0], before);
    ASSERT_TRUE(sq->modifyzh(1, "01-02-03-04-05", "09"));
    EXPECT_EQ(sq->zhtext(1), "01-02-03-04-05");
    EXPECT_EQ(sq->spectext(1), "09");
    ASSERT_TRUE(sq->addzh("02-03-04-05-06", "1"));
    EXPECT_EQ(sq->sqzh_count(), 11);
    EXPECT_FALSE(sq->deletezh(0));
    EXPECT_EQ(lastmessage(), "请先在上边的列表中选择一组需要删除的号码");
    ASSERT_TRUE(sq->addpredict(1));
    EXPECT_EQ(s.workdm.record(s.workdm.recordcount()).fields[6], 9);
}

} // namespace
