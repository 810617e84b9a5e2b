#pragma once
// A kind of six numbers for the analysis page's tests, with draws that run over its range.
#include "u_cpstyle.h"
#include "u_public.h"
#include "ziz_teststate.h"

#include <vector>

// The kind in force becomes six numbers out of from..to with no special number, over thirty
// draws from firstissue whose numbers run over the range; the play way "其它玩法" shows every
// analysis tab. The caller tells the pages (wm_playwaychanged).
inline void sixnumbers(tpublic& pub, int32_t from, int32_t to, int32_t firstissue)
{
    usekind(pub, {"测试", 6, uint8_t(from), uint8_t(to), 0, 0, 0, 0, uint8_t(from == 0 ? 0 : 1), "", ""});
    pub.zcount = 6;
    pub.fcount = 0;
    std::vector<std::vector<int32_t>> draws;
    for (int32_t i = 0; i < 30; ++i) {
        draws.emplace_back();
        for (int32_t k = 0; k < 6; ++k)
            draws.back().push_back(from + (i * 7 + k * 5) % (to - from + 1));
    }
    filldraws(pub.workdm, draws, firstissue);
    pub.curdatainfo().str_playway_name = "其它玩法";
}
