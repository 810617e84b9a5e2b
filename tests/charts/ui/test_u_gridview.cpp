#include "u_gridview.h"

#include "ziz_qtapp.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// 10 columns of 40 px, rows of 20 px, 100 data rows behind the scrollable rows.
struct gridview : ::testing::Test {
    t_s_grid g{10, 40};
    std::unique_ptr<tgridview> view;

    void SetUp() override
    {
        ensureqtapp();
        for (int c = 0; c < g.colcount; ++c)
            g.setcolwidth(c, 40);
        g.usedcols = g.colcount;
        g.datarows = 100;
        view = std::make_unique<tgridview>(g);
        view->resize(300, 200);
        view->show();
        QApplication::processEvents();
        view->refresh();
    }

    QWidget* canvas() const { return view->findChild<QWidget*>("canvas"); }
    QScrollBar* bar(const char* name) const { return view->findChild<QScrollBar*>(name); }

    std::pair<int, int> click(int x, int y)
    {
        QSignalSpy spy(view.get(), &tgridview::cellpressed);
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, QPoint(x, y));
        EXPECT_EQ(spy.count(), 1);
        if (spy.isEmpty())
            return {-2, -2};
        EXPECT_EQ(spy[0][2].value<Qt::MouseButton>(), Qt::LeftButton);
        return {spy[0][0].toInt(), spy[0][1].toInt()};
    }
};

TEST_F(gridview, the_rectangle_follows_the_canvas)
{
    ASSERT_NE(canvas(), nullptr);
    EXPECT_EQ(g.rect, (trect{0, 0, canvas()->width(), canvas()->height()}));
    EXPECT_EQ(g.visrows, (canvas()->height() - 20) / 20);
}

TEST_F(gridview, clicks_give_the_screen_cell_and_fixed_columns_ignore_the_scroll)
{
    EXPECT_EQ(click(60, 50), std::make_pair(1, 2));
    bar("hscrollbar")->setValue(40);
    EXPECT_EQ(g.hscroll, 40);
    EXPECT_EQ(click(20, 50), std::make_pair(0, 2)); // fixed column
    EXPECT_EQ(click(45, 50), std::make_pair(2, 2)); // 45 + 40 lies in column 2
    // The horizontal range ends where the last column reaches the right edge.
    EXPECT_EQ(bar("hscrollbar")->maximum(), 400 - canvas()->width());
}

TEST_F(gridview, the_vertical_bar_and_the_wheel_set_toprow_for_the_owner)
{
    QSignalSpy spy(view.get(), &tgridview::rowscrolled);
    QScrollBar* v = bar("vscrollbar");
    EXPECT_EQ(v->maximum(), 100 - g.visrows);
    v->setValue(5);
    EXPECT_EQ(g.toprow, 5);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toInt(), 5);

    const QPointF at(30, 30);
    QWheelEvent down(at, canvas()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas(), &down);
    EXPECT_EQ(g.toprow, 5 + QApplication::wheelScrollLines());
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(gridview, the_canvas_shows_the_grid)
{
    g.setcolcolor(3, rgb(0, 0, 255));
    view->refresh();
    const QImage shot = canvas()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(3 * 40 + 20 + 1, 30), QColor(0, 0, 255));
    EXPECT_EQ(shot.pixelColor(20, 30), Qt::white);
}

} // namespace
