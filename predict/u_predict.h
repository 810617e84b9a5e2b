#pragma once
// The prediction collection page (预测集锦) without its widgets: the four magic formulas,
// the three back-tests from a start issue to the forecast row (magic kill/fix schemes,
// break groups, number groups) as grids of texts with their footers, the conditions a
// run's forecast becomes, and the error histories the analysis window shows.
#include "u_mlszh.h"
#include "u_tdshfx.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct tpublic;
class tzbpxzview;

// The scheme file of the current kind and play way. The main window implements it; until
// then the schemes live in memory only.
class tmlszhfiles {
public:
    virtual ~tmlszhfiles() = default;
    virtual bool loadmlszhfa(const std::string& path) = 0;
    virtual bool clonemlszhfa(const std::string& path) = 0;
};
// save/predict_xml_file_<zcount><fcount>.xml of the current play way.
std::string predictxmlfile(const tpublic& pub);

// ---- the magic formulas

constexpr char usinggs_file[] = "save/usinggs.mug";
inline constexpr const char* magic_names[4] = {"妙算", "巧算", "智算", "慧算"};
// Reads save/usinggs.mug into magicgs, writing it with four "z_hz" lines when missing; lines
// a short file lacks read as "z_hz". A file that cannot be read is reported and kept.
void loadmagicgs(tpublic& pub);

// ---- texts of schemes and items

// The item check list line of item n (from 1): "2：妙算杀全码".
std::string mlszhitemtext(const tmlszh_fa_data& item, int32_t n);
// The editor's list line of an item.
std::string mlszhsetline(const tmlszh_fa_data& item);

// ---- the runs

// Where a run starts: the issue of the start combo.
struct tpredictstart {
    int32_t startqh = 0;
};

// Grid layout shared by the three tabs: row 0 headers, rows 1..C the draws, C + 1 the
// forecast row, C + 2..C + 4 the footers (正确率, 最大连对, 最大连错). A column width whose
// sample is empty and whose extra is positive is that many pixels (the dividers).
int32_t griddrawrows(const tfxgrid& g); // C of a built grid (0 when it has no body)

// 魔力定杀组合 of the enabled items of fa. A failing item stops the run with its message in
// g.message (filled stays false); the forecast record goes and the cursor returns in any case.
tfxgrid mlszhrun(tpublic& pub, const tmlszh_fa& fa, int32_t startqh, bool showzbz);
// 魔力断组 of the schemes first, first + 1, ... (|last - first| + 1 of them).
tfxgrid dzrun(tpublic& pub, int32_t startqh, int32_t first, int32_t last);
// 魔力胆组 with groups of n numbers.
tfxgrid mldzrun(tpublic& pub, int32_t startqh, int32_t first, int32_t last, int32_t n);
// Schemes a range of scheme numbers gives.
int32_t schemecount(int32_t first, int32_t last);

// Column layouts: the method columns of scheme / item i (from 0).
constexpr int32_t mlszh_step = 3, dz_step = 5, mldz_step = 4;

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

// The enabled items of a scheme, in order (the run's items).
std::vector<const tmlszh_fa_data*> runitems(const tmlszh_fa& fa);

// 当前魔力定杀形成条件: the enabled item whose columns hold col, its row with the line's
// " 取值: " form (tolerance adds " 容错"); none for a column outside the items. header is
// the item's value-column header.
struct tsinglecond {
    tpredictcond cond;
    std::string header;
};
std::optional<tsinglecond> mlszhcond(const tfxgrid& g, const tmlszh_fa& fa, int32_t col, bool tolerance);
// 当前方案形成条件 of the break groups: the three group cells of the scheme holding col.
std::optional<std::vector<std::string>> dzgroups(const tfxgrid& g, int32_t col, int32_t first, int32_t last);
// The break-group condition of 分位不定位复式条件: 滤除 accepts 1, 保留 0.
tpredictcond fwfscond(const std::vector<std::string>& groups, bool remove, bool tolerance);
// 当前方案形成条件 of the number groups: formula and name for the picker.
std::optional<tpredictcond> mldzcond(const tfxgrid& g, int32_t col, int32_t first, int32_t last, int32_t n);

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
std::optional<tpredicthistory> mldzcolumn(const tpublic& pub, const tfxgrid& g, int32_t col, int32_t first,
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
