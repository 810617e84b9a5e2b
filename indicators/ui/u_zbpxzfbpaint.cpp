#include "u_zbpxzfbpaint.h"

#include "u_coordinatepaint.h"
#include "u_formparts.h"
#include "u_s_dm.h"
#include "u_zbpxzpaint.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

using namespace zbpxzpaint;

namespace {

// A purple dashed line across the plot at y (data units).
void refline(QPainter& p, const tcoordinate& c, double y)
{
    const int py = c.y0 - coordround((y - c.ymin) * double(c.yscale));
    p.setPen(QPen(purple, 1, Qt::DashLine));
    p.drawLine(c.x0, py, c.x0 + coordround(c.plotwidth), py);
}

// The value of a draw in a blue circle of radius 10, joined by a black line that starts
// at the edge of the circle before.
void circledvalue(QPainter& p, QPoint before, QPoint at, int32_t value)
{
    const QPointF d = at - before;
    const double len = std::hypot(d.x(), d.y());
    p.setPen(Qt::black);
    if (len > 10)
        p.drawLine(QPointF(before) + d * (10 / len), QPointF(at));
    p.setPen(Qt::blue);
    p.setBrush(Qt::blue);
    p.drawEllipse(at, 10, 10);

    const QFont normal = p.font();
    QFont bold = normal;
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(Qt::white);
    const QFontMetrics fm = p.fontMetrics();
    const QString text = QString::number(value);
    p.drawText(at.x() - fm.horizontalAdvance(text) / 2, at.y() - fm.height() / 2 + fm.ascent(), text);
    p.setFont(normal);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
}

// Puts the cursor where drawcoordpoint outlines a forecast column only for the point that
// stands for the forecast row (the last draw), and on no other.
void forecastcursor(t_s_dm& dm, bool forecast)
{
    if (forecast)
        dm.last();
    else
        dm.setrecno(1);
}

// A chart of positions: title, frame, reference line, points joined in black with their
// values above, and under each position two texts at the offsets below the axis, centred
// by the sample's width or, without a sample, by their own.
void paintpositions(tqdimage& img, QPainter& p, t_s_dm& dm, const QString& title, std::pair<int, int> offsets,
                    const QString& undersample)
{
    tcoordinate& c = img.coord;
    const QFontMetrics fm = p.fontMetrics();
    samplelabels(c, fm, "2006001", "160");
    p.setPen(Qt::black);
    drawcoordaxes(c, p, title);
    refline(p, c, img.refy);

    std::vector<QPoint> px;
    for (std::size_t i = 0; i < img.ys.size(); ++i) {
        forecastcursor(dm, int32_t(i) == img.forecastpoint);
        px.push_back(drawcoordpoint(c, p, dm, int32_t(i) + 1, img.ys[i], 5));
    }
    polyline(p, px, Qt::black);
    for (std::size_t i = 0; i < px.size(); ++i) {
        const QString value = QString::number(img.ys[i]);
        pointtext(p, px[i], value, value);
        const auto& [upper, lower] = img.under[i];
        for (const auto& [text, offset] : {std::pair{q(upper), offsets.first}, std::pair{q(lower), offsets.second}}) {
            const int w = fm.horizontalAdvance(undersample.isEmpty() ? text : undersample);
            const int x = coordpixel(c, int32_t(i) + 1, 0).x();
            p.drawText(x - w / 2, c.y0 + offset + fm.ascent(), text);
        }
    }
}

} // namespace

QImage paintrowimage(trowimage& img, t_s_dm& dm, QSize size, const QFont& font, bool tyzsd)
{
    const tcursorguard back(dm);
    QPainter p;
    QImage picture = blank(size, font, p);
    tcoordinate& c = img.coord;
    const int32_t rowwidth = c.ylabelwidth;
    samplelabels(c, p.fontMetrics(), tyzsd ? "2007001" : "2006001", "160");
    if (tyzsd)
        c.ylabelwidth = rowwidth;
    p.setPen(Qt::black);
    drawcoordaxes(c, p, {});
    for (double y : img.separators)
        refline(p, c, y);

    QPoint before;
    for (std::size_t i = 0; i < img.rows.size(); ++i) {
        const int32_t recno = img.first + int32_t(i);
        dm.setrecno(recno);
        const QPoint at = drawcoordpoint(c, p, dm, recno, img.rows[i], 1);
        if (i > 0)
            circledvalue(p, before, at, img.values[i]);
        before = at;
    }
    return picture;
}

QImage paintqd(tqdimage& img, t_s_dm& dm, QSize size, const QFont& font)
{
    const tcursorguard back(dm);
    QPainter p;
    QImage picture = blank(size, font, p);
    paintpositions(img, p, dm, {}, {20, 40}, "2006001");
    return picture;
}

QImage paintdgqzyl(tylimage& img, t_s_dm& dm, QSize size, const QFont& font)
{
    const tcursorguard back(dm);
    QPainter p;
    QImage picture = blank(size, font, p);
    for (std::size_t k = 0; k < img.charts.size(); ++k)
        paintpositions(img.charts[k], p, dm, q(img.titles[k]), {5, 20}, {});
    return picture;
}
