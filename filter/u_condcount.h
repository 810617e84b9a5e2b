#pragma once
// What each main-zone condition removes on its own: the report 滤除详单
// (database/condlcgs.txt) and 按滤除注数排序 of 自定义指标. The candidates of the kind are
// walked once, every condition tested per candidate.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct tzhpage;

// The removed count of every condition, numbered 常用指标, 自定义指标, 出号设置, 尾号设置;
// nullopt after a message when a condition does not compile or the counting fails. The
// working draws, their cursor and the compiled conditions end as they were.
[[nodiscard]] std::optional<std::vector<int64_t>> countremoved(tzhpage& page, const std::string& waittext);

// The lines of the report from the counts and the number of candidates they are out of.
std::vector<std::string> condlcgslines(const tzhpage& page, const std::vector<int64_t>& counts, int64_t total);
// The candidates the counting walks: sets for lotto kinds, fillings for digit kinds.
int64_t countedgroups(const tzhpage& page);

// 滤除详单: the report written and opened; false when nothing was written.
[[nodiscard]] bool n_lcxd(tzhpage& page);
// 按滤除注数排序: asks for the direction, counts and reorders 自定义指标.
void sortbyremoved(tzhpage& page);
