#include "utaaline.h"

#include <cmath>

namespace {

int blendchannel(int line, int pixel, double weight)
{
    return static_cast<int>(std::nearbyint(line * weight + pixel * (1 - weight)));
}

// The whole part of a coordinate. For the non-negative coordinates of a picture this is
// trunc; below zero floor keeps both weights of a pixel pair within 0..1.
float whole(float v)
{
    return std::floor(v);
}

void blendpixel(QRgb colour, QImage& canvas, int x, int y, double weight)
{
    if (x < 0 || y < 0 || x >= canvas.width() || y >= canvas.height())
        return;
    canvas.setPixel(x, y, aablend(colour, canvas.pixel(x, y), weight));
}

} // namespace

QRgb aablend(QRgb line, QRgb pixel, double weight)
{
    return qRgb(blendchannel(qRed(line), qRed(pixel), weight),
                blendchannel(qGreen(line), qGreen(pixel), weight),
                blendchannel(qBlue(line), qBlue(pixel), weight));
}

void aaplotcol(QRgb colour, QImage& canvas, int X, float y)
{
    const float r = whole(y);
    const double w = y - r;
    blendpixel(colour, canvas, X, static_cast<int>(r), 1 - w);
    blendpixel(colour, canvas, X, static_cast<int>(r) + 1, w);
}

void aaplotrow(QRgb colour, QImage& canvas, int Y, float x)
{
    const float c = whole(x);
    const double w = x - c;
    blendpixel(colour, canvas, static_cast<int>(c), Y, 1 - w);
    blendpixel(colour, canvas, static_cast<int>(c) + 1, Y, w);
}

void aaline(QRgb colour, QImage& canvas, float x1, float y1, float x2, float y2)
{
    if (x1 == x2 && y1 == y2)
        return;
    const float dx = std::fabs(x2 - x1);
    const float dy = std::fabs(y2 - y1);
    const bool alongx = dx > dy;
    const float span = alongx ? dx : dy;
    if (!(span >= 1) || !std::isfinite(span))
        return;
    const long n = static_cast<long>(span);
    float sx, sy, f;
    if (alongx) {
        sy = (y2 - y1) / static_cast<float>(n);
        sx = x1 > x2 ? -1.0f : 1.0f;
        f = x1 > x2 ? x1 - whole(x1) : 1 - (x1 - whole(x1));
    } else {
        sx = (x2 - x1) / static_cast<float>(n);
        sy = y1 > y2 ? -1.0f : 1.0f;
        f = y1 > y2 ? y1 - whole(y1) : 1 - (y1 - whole(y1));
    }
    float x = x1 + sx * f;
    float y = y1 + sy * f;
    for (long i = 0; i < n; ++i) {
        if (alongx)
            aaplotcol(colour, canvas, static_cast<int>(whole(x)), y);
        else
            aaplotrow(colour, canvas, static_cast<int>(whole(y)), x);
        x += sx;
        y += sy;
    }
}
