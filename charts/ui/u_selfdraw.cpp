#include "u_selfdraw.h"

#include "u_files.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

namespace {

enum class ttilemode { stretch, masked, inset };

struct tstripinfo {
    const char* file;
    int size;
    ttilemode mode;
};

constexpr tstripinfo stripinfo[tilestrip_count] = {
    {"pic/pic1.bmp", 18, ttilemode::stretch},
    {"pic/pic2.bmp", 46, ttilemode::masked},
    {"pic/pic3.bmp", 25, ttilemode::stretch},
    {"pic/pic4.bmp", 18, ttilemode::masked},
    {"pic/pic5.bmp", 18, ttilemode::inset},
};

constexpr char zbzs_bgfile[] = "pic/zbzs_bg.bmp";
constexpr char hns_bgfile[] = "pic/hns_bg.bmp";

// Plain tiles, drawn when a strip's picture is missing: one colour per tile.
constexpr QRgb plaincolours[tilestrip_tiles] = {
    0xd83c3c, 0x3c64d8, 0x3ca850, 0xe0a020, 0x9040c0,
    0x20a8b8, 0xe06898, 0x788020, 0x606060, 0xffffff,
};

QImage loadpicture(const std::string& exepath, const std::string& bundle, const char* relative,
                   std::vector<std::string>& missing)
{
    QImage image;
    const std::string path = programresource(exepath, relative, bundle);
    if (!fileexists(path) || !image.load(QString::fromStdString(path))) {
        missing.emplace_back(relative);
        return {};
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

// The square of side min(w, h) centred in the rectangle.
QRect centredsquare(const QRect& r)
{
    const int w = r.width(), h = r.height();
    const int s = std::min(w, h);
    return h < w ? QRect(r.left() + (w - h) / 2, r.top(), s, s) : QRect(r.left(), r.top() + (h - w) / 2, s, s);
}

QRect tilesource(int size, int tile)
{
    return {size * tile, 0, size, size};
}

bool hastile(const QImage& strip, int size, int tile)
{
    return !strip.isNull() && strip.height() >= size && strip.width() >= size * (tile + 1);
}

void drawplain(QPainter& p, const QRect& target, ttilemode mode, int tile)
{
    const QColor colour(plaincolours[tile % tilestrip_tiles]);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    if (mode == ttilemode::masked)
        p.drawEllipse(target);
    else
        p.fillRect(target, colour);
}

// SRCPAINT of the mask, then SRCAND of the tile: the tile's shape over the background.
// A device without raster operations gets the same picture through an alpha channel.
void drawmasked(QPainter& p, const QRect& target, const QImage& strip, int size, int tile)
{
    const QRect mask = tilesource(size, tilestrip_mask);
    if (p.paintEngine() && p.paintEngine()->hasFeature(QPaintEngine::RasterOpModes)) {
        p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        p.drawImage(target, strip, mask);
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p.drawImage(target, strip, tilesource(size, tile));
        return;
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(target, maskedtile(strip, size, tile));
}

} // namespace

QImage maskedtile(const QImage& strip, int size, int tile)
{
    // The raster operations above whiten the target where the mask is white and then AND the
    // tile in: white in the mask is the tile, black is the background left as it was.
    QImage shape = strip.copy(tilesource(size, tile)).convertToFormat(QImage::Format_ARGB32);
    const QImage m = strip.copy(tilesource(size, tilestrip_mask));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (qGray(m.pixel(x, y)) < 128)
                shape.setPixel(x, y, qRgba(0, 0, 0, 0));
    return shape;
}

ttilestrips& tilestrips()
{
    static ttilestrips strips;
    return strips;
}

std::vector<std::string> loadtilestrips(const std::string& exepath, const std::string& bundle)
{
    std::vector<std::string> missing;
    ttilestrips& t = tilestrips();
    for (int i = 0; i < tilestrip_count; ++i)
        t.strips[i] = loadpicture(exepath, bundle, stripinfo[i].file, missing);
    t.zbzs_bg = loadpicture(exepath, bundle, zbzs_bgfile, missing);
    t.hns_bg = loadpicture(exepath, bundle, hns_bgfile, missing);
    return missing;
}

void freetilestrips()
{
    tilestrips() = ttilestrips{};
}

int tilesize(int strip)
{
    return strip >= 1 && strip <= tilestrip_count ? stripinfo[strip - 1].size : 0;
}

void drawtile(QPainter& canvas, const QRect& rect, int strip, int tile)
{
    if (strip < 1 || strip > tilestrip_count || tile < 0)
        return;
    const tstripinfo& info = stripinfo[strip - 1];
    const QImage& image = tilestrips().strips[strip - 1];
    QRect target = rect;
    if (info.mode != ttilemode::stretch)
        target = centredsquare(rect);
    if (info.mode == ttilemode::inset)
        target.adjust(1, 1, -1, -1);
    canvas.save();
    canvas.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (!hastile(image, info.size, tile))
        drawplain(canvas, target, info.mode, tile);
    else if (info.mode == ttilemode::masked)
        drawmasked(canvas, target, image, info.size, tile);
    else {
        canvas.setCompositionMode(QPainter::CompositionMode_Source);
        canvas.drawImage(target, image, tilesource(info.size, tile));
    }
    canvas.restore();
}

std::optional<QString> balltext(int number, bool nopad)
{
    if (number == -1 || number == 99)
        return std::nullopt;
    QString text = QString::number(number);
    if (!nopad && text.size() == 1)
        text.prepend('0');
    return text;
}

void drawball(QPainter& canvas, bool nopad, bool redring, int number, int tile, const QColor& fontcolour,
              int left, int top, int size)
{
    drawtile(canvas, QRect(left, top, size, size), 3, tile);
    QBrush brush = canvas.brush();
    if (redring) {
        brush.setColor(Qt::red);
        brush.setStyle(Qt::SolidPattern);
        canvas.setBrush(brush);
        canvas.drawEllipse(QRect(left + 2, top + 2, size - 4, size - 4));
    }
    brush.setStyle(Qt::NoBrush);
    canvas.setBrush(brush);
    QFont font = canvas.font();
    font.setPointSize(10);
    canvas.setFont(font);
    const std::optional<QString> text = balltext(number, nopad);
    if (!text)
        return;
    font.setPointSize(4);
    canvas.setFont(font);
    const QFontMetrics metrics(font, canvas.device());
    const int x = left + (size - metrics.horizontalAdvance(*text)) / 2;
    const int y = top + (size - metrics.height()) / 2;
    const QPen pen = canvas.pen();
    canvas.setPen(fontcolour);
    canvas.drawText(x, y + metrics.ascent(), *text);
    canvas.setPen(pen);
    font.setPointSize(8);
    canvas.setFont(font);
    brush.setStyle(Qt::SolidPattern);
    canvas.setBrush(brush);
}
