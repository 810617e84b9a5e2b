#include "ziz_gridshown.h"

#include <QTableView>

QString shownat(const QTableView& grid, QPoint p)
{
    QWidget* w = grid.childAt(p);
    auto* view = qobject_cast<QTableView*>(w ? w->parentWidget() : nullptr);
    if (!view)
        return "?";
    const QModelIndex at = view->indexAt(w->mapFrom(&grid, p));
    return at.isValid() ? at.data().toString() : "?";
}

QPoint cellpoint(const QTableView& grid, int row, int col)
{
    int x = 0, y = 0;
    for (int c = 0; c < col; ++c)
        x += grid.columnWidth(c);
    for (int r = 0; r < row; ++r)
        y += grid.rowHeight(r);
    return grid.viewport()->mapTo(&grid, QPoint(x + 3, y + 3));
}
