#pragma once
// Small text helpers: how numbers are written in tables and exports, and the one rule
// by which every stored list and file line is split into fields.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

inline void swapint(int32_t& a, int32_t& b)
{
    std::swap(a, b);
}

// Decimal with a "0" in front when the text is a single character: 5 -> "05", -5 -> "-5".
std::string inttostr2(int32_t n);

// The number right-aligned in exactly width characters, filled with "0" (after a minus
// sign) or with blanks; a longer text keeps its last width characters.
std::string padnum(int32_t number, int32_t width, bool blank);

// The general float format: up to 15 significant digits, no trailing zeros; fixed for
// 1e-5 <= |v| < 1e15, otherwise a mantissa and "E" with the exponent ("1E15", "1.5E-6").
std::string floattostr(double v);
// The decimal digits of floattostr(v) in order, sign, point and "E" left out ("-13.15" gives
// "1315", "1.5E-6" gives "156"); empty for a NaN or an infinity.
std::string floatdigits(double v);

// An accuracy as every grid and summary shows it: hits / count brought to three decimals
// (an exact half to the even neighbour, in integers), times 100, through floattostr
// (5 of 16 gives "31.2"). "0" when count is not positive.
std::string accuracytext(int64_t hits, int64_t count);

// Adds fill (length - text length) times, at the right end or the left. Text length is
// counted in GBK bytes, as the widths of stored files are.
std::string padstr(std::string_view text, std::string_view fill, int32_t length, bool right);

// The text without leading and trailing blanks and control characters (as Trim does).
std::string trim(std::string_view text);
// The same at one end only (TrimRight, TrimLeft).
std::string trimright(std::string_view text);
std::string trimleft(std::string_view text);

// The trimmed text as a whole int32 (decimal, optional sign: "-12", "+7"); nullopt otherwise.
[[nodiscard]] std::optional<int32_t> textint(std::string_view text);

// Splits a UTF-8 text into fields at sep ('\\', ',', '$' ...). Split only decoded text:
// in GBK bytes a second byte may equal '\\'.
// - Blanks and control characters (bytes up to ' ') before a field are skipped; outside
//   quotes they also end a field, and what follows starts the next field
//   ("a b\\c" gives a, b, c).
// - A field that begins with '"' runs to the matching '"', a doubled quote standing for
//   one ("\"a\"\"b\"" gives a"b); without a closing quote it runs to the end of the text.
// - A separator right after another gives an empty field ("a\\\\b" gives a, "", b); a
//   separator that is the very last character adds one empty field; an empty or blank
//   text gives no fields.
std::vector<std::string> splitlist(std::string_view text, char sep);

// Splits at every sep and nowhere else: blanks and quotes belong to the parts ("a b\\\"c"
// gives "a b" and "\"c"); two separators in a row give an empty part; an empty text gives none.
std::vector<std::string> splitat(std::string_view text, char sep);

// The text with every line break as a blank: a stored field that must stay on its line.
std::string oneline(std::string_view text);

// The text as one field of a list that splitlist(.., sep) reads back whole: in double quotes
// (inner quotes doubled) when it holds a blank, a control character or sep, or begins
// with a quote; otherwise unchanged.
std::string quotefield(std::string_view text, char sep);
