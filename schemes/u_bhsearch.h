#pragma once
// The kill recommendations of the data transform: for a range of target issues, every
// transform and every parameter of a range, 变换荐杀 looks for transformed values that kept
// a pattern (the same value, a value moving one step left or right per draw) over the
// latest draws, 胆变荐杀 for fix formulas that hit several transformed draws in a row. A
// pattern of exactly the limit kills its draw number (所杀), a longer one kills it for
// sure (绝杀). Each run writes its report into the program folder, block by block.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct tpublic;
class t_s_dm;
class tfaarray;

enum class tbhsearchkind : uint8_t { zntj, wjjs };

struct tbhsearchset {
    int32_t limit = 5;           // 次数极限 L
    int32_t pmin = 1, pmax = 20; // the parameter range
    int32_t from = 0, to = 0;    // entries of the issue lists: i < C draw i + 1, C the undrawn issue
    bool repeat = true, left = false, right = false;
};

inline constexpr char bhsearch_orderwrong[] = "终止期数不能小于起始期数，请重新设置。";
inline constexpr char bhsearch_wait[] = "正在计算中，请耐心等候...";
inline constexpr char bhsearch_undrawn[] = "未开奖期";

// The report of each search in the program folder.
std::string bhsearchreport(const tpublic& pub, tbhsearchkind kind);

// The default issue entries of the dialog over C working draws: from five places before the
// end of the issues (the first when there are at most five), to the undrawn issue.
void bhsearchdefaults(int32_t draws, int32_t& from, int32_t& to);

enum class tbhfeature : uint8_t { repeat, left, right };
// masks[r]: bit i set when value zmin + i is among the main numbers of transformed record r.
// The run of value index d under a feature over records t - 1, t - 2, ...: how many records
// in a row hold d (重复), d - j (左斜) or d + j (右斜) in the j-th record back, counted up to
// limit + 1. A run of at least the limit kills (所杀), a longer one kills for sure (绝杀).
int32_t zntjrun(std::span<const uint64_t> masks, int32_t t, int32_t d, tbhfeature f, int32_t limit);

// The search. Its end steps run on every way out: the wait notice hidden and the working
// set rebuilt with the user's transform (rebuildbhworkdm). The forecast row is removed
// first for 胆变荐杀. fa is the fix tab's schemes (胆变荐杀 only). False when the run ended
// before its report was complete (the message was shown).
[[nodiscard]] bool bhsearch(tpublic& pub, tbhsearchkind kind, const tbhsearchset& set, const tfaarray* fa = nullptr);
// The end steps alone, for a search that never started (its dialog cancelled, or a text in
// it that is no whole number): the working set rebuilt with the user's transform and its
// cursor put back where it was.
void bhsearchend(tpublic& pub);
