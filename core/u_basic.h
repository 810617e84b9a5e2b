#pragma once
// Fixed-capacity containers shared by the whole program. All storage lives inside the
// object, so nothing allocates per operation. Exceeding a capacity or reading below the
// first index throws erangeerror and changes nothing.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct tsortseqlist_item {
    int32_t seq = 0;  // position when appended; travels with the item, so after a sort it tells the origin
    float value = 0;  // the sort key
    int32_t data = 0; // the caller's payload
};

// At most 2000 items, 1-based.
class tsortseqlist {
public:
    static constexpr int32_t capacity = 2000;

    int32_t count() const { return count_; }
    // The slot's data is left as it was (0 in a slot never used).
    void add(float value);
    void adddata(float value, int32_t data);
    // Only the count: the slots keep their contents.
    void clear() { count_ = 0; }
    // Stable: equal values keep their order of seq.
    void sort(bool descending);
    // Past the count: seq -1, value -1.0, data -1.
    tsortseqlist_item get(int32_t i) const;

private:
    tsortseqlist_item& append(float value);

    std::array<tsortseqlist_item, capacity> items_{};
    int32_t count_ = 0;
};

// At most 2001 int32 values, 1-based.
class tseqlist {
public:
    static constexpr int32_t capacity = 2001;

    int32_t count() const { return count_; }
    void add(int32_t v);
    void clear() { count_ = 0; }
    // -1 past the count.
    int32_t get(int32_t i) const;

private:
    std::array<int32_t, capacity> values_{};
    int32_t count_ = 0;
};

struct tdicnode {
    std::string key;
    int32_t value = 0;
};

// At most 51 pairs in insertion order. Keys compare as exact bytes; a repeated key is
// stored but never found, because the first pair wins.
class tdictionary {
public:
    static constexpr int32_t capacity = 51;

    int32_t count() const { return count_; }
    bool contains(std::string_view key) const;
    // -1 when absent.
    int32_t valueof(std::string_view key) const;
    void add(std::string_view key, int32_t value);

private:
    const tdicnode* findnode(std::string_view key) const;

    std::array<tdicnode, capacity> pairs_{};
    int32_t count_ = 0;
};

// At most 11 int32 values.
class tmystack {
public:
    static constexpr int32_t capacity = 11;

    void clear() { top_ = -1; }
    int32_t count() const { return top_ + 1; }
    void push(int32_t v);
    int32_t pop();

private:
    std::array<int32_t, capacity> values_{};
    int32_t top_ = -1;
};

// Open-addressing set of int32 keys over 2^20 slots with linear probing; the caller
// supplies the hash, of which only the low 20 bits count. A removed slot keeps its key,
// so probe chains stay intact, and a removed key cannot be added again until clear.
// About 5 MB: allocate it on the heap.
class thash {
public:
    static constexpr int32_t slotcount = 1 << 20;
    static constexpr int32_t freekey = -1; // marks a never-used slot; never stored as a key

    // Results of find.
    static constexpr int32_t absent = 0;  // slot: the free slot where the key would go
    static constexpr int32_t present = 1;
    static constexpr int32_t removed = 2;
    static constexpr int32_t full = -1;   // absent and no free slot left

    thash() { clear(); }
    void clear();
    int32_t find(int32_t hash, int32_t key, int32_t& slot) const;
    // False when the key is present, removed, -1, or the table is full.
    bool add(int32_t hash, int32_t key);
    // True only for a present key.
    bool remove(int32_t hash, int32_t key);

private:
    enum : uint8_t { state_free = 0, state_used = 1, state_removed = 2 };

    std::array<int32_t, slotcount> keys_;
    std::array<uint8_t, slotcount> states_;
};
