#pragma once
// What the analysis window's three grids share: a delegate that paints each cell by a
// function (clipped to the cell, as the window's own painting of the grids), a text
// centred at top + 4, the hit tiles, and the grid view itself over a model of arrays.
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

// A grid whose first rows and first columns (its fixed rows and columns) stay in place while
// the others scroll: views over the same model lie above the grid's top edge, its left edge
// and their corner; the rows and columns under them slide beneath as the grid scrolls.
class tzbpxzgridview final : public QTableView {
public:
    using QTableView::QTableView;
    void freeze(int rows, int columns);
    int frozenrows() const { return rows_; }
    int frozencolumns() const { return columns_; }
    // The views over the fixed rows, the fixed columns and their corner.
    const std::vector<QTableView*>& frozenviews() const { return frozen_; }
    // The row at the top of the scrolling part, and making a row that row.
    int toprow() const;
    void settoprow(int row);
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void updateGeometries() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* overlay(const char* suffix);
    void placefrozen();
    int frozenheight() const;
    int frozenwidth() const;
    std::vector<QTableView*> frozen_;
    QTableView* top_ = nullptr;  // the fixed rows, scrolled sideways with the grid
    QTableView* left_ = nullptr; // the fixed columns, scrolled up and down with the grid
    int rows_ = 0;
    int columns_ = 0;
};

// A grid without headers over model, painted by delegate; rows of rowheight pixels, the
// first frozenrows rows and frozencolumns columns fixed.
tzbpxzgridview* zbpxzgrid(QWidget* parent, const char* name, ttablemodel* model, tcelldelegate* delegate,
                          int rowheight, int frozenrows = 0, int frozencolumns = 0);
