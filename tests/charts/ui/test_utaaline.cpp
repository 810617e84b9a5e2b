#include "utaaline.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr QRgb white = 0xffffffff;
constexpr QRgb black = 0xff000000;
constexpr QRgb red = 0xffff0000;

QImage canvas(int w, int h, QRgb fill = white)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// The columns of row y that differ from the fill.
std::vector<int> paintedcols(const QImage& image, int y, QRgb fill = white)
{
    std::vector<int> cols;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != fill)
            cols.push_back(x);
    return cols;
}

TEST(aablendtest, ChannelsRoundToTheNearestHalvesToEven)
{
    struct tcase {
        QRgb line, pixel;
        double weight;
        QRgb want;
    };
    const tcase cases[] = {
        {black, white, 0.5, qRgb(128, 128, 128)},  // 127.5 goes to 128
        {black, white, 0.25, qRgb(191, 191, 191)},
        {qRgb(1, 3, 5), qRgb(0, 0, 0), 0.5, qRgb(0, 2, 2)}, // 0.5, 1.5, 2.5
        {red, white, 1, red},
        {red, qRgb(10, 20, 30), 0, qRgb(10, 20, 30)},
    };
    for (const tcase& c : cases)
        EXPECT_EQ(aablend(c.line, c.pixel, c.weight), c.want) << c.weight;
}

TEST(aalinetest, HorizontalLinesSkipTheStartWhenWalkingForward)
{
    QImage image = canvas(12, 3, qRgb(40, 50, 60));
    aaline(red, image, 0, 0, 10, 0);
    for (int x = 1; x <= 10; ++x)
        EXPECT_EQ(image.pixel(x, 0), red) << x;
    EXPECT_EQ(image.pixel(0, 0), qRgb(40, 50, 60));
    EXPECT_EQ(image.pixel(11, 0), qRgb(40, 50, 60));
    EXPECT_TRUE(paintedcols(image, 1, qRgb(40, 50, 60)).empty()) << "weight 0 rewrites the row below unchanged";

    QImage back = canvas(12, 3);
    aaline(red, back, 10, 0, 0, 0);
    EXPECT_EQ(paintedcols(back, 0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(back.pixel(10, 0), red);
}

TEST(aalinetest, ASlopeSharesTheColourBetweenTwoPixels)
{
    QImage image = canvas(6, 4);
    aaline(black, image, 0, 0, 4, 2);
    const QRgb half = qRgb(128, 128, 128);
    EXPECT_EQ(image.pixel(1, 0), half);
    EXPECT_EQ(image.pixel(1, 1), half);
    EXPECT_EQ(image.pixel(2, 1), black);
    EXPECT_EQ(image.pixel(2, 2), white);
    EXPECT_EQ(image.pixel(4, 2), black);
    EXPECT_EQ(image.pixel(0, 0), white);
}

TEST(aalinetest, ADiagonalWalksAlongY)
{
    QImage image = canvas(5, 5);
    aaline(black, image, 0, 0, 3, 3);
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(paintedcols(image, y), y >= 1 && y <= 3 ? std::vector<int>{y} : std::vector<int>{}) << y;
}

TEST(aalinetest, DegenerateAndOutsideLinesAreSafe)
{
    QImage image = canvas(8, 4);
    aaline(black, image, 2, 2, 2, 2);
    aaline(black, image, 1, 1, 1.5f, 1.2f);
    EXPECT_EQ(image, canvas(8, 4)) << "a point or a line shorter than a pixel draws nothing";

    aaline(black, image, -5, 1, 5, 1);
    EXPECT_EQ(paintedcols(image, 1), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    aaline(black, image, 20, -30, 100, 90);
    aaline(black, image, -2.5f, -0.5f, 3.5f, -0.5f);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(qRed(image.pixel(x, 0)), 128) << "half of the line lies above the picture";
}

} // namespace
