#pragma once
// Setting up a test's state: the current kind and hand-written draws.
#include "u_s_dm.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

struct tcpstyle;
struct tpublic;

// Kind 0 becomes cp and the current kind, with its numbers (zcount, zmin ...) in place.
void usekind(tpublic& pub, const tcpstyle& cp);

// Kind index becomes a test kind and the current one: lotto (numbers 1..10, 红码) or digits
// (0..9, 位), zcount main numbers and fcount special numbers of 1..12 (蓝码) per working draw.
void usetestkind(tpublic& pub, int index, bool lotto, int32_t zcount, int32_t fcount = 0);

// Appends a draw: the issue in field 0, the values in fields 1, 2, ... and the draw time
// (UTF-8) when one is given; the cursor on it.
void adddraw(t_s_dm& dm, int32_t issue, std::span<const int32_t> values, const std::string& time = {});
inline void adddraw(t_s_dm& dm, int32_t issue, std::initializer_list<int32_t> values, const std::string& time = {})
{
    adddraw(dm, issue, std::span<const int32_t>(values.begin(), values.size()), time);
}

// The draws in place of the table's records, oldest first, with the issues firstissue,
// firstissue + 1, ...; the cursor on the last.
void filldraws(t_s_dm& dm, const std::vector<std::vector<int32_t>>& draws, int32_t firstissue);
