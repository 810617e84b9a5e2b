#pragma once
// Conditions from selections on the trend charts, without their forms: the typed values of a
// chart column turned into an indicator condition (选号区过滤提示), the number-hit condition
// over the items of a data set, the numbers typed for the forecast row.
#include "u_selfcond.h"

#include <cstdint>
#include <string>
#include <vector>

struct tpublic;

// ---- The pop-up over the selection area

// The numbers of a typed text: digits, "-" and "." make a number, anything else ends it.
// A piece that is no integer raises econverterror; at most 2001 are read.
std::vector<int32_t> typedvalues(const std::string& text);

// The table a formula's condition goes to: 自定义指标, or for a formula of the special
// numbers ("f_num") 蓝号过滤 with one special number, 副区过滤 with more.
enum class txhqtarget { selfzb, lhselfzb, fqselfzb };
txhqtarget xhqtarget(const tpublic& pub, const std::string& code);

// The list line of an added row: caption, "  容错", "  取值: ", each value and two blanks.
std::string xhqline(const std::string& caption, bool tolerance, const std::vector<int32_t>& values);

// 转过滤: the typed values (or, with lc, the others) within the formula's range over the
// working draws become a row of the target table, its line handed to the number-group
// page. False after a message (no value, a bad piece, a formula that does not compile, no
// special zone, a full table); nothing is added then.
[[nodiscard]] bool xhqtogl(tpublic& pub, const std::string& code, const std::string& caption, const std::string& typed, bool lc,
             bool rc);

// ---- The number-hit condition over a data set

// The entries of the quick-selection box, after "选号", and whether number a is in each.
inline constexpr const char* sjq_selections[] = {"选号",   "奇数",   "偶数",   "质数",   "合数",
                                                 "尾的大数", "尾的小数", "阴码",   "阳码",   "0路",
                                                 "1路",    "2路",    "尾的大号", "尾的中号", "尾的小号"};
[[nodiscard]] bool sjqselects(int32_t entry, int32_t a);

// An item of the number list: its value (before "=") and its label (after "=", else all).
std::string sjqvalue(const std::string& item);
std::string sjqlabel(const std::string& item);

// combine_hmzh(0, onlyone, N, items..., checked values...) and its caption.
std::string sjqformula(const std::vector<std::string>& items, const std::vector<std::string>& checked, bool onlyone);
std::string sjqcaption(const std::string& caption, const std::vector<std::string>& checked, bool onlyone);

// ---- The forecast row

constexpr int32_t predict_maxnumbers = 12;
// The numbers of the typed text split at "-" and ":"; false with the message to show for an
// empty piece, a piece that is no integer or more than 12 pieces.
[[nodiscard]] bool predictnumbers(const std::string& text, std::vector<int32_t>& numbers, std::string& error);
