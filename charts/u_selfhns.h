#pragma once
// 设计行列式 without its window: a layout of up to 40 numbers placed one by one into the
// slots of a rectangle, and the .hls text it is written as.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct thnstype {
    const char* caption;
    int32_t cols, rows;
};
inline constexpr std::array<thnstype, 5> hns_types = {{
    {"6X6", 6, 6},
    {"5X7", 5, 7},
    {"7X5", 7, 5},
    {"4X9", 4, 9},
    {"9X4", 9, 4},
}};
constexpr int32_t hns_numbers = 40;

class tselfhns {
public:
    // 重置 for the type text: nothing placed; a text of no type gives 0 x 0.
    void reset(std::string_view type);

    int32_t cols() const { return cols_; }
    int32_t rows() const { return rows_; }
    int32_t capacity() const { return cols_ * rows_; }
    int32_t nextslot() const { return nextslot_; }
    // Every visible slot holds a number.
    bool complete() const { return nextslot_ > capacity(); }
    bool placed(int32_t number) const;
    // Number in slot 1..40, 0 when empty.
    int32_t slot(int32_t k) const;

    // A click on number 1..40: into the next slot unless placed already (false).
    bool place(int32_t number);
    // 撤消: frees the last placed number; false when nothing is placed.
    [[nodiscard]] bool undo();

    // The four lines of the file: slots 10(L-1)+1 .. 10L within the capacity, two digits
    // and two blanks each.
    std::vector<std::string> hlslines() const;

private:
    int32_t cols_ = 0, rows_ = 0;
    int32_t nextslot_ = 1;
    std::array<int32_t, hns_numbers + 1> slots_{};
};
