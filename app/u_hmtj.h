#pragma once
// 频率统计器: how often each number 0..1000 occurs in pasted text, listed by count.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int32_t hmtj_maxnumber = 1000;

struct thmtj {
    // The lines with every character that is not a digit made a blank; the input when the
    // range texts are no numbers.
    std::vector<std::string> cleaned;
    // The result: the total and average, then one line per count from the lowest to the
    // highest; empty when nothing was counted.
    std::vector<std::string> result;
    std::string message; // why nothing was counted; empty otherwise
    // The range was refused after the counting: the old result is gone as well.
    bool resultcleared = false;
};

// Counts the numbers of lines over the range fromtext..totext (two-digit numbers for a
// lotto kind). The average is over the range; numbers outside it count in the total.
thmtj hmtj(std::string_view fromtext, std::string_view totext, const std::vector<std::string>& lines, bool lotto);
