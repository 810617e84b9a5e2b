#include "ziz_gridshown.h"

#include <QImage>
#include <QPixmap>
#include <QTableView>

#include <algorithm>
#include <cstdlib>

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

QRect textink(QTableView& grid, int row, int col)
{
    const QRect cell = grid.visualRect(grid.model()->index(row, col));
    const QImage image = grid.viewport()->grab().toImage();
    // The grid lines lie on the cell's right and bottom edge.
    const QRect inside = cell.adjusted(0, 0, -1, -1).intersected(image.rect());
    if (inside.isEmpty())
        return {};
    const QRgb back = image.pixel(inside.left(), inside.bottom());
    QRect ink;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixel(x, y) != back)
                ink |= QRect(x, y, 1, 1);
    return ink.translated(-cell.topLeft());
}

::testing::AssertionResult texttopcentred(QTableView& grid, int row, int col)
{
    const QRect ink = textink(grid, row, col);
    if (ink.isEmpty())
        return ::testing::AssertionFailure() << "no text painted in cell " << row << "," << col;
    const int ascent = grid.fontMetrics().ascent();
    const int right = grid.columnWidth(col) - 1 - (ink.right() + 1);
    if (ink.top() < 4 || ink.top() >= 4 + ascent || std::abs(ink.left() - right) > 3)
        return ::testing::AssertionFailure() << "cell " << row << "," << col << ": text from " << ink.left() << ","
                                             << ink.top() << ", " << right << " pixels to the right";
    return ::testing::AssertionSuccess();
}

QColor paintedcell(QTableView& grid, int row, int col)
{
    const QRect cell = grid.visualRect(grid.model()->index(row, col));
    const QImage image = grid.viewport()->grab().toImage();
    const QPoint p(cell.left() + 2, cell.bottom() - 3);
    return cell.isValid() && image.rect().contains(p) ? image.pixelColor(p) : QColor();
}

bool paintedwith(QTableView& grid, int row, int col, const QColor& colour)
{
    const QRect cell = grid.visualRect(grid.model()->index(row, col)).adjusted(1, 1, -2, -2);
    const QImage image = grid.viewport()->grab().toImage();
    for (int y = std::max(0, cell.top()); y <= std::min(image.height() - 1, cell.bottom()); ++y)
        for (int x = std::max(0, cell.left()); x <= std::min(image.width() - 1, cell.right()); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= 40 && std::abs(c.green() - colour.green()) <= 40 &&
                std::abs(c.blue() - colour.blue()) <= 40)
                return true;
        }
    return false;
}
