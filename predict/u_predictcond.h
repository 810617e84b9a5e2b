#pragma once
// What a finished run of the prediction page becomes: condition rows for the number-group
// page from its forecast row, and the error histories the indicator analysis window shows
// in place of the working draws.
#include "u_predict.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct tpublic;
class tzbpxzview;

// ---- conditions

// One condition row for the number-group page: its name, formula, accepted values and the
// line the list shows.
struct tpredictcond {
    std::string name, code;
    std::vector<int32_t> values;
    std::string line;
};

// 形成条件组 rows of a finished run: one per scheme (break and number groups) or per
// enabled item (kill/fix), from the forecast row.
std::vector<tpredictcond> dzconds(const tfxgrid& g, int32_t first, int32_t last);
std::vector<tpredictcond> mldzconds(const tfxgrid& g, int32_t first, int32_t last, int32_t n);
std::vector<tpredictcond> mlszhconds(const tfxgrid& g, const tmlszh_fa& fa);

// 当前魔力定杀形成条件: the enabled item whose columns hold col, its row with the line's
// " 取值: " form (tolerance adds " 容错"); none for a column outside the items. header is
// the item's value-column header.
struct tsinglecond {
    tpredictcond cond;
    std::string header;
};
[[nodiscard]] std::optional<tsinglecond> mlszhcond(const tfxgrid& g, const tmlszh_fa& fa, int32_t col, bool tolerance);
// 当前方案形成条件 of the break groups: the three group cells of the scheme holding col.
[[nodiscard]] std::optional<std::vector<std::string>> dzgroups(const tfxgrid& g, int32_t col, int32_t first, int32_t last);
// The break-group condition of 分位不定位复式条件: 滤除 accepts 1, 保留 0.
tpredictcond fwfscond(const std::vector<std::string>& groups, bool remove, bool tolerance);
// 当前方案形成条件 of the number groups: formula and name for the picker.
[[nodiscard]] std::optional<tpredictcond> mldzcond(const tfxgrid& g, int32_t col, int32_t first, int32_t last, int32_t n);

// ---- history views

// A series shown in the analysis window in place of the working draws: one draw per body
// row with the numbers read back from the grid, and the row's value.
struct tpredicthistory {
    std::vector<std::vector<int32_t>> draws; // issue, then the numbers
    std::vector<int32_t> values;
    std::string caption;
};
tpredicthistory mlszhhistory(const tpublic& pub, const tfxgrid& g, const tmlszh_fa& fa);
tpredicthistory dzhistory(const tpublic& pub, const tfxgrid& g, int32_t first, int32_t last);
tpredicthistory mldzhistory(const tpublic& pub, const tfxgrid& g, int32_t first, int32_t last, int32_t n);
// 当前列数据分析: none, with message set, for a column that is no status or hit column.
[[nodiscard]] std::optional<tpredicthistory> mldzcolumn(const tpublic& pub, const tfxgrid& g, int32_t col, int32_t first,
                                          int32_t last, int32_t n, std::string& message);
// Replaces the working draws by the series while the window shows, then puts the working
// draws (with any transform in force) and the cursor back.
void showhistory(tpublic& pub, tzbpxzview& view, const tpredicthistory& h);

inline constexpr char mldz_colmessage[] =
    "只能针对方案状态列或者命中个数列的数据进行分析！请先将鼠标移到这些列上再进行此项操作。";
inline constexpr char tolerance_question[] = "是否进行容错?";
inline constexpr char tolerance_caption[] = "容错选择";
inline constexpr char tjz_done[] =
    "该条件组已经设好，可在超强组号的自定义指标条件列表中查看。如果点击超强组号中的过滤按钮即可得到组号结果。";
