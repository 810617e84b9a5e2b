#pragma once
// How any page hands one condition to the number-group page: the page opens the matching
// picker, appends the row and confirms. Declared here, below every page, so that pages of
// any layer can reach it; the number-group window implements it and the main window sets
// tpublic::zhadder once the page exists.
#include <string>

class tzhadder {
public:
    virtual ~tzhadder() = default;
    // An indicator condition of the main numbers (自定义指标): code is its formula, caption
    // the name the picker proposes.
    virtual void addforselfzb(const std::string& code, const std::string& caption) = 0;
    // An indicator condition of the special numbers (蓝号过滤 or 副区过滤 by the kind).
    virtual void addforfqselfzb(const std::string& code, const std::string& caption) = 0;
    // A number-hit condition (出号设置) and a tail condition (尾号设置).
    virtual void addforselfcond() = 0;
    virtual void addforselfcond_ws() = 0;
    // The lists of 自定义指标 and of the special-zone 自定义指标 rebuilt from their tables,
    // after a page appended rows to them directly.
    virtual void showselfzblist() = 0;
    virtual void showfqselfzblist() = 0;
    // A page appended a row to 自定义指标 (special: to the special-zone table of the kind)
    // and shows it with its own line.
    virtual void addselfzbline(bool special, const std::string& line)
    {
        (void)line;
        special ? showfqselfzblist() : showselfzblist();
    }
};
