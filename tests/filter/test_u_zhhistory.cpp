#include "u_zhhistory.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <set>

namespace {

// The table answers as a set would, through its growth, after being emptied and filled again,
// for masks that share the filter's bits or a slot's neighbourhood, and for the top numbers.
TEST(History, AnswersAsASetThroughGrowthAndRefills)
{
    tzhhistory history;
    std::mt19937_64 random(7);
    for (const std::size_t draws : {0u, 1u, 600u, 5000u, 40000u, 3u}) {
        history.clear();
        std::set<uint64_t> expected;
        for (std::size_t d = 0; d < draws; ++d) {
            uint64_t mask = 0;
            while (std::popcount(mask) < 6)
                mask |= uint64_t{1} << (random() % 64);
            history.insert(mask);
            history.insert(mask); // a draw repeated
            expected.insert(mask);
        }
        ASSERT_EQ(history.size(), expected.size()) << draws;
        for (const uint64_t mask : expected)
            ASSERT_TRUE(history.contains(mask)) << draws;
        for (int32_t probe = 0; probe < 20000; ++probe) {
            uint64_t mask = 0;
            while (std::popcount(mask) < 6)
                mask |= uint64_t{1} << (random() % 64);
            ASSERT_EQ(history.contains(mask), expected.contains(mask)) << draws;
        }
    }
}

TEST(History, EdgeMasks)
{
    tzhhistory history;
    EXPECT_FALSE(history.contains(0));
    EXPECT_FALSE(history.contains(~uint64_t{0}));
    history.insert(0); // a kind of no numbers: every draw is the empty set
    history.insert(uint64_t{1} << 63);
    history.insert(~uint64_t{0}); // no draw has 64 numbers: nothing to keep
    EXPECT_TRUE(history.contains(0));
    EXPECT_TRUE(history.contains(uint64_t{1} << 63));
    EXPECT_FALSE(history.contains(~uint64_t{0}));
    EXPECT_EQ(history.size(), 2u);
    history.clear();
    EXPECT_TRUE(history.empty());
    EXPECT_FALSE(history.contains(0));
}

} // namespace
