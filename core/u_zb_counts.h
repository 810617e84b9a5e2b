#pragma once
// Indicators that count the main numbers of the current working draw by class, compare
// neighbouring positions, or measure the gaps inside the draw. They read the record under
// the cursor of workdm, never move it, and ignore the mode flag.
#include "u_zbfunc.h"

#include <span>

// Counts by class.
int32_t z_jsgs(tpublic& s, bool mode);  // odd numbers
int32_t z_zsgs(tpublic& s, bool mode);  // primes (1 included)
int32_t z_dsgs(tpublic& s, bool mode);  // numbers above (zmax - zmin + 1) div 2
int32_t z_gwgs(tpublic& s, bool mode);  // tail >= 5
int32_t z_ymgs(tpublic& s, bool mode);  // getyy = 0
int32_t z_wzgs(tpublic& s, bool mode);  // different tails
int32_t z_c3y0(tpublic& s, bool mode);  // z_c<d>y<r>: numbers with n mod d = r
int32_t z_c3y1(tpublic& s, bool mode);
int32_t z_c3y2(tpublic& s, bool mode);
int32_t z_c4y0(tpublic& s, bool mode);
int32_t z_c4y1(tpublic& s, bool mode);
int32_t z_c4y2(tpublic& s, bool mode);
int32_t z_c4y3(tpublic& s, bool mode);
int32_t z_c5y0(tpublic& s, bool mode);
int32_t z_c5y1(tpublic& s, bool mode);
int32_t z_c5y2(tpublic& s, bool mode);
int32_t z_c5y3(tpublic& s, bool mode);
int32_t z_c5y4(tpublic& s, bool mode);
int32_t z_3fq_1qgs(tpublic& s, bool mode);  // numbers in zone 1, 2, 3 of three zones
int32_t z_3fq_2qgs(tpublic& s, bool mode);
int32_t z_3fq_3qgs(tpublic& s, bool mode);

// Adjacent positions (i - 1, i) in stored order.
int32_t z_lmzs(tpublic& s, bool mode);  // upward steps of exactly one
int32_t z_jhlx(tpublic& s, bool mode);  // both odd
int32_t z_ohlx(tpublic& s, bool mode);  // both even
int32_t z_zhlx(tpublic& s, bool mode);  // both prime
int32_t z_hhlx(tpublic& s, bool mode);  // both not prime
int32_t z_dds(tpublic& s, bool mode);   // the two numbers differ

// Gaps |n[i] - n[i - 1]| and spreads.
int32_t z_zdjj(tpublic& s, bool mode);   // largest gap, at least 1
int32_t z_zxjj(tpublic& s, bool mode);   // smallest gap, 999 without gaps
int32_t z_jjgs(tpublic& s, bool mode);   // different gap values, at least 1
int32_t z_dxmj(tpublic& s, bool mode);   // max of n[1] + 9 - n[M] and the gaps
int32_t z_zxmj(tpublic& s, bool mode);   // the same on the sorted numbers
int32_t z_maxlh(tpublic& s, bool mode);  // longest run of +1 steps, at least 1
int32_t z_ac(tpublic& s, bool mode);     // AC value: different differences - (M - 1)

// Every key above with its F/E flags.
extern const std::span<const tzbfuncentry> zbtable_counts;
