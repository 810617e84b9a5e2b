// Draws the program's pictures into <program folder>/pic: the five tile strips and the two
// background pictures; and the wait notice's turning wheel, sound/process.gif. Run at build
// time; the pictures are the program's own.
//   makepics <program folder>
#include "gifwriter.h"

#include <QColor>
#include <QFile>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRadialGradient>

#include <cstdio>
#include <functional>

namespace {

constexpr int tiles = 10;
constexpr int masktile = 9;

// Tile colours: tile 0 the drawn-number red, tile 1 the special-number blue, then a
// palette that keeps neighbouring tiles apart.
const QColor tilecolours[tiles] = {
    QColor(214, 40, 40), QColor(36, 92, 204), QColor(40, 160, 72), QColor(230, 150, 20), QColor(136, 60, 190),
    QColor(24, 160, 176), QColor(220, 90, 150), QColor(120, 128, 30), QColor(96, 96, 96), QColor(180, 180, 180),
};

using tpainttile = std::function<void(QPainter&, const QRect&, int)>;

QImage strip(int size, const tpainttile& paint)
{
    QImage image(size * tiles, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int i = 0; i < tiles; ++i)
        paint(p, QRect(i * size, 0, size, size), i);
    return image;
}

// A raised square: a vertical gradient with a darker rim.
void square(QPainter& p, const QRect& r, int i)
{
    const QColor c = tilecolours[i];
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.lighter(150));
    g.setColorAt(1, c.darker(115));
    p.fillRect(r, g);
    p.setPen(c.darker(160));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// Strip 5, the tick boxes of tables: tile 0 an empty box, tile 1 a ticked box, tile 2 a
// button face; the rest squares.
void tickbox(QPainter& p, const QRect& r, int i)
{
    if (i > 2) {
        square(p, r, i);
        return;
    }
    if (i == 2) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(250, 250, 250));
        g.setColorAt(1, QColor(208, 208, 208));
        p.fillRect(r, g);
        p.setPen(QColor(128, 128, 128));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        return;
    }
    const QRect box = r.adjusted(3, 3, -4, -4);
    p.fillRect(r, Qt::white);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    if (i == 1) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 128, 0), 2));
        p.drawPolyline(QPolygonF({QPointF(box.left() + 2, box.center().y()), QPointF(box.center().x() - 1, box.bottom() - 2),
                                  QPointF(box.right() - 1, box.top() + 2)}));
        p.setRenderHint(QPainter::Antialiasing, false);
    }
}

// The disc a ball and its mask share, one pixel inside the tile.
QPainterPath disc(const QRect& r)
{
    QPainterPath path;
    path.addEllipse(QRectF(r).adjusted(1, 1, -1, -1));
    return path;
}

// A shaded ball; the light comes from the upper left.
void ball(QPainter& p, const QRect& r, const QColor& c, bool smooth)
{
    QRadialGradient g(r.left() + r.width() * 0.35, r.top() + r.height() * 0.3, r.width() * 0.7);
    g.setColorAt(0, c.lighter(175));
    g.setColorAt(0.55, c);
    g.setColorAt(1, c.darker(150));
    p.setRenderHint(QPainter::Antialiasing, smooth);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(disc(r));
}

// Tiles 0..8 balls on white, tile 9 their mask: white inside the disc, black outside.
// The balls keep hard edges so that shape and mask match pixel for pixel.
void maskedball(QPainter& p, const QRect& r, int i)
{
    if (i != masktile) {
        ball(p, r, tilecolours[i], false);
        return;
    }
    p.fillRect(r, Qt::black);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(disc(r));
}

// Balls copied with their background: a pale ground behind a smooth ball.
void openball(QPainter& p, const QRect& r, int i)
{
    p.fillRect(r, QColor(250, 250, 244));
    ball(p, r, tilecolours[i].lighter(135), true); // pale, so black and white numbers both read
}

// A faint paper with a fine grid, tiled over large pictures.
QImage background(const QColor& paper, const QColor& line, int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(paper);
    QPainter p(&image);
    p.setPen(line);
    p.drawLine(0, size - 1, size - 1, size - 1);
    p.drawLine(size - 1, 0, size - 1, size - 1);
    return image;
}

// The new-draw notice: a pale card with rounded corners; the pure blue around the corners
// is cut out of the window's shape.
QImage informcard()
{
    QImage image(320, 84, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(120, 150, 190));
    p.setBrush(QColor(236, 244, 255));
    p.drawRoundedRect(QRect(0, 0, 319, 83), 8, 8);
    p.fillRect(QRect(8, 1, 304, 3), QColor(90, 130, 200));
    return image;
}

bool save(const QImage& image, const QDir& dir, const char* name)
{
    if (image.save(dir.filePath(name), "BMP"))
        return true;
    std::fprintf(stderr, "makepics: cannot write %s\n", qPrintable(dir.filePath(name)));
    return false;
}

// Eight spokes around a hub, one lit spoke a frame going round: the wait notice's wheel.
bool savewheel(const QDir& dir)
{
    const QList<QColor> palette{QColor(192, 220, 192), QColor(60, 110, 60), QColor(140, 170, 140), QColor(20, 140, 40)};
    QList<QImage> frames;
    for (int f = 0; f < 8; ++f) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(palette[0]);
        QPainter p(&image);
        for (int s = 0; s < 8; ++s) {
            const int dx[] = {0, 5, 7, 5, 0, -5, -7, -5}, dy[] = {-7, -5, 0, 5, 7, 5, 0, -5};
            p.fillRect(QRect(7 + dx[s] - 1, 7 + dy[s] - 1, 3, 3), s == f ? palette[3] : palette[2]);
        }
        p.fillRect(QRect(6, 6, 4, 4), palette[1]);
        frames << image;
    }
    QFile file(dir.filePath("process.gif"));
    if (file.open(QIODevice::WriteOnly) && file.write(encodegif(frames, palette, 12)) > 0)
        return true;
    std::fprintf(stderr, "makepics: cannot write %s\n", qPrintable(file.fileName()));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makepics <program folder>\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath("pic") || !dir.cd("pic")) {
        std::fprintf(stderr, "makepics: cannot create the pic folder\n");
        return 1;
    }
    bool ok = save(strip(18, square), dir, "pic1.bmp");
    ok = save(strip(46, maskedball), dir, "pic2.bmp") && ok;
    ok = save(strip(25, openball), dir, "pic3.bmp") && ok;
    ok = save(strip(18, maskedball), dir, "pic4.bmp") && ok;
    ok = save(strip(18, tickbox), dir, "pic5.bmp") && ok;
    ok = save(background(QColor(252, 252, 246), QColor(236, 236, 226), 32), dir, "zbzs_bg.bmp") && ok;
    ok = save(background(QColor(246, 250, 255), QColor(226, 234, 246), 32), dir, "hns_bg.bmp") && ok;
    ok = save(informcard(), dir, "inform_form.bmp") && ok;
    QDir sound(QString::fromLocal8Bit(argv[1]));
    ok = sound.mkpath("sound") && sound.cd("sound") && savewheel(sound) && ok;
    return ok ? 0 : 1;
}
