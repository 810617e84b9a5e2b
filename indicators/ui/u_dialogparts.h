#pragma once
// What the pickers' forms share: centring on the screen, a column of buttons and the
// colours of the forms.
#include <QColor>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QComboBox;
class QDialog;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;
class QWidget;
class tchecklist;
struct tzbtreegroup;

// Money green, the background of several pickers and of the wait notice.
inline const QColor moneygreen(192, 220, 192);

void centreonscreen(QWidget* w);
void setbackground(QWidget* w, const QColor& colour);
// The buttons one below the other, then a stretch.
QVBoxLayout* buttoncolumn(std::initializer_list<QPushButton*> buttons);

// A check list of that many columns, named.
tchecklist* newchecklist(QWidget* parent, const char* name, int columns);
// A condition dialog: "1、选择号码" over its choice list, the counts caption over the
// count list, then the options in a row and the buttons in a row.
void conditionlayout(QDialog* dlg, QWidget* numbers, QLabel* gscaption, QWidget* counts,
                     std::initializer_list<QWidget*> options, std::initializer_list<QPushButton*> buttons);

// An editable list of the values "0" .. "last", showing text.
QComboBox* valuecombo(QWidget* parent, const char* name, int last, const char* text);

// The widgets side by side, left-aligned, in a holder widget of parent (one cell of a grid).
QWidget* inrow(QWidget* parent, std::initializer_list<QWidget*> widgets);

// The indicator trees: a top node per group, a leaf per entry carrying its code under
// zbcoderole. A leaf shows the name, or the name, four blanks and the code.
constexpr int zbcoderole = 0x0100; // Qt::UserRole
void fillzbtree(QTreeWidget* tree, const std::vector<tzbtreegroup>& groups, bool showcode);
// The hint "共" + count() + "条" whenever the mouse rests over the list.
void linecounthint(QWidget* list, std::function<int()> count);

// A memo's lines (none when it is empty), and the memo showing lines.
std::vector<std::string> memolines(const QPlainTextEdit* memo);
void setmemolines(QPlainTextEdit* memo, const std::vector<std::string>& lines);
// The lines added below the memo's own, in one insertion: line by line, a list of 200,000
// lines keeps the memo laying itself out for many seconds.
void appendmemolines(QPlainTextEdit* memo, const std::vector<std::string>& lines);
