#pragma once
// What 单个公式搜索 and 优化当前方案 of each tab hand the optimiser before it shows: the
// prediction kind, the lower end of the accuracy band, the value range and the number of
// formulas to produce.
#include "u_scfa.h"
#include "u_tdsh.h"

#include <optional>
#include <string>

struct tscfalaunch {
    bool schememode = false;
    tscfakind kind = tscfakind::hmsh;
    int32_t ddstyle = 0;
    std::string targetgs;
    std::string bandfrom;    // e_mbzqlfrom
    std::string from, to;    // e_qzfrom, e_qzto
    int32_t count = 1;       // scfa_count
    bool untickruns = false; // R1 and R2 unticked before showing
};

// None when the shape tab's choice gives no kind (its message shown).
[[nodiscard]] std::optional<tscfalaunch> scfalaunch(ttdsh& t, ttdshtab tab, bool schememode);
