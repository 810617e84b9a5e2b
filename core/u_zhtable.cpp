#include "u_zhtable.h"

#include "u_numlist.h"
#include "u_public.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// C(m, k), or limit + 1 when it is larger. The partial products C(m - k + i, i) never
// shrink, so stopping at the first one past the limit is exact.
int64_t combinations(int64_t m, int64_t k, int64_t limit)
{
    if (k < 0 || m < k)
        return 0;
    k = std::min(k, m - k);
    __int128 r = 1;
    for (int64_t i = 1; i <= k; ++i) {
        r = r * (m - k + i) / i;
        if (r > limit)
            return limit + 1;
    }
    return static_cast<int64_t>(r);
}

// The sets the recursion produces: size - chosen more numbers out of c + 1 .. n.
int64_t setcount(int64_t size, int64_t chosen, int64_t c, int64_t n, int64_t limit)
{
    return combinations(n - c, size - chosen, limit);
}

// Each level either takes c + 1 or skips it; taking first gives lexicographic order.
template <class Store>
void enumerate(tzhstate& state, int32_t size, int32_t c, int32_t n, Store& store)
{
    const int32_t chosen = state[0];
    if (chosen + (n - c) < size)
        return;
    if (chosen == size) {
        store(state);
        return;
    }
    if (c == n)
        return;
    state[0] = static_cast<uint8_t>(chosen + 1);
    state[chosen + 1] = static_cast<uint8_t>(c + 1);
    enumerate(state, size, c + 1, n, store);
    state[0] = static_cast<uint8_t>(chosen);
    enumerate(state, size, c + 1, n, store);
}

// Writes the sets after row `base` and sets count; everything is checked first, so a
// failure leaves table and count as they were.
template <class Table>
void appendsets(Table& table, int32_t& count, int32_t base, int32_t size, tzhstate& state, int32_t c,
                int32_t n)
{
    const int32_t chosen = state[0];
    if (size < 0 || size > Table::rowsize || chosen > size || base < 0 || base > Table::capacity)
        throw erangeerror();
    const int64_t free = Table::capacity - base;
    const int64_t rows = setcount(size, chosen, c, n, free);
    if (rows > free)
        throw erangeerror();
    // The first set holds c + 1 and the last holds n; both must fit a byte.
    if (rows > 0 && size > chosen && (c < -1 || n > 255))
        throw erangeerror();

    count = base;
    if (rows == 0)
        return;
    auto store = [&](const tzhstate& s) {
        auto& row = table.row(++count);
        row.fill(0);
        std::copy_n(s.begin() + 1, size, row.begin());
    };
    enumerate(state, size, c, n, store);
}

// A linear scan, since the table may hold any rows the filter wrote, in any order.
template <class Table>
int32_t findrow(const Table& table, int32_t count, int32_t size, const uint8_t* key)
{
    if (size < 0 || size > Table::rowsize || count > Table::capacity)
        throw erangeerror();
    for (int32_t r = 1; r <= count; ++r)
        if (std::memcmp(table.row(r).data(), key, size) == 0)
            return r;
    return 0;
}

} // namespace

void makezhdata(tpublic& pub, tzhstate& state, int32_t c, int32_t n)
{
    appendsets(*pub.zh_result, pub.zh_result_count, pub.zh_result_count, pub.zcount, state, c, n);
}

void makezhdata(tpublic& pub, int32_t n)
{
    tzhstate state{};
    appendsets(*pub.zh_result, pub.zh_result_count, 0, pub.zcount, state, 0, n);
}

void makefzhdata(tpublic& pub, tzhstate& state, int32_t c, int32_t n)
{
    appendsets(pub.fzh_result, pub.fzh_result_count, pub.fzh_result_count, pub.fcount, state, c, n);
}

void makefzhdata(tpublic& pub, int32_t n)
{
    tzhstate state{};
    appendsets(pub.fzh_result, pub.fzh_result_count, 0, pub.fcount, state, 0, n);
}

void countzh(const tpublic& pub, int32_t c, int32_t n, int32_t& chosen, int32_t& counter)
{
    constexpr int64_t int32max = std::numeric_limits<int32_t>::max();
    const int64_t room = int32max - counter;
    const int64_t sets = setcount(pub.zcount, chosen, c, n, room);
    if (sets > room)
        throw eintoverflow();
    counter += static_cast<int32_t>(sets);
}

int32_t findzh(const tpublic& pub, std::span<const int32_t> values)
{
    const int32_t size = pub.zcount;
    if (size < 0 || size > tzh_result::rowsize || values.size() < static_cast<std::size_t>(size))
        throw erangeerror();
    tzh_result_item key{};
    for (int32_t i = 0; i < size; ++i) {
        if (values[i] < 0 || values[i] > 255)
            return 0; // no byte equals it
        key[i] = static_cast<uint8_t>(values[i]);
    }
    return findrow(*pub.zh_result, pub.zh_result_count, size, key.data());
}

int32_t findfzh(const tpublic& pub, std::span<const uint8_t> bytes)
{
    if (pub.fcount < 0 || bytes.size() < static_cast<std::size_t>(pub.fcount))
        throw erangeerror();
    return findrow(pub.fzh_result, pub.fzh_result_count, pub.fcount, bytes.data());
}

std::string getnumlisttext(const tpublic& pub, std::string_view kind)
{
    const int32_t big = (pub.zmax - pub.zmin) / 2;
    auto qualifies = [&](int32_t v) {
        if (kind == "js")
            return v % 2 == 1;
        if (kind == "zs")
            return iszs(v);
        return v > big;
    };
    if ((kind != "js" && kind != "zs" && kind != "ds") || pub.workdm.recno() < 1)
        return {};

    std::string text;
    for (int i = 1; i <= pub.zcount; ++i) {
        const int32_t v = pub.workdm.field(i);
        if (!qualifies(v))
            continue;
        if (!text.empty())
            text += ',';
        text += std::to_string(v);
    }
    return text;
}
