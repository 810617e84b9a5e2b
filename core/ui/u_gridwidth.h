#pragma once
// Grid columns that show their texts whole.
class QTableView;

// A grid column as wide as its set width, or wider where its texts need it: the column grows
// just enough to show its heading and the texts of the last rows (where the grid opens; a
// column's values share one form, so these stand for the rest). A grid whose heading is its
// row 0 has that row measured as well.
void growtotexts(QTableView* grid, int column, int lastrows = 40);
