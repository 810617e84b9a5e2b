#pragma once
// Plans and prediction schemes as the tests set them up.
#include "u_mlszh.h"
#include "u_ssjh.h"

#include <cstdint>

// A plan item of 追号攻略: two values per plan, a cycle of two.
inline void setplanitem(tzhgl_ssjh_item_data& it, const char* name, const char* type, int32_t periods,
                        const char* formula)
{
    it.mm = name;
    it.item_type = type;
    it.hmgs = 2;
    it.zq = 2;
    it.qs = periods;
    it.gs[0] = formula;
}

// A 预测集锦 scheme "方案一" of two 全码 items over 1..top: a magic item, then a formula item
// of the constant 3.
inline tmlszh_fa magicandformulascheme(int32_t top)
{
    tmlszh_fa fa;
    fa.name = "方案一";
    fa.count = 2;
    fa.items[0].caption = "全码";
    fa.items[0].qzfrom = 1;
    fa.items[0].qzto = top;
    fa.items[1] = fa.items[0];
    fa.items[1].method = 1;
    fa.items[1].gs = "3";
    return fa;
}
