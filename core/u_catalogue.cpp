#include "u_catalogue.h"

#include "u_public.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

using cr = tcaptionrule;
using mr = tmaxrule;
using fam = tsyszbfamily;

// In the order the indicator tools list them.
constexpr std::array<tsyszbentry, syszbcount> catalogue{{
    {"xh21", "线和2_1", cr::fixed, mr::fixed, 3, 65, fam::pairs, 2, 0},
    {"xh32", "线和3_2", cr::fixed, mr::fixed, 3, 65, fam::pairs, 3, 0},
    {"xh43", "线和4_3", cr::fixed, mr::fixed, 3, 65, fam::pairs, 4, 0},
    {"xh54", "线和5_4", cr::fixed, mr::fixed, 3, 65, fam::pairs, 5, 0},
    {"xh65", "线和6_5", cr::fixed, mr::fixed, 3, 65, fam::pairs, 6, 0},
    {"xh76", "线和7_6", cr::fixed, mr::none, 0, 0, fam::pairs, 7, 0},
    {"xh31", "线和3_1", cr::fixed, mr::fixed, 3, 65, fam::pairs, 3, 0},
    {"xh42", "线和4_2", cr::fixed, mr::fixed, 3, 65, fam::pairs, 4, 0},
    {"xh53", "线和5_3", cr::fixed, mr::fixed, 3, 65, fam::pairs, 5, 0},
    {"xh64", "线和6_4", cr::fixed, mr::fixed, 3, 65, fam::pairs, 6, 0},
    {"xh75", "线和7_5", cr::fixed, mr::none, 0, 0, fam::pairs, 7, 0},
    {"xh41", "线和4_1", cr::fixed, mr::fixed, 3, 65, fam::pairs, 4, 0},
    {"xh52", "线和5_2", cr::fixed, mr::fixed, 3, 65, fam::pairs, 5, 0},
    {"xh63", "线和6_3", cr::fixed, mr::fixed, 3, 65, fam::pairs, 6, 0},
    {"xh74", "线和7_4", cr::fixed, mr::none, 0, 0, fam::pairs, 7, 0},
    {"xh51", "线和5_1", cr::fixed, mr::fixed, 3, 65, fam::pairs, 5, 0},
    {"xh62", "线和6_2", cr::fixed, mr::fixed, 3, 65, fam::pairs, 6, 0},
    {"xh61", "线和6_1", cr::fixed, mr::fixed, 3, 65, fam::pairs, 6, 0},
    {"xh73", "线和7_3", cr::fixed, mr::none, 0, 0, fam::pairs, 7, 0},
    {"xh72", "线和7_2", cr::fixed, mr::none, 0, 0, fam::pairs, 7, 0},
    {"xh71", "线和7_1", cr::fixed, mr::none, 0, 0, fam::pairs, 7, 0},
    {"xc21", "线差2_1", cr::fixed, mr::fixed, 1, 32, fam::pairs, 2, 0},
    {"xc32", "线差3_2", cr::fixed, mr::fixed, 1, 32, fam::pairs, 3, 0},
    {"xc43", "线差4_3", cr::fixed, mr::fixed, 1, 32, fam::pairs, 4, 0},
    {"xc54", "线差5_4", cr::fixed, mr::fixed, 1, 32, fam::pairs, 5, 0},
    {"xc65", "线差6_5", cr::fixed, mr::fixed, 1, 32, fam::pairs, 6, 0},
    {"xc76", "线差7_6", cr::fixed, mr::none, 0, 0, fam::pairs, 7, 0},
    {"xc31", "线差3_1", cr::fixed, mr::fixed, 1, 32, fam::pairs, 3, 0},
    {"xc42", "线差4_2", cr::fixed, mr::fixed, 1, 32, fam::pairs, 4, 0},
    {"xc53", "线差5_3", cr::fixed, mr::fixed, 1, 32, fam::pairs, 5, 0},
    {"xc64", "线差6_4", cr::fixed, mr::fixed, 1, 32, fam::pairs, 6, 0},
    {"xc75", "线差7_5", cr::fixed, mr::none, 0, 0, fam::pairs, 7, 0},
    {"xc41", "线差4_1", cr::fixed, mr::fixed, 1, 32, fam::pairs, 4, 0},
    {"xc52", "线差5_2", cr::fixed, mr::fixed, 1, 32, fam::pairs, 5, 0},
    {"xc63", "线差6_3", cr::fixed, mr::fixed, 1, 32, fam::pairs, 6, 0},
    {"xc74", "线差7_4", cr::fixed, mr::none, 0, 0, fam::pairs, 7, 0},
    {"xc51", "线差5_1", cr::fixed, mr::fixed, 1, 32, fam::pairs, 5, 0},
    {"xc62", "线差6_2", cr::fixed, mr::fixed, 1, 32, fam::pairs, 6, 0},
    {"xc61", "线差6_1", cr::fixed, mr::fixed, 1, 32, fam::pairs, 6, 0},
    {"xc73", "线差7_3", cr::fixed, mr::none, 0, 0, fam::pairs, 7, 0},
    {"xc72", "线差7_2", cr::fixed, mr::none, 0, 0, fam::pairs, 7, 0},
    {"xc71", "线差7_1", cr::fixed, mr::none, 0, 0, fam::pairs, 7, 0},
    {"f_hz", "副区和值", cr::fixed, mr::fixed, 3, 23, fam::specials, 1, 1},
    {"f_cz", "副区差值", cr::fixed, mr::fixed, 1, 11, fam::specials, 1, 2},
    {"xh21zf", "线和2_1振幅", cr::fixed, mr::fixed, 0, 65, fam::pairs, 2, 0},
    {"xh32zf", "线和3_2振幅", cr::fixed, mr::fixed, 0, 65, fam::pairs, 3, 0},
    {"xh43zf", "线和4_3振幅", cr::fixed, mr::fixed, 0, 65, fam::pairs, 4, 0},
    {"xh54zf", "线和5_4振幅", cr::fixed, mr::fixed, 0, 65, fam::pairs, 5, 0},
    {"xh65zf", "线和6_5振幅", cr::fixed, mr::fixed, 0, 65, fam::pairs, 6, 0},
    {"xh31zf", "线和3_1振幅", cr::fixed, mr::fixed, 0, 65, fam::pairs, 3, 0},
    {"xh42zf", "线和4_2振幅", cr::fixed, mr::fixed, 0, 65, fam::pairs, 4, 0},
    {"xh53zf", "线和5_3振幅", cr::fixed, mr::fixed, 0, 65, fam::pairs, 5, 0},
    {"xh64zf", "线和6_4振幅", cr::fixed, mr::fixed, 0, 65, fam::pairs, 6, 0},
    {"xh41zf", "线和4_1振幅", cr::fixed, mr::fixed, 0, 65, fam::pairs, 4, 0},
    {"xh52zf", "线和5_2振幅", cr::fixed, mr::fixed, 0, 65, fam::pairs, 5, 0},
    {"xh63zf", "线和6_3振幅", cr::fixed, mr::fixed, 0, 65, fam::pairs, 6, 0},
    {"xh51zf", "线和5_1振幅", cr::fixed, mr::fixed, 0, 65, fam::pairs, 5, 0},
    {"xh62zf", "线和6_2振幅", cr::fixed, mr::fixed, 0, 65, fam::pairs, 6, 0},
    {"xh61zf", "线和6_1(极和)振幅", cr::fixed, mr::fixed, 0, 65, fam::pairs, 6, 0},
    {"xc21zf", "线差2_1振幅", cr::fixed, mr::fixed, 0, 32, fam::pairs, 2, 0},
    {"xc32zf", "线差3_2振幅", cr::fixed, mr::fixed, 0, 32, fam::pairs, 3, 0},
    {"xc43zf", "线差4_3振幅", cr::fixed, mr::fixed, 0, 32, fam::pairs, 4, 0},
    {"xc54zf", "线差5_4振幅", cr::fixed, mr::fixed, 0, 32, fam::pairs, 5, 0},
    {"xc65zf", "线差6_5振幅", cr::fixed, mr::fixed, 0, 32, fam::pairs, 6, 0},
    {"xc31zf", "线差3_1振幅", cr::fixed, mr::fixed, 0, 32, fam::pairs, 3, 0},
    {"xc42zf", "线差4_2振幅", cr::fixed, mr::fixed, 0, 32, fam::pairs, 4, 0},
    {"xc53zf", "线差5_3振幅", cr::fixed, mr::fixed, 0, 32, fam::pairs, 5, 0},
    {"xc64zf", "线差6_4振幅", cr::fixed, mr::fixed, 0, 32, fam::pairs, 6, 0},
    {"xc41zf", "线差4_1振幅", cr::fixed, mr::fixed, 0, 32, fam::pairs, 4, 0},
    {"xc52zf", "线差5_2振幅", cr::fixed, mr::fixed, 0, 32, fam::pairs, 5, 0},
    {"xc63zf", "线差6_3振幅", cr::fixed, mr::fixed, 0, 32, fam::pairs, 6, 0},
    {"xc51zf", "线差5_1振幅", cr::fixed, mr::fixed, 0, 32, fam::pairs, 5, 0},
    {"xc62zf", "线差6_2振幅", cr::fixed, mr::fixed, 0, 32, fam::pairs, 6, 0},
    {"xc61zf", "线差6_1(极差)振幅", cr::fixed, mr::fixed, 0, 32, fam::pairs, 6, 0},
    {"f_hzzf", "副区和值振幅", cr::fixed, mr::fixed, 0, 23, fam::specials, 1, 1},
    {"f_czzf", "副区差值振幅", cr::fixed, mr::fixed, 0, 11, fam::specials, 1, 2},
    {"z_hz", "主区和值", cr::fixed, mr::fixed, 30, 180, fam::sums, 1, 0},
    {"z_hw", "主区和尾", cr::fixed, mr::fixed, 0, 9, fam::sums, 1, 0},
    {"z_wh", "主区尾和", cr::fixed, mr::fixed, 5, 60, fam::sums, 1, 0},
    {"z_jshe", "主区奇数和", cr::fixed, mr::fixed, 0, 150, fam::sums, 1, 0},
    {"z_oshe", "主区偶数和", cr::fixed, mr::fixed, 0, 140, fam::sums, 1, 0},
    {"z_zshe", "主区质数和", cr::fixed, mr::fixed, 0, 150, fam::sums, 1, 0},
    {"z_hshe", "主区合数和", cr::fixed, mr::fixed, 0, 160, fam::sums, 1, 0},
    {"z_dxqdshe", "主区大小区大数和", cr::fixed, mr::fixed, 0, 150, fam::sums, 1, 0},
    {"z_dxqxshe", "主区大小区小数和", cr::fixed, mr::fixed, 0, 80, fam::sums, 1, 0},
    {"z_dzxqdshe", "主区大中小区大数和", cr::fixed, mr::fixed, 0, 150, fam::sums, 1, 0},
    {"z_dzxqzshe", "主区大中小区中数和", cr::fixed, mr::fixed, 0, 120, fam::sums, 1, 0},
    {"z_dzxqxshe", "主区大中小区小数和", cr::fixed, mr::fixed, 0, 80, fam::sums, 1, 0},
    {"z_c3yshe", "主区除三余数和", cr::fixed, mr::fixed, 0, 14, fam::sums, 1, 0},
    {"z_c4yshe", "主区除四余数和", cr::fixed, mr::fixed, 0, 21, fam::sums, 1, 0},
    {"z_c5yshe", "主区除五余数和", cr::fixed, mr::fixed, 0, 28, fam::sums, 1, 0},
    {"z_0lhe", "主区0路和", cr::fixed, mr::fixed, 0, 160, fam::sums, 1, 0},
    {"z_1lhe", "主区1路和", cr::fixed, mr::fixed, 0, 160, fam::sums, 1, 0},
    {"z_2lhe", "主区2路和", cr::fixed, mr::fixed, 0, 160, fam::sums, 1, 0},
    {"z_gwhe", "高尾和", cr::fixed, mr::fixed, 0, 50, fam::sums, 1, 0},
    {"z_xjhe", "小奇数和值", cr::fixed, mr::zmaxzcount, 0, 0, fam::sums, 1, 0},
    {"z_djhe", "大奇数和值", cr::fixed, mr::zmaxzcount, 0, 0, fam::sums, 1, 0},
    {"z_xohe", "小偶数和值", cr::fixed, mr::zmaxzcount, 0, 0, fam::sums, 1, 0},
    {"z_dohe", "大偶数和值", cr::fixed, mr::zmaxzcount, 0, 0, fam::sums, 1, 0},
    {"z_xzhe", "小质数和值", cr::fixed, mr::zmaxzcount, 0, 0, fam::sums, 1, 0},
    {"z_dzhe", "大质数和值", cr::fixed, mr::zmaxzcount, 0, 0, fam::sums, 1, 0},
    {"z_xhhe", "小合数和值", cr::fixed, mr::zmaxzcount, 0, 0, fam::sums, 1, 0},
    {"z_dhhe", "大合数和值", cr::fixed, mr::zmaxzcount, 0, 0, fam::sums, 1, 0},
    {"z_hzzf", "主区和值振幅", cr::fixed, mr::fixed, 0, 180, fam::sums, 1, 0},
    {"z_hwzf", "主区和尾振幅", cr::fixed, mr::fixed, 0, 9, fam::sums, 1, 0},
    {"z_gwgszf", "主区高尾个数振幅", cr::fixed, mr::fixed, 0, 6, fam::counts, 1, 0},
    {"z_whzf", "主区尾和振幅", cr::fixed, mr::fixed, 0, 60, fam::sums, 1, 0},
    {"z_jshezf", "主区奇数和振幅", cr::fixed, mr::fixed, 0, 150, fam::sums, 1, 0},
    {"z_oshezf", "主区偶数和振幅", cr::fixed, mr::fixed, 0, 140, fam::sums, 1, 0},
    {"z_zshezf", "主区质数和振幅", cr::fixed, mr::fixed, 0, 150, fam::sums, 1, 0},
    {"z_hshezf", "主区合数和振幅", cr::fixed, mr::fixed, 0, 160, fam::sums, 1, 0},
    {"z_dxqdshezf", "主区大小区大数和振幅", cr::fixed, mr::fixed, 0, 150, fam::sums, 1, 0},
    {"z_dxqxshezf", "主区大小区小数和振幅", cr::fixed, mr::fixed, 0, 80, fam::sums, 1, 0},
    {"z_dzxqdshezf", "主区大中小区大数和振幅", cr::fixed, mr::fixed, 0, 150, fam::sums, 1, 0},
    {"z_dzxqzshezf", "主区大中小区中数和振幅", cr::fixed, mr::fixed, 0, 120, fam::sums, 1, 0},
    {"z_dzxqxshezf", "主区大中小区小数和振幅", cr::fixed, mr::fixed, 0, 80, fam::sums, 1, 0},
    {"z_c3yshezf", "主区除三余数和振幅", cr::fixed, mr::fixed, 0, 14, fam::sums, 1, 0},
    {"z_c4yshezf", "主区除四余数和振幅", cr::fixed, mr::fixed, 0, 21, fam::sums, 1, 0},
    {"z_c5yshezf", "主区除五余数和振幅", cr::fixed, mr::fixed, 0, 28, fam::sums, 1, 0},
    {"z_0lhezf", "主区0路和振幅", cr::fixed, mr::fixed, 0, 160, fam::sums, 1, 0},
    {"z_1lhezf", "主区1路和振幅", cr::fixed, mr::fixed, 0, 160, fam::sums, 1, 0},
    {"z_2lhezf", "主区2路和振幅", cr::fixed, mr::fixed, 0, 160, fam::sums, 1, 0},
    {"z_num1", "红号一", cr::fixed, mr::zmax, 1, 0, fam::positions, 1, 0},
    {"z_num2", "红号二", cr::fixed, mr::zmax, 1, 0, fam::positions, 2, 0},
    {"z_num3", "红号三", cr::fixed, mr::zmax, 1, 0, fam::positions, 3, 0},
    {"z_num4", "红号四", cr::fixed, mr::zmax, 1, 0, fam::positions, 4, 0},
    {"z_num5", "红号五", cr::fixed, mr::zmax, 1, 0, fam::positions, 5, 0},
    {"z_num6", "红号六", cr::fixed, mr::zmax, 1, 0, fam::positions, 6, 0},
    {"z_num7", "红号七", cr::fixed, mr::zmax, 1, 0, fam::positions, 7, 0},
    {"z_num1_w", "红号一尾数", cr::fixed, mr::fixed, 0, 9, fam::positions, 1, 0},
    {"z_num2_w", "红号二尾数", cr::fixed, mr::fixed, 0, 9, fam::positions, 2, 0},
    {"z_num3_w", "红号三尾数", cr::fixed, mr::fixed, 0, 9, fam::positions, 3, 0},
    {"z_num4_w", "红号四尾数", cr::fixed, mr::fixed, 0, 9, fam::positions, 4, 0},
    {"z_num5_w", "红号五尾数", cr::fixed, mr::fixed, 0, 9, fam::positions, 5, 0},
    {"z_num6_w", "红号六尾数", cr::fixed, mr::fixed, 0, 9, fam::positions, 6, 0},
    {"z_num7_w", "红号七尾数", cr::fixed, mr::fixed, 0, 9, fam::positions, 7, 0},
    {"f_num1", "副号一", cr::speclabel, mr::fmax, 1, 0, fam::specials, 1, 1},
    {"f_num2", "副号二", cr::fixed, mr::fixed, 2, 12, fam::specials, 1, 2},
    {"z_pd", "主区偏度", cr::fixed, mr::fixed, 0, 24, fam::shapes, 1, 0},
    {"z_sd", "主区散度", cr::fixed, mr::fixed, 0, 25, fam::shapes, 1, 0},
    {"z_aver", "主区平均值", cr::fixed, mr::zmax, 3, -3, fam::shapes, 1, 0},
    {"z_dsgs", "主区大数个数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_jsgs", "主区奇数个数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_zsgs", "主区质数个数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_cmgs", "主区重码个数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_wzgs", "主区尾组个数", cr::fixed, mr::zcount, 2, 0, fam::counts, 2, 0},
    {"z_lmzs", "主区连码组数", cr::fixed, mr::zcount, 0, -1, fam::counts, 1, 0},
    {"z_nmzs", "主区邻码组数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_ac", "主区AC值", cr::fixed, mr::fixed, 0, 14, fam::counts, 1, 0},
    {"z_zdjj", "主区最大邻位间距", cr::fixed, mr::zmax, 1, -1, fam::counts, 2, 0},
    {"z_zxjj", "主区最小邻位间距", cr::fixed, mr::fixed, 1, 5, fam::counts, 2, 0},
    {"z_jjgs", "主区邻位间距个数", cr::fixed, mr::zcount, 1, -1, fam::counts, 2, 0},
    {"z_gwgs", "高尾个数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_jhlx", "奇号连续", cr::fixed, mr::zcount, 0, -1, fam::counts, 1, 0},
    {"z_ohlx", "偶号连续", cr::fixed, mr::zcount, 0, -1, fam::counts, 1, 0},
    {"z_zhlx", "质号连续", cr::fixed, mr::zcount, 0, -1, fam::counts, 1, 0},
    {"z_hhlx", "合号连续", cr::fixed, mr::zcount, 0, -1, fam::counts, 1, 0},
    {"z_maxlh", "最大升序连号", cr::fixed, mr::zcount, 1, 0, fam::counts, 1, 0},
    {"z_c3y0", "除3余0个数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_c3y1", "除3余1个数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_c3y2", "除3余2个数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_c4y0", "除4余0个数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_c4y1", "除4余1个数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_c4y2", "除4余2个数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_c4y3", "除4余3个数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_c5y0", "除5余0个数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_c5y1", "除5余1个数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_c5y2", "除5余2个数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_c5y3", "除5余3个数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_c5y4", "除5余4个数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_3fq_1qgs", "三分区的一区个数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_3fq_2qgs", "三分区的二区个数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_3fq_3qgs", "三分区的三区个数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_lwr_lmgs", "冷码个数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_lwr_wmgs", "温码个数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_lwr_rmgs", "热码个数", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"f_aver", "副区平均值", cr::fixed, mr::fixed, 1, 12, fam::specials, 1, 1},
    {"f_pd", "副区偏度", cr::fixed, mr::fixed, 0, 15, fam::specials, 1, 1},
    {"f_sd", "副区散度", cr::fixed, mr::fixed, 0, 16, fam::specials, 1, 1},
    {"z_num1zf", "红号一振幅", cr::fixed, mr::zmax, 0, 0, fam::positions, 1, 0},
    {"z_num2zf", "红号二振幅", cr::fixed, mr::zmax, 0, 0, fam::positions, 2, 0},
    {"z_num3zf", "红号三振幅", cr::fixed, mr::zmax, 0, 0, fam::positions, 3, 0},
    {"z_num4zf", "红号四振幅", cr::fixed, mr::zmax, 0, 0, fam::positions, 4, 0},
    {"z_num5zf", "红号五振幅", cr::fixed, mr::zmax, 0, 0, fam::positions, 5, 0},
    {"z_num6zf", "红号六振幅", cr::fixed, mr::zmax, 0, 0, fam::positions, 6, 0},
    {"z_num7zf", "红号七振幅", cr::fixed, mr::zmax, 0, 0, fam::positions, 7, 0},
    {"f_num1zf", "蓝号振幅", cr::fixed, mr::fmax, 0, 0, fam::specials, 1, 1},
    {"f_num2zf", "副号二振幅", cr::fixed, mr::fixed, 0, 12, fam::specials, 1, 2},
    {"z_pdzf", "主区偏度振幅", cr::fixed, mr::fixed, 0, 24, fam::shapes, 1, 0},
    {"z_sdzf", "主区散度振幅", cr::fixed, mr::fixed, 0, 25, fam::shapes, 1, 0},
    {"z_averzf", "主区平均值振幅", cr::fixed, mr::fixed, 0, 33, fam::shapes, 1, 0},
    {"z_dsgszf", "主区大数个数振幅", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_jsgszf", "主区奇数个数振幅", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_zsgszf", "主区质数个数振幅", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_cmgszf", "主区重码个数振幅", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_wzgszf", "主区尾组个数振幅", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_lmzszf", "主区连码组数振幅", cr::fixed, mr::zcount, 0, -1, fam::counts, 1, 0},
    {"z_nmzszf", "主区邻码组数振幅", cr::fixed, mr::zcount, 0, 0, fam::counts, 1, 0},
    {"z_aczf", "主区AC值振幅", cr::fixed, mr::fixed, 0, 6, fam::counts, 1, 0},
    {"f_averzf", "副区平均值振幅", cr::fixed, mr::fixed, 0, 12, fam::specials, 1, 1},
    {"f_pdzf", "副区偏度振幅", cr::fixed, mr::fixed, 0, 15, fam::specials, 1, 1},
    {"f_sdzf", "副区散度振幅", cr::fixed, mr::fixed, 0, 16, fam::specials, 1, 1},
    {"z_num1yl", "红号一遗漏", cr::fixed, mr::fixed, 0, 150, fam::positions, 1, 0},
    {"z_num2yl", "红号二遗漏", cr::fixed, mr::fixed, 0, 150, fam::positions, 2, 0},
    {"z_num3yl", "红号三遗漏", cr::fixed, mr::fixed, 0, 150, fam::positions, 3, 0},
    {"z_num4yl", "红号四遗漏", cr::fixed, mr::fixed, 0, 150, fam::positions, 4, 0},
    {"z_num5yl", "红号五遗漏", cr::fixed, mr::fixed, 0, 150, fam::positions, 5, 0},
    {"z_num6yl", "红号六遗漏", cr::fixed, mr::fixed, 0, 150, fam::positions, 6, 0},
    {"z_num7yl", "红号七遗漏", cr::fixed, mr::fixed, 0, 150, fam::positions, 7, 0},
    {"z_num1yl_toall", "红号一全局遗漏", cr::fixed, mr::fixed, 0, 150, fam::positions, 1, 0},
    {"z_num2yl_toall", "红号二全局遗漏", cr::fixed, mr::fixed, 0, 150, fam::positions, 2, 0},
    {"z_num3yl_toall", "红号三全局遗漏", cr::fixed, mr::fixed, 0, 150, fam::positions, 3, 0},
    {"z_num4yl_toall", "红号四全局遗漏", cr::fixed, mr::fixed, 0, 150, fam::positions, 4, 0},
    {"z_num5yl_toall", "红号五全局遗漏", cr::fixed, mr::fixed, 0, 150, fam::positions, 5, 0},
    {"z_num6yl_toall", "红号六全局遗漏", cr::fixed, mr::fixed, 0, 150, fam::positions, 6, 0},
    {"z_num7yl_toall", "红号七全局遗漏", cr::fixed, mr::fixed, 0, 150, fam::positions, 7, 0},
    {"z_pdyl", "主区偏度遗漏", cr::fixed, mr::fixed, 0, 150, fam::shapes, 1, 0},
    {"z_sdyl", "主区散度遗漏", cr::fixed, mr::fixed, 0, 150, fam::shapes, 1, 0},
    {"z_averyl", "主区均值遗漏", cr::fixed, mr::fixed, 0, 150, fam::shapes, 1, 0},
    {"z_hzyl", "主区和值遗漏", cr::fixed, mr::fixed, 0, 500, fam::omissions, 1, 0},
    {"z_whyl", "主区尾和遗漏", cr::fixed, mr::fixed, 0, 150, fam::omissions, 1, 0},
    {"z_hwyl", "主区和尾遗漏", cr::fixed, mr::fixed, 0, 50, fam::omissions, 1, 0},
    {"z_ylhz", "主区遗漏和值", cr::fixed, mr::fixed, 0, 100, fam::omissions, 1, 0},
    {"f_num1yl", "蓝号遗漏", cr::fixed, mr::fixed, 0, 150, fam::specials, 1, 1},
    {"f_num2yl", "副号二遗漏", cr::fixed, mr::fixed, 0, 150, fam::specials, 1, 2},
    {"z_num1ylzf", "红号一遗漏振幅", cr::fixed, mr::fixed, 0, 150, fam::positions, 1, 0},
    {"z_num2ylzf", "红号二遗漏振幅", cr::fixed, mr::fixed, 0, 150, fam::positions, 2, 0},
    {"z_num3ylzf", "红号三遗漏振幅", cr::fixed, mr::fixed, 0, 150, fam::positions, 3, 0},
    {"z_num4ylzf", "红号四遗漏振幅", cr::fixed, mr::fixed, 0, 150, fam::positions, 4, 0},
    {"z_num5ylzf", "红号五遗漏振幅", cr::fixed, mr::fixed, 0, 150, fam::positions, 5, 0},
    {"z_pdylzf", "主区偏度遗漏振幅", cr::fixed, mr::fixed, 0, 150, fam::shapes, 1, 0},
    {"z_sdylzf", "主区散度遗漏振幅", cr::fixed, mr::fixed, 0, 150, fam::shapes, 1, 0},
    {"z_averylzf", "主区均值遗漏振幅", cr::fixed, mr::fixed, 0, 150, fam::shapes, 1, 0},
    {"z_hzylzf", "主区和值遗漏振幅", cr::fixed, mr::fixed, 0, 500, fam::omissions, 1, 0},
    {"z_whylzf", "主区尾和遗漏振幅", cr::fixed, mr::fixed, 0, 150, fam::omissions, 1, 0},
    {"z_hwylzf", "主区和尾遗漏振幅", cr::fixed, mr::fixed, 0, 50, fam::omissions, 1, 0},
    {"z_ylhzzf", "遗漏和值振幅", cr::fixed, mr::fixed, 0, 100, fam::omissions, 1, 0},
    {"f_num1ylzf", "蓝号遗漏振幅", cr::fixed, mr::fixed, 0, 150, fam::specials, 1, 1},
    {"f_num2ylzf", "副号二遗漏振幅", cr::fixed, mr::fixed, 0, 150, fam::specials, 1, 2},
}};

// Entry numbers ordered by key, built at compile time for a binary search.
constexpr auto keyorder = [] {
    std::array<uint16_t, syszbcount> order{};
    std::iota(order.begin(), order.end(), uint16_t{0});
    std::sort(order.begin(), order.end(),
              [](uint16_t a, uint16_t b) { return catalogue[a].key < catalogue[b].key; });
    return order;
}();

constexpr bool keysunique()
{
    for (std::size_t i = 1; i < keyorder.size(); ++i)
        if (catalogue[keyorder[i - 1]].key == catalogue[keyorder[i]].key)
            return false;
    return true;
}
// A repeated key would make the search differ from a first-match scan.
static_assert(keysunique());

constexpr std::string_view blanklabel = "副号";

constexpr std::array<std::string_view, syszbfamilycount> familynames{
    "主号位置", "线和线差", "主区和值", "偏度散度均值", "主区个数形态", "主区遗漏和值", "副区指标",
};

} // namespace

std::string_view syszbfamilyname(tsyszbfamily family)
{
    return familynames[static_cast<std::size_t>(family)];
}

std::span<const tsyszbentry> syszbcatalogue()
{
    return catalogue;
}

const tsyszbentry* findsyszb(std::string_view key)
{
    const auto it = std::lower_bound(keyorder.begin(), keyorder.end(), key,
                                     [](uint16_t i, std::string_view k) { return catalogue[i].key < k; });
    if (it == keyorder.end() || catalogue[*it].key != key)
        return nullptr;
    return &catalogue[*it];
}

std::string syszbcaption(const tsyszbentry& entry, const tpublic& pub)
{
    if (entry.captionrule == cr::fixed)
        return std::string(entry.caption);
    // A kind that calls its special numbers plainly "副号" numbers them.
    const std::string& label = pub.cpstylelist[pub.cur_cpindex].spec_label;
    return label == blanklabel ? std::string(entry.caption) : label;
}

int32_t syszbmax(const tsyszbentry& entry, const tpublic& pub)
{
    switch (entry.maxrule) {
    case mr::zmax: return pub.zmax + entry.maxoffset;
    case mr::zcount: return pub.zcount + entry.maxoffset;
    case mr::fmax: return pub.fmax + entry.maxoffset;
    case mr::zmaxzcount: return pub.zmax * pub.zcount + entry.maxoffset;
    case mr::none: return 0;
    case mr::fixed: break;
    }
    return entry.maxoffset;
}

bool getsyszbinfo(tpublic& pub, std::string_view key)
{
    tsyszbinfo& info = pub.tsetaccostr;
    info.key = key;
    const tsyszbentry* entry = findsyszb(key);
    info.caption = entry ? syszbcaption(*entry, pub) : std::string();
    const bool hasrange = entry && entry->maxrule != mr::none;
    info.minvalue = hasrange ? entry->minvalue : 0;
    info.maxvalue = hasrange ? syszbmax(*entry, pub) : 0;
    return entry != nullptr;
}
