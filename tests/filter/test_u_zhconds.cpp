#include "u_errors.h"
#include "zh_testing.h"

#include <cstring>
#include <typeinfo>

namespace {

// What a batch leaves: the result list and the error it ended with.
struct toutcome {
    std::vector<tzh_result_item> rows;
    std::string error; // type and text; empty when none
};

class Threads : public tzhtest {
protected:
    template <class F>
    toutcome outcome(int32_t threads, F batch)
    {
        page->threads = threads;
        toutcome o;
        const int32_t count = s.workdm.recordcount(), recno = s.workdm.recno();
        try {
            batch();
        } catch (const ezizerror& e) {
            o.error = std::string(typeid(e).name()) + ": " + e.what();
        }
        EXPECT_EQ(s.workdm.recordcount(), count);
        EXPECT_EQ(s.workdm.recno(), recno);
        for (int32_t r = 1; r <= s.zh_result_count; ++r)
            o.rows.push_back(s.zh_result->row(r));
        return o;
    }

    toutcome genzh(int32_t threads)
    {
        return outcome(threads, [&] { generate(threads); });
    }

    void expectsame(const toutcome& one, const toutcome& all)
    {
        EXPECT_EQ(one.error, all.error);
        ASSERT_EQ(one.rows.size(), all.rows.size());
        EXPECT_TRUE(one.rows == all.rows);
    }
};

TEST_F(Threads, OneAndAllThreadsAcceptTheSameGroupsInOrder)
{
    kind(1, 20, 5, true, true, {{1, 5, 9, 13, 17}, {2, 4, 6, 8, 10}, {3, 7, 11, 15, 19}});
    selfzb("z_hz", {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55});
    selfzb("zf(z_kd)", {0, 1, 2, 3, 4, 5}, true);
    selfzb("z_ac", {3, 4}, true);
    hitrow(false, {1, 2, 3, 4}, {0, 1}, true);
    page->cb_rcnumlimit = true;
    page->rc_from = 0;
    page->rc_to = 1;
    page->cb_nothistory = true;
    page->fillhist();
    const toutcome one = genzh(1);
    EXPECT_GT(one.rows.size(), 500u);
    EXPECT_EQ(one.error, "");
    expectsame(one, genzh(4));
    expectsame(one, genzh(0));
}

TEST_F(Threads, TheEarliestCandidatesErrorEndsTheRun)
{
    // 100 / (z_num1 - 9) fails first at 09 10 11 12 13; the groups before it are stored.
    kind(1, 20, 5, true);
    selfzb("100/(z_num1-9)", {});
    selfzb("z_num5-z_num1", {4, 5, 6});
    const toutcome one = genzh(1);
    EXPECT_NE(one.error, "");
    EXPECT_GT(one.rows.size(), 0u);
    expectsame(one, genzh(4));
    expectsame(one, genzh(8));
}

TEST_F(Threads, AnErrorAtTheLastNumberKeepsTheGroupsBeforeIt)
{
    // 100 / (z_num5 - 15) fails first at 01 02 03 04 15, inside the first run of groups that
    // share their first four numbers: 01 02 03 04 05..14 are stored, on any number of threads,
    // and 继续过滤 of the same groups keeps the same.
    kind(1, 20, 5, true);
    selfzb("100/(z_num5-15)", {});
    const toutcome one = genzh(1);
    EXPECT_NE(one.error, "");
    ASSERT_EQ(one.rows.size(), 10u);
    EXPECT_EQ(one.rows.back(), (tzh_result_item{1, 2, 3, 4, 14}));
    expectsame(one, genzh(8));

    std::vector<tzh_result_item> all;
    for (int32_t last = 5; last <= 20; ++last)
        all.push_back({1, 2, 3, 4, static_cast<uint8_t>(last)});
    const auto contfilter = [&](int32_t threads) {
        std::copy(all.begin(), all.end(), &s.zh_result->row(1));
        s.zh_result_count = static_cast<int32_t>(all.size());
        return outcome(threads, [&] { page->filterresult(); });
    };
    const toutcome kept = contfilter(1);
    EXPECT_NE(kept.error, "");
    EXPECT_TRUE(kept.rows == all) << "an error leaves the list as it was";
    expectsame(kept, contfilter(8));
}

TEST_F(Threads, MoreThanAMillionGroupsEndWithTheRangeError)
{
    kind(1, 33, 6, true);
    const toutcome one = genzh(1);
    EXPECT_EQ(one.error.find("erangeerror") != std::string::npos, true) << one.error;
    EXPECT_EQ(s.zh_result_count, tzh_result::capacity);
    expectsame(one, genzh(4));
}

// The page keeps its threads from run to run: runs on more and on fewer threads in turn,
// each after one that ended with an error or at the limit, give one thread's rows and error.
TEST_F(Threads, RunsInTurnOnMoreAndFewerThreadsAgree)
{
    kind(1, 20, 5, true);
    selfzb("100/(z_num1-9)", {});
    const toutcome error = genzh(1);
    ASSERT_NE(error.error, "");
    // Every group before 09 10 11 12 13, whose check raised first, is stored.
    EXPECT_EQ(error.rows.size(), 14712u); // C(19,4) + C(18,4) + ... + C(12,4)
    EXPECT_EQ(error.rows.back(), (tzh_result_item{8, 17, 18, 19, 20}));
    for (const int32_t threads : {8, 2, 3, 8})
        expectsame(error, genzh(threads));

    s.selfzb_count = 0;
    kind(1, 33, 6, true);
    const toutcome limit = genzh(1);
    ASSERT_EQ(s.zh_result_count, tzh_result::capacity);
    for (const int32_t threads : {8, 2})
        expectsame(limit, genzh(threads));
    selfzb("z_hz", {100, 101, 102});
    const toutcome some = genzh(1);
    EXPECT_EQ(some.error, "");
    EXPECT_GT(some.rows.size(), 1000u);
    expectsame(some, genzh(8));
}

TEST_F(Threads, ContinueFilterKeepsOrderAndLeavesTheListOnError)
{
    kind(1, 20, 4, true);
    const int32_t all = 4845; // C(20,4)
    // Rejecting nothing keeps every group; rejecting the groups with 20 keeps the others.
    for (const int32_t threads : {1, 4}) {
        generate(threads);
        ASSERT_EQ(s.zh_result_count, all);
        page->filterresult();
        EXPECT_EQ(s.zh_result_count, all);
        page->zsel[20] = 0;
        page->filterresult();
        EXPECT_EQ(s.zh_result_count, all - 969); // C(19,3) groups hold 20
        EXPECT_EQ(row(s.zh_result_count), "16 17 18 19");
        page->zsel[20] = 1;
    }

    generate();
    selfzb("z_hz", {30, 31, 32, 33, 34}, true);
    selfzb("100/(z_num1-9)", {});
    ASSERT_TRUE(page->compileconds());
    std::vector<tzh_result_item> before;
    for (int32_t r = 1; r <= all; ++r)
        before.push_back(s.zh_result->row(r));
    const toutcome one = outcome(1, [&] { page->filterresult(); });
    EXPECT_NE(one.error, "");
    EXPECT_EQ(s.zh_result_count, all);
    EXPECT_TRUE(one.rows == before);
    expectsame(one, outcome(4, [&] { page->filterresult(); }));

    s.selfzb_list[1].tolerance = 0;
    s.selfzb_count = 1;
    ASSERT_TRUE(page->compileconds());
    const toutcome kept1 = outcome(1, [&] { page->filterresult(); });
    EXPECT_GT(kept1.rows.size(), 0u);
    s.zh_result_count = all;
    std::copy(before.begin(), before.end(), &s.zh_result->row(1));
    expectsame(kept1, outcome(4, [&] { page->filterresult(); }));
    for (const tzh_result_item& g : kept1.rows)
        EXPECT_TRUE(g[0] + g[1] + g[2] + g[3] >= 30 && g[0] + g[1] + g[2] + g[3] <= 34);
}

} // namespace
