#include "u_basic.h"
#include "u_errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

struct tseqvalue {
    int32_t seq;
    float value;
};

std::vector<tseqvalue> contents(const tsortseqlist& list)
{
    std::vector<tseqvalue> out;
    for (int32_t i = 1; i <= list.count(); ++i)
        out.push_back({list.get(i).seq, list.get(i).value});
    return out;
}

// The reference order: the adjacent-swap bubble sort that swaps only on strict inequality.
std::vector<tseqvalue> bubblesorted(std::vector<tseqvalue> v, bool descending)
{
    for (std::size_t i = 1; i < v.size(); ++i) {
        bool swapped = false;
        for (std::size_t j = v.size() - 1; j >= i; --j) {
            bool swap = descending ? v[j].value > v[j - 1].value : v[j].value < v[j - 1].value;
            if (swap) {
                std::swap(v[j], v[j - 1]);
                swapped = true;
            }
        }
        if (!swapped)
            break;
    }
    return v;
}

void expectsame(const std::vector<tseqvalue>& got, const std::vector<tseqvalue>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].seq, want[i].seq) << "position " << i + 1;
        EXPECT_EQ(got[i].value, want[i].value) << "position " << i + 1;
    }
}

} // namespace

TEST(SortSeqList, GetPastTheCountGivesMinusOneAndBelowOneThrows)
{
    tsortseqlist list;
    EXPECT_EQ(list.get(1).seq, -1);
    EXPECT_EQ(list.get(1).value, -1.0f);
    list.adddata(2.5f, 42);
    EXPECT_EQ(list.get(1).seq, 1);
    EXPECT_EQ(list.get(1).data, 42);
    EXPECT_EQ(list.get(2).seq, -1);
    EXPECT_EQ(list.get(tsortseqlist::capacity + 5).seq, -1);
    EXPECT_THROW(list.get(0), erangeerror);
    EXPECT_THROW(list.get(-1), erangeerror);
}

TEST(SortSeqList, AddKeepsTheSlotsDataAndClearKeepsSlots)
{
    tsortseqlist list;
    list.add(1.0f);
    EXPECT_EQ(list.get(1).data, 0);
    list.adddata(2.0f, 7);
    list.clear();
    EXPECT_EQ(list.count(), 0);
    list.add(3.0f);
    list.add(4.0f);
    // add writes seq and value only; data is what the slot held before the clear.
    EXPECT_EQ(list.get(1).data, 0);
    EXPECT_EQ(list.get(2).data, 7);
    EXPECT_EQ(list.get(2).seq, 2);
}

TEST(SortSeqList, OverflowThrowsAndChangesNothing)
{
    tsortseqlist list;
    for (int32_t i = 1; i <= tsortseqlist::capacity; ++i)
        list.adddata(static_cast<float>(i), i);
    EXPECT_THROW(list.adddata(-5.0f, -5), erangeerror);
    EXPECT_THROW(list.add(-5.0f), erangeerror);
    EXPECT_EQ(list.count(), tsortseqlist::capacity);
    EXPECT_EQ(list.get(tsortseqlist::capacity).data, tsortseqlist::capacity);
}

TEST(SortSeqList, SortsStablyInBothDirections)
{
    tsortseqlist list;
    for (float v : {3.0f, 1.0f, 3.0f, 2.0f})
        list.add(v);
    list.sort(false);
    expectsame(contents(list), {{2, 1}, {4, 2}, {1, 3}, {3, 3}});

    list.clear();
    for (float v : {3.0f, 1.0f, 3.0f, 2.0f})
        list.add(v);
    list.sort(true);
    expectsame(contents(list), {{1, 3}, {3, 3}, {4, 2}, {2, 1}});

    list.clear();
    list.sort(true);
    EXPECT_EQ(list.count(), 0);
    list.adddata(9.0f, 5);
    list.sort(false);
    EXPECT_EQ(list.get(1).seq, 1);
    EXPECT_EQ(list.get(1).data, 5);
}

TEST(SortSeqList, SortMovesDataWithItsItem)
{
    tsortseqlist list;
    list.adddata(5.0f, 50);
    list.adddata(1.0f, 10);
    list.adddata(3.0f, 30);
    list.sort(false);
    for (int32_t i = 1; i <= 3; ++i)
        EXPECT_EQ(list.get(i).data, static_cast<int32_t>(list.get(i).value) * 10);
}

TEST(SortSeqList, OrderMatchesTheBubbleSortOnManyTies)
{
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pick(0, 9);
    for (bool descending : {false, true}) {
        tsortseqlist list;
        std::vector<tseqvalue> ref;
        for (int32_t i = 1; i <= 600; ++i) {
            float v = pick(rng) * 0.5f - 1.0f; // includes 0 and negatives, many ties
            list.add(v);
            ref.push_back({i, v});
        }
        list.sort(descending);
        expectsame(contents(list), bubblesorted(ref, descending));
        // Sorting again in the same direction changes nothing.
        auto once = contents(list);
        list.sort(descending);
        expectsame(contents(list), once);
    }
}

TEST(SortSeqList, NotANumberGoesLastWithoutDisturbingTheRest)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (bool descending : {false, true}) {
        tsortseqlist list;
        for (float v : {2.0f, nan, 1.0f, 3.0f, nan})
            list.add(v);
        list.sort(descending);
        EXPECT_EQ(list.get(1).value, descending ? 3.0f : 1.0f);
        EXPECT_EQ(list.get(3).value, descending ? 1.0f : 3.0f);
        EXPECT_EQ(list.get(4).seq, 2);
        EXPECT_EQ(list.get(5).seq, 5);
        EXPECT_TRUE(std::isnan(list.get(5).value));
    }
}

TEST(SeqList, GetAddAndCapacity)
{
    tseqlist list;
    EXPECT_EQ(list.get(1), -1);
    list.add(8);
    list.add(-3);
    EXPECT_EQ(list.get(2), -3);
    EXPECT_EQ(list.get(list.count() + 1), -1);
    EXPECT_THROW(list.get(0), erangeerror);

    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.get(1), -1);
    for (int32_t i = 1; i <= tseqlist::capacity; ++i)
        list.add(i);
    EXPECT_THROW(list.add(0), erangeerror);
    EXPECT_EQ(list.count(), tseqlist::capacity);
    EXPECT_EQ(list.get(tseqlist::capacity), tseqlist::capacity);
}

TEST(Dictionary, FirstPairWinsAndKeysAreExact)
{
    tdictionary dict;
    dict.add("+", 3);
    dict.add("+", 9);
    dict.add("a", 1);
    EXPECT_EQ(dict.count(), 3);
    EXPECT_EQ(dict.valueof("+"), 3);
    EXPECT_EQ(dict.valueof("-"), -1);
    EXPECT_TRUE(dict.contains("a"));
    EXPECT_FALSE(dict.contains("A"));
    EXPECT_FALSE(dict.contains(" a"));
    EXPECT_FALSE(dict.contains(""));
    dict.add("", 4);
    EXPECT_EQ(dict.valueof(""), 4);
    dict.add("优先", 6);
    EXPECT_EQ(dict.valueof("优先"), 6);
}

TEST(Dictionary, The52ndPairThrowsAndChangesNothing)
{
    tdictionary dict;
    for (int32_t i = 0; i < tdictionary::capacity; ++i)
        dict.add(std::to_string(i), i);
    EXPECT_THROW(dict.add("x", 99), erangeerror);
    EXPECT_EQ(dict.count(), tdictionary::capacity);
    EXPECT_FALSE(dict.contains("x"));
    EXPECT_EQ(dict.valueof("50"), 50);
}

TEST(MyStack, PushPopAndBounds)
{
    tmystack stack;
    EXPECT_EQ(stack.count(), 0);
    EXPECT_THROW(stack.pop(), erangeerror);
    stack.push(5);
    stack.push(7);
    EXPECT_EQ(stack.pop(), 7);
    EXPECT_EQ(stack.count(), 1);
    stack.clear();
    EXPECT_EQ(stack.count(), 0);

    for (int32_t i = 1; i <= tmystack::capacity; ++i)
        stack.push(i);
    EXPECT_THROW(stack.push(12), erangeerror);
    EXPECT_EQ(stack.count(), tmystack::capacity);
    EXPECT_EQ(stack.pop(), 11);
}

class Hash : public ::testing::Test {
protected:
    std::unique_ptr<thash> hash = std::make_unique<thash>();

    int32_t findslot(int32_t h, int32_t key, int32_t* result = nullptr) const
    {
        int32_t slot = -7;
        int32_t r = hash->find(h, key, slot);
        if (result)
            *result = r;
        return slot;
    }
};

TEST_F(Hash, RemovedKeyStaysBlockedUntilClear)
{
    int32_t slot = 0;
    EXPECT_EQ(hash->find(100, 55, slot), thash::absent);
    EXPECT_EQ(slot, 100);
    EXPECT_TRUE(hash->add(100, 55));
    EXPECT_FALSE(hash->add(100, 55));
    EXPECT_EQ(hash->find(100, 55, slot), thash::present);
    EXPECT_TRUE(hash->remove(100, 55));
    EXPECT_FALSE(hash->remove(100, 55));
    EXPECT_FALSE(hash->add(100, 55));
    EXPECT_EQ(hash->find(100, 55, slot), thash::removed);
    EXPECT_EQ(slot, 100);
    EXPECT_FALSE(hash->remove(100, 56));

    hash->clear();
    EXPECT_EQ(hash->find(100, 55, slot), thash::absent);
    EXPECT_TRUE(hash->add(100, 55));
}

TEST_F(Hash, CollisionsProbeOnAndSurviveRemoval)
{
    EXPECT_TRUE(hash->add(10, 1));
    EXPECT_TRUE(hash->add(10, 2));
    EXPECT_EQ(findslot(10, 1), 10);
    EXPECT_EQ(findslot(10, 2), 11);
    EXPECT_TRUE(hash->remove(10, 1));
    int32_t result = 0;
    EXPECT_EQ(findslot(10, 2, &result), 11);
    EXPECT_EQ(result, thash::present);
    // A third key with the same hash goes past the removed slot.
    EXPECT_TRUE(hash->add(10, 3));
    EXPECT_EQ(findslot(10, 3), 12);
}

TEST_F(Hash, OnlyTheLow20BitsOfTheHashCountAndProbesWrap)
{
    const int32_t low = 0x12345;
    EXPECT_TRUE(hash->add(low, 1));
    EXPECT_TRUE(hash->add(low | 0x00100000, 2));
    EXPECT_TRUE(hash->add(low | 0x7FF00000, 3));
    EXPECT_TRUE(hash->add(static_cast<int32_t>(0xFFF12345u), 4)); // negative hash
    EXPECT_EQ(findslot(0x7FF12345, 1), low);
    EXPECT_EQ(findslot(low, 2), low + 1);
    EXPECT_EQ(findslot(low, 3), low + 2);
    EXPECT_EQ(findslot(low, 4), low + 3);

    EXPECT_TRUE(hash->add(0xFFFFF, 10));
    EXPECT_TRUE(hash->add(0xFFFFF, 11));
    EXPECT_EQ(findslot(0xFFFFF, 11), 0);
}

TEST_F(Hash, TheFreeMarkerIsNeverStored)
{
    EXPECT_FALSE(hash->add(5, thash::freekey));
    int32_t result = 0;
    findslot(5, thash::freekey, &result);
    EXPECT_EQ(result, thash::absent);
    EXPECT_FALSE(hash->remove(5, thash::freekey));
    EXPECT_TRUE(hash->add(5, 77));
    EXPECT_EQ(findslot(5, 77), 5);
}

TEST_F(Hash, AFullTableRefusesNewKeys)
{
    for (int32_t i = 0; i < thash::slotcount; ++i)
        ASSERT_TRUE(hash->add(i, i));
    int32_t result = 0;
    findslot(3, thash::slotcount, &result);
    EXPECT_EQ(result, thash::full);
    EXPECT_FALSE(hash->add(3, thash::slotcount));
    findslot(thash::slotcount - 1, 5, &result); // wraps round to its slot
    EXPECT_EQ(result, thash::present);
    hash->clear();
    EXPECT_TRUE(hash->add(3, thash::slotcount));
}
