#include "u_s_zsd.h"
#include "u_zsdview.h"
#include "ziz_qtapp.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

class zsdview : public ::testing::Test {
protected:
    QApplication& app = ensureqtapp(); // before the widget
    tzsdview view;
    t_s_zsd zsd;

    void SetUp() override
    {
        view.resize(300, 200);
        zsd.points = {{}, {2008001, 1}, {2008002, 4}};
        zsd.last = 2;
        zsd.first = 1;
        zsd.window = 2;
        zsd.minvalue = 0;
        zsd.maxvalue = 5;
        zsd.chartrect = {100, 0, 300, 200};
        zsd.plotrect = {20, 20, 180, 180};
        zsd.calcscale();
    }
};

TEST_F(zsdview, PaintsTheChartsOverTheOwnersBackground)
{
    view.setbackground([](QImage& canvas) { canvas.fill(qRgb(0, 128, 0)); });
    view.setcharts({&zsd});
    const QImage& canvas = view.canvas();
    ASSERT_EQ(canvas.size(), QSize(300, 200));
    EXPECT_EQ(canvas.pixel(50, 100), qRgb(0, 128, 0)); // left of the chart
    EXPECT_EQ(canvas.pixel(105, 5), qRgb(0, 128, 0));  // the chart keeps the background
    EXPECT_EQ(canvas.pixel(120, 100), qRgb(0, 0, 0));  // its frame

    zsd.enabled = 0;
    view.redraw();
    EXPECT_EQ(view.canvas().pixel(120, 100), qRgb(0, 128, 0));
}

TEST_F(zsdview, ABrokenPainterStopsThePictureNotTheProgram)
{
    zsd.first = -5; // the labels would read points before the array
    zsd.points.resize(1);
    view.setcharts({&zsd});
    EXPECT_EQ(view.canvas().size(), QSize(300, 200));
}

TEST_F(zsdview, ForwardsMouseAndWheel)
{
    view.show();
    QSignalSpy moved(&view, &tzsdview::mousemoved);
    QSignalSpy pressed(&view, &tzsdview::mousepressed);
    QSignalSpy scrolled(&view, &tzsdview::scrolled);
    QTest::mouseMove(&view, QPoint(40, 50));
    QTest::mouseClick(&view, Qt::RightButton, {}, QPoint(60, 70));
    ASSERT_FALSE(moved.isEmpty());
    EXPECT_EQ(moved.first().at(0).toPoint(), QPoint(40, 50));
    ASSERT_EQ(pressed.size(), 1);
    EXPECT_EQ(pressed.first().at(0).toPoint(), QPoint(60, 70));
    EXPECT_EQ(pressed.first().at(1).value<Qt::MouseButton>(), Qt::RightButton);

    QWheelEvent wheel(QPointF(10, 10), view.mapToGlobal(QPointF(10, 10)), {}, QPoint(0, -240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    ASSERT_EQ(scrolled.size(), 1);
    EXPECT_EQ(scrolled.first().at(0).toInt(), -2);
}

} // namespace
