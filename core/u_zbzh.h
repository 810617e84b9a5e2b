#pragma once
// Indicator combination keys: the values of two, three or up to twenty simple formulas at
// the current working draw turned into one pattern code or statistic, such as the
// odd/even pattern of two indicators or the span of twenty. The formulas are read by the
// older evaluator, which compiles each text once (s.mygs keeps the compiled texts).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

struct tpublic;

constexpr int32_t zhfx_maxformulas = 20;

// f1|f2:type. Types 0..13: a pattern (even type) or an unordered pattern (odd type) of
// the classes parity, prime, tail >= 5, tail class, mod 3, repeat and neighbour. 0 when a
// formula fails; 0 for a type without a value.
int32_t calc_c_2zbzh(tpublic& s, std::string_view f1, std::string_view f2, int32_t type);
// f1|f2|f3:type. Types 0..13 as above, 22..33 the three-value functions below (25: values
// repeated from the previous draw), 34..38 formulas keeping their class since the
// previous draw.
int32_t calc_c_3zbzh(tpublic& s, std::string_view f1, std::string_view f2, std::string_view f3, int32_t type);
// f1|...|fN:type, N <= 20: statistics of the values. -1 when a formula fails or a value is
// negative.
int32_t calc_c_zhfx(tpublic& s, std::span<const std::string_view> formulas, int32_t type);

// Types 0 and 11..26 of c_zhfx, shared with the formula engine's combine: how many values
// have a remainder by the type's modulus in the type's range. Nothing for other types.
[[nodiscard]] std::optional<int32_t> zhfxresidues(std::span<const int32_t> values, int32_t type);

// The combination families as the key dispatch calls them, with the parameter text.
int32_t czb_2zbzh(tpublic& s, bool mode, std::string_view params);
int32_t czb_3zbzh(tpublic& s, bool mode, std::string_view params);
int32_t czb_zhfx(tpublic& s, bool mode, std::string_view params);

// Three-value functions, shared with the three-indicator shapes of the formula engine.
// Results that leave int32 raise the integer-overflow error.
int32_t zbzh3_spandiff(int32_t a, int32_t b, int32_t c);  // ||a - b| - |b - c||
int32_t zbzh3_weightsum(int32_t a, int32_t b, int32_t c); // a + 2b + 3c
int32_t zbzh3_spanform(int32_t a, int32_t b, int32_t c);  // 1: three equal distances, 2: two, else 3
int32_t zbzh3_maxgap(int32_t a, int32_t b, int32_t c);    // max(a + 9 - c, |a - b|, |b - c|)
int32_t zbzh3_span(int32_t a, int32_t b, int32_t c);
int32_t zbzh3_avg(int32_t a, int32_t b, int32_t c);       // truncated toward zero
int32_t zbzh3_max(int32_t a, int32_t b, int32_t c);
int32_t zbzh3_mid(int32_t a, int32_t b, int32_t c);       // nearest the mean; on a tie the later value
int32_t zbzh3_min(int32_t a, int32_t b, int32_t c);
int32_t zbzh3_sum(int32_t a, int32_t b, int32_t c);
int32_t zbzh3_sumtail(int32_t a, int32_t b, int32_t c);   // (a + b + c) mod 10, sign of the sum

// The function of a c_3zbzh type 22..33; null for 25 (it needs the previous draw) and for
// every other type.
using tzbzh3func = int32_t (*)(int32_t a, int32_t b, int32_t c);
tzbzh3func zbzh3func(int32_t type);
