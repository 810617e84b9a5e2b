#pragma once
// How any page hands one condition to the number-group page: the page opens the matching
// picker, appends the row and confirms. Declared here, below every page, so that pages of
// any layer can reach it; the number-group window implements it and the main window sets
// tpublic::zhadder once the page exists.
#include "u_selfcond.h"

#include <cstdint>
#include <string>
#include <vector>

// Where a hand-over's result shows on the number-group page.
enum class tzhplace : uint8_t {
    selfcond,   // 投注过滤, 出号设置
    selfzb,     // 投注过滤, 自定义指标
    bluefilter, // 蓝号过滤
    fqgl,       // 副区过滤
    selfcond_ws, // 投注过滤, 尾号设置
};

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
    virtual void addselfzbline(bool special, const std::string& line) = 0;

    // Hand-overs that write the page's tables themselves (the fix/kill page's forecasts).
    // A row goes through the tables' one append routine with the caller's line: a full
    // table is refused with its message and gives false, nothing changed.
    [[nodiscard]] virtual bool appendselfcond(const tselfcond_item& row, const std::string& line) = 0;
    [[nodiscard]] virtual bool appendselfzb(const tselfzbnode& row, const std::string& line) = 0;
    // 尾号设置, and the special zone's 自定义指标 of the kind (蓝号过滤 for one special
    // number, 副区过滤 for more).
    [[nodiscard]] virtual bool appendselfcond_ws(const tselfcond_item& row, const std::string& line) = 0;
    [[nodiscard]] virtual bool appendfqselfzb(const tselfzbnode& row, const std::string& line) = 0;
    // The special zone's selectable (dm false) or fixed numbers: flagged[n] for each number n,
    // and the text of its memo.
    virtual void setfqnumbers(bool dm, const std::vector<bool>& flagged, const std::string& text) = 0;
    // The blue-number filter's result: one row per number.
    virtual void setbluefilter(const std::vector<int32_t>& numbers) = 0;
    // The result list replaced by these groups (zcount numbers each), shown from page 1 with
    // its label and 继续过滤 enabled; false, after a message, when they do not fit.
    [[nodiscard]] virtual bool replaceresult(const std::vector<std::vector<uint8_t>>& groups) = 0;
    // Brings a place of the page forward.
    virtual void showplace(tzhplace place) = 0;
};
