#pragma once
// A grid whose first rows and first columns (its fixed rows and columns) stay in view while
// the others scroll. Views over the same model lie above the grid's top edge, its left edge
// and their corner; the rows and columns under them slide beneath as the grid scrolls. The
// fixed cells stay cells of the model at their own coordinates: they are not view headers.
// They show no selection; a click on one reaches the grid (and the owner's event filters
// on its viewport) as a click on that fixed cell.
#include <QHeaderView>
#include <QObject>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>

#include <algorithm>
#include <vector>

class tfixedcells final : public QObject {
public:
    explicit tfixedcells(QTableView& grid);

    // The fixed parts follow the grid's model; call again after setModel. A grid with no
    // more rows (columns) than fixed ones shows no fixed rows (columns): nothing scrolls.
    void freeze(int rows, int columns);
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    // The views over the fixed rows, the fixed columns and their corner (those in use).
    const std::vector<QTableView*>& views() const { return views_; }
    int height() const;
    int width() const;

    // After the grid's geometry changed: the views take the grid's sizes whole.
    void place();
    // How many times they did: once per change of the grid, not once per section.
    int copies() const { return copies_; }
    // After the grid scrolled index into view: a fixed cell keeps the scroll where it was,
    // any other cell is moved out from under the fixed parts.
    // The scroll bars' positions, as scrolledto takes them.
    QPoint scrolled() const;
    void scrolledto(const QModelIndex& index, QPoint before);
    // Makes row the first row below the fixed ones (the fixed rows lie over those scrolled by).
    void settoprow(int row);
    // The grid may scroll past its end (tfixedgrid::setscrollpastend): the fixed columns then
    // show its rows from the same top row, not their own last row at the foot.
    void setpastend(bool on) { pastend_ = on; }
    void followtop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* overlay(const char* suffix);
    void copysizes();
    void placeviews();
    void followsection(Qt::Orientation orientation, int section, int size);

    QTableView& grid_;
    std::vector<QTableView*> views_;
    QTableView* top_ = nullptr;    // the fixed rows, scrolled sideways with the grid
    QTableView* left_ = nullptr;   // the fixed columns, scrolled up and down with the grid
    QTableView* corner_ = nullptr; // both, never scrolled
    int rows_ = 0;
    int columns_ = 0;
    bool pastend_ = false;
    bool sizesfollowed_ = false;
    int copies_ = 0;
};

template <class Base> class tfixedgrid : public Base {
public:
    using Base::Base;

    void freeze(int rows, int columns) { cells_.freeze(rows, columns); }
    tfixedcells& fixedcells() { return cells_; }
    const tfixedcells& fixedcells() const { return cells_; }
    int frozenrows() const { return cells_.rows(); }
    int frozencolumns() const { return cells_.columns(); }
    const std::vector<QTableView*>& frozenviews() const { return cells_.views(); }
    // The row at the top of the scrolling part, and making a row that row.
    int toprow() const { return Base::rowAt(cells_.height()); }
    void settoprow(int row) { cells_.settoprow(row); }
    // A grid that already scrolls may scroll on until its last row is the top of the
    // scrolling part, blank below it (row by row grids only), as a timer's scrolling of
    // some tables goes on until it is there.
    void setscrollpastend(bool on)
    {
        pastend_ = on;
        cells_.setpastend(on);
        updateGeometries();
    }

    void scrollTo(const QModelIndex& index,
                  QAbstractItemView::ScrollHint hint = QAbstractItemView::EnsureVisible) override
    {
        const QPoint before = cells_.scrolled();
        Base::scrollTo(index, hint);
        cells_.scrolledto(index, before);
    }

protected:
    void updateGeometries() override
    {
        QScrollBar* v = Base::verticalScrollBar();
        const int was = v->value(); // the base's range would pull a row past the end back
        Base::updateGeometries();
        if (pastend_ && Base::model() && Base::verticalScrollMode() == QAbstractItemView::ScrollPerItem &&
            v->maximum() > v->minimum()) {
            const int basemax = v->maximum();
            v->setMaximum(std::max(basemax, Base::model()->rowCount() - 1 - cells_.rows()));
            if (was > basemax && v->value() == basemax)
                v->setValue(std::min(was, v->maximum()));
            topatend();
        }
        cells_.place();
    }
    void scrollContentsBy(int dx, int dy) override
    {
        Base::scrollContentsBy(dx, dy);
        if (pastend_ && dy != 0)
            topatend();
    }

private:
    // The view puts the last row at the foot whenever its bar is at the end; past the end the
    // bar's value is the top row there too.
    void topatend()
    {
        QScrollBar* v = Base::verticalScrollBar();
        if (v->maximum() > 0 && v->value() == v->maximum()) {
            Base::verticalHeader()->setOffsetToSectionPosition(v->value());
            Base::viewport()->update();
            cells_.followtop();
        }
    }

    tfixedcells cells_{*this};
    bool pastend_ = false;
};

using tfixedtableview = tfixedgrid<QTableView>;
using tfixedtablewidget = tfixedgrid<QTableWidget>;
