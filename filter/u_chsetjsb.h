#pragma once
// 出号设置 as notepad text: the commands of the notepad dialog over its lines. Each works on
// the lines the memo holds and gives the new lines (or the rows to write back).
#include "u_selfcond.h"

#include <string>
#include <vector>

struct tpublic;

// The memo's lines, one per 出号设置 row.
std::vector<std::string> jsblines(const tpublic& pub);
// The lines without those that are empty once trimmed.
std::vector<std::string> jsbnonblank(const std::vector<std::string>& lines);

// 写回: the rows of the non-blank lines (rows[0] unused), or false with the error of the
// first bad line (no separator, too many lines, numbers or counts, a number above 255).
[[nodiscard]] bool jsbrows(const std::vector<std::string>& lines, std::vector<tselfcond_item>& rows, int32_t& count,
             std::string& error);
// The page's 出号设置 table replaced by the rows in one step.
void jsbwriteback(tpublic& pub, std::vector<tselfcond_item>&& rows, int32_t count);

// 前后倒置: counts and numbers change places. A line without separator ends it with its
// error, the lines before it swapped.
[[nodiscard]] bool jsbswap(std::vector<std::string>& lines, std::string& error);
// 全部不容错 / 全部容错.
void jsbtolerance(std::vector<std::string>& lines, bool on);
// 统一出号个数: every line's counts become v (the tag dropped).
void jsbunify(std::vector<std::string>& lines, const std::string& v);
