#pragma once
// What the special-zone tabs' windows share: the value picker over one formula's history,
// the 自定义指标 commands through the indicator chooser, and a condition row's controls.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct tindicatorforms;
struct tzhpage;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;
class ttablemodel;
class Tf_xgzh;
class QWidget;

// The picker for code named name over the working draws, values ticked; on OK values and
// (when given) tolerance take what was chosen. The working cursor is left on the last draw,
// as the value lists and 添加 leave it, or where it was (修改, which does not move it).
[[nodiscard]] bool pickspecvalues(const tindicatorforms& forms, tzhpage& page, const std::string& code, const std::string& name,
                    std::vector<int32_t>& values, bool* tolerance, bool stayonlast = true);

// 添加, 修改 and 删除 of a tab's 自定义指标 (blue: 蓝号过滤, else 副区过滤); list shows the lines.
void specselfzbadd(const tindicatorforms& forms, tzhpage& page, bool blue, QListWidget* list);
void specselfzbmodify(const tindicatorforms& forms, tzhpage& page, bool blue, QListWidget* list);
void specselfzbdelete(tzhpage& page, bool blue, QListWidget* list);
// The indicator analysis window closes before a picker or the forecast row changes.
void closezbpxz(const tindicatorforms& forms);
// The list from the page's lines.
void showspeclines(tzhpage& page, bool blue, QListWidget* list);

// A grid of tickets or pairs in the result grid's look: header row from cell(col, 0), rows
// from cell(col, row), the first column a row's number. model->reload() after a change.
QTableView* ticketgrid(QWidget* parent, const char* name, ttablemodel*& model, std::function<int()> rows,
                       std::function<int()> cols, std::function<std::string(int col, int row)> cell);
// The row selected in such a grid, from 1; 0 for none.
int32_t ticketrow(const QTableView* grid);

// The group-entry dialog with the special numbers only (zone false: the main numbers too),
// caption, the boxes' texts; false on Cancel. Afterwards every box shows again, emptied unless
// keeptext: then the boxes start with what they held and keep what was typed, for the caller to clear.
[[nodiscard]] bool entertickets(Tf_xgzh& d, const std::string& caption, int zcount, int fcount, std::string& zhtext,
                  std::string& spectext, bool mainzone, bool keeptext = false);

// The controls of a fixed condition row, any of them null when the row has none.
struct tspecrowui {
    QCheckBox* tick = nullptr;
    QWidget* setting = nullptr; // combo, value edit or the first range edit
    QLineEdit* to = nullptr;    // the second range edit
    QPushButton* pick = nullptr;
    QCheckBox* rc = nullptr;
};
