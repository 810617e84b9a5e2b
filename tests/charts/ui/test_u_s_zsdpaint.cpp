#include "charts_testing.h"
#include "u_bundledfont.h"
#include "u_s_dm.h"
#include "u_s_zsdpaint.h"
#include "ziz_qtapp.h"

#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

constexpr QRgb background = qRgb(250, 248, 240);
constexpr QRgb red = qRgb(255, 0, 0);

// A chart at (20, 10) on a 420 x 320 canvas, its plot at (50, 30)..(330, 240) within.
class zsdpaint : public ::testing::Test {
protected:
    QImage canvas{420, 320, QImage::Format_RGB32};
    t_s_zsd z;
    t_s_zsdpaint painter;
    static constexpr int cx = 20, cy = 10;

    void SetUp() override
    {
        ensureqtapp();
        canvas.fill(background);
        z.chartrect = {cx, cy, cx + 380, cy + 300};
        z.plotrect = {50, 30, 330, 240};
    }

    void setvalues(std::initializer_list<int32_t> values, int32_t firstqh = 2008001)
    {
        z.points.assign(1, tzsdpoint{});
        for (int32_t v : values)
            z.points.push_back({firstqh++, v});
        z.last = static_cast<int32_t>(values.size());
        z.first = 1;
    }

    void scale(int32_t window, int32_t minvalue, int32_t maxvalue)
    {
        z.window = window;
        z.minvalue = minvalue;
        z.maxvalue = maxvalue;
        z.calcscale();
    }

    QRgb at(int x, int y) const { return canvas.pixel(cx + x, cy + y); } // chart coordinates

    static QFont font()
    {
        QFont f = QGuiApplication::font();
        f.setFamily(bundledfontfamily());
        return f;
    }

    static QSize textsize(const QString& text)
    {
        QImage probe(1, 1, QImage::Format_RGB32);
        QPainter p(&probe);
        p.setFont(font());
        return {p.fontMetrics().horizontalAdvance(text), p.fontMetrics().height()};
    }

    // Whether the canvas shows text in colour with its top-left corner at chart point
    // (x, y), pixel for pixel as the same font writes it over the background there.
    ::testing::AssertionResult showstext(int x, int y, const QString& text, QColor colour) const
    {
        QImage expected(canvas.size(), canvas.format());
        expected.fill(background);
        QPainter p(&expected);
        p.setFont(font());
        p.setPen(colour);
        p.drawText(cx + x, cy + y + p.fontMetrics().ascent(), text);
        p.end();
        const QRect box = QRect(QPoint(cx + x, cy + y), textsize(text)) & canvas.rect();
        int inked = 0;
        for (int py = box.top(); py <= box.bottom(); ++py)
            for (int px = box.left(); px <= box.right(); ++px) {
                if (canvas.pixel(px, py) != expected.pixel(px, py))
                    return ::testing::AssertionFailure() << text.toStdString() << " differs at " << px << "," << py;
                inked += expected.pixel(px, py) != background;
            }
        if (inked == 0)
            return ::testing::AssertionFailure() << "no ink for " << text.toStdString();
        return ::testing::AssertionSuccess();
    }

    int redrows(int x) const { return columnpixels(canvas, cx + x, cy + z.plotrect.top, cy + z.plotrect.bottom, red); }
};

TEST_F(zsdpaint, ForecastLastPointIsLabelledAndBoxedInRedDots)
{
    setvalues({3, 7, 2, 9, 5, 6});
    z.points[6].qh = qh_predict;
    scale(6, 0, 10); // 56 px per draw, one label per draw
    painter.paint(z, canvas);

    const int x = z.drawx(5);
    ASSERT_EQ(x, 330);
    const QSize label = textsize("预测区");
    EXPECT_TRUE(showstext(x - label.width() / 2, z.plotrect.bottom + 5, "预测区", Qt::black));
    const QSize full = textsize("2008005");
    EXPECT_TRUE(showstext(z.drawx(4) - full.width() / 2, z.plotrect.bottom + 5, "2008005", Qt::black));

    const int hw = 28;
    const int height = z.plotrect.height();
    for (int edge : {x - hw, x + hw}) {
        EXPECT_GT(redrows(edge), height / 5) << edge;
        EXPECT_LT(redrows(edge), height - 10) << edge; // dotted, not solid
    }
    EXPECT_EQ(redrows(x - hw - 2), 0);
    EXPECT_EQ(redrows(x - hw + 2), 0);

    QDir().mkpath(ZIZ_SCREENSHOT_DIR);
    canvas.save(QString(ZIZ_SCREENSHOT_DIR) + "/zsd_forecast.png");
}

TEST_F(zsdpaint, NoBoxWhenTheForecastRowIsPastTheWindow)
{
    setvalues({3, 7, 2, 9, 5, 6});
    z.points[6].qh = qh_predict;
    scale(5, 0, 10);
    painter.paint(z, canvas);
    for (int x = 0; x < 380; ++x)
        ASSERT_EQ(redrows(x), 0) << x;
}

TEST_F(zsdpaint, ChartLiesOverTheBackgroundInsideChartrectOnly)
{
    setvalues({3, 7, 2});
    z.title = "第1位走势";
    scale(3, 0, 10);
    QImage before = canvas;
    painter.paint(z, canvas);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (x < cx || y < cy || x >= cx + 380 || y >= cy + 300) {
                ASSERT_EQ(canvas.pixel(x, y), before.pixel(x, y)) << x << "," << y;
            }
    EXPECT_EQ(at(2, 2), background);
    EXPECT_EQ(at(370, 290), background);
    EXPECT_EQ(at(z.plotrect.left, 100), qRgb(0, 0, 0));  // frame
    EXPECT_EQ(at(z.plotrect.right, 100), qRgb(0, 0, 0));
    const QSize title = textsize("第1位走势");
    EXPECT_TRUE(showstext(50 + (280 - title.width()) / 2, 30 - title.height() - 5, "第1位走势", Qt::black));

    z.enabled = 0;
    canvas.fill(background);
    before = canvas;
    painter.paint(z, canvas);
    EXPECT_EQ(canvas, before);
}

TEST_F(zsdpaint, RangeTwentyOneLabelsEveryFifthValueAndGridsEveryValue)
{
    setvalues({0, 0}); // the series runs on the bottom axis
    z.showtext = 0;
    scale(2, 0, 21); // 10 px per value
    painter.paint(z, canvas);
    const QRgb grid = qRgb(230, 230, 230);
    const int mid = (z.plotrect.left + z.plotrect.right) / 2 + 7;
    for (int32_t v = 1; v <= 20; ++v) // 21 lies on the frame
        EXPECT_EQ(at(mid, z.valuey(v)), grid) << v;
    EXPECT_EQ(at(mid, z.valuey(1) + 5), background);

    const int h = textsize("5").height();
    for (int32_t v : {5, 10, 15, 20}) {
        const QString text = QString::number(v);
        EXPECT_TRUE(showstext(z.plotrect.left - textsize(text).width() - 5, z.valuey(v) - h / 2, text, Qt::black));
        EXPECT_EQ(at(z.plotrect.left + 8, z.valuey(v)), qRgb(0, 0, 0)) << v; // 10-px tick
    }
    for (int32_t v : {3, 4, 6}) {
        for (int x = 5; x < z.plotrect.left - 3; ++x)
            EXPECT_EQ(at(x, z.valuey(v)), background) << v << " " << x;
        EXPECT_EQ(at(z.plotrect.left + 8, z.valuey(v)), grid) << v; // only the 5-px tick
    }
}

TEST_F(zsdpaint, NarrowStepsShowTheLastFiveDigits)
{
    std::initializer_list<int32_t> values = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3};
    setvalues(values);
    scale(21, 0, 10); // 14 px per draw, a label every third
    painter.paint(z, canvas);
    ASSERT_EQ(z.drawlabelstep, 3);
    const int x = z.drawx(3);
    EXPECT_TRUE(showstext(x - textsize("08004").width() / 2, z.plotrect.bottom + 5, "08004", Qt::black));
}

TEST_F(zsdpaint, SeriesIsJoinedAndMarkedAndTexted)
{
    setvalues({2, 8, 5});
    z.showgrid = 0; // no grid line through the point's text
    scale(3, 0, 10);
    painter.paint(z, canvas);
    const QPoint a = z.topixel(1, 2), b = z.topixel(2, 8);
    const int midx = (a.x() + b.x()) / 2;
    const int midy = (a.y() + b.y()) / 2;
    int darkest = 255;
    for (int y = midy - 3; y <= midy + 3; ++y)
        darkest = std::min(darkest, qGray(at(midx, y)));
    EXPECT_LT(darkest, 140); // the anti-aliased line passes here
    // Style 3: a white disc in a blue ring.
    EXPECT_EQ(at(b.x(), b.y()), qRgb(255, 255, 255));
    EXPECT_EQ(at(b.x() - 4, b.y()), qRgb(0, 0, 255));
    const QSize eight = textsize("8");
    EXPECT_TRUE(showstext(b.x() - eight.width() / 2, b.y() - 4 - eight.height() - 2, "8", Qt::black));

    z.markerstyle = 1;
    canvas.fill(background);
    painter.paint(z, canvas);
    EXPECT_EQ(at(b.x(), b.y()), qRgb(0, 0, 255));
}

TEST_F(zsdpaint, LastPastThePointsPaintsWhatThereIs)
{
    setvalues({2, 8});
    z.last = 5;
    scale(5, 0, 10);
    painter.paint(z, canvas);
    EXPECT_EQ(at(z.topixel(2, 8).x(), z.topixel(2, 8).y()), qRgb(255, 255, 255));
}

} // namespace
