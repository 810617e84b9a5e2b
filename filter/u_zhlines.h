#pragma once
// The lines of the number-group page's condition lists. Each way of filling a list writes
// its own wording, and files and other pages rely on each, so every wording has its
// builder: the rebuilders of a whole list (show...), the page's own editing commands, the
// adders other pages call, and the rebuild after a file load (reload...).
#include "u_selfcond.h"

#include <string>
#include <vector>

// Every value followed by sep.
std::string valueslist(const std::vector<int32_t>& values, const std::string& sep = " ");

// 自定义指标 (and the special-zone lists): a condition group shows its own text; any other
// row its name (its code when empty), " 容错", " 取值: " and the values.
std::string showselfzbline(const tselfzbnode& row);
// The special-zone lists: always the second form.
std::string showfqselfzbline(const tselfzbnode& row);
// 添加 and the adders: the name as given.
std::string addselfzbline(const std::string& name, bool tolerance, const std::vector<int32_t>& values);
// 修改: the name (the code when empty), "  容错" with two blanks.
std::string modifyselfzbline(const std::string& name, const std::string& code, bool tolerance,
                             const std::vector<int32_t>& values);

// 出号设置: "号码组: 01 05 09 ;命中个数: 1 2 容错"; the adder with two blanks after each item.
std::string showselfcondline(const tselfcond_item& row);
std::string addforselfcondline(const tselfcond_item& row);

// 尾号设置: "尾号组: 1 3 5 ;命中个数: 0 1 容错(重复号码不累加)"; the adder says
// "(相同尾数仅计算一次)"; after a file load the wording follows the kind (lotto: its lotto flag).
std::string showwssetline(const tselfcond_item& row);
std::string addforwssetline(const tselfcond_item& row);
std::string reloadwssetline(const tselfcond_item& row, bool lotto);

// A number-hit row from what a dialog ticked (ascending). More numbers than a row holds are
// kept in its count, so that appending it is refused.
tselfcond_item hitrow(const std::vector<int32_t>& numbers, std::vector<int32_t> hits, bool tolerance, bool distinct);

// The numbers of a number-hit row, in order.
std::vector<int32_t> rownumbers(const tselfcond_item& row);
