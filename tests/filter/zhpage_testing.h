#pragma once
// The number-group page as its window drives it: created with its files, told by a
// recording fake when the forecast row goes.
#include "u_files.h"
#include "zh_testing.h"

#include <regex>
#include <string>
#include <vector>

class trecordingviews final : public tzhviews {
public:
    int32_t told = 0;
    void notifyviews() override { ++told; }
};

class tzhpagetest : public tzhtest {
protected:
    trecordingviews views;

    // kind(), then the page as created with the advanced kinds of funcpart.fp.
    void page_(int32_t lo, int32_t hi, int32_t k, bool sets, const std::vector<std::vector<int32_t>>& draws = {},
               const std::vector<std::string>& funcpart = {"数据类型", "定位匹配", "自由匹配", "二码过滤"})
    {
        EXPECT_TRUE(savetextlines(dir.file("database/funcpart.fp"), funcpart));
        kind(lo, hi, k, sets, true, draws);
        page->views = &views;
        page->formcreate();
        page->datachanged();
        page->threads = 1;
    }

public:
    // For tables of cases.
    tpublic& state() { return s; }
    void selfzbrow(const std::string& code, std::vector<int32_t> values) { selfzb(code, std::move(values)); }
    // The first row of the common-indicator table, ticked.
    void regularrow(const std::string& name, const std::string& code, std::vector<int32_t> values)
    {
        page->tloadzbinfo_count = std::max(page->tloadzbinfo_count, 1);
        tloadzbinfo_data& row = page->tloadzbinfo[0];
        row.name = name;
        row.code = code;
        row.selected = 1;
        row.values = std::move(values);
    }
    // The play way 任选玩法 of five numbers.
    void rxplayway()
    {
        s.curdatainfo().str_playway_name = "任选玩法";
        s.zcount = 5;
    }
    // Sets of six out of 1..33 without a condition: more groups than the list holds.
    void widekind()
    {
        s.zmax = 33;
        s.zcount = 6;
        page->resetzqgl();
    }

protected:
    // The result list as text, one row a group.
    std::vector<std::string> result() const { return rows(); }

    bool restorepoint(int32_t slot) const
    {
        page->waitrestorepoint();
        return fileexists(dir.file(restorepointname(slot)));
    }

    // How often text was shown.
    int32_t shown(const std::string& text) const
    {
        return static_cast<int32_t>(std::count(notes.messages.begin(), notes.messages.end(), text));
    }

    // The label after a run: its count, and the time as a number of microseconds.
    static bool labelsays(const std::string& label, int32_t count)
    {
        return std::regex_match(label, std::regex("投注结果：共" + std::to_string(count) + "注  耗时[0-9]+微秒"));
    }
};
