#pragma once
// The condition tables of the group filter. They are program-wide because every page hands
// conditions to the filter: indicator conditions (six tselfzb tables: selfzb_list,
// regularzb_list, fitcond_list, tjfz_cond_list, lhselfzb_list, fqselfzb_list) and number-hit
// conditions (出号设置 selfcond_list, 尾号设置 selfcond_ws_list). Rows are numbered from 1
// (row 0 is never used); each table's row count lives beside it in the state.
#include "u_notifier.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

constexpr int32_t selfzb_rows = 2000;
constexpr int32_t selfcond_rows = 1000;
constexpr int32_t selfcond_ws_rows = 500;
constexpr int32_t cond_maxvalues = 2001;  // accepted values or hit counts of one row
constexpr int32_t selfcond_maxnums = 49;  // numbers or tail digits of one number-hit row

// One indicator condition. The compiled tree is not kept here: a run compiles the code for
// the state that evaluates it.
struct tselfzbnode {
    std::string name;      // display name; may be empty, lists then show the code
    std::string code;      // formula text
    uint8_t tolerance = 0; // 容错: a failure is counted instead of rejecting
    // Accepted values, ascending as the pickers write them; none: the row is not tested.
    std::vector<int32_t> values;

    int32_t count() const { return static_cast<int32_t>(values.size()); }
};

using tselfzb = std::vector<tselfzbnode>; // rows 1..selfzb_rows

// One number-hit condition.
struct tselfcond_item {
    std::array<uint8_t, selfcond_maxnums> numbers{}; // 出号设置: numbers; 尾号设置: tail digits
    uint8_t n = 0;         // numbers used; 0 is an empty row
    uint8_t tolerance = 0; // 容错
    uint8_t distinct = 0;  // 尾号设置: 1 each tail digit counts once (重复号码不累加)
    std::vector<int32_t> hits; // accepted hit counts; none: the row always fails

    int32_t m() const { return static_cast<int32_t>(hits.size()); }
    // A condition file keeps the flag as the number it holds; only 1 means distinct.
    bool isdistinct() const { return distinct == 1; }
};

// Why row cannot be stored (too many values or numbers); empty when it can.
std::string condrowerror(const tselfzbnode& row);
std::string condrowerror(const tselfcond_item& row);
// The refusal of an append to a table of capacity rows that is full.
std::string condtablefull(int32_t capacity);

// The one way to append a condition row: row count + 1 gets the row. A full table or a row
// beyond the row limits is refused with a message and nothing changes.
template <class Row>
[[nodiscard]] bool appendcondrow(std::vector<Row>& table, int32_t& count, Row row, tnotifier& notifier)
{
    const int32_t capacity = static_cast<int32_t>(table.size()) - 1;
    const std::string why = count >= capacity ? condtablefull(capacity) : condrowerror(row);
    if (!why.empty()) {
        notifier.showmessage(why);
        return false;
    }
    table[static_cast<std::size_t>(++count)] = std::move(row);
    return true;
}
