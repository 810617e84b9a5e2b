#pragma once
// The distribution chart of the 分布图 tab without its window: the recent working draws as
// a number grid with a tile on every drawn number, either marking the patterns that
// numbers form with their neighbours (关联分布) or colouring every number by its cold,
// warm or hot class before each draw (冷温热分布); a pick row below the last draw.
#include "u_public.h"
#include "u_s_grid.h"
#include "u_vergrid.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int fbd_gridcols = 52, fbd_gridrows = 40;
constexpr int fbd_fixedrows = 2;
constexpr int fbd_windowrows = 45; // presence rows 1..44 (0 unused)
constexpr int fbd_windownums = 50; // numbers 0..49

// Items of the pattern box, and the pattern each marks (0: the two run items and 取消标识).
inline constexpr std::array<const char*, 13> fbd_items = {
    "标识二个以上连号,重号,斜连号", "标识三个以上连号,重号,斜连号", "左斜连号", "右斜连号", "斜连号", "连号", "重号",
    "左上三角", "右上三角", "左下三角", "右下三角", "三角", "取消标识"};
inline constexpr std::array<int, 13> fbd_itempattern = {0, 0, 3, 4, 5, 1, 2, 6, 7, 8, 9, 10, 0};
constexpr int fbd_item_runs2 = 0, fbd_item_runs3 = 1, fbd_item_none = 12;

// Run mark codes: pairs 1 consecutive, 2 repeat, 3 diagonal; runs of three or more 4, 5, 6.
using tfbdwindow = std::array<std::array<uint8_t, fbd_windownums>, fbd_windowrows>;

// Run marks of rows 1..44 over zmin..zmax (every cell of those rows written); a cell in
// several stretches keeps the highest of 6, 5, 4, 1, 2, 3.
void mark_fbd_runs(const tfbdwindow& presence, tfbdwindow& marks, int32_t zmin, int32_t zmax);
// Writes pattern 1..10 into the cells that form it; other cells are left as they are.
void mark_fbd_pattern(const tfbdwindow& presence, tfbdwindow& marks, int pattern, int32_t zmin, int32_t zmax);
// The tile a drawn or picked number gets under the pattern item: 0, 1 or 2.
uint8_t fbd_tileindex(int item, uint8_t runmark, uint8_t patternmark);

// The chart's state kept between repaints.
struct tfbd {
    t_s_grid grid_fbd{fbd_gridcols, fbd_gridrows};
    bool lwr = false;   // 冷温热分布 chosen, else 关联分布
    int markitem = 0;   // item of the pattern box
    int32_t pickrow = -1; // grid row of the pick row after the last repaint; -1 none
};

// Whether the kind fits the chart: numbers 0..49, at most 50 of them.
[[nodiscard]] bool fbd_fits(const tpublic& pub);

// Rebuilds the grid for a picture of width x height (Tf_fxd.refresh_fbd without painting);
// the workdm cursor is left on the first draw shown.
void refresh_fbd(tpublic& pub, tfbd& f, uint8_t hm_showstyle, int32_t width, int32_t height,
                 const ttextwidth& textwidth);

// The number of a number column; its column.
inline int32_t fbd_number(const tpublic& pub, int32_t col) { return col - 2 + pub.zmin; }
inline int32_t fbd_column(const tpublic& pub, int32_t number) { return number + 2 - pub.zmin; }

// Toggles the pick of number column col in the pick row and keeps the row in the spare
// row; any number column, 0 of a digit kind too. False off the pick row's number columns.
[[nodiscard]] bool fbd_togglepick(const tpublic& pub, tfbd& f, int32_t col);
// The picked numbers, ascending.
std::vector<int32_t> fbd_picks(const tpublic& pub, const tfbd& f);
void fbd_clearpicks(const tpublic& pub, tfbd& f);

// 冷热设置: three texts, 期数 and thresholds 0..255, stored in that order up to a faulty box,
// which ends it with its message (the conversion error, or "请输入0到255之间的整数" for a number
// out of range); the values stored before it stay in force.
[[nodiscard]] bool fbd_lwrset(tpublic& pub, std::string_view qs, std::string_view cold, std::string_view hot);
// The values also go to the settings key software/115zezidede (qs, coldcs, hotcs). False,
// after a message naming the settings file and the cause, when it could not be written.
[[nodiscard]] bool fbd_savelwrkey(const tpublic& pub);
