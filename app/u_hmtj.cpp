#include "u_hmtj.h"

#include "u_errors.h"
#include "u_text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

using tcounts = std::array<int32_t, hmtj_maxnumber + 1>;

bool isdigit(char c)
{
    return c >= '0' && c <= '9';
}

// One pass: the cleaned line, and each run of digits counted. False when a number is above
// the largest countable one.
bool cleanandcount(const std::string& line, std::string& cleaned, tcounts& counts)
{
    bool ok = true;
    int64_t n = -1; // the run of digits being read; -1 outside a run
    const auto endrun = [&] {
        if (n > hmtj_maxnumber)
            ok = false;
        else if (n >= 0)
            ++counts[static_cast<std::size_t>(n)];
        n = -1;
    };
    for (char c : line) {
        if (isdigit(c)) {
            n = std::min<int64_t>((n < 0 ? 0 : n) * 10 + (c - '0'), hmtj_maxnumber + 1);
            cleaned += c;
            continue;
        }
        endrun();
        // One blank per character: the continuation bytes of a UTF-8 character add none.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            cleaned += ' ';
    }
    endrun();
    return ok;
}

} // namespace

thmtj hmtj(std::string_view fromtext, std::string_view totext, const std::vector<std::string>& lines, bool lotto)
{
    thmtj r;
    const std::optional<int32_t> from = textint(fromtext);
    const std::optional<int32_t> to = textint(totext);
    if (!from || !to) {
        r.cleaned = lines;
        r.message = notintmsg(trim(from ? totext : fromtext));
        return r;
    }
    tcounts counts{};
    bool ok = true;
    for (const std::string& line : lines) {
        r.cleaned.emplace_back();
        ok = cleanandcount(line, r.cleaned.back(), counts) && ok;
    }
    if (!ok) {
        r.message = "要统计的号码不能大于1000。";
        return r;
    }
    if (*from < 0 || *to > hmtj_maxnumber || *from > *to) {
        r.message = "号码取值范围必须在0到1000之间，且起始号码不能大于终止号码。";
        r.resultcleared = true;
        return r;
    }
    int64_t total = 0;
    for (int32_t c : counts)
        total += c;
    const auto [low, high] = std::minmax_element(counts.begin(), counts.end());
    r.result.push_back("======一共" + std::to_string(total) + "次，平均" + std::to_string(total / (*to - *from + 1)) +
                       "次=====");
    // The numbers of each count, gathered in one walk over the range.
    std::vector<std::string> numbers(static_cast<std::size_t>(*high - *low + 1));
    for (int32_t n = *from; n <= *to; ++n)
        numbers[static_cast<std::size_t>(counts[static_cast<std::size_t>(n)] - *low)] +=
            (lotto ? inttostr2(n) : std::to_string(n)) + ",";
    for (int32_t k = *low; k <= *high; ++k)
        r.result.push_back("共" + std::to_string(k) + "次:" + numbers[static_cast<std::size_t>(k - *low)]);
    return r;
}
