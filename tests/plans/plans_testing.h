#pragma once
// A fresh state with the plan tests' kind (numbers 1..10, three a draw), eight draws
// 2024001..2024008 and plan item 0 "测试": 不定位胆码, 定码, count 2, cycle 2, periods 8.
#include "u_cpstyle.h"
#include "u_public.h"
#include "u_zhgl.h"
#include "ziz_planitem.h"
#include "ziz_testing.h"
#include "ziz_teststate.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

// The generator's choices from a script: indicator codes, constants and operators.
class tscriptedrandom final : public tplanrandom {
public:
    std::deque<std::string> lines;
    std::deque<double> constants;
    std::deque<char> opers;

    std::size_t line(const std::vector<std::string>& list) override
    {
        const std::string want = lines.front();
        lines.pop_front();
        for (std::size_t k = 0; k < list.size(); ++k)
            if (list[k] == want)
                return k;
        return 0;
    }
    double constant() override
    {
        const double c = constants.front();
        constants.pop_front();
        return c;
    }
    char oper(char first, char) override
    {
        const char o = opers.front();
        opers.pop_front();
        return o == '\0' ? first : o;
    }
};

class plantest : public ::testing::Test {
protected:
    ttempfolder folder;
    tscriptednotifier notes;
    tpublic pub{folder.path(), &notes};
    tzhgl z{pub};

    void SetUp() override
    {
        tcpstyle cp;
        cp.cpname = "十选三";
        cp.zhgs = 3;
        cp.zh_from = 1;
        cp.zh_to = 10;
        cp.ltorsz = 1;
        cp.zh_label = "号码";
        usekind(pub, cp);
        pub.zcount = 3;
        pub.fcount = 0;
        filldraws(pub.workdm, {{1, 2, 3}, {4, 5, 9}, {2, 7, 10}, {1, 3, 5}, {6, 8, 10}, {2, 3, 9}, {1, 5, 7}, {4, 6, 8}},
                  2024001);
        setplanitem(pub.zhgl_ssjh.items[0], "测试", "不定位胆码", 8, "13.15");
    }
    tzhgl_ssjh_item_data& item(int k = 0) { return pub.zhgl_ssjh.items[static_cast<std::size_t>(k)]; }
};
