#include "u_btree_scratch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <thread>

namespace {

void fill(std::span<int32_t> v, int32_t from)
{
    std::iota(v.begin(), v.end(), from);
}

bool holds(std::span<const int32_t> v, int32_t from)
{
    for (std::size_t i = 0; i < v.size(); ++i)
        if (v[i] != from + static_cast<int32_t>(i))
            return false;
    return true;
}

TEST(Scratch, InnerFramesNeverTouchOuterOnes)
{
    const tscratch outer(1000);
    fill(outer.values(), 1);
    {
        // Larger than any block so far: a new block, the outer frame stays where it is.
        const tscratch big(100000);
        fill(big.values(), 5);
        const tscratch small(3);
        fill(small.values(), 9);
        EXPECT_TRUE(holds(big.values(), 5));
        EXPECT_TRUE(holds(outer.values(), 1));
    }
    // Space of ended frames is taken again.
    const tscratch again(10);
    fill(again.values(), 7);
    EXPECT_TRUE(holds(outer.values(), 1));
    EXPECT_EQ(again.values().size(), 10u);
}

TEST(Scratch, FramesAreTakenAgainAfterAnErrorAndPerThread)
{
    int32_t* first = nullptr;
    try {
        const tscratch f(50);
        first = f.values().data();
        throw 1;
    } catch (int) {
    }
    const tscratch f(50);
    EXPECT_EQ(f.values().data(), first);

    int32_t* other = nullptr;
    std::thread([&] {
        const tscratch t(50);
        other = t.values().data();
    }).join();
    EXPECT_NE(other, first);
}

} // namespace
