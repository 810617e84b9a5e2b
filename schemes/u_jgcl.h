#pragma once
// The interval selection of the current kind as the interval view edits it: every change is
// stored in the kind's play settings at once and the working set rebuilt, so the view
// always shows the working set every page will use.
#include <cstdint>

struct tpublic;

constexpr int32_t jgcl_maxqs = 100;     // 间隔期数 and 位移 offer 0..100
constexpr int32_t jgcl_defaultqwh = 3;  // the tail digit shown when none is stored

struct tjgclchoice {
    int32_t style = 0; // 0 无间隔, 1 间隔期数, 2 期尾号
    int32_t qs = 1, offset = 0, qwh = jgcl_defaultqwh;
};

inline constexpr char jgcl_refusal[] = "由于现在是变换过的开奖数据，不能使用间隔处理。请在数据变换荐杀窗口中将开奖数据恢复到原始数据，再使用此功能。";

// The choice the window opens with, from the stored settings as they are (the combos take
// typed values beyond their items).
tjgclchoice jgclpreset(const tpublic& pub);
// Stores the choice (style 0 keeps the other values) and rebuilds the working set.
void savejgcl(tpublic& pub, const tjgclchoice& choice);
// The interval view may not open while a transform is in force: the message, true.
[[nodiscard]] bool jgclrefused(tpublic& pub);
// Before the transform view opens: the interval style, k and shift of the kind to 0 and
// the working set rebuilt.
void resetjgcl(tpublic& pub);
