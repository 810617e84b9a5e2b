#pragma once
// The prediction collection page (预测集锦) without its widgets: the four magic formulas,
// the texts of schemes and items, and the three back-tests from a start issue to the
// forecast row (magic kill/fix schemes, break groups, number groups) as grids of texts
// with their footers.
#include "u_mlszh.h"
#include "u_tdshfx.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct tpublic;

// The scheme file of the current kind and play way. The main window implements it; until
// then the schemes live in memory only.
class tmlszhfiles {
public:
    virtual ~tmlszhfiles() = default;
    [[nodiscard]] virtual bool loadmlszhfa(const std::string& path) = 0;
    [[nodiscard]] virtual bool clonemlszhfa(const std::string& path) = 0;
};
// save/predict_xml_file_<zcount><fcount>.xml of the current play way.
std::string predictxmlfile(const tpublic& pub);

// ---- the magic formulas

constexpr char usinggs_file[] = "save/usinggs.mug";
// Four formulas of a few hundred characters; a larger file is damage and is not read.
constexpr std::size_t usinggs_maxbytes = std::size_t{4} << 20;
inline constexpr const char* magic_names[4] = {"妙算", "巧算", "智算", "慧算"};
// Reads save/usinggs.mug into magicgs, writing it with four "z_hz" lines when missing; lines
// a short file lacks read as "z_hz". A file that cannot be read (no regular file, or over
// usinggs_maxbytes) is reported with its cause and kept; the formulas are then "z_hz".
void loadmagicgs(tpublic& pub);

// ---- texts of schemes and items

// The item check list line of item n (from 1): "2：妙算杀全码".
std::string mlszhitemtext(const tmlszh_fa_data& item, int32_t n);
// The editor's list line of an item.
std::string mlszhsetline(const tmlszh_fa_data& item);

// ---- the runs

// Grid layout shared by the three tabs: row 0 headers, rows 1..C the draws, C + 1 the
// forecast row, C + 2..C + 4 the footers (正确率, 最大连对, 最大连错). A column width whose
// sample is empty and whose extra is positive is that many pixels (the dividers).
int32_t griddrawrows(const tfxgrid& g); // C of a built grid (0 when it has no body)
// The session's end stops each run at the row it finds it on: an empty grid, no message.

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

// The enabled items of a scheme, in order (the run's items).
std::vector<const tmlszh_fa_data*> runitems(const tmlszh_fa& fa);
// The break-group condition of three groups: every character followed by ",", the groups
// parted by "jgf,": fw_ljfs(0,3,7,jgf,1,4,6,jgf,2,5,8,9).
std::string fwljfscode(const std::vector<std::string>& groups);
