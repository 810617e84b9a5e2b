#pragma once
// The library of user-defined vertical trend charts: chart classes, the charts filed under
// them and each chart's columns. The state holds one (tpublic::grid_admin); the chart
// files (charts/u_vergridlib.h) and the chart tab edit it.
#include <cstdint>
#include <string>
#include <vector>

constexpr int grid_maxclasses = 51;
constexpr int grid_maxcharts = 501;
constexpr int grid_maxitems = 61;

// One column of a chart. colspan, firstcol, hasbelow and hasabove are derived by the
// chart tab and never stored.
struct titem_data_info {
    std::string str_caption;
    std::string str_zb;
    std::string str_note;
    uint8_t bln_vari_bgcolor = 0;
    uint8_t bln_drawlinkline = 0;
    uint8_t bln_showylz = 0;
    uint8_t bln_showcyli = 0;
    uint8_t tzstyle = 0;  // feature 0..11
    uint8_t gridtype = 0; // column kind 0..5
    int32_t colspan = 0;  // derived when painting
    int32_t firstcol = 0; // derived when painting
    uint8_t b_szws = 0;
    int32_t i_qz_from = 0;
    int32_t i_qz_to = 0;
    uint8_t hasbelow = 0; // derived by the computation
    uint8_t hasabove = 0; // derived by the computation
    std::string str_a;
    std::string str_b;
    std::string str_c;
};

// Column kinds (gridtype).
enum tgridtype : uint8_t { gt_value = 0, gt_trend = 1, gt_distribution = 2, gt_list = 3, gt_group = 4, gt_empty = 5 };

// One chart: its columns (at most grid_maxitems), name and class.
struct tgrid_item {
    std::vector<titem_data_info> items;
    uint8_t bln_tjq = 1;
    std::string str_grid_mm;
    int32_t classindex = 0;

    int32_t itemcount() const { return static_cast<int32_t>(items.size()); }
};

// The charts (at most grid_maxcharts), addressed by their index.
struct tgridsetting {
    std::vector<tgrid_item> grids;
    int32_t gridcount() const { return static_cast<int32_t>(grids.size()); }
};

// The class names (at most grid_maxclasses).
struct tgrid_class {
    std::vector<std::string> classnames;
    int32_t classcount() const { return static_cast<int32_t>(classnames.size()); }
};

struct tgrid_admin {
    tgridsetting setting;
    tgrid_class classes;
};
