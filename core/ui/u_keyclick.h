#pragma once
// The forms' lists and grids choose with the keys as with the mouse: a list box's click is
// its selection change, wherever the change comes from but the program itself.
#include <functional>

class QAbstractItemView;
class QListWidget;
class QRadioButton;
class QTableWidget;

// click runs on a mouse click on an item and whenever a key (the arrows, Home/End, the Page
// keys, a typed first letter) moves the selection to another item; not when the program sets
// the current item, nor when the list takes the focus (it then makes nothing current).
void onchoose(QListWidget* list, std::function<void()> click);
// The same for a grid: click(row, column) on a mouse click on a cell and whenever a key moves
// the current cell.
void onchoose(QTableWidget* grid, std::function<void(int row, int column)> click);
// The keys' half of onchoose, for a view whose mouse click is watched otherwise: moved runs
// whenever a key moves the selection to another item.
void onkeychoice(QAbstractItemView* view, std::function<void()> moved);
// With nothing selected, the first arrow, Home, End or Page key chooses the current line
// without moving (the first line when none is current), as the platform's list box does; part
// of every function here.
// Taking the focus with nothing current leaves nothing current, so a command on "the selected
// line" finds none (the view would make its first line current). Part of onchoose; for lists
// whose click is the ticks or a double click alone.
void nochoiceonfocus(QAbstractItemView* view);

// A radio button's click, as the platform's radio button has it: chosen runs when the button
// becomes checked, by the user or by the program; a click on the button already checked runs
// nothing.
void onchosen(QRadioButton* button, std::function<void()> chosen);
// The same for a button whose handler the program runs itself where it checks the button:
// chosen runs when a click (the mouse, Space, an arrow key moving through its group, click())
// checks it, never on a click on the button already checked.
void onclickchosen(QRadioButton* button, std::function<void()> chosen);

// The line the user chose: the current one when it is selected, else -1 (a line the view
// made current without selecting it is no choice).
int chosenrow(const QListWidget* list);
// The same for a grid: the current row when its cell is selected, else -1.
int chosenrow(const QAbstractItemView* grid);

// What the platform's list box shows after a removal: nothing selected, and the line now at
// row (the last one when row is past the end) current, for the first arrow key to choose;
// nothing current when no line is left. For a grid whose model was reset or lost rows, the
// cell of that row in column (the last one when column is past the end) is current.
void unselectat(QAbstractItemView* view, int row, int column = 0);
// Removes line row and leaves the list as unselectat does.
void removeline(QListWidget* list, int row);
// The same for a grid: remove(row) gets the row chosen (-1 when none), removes it when it can
// and says so; show then shows the grid again (a reset of its model makes nothing current).
// After a removal the grid is left as unselectat leaves it, in the column that was current.
void removechosenrow(QAbstractItemView* grid, const std::function<bool(int row)>& remove,
                     const std::function<void()>& show);
