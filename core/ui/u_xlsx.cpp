#include "u_xlsx.h"

#include "u_public.h"
#include "u_quitflag.h"

#include <QDesktopServices>
#include <QDir>
#include <QTemporaryDir>
#include <QUrl>

#include <xlsxwriter.h>

#include <algorithm>
#include <memory>

std::function<bool(const std::string& path)> openworkbook = [](const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
};

namespace {

// The width of a text in the sheet's units: two for a double-byte character.
double textwidth(const std::string& text)
{
    double width = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            width += c < 0x80 ? 1 : 2;
    return width;
}

} // namespace

bool writexlsx(const std::string& path, const std::vector<std::vector<std::string>>& rows, const std::string& sheetname)
{
    lxw_workbook* book = workbook_new(path.c_str());
    if (!book)
        return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, sheetname.empty() ? nullptr : sheetname.c_str());
    bool ok = sheet != nullptr;
    std::vector<double> widths;
    // A quit signal ends a long sheet as a failed write: the book is for showing only.
    for (std::size_t r = 0; ok && r < rows.size(); ok = ok && !quitrequested(), ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const std::string& text = rows[r][c];
            if (widths.size() <= c)
                widths.resize(c + 1, 0);
            widths[c] = std::max(widths[c], textwidth(text));
            if (!text.empty() && worksheet_write_string(sheet, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c),
                                                        text.c_str(), nullptr) != LXW_NO_ERROR)
                ok = false;
        }
    for (std::size_t c = 0; ok && c < widths.size(); ++c)
        worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), widths[c] + 2, nullptr);
    // The book is closed (and freed) whatever happened; its result says whether the file is whole.
    const bool written = workbook_close(book) == LXW_NO_ERROR;
    return ok && written;
}

namespace {

// The folders of the workbooks handed to the spreadsheet program: removed with their files
// when the list is cleared, at the latest when the process exits.
std::vector<std::unique_ptr<QTemporaryDir>>& workbookfolders()
{
    static std::vector<std::unique_ptr<QTemporaryDir>> folders;
    return folders;
}

} // namespace

bool showworkbook(tpublic& pub, const std::vector<std::vector<std::string>>& rows, const std::string& name,
                  const std::string& sheet)
{
    auto dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/rivavudoz-XXXXXX");
    const std::string path = dir->isValid() ? dir->filePath(QString::fromStdString(name + ".xlsx")).toStdString() : std::string();
    if (!path.empty() && writexlsx(path, rows, sheet) && openworkbook && openworkbook(path)) {
        workbookfolders().push_back(std::move(dir)); // the spreadsheet program reads it after we return
        return true;
    }
    if (!quitrequested()) // a book the session's end cut short is no fault of the spreadsheet program
        pub.notifier->showmessage(xlsx_noprogram);
    return false;
}

void removeworkbooks()
{
    workbookfolders().clear();
}
