#pragma once
// What a grid shows on screen, whichever of its views (the grid itself or a view over its
// fixed rows and columns) lies on top at a point: the way to check that fixed cells stay in
// view while the grid scrolls.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

class QTableView;

// The text of the cell on screen at p (in the grid's own coordinates); "?" when no cell is there.
QString shownat(const QTableView& grid, QPoint p);
// The point of the grid where the cell (row, col) lies when nothing is scrolled.
QPoint cellpoint(const QTableView& grid, int row, int col);
// Where the text of the cell (row, col) of the model is painted: the box of the pixels that
// differ from the cell's background (its colour at the cell's lower left), relative to the
// cell's top left; empty when the cell is not in view or shows nothing.
QRect textink(QTableView& grid, int row, int col);
// The colour the grid paints the cell (row, col) in, as its grabbed viewport shows it: the
// pixel a few in from the cell's lower left, clear of a focus frame on its edge and of a text
// centred near its top. Invalid when the cell is not in view.
QColor paintedcell(QTableView& grid, int row, int col);
// Whether the cell's painting holds a pixel within 40 (each of red, green, blue) of colour:
// the text's pen, antialiased at its edges but whole in its strokes.
bool paintedwith(QTableView& grid, int row, int col, const QColor& colour);
// Whether that text starts 4 pixels below the cell's top (its first ink within the line's
// ascent from there) and is centred across the cell, within 3 pixels.
::testing::AssertionResult texttopcentred(QTableView& grid, int row, int col);
