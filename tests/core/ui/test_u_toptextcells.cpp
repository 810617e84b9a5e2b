// The shared cell painting keeps a cell's own colours when the cell is selected, with the text
// in its pen, and marks the current cell of a focused grid with a dotted frame; the selection
// colour of the style paints no coloured cell.
#include "u_toptextcells.h"

#include "ziz_gridshown.h"
#include "ziz_qtapp.h"

#include <QApplication>
#include <QBrush>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>

namespace {

class toptextcells : public ::testing::Test {
protected:
    std::unique_ptr<QTableView> owned;
    QStandardItemModel model{2, 3};
    QTableView* grid = nullptr;

    void SetUp() override
    {
        ensureqtapp();
        owned = std::make_unique<QTableView>();
        grid = owned.get();
        grid->setObjectName("grid");
        grid->setModel(&model);
        grid->setItemDelegate(new ttoptextcells(grid));
        grid->horizontalHeader()->hide();
        grid->verticalHeader()->hide();
        grid->verticalHeader()->setDefaultSectionSize(26);
        // The colours given both ways a model gives them: as a colour and as a brush.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) {
                auto* item = new QStandardItem(QString::number(10 * r + c + 10));
                const QColor back = c == 0 ? QColor(251, 232, 210) : QColor(206, 255, 255);
                const QColor pen = c == 0 ? QColor(Qt::blue) : QColor(Qt::red);
                if (r == 0) {
                    item->setData(back, Qt::BackgroundRole);
                    item->setData(pen, Qt::ForegroundRole);
                } else {
                    item->setData(QBrush(back), Qt::BackgroundRole);
                    item->setData(QBrush(pen), Qt::ForegroundRole);
                }
                model.setItem(r, c, item);
            }
        grid->resize(300, 120);
        grid->show();
        QApplication::processEvents();
    }
};

TEST_F(toptextcells, ASelectedCellKeepsItsColoursAndTheCurrentOneGetsAFocusFrame)
{
    const QColor highlight = grid->palette().color(QPalette::Highlight);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->selectRow(1);
    grid->clearFocus(); // no focus frame yet
    QApplication::processEvents();
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(testing::Message() << r << "," << c);
            EXPECT_EQ(paintedcell(*grid, r, c), c == 0 ? QColor(251, 232, 210) : QColor(206, 255, 255));
            EXPECT_TRUE(paintedwith(*grid, r, c, c == 0 ? QColor(Qt::blue) : QColor(Qt::red)));
            EXPECT_FALSE(paintedwith(*grid, r, c, highlight));
            EXPECT_TRUE(texttopcentred(*grid, r, c));
        }

    // The grid takes the focus: its current cell is framed, the others are not.
    grid->activateWindow();
    QApplication::setActiveWindow(grid);
    grid->setFocus();
    grid->setCurrentIndex(model.index(1, 2));
    QApplication::processEvents();
    ASSERT_TRUE(grid->hasFocus());
    const auto framed = [this](int r, int c) {
        const QRect cell = grid->visualRect(model.index(r, c)); // the cell less its grid lines
        const QImage image = grid->viewport()->grab().toImage();
        int dark = 0;
        for (int x = cell.left(); x <= cell.right(); ++x)
            dark += qGray(image.pixel(x, cell.bottom())) < 64;
        return dark >= cell.width() / 4;
    };
    EXPECT_TRUE(framed(1, 2));
    EXPECT_FALSE(framed(1, 1));
    EXPECT_EQ(paintedcell(*grid, 1, 2), QColor(206, 255, 255));
    EXPECT_TRUE(savescreenshot(*grid, "toptextcells_selected"));
}

} // namespace
