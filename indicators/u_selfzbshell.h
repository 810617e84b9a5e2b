#pragma once
// How the indicator tools tell the program that the user's own indicators changed: the
// main window implements it and broadcasts the change to itself and every page, once per
// change, so the lists that show user indicators refill.
#include <cstdint>
#include <string>

class tselfzbshell {
public:
    virtual ~tselfzbshell() = default;
    virtual void selfzbchanged() = 0;
    // A tool appended a condition row to 自定义指标 (zone 0) or to the special-zone list of
    // 蓝号过滤 (1) or 副区过滤 (2): its list line as the tool writes it goes to the end of
    // the number-group page's list, whose own rebuild would write the row differently.
    virtual void selfzbrowadded(int32_t zone, const std::string& line) = 0;
    // 图表设置 was confirmed in an analysis window: the settings go to every chart.
    virtual void applychartset() = 0;
};

// For tools used where nobody listens (tests, benchmarks).
class tquietselfzbshell final : public tselfzbshell {
public:
    void selfzbchanged() override {}
    void selfzbrowadded(int32_t, const std::string&) override {}
    void applychartset() override {}
};
