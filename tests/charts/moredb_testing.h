#pragma once
// The more-charts fixture: a lotto kind of three main numbers 1..10 without special numbers
// and seven draws (2024001 1 4 7, 2024002 2 5 8, 2024003 1 5 9, 2024004 3 6 9, 2024005 1 2 3,
// 2024006 4 5 6, 2024007 1 8 9), with the page's state on them.
#include "u_moredb.h"
#include "u_public.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline void usemoredbdraws(tpublic& pub)
{
    usekind(pub, {"测试", 3, 1, 10, 0, 0, 0, 0, 1, "", ""});
    pub.zcount = 3;
    pub.fcount = 0;
    filldraws(pub.workdm, {{1, 4, 7}, {2, 5, 8}, {1, 5, 9}, {3, 6, 9}, {1, 2, 3}, {4, 5, 6}, {1, 8, 9}}, 2024001);
}

class moredbtest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    tmoredb m{pub};

    void SetUp() override { usemoredbdraws(pub); }

    // The issues of the current series, top to bottom.
    std::vector<std::string> glfxcolumn(int32_t col) const
    {
        std::vector<std::string> out;
        for (int32_t r = 0; r < m.glfx.rows; ++r)
            out.push_back(m.glfx.text(r, col));
        return out;
    }
};
