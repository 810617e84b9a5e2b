#include "u_zhteam.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>

namespace {

// Every index of a run is served exactly once, whether the team grows, shrinks or was woken
// for a run that did not come, and the job's effects are seen when run returns.
TEST(Team, RunsEveryIndexOnceAsTheTeamGrowsAndShrinks)
{
    tzhteam team;
    constexpr std::array<int32_t, 9> sizes{1, 4, 8, 2, 8, 3, 1, 6, 8};
    for (int32_t round = 0; round < 300; ++round) {
        const int32_t n = sizes[static_cast<std::size_t>(round) % sizes.size()];
        std::array<std::atomic<int32_t>, 8> served{};
        std::array<int32_t, 8> plain{};
        auto job = [&](int32_t i) {
            served[static_cast<std::size_t>(i)].fetch_add(1);
            plain[static_cast<std::size_t>(i)] = round + 1;
        };
        if (round % 7 == 0)
            team.wake();
        team.run(n, job);
        for (int32_t i = 0; i < 8; ++i) {
            ASSERT_EQ(served[static_cast<std::size_t>(i)].load(), i < n ? 1 : 0) << "round " << round << " index " << i;
            ASSERT_EQ(plain[static_cast<std::size_t>(i)], i < n ? round + 1 : 0) << "round " << round << " index " << i;
        }
    }
}

// Threads that leave a meeting early never miss that it was met by the last, who runs done
// once; the seats of a run keep their rows for the next.
TEST(Team, MeetingRunsDoneOnceAndSeatsKeepTheirRows)
{
    tzhteam team;
    for (int32_t round = 0; round < 100; ++round) {
        tzhmeeting meeting(4);
        std::atomic<int32_t> done{0}, saw{0};
        auto job = [&](int32_t i) {
            team.seat(static_cast<std::size_t>(i)).rows.emplace_back();
            if (meeting.arrive([&] { done.fetch_add(1); }))
                saw.fetch_add(done.load() == 1 ? 1 : 100);
        };
        team.run(4, job);
        EXPECT_EQ(done.load(), 1);
        EXPECT_GE(saw.load(), 1);
        EXPECT_LE(saw.load(), 4);
    }
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(team.seat(i).rows.size(), 100u);
}

} // namespace
