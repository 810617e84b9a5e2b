#include "u_gridwidth.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>

void growtotexts(QTableView* grid, int column, int lastrows)
{
    const QAbstractItemModel* model = grid->model();
    if (!model || column < 0 || column >= model->columnCount())
        return;
    const QFontMetrics fm = grid->fontMetrics();
    int need = grid->horizontalHeader()->isVisible()
                   ? fm.horizontalAdvance(model->headerData(column, Qt::Horizontal).toString())
                   : 0;
    const auto measure = [&](int r) { need = std::max(need, fm.horizontalAdvance(model->index(r, column).data().toString())); };
    const int rows = model->rowCount();
    if (rows > 0)
        measure(0);
    for (int r = std::max(1, rows - lastrows); r < rows; ++r)
        measure(r);
    if (need > grid->columnWidth(column))
        grid->setColumnWidth(column, need);
}
