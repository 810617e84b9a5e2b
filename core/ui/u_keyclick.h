#pragma once
// The forms' lists and grids choose with the keys as with the mouse: a list box's click is
// its selection change, wherever the change comes from but the program itself.
#include <functional>

class QAbstractItemView;
class QListWidget;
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

// The line the user chose: the current one when it is selected, else -1 (a line the view
// made current without selecting it is no choice).
int chosenrow(const QListWidget* list);
// The same for a grid: the current row when its cell is selected, else -1.
int chosenrow(const QAbstractItemView* grid);

// What the platform's list box shows after a removal: nothing selected, and the line now at
// row (the last one when row is past the end) current, for the first arrow key to choose.
void unselectat(QListWidget* list, int row);
// Removes line row and leaves the list as unselectat does.
void removeline(QListWidget* list, int row);
