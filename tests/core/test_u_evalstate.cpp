#include "u_cpstyle.h"
#include "u_errors.h"
#include "u_evalstate.h"
#include "u_zbvalue.h"
#include "u_zones.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The value of an indicator key at record r, or the error it raises.
std::string valueof(tpublic& s, int32_t r, const tzbkey& k)
{
    s.workdm.setrecno(r);
    try {
        return std::to_string(k.e ? getzbvalue(s, false, k.key) : k.entry->func(s, false));
    } catch (const ezizerror& e) {
        return std::string("error ") + e.what();
    }
}

// A worker's copy answers every indicator key on every draw as the original does.
TEST(EvalState, EveryIndicatorKeyReadsTheSameOnTheCopy)
{
    ttempfolder dir;
    tpublic s(dir.path());
    usekind(s, defaultcpstyle(1));
    s.zcount = 6;
    s.fcount = 1;
    buildfqtables(s);
    buildhmgroups(s.zones, 3, s.zmin, s.zmax);
    s.lwr_qs = 12, s.lwr_coldcs = 1, s.lwr_hotcs = 3, s.lwr_ws_qs = 7, s.lwr_x = 5;
    s.property_wh.push_back({2024, {}, 1});
    s.property_wh[0].groups[0].count = 2;
    s.property_wh[0].groups[0].nums[0] = 3;
    s.fbd_num = 4;
    std::mt19937 rng(5);
    for (int32_t i = 0; i < 40; ++i) {
        std::vector<int32_t> d;
        for (int32_t j = 0; j < 7; ++j)
            d.push_back(static_cast<int32_t>(rng() % static_cast<uint32_t>(s.zmax)) + 1);
        adddraw(s.workdm, 2024001 + i, d);
    }
    s.workdm.setrecno(17);

    const auto copy = makeevalstate(s);
    EXPECT_EQ(copy->workdm.recordcount(), 40);
    EXPECT_EQ(copy->workdm.recno(), 17);
    int32_t compared = 0;
    for (const tzbkey& k : zbvaluekeys()) {
        if (!k.e && !k.entry)
            continue;
        for (const int32_t r : {1, 2, 20, 40}) {
            ASSERT_EQ(valueof(*copy, r, k), valueof(s, r, k)) << k.key << " at " << r;
            ++compared;
        }
    }
    EXPECT_GT(compared, 800);
    EXPECT_EQ(copy->selfzb_count, 0);
    EXPECT_EQ(copy->basedm.recordcount(), 0);
}

} // namespace
