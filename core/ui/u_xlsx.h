#pragma once
// Tables shown as a workbook: an .xlsx written into a temporary folder and opened with the
// desktop's program for it, every cell as text. The pages that export a table to the
// spreadsheet program all go through here.
//
// The rows are handed over one at a time as the caller makes them, and a process of its own
// writes them (constant memory, strings inline, its temporary files in the workbook's own
// folder): the sheet is never held whole, and the packing at the end, which no quit check
// can reach inside the library, is a process the session's end kills instead of waiting for.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct tpublic;

// The rows of a sheet as the caller makes them: each call fills row with the next row's
// cells (row 1 first, each from column 1) and says true, or says false after the last.
using trowsource = std::function<bool(std::vector<std::string>& row)>;

// A source over rows already made (small sheets).
trowsource rowsof(std::vector<std::vector<std::string>> rows);
// A source of count rows, row r (from 0) made by make(r) when it is asked for.
trowsource rowsof(int32_t count, std::function<std::vector<std::string>(int32_t r)> make);

struct txlsxwrite {
    bool ok = false;
    std::string message; // why not, naming the file and the cause; empty when the session ended
};

// Writes the rows as one worksheet named sheet ("Sheet1" when empty) into path, the writer's
// temporary files in tmpdir (the system's when empty). Columns get the width of their longest
// text. A quit signal ends it at once, wherever it lands (the writing process is killed).
[[nodiscard]] txlsxwrite writexlsx(const std::string& path, const trowsource& rows, const std::string& sheet = {},
                                   const std::string& tmpdir = {});

constexpr char xlsx_noprogram[] = "请确认是否安装了能打开.xlsx文件的电子表格程序。";

// Writes the rows into a new workbook <name>.xlsx, its worksheet named sheet, in a folder of
// its own in the temporary folder and opens it. When the file cannot be written, the message
// names it and the cause; when nothing opens it, xlsx_noprogram; both false, the folder gone
// at once. Otherwise the folder stays for the spreadsheet program until removeworkbooks.
[[nodiscard]] bool showworkbook(tpublic& pub, const trowsource& rows, const std::string& name = "book1",
                                const std::string& sheet = {});
// Removes the folders of the workbooks shown so far; the program calls it when it ends (and
// anything left goes when the process exits).
void removeworkbooks();

// The name of a workbook's folder in the temporary folder: the prefix and six letters or digits.
constexpr char xlsx_folderprefix[] = "rivavudoz-book-";

// Removes the workbook folders a killed run left in the temporary folder: only folders of
// that name and this user, none a running program holds (each holds its own locked while
// it lives), none the spreadsheet program still has open (a file or its lock file in it),
// never what a link in them leads to. The number removed.
int removeworkbookleftovers();

// What opens a written workbook (the desktop's default program); tests replace it.
extern std::function<bool(const std::string& path)> openworkbook;

// Test hooks: xlsx_beforeclose runs in the writing process as it begins to pack the
// workbook; xlsx_closing in the program when that process says it has begun.
extern std::function<void()> xlsx_beforeclose;
extern std::function<void()> xlsx_closing;
