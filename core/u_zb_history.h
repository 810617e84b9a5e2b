#pragma once
// Indicators of the current working draw that look at earlier draws: comparisons with the
// previous draw, cold/warm/hot counts over a window, and the global omissions of numbers,
// tails and special numbers. They read earlier records of workdm directly, so the cursor
// never leaves the draw it is on, and ignore the mode flag.
#include "u_zbfunc.h"

#include <span>

// Comparison with the previous draw; at the first draw the draw is compared with itself,
// except z_cmgs, which is 0 there.
int32_t z_cmgs(tpublic& s, bool mode);    // numbers repeated from the previous draw
int32_t z_nmzs(tpublic& s, bool mode);    // numbers with a neighbour (±1) in the previous draw
int32_t z_twycgs(tpublic& s, bool mode);  // same number at the same position
int32_t z_szycgs(tpublic& s, bool mode);  // numbers whose tail the previous draw has
int32_t z_xlgs(tpublic& s, bool mode);    // z_zxlgs + z_yxlgs
int32_t z_zxlgs(tpublic& s, bool mode);   // tails t present now with t + 1 present before
int32_t z_yxlgs(tpublic& s, bool mode);   // tails t present now with t - 1 present before

// Cold/warm/hot numbers of the current draw over the lwr_qs draws before it.
int32_t z_lwr_lmgs(tpublic& s, bool mode);
int32_t z_lwr_wmgs(tpublic& s, bool mode);
int32_t z_lwr_rmgs(tpublic& s, bool mode);
// The same by tail over the lwr_ws_qs draws before it: _0 counts the draws holding a
// tail, _1 the numbers with it.
int32_t z_whlwr_lmgs_0(tpublic& s, bool mode);
int32_t z_whlwr_wmgs_0(tpublic& s, bool mode);
int32_t z_whlwr_rmgs_0(tpublic& s, bool mode);
int32_t z_whlwr_lmgs_1(tpublic& s, bool mode);
int32_t z_whlwr_wmgs_1(tpublic& s, bool mode);
int32_t z_whlwr_rmgs_1(tpublic& s, bool mode);

// Global omissions: earlier draws passed over back to the latest one that holds the number
// at position K anywhere (the number of earlier draws when none does).
int32_t z_num1yl_toall(tpublic& s, bool mode);
int32_t z_num2yl_toall(tpublic& s, bool mode);
int32_t z_num3yl_toall(tpublic& s, bool mode);
int32_t z_num4yl_toall(tpublic& s, bool mode);
int32_t z_num5yl_toall(tpublic& s, bool mode);
int32_t z_num6yl_toall(tpublic& s, bool mode);
int32_t z_num7yl_toall(tpublic& s, bool mode);
// ... one that holds a main number with the tail of position K.
int32_t z_num1wsyl_toall(tpublic& s, bool mode);
int32_t z_num2wsyl_toall(tpublic& s, bool mode);
int32_t z_num3wsyl_toall(tpublic& s, bool mode);
int32_t z_num4wsyl_toall(tpublic& s, bool mode);
int32_t z_num5wsyl_toall(tpublic& s, bool mode);
int32_t z_num6wsyl_toall(tpublic& s, bool mode);
int32_t z_num7wsyl_toall(tpublic& s, bool mode);
// ... one that holds special number 1 (2) among its specials.
int32_t f_num1yl_toall(tpublic& s, bool mode);
int32_t f_num2yl_toall(tpublic& s, bool mode);
// Sum of the global omissions of every main number of the draw.
int32_t z_ylhz(tpublic& s, bool mode);

// Every key above with its F/E flags.
extern const std::span<const tzbfuncentry> zbtable_history;
