#include "u_basic.h"

#include "u_errors.h"

#include <algorithm>
#include <cmath>

// ---- tsortseqlist

tsortseqlist_item& tsortseqlist::append(float value)
{
    if (count_ >= capacity)
        throw erangeerror();
    tsortseqlist_item& item = items_[count_];
    item.seq = ++count_;
    item.value = value;
    return item;
}

void tsortseqlist::add(float value)
{
    append(value);
}

void tsortseqlist::adddata(float value, int32_t data)
{
    append(value).data = data;
}

void tsortseqlist::sort(bool descending)
{
    // A stable sort gives exactly the order of an adjacent-swap bubble sort that swaps
    // only on strict inequality. NaN would break the strict weak order the sort needs,
    // so it goes to the end in either direction.
    auto before = [descending](const tsortseqlist_item& a, const tsortseqlist_item& b) {
        bool anan = std::isnan(a.value), bnan = std::isnan(b.value);
        if (anan || bnan)
            return !anan && bnan;
        return descending ? a.value > b.value : a.value < b.value;
    };
    std::stable_sort(items_.begin(), items_.begin() + count_, before);
}

tsortseqlist_item tsortseqlist::get(int32_t i) const
{
    if (i < 1)
        throw erangeerror();
    if (i > count_)
        return {-1, -1.0f, -1};
    return items_[i - 1];
}

// ---- tseqlist

void tseqlist::add(int32_t v)
{
    if (count_ >= capacity)
        throw erangeerror();
    values_[count_++] = v;
}

int32_t tseqlist::get(int32_t i) const
{
    if (i < 1)
        throw erangeerror();
    return i > count_ ? -1 : values_[i - 1];
}

// ---- tdictionary

const tdicnode* tdictionary::findnode(std::string_view key) const
{
    for (int32_t i = 0; i < count_; ++i)
        if (pairs_[i].key == key)
            return &pairs_[i];
    return nullptr;
}

bool tdictionary::contains(std::string_view key) const
{
    return findnode(key) != nullptr;
}

int32_t tdictionary::valueof(std::string_view key) const
{
    const tdicnode* node = findnode(key);
    return node ? node->value : -1;
}

void tdictionary::add(std::string_view key, int32_t value)
{
    if (count_ >= capacity)
        throw erangeerror();
    pairs_[count_++] = {std::string(key), value};
}

// ---- tmystack

void tmystack::push(int32_t v)
{
    if (top_ + 1 >= capacity)
        throw erangeerror();
    values_[++top_] = v;
}

int32_t tmystack::pop()
{
    if (top_ < 0)
        throw erangeerror();
    return values_[top_--];
}

// ---- thash

void thash::clear()
{
    keys_.fill(freekey);
    states_.fill(state_free);
}

int32_t thash::find(int32_t hash, int32_t key, int32_t& slot) const
{
    constexpr uint32_t mask = slotcount - 1;
    const uint32_t start = static_cast<uint32_t>(hash) & mask;
    for (uint32_t i = 0; i < static_cast<uint32_t>(slotcount); ++i) {
        slot = static_cast<int32_t>((start + i) & mask);
        // The free test comes first so that the reserved key -1 is never "found".
        if (keys_[slot] == freekey)
            return absent;
        if (keys_[slot] == key)
            return states_[slot] == state_used ? present : removed;
    }
    return full;
}

bool thash::add(int32_t hash, int32_t key)
{
    if (key == freekey)
        return false;
    int32_t slot = 0;
    if (find(hash, key, slot) != absent)
        return false;
    keys_[slot] = key;
    states_[slot] = state_used;
    return true;
}

bool thash::remove(int32_t hash, int32_t key)
{
    int32_t slot = 0;
    if (find(hash, key, slot) != present)
        return false;
    states_[slot] = state_removed;
    return true;
}
