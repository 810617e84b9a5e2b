#pragma once
// A fresh state in a fresh program folder with a kind of the scheme tests: its counts,
// ranges and labels, and draws as the working set.
#include "u_cpstyle.h"
#include "u_files.h"
#include "u_public.h"
#include "u_tdshfx.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class schemetest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};

    // Kind `index` current: lotto (two-digit numbers from 1) or digits (0..9), zcount main
    // and fcount special numbers per working draw.
    void setkind(int index, bool lotto, int32_t zcount, int32_t fcount)
    {
        usetestkind(pub, index, lotto, zcount, fcount);
    }

    // The working draws, issues first, first + 1, ...; the cursor on the last.
    void setdraws(const std::vector<std::vector<int32_t>>& draws, int32_t first)
    {
        filldraws(pub.workdm, draws, first);
    }

    // Kind 1 (lotto 1..10, three numbers) with eight draws, issues 1..8: the fifth 06 08 10,
    // then 02 03 09, 01 05 07 and 04 06 08.
    void killdraws()
    {
        setkind(1, true, 3, 0);
        setdraws({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 5, 9}, {6, 8, 10}, {2, 3, 9}, {1, 5, 7}, {4, 6, 8}}, 1);
    }
    // Scheme 1 of the tab holds formulas; its back-test from startqh.
    static tfxgrid backtest(ttdsh& t, ttdshtab tab, const std::vector<std::string>& formulas, int32_t startqh)
    {
        for (std::size_t i = 0; i < formulas.size(); ++i)
            t.fa(tab).line(1, static_cast<int32_t>(i + 1)) = formulas[i];
        tfxparams p;
        p.n = static_cast<int32_t>(formulas.size());
        p.startqh = startqh;
        return tdshfx(t, tab, p);
    }

    std::vector<std::string> lines(const std::string& relative) const
    {
        auto read = readtextlines(folder.file(relative));
        return read ? *read : std::vector<std::string>{};
    }
};
