#pragma once
// Parameterised indicator keys (c_cz_3, c_ylz_0_1_3 ...): a family prefix and one to three
// decimal parameters that select a variant of the indicator, and the five fixed keys that
// need the previous draw or an average. Every evaluator reads the draw under the cursor
// of workdm and earlier records directly, so the cursor never moves; the mode flag is
// ignored (draw mode is the only one).
#include "u_zbfunc.h"

#include <array>
#include <span>
#include <string_view>

// Numbers index the per-number work tables 0..49; the pair tables hold differences
// 0..49 and sums 0..98. An index past one of them is a range error.
constexpr int32_t czb_maxnumber = 49;
constexpr int32_t czb_maxsum = 98;

// A key parameter as a decimal int32 with an optional sign; anything else, the empty text
// included, is a conversion error.
int32_t czbparam(std::string_view text);
// "a_b_c": the text up to the first "_", up to the next one, and the rest, each converted.
// A missing "_" leaves an empty parameter: a conversion error.
std::array<int32_t, 3> czbparams3(std::string_view text);

// The simple families. s = 0 counts the current main numbers that qualify, s != 0 sums
// them. Parameters outside their ranges and values above 255 are range errors.
int32_t calc_c_cz(tpublic& s, int32_t n);          // pairs i < j with |a_j - a_i| = n, n 0..49
int32_t calc_c_hz(tpublic& s, int32_t n);          // pairs i < j with a_i + a_j = n, n 0..98
int32_t calc_c_xw_cz(tpublic& s, int32_t n);       // (previous i, current j) with |c_j - p_i| = n
int32_t calc_c_xw_hz(tpublic& s, int32_t n);       // (previous i, current j) with c_j + p_i = n
int32_t calc_c_ylz(tpublic& s, int32_t sum, int32_t lo, int32_t hi);     // miss in lo..hi
int32_t calc_c_gqch(tpublic& s, int32_t sum, int32_t lo, int32_t hi);    // seen lo..hi draws between
int32_t calc_c_twyc(tpublic& s, int32_t sum, int32_t kind, int32_t gap); // class as gap + 1 back
int32_t calc_c_fq(tpublic& s, int32_t sum, int32_t k, int32_t z);        // in zone z of k over 1..zmax
int32_t calc_c_ys(tpublic& s, int32_t sum, int32_t d, int32_t r);        // n mod d = r
int32_t calc_c_lwr(tpublic& s, int32_t w, int32_t lo, int32_t hi);      // seen lo..hi times in w draws
int32_t calc_c_same(tpublic& s, int32_t x, int32_t w, int32_t m);       // earlier draws sharing >= m

// The simple families as the key dispatch calls them, with the parameter text of the key.
int32_t czb_cz(tpublic& s, bool mode, std::string_view params);
int32_t czb_hz(tpublic& s, bool mode, std::string_view params);
int32_t czb_xw_cz(tpublic& s, bool mode, std::string_view params);
int32_t czb_xw_hz(tpublic& s, bool mode, std::string_view params);
int32_t czb_ylz(tpublic& s, bool mode, std::string_view params);
int32_t czb_gqch(tpublic& s, bool mode, std::string_view params);
int32_t czb_twyc(tpublic& s, bool mode, std::string_view params);
int32_t czb_fq(tpublic& s, bool mode, std::string_view params);
int32_t czb_ys(tpublic& s, bool mode, std::string_view params);
int32_t czb_lwr(tpublic& s, bool mode, std::string_view params);
int32_t czb_same(tpublic& s, bool mode, std::string_view params);

// Fixed keys. Averages round half up; with no numbers to average: division by zero.
int32_t calc_z_aver(tpublic& s, bool mode);
int32_t calc_f_aver(tpublic& s, bool mode);
// Largest over the current numbers of the smallest distance to the previous draw's
// numbers (to the other positions for z_sd); distances start at 255; 0 at the first draw.
int32_t calc_z_pd(tpublic& s, bool mode);
int32_t calc_z_sd(tpublic& s, bool mode);
int32_t calc_f_pd(tpublic& s, bool mode);

// z_aver, z_pd, z_sd (F and E) and f_aver, f_pd (E only).
extern const std::span<const tzbfuncentry> zbtable_param;
