#pragma once
// A fresh state in a fresh program folder with the prediction tests' kinds and draws, and
// the kill/fix scheme of the worked cases.
#include "u_cpstyle.h"
#include "u_predictcond.h"
#include "u_public.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class predicttest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};

    // Kind `index` current: lotto 1..10 or digits 0..9, zcount main and fcount special numbers.
    void setkind(int index, bool lotto, int32_t zcount, int32_t fcount = 0)
    {
        usetestkind(pub, index, lotto, zcount, fcount);
    }

    // Fixture A: lotto 1..10, three numbers, 2024001..2024008.
    void drawsA()
    {
        setkind(1, true, 3);
        filldraws(pub.workdm, {{1, 2, 3}, {4, 5, 9}, {2, 7, 10}, {1, 3, 5}, {6, 8, 10}, {2, 3, 9}, {1, 5, 7}, {4, 6, 8}},
                  2024001);
    }
    // Fixture B: digits 0..9, three positions, 2024001..2024005.
    void drawsB()
    {
        setkind(2, false, 3);
        filldraws(pub.workdm, {{1, 2, 3}, {4, 5, 6}, {1, 7, 8}, {9, 0, 2}, {1, 3, 7}}, 2024001);
    }

    static tmlszh_fa_data formulaitem(uint8_t kind, const std::string& gs, int32_t from, int32_t to,
                                      const std::string& zb = {}, const std::string& caption = "全码")
    {
        tmlszh_fa_data item;
        item.kind = kind;
        item.method = 1;
        item.gs = gs;
        item.qzfrom = from;
        item.qzto = to;
        item.zb = zb;
        item.caption = caption;
        return item;
    }
    // The worked scheme: 杀全码 by "3", 指标定值 和尾 by "ref(z_hw,1)".
    static tmlszh_fa schemeA()
    {
        tmlszh_fa fa;
        fa.name = "方案一";
        fa.count = 2;
        fa.items[0] = formulaitem(mlszh_shqm, "3", 1, 10);
        fa.items[1] = formulaitem(mlszh_zbdz, "ref(z_hw,1)", 0, 9, "z_hw", "和尾");
        return fa;
    }

    static std::vector<std::string> column(const tfxgrid& g, int32_t col, int32_t from, int32_t to)
    {
        std::vector<std::string> out;
        for (int32_t r = from; r <= to; ++r)
            out.push_back(g.cell(col, r));
        return out;
    }
};
