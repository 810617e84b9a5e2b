#pragma once
// The main window's page commands as data: which menu item docks which page into the
// window, and which elements the ordinary play way hides.
#include "u_main.h"

#include <array>
#include <string_view>

// One docked page: its menu item, its tab (index into main_tabs) and whether docking it
// first drops the forecast row from the working set (the pages that append their own).
struct tdockpage {
    const char* item;
    int tab;
    bool dropsforecast;
};
inline constexpr std::array<tdockpage, 8> dock_pages = {{
    {"n_fxd", 3, false},
    {"n_zh", 4, false},
    {"n_moredb", 6, false},
    {"n_zbpx", 7, false},
    {"n_tjq", 5, false},
    {"n_tdsh", 2, true},
    {"n_predict", 1, true},
    {"n_zhgl", 0, true},
}};

// The row of a tab; null for an index without one.
const tdockpage* dockpageoftab(int tab);
// The row whose tab carries the caption; null for any other caption.
const tdockpage* dockpageofcaption(std::string_view caption);

// Menu items, separators and status-menu items shown only outside the ordinary play way
// (the tabs follow main_tabs' own flag).
inline constexpr std::array<const char*, 12> playway_items = {
    "n_sjbh",  "n_zntj",    "n_predict", "n_zh",      "n_jzcondsearch",    "n_tdsh",
    "n_gqcl",  "N_zh_jg",   "N_zhgl_jg", "n_zbpx_jg", "n_cpdatainfo_gqcl", "n_cpdatainfo_sjbh",
};
