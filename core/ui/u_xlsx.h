#pragma once
// Tables shown as a workbook: an .xlsx written into a temporary folder and opened with the
// desktop's program for it, every cell as text. The pages that export a table to the
// spreadsheet program all go through here.
#include <functional>
#include <string>
#include <vector>

struct tpublic;

// Writes rows (row 1 first, each from column 1) as one worksheet named sheet ("Sheet1" when
// empty); false when the file cannot be written. Columns get the width of their longest text.
[[nodiscard]] bool writexlsx(const std::string& path, const std::vector<std::vector<std::string>>& rows,
               const std::string& sheet = {});

constexpr char xlsx_noprogram[] = "请确认是否安装了能打开.xlsx文件的电子表格程序。";

// Writes the rows into a new workbook <name>.xlsx, its worksheet named sheet, in a folder of its own in the temporary
// folder and opens it. When the file cannot be written or nothing opens it, xlsx_noprogram
// and false, the folder gone at once; otherwise the folder stays for the spreadsheet program
// until removeworkbooks.
[[nodiscard]] bool showworkbook(tpublic& pub, const std::vector<std::vector<std::string>>& rows,
                  const std::string& name = "book1", const std::string& sheet = {});
// Removes the folders of the workbooks shown so far; the program calls it when it ends (and
// anything left goes when the process exits).
void removeworkbooks();

// What opens a written workbook (the desktop's default program); tests replace it.
extern std::function<bool(const std::string& path)> openworkbook;
