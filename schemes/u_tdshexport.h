#pragma once
// The back-test grids taken out of the program: the whole grid as worksheet cells, and the
// formula values per issue as a text file.
#include "u_tdshgrid.h"

#include <string>
#include <vector>

// The worksheet cells of grid row r (every row of the grid is one); a cell holding " 正确"
// keeps the value before it.
std::vector<std::string> xlsxrow(const tfxgrid& g, int32_t r);

// The text export of 蓝码杀号, 副区定胆 (two characters and five blanks per value) and
// 红码杀尾 (one and six) of formulas 1..n (as gridcount reads them): the header line, then one
// line per draw row and the forecast row.
std::vector<std::string> exportlines(const tfxgrid& g, ttdshtab tab, int32_t n);

struct texportdialog {
    const char* filter;
    const char* title;
};
// The save dialog's filter and title of a text-export tab (null fields for the others).
texportdialog exportdialog(ttdshtab tab);
