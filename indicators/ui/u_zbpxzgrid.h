#pragma once
// What the analysis window's three grids share: a delegate that paints each cell by a
// function (clipped to the cell, as the window's own painting of the grids), a text
// centred at top + 4, the hit tiles, and the grid view itself over a model of arrays.
#include "u_fixedgrid.h"

#include <QStyledItemDelegate>
#include <QTableView>

#include <cstdint>
#include <functional>
#include <vector>

class ttablemodel;

class tcelldelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // view: the view being painted (the grid or its frozen top rows), for neighbouring cells.
    std::function<void(QPainter&, const QRect&, const QModelIndex&, const QTableView& view)> paintcell;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The cell filled with bg and its text centred horizontally at top + 4.
void fillcell(QPainter& p, const QRect& r, const QColor& bg);
void celltext(QPainter& p, const QRect& r, const QString& text, const QColor& colour, bool bold = false);
// A hit tile in the look of tilestyle (0 球+数字, 1 球, 2 方块+数字, 3 方块): tile of strip 4
// for the balls, of strip 1 for the squares; the text over it in the numbered looks.
void tilecell(QPainter& p, const QRect& r, uint8_t tilestyle, int tile, const QString& text, const QColor& colour);

// A grid without headers over model, painted by delegate; rows of rowheight pixels, the
// first frozenrows rows and frozencolumns columns fixed.
tfixedtableview* zbpxzgrid(QWidget* parent, const char* name, ttablemodel* model, tcelldelegate* delegate,
                          int rowheight, int frozenrows = 0, int frozencolumns = 0);
