#include "u_zhhistory.h"

#include <algorithm>
#include <bit>

void tzhhistory::clear()
{
    if (count_ == 0)
        return;
    std::fill(filter_.begin(), filter_.end(), 0);
    std::fill(slots_.begin(), slots_.end(), none);
    count_ = 0;
}

bool tzhhistory::find(uint64_t mask) const
{
    if (slots_.empty())
        return false;
    const std::size_t last = slots_.size() - 1;
    for (std::size_t i = hash(mask) >> shift_;; i = (i + 1) & last) {
        if (slots_[i] == mask)
            return true;
        if (slots_[i] == none)
            return false;
    }
}

void tzhhistory::insert(uint64_t mask)
{
    if (mask == none || contains(mask))
        return;
    if (2 * (count_ + 1) > slots_.size())
        grow();
    place(mask);
    const uint64_t h = hash(mask) >> 48;
    filter_[h / 64] |= uint64_t{1} << (h % 64);
    ++count_;
}

void tzhhistory::grow()
{
    std::vector<uint64_t> old(std::max<std::size_t>(slots_.size() * 2, 1024), none);
    old.swap(slots_);
    shift_ = 64 - std::countr_zero(slots_.size());
    for (const uint64_t mask : old)
        if (mask != none)
            place(mask);
}

void tzhhistory::place(uint64_t mask)
{
    const std::size_t last = slots_.size() - 1;
    std::size_t i = hash(mask) >> shift_;
    while (slots_[i] != none)
        i = (i + 1) & last;
    slots_[i] = mask;
}
