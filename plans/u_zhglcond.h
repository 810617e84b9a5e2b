#pragma once
// 预测转至过滤: the plan the last run formed for the next issue becomes one condition row of
// the number-group page, chosen by the item's plan type: 出号设置, 尾号设置 or a 自定义指标
// table. The row goes through pub.zhadder (the tables' one append routine), the question and
// the messages through the notifier.
#include <cstdint>
#include <string>
#include <vector>

class tzhgl;

// The plan type of item i with h values (the tab's 号码个数) and style (0 定码, 1 杀码). False
// when nothing was added (a message said why).
[[nodiscard]] bool zhgl_condclick(tzhgl& z, int32_t i, int32_t h, int32_t style);

// The formula texts both hand-overs build: "(in(what,a1,a2..)=1)", the three pair sums
// (不定位两码合值) and differences (差值) of the values, and the positions of the pair types.
std::string inlist(const std::string& what, const std::vector<int32_t>& values);
std::string sumcode(const std::vector<int32_t>& a);
std::string diffcode(const std::vector<int32_t>& a);
struct tpairtype {
    const char* type;
    const char* first;
    const char* second;
};
inline constexpr tpairtype pairtypes[] = {
    {"百十位复式", "z_num1", "z_num2"}, {"十个位复式", "z_num2", "z_num3"}, {"百个位复式", "z_num1", "z_num3"}};
// The first h entries of a plan table.
std::vector<int32_t> firstof(const std::vector<int32_t>& t, int32_t h);

// The values of the whole range that the plan's first h entries do not name, in table order
// (杀码 of the big bases and indicators); table holds size entries.
std::vector<int32_t> unnamedentries(const std::vector<int32_t>& table, int32_t h, int32_t size);
