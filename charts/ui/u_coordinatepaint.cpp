#include "u_coordinatepaint.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

void drawlines(QPainter& p, const std::vector<tcoordline>& lines)
{
    for (const tcoordline& l : lines)
        p.drawLine(l.x1, l.y1, l.x2, l.y2);
}

} // namespace

void drawcoordaxes(tcoordinate& c, QPainter& canvas, const QString& title)
{
    const QFontMetrics metrics = canvas.fontMetrics();
    const tcoordframe f = coordaxes(c, title.toStdString(), metrics.horizontalAdvance(title));
    drawlines(canvas, f.minorticks);
    drawlines(canvas, f.majorticks);
    for (const tcoordtext& t : f.texts)
        canvas.drawText(t.x, t.y + metrics.ascent(), QString::fromStdString(t.text));
    drawlines(canvas, f.axes);
}

QPoint drawcoordpoint(const tcoordinate& c, QPainter& canvas, t_s_dm& workdm, int32_t x, int32_t y, int32_t radius)
{
    const QPoint px = coordpixel(c, x, y);
    QPen pen = canvas.pen();
    if (coordforecastcolumn(workdm)) {
        const tcoordbox b = coordforecastbox(c, px);
        canvas.setPen(QPen(Qt::red, 1, Qt::DotLine));
        canvas.setBrush(Qt::NoBrush);
        // A 1-px outline of QRect(x, y, w, h) covers x .. x + w and y .. y + h.
        canvas.drawRect(QRect(b.left, b.top, b.right - b.left, b.bottom - b.top));
    }
    pen.setStyle(Qt::SolidLine);
    pen.setColor(Qt::black);
    canvas.setPen(pen);
    canvas.setBrush(QColor(0, 0, 255));
    if (radius > 0)
        canvas.drawEllipse(QRect(px.x() - radius, px.y() - radius, 2 * radius, 2 * radius));
    canvas.setBrush(Qt::white);
    return px;
}
