#include "u_selfdraw.h"
#include "ziz_qtapp.h"
#include "ziz_testing.h"

#include <QDir>
#include <QPaintEngine>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

constexpr QRgb green = 0xff00ff00;

QImage canvas(int w, int h, QRgb fill = green)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// The bounding box of the pixels that differ from the fill.
QRect painted(const QImage& image, QRgb fill = green)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != fill)
                box |= QRect(x, y, 1, 1);
    return box;
}

// A strip of ten tiles of size t, tile i filled by paint(x, y, i) within the tile.
template <class F>
QImage makestrip(int t, F paint)
{
    QImage image(t * tilestrip_tiles, t, QImage::Format_RGB32);
    for (int i = 0; i < tilestrip_tiles; ++i)
        for (int y = 0; y < t; ++y)
            for (int x = 0; x < t; ++x)
                image.setPixel(i * t + x, y, paint(x, y, i));
    return image;
}

class selfdrawtest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureqtapp();
        freetilestrips();
    }
    void TearDown() override { freetilestrips(); }

    void draw(QImage& image, const QRect& r, int strip, int tile)
    {
        QPainter p(&image);
        drawtile(p, r, strip, tile);
    }
};

TEST_F(selfdrawtest, StripsOutsideOneToFiveDrawNothing)
{
    tilestrips().strips[0] = makestrip(18, [](int, int, int) { return qRgb(255, 0, 0); });
    QImage image = canvas(40, 20);
    draw(image, QRect(0, 0, 40, 20), 0, 0);
    draw(image, QRect(0, 0, 40, 20), 6, 0);
    EXPECT_TRUE(painted(image).isNull());
    EXPECT_EQ(tilesize(0), 0);
    EXPECT_EQ(tilesize(2), 46);
    EXPECT_EQ(tilesize(3), 25);
}

TEST_F(selfdrawtest, CopiedStripsFillTheRectangleMaskedOnesTheCentredSquare)
{
    // Tile 1 of strip 1 blue; strip 2: tile 1 blue on its left half, white on its right,
    // the mask white on the left half only.
    tilestrips().strips[0] = makestrip(18, [](int, int, int i) { return i == 1 ? qRgb(0, 0, 255) : qRgb(9, 9, 9); });
    tilestrips().strips[1] = makestrip(46, [](int x, int, int i) {
        if (i == tilestrip_mask)
            return x < 23 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        return i == 1 && x < 23 ? qRgb(0, 0, 255) : qRgb(255, 255, 255);
    });

    QImage copied = canvas(40, 20);
    draw(copied, QRect(0, 0, 40, 20), 1, 1);
    EXPECT_EQ(painted(copied), QRect(0, 0, 40, 20));
    EXPECT_EQ(copied.pixel(39, 19), qRgb(0, 0, 255));

    QImage masked = canvas(40, 20);
    draw(masked, QRect(0, 0, 40, 20), 2, 1);
    EXPECT_EQ(painted(masked), QRect(10, 0, 10, 20)) << "the 20 x 20 square at x 10, its left half opaque";
    EXPECT_EQ(masked.pixel(10, 5), qRgb(0, 0, 255));
    EXPECT_EQ(masked.pixel(25, 5), green) << "the background shows where the mask is black";

    QImage tall = canvas(20, 40);
    draw(tall, QRect(0, 0, 20, 40), 2, 1);
    EXPECT_EQ(painted(tall), QRect(0, 10, 10, 20));
}

TEST_F(selfdrawtest, StripFiveLeavesAOnePixelBorder)
{
    tilestrips().strips[4] = makestrip(18, [](int, int, int) { return qRgb(255, 0, 0); });
    QImage image = canvas(30, 18);
    draw(image, QRect(0, 0, 30, 18), 5, 3);
    EXPECT_EQ(painted(image), QRect(7, 1, 16, 16));
}

TEST_F(selfdrawtest, TheCallersCompositionModeStays)
{
    tilestrips().strips[3] = makestrip(18, [](int, int, int) { return qRgb(255, 255, 255); });
    QImage image = canvas(18, 18);
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    drawtile(p, QRect(0, 0, 18, 18), 4, 0);
    EXPECT_EQ(p.compositionMode(), QPainter::CompositionMode_SourceOver);
}

TEST_F(selfdrawtest, MissingPicturesDrawPlainTiles)
{
    ttempfolder empty;
    const std::vector<std::string> missing = loadtilestrips(empty.path(), empty.path());
    EXPECT_EQ(missing.size(), 7u);
    EXPECT_EQ(missing.front(), "pic/pic1.bmp");
    for (int strip = 1; strip <= 5; ++strip) {
        QImage image = canvas(30, 30);
        draw(image, QRect(0, 0, 30, 30), strip, 200);
        EXPECT_FALSE(painted(image).isNull()) << strip;
        EXPECT_TRUE(QRect(0, 0, 30, 30).contains(painted(image))) << strip;
    }
}

TEST_F(selfdrawtest, AProgramFolderWithoutPicturesTakesThoseBesideTheExecutable)
{
    ttempfolder folder;
    EXPECT_TRUE(loadtilestrips(folder.path(), ZIZ_PROGRAMDIR).empty());
    const QImage bundled = tilestrips().strips[0];
    EXPECT_EQ(bundled.size(), QSize(18 * tilestrip_tiles, 18));

    // A picture of the program folder's own comes first.
    QImage own = makestrip(18, [](int, int, int) { return qRgb(1, 2, 3); });
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder.file("pic"))));
    ASSERT_TRUE(own.save(QString::fromStdString(folder.file("pic/pic1.bmp"))));
    EXPECT_TRUE(loadtilestrips(folder.path(), ZIZ_PROGRAMDIR).empty());
    EXPECT_EQ(tilestrips().strips[0].pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(tilestrips().strips[1].size(), QSize(46 * tilestrip_tiles, 46));
}

TEST_F(selfdrawtest, TheBuildsPicturesHaveTheTileLayout)
{
    const std::vector<std::string> missing = loadtilestrips(ZIZ_PROGRAMDIR);
    ASSERT_TRUE(missing.empty()) << missing.front();
    for (int strip = 1; strip <= 5; ++strip) {
        const QImage& image = tilestrips().strips[strip - 1];
        const int t = tilesize(strip);
        EXPECT_EQ(image.size(), QSize(t * tilestrip_tiles, t)) << strip;
        EXPECT_NE(image.pixel(t / 2, t / 2), image.pixel(t + t / 2, t / 2)) << "tiles differ, strip " << strip;
    }
    for (int strip : {2, 4}) {
        const QImage& image = tilestrips().strips[strip - 1];
        const int t = tilesize(strip);
        const int mask = tilestrip_mask * t;
        EXPECT_EQ(image.pixel(mask, 0), qRgb(0, 0, 0)) << "the mask is black outside the shape";
        EXPECT_EQ(image.pixel(mask + t / 2, t / 2), qRgb(255, 255, 255)) << "and white inside";
        for (int tile = 0; tile < tilestrip_mask; ++tile) {
            EXPECT_EQ(image.pixel(tile * t, 0), qRgb(255, 255, 255)) << "white outside the shape";
            for (int y = 0; y < t; ++y)
                for (int x = 0; x < t; ++x) {
                    if (image.pixel(mask + x, y) == qRgb(0, 0, 0)) {
                        ASSERT_EQ(image.pixel(tile * t + x, y), qRgb(255, 255, 255)) << strip << "/" << tile;
                    }
                }
        }
    }
    EXPECT_FALSE(tilestrips().zbzs_bg.isNull());
    EXPECT_FALSE(tilestrips().hns_bg.isNull());
}

TEST(balltexttest, TwoDigitsUnlessNoPadAndNoneForTheEmptyMarks)
{
    EXPECT_EQ(balltext(5, false), QString("05"));
    EXPECT_EQ(balltext(5, true), QString("5"));
    EXPECT_EQ(balltext(12, false), QString("12"));
    EXPECT_EQ(balltext(-1, false), std::nullopt);
    EXPECT_EQ(balltext(99, true), std::nullopt);
}

TEST_F(selfdrawtest, ABallLeavesThePainterAsItSays)
{
    tilestrips().strips[2] = makestrip(25, [](int, int, int) { return qRgb(250, 250, 250); });
    QImage image = canvas(30, 30, qRgb(250, 250, 250));
    QPainter p(&image);
    p.setPen(Qt::black);
    drawball(p, false, true, -1, 0, Qt::white, 0, 0, 25);
    EXPECT_EQ(p.font().pointSize(), 10);
    EXPECT_EQ(p.brush().style(), Qt::NoBrush);
    EXPECT_EQ(image.pixel(12, 12), qRgb(255, 0, 0)) << "the red disc";
    EXPECT_EQ(image.pixel(1, 1), qRgb(250, 250, 250));

    drawball(p, false, false, 7, 0, Qt::black, 0, 0, 25);
    EXPECT_EQ(p.font().pointSize(), 8);
    EXPECT_EQ(p.brush().style(), Qt::SolidPattern);
    EXPECT_EQ(p.pen().color(), QColor(Qt::black));
    p.end();
    EXPECT_TRUE(QRect(0, 0, 25, 25).contains(painted(image, qRgb(250, 250, 250)))) << "text stays on the ball";
    EXPECT_FALSE(painted(image, qRgb(250, 250, 250)).isNull());
}

} // namespace

namespace {

// Every tile of the build's pictures over a striped ground, and a row of balls: a picture
// for the eye, kept with the other screenshots.
TEST_F(selfdrawtest, Screenshot)
{
    ASSERT_TRUE(loadtilestrips(ZIZ_PROGRAMDIR).empty());
    QImage image(10 * 50 + 10, 7 * 50, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int y = 0; y < image.height(); y += 10)
        p.fillRect(0, y, image.width(), 5, (y / 10) % 2 ? QColor(255, 240, 200) : QColor(200, 230, 255));
    for (int strip = 1; strip <= 5; ++strip)
        for (int tile = 0; tile < tilestrip_tiles; ++tile)
            drawtile(p, QRect(5 + tile * 50, 5 + (strip - 1) * 50, 40, strip == 1 ? 20 : 40), strip, tile);
    for (int tile = 0; tile < tilestrip_tiles; ++tile)
        drawball(p, false, tile == 4, tile + 1, tile, tile == 4 ? Qt::white : Qt::black, 5 + tile * 50, 255, 40);
    p.end();
    QDir().mkpath(ZIZ_SCREENSHOT_DIR);
    EXPECT_TRUE(image.save(QString(ZIZ_SCREENSHOT_DIR) + "/tiles.png"));
}

} // namespace

namespace {

// A painter without raster operations draws a masked tile as the raster operations do: the
// tile where its mask is white, the background left where the mask is black.
TEST_F(selfdrawtest, AMaskedTileWithoutRasterOperationsShowsWhereTheMaskIsWhite)
{
    constexpr int t = 8;
    constexpr QRgb red = 0xffff0000, white = 0xffffffff, black = 0xff000000;
    const QImage strip = makestrip(t, [](int x, int, int i) {
        if (i == tilestrip_mask)
            return x < t / 2 ? white : black;
        return x < t / 2 ? red : white; // the tile's own background is white
    });
    QImage raster = canvas(t, t);
    {
        QPainter p(&raster);
        ASSERT_TRUE(p.paintEngine()->hasFeature(QPaintEngine::RasterOpModes));
        p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        p.drawImage(QPoint(0, 0), strip, QRect(t * tilestrip_mask, 0, t, t));
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.drawImage(QPoint(0, 0), strip, QRect(0, 0, t, t));
    }
    QImage fallback = canvas(t, t);
    {
        QPainter p(&fallback);
        p.drawImage(QPoint(0, 0), maskedtile(strip, t, 0));
    }
    EXPECT_EQ(raster.pixel(1, 1), red);
    EXPECT_EQ(raster.pixel(t - 1, 1), green);
    EXPECT_EQ(fallback.pixel(1, 1), red) << "the tile where the mask is white";
    EXPECT_EQ(fallback.pixel(t - 1, 1), green) << "the background where it is black";
    EXPECT_EQ(fallback, raster);
}

} // namespace
