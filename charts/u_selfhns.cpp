#include "u_selfhns.h"

#include "u_text.h"

#include <algorithm>

void tselfhns::reset(std::string_view type)
{
    cols_ = rows_ = 0;
    for (const thnstype& t : hns_types)
        if (type == t.caption) {
            cols_ = t.cols;
            rows_ = t.rows;
        }
    nextslot_ = 1;
    slots_.fill(0);
}

bool tselfhns::placed(int32_t number) const
{
    return std::find(slots_.begin() + 1, slots_.end(), number) != slots_.end();
}

int32_t tselfhns::slot(int32_t k) const
{
    return k >= 1 && k <= hns_numbers ? slots_[std::size_t(k)] : 0;
}

bool tselfhns::place(int32_t number)
{
    if (number < 1 || number > hns_numbers || placed(number) || nextslot_ > hns_numbers)
        return false;
    slots_[std::size_t(nextslot_++)] = number;
    return true;
}

bool tselfhns::undo()
{
    if (nextslot_ <= 1)
        return false;
    slots_[std::size_t(--nextslot_)] = 0;
    return true;
}

std::vector<std::string> tselfhns::hlslines() const
{
    std::vector<std::string> lines(4);
    for (int32_t k = 1; k <= std::min(capacity(), hns_numbers); ++k)
        lines[std::size_t((k - 1) / 10)] += inttostr2(slots_[std::size_t(k)]) + "  ";
    return lines;
}
