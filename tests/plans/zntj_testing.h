#pragma once
// A fresh state with the recommendation tests' kind and draws.
#include "u_cpstyle.h"
#include "u_public.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

class zntjtest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};

    // Lotto 1..10, three red numbers, 2024001..2024008.
    void drawsA()
    {
        tcpstyle cp;
        cp.cpname = "乐透";
        cp.zhgs = 3;
        cp.zh_from = 1;
        cp.zh_to = 10;
        cp.ltorsz = 1;
        cp.zh_label = "红码";
        cp.spec_label = "蓝码";
        pub.cpstylelist[1] = cp;
        pub.cur_cpindex = 1;
        setcurcpvalues(pub);
        pub.zcount = 3;
        pub.fcount = 0;
        filldraws(pub.workdm, {{1, 2, 3}, {4, 5, 9}, {2, 7, 10}, {1, 3, 5}, {6, 8, 10}, {2, 3, 9}, {1, 5, 7}, {4, 6, 8}},
                  2024001);
    }
};
