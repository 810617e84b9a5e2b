#pragma once
// Indicators that are values or sums of the current working draw: numbers by position,
// special numbers, sums over number classes, pair sums and differences, and composed
// values such as the draw read as a decimal number. They read the record under the
// cursor of workdm, never move it, and ignore the mode flag.
#include "u_zbfunc.h"

#include <span>

// Sums of the main numbers. Small/big split at the last number of the first of two
// zones (B); three zones at T1 < T2.
int32_t z_hz(tpublic& s, bool mode);        // all
int32_t z_hw(tpublic& s, bool mode);        // z_hz mod 10
int32_t z_wh(tpublic& s, bool mode);        // tails
int32_t z_jshe(tpublic& s, bool mode);      // odd
int32_t z_oshe(tpublic& s, bool mode);      // even
int32_t z_zshe(tpublic& s, bool mode);      // prime (1 included)
int32_t z_hshe(tpublic& s, bool mode);      // not prime
int32_t z_dxqdshe(tpublic& s, bool mode);   // n > B
int32_t z_dxqxshe(tpublic& s, bool mode);   // n <= B
int32_t z_dzxqxshe(tpublic& s, bool mode);  // n <= T1
int32_t z_dzxqzshe(tpublic& s, bool mode);  // T1 < n <= T2
int32_t z_dzxqdshe(tpublic& s, bool mode);  // n > T2
int32_t z_c3yshe(tpublic& s, bool mode);    // remainders mod 3, 4, 5
int32_t z_c4yshe(tpublic& s, bool mode);
int32_t z_c5yshe(tpublic& s, bool mode);
int32_t z_0lhe(tpublic& s, bool mode);      // n mod 3 = 0, 1, 2
int32_t z_1lhe(tpublic& s, bool mode);
int32_t z_2lhe(tpublic& s, bool mode);
int32_t z_gwhe(tpublic& s, bool mode);      // tails >= 5 (the tails, not the numbers)
int32_t z_xjhe(tpublic& s, bool mode);      // small / big crossed with odd, even, prime, not prime
int32_t z_djhe(tpublic& s, bool mode);
int32_t z_xohe(tpublic& s, bool mode);
int32_t z_dohe(tpublic& s, bool mode);
int32_t z_xzhe(tpublic& s, bool mode);
int32_t z_dzhe(tpublic& s, bool mode);
int32_t z_xhhe(tpublic& s, bool mode);
int32_t z_dhhe(tpublic& s, bool mode);

// Special numbers: fields zcount + 1, zcount + 2, their sum over fcount, s[2] - s[1].
int32_t f_num1(tpublic& s, bool mode);
int32_t f_num2(tpublic& s, bool mode);
int32_t f_hz(tpublic& s, bool mode);
int32_t f_cz(tpublic& s, bool mode);

// Extremes and composed values.
int32_t z_zds(tpublic& s, bool mode);   // largest, novalue when there are no numbers
int32_t z_zxs(tpublic& s, bool mode);   // smallest, -novalue when there are none
int32_t z_kd(tpublic& s, bool mode);    // z_zds - z_zxs
int32_t z_zjs(tpublic& s, bool mode);   // nearest the average, the earlier on a tie
int32_t z_dxhm(tpublic& s, bool mode);  // the draw read as a decimal number
int32_t z_zxhm(tpublic& s, bool mode);  // smallest, (middle,) largest as digits
int32_t z_c3ys(tpublic& s, bool mode);  // the tails read as a decimal number, mod 3 .. 9
int32_t z_c4ys(tpublic& s, bool mode);
int32_t z_c6ys(tpublic& s, bool mode);
int32_t z_c7ys(tpublic& s, bool mode);
int32_t z_c8ys(tpublic& s, bool mode);
int32_t z_c9ys(tpublic& s, bool mode);
int32_t z_js(tpublic& s, bool mode);    // product
int32_t z_wjh(tpublic& s, bool mode);   // sum of position x number
int32_t z_fwjh(tpublic& s, bool mode);  // the same with positions counted from the end
int32_t z_jwh(tpublic& s, bool mode);   // sum over position pairs of the product's tail

// Every key above, with z_num1..z_num10, z_num1_w..z_num7_w, test, zqs, jgf and the
// pair keys xh<A><B>, xc<A><B> (7 >= A > B >= 1), with its F/E flags.
extern const std::span<const tzbfuncentry> zbtable_values;
