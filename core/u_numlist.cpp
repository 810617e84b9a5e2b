#include "u_numlist.h"

#include "u_errors.h"
#include "u_text.h"

#include <algorithm>
#include <cstdlib>

bool iszs(int32_t n)
{
    if (n < 2)
        return n == 1;
    for (int64_t d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

int32_t getyy(int32_t n)
{
    // by tail 0..9: tails 1, 2, 5, 8, 9 are class 0
    static constexpr int32_t bytail[10] = {1, 0, 0, 1, 1, 0, 1, 1, 0, 0};
    const int32_t tail = n % 10;
    return tail < 0 ? 1 : bytail[tail];
}

namespace {

int32_t digitstoint(const std::string& digits)
{
    int64_t v = 0;
    for (char c : digits) {
        v = v * 10 + (c - '0');
        if (v > INT32_MAX)
            raisenotint(digits);
    }
    return static_cast<int32_t>(v);
}

void checkcapacity(std::size_t used)
{
    if (used >= static_cast<std::size_t>(hmlist_capacity))
        throw erangeerror("号码超过" + std::to_string(hmlist_capacity) + "个");
}

} // namespace

void parsehmlist(std::string_view text, thmlist& list)
{
    std::vector<int32_t> nums;
    std::vector<std::size_t> rangeat; // index of the number written directly before a dash
    std::string digits;
    auto endnumber = [&] {
        if (digits.empty())
            return;
        checkcapacity(nums.size());
        nums.push_back(digitstoint(digits));
        digits.clear();
    };
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
            continue;
        }
        if (c == '-') {
            checkcapacity(rangeat.size());
            rangeat.push_back(nums.size()); // counted before the number in progress is added
        }
        endnumber();
    }
    endnumber();
    std::sort(nums.begin(), nums.end());

    std::vector<bool> expand(nums.size(), false);
    for (std::size_t p : rangeat)
        if (p < nums.size())
            expand[p] = true;

    std::vector<int32_t> out;
    auto put = [&](int64_t v) {
        checkcapacity(out.size());
        out.push_back(static_cast<int32_t>(v));
    };
    for (std::size_t p = 0; p < nums.size(); ++p) {
        put(nums[p]);
        if (expand[p] && p + 1 < nums.size()) // a dash after the last number expands nothing
            for (int64_t v = int64_t(nums[p]) + 1; v < nums[p + 1]; ++v)
                put(v);
    }
    std::copy(out.begin(), out.end(), list.begin());
    list[hmlist_countindex] = static_cast<int32_t>(out.size());
}

int32_t countsubstr(std::string_view sub, std::string_view text)
{
    if (sub.empty())
        return 0;
    int32_t n = 0;
    for (std::size_t at = text.find(sub); at != std::string_view::npos; at = text.find(sub, at + sub.size()))
        ++n;
    return n;
}

void bubblesort1(std::span<int32_t> values, uint8_t n)
{
    if (n < 2)
        return;
    if (values.size() < std::size_t(n) + 1)
        throw erangeerror();
    std::sort(values.begin() + 1, values.begin() + 1 + n);
}

void bubblesort0(std::span<int32_t> values, int32_t n)
{
    if (n < 2)
        return;
    if (values.size() < std::size_t(n))
        throw erangeerror();
    std::sort(values.begin(), values.begin() + n);
}

int32_t sortdigits(int32_t value, uint8_t ndigits)
{
    if (ndigits > 10)
        throw erangeerror();
    std::array<int64_t, 10> digit{};
    int64_t rest = value;
    int64_t place = 1;
    for (int i = 1; i < ndigits; ++i)
        place *= 10;
    for (int i = 0; i < ndigits; ++i, place /= 10) {
        digit[i] = rest / place;
        rest %= place;
    }
    std::sort(digit.begin(), digit.begin() + ndigits);
    int64_t result = 0;
    for (int i = 0; i < ndigits; ++i)
        result = result * 10 + digit[i];
    if (result > INT32_MAX || result < INT32_MIN)
        throw erangeerror();
    return static_cast<int32_t>(result);
}

bool has2digits(int32_t pair, int32_t value, int32_t zcount)
{
    if (zcount <= 0)
        return false;
    const std::string text = padstr(std::to_string(value), "0", zcount, false);
    const int32_t a = pair / 10, b = pair % 10;
    if (a < 0 || a > 9 || b < 0)
        return false;
    const std::string_view places(text.data(), zcount);
    const std::size_t first = places.find(char('0' + a));
    if (first == std::string_view::npos)
        return false;
    for (std::size_t i = 0; i < places.size(); ++i)
        if (i != first && places[i] == char('0' + b))
            return true;
    return false;
}

void buildzxtables(tzxtables& t)
{
    std::size_t n6 = 0, n3 = 0, nall = 0;
    for (int32_t j = 0; j <= 999; ++j) {
        const int32_t a = j / 100, b = j % 100 / 10, c = j % 10;
        if (a < b && b < c)
            t.zx6table[n6++] = j;
        else if ((a == b && b < c) || (a < b && b == c))
            t.zx3table[n3++] = j;
        if (a <= b && b <= c)
            t.zxtable[nall++] = j;
    }
}

namespace {

// The numbers 0..10^ndigits-1 whose ndigits-digit text never decreases, ascending.
std::vector<int32_t> nondecreasingnumbers(int32_t ndigits)
{
    std::vector<int32_t> list;
    int32_t limit = 1;
    for (int i = 0; i < ndigits; ++i)
        limit *= 10;
    for (int32_t v = 0; v < limit; ++v) {
        bool ok = true;
        // digits from the right must not increase
        for (int32_t x = v, prev = 9, i = 0; i < ndigits && ok; ++i, x /= 10) {
            ok = x % 10 <= prev;
            prev = x % 10;
        }
        if (ok)
            list.push_back(v);
    }
    return list;
}

} // namespace

void mapzxindex(std::span<int32_t> values, int32_t n, int32_t zcount)
{
    if (zcount < 0 || zcount > 5)
        throw erangeerror();
    const std::vector<int32_t> list = nondecreasingnumbers(zcount);
    const int64_t last = std::min<int64_t>(n, int64_t(list.size()) - 1);
    if (last >= int64_t(values.size()))
        throw erangeerror();
    for (int64_t i = 0; i <= last; ++i)
        if (values[i] < 1 || values[i] > int64_t(list.size()))
            throw erangeerror();
    for (int64_t i = 0; i <= last; ++i)
        values[i] = list[values[i] - 1];
}

namespace {

void perm(tpermdata& out, std::array<uint8_t, perm_rowsize>& row, int32_t k, int32_t zcount)
{
    if (k == zcount) {
        std::copy(row.begin(), row.end(), out.permdata.begin() + out.permcount * perm_rowsize);
        ++out.permcount;
        return;
    }
    for (int32_t i = k; i <= zcount; ++i) {
        std::swap(row[k], row[i]);
        perm(out, row, k + 1, zcount);
        std::swap(row[k], row[i]);
    }
}

} // namespace

void buildpermzh(tpermdata& out, std::span<const int32_t> numbers, int32_t zcount)
{
    if (zcount < 0 || zcount > 10 || numbers.size() < std::size_t(zcount) + 1)
        throw erangeerror();
    std::array<uint8_t, perm_rowsize> row{};
    for (int32_t i = 1; i <= zcount; ++i) {
        if (numbers[i] < 0 || numbers[i] > 255)
            throw erangeerror();
        row[i] = static_cast<uint8_t>(numbers[i]);
    }
    std::size_t rows = zcount == 0 ? 0 : 1;
    for (int32_t i = 2; i <= zcount; ++i)
        rows *= i;
    if (out.permdata.size() < rows * perm_rowsize)
        out.permdata.resize(rows * perm_rowsize);
    out.permcount = 0;
    if (zcount > 0)
        perm(out, row, 1, zcount);
}
