// The grid whose fixed rows and columns stay in view: scrolled to its end it still shows them,
// a cell scrolled into view is not left under them, a click on one reaches the grid as that
// cell, a view header stays beside them, and a grid with no rows below them has none. Every
// resize reaches the fixed views at once, and the views take the grid's sizes whole once per
// change, not once per column (a grid of a column per draw has 100,000 of them).
#include "u_fixedgrid.h"

#include "ziz_gridshown.h"
#include "ziz_qtapp.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A 40 x 40 grid of "r,c" texts in a window far smaller than it.
class fixedgrid : public ::testing::Test {
protected:
    std::unique_ptr<tfixedtablewidget> owned;
    tfixedtablewidget& grid = *(ensureqtapp(), owned = std::make_unique<tfixedtablewidget>(40, 40));

    void SetUp() override
    {
        grid.setObjectName("grid");
        for (int r = 0; r < grid.rowCount(); ++r)
            for (int c = 0; c < grid.columnCount(); ++c)
                grid.setItem(r, c, new QTableWidgetItem(QString("%1,%2").arg(r).arg(c)));
        grid.horizontalHeader()->hide();
        grid.verticalHeader()->hide();
        grid.resize(400, 300);
        grid.show();
        QApplication::processEvents();
    }
    QString at(int row, int col) { return shownat(grid, cellpoint(grid, row, col)); }
    void toend()
    {
        grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
        QApplication::processEvents();
    }
    // The body cell on screen right of and below the fixed ones.
    QModelIndex firstbody(int rows, int cols)
    {
        const QPoint p = grid.viewport()->mapFrom(&grid, cellpoint(grid, rows, cols));
        return grid.indexAt(p);
    }
};

TEST_F(fixedgrid, FixedRowsAndColumnsStayInViewAtTheEnd)
{
    grid.freeze(2, 1);
    toend();
    const QModelIndex body = firstbody(2, 1);
    ASSERT_GT(body.row(), 2);
    ASSERT_GT(body.column(), 1);
    EXPECT_EQ(at(0, 0), "0,0");
    EXPECT_EQ(at(1, 0), "1,0");
    EXPECT_EQ(at(2, 0), QString("%1,0").arg(body.row())) << "the fixed column names the rows beside it";
    EXPECT_EQ(at(0, 1), QString("0,%1").arg(body.column())) << "the fixed rows follow the columns below";
    EXPECT_EQ(at(1, 1), QString("1,%1").arg(body.column()));
    EXPECT_EQ(at(2, 1), body.data().toString());
    EXPECT_TRUE(savescreenshot(grid, "u_fixedgrid_end"));

    // Without fixed parts the same corner shows the scrolled body.
    grid.freeze(0, 0);
    QApplication::processEvents();
    EXPECT_EQ(at(0, 0), firstbody(0, 0).data().toString());
    EXPECT_NE(at(0, 0), "0,0");
}

TEST_F(fixedgrid, ACellScrolledIntoViewIsNotUnderTheFixedParts)
{
    grid.freeze(1, 2);
    toend();
    const QModelIndex target = grid.model()->index(3, 4);
    grid.scrollTo(target);
    QApplication::processEvents();
    const QRect r = grid.visualRect(target);
    EXPECT_GE(r.left(), grid.columnWidth(0) + grid.columnWidth(1));
    EXPECT_GE(r.top(), grid.rowHeight(0));
    EXPECT_EQ(shownat(grid, grid.viewport()->mapTo(&grid, r.topLeft() + QPoint(3, 3))), "3,4");

    // A fixed cell made current leaves the scroll as it was.
    toend();
    const int h = grid.horizontalScrollBar()->value(), v = grid.verticalScrollBar()->value();
    grid.setCurrentCell(0, 0);
    EXPECT_EQ(grid.horizontalScrollBar()->value(), h);
    EXPECT_EQ(grid.verticalScrollBar()->value(), v);
}

TEST_F(fixedgrid, AClickOnAFixedCellReachesTheGridAsThatCell)
{
    grid.freeze(1, 1);
    toend();
    QSignalSpy clicked(&grid, &QTableWidget::cellClicked);
    QObject* fixedcol = grid.findChild<QTableView*>("grid_fixedcols");
    ASSERT_NE(fixedcol, nullptr);
    QWidget* under = grid.childAt(cellpoint(grid, 2, 0));
    ASSERT_NE(under, nullptr);
    ASSERT_EQ(under->parent(), fixedcol);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&grid, cellpoint(grid, 2, 0)));
    ASSERT_EQ(clicked.count(), 1);
    const int row = firstbody(1, 1).row() + 1;
    EXPECT_EQ(clicked.at(0).at(0).toInt(), row);
    EXPECT_EQ(clicked.at(0).at(1).toInt(), 0);
}

TEST_F(fixedgrid, AViewHeaderStaysAboveTheFixedColumns)
{
    grid.horizontalHeader()->show();
    grid.freeze(0, 1);
    toend();
    auto* fixed = grid.findChild<QTableView*>("grid_fixedcols");
    ASSERT_NE(fixed, nullptr);
    EXPECT_TRUE(fixed->isVisible());
    EXPECT_TRUE(fixed->horizontalHeader()->isVisible());
    EXPECT_EQ(fixed->geometry().top(), grid.horizontalHeader()->geometry().top());
    EXPECT_EQ(at(2, 0), QString("%1,0").arg(firstbody(2, 0).row()));
}

TEST_F(fixedgrid, AGridWithNoRowsBelowTheFixedOnesHasNone)
{
    grid.setRowCount(1);
    grid.freeze(1, 1);
    QApplication::processEvents();
    auto* top = grid.findChild<QTableView*>("grid_fixed");
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(top->isVisible());
    grid.setRowCount(5);
    QApplication::processEvents();
    EXPECT_TRUE(top->isVisible());
}

// The fixed views show each section they share with the grid at the grid's size, and the
// fixed columns' (rows') view is as wide (high) as the fixed columns (rows).
void expectinstep(tfixedtablewidget& grid, const char* when)
{
    auto* top = grid.findChild<QTableView*>("grid_fixed");
    auto* left = grid.findChild<QTableView*>("grid_fixedcols");
    auto* corner = grid.findChild<QTableView*>("grid_fixedcorner");
    ASSERT_TRUE(top && left && corner) << when;
    for (QTableView* v : {top, left, corner}) {
        const int columns = v == top ? grid.columnCount() : grid.frozencolumns();
        for (int c = 0; c < columns; ++c)
            ASSERT_EQ(v->columnWidth(c), grid.columnWidth(c)) << when << ": " << v->objectName().toStdString()
                                                              << " column " << c;
        const int rows = v == left ? grid.rowCount() : grid.frozenrows();
        for (int r = 0; r < rows; ++r)
            ASSERT_EQ(v->rowHeight(r), grid.rowHeight(r)) << when << ": " << v->objectName().toStdString()
                                                          << " row " << r;
    }
    EXPECT_EQ(left->width(), grid.columnWidth(0) + grid.columnWidth(1)) << when;
    EXPECT_EQ(top->height(), grid.rowHeight(0)) << when;
}

TEST_F(fixedgrid, EveryResizeReachesTheFixedViews)
{
    grid.freeze(1, 2);
    toend();
    const struct {
        const char* what;
        std::function<void()> resize;
    } cases[] = {
        {"a wider default column", [&] { grid.horizontalHeader()->setDefaultSectionSize(130); }},
        {"a fixed column", [&] { grid.setColumnWidth(1, 47); }},
        {"a scrolling column", [&] { grid.setColumnWidth(30, 71); }},
        {"a narrower default column", [&] { grid.horizontalHeader()->setDefaultSectionSize(52); }},
        {"a fixed row", [&] { grid.setRowHeight(0, 41); }},
        {"a scrolling row", [&] { grid.setRowHeight(25, 37); }},
        {"a default row", [&] { grid.verticalHeader()->setDefaultSectionSize(29); }},
    };
    for (const auto& c : cases) {
        c.resize();
        expectinstep(grid, c.what);
        QApplication::processEvents();
        expectinstep(grid, c.what);
        EXPECT_EQ(at(0, 0), "0,0") << c.what;
        EXPECT_EQ(at(1, 1), QString("%1,1").arg(firstbody(1, 2).row())) << c.what;
    }
}

// A new default width reaches each of the grid's columns one at a time; the views take the
// grid's sizes whole a bounded number of times for it, whatever the number of columns.
TEST(fixedgridsizes, ANewColumnWidthIsCopiedOncePerChange)
{
    ensureqtapp();
    tfixedtablewidget grid(3, 5000);
    grid.setObjectName("grid");
    grid.resize(400, 200);
    grid.freeze(1, 1);
    grid.show();
    QApplication::processEvents();
    const int before = grid.fixedcells().copies();
    grid.horizontalHeader()->setDefaultSectionSize(grid.horizontalHeader()->defaultSectionSize() + 17);
    QApplication::processEvents();
    EXPECT_LE(grid.fixedcells().copies() - before, 3);
    auto* top = grid.findChild<QTableView*>("grid_fixed");
    ASSERT_NE(top, nullptr);
    for (int c = 0; c < grid.columnCount(); c += 499)
        EXPECT_EQ(top->columnWidth(c), grid.columnWidth(c)) << "column " << c;
}

} // namespace
