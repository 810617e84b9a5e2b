#pragma once
// A kind of the transform tests: zcount numbers per draw out of 1..zmax, the raw draws
// filled in and the working set rebuilt from them.
#include "u_cpstyle.h"
#include "u_public.h"
#include "u_workdm.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class bhtest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};

    // Kind 0 with the numbers lo..hi, zcount of them per draw, no special numbers; the
    // raw draws issues first, first + 1 ...; the working set rebuilt.
    void usedraws(int32_t lo, int32_t hi, int32_t zcount, const std::vector<std::vector<int32_t>>& draws,
                  int32_t first = 2024001)
    {
        tcpstyle cp{"变换", static_cast<uint8_t>(zcount), static_cast<uint8_t>(lo), static_cast<uint8_t>(hi),
                    0, 0, 0, 0, 1, "红码", "蓝码"};
        usekind(pub, cp);
        std::string site;
        for (int32_t i = 1; i <= zcount; ++i)
            site += i == 10 ? 'a' : static_cast<char>('0' + i);
        pub.curdatainfo().str_playway_site = site;
        pub.curdatainfo().b_permstyle = 0;
        filldraws(pub.basedm, draws, first);
        ASSERT_TRUE(rebuildworkdm(pub));
    }

    std::vector<int32_t> mainnumbers(int32_t r) const
    {
        const tdraw_rec& rec = pub.workdm.record(r);
        return std::vector<int32_t>(rec.fields + 1, rec.fields + 1 + pub.zcount);
    }
    std::vector<int32_t> bhlist(int32_t r) const
    {
        const tdraw_rec& rec = pub.bhdm.record(r);
        return std::vector<int32_t>(rec.fields + 1, rec.fields + 1 + (pub.zmax - pub.zmin + 1));
    }
};
