#pragma once
// What other pages hand the number-group page directly, without its pickers: condition rows
// with the caller's line, the special zone's numbers, the blue-number result and a new
// result list. Every row goes through the tables' one append routine.
#include "u_selfcond.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct tzhpage;

// The special-zone part of the page that the hand-overs fill.
struct tzhfq {
    // Per special number 0..49: -1 selectable (fqkx) or fixed (fqdm), 0 not.
    std::array<int32_t, 50> fqkxflags{}, fqdmflags{};
    std::string m_fqkxhm, m_fqdm; // their memos (副区可选号码, 副区胆码)
    // The blue-number filter's result: rows of two bytes, the first the number.
    std::vector<std::array<uint8_t, 2>> fq_result;
    std::vector<std::string> lb_bluefilter; // its list, two digits a line
};

// A row appended with line; false after the refusal (nothing changed).
[[nodiscard]] bool handselfcond(tzhpage& page, const tselfcond_item& row, const std::string& line);
[[nodiscard]] bool handselfzb(tzhpage& page, const tselfzbnode& row, const std::string& line);
[[nodiscard]] bool handselfcond_ws(tzhpage& page, const tselfcond_item& row, const std::string& line);
// The special zone's table of the kind: one special number 蓝号过滤, more 副区过滤.
[[nodiscard]] bool handfqselfzb(tzhpage& page, const tselfzbnode& row, const std::string& line);
void handfqnumbers(tzhpage& page, bool dm, const std::vector<bool>& flagged, const std::string& text);
void handbluefilter(tzhpage& page, const std::vector<int32_t>& numbers);
// zh_result := groups (zcount numbers each) from row 1, the page's result from page 1 with
// its label and 继续过滤; false, after a message, when they exceed the list's rows.
[[nodiscard]] bool handresult(tzhpage& page, const std::vector<std::vector<uint8_t>>& groups);
