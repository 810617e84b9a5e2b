#pragma once
// The number-hit condition tables of the group filter: 出号设置 (selfcond_list) and
// 尾号设置 (selfcond_ws_list), rows 1-based, each with its row count in the state. The
// pages below the filter only empty them, so a row holds no more than its number count yet.
#include <cstdint>

constexpr int32_t selfcond_rows = 1000;
constexpr int32_t selfcond_ws_rows = 500;

struct tselfcond_item {
    uint8_t n = 0; // numbers the row uses; 0 is an empty row
};
