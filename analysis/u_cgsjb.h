#pragma once
// 常规数据表: three tables of values derived from every working draw — span, runs,
// repeats, splits, gaps and sums (table 1), zone and remainder ratios (table 2) and the
// cold, warm and hot numbers before and after each draw (table 3). A table keeps per draw
// its issue, its numbers and the values the fill computed, a few integers; a cell's text is
// made from them when asked for, so a table of a million draws stays small and a fill
// builds no text.
#include "u_zones.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct tpublic;

// Everything besides the draws that a table's per-draw values depend on.
struct tcgsjbsource {
    int32_t kind = -1;
    int32_t zcount = 0, fcount = 0, zmin = 0, zmax = 0;
    int32_t lwr_qs = 0, lwr_coldcs = 0, lwr_hotcs = 0; // table 3 only
    bool operator==(const tcgsjbsource&) const = default;
};

struct tcgsjb {
    int32_t table = 0;                // 1..3; 0 before the first fill
    std::vector<std::string> headers; // column 0 "期数" first
    int32_t fixedcols = 1;            // columns that do not scroll
    int32_t maincols = 0;             // columns 1..maincols hold main numbers
    int32_t speccols = 0;             // the next speccols hold special numbers
    tcgsjbsource source;
    // Per draw, stride integers: the issue, the numbers of fields 1..numbers, then the
    // table's own values (table 1: the indicator values of its columns).
    int32_t numbers = 0;
    int32_t stride = 1;
    std::vector<int32_t> values;
    // Table 3: the class (0 cold, 1 warm, 2 hot) of every number zmin..zmax after each draw,
    // and the class of a number outside that range (counted 0 times).
    std::vector<uint8_t> classes;
    uint8_t outclass = 0;
    // Table 2: the zone bounds of 2, 3, 5 and 7 zones.
    std::array<tfqbound, 4> bounds{};

    int32_t columns() const { return static_cast<int32_t>(headers.size()); }
    int32_t rowcount() const { return static_cast<int32_t>(values.size() / std::size_t(stride)); }
    // The text of a cell of draw row (0-based) and column; empty beyond the table.
    std::string cell(int32_t row, int32_t col) const;

private:
    std::span<const int32_t> rowof(int32_t row) const
    {
        return {values.data() + std::size_t(row) * std::size_t(stride), std::size_t(stride)};
    }
    std::span<const int32_t> mainof(int32_t row) const { return rowof(row).subspan(1, std::size_t(source.zcount)); }
    uint8_t classof(int32_t row, int32_t n) const;
    std::string cell1(int32_t row, int32_t col) const;
    std::string cell2(int32_t row, int32_t col) const;
    std::string cell3(int32_t row, int32_t col) const;
};

// Fills t as table (1..3) from workdm. The per-draw values t holds are kept when they came
// from the same draws (issues and numbers), kind and, for table 3, cold/warm/hot settings,
// unless recompute; the headers are made again either way. True when the values were
// computed, false when kept. Each walk puts the cursor back. Table 3 raises erangeerror when
// the cold/warm/hot window is larger than the settings allow. Each raises equit at the
// session's end (checked per draw). On an error t is as it was.
bool fill_cgsjb(tpublic& pub, int32_t table, tcgsjb& t, bool recompute);
// A fresh fill of each table.
tcgsjb fill_cgsjb1(tpublic& pub);
tcgsjb fill_cgsjb2(tpublic& pub);
tcgsjb fill_cgsjb3(tpublic& pub);
