#pragma once
// What other pages hand the number-group page directly, without its pickers: condition rows
// with the caller's line and a new result list. Every row goes through the tables' one append
// routine. The special zone's numbers and the blue-number result go to the filters of their
// tabs (tfqfilter::handnumbers, tbluefilter::handresult), which run on them.
#include "u_selfcond.h"

#include <cstdint>
#include <string>
#include <vector>

struct tzhpage;

// A row appended with line; false after the refusal (nothing changed).
[[nodiscard]] bool handselfcond(tzhpage& page, const tselfcond_item& row, const std::string& line);
[[nodiscard]] bool handselfzb(tzhpage& page, const tselfzbnode& row, const std::string& line);
[[nodiscard]] bool handselfcond_ws(tzhpage& page, const tselfcond_item& row, const std::string& line);
// The special zone's table of the kind: one special number 蓝号过滤, more 副区过滤.
[[nodiscard]] bool handfqselfzb(tzhpage& page, const tselfzbnode& row, const std::string& line);
// zh_result := groups (zcount numbers each) from row 1, the page's result from page 1 with
// its label and 继续过滤; false, after a message, when they exceed the list's rows.
[[nodiscard]] bool handresult(tzhpage& page, const std::vector<std::vector<uint8_t>>& groups);
