#pragma once
// How long a text the program's long one-line edits take.
#include <cstdint>

// The longest text the long one-line edits take (formulas, a picker's text input), in
// characters: twice the 32,767 a one-line edit takes by default, and a key press still shows
// at once (BM_longeditkey: a key costs about twice what it costs at 32,767 characters, and
// sixteen times that at 1,000,000).
constexpr int32_t longedit_maxchars = 65536;
