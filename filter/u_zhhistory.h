#pragma once
// The numbers of the past draws, each as a 64-bit key (historykey: the set mask, or a key that
// counts repeated numbers), for the test that no group repeats a draw. It is filled anew for every run: a flat table rather than a
// node per draw, so that filling and emptying it cost little against the run even with a
// long history; and a bit filter in front, which most candidates miss.
#include <cstddef>
#include <cstdint>
#include <vector>

class tzhhistory {
public:
    void clear();
    void insert(uint64_t mask);
    bool contains(uint64_t mask) const { return maybe(mask) && find(mask); }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }

private:
    // Bits 0..63 all set would be a group of 64 numbers: no draw has it.
    static constexpr uint64_t none = ~uint64_t{0};
    static uint64_t hash(uint64_t mask) { return mask * 0x9E3779B97F4A7C15ull; }
    [[nodiscard]] bool maybe(uint64_t mask) const
    {
        const uint64_t h = hash(mask) >> 48;
        return (filter_[h / 64] >> (h % 64)) & 1;
    }
    [[nodiscard]] bool find(uint64_t mask) const;
    void grow();
    void place(uint64_t mask); // into the first free slot from its own

    std::vector<uint64_t> filter_ = std::vector<uint64_t>(std::size_t{1} << 10);
    std::vector<uint64_t> slots_; // a power of two of them, at most half in use
    int32_t shift_ = 64;          // hash >> shift_ is a slot
    std::size_t count_ = 0;
};
