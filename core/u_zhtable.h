#pragma once
// The program-wide tables of number groups (the filter's result list, which the
// recommendation tools also fill with every combination), their enumeration, counting
// and search, and two small helpers that describe the numbers of a draw.
#include "u_errors.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct tpublic;

// Rows numbered from 1, each of Width bytes numbered from 1 (byte b at index b - 1).
// One fixed block: filling and scanning never allocate.
template <int32_t Rows, int Width>
class tgrouptable {
public:
    static constexpr int32_t capacity = Rows;
    static constexpr int rowsize = Width;
    using item = std::array<uint8_t, Width>;

    item& row(int32_t r)
    {
        check(r);
        return rows_[r - 1];
    }
    const item& row(int32_t r) const
    {
        check(r);
        return rows_[r - 1];
    }

private:
    static void check(int32_t r)
    {
        if (r < 1 || r > Rows)
            throw erangeerror();
    }

    std::array<item, Rows> rows_{};
};

using tzh_result = tgrouptable<1000000, 11>; // about 11 MB: held on the heap
using tfzh_result = tgrouptable<100, 2>;
using tzh_result_item = tzh_result::item;

// Enumeration state: element 0 counts the numbers chosen so far, elements 1.. hold them.
using tzhstate = std::array<uint8_t, tzh_result::rowsize + 1>;

// Appends every set of zcount numbers from c + 1 .. n to zh_result, in lexicographic
// order, after the numbers already chosen in state. Rows that would not fit, a set size
// above 11 or a number outside 0..255 raise erangeerror before any row is written.
void makezhdata(tpublic& pub, tzhstate& state, int32_t c, int32_t n);
// Empties zh_result and fills it with every combination of zcount numbers out of 1..n.
void makezhdata(tpublic& pub, int32_t n);

// The same for sets of fcount numbers (at most 2) into fzh_result (at most 100 rows).
void makefzhdata(tpublic& pub, tzhstate& state, int32_t c, int32_t n);
void makefzhdata(tpublic& pub, int32_t n);

// Adds to counter the number of sets that the enumeration from c with chosen numbers
// already taken would produce; chosen is left as it was. A counter past the int32 range
// raises eintoverflow and is left unchanged.
void countzh(const tpublic& pub, int32_t c, int32_t n, int32_t& chosen, int32_t& counter);

// The first row (from 1) of zh_result whose bytes 1..zcount equal values[0..zcount-1]
// in order; 0 when none does.
int32_t findzh(const tpublic& pub, std::span<const int32_t> values);
// The same on fzh_result with bytes 1..fcount.
int32_t findfzh(const tpublic& pub, std::span<const uint8_t> bytes);

// The main numbers of the current working draw of one class, in field order, joined by
// ",": "js" odd, "zs" 1 and the primes, "ds" above (zmax - zmin) div 2. Empty for any
// other kind text or when there is no current draw.
std::string getnumlisttext(const tpublic& pub, std::string_view kind);

// True for an indicator code of the main numbers: one without "f_num".
inline bool isnotfnum(std::string_view key)
{
    return key.find("f_num") == std::string_view::npos;
}
