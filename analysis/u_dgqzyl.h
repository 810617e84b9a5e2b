#pragma once
// 号码遗漏走势 without its window: one main number's omission at every draw that holds it
// (and the one still running), and the hand-over of that series to the indicator analysis
// window in place of the working draws.
#include "u_zbpxzqd.h"

#include <cstdint>
#include <string>

struct tpublic;
class tzbpxzview;

// The series of number among the zcount main numbers of every working draw; the last 36
// entries shown.
tyllist calc_dgqzyl(const tpublic& pub, int32_t number);

// Button42 (指标剖析): the working draws are set aside in holddm and replaced by one record
// per entry (issue, omission in the view's field), the view opened on them with the range
// 0..greatest omission and the caption "数字" + numtext + "的遗漏". The draws and their
// cursor come back on every way out, an error of the view included.
void dgqzyl_zbpxz(tpublic& pub, tzbpxzview& view, const tyllist& series, const std::string& numtext);
