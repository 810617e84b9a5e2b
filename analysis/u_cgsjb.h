#pragma once
// 常规数据表: three tables of values derived from every working draw — span, runs,
// repeats, splits, gaps and sums (table 1), zone and remainder ratios (table 2) and the
// cold, warm and hot numbers before and after each draw (table 3). Rows are kept as one
// text per draw so that a table of many thousand draws stays small; cells are cut out on
// demand.
#include <cstdint>
#include <string>
#include <vector>

struct tpublic;

struct tcgsjb {
    std::vector<std::string> headers; // column 0 "期数" first
    int32_t fixedcols = 1;            // columns that do not scroll
    int32_t maincols = 0;             // columns 1..maincols hold main numbers
    int32_t speccols = 0;             // the next speccols hold special numbers
    std::vector<std::string> rows;    // per working draw, cells joined by '\t'

    int32_t columns() const { return static_cast<int32_t>(headers.size()); }
    int32_t rowcount() const { return static_cast<int32_t>(rows.size()); }
    // The text of a cell of draw row (0-based) and column; empty beyond the row.
    std::string cell(int32_t row, int32_t col) const;
};

// Each walks workdm from the first draw to the last and puts the cursor back. The forecast
// row is labelled "预测区". Table 3 raises erangeerror when the cold/warm/hot window is
// larger than the settings allow. Each raises equit at the session's end (checked per draw).
tcgsjb fill_cgsjb1(tpublic& pub);
tcgsjb fill_cgsjb2(tpublic& pub);
tcgsjb fill_cgsjb3(tpublic& pub);
