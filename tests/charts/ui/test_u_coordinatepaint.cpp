#include "charts_testing.h"
#include "u_coordinatepaint.h"
#include "u_s_dm.h"
#include "ziz_qtapp.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr QRgb white = qRgb(255, 255, 255);
constexpr QRgb black = qRgb(0, 0, 0);

// The frame of the analysis charts: draws 1..36 at 10 px, values 0..50 at 3 px, no x labels.
class coordpaint : public ::testing::Test {
protected:
    QImage image{420, 260, QImage::Format_RGB32};
    tcoordinate c = chartframe(220);
    t_s_dm dm;

    void SetUp() override
    {
        ensureqtapp();
        image.fill(white);
        addforecastrows(dm);
    }

    int redrows(int x) const { return columnpixels(image, x, 0, image.height() - 1, qRgb(255, 0, 0)); }
};

TEST_F(coordpaint, NoXLabelsDrawOneMajorTick)
{
    QPainter p(&image);
    p.setPen(black);
    drawcoordaxes(c, p, QString());
    p.end();
    EXPECT_EQ(image.pixel(80, 212), black);  // major tick 1 reaches 10 px up
    EXPECT_EQ(image.pixel(130, 212), white); // no major tick 2
    EXPECT_EQ(image.pixel(130, 217), black); // its minor tick
    EXPECT_EQ(image.pixel(30, 80), black);   // the y axis
    EXPECT_EQ(image.pixel(370, 220), black); // the x axis
}

TEST_F(coordpaint, PointOnTheLastForecastRecordBoxesItsColumnAndLeavesEofSet)
{
    calccoord(c);
    dm.setrecno(3);
    QPainter p(&image);
    const QPoint px = drawcoordpoint(c, p, dm, 4, 20, 4);
    EXPECT_EQ(p.brush().color(), QColor(Qt::white));
    EXPECT_EQ(p.brush().style(), Qt::SolidPattern);
    EXPECT_EQ(p.pen().style(), Qt::SolidLine);
    EXPECT_EQ(p.pen().color(), QColor(Qt::black));
    p.end();

    EXPECT_EQ(px, QPoint(60, 160));
    EXPECT_TRUE(dm.eof());
    EXPECT_EQ(dm.recno(), 3);
    EXPECT_EQ(image.pixel(60, 160), qRgb(0, 0, 255));
    for (int edge : {55, 65}) {
        EXPECT_GT(redrows(edge), 30) << edge;
        EXPECT_LT(redrows(edge), 140) << edge; // dotted
    }
    EXPECT_EQ(redrows(53), 0);
    EXPECT_EQ(redrows(67), 0);
}

TEST_F(coordpaint, PointOnAnEarlierRecordHasNoBoxAndRadiusZeroNoDisc)
{
    calccoord(c);
    dm.setrecno(2);
    QPainter p(&image);
    const QPoint px = drawcoordpoint(c, p, dm, 4, 20, 0);
    p.end();
    EXPECT_EQ(px, QPoint(60, 160));
    EXPECT_EQ(dm.recno(), 2);
    EXPECT_FALSE(dm.eof());
    EXPECT_EQ(redrows(55), 0);
    EXPECT_EQ(image.pixel(60, 160), white);
}

} // namespace
