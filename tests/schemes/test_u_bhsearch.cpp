#include "bh_testing.h"
#include "u_bh.h"
#include "u_bhsearch.h"
#include "u_files.h"
#include "u_tdsh.h"
#include "u_text.h"

#include <set>

namespace {

using nums = std::vector<int32_t>;

uint64_t mask(std::initializer_list<int32_t> values)
{
    uint64_t m = 0;
    for (int32_t v : values)
        m |= uint64_t{1} << (v - 1);
    return m;
}

TEST(zntjrun, RunsOfTheThreeFeatures)
{
    // Records 1..3 are t - 3 .. t - 1 of target 4.
    const std::vector<uint64_t> masks = {0, mask({1, 4, 6}), mask({4, 5, 7}), mask({2, 4, 6}), 0};
    struct tcase {
        tbhfeature f;
        int32_t value, run;
    };
    const tcase cases[] = {
        {tbhfeature::repeat, 4, 3}, // 所杀 and 绝杀 at limit 2
        {tbhfeature::repeat, 6, 1}, // broken by t - 2
        {tbhfeature::left, 7, 3},   // 6, 5, 4
        {tbhfeature::right, 3, 3},  // 4, 5, 6
        {tbhfeature::left, 5, 1},   // 4, then no 3
    };
    for (const tcase& c : cases)
        EXPECT_EQ(zntjrun(masks, 4, c.value - 1, c.f, 2), c.run) << c.value;
    // The walk never counts beyond the limit + 1, nor before the first record.
    EXPECT_EQ(zntjrun(masks, 4, 3, tbhfeature::repeat, 1), 2);
    EXPECT_EQ(zntjrun(masks, 1, 3, tbhfeature::repeat, 5), 0);
}

class bhsearchtest : public bhtest {
protected:
    void SetUp() override
    {
        std::vector<std::vector<int32_t>> draws;
        for (int32_t i = 0; i < 14; ++i)
            draws.push_back({(i * 3) % 10 + 1, (i * 7 + 2) % 10 + 1, (i * i + 5) % 10 + 1});
        for (auto& d : draws) // three different numbers per draw
            while (d[2] == d[0] || d[2] == d[1] || d[1] == d[0]) {
                d[1] = d[1] % 10 + 1;
                d[2] = d[2] % 10 + 1;
            }
        usedraws(1, 10, 3, draws);
        pub.bhno = 2;
        pub.bhparam = 1;
        ASSERT_TRUE(rebuildbhworkdm(pub));
        userview = pub.workdm;
    }
    std::vector<std::string> report(tbhsearchkind kind) const
    {
        auto read = readtextlines(bhsearchreport(pub, kind));
        return read ? *read : std::vector<std::string>{};
    }
    void expectuserview()
    {
        ASSERT_EQ(pub.workdm.recordcount(), userview.recordcount());
        for (int32_t r = 1; r <= userview.recordcount(); ++r)
            EXPECT_EQ(mainnumbers(r), (nums(userview.record(r).fields + 1, userview.record(r).fields + 4))) << r;
    }
    t_s_dm userview;
};

TEST_F(bhsearchtest, ReportOfTheDefaultRange)
{
    tbhsearchset set;
    set.limit = 2;
    set.pmax = 3;
    set.left = set.right = true;
    bhsearchdefaults(pub.workdm.recordcount(), set.from, set.to);
    EXPECT_EQ(set.from, 9);
    EXPECT_EQ(set.to, 14);
    ASSERT_TRUE(bhsearch(pub, tbhsearchkind::zntj, set));
    const auto lines = report(tbhsearchkind::zntj);
    ASSERT_EQ(lines.size(), 6u * 6u + 5u);
    EXPECT_EQ(lines[0].rfind("2024010期  开奖号：", 0), 0u);
    EXPECT_EQ(lines[30], "未开奖期");
    EXPECT_EQ(lines[31].find("(杀错"), std::string::npos);
    EXPECT_EQ(lines[36], "以上结果源于对以下特性的分析：重复特性，左斜特性，右斜特性");
    EXPECT_EQ(lines[37], "杀号标准：次数>=2");
    EXPECT_EQ(lines[38], "绝杀标准：次数>=3");
    EXPECT_EQ(lines[39], "1<=使用参数范围<=3");
    EXPECT_EQ(lines[40].rfind("共耗时：0时0分", 0), 0u);
    EXPECT_EQ(notes.opened, (std::vector<std::string>{bhsearchreport(pub, tbhsearchkind::zntj)}));
    EXPECT_EQ(notes.waits.front(), bhsearch_wait);
    EXPECT_EQ(notes.waits.back(), "");
    EXPECT_EQ(pub.bhno, 2);
    expectuserview();
}

// The kill set of a target as the plain algorithm finds it: every transform applied to the
// analysed file, the runs walked on the working set, the values read through the list.
std::set<int32_t> plainkills(tpublic& pub, int32_t t, int32_t limit, int32_t pmax)
{
    std::set<int32_t> kills;
    for (int32_t p = 1; p <= pmax; ++p)
        for (int32_t s = 1; s <= pub.zmax; ++s) {
            EXPECT_TRUE(applybh(pub, s, p, true));
            for (int32_t d = 1; d <= pub.zmax; ++d) {
                int32_t count = 0;
                for (int32_t r = t - 1; r >= 1; --r) {
                    const tdraw_rec& rec = pub.workdm.record(r);
                    if (std::find(rec.fields + 1, rec.fields + 1 + pub.zcount, d) == rec.fields + 1 + pub.zcount)
                        break;
                    ++count;
                }
                if (count >= limit)
                    kills.insert(pub.bhdm.record(t - 1).fields[d]);
            }
        }
    return kills;
}

TEST_F(bhsearchtest, KillsAgreeWithThePlainAlgorithm)
{
    tbhsearchset set;
    set.limit = 1;
    set.pmax = 4;
    set.from = 11;
    set.to = 12;
    ASSERT_TRUE(bhsearch(pub, tbhsearchkind::zntj, set));
    const auto lines = report(tbhsearchkind::zntj);
    ASSERT_GE(lines.size(), 12u);
    // All 14 draws are analysed: targets 12 and 13 are records 12 and 13 of the file.
    for (int32_t q = 0; q < 2; ++q) {
        std::string want = "所杀号码：";
        const std::set<int32_t> kills = plainkills(pub, 12 + q, 1, 4);
        EXPECT_GE(kills.size(), 3u);
        for (int32_t x : kills)
            want += inttostr2(x) + "  ";
        EXPECT_EQ(lines[static_cast<std::size_t>(q * 6 + 1)].substr(0, want.size()), want) << q;
    }
}

TEST_F(bhsearchtest, FirstDrawAsTargetHasEmptyKillLines)
{
    tbhsearchset set;
    set.limit = 1;
    set.pmax = 1;
    set.from = 0;
    set.to = 0;
    ASSERT_TRUE(bhsearch(pub, tbhsearchkind::zntj, set));
    const auto lines = report(tbhsearchkind::zntj);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[1], "所杀号码：");
    EXPECT_EQ(lines[3], "杀号所用变换：");
}

TEST_F(bhsearchtest, FaultyFixFormulaEndsTheSearch)
{
    tfaarray fa(15);
    for (int32_t i = 1; i <= 10; ++i)
        for (int32_t j = 1; j <= 15; ++j)
            fa.line(i, j) = "1";
    fa.line(3, 15).clear();
    tbhsearchset set;
    set.pmax = 2;
    bhsearchdefaults(pub.workdm.recordcount(), set.from, set.to);
    EXPECT_FALSE(bhsearch(pub, tbhsearchkind::wjjs, set, &fa));
    ASSERT_EQ(notes.messages.size(), 1u);
    EXPECT_NE(notes.messages[0].find("方案3的公式15"), std::string::npos);
    EXPECT_TRUE(notes.opened.empty());
    EXPECT_TRUE(report(tbhsearchkind::wjjs).empty());
    EXPECT_TRUE(fileexists(bhsearchreport(pub, tbhsearchkind::wjjs)));
    EXPECT_EQ(notes.waits.back(), "");
    expectuserview();
}

TEST_F(bhsearchtest, FixFormulaRunsKillTheirValue)
{
    tfaarray fa(15);
    for (int32_t i = 1; i <= 10; ++i)
        for (int32_t j = 1; j <= 15; ++j)
            fa.line(i, j) = "1";
    tbhsearchset set;
    set.limit = 1;
    set.pmax = 1;
    set.from = 13;
    set.to = 14;
    ASSERT_TRUE(bhsearch(pub, tbhsearchkind::wjjs, set, &fa));
    const auto lines = report(tbhsearchkind::wjjs);
    ASSERT_EQ(lines.size(), 12u + 5u);
    EXPECT_EQ(lines[6], "未开奖期");
    EXPECT_EQ(lines[12], "以上结果源于对以下特性的分析：重复特性，");
    // Value 1 stands for the first number of the list that transforms the target.
    for (const std::string& line : {lines[3], lines[9]})
        if (line.size() > std::string("杀号所用变换：").size()) {
            EXPECT_NE(line.find(",方案1,公式1)"), std::string::npos) << line;
        }
    EXPECT_EQ(notes.opened.size(), 1u);
}

// On the undrawn target a formula of the draw's own numbers gives 0, which is no number to kill.
TEST_F(bhsearchtest, FixFormulaValueOutsideTheRangeKillsNothing)
{
    tfaarray fa(15);
    for (int32_t i = 1; i <= 10; ++i)
        for (int32_t j = 1; j <= 15; ++j)
            fa.line(i, j) = "z_num1";
    tbhsearchset set;
    set.limit = 1;
    set.pmax = 1;
    set.from = 14;
    set.to = 14;
    ASSERT_TRUE(bhsearch(pub, tbhsearchkind::wjjs, set, &fa));
    const auto lines = report(tbhsearchkind::wjjs);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "未开奖期");
    EXPECT_EQ(lines[1], "所杀号码：");
    EXPECT_EQ(lines[2], "绝杀号码：");
    EXPECT_NE(lines[3].find(",方案1,公式1)"), std::string::npos) << lines[3];
}

} // namespace
