#pragma once
// What the value picker lists: one item per value of an indicator's range, written in the
// indicator's own words when its name says it is a pattern indicator (奇偶, 大中小 ...),
// with the font and the number of columns that suit the range.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A list holds at most this many values (0..2000 is the widest the program offers).
constexpr int32_t choice_maxvalues = 2001;

enum class tchoicerender : uint8_t { plain, number, twodigit, pattern };

struct tchoicestyle {
    tchoicerender render = tchoicerender::plain;
    bool ordered = false;   // pattern: 单选 (positions in order) or 组选 (a multiset)
    uint8_t alphabet = 0;   // pattern: index into the alphabets, 0 奇偶 ... 11 冷温热
    bool zxhm = false;      // the name is exactly "组选号码": unordered digit groups become "X"
};

// How a name renders its values; the first rule that matches wins.
tchoicestyle choicestyle(std::string_view name);

// Font size of the list for the range min..max.
int32_t choicefontsize(int32_t min, int32_t max);

// Positions a pattern describes: 2 when zcount is 2, else 3.
int32_t patternpositions(int32_t zcount);
// Name of pattern value v over k positions; empty when v is outside the vocabulary.
std::string patternname(uint8_t alphabet, bool ordered, int32_t k, int32_t v);
// Number of names of a vocabulary.
int32_t patterncount(uint8_t alphabet, bool ordered, int32_t k);

struct tchoicelist {
    int32_t fontsize = 8;
    int32_t columns = 5;
    std::vector<std::string> items; // item i stands for value min + i
};

// The items of min..max as the name renders them. More than choice_maxvalues values:
// erangeerror, so a caller can refuse before anything changed. max below min: no items.
tchoicelist buildchoicelist(std::string_view name, int32_t min, int32_t max, int32_t zcount);
