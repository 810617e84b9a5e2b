#pragma once
// Small number utilities shared by indicators, formula nodes, the filter and the scheme
// pages: number classes, typed number lists, digit work of three-digit games and the
// orderings of a group.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Prime test in which 1 counts as prime; 0 and negative numbers are not prime.
bool iszs(int32_t n);
// Tail class: 0 for the tails 1, 2, 5, 8, 9, else 1.
int32_t getyy(int32_t n);

// A number list: entries 0..count-1 hold the numbers ascending, entry 2001 the count.
constexpr int hmlist_capacity = 2001;
constexpr int hmlist_countindex = 2001;
using thmlist = std::array<int32_t, hmlist_countindex + 1>;

// Reads a typed list such as "01 02 05-09". A dash expands the gap after the number
// written directly before it (after sorting). Too many numbers: range error, list unchanged.
void parsehmlist(std::string_view text, thmlist& list);

// Non-overlapping occurrences of sub in text, left to right; 0 for an empty sub.
int32_t countsubstr(std::string_view sub, std::string_view text);

// Sort values[1..n] / values[0..n-1] ascending.
void bubblesort1(std::span<int32_t> values, uint8_t n);
void bubblesort0(std::span<int32_t> values, int32_t n);

// The ndigits decimal digits of value (leading zeros included) sorted ascending.
int32_t sortdigits(int32_t value, uint8_t ndigits);

// Both digits of pair occur at two different places of value written with zcount digits.
bool has2digits(int32_t pair, int32_t value, int32_t zcount);

// Three-digit combinations: a<b<c (组六), a=b<c or a<b=c (组三), a<=b<=c (all).
struct tzxtables {
    std::array<int32_t, 120> zx6table{};
    std::array<int32_t, 90> zx3table{};
    std::array<int32_t, 220> zxtable{};
};
void buildzxtables(tzxtables& tables);

// values[i] for i = 0..n := the values[i]-th (1-based) number of zcount digits whose digits
// never decrease. zcount above 5 or an index outside the list: range error, nothing changed.
void mapzxindex(std::span<int32_t> values, int32_t n, int32_t zcount);

// Every ordering of a group, rows of 11 bytes; bytes 1..zcount of row r (1-based) hold one.
constexpr int perm_rowsize = 11;
struct tpermdata {
    std::vector<uint8_t> permdata;
    int32_t permcount = 0;
    const uint8_t* row(int32_t r) const { return permdata.data() + (r - 1) * perm_rowsize; }
};
// Orders numbers[1..zcount]; permdata grows to zcount! rows when it is smaller.
void buildpermzh(tpermdata& perm, std::span<const int32_t> numbers, int32_t zcount);
