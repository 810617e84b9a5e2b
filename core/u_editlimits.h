#pragma once
// How long a text the program's long one-line edits take.
#include <cstdint>

// The longest text the long one-line edits take (formulas, a picker's text input), in
// characters: at this length an edit still answers a key press without a felt lag (about
// 80 ms, twice the 32,767 characters a one-line edit takes by default); at 1,000,000 a key
// takes a second.
constexpr int32_t longedit_maxchars = 65536;
