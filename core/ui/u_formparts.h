#pragma once
// Pieces every form is built from: texts for Qt, named controls, labelled rows and the
// OK/Cancel row, so that the dialogs look and are found (by object name) alike.
#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QDialog;
class QGridLayout;
class QHeaderView;
class QHBoxLayout;
class QListWidget;
class QMenu;
class QPushButton;
class QSize;
class QWidget;

inline QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

// One row per pair: the caption left, its control right.
QGridLayout* labelledrows(std::initializer_list<std::pair<QWidget*, QWidget*>> rows);

// "确定" (named b_ok) and "取消" (named cancelname), right-aligned; neither is the default or
// the cancel button.
QHBoxLayout* okcancelrow(QWidget* parent, QPushButton*& ok, QPushButton*& cancel,
                         const char* cancelname = "b_cancel");

// A window's opening size: the size wanted, but no larger than the primary screen leaves free
// once the window frame and title bar are counted, so every control is in sight.
QSize onscreensize(const QSize& wanted);

// A grid's heading row painted flat in one colour with black text: a style sheet that sets
// only the background leaves the platform style its gradient.
void flatheader(QHeaderView* header, const QColor& colour);
// The same in the headings' salmon RGB(255,203,179).
void salmonheader(QHeaderView* header);

// The selected rows of a list, ascending.
std::vector<int> selectedrows(const QListWidget* list);

// The menu opens under the button as soon as any mouse button (left, right, middle) goes down
// on it, as a drop-down button does, and at the keyboard's press; the press is the button's
// whole action.
void popuponpress(QPushButton* button, QMenu* menu);

// A button of the form's width whose every caption (the texts it switches between) shows
// whole: the width grows just enough where the program's font is wider than the platform's.
void fixedcaptionwidth(QPushButton* button, int width, std::initializer_list<const char*> captions);

// Enter presses a button of window only where the form makes it the default one, or the
// button that has the focus: a Qt dialog would otherwise press its first button, which the
// platform never does. Called once the window's buttons are made.
void nodefaultbutton(QWidget* window);
// The same for every dialog of the program that shows with no default button of its form's
// own: installed once on the application.
void nodefaultbuttons();

// Esc closes no dialog of the program, embedded ones included: the platform's forms have no
// cancel button, and the close box cancels. Installed once on the application.
void noescapecancel();
// The dialog's own key handler takes Esc (幸运敲敲敲 cancels with it).
void ownescape(QDialog* dialog);

// Editable combos complete typed text inline from their items. Every helper below runs what a
// typed key changes once the key is done, so that it reads the box's whole shown text (the
// completed one when a completion shows); a text the program writes is shown as written.

// A typed change of an editable combo's text runs act when valid takes the text. A text it
// does not take changes nothing and shows nothing while the user types; Enter and the buttons
// keep their refusals. A taken text that is one of the items first becomes the chosen item, as
// a pick would, so that Enter on it does not act a second time.
void ontypedvalue(QComboBox* box, std::function<bool()> valid, std::function<void()> act);
// Every typed change runs act, which gives its own message for a text it refuses.
void ontypedvalue(QComboBox* box, std::function<void()> act);
// Every change of an editable combo's text, typed, picked or set, runs change; a typed text
// that valid does not take changes nothing and shows nothing while the user types, and
// Enter on it runs change, which refuses it.
void ontextchange(QComboBox* box, std::function<bool()> valid, std::function<void()> change);
// Every change runs change, which gives its own message for a text it refuses.
void ontextchange(QComboBox* box, std::function<void()> change);

// A pick from an editable combo's list (in the drop-down, with the arrow keys or the wheel)
// runs pick. A typed text runs nothing, also where Qt would choose its matching item at Enter
// or when the box loses the focus.
void onpick(QComboBox* box, std::function<void()> pick);
