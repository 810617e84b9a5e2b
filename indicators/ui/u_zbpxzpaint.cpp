#include "u_zbpxzpaint.h"

#include "u_coordinatepaint.h"
#include "u_s_dm.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr std::array<QRgb, jz_lines> jzcolors = {0x000000, 0x008000, qRgb(163, 64, 191), qRgb(248, 134, 7),
                                                  0xFF0000, 0x0000FF};

} // namespace

namespace zbpxzpaint {

QImage blank(QSize size, const QFont& font, QPainter& p)
{
    QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    img.fill(Qt::white);
    p.begin(&img);
    p.setFont(font);
    return img;
}

void samplelabels(tcoordinate& c, const QFontMetrics& fm, const QString& x, const QString& y)
{
    c.xlabelwidth = fm.horizontalAdvance(x);
    c.xlabelheight = fm.height();
    c.ylabelwidth = fm.horizontalAdvance(y);
    c.ylabelheight = fm.height();
}

// The value text above a point: centred by the width of sample, one line and 5 pixels up.
void pointtext(QPainter& p, QPoint at, const QString& text, const QString& sample)
{
    const QFontMetrics fm = p.fontMetrics();
    const int left = at.x() - fm.horizontalAdvance(sample) / 2;
    const int top = at.y() - fm.height() - 5;
    p.drawText(left, top + fm.ascent(), text);
}

// The pixel of every point of a line, the cursor on the point's record while it is drawn so
// that a forecast row is outlined.
std::vector<QPoint> points(const tcoordinate& c, QPainter& p, t_s_dm& dm, int32_t first,
                           const std::vector<int32_t>& ys, int32_t radius)
{
    std::vector<QPoint> px;
    for (std::size_t i = 0; i < ys.size(); ++i) {
        dm.setrecno(first + int32_t(i));
        px.push_back(drawcoordpoint(c, p, dm, first + int32_t(i), ys[i], radius));
    }
    return px;
}

void polyline(QPainter& p, const std::vector<QPoint>& px, QColor color)
{
    p.setPen(QPen(color, 1, Qt::SolidLine));
    for (std::size_t i = 1; i < px.size(); ++i)
        p.drawLine(px[i - 1], px[i]);
}

} // namespace zbpxzpaint

using namespace zbpxzpaint;

QImage paintjzzs(tjzzsimage& img, t_s_dm& dm, const std::array<bool, jz_lines>& shown, QSize size, const QFont& font)
{
    const tcursorguard back(dm);
    QPainter p;
    QImage picture = blank(size, font, p);
    samplelabels(img.coord, p.fontMetrics(), "2006001", "160");
    p.setPen(Qt::black);
    drawcoordaxes(img.coord, p, {});

    const tcoordinate& c = img.coord;
    const int ref = coordpixel(c, c.xmin, img.refy).y();
    p.setPen(QPen(purple, 1, Qt::DashLine));
    p.drawLine(c.x0, ref, c.x0 + coordround(c.plotwidth), ref);

    std::array<std::vector<QPoint>, jz_lines> px;
    for (int k = 0; k < jz_lines; ++k)
        px[std::size_t(k)] = points(c, p, dm, img.first, img.values[std::size_t(k)], 0);
    // Draw by draw, each ticked line's segment and value, so later draws lie over earlier ones.
    const std::size_t count = px[0].size();
    for (std::size_t i = 1; i < count; ++i)
        for (int k = 0; k < jz_lines; ++k) {
            if (!shown[std::size_t(k)])
                continue;
            const QColor color = QColor::fromRgb(jzcolors[std::size_t(k)]);
            p.setPen(QPen(color, 1, Qt::SolidLine));
            p.drawLine(px[std::size_t(k)][i - 1], px[std::size_t(k)][i]);
            pointtext(p, px[std::size_t(k)][i], QString::fromStdString(jzpointtext(k, img.values[std::size_t(k)][i])),
                      "16");
        }
    p.setPen(Qt::black);
    return picture;
}

QImage paintyszsd(std::vector<tyschart>& charts, t_s_dm& dm, QSize size, const QFont& font)
{
    const tcursorguard back(dm);
    QPainter p;
    QImage picture = blank(size, font, p);
    for (tyschart& chart : charts) {
        samplelabels(chart.coord, p.fontMetrics(), "2006001", "0");
        p.setPen(Qt::black);
        drawcoordaxes(chart.coord, p, QString::fromStdString(chart.title));
        const std::vector<QPoint> px = points(chart.coord, p, dm, chart.first, chart.rems, 4);
        const QColor color = QColor::fromRgb(QRgb(chart.color));
        polyline(p, px, color);
        p.setPen(color);
        for (std::size_t i = 1; i < px.size(); ++i)
            pointtext(p, px[i], QString::number(chart.rems[i]), "0");
    }
    p.setPen(Qt::black);
    return picture;
}

tzbpxzimage::tzbpxzimage(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void tzbpxzimage::setpicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void tzbpxzimage::setcross(int x, int y)
{
    crossx_ = x;
    crossy_ = y;
    update();
}

void tzbpxzimage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!picture_.isNull())
        p.drawImage(rect(), picture_);
    if (crossx_ < 0 && crossy_ < 0)
        return;
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawLine(crossx_, 0, crossx_, height());
    p.drawLine(0, crossy_, width(), crossy_);
}

void tzbpxzimage::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mousemoved(at.x(), at.y());
}

void tzbpxzimage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit resized();
}
