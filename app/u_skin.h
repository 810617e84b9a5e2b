#pragma once
// The skins: the program's style sheets skin/*.qss, those of the program folder when it
// has any, else those beside the executable, in name order. The setting i_skin_index
// counts into that list; -1, or an index beyond it, leaves the window unskinned.
#include "u_files.h"

#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t skin_off = -1;

std::vector<std::string> skinfiles(const std::string& exepath, const std::string& bundle = executablefolder());

// 改变皮肤: the skin after index, the first after the last and after skin_off; skin_off
// when there is no skin.
int32_t nextskinindex(int32_t index, std::size_t count);

// A style sheet's cost grows with its size on every window it reaches: a larger file is
// refused rather than applied.
constexpr std::size_t skin_maxbytes = 32 * 1024;

// The style sheet of skin index; empty for an index outside the list. A file that cannot
// be read or is larger than skin_maxbytes gives an empty sheet and, in error, the message.
std::string skinsheet(const std::vector<std::string>& files, int32_t index, std::string* error = nullptr);
