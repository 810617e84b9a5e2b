#pragma once
// The ten common conditions of the group filter benchmarks (和值 90..130 but a tail of 3,
// 2..4 odd, 1..3 prime or 1, 2..4 big, 跨度 20..32, longest run of consecutive numbers at most
// 2, at most 2 adjacent odd pairs, 1..3 numbers in the third zone, AC 6..10) written out by
// hand on six sorted numbers out of 1..33: the floor a filter run is measured against. The
// cheapest and most selective tests come first, each ending the candidate when it fails.
#include "u_zones.h"

#include <bit>
#include <cstdint>
#include <unordered_set>

class thandcheck {
public:
    explicit thandcheck(const tfqbound& zones3)
        : zone3_(numbermask([&](int32_t n) { return n > zones3[2] && n <= zones3[3]; }))
    {
    }

    // history: the past draws' masks, or null.
    bool passes(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f,
                const std::unordered_set<uint64_t>* history = nullptr) const
    {
        if (f - a < 20) // z_kd
            return false;
        const int32_t hz = a + b + c + d + e + f;
        if (!within(hz, 90, 130) || hz % 10 == 3)
            return false;
        const uint64_t mask = (uint64_t{1} << a) | (uint64_t{1} << b) | (uint64_t{1} << c) | (uint64_t{1} << d) |
                              (uint64_t{1} << e) | (uint64_t{1} << f);
        if (!within(std::popcount(mask & odd_), 2, 4) || !within(std::popcount(mask & big_), 2, 4) ||
            !within(std::popcount(mask & prime_), 1, 3) || !within(std::popcount(mask & zone3_), 1, 3))
            return false;
        if (mask & (mask >> 1) & (mask >> 2)) // three in a row: z_maxlh > 2
            return false;
        const int32_t jhlx = (a & b & 1) + (b & c & 1) + (c & d & 1) + (d & e & 1) + (e & f & 1);
        if (jhlx > 2)
            return false;
        const uint64_t diffs = (mask >> a) | (mask >> b) | (mask >> c) | (mask >> d) | (mask >> e) | (mask >> f);
        return within(std::popcount(diffs & ~uint64_t{1}) - 5, 6, 10) && !(history && history->contains(mask));
    }

private:
    static bool within(int32_t v, int32_t lo, int32_t hi)
    {
        return static_cast<uint32_t>(v - lo) <= static_cast<uint32_t>(hi - lo);
    }
    static constexpr bool isprimeorone(int32_t n)
    {
        if (n < 2)
            return n == 1;
        for (int32_t d = 2; d * d <= n; ++d)
            if (n % d == 0)
                return false;
        return true;
    }
    // The numbers 1..33 that pass test, as bits.
    template <class Test>
    static constexpr uint64_t numbermask(Test test)
    {
        uint64_t mask = 0;
        for (int32_t n = 1; n <= 33; ++n)
            if (test(n))
                mask |= uint64_t{1} << n;
        return mask;
    }

    uint64_t odd_ = numbermask([](int32_t n) { return n % 2 == 1; });
    uint64_t prime_ = numbermask(isprimeorone);
    uint64_t big_ = numbermask([](int32_t n) { return n > 16; });
    uint64_t zone3_;
};
