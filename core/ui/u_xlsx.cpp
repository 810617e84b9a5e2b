#include "u_xlsx.h"

#include "u_codec.h"

#include <QDesktopServices>
#include <QTemporaryDir>
#include <QUrl>

#include <xlsxwriter.h>

#include <algorithm>

bool writexlsx(const std::string& path, const std::string& sheet, const tsheetcells& cells)
{
    lxw_workbook* book = workbook_new(path.c_str());
    if (!book)
        return false;
    lxw_worksheet* ws = workbook_add_worksheet(book, sheet.c_str());
    bool ok = ws != nullptr;
    std::vector<std::size_t> widths;
    for (std::size_t r = 0; ok && r < cells.size(); ++r)
        for (std::size_t c = 0; c < cells[r].size(); ++c) {
            if (cells[r][c].empty())
                continue;
            ok = worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), cells[r][c].c_str(), nullptr) ==
                 LXW_NO_ERROR;
            widths.resize(std::max(widths.size(), c + 1));
            widths[c] = std::max(widths[c], gbklength(cells[r][c]));
        }
    for (std::size_t c = 0; ok && c < widths.size(); ++c)
        worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), double(widths[c] + 2), nullptr);
    return workbook_close(book) == LXW_NO_ERROR && ok;
}

bool opendocument(const std::string& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

bool showworkbook(const std::string& name, const std::string& sheet, const tsheetcells& cells,
                  const tdocumentopener& opener)
{
    QTemporaryDir folder(QDir::tempPath() + "/rivavudoz-XXXXXX");
    if (!folder.isValid())
        return false;
    folder.setAutoRemove(false); // the spreadsheet program reads it after we return
    const std::string path = folder.filePath(QString::fromStdString(name + ".xlsx")).toStdString();
    return writexlsx(path, sheet, cells) && opener(path);
}
