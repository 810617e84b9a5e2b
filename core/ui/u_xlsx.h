#pragma once
// The program's workbooks: a sheet of text cells written as .xlsx into a temporary folder
// and opened with the desktop's program for spreadsheets.
#include <functional>
#include <string>
#include <vector>

using tsheetcells = std::vector<std::vector<std::string>>; // row by row, from A1

// One sheet named sheet; each column as wide as its longest text. False when the file
// cannot be written.
bool writexlsx(const std::string& path, const std::string& sheet, const tsheetcells& cells);

// How a written workbook is opened; the desktop's program unless a test sets another.
using tdocumentopener = std::function<bool(const std::string& path)>;
bool opendocument(const std::string& path);

// Writes <name>.xlsx into a new temporary folder and opens it with opener. False when it
// cannot be written or nothing opens it.
bool showworkbook(const std::string& name, const std::string& sheet, const tsheetcells& cells,
                  const tdocumentopener& opener = opendocument);
