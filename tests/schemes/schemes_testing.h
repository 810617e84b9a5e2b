#pragma once
// A fresh state in a fresh program folder with a kind of the scheme tests: its counts,
// ranges and labels, and draws as the working set.
#include "u_cpstyle.h"
#include "u_files.h"
#include "u_public.h"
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
        tcpstyle cp;
        cp.cpname = lotto ? "乐透" : "数字";
        cp.zhgs = static_cast<uint8_t>(zcount);
        cp.zh_from = lotto ? 1 : 0;
        cp.zh_to = lotto ? 10 : 9;
        cp.fhgs = static_cast<uint8_t>(fcount);
        cp.spec_from = 1;
        cp.spec_to = 12;
        cp.hasspec = fcount > 0 ? 1 : 0;
        cp.ltorsz = lotto ? 1 : 2;
        cp.zh_label = lotto ? "红码" : "位";
        cp.spec_label = "蓝码";
        pub.cpstylelist[static_cast<std::size_t>(index)] = cp;
        pub.cur_cpindex = static_cast<uint8_t>(index);
        setcurcpvalues(pub);
        pub.zcount = zcount;
        pub.fcount = fcount;
    }

    // The working draws, issues first, first + 1, ...; the cursor on the last.
    void setdraws(const std::vector<std::vector<int32_t>>& draws, int32_t first)
    {
        filldraws(pub.workdm, draws, first);
    }

    std::vector<std::string> lines(const std::string& relative) const
    {
        auto read = readtextlines(folder.file(relative));
        return read ? *read : std::vector<std::string>{};
    }
};
