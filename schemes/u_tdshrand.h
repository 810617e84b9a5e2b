#pragma once
// 随机所有方案: every formula of the ten schemes of a tab replaced by a random formula of the
// tab's value range.
#include "u_tdsh.h"

#include <optional>
#include <string>

struct trandrange {
    int32_t count = 0; // lines replaced per scheme
    int32_t from = 0, to = 0;
};

// The tab's lines and range: main or special numbers, tails 0..9, the big-base style's
// entries, the shape choice's states, the custom kill's range (upside down taken as
// min..max). None, reported, on 自定义杀 before an indicator was generated or loaded (the
// empty range edits' conversion message) and on
// the shape tab when the choice's indicator does not compile.
[[nodiscard]] std::optional<trandrange> randrange(ttdsh& t, ttdshtab tab);

// Lines 1..r.count of schemes 1..10 := makerandgs(from, to), "[q]" in front when quick.
void randallfa(ttdsh& t, ttdshtab tab, const trandrange& r, bool quick);

// The confirmation, captioned "操作提示", naming the tab sheet's caption.
std::string randfaquestion(const std::string& caption);

// The prefix of formulas for the older, quicker evaluator.
constexpr char quickprefix[] = "[q]";
