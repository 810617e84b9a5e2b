#include "u_chartlook.h"

#include "u_s_gridpaint.h"

#include <QAbstractAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsItem>
#include <QPainter>
#include <QPainterPath>
#include <QXYSeries>

#include <algorithm>
#include <cmath>

QImage pointmarker(const tchartlook& look)
{
    const int w = std::max(2, look.point_width * 2 + 1), h = std::max(2, look.point_height * 2 + 1);
    const int side = std::max(w, h);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal bw = look.showpointborder ? std::max(1, look.pointborder_width) : 0;
    p.setPen(look.showpointborder ? QPen(toqcolor(look.c_pointborder), bw) : QPen(Qt::NoPen));
    p.setBrush(toqcolor(look.c_point));
    const QRectF r(QPointF((side - w) / 2.0 + bw / 2, (side - h) / 2.0 + bw / 2), QSizeF(w - bw - 1, h - bw - 1));
    const QPointF c = r.center();
    QPainterPath path;
    switch (look.point_style) {
    case 0: path.addRect(r); break;
    case 2: path.addPolygon(QPolygonF({QPointF(c.x(), r.top()), r.bottomRight(), r.bottomLeft(), QPointF(c.x(), r.top())})); break;
    case 3: path.addPolygon(QPolygonF({r.topLeft(), r.topRight(), QPointF(c.x(), r.bottom()), r.topLeft()})); break;
    case 4:
    case 5:
        // The crosses are strokes in the fill colour.
        p.setPen(QPen(toqcolor(look.c_point), std::max<qreal>(1, bw)));
        if (look.point_style == 4) {
            p.drawLine(QPointF(c.x(), r.top()), QPointF(c.x(), r.bottom()));
            p.drawLine(QPointF(r.left(), c.y()), QPointF(r.right(), c.y()));
        } else {
            p.drawLine(r.topLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomLeft());
        }
        return image;
    case 6: {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const double a = M_PI / 2 + i * M_PI / 5, k = i % 2 ? 0.4 : 1.0;
            star << QPointF(c.x() + k * r.width() / 2 * std::cos(a), c.y() - k * r.height() / 2 * std::sin(a));
        }
        star << star.front();
        path.addPolygon(star);
        break;
    }
    case 7:
        path.addPolygon(QPolygonF({QPointF(c.x(), r.top()), QPointF(r.right(), c.y()), QPointF(c.x(), r.bottom()),
                                   QPointF(r.left(), c.y()), QPointF(c.x(), r.top())}));
        break;
    default: path.addEllipse(r); break;
    }
    p.drawPath(path);
    return image;
}

void applygridlook(QChart* chart, const tchartlook& look)
{
    for (QAbstractAxis* a : chart->axes())
        a->setGridLineVisible(look.shownet);
}

void applyserieslook(QXYSeries* line, QXYSeries* marks, const tchartlook& look)
{
    QPen pen(toqcolor(look.c_line));
    pen.setWidth(std::max(1, look.line_width));
    line->setPen(pen);
    marks->setPointLabelsVisible(look.showmark);
    marks->setPointLabelsFormat("@yPoint");
    marks->setPointLabelsColor(toqcolor(look.c_mark_font));
    QFont font = marks->pointLabelsFont();
    font.setPointSize(std::max(1, look.mark_font_size));
    marks->setPointLabelsFont(font);
    if (marks == line)
        line->setPointsVisible(look.showpoint);
    else
        marks->setVisible(look.showpoint || look.showmark);
    const QImage marker = look.showpoint ? pointmarker(look) : QImage();
    if (look.showpoint)
        marks->setMarkerSize(std::max(marker.width(), marker.height()));
    marks->setLightMarker(marker);
    if (!look.showpoint && marks != line) {
        // A point series without points still carries the labels: an empty picture.
        QImage none(1, 1, QImage::Format_ARGB32_Premultiplied);
        none.fill(Qt::transparent);
        marks->setLightMarker(none);
    }
}

namespace {

constexpr qreal depthpixels = 8;

} // namespace

QColor depthshade(const QColor& c)
{
    return c.darker(160);
}

tchartdepth::tchartdepth(QChart* chart, QXYSeries* line, QBarSeries* bars)
    : QGraphicsItem(chart), chart_(chart), line_(line), bars_(bars)
{
    setZValue(chartdepthz);
    QObject::connect(chart, &QGraphicsWidget::geometryChanged, chart, [this] { prepareGeometryChange(); });
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [this] { update(); });
    if (line) {
        QObject::connect(line, &QXYSeries::pointsReplaced, chart, [this] { update(); });
        QObject::connect(line, &QXYSeries::pointAdded, chart, [this] { update(); });
        QObject::connect(line, &QAbstractSeries::visibleChanged, chart, [this] { update(); });
    }
    if (bars)
        QObject::connect(bars, &QAbstractSeries::visibleChanged, chart, [this] { update(); });
}

QRectF tchartdepth::boundingRect() const
{
    return chart_->rect();
}

void tchartdepth::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QPointF back(depthpixels, -depthpixels);
    p->setClipRect(chart_->plotArea().adjusted(0, -depthpixels, depthpixels, 0));
    if (bars_ && bars_->isVisible())
        paintbars(p, back);
    if (line_ && line_->isVisible())
        paintline(p, back);
}

void tchartdepth::paintline(QPainter* p, QPointF back) const
{
    const QList<QPointF> points = line_->points();
    if (points.size() < 2)
        return;
    const QColor colour = line_->pen().color();
    p->setPen(Qt::NoPen);
    p->setBrush(depthshade(colour));
    QPolygonF edge;
    QPointF from;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QPointF at = chart_->mapToPosition(points[i], line_);
        if (i > 0)
            p->drawPolygon(QPolygonF({from, at, at + back, from + back}));
        edge << at + back;
        from = at;
    }
    p->setPen(QPen(colour, 1));
    p->setBrush(Qt::NoBrush);
    p->drawPolyline(edge);
}

void tchartdepth::paintbars(QPainter* p, QPointF back) const
{
    const QRectF area = chart_->plotArea();
    const qreal half = bars_->barWidth() / 2;
    for (QBarSet* set : bars_->barSets()) {
        p->setPen(Qt::NoPen);
        p->setBrush(depthshade(set->color()));
        for (int k = 0; k < set->count(); ++k) {
            const QPointF top = chart_->mapToPosition(QPointF(qreal(k) - half, set->at(k)), bars_);
            const QPointF base = chart_->mapToPosition(QPointF(qreal(k) + half, 0), bars_);
            // A bar scrolled out of the plot area (a paged chart) has no depth in the margin.
            if ((top.x() + base.x()) / 2 < area.left() || (top.x() + base.x()) / 2 > area.right())
                continue;
            const QPointF corner(base.x(), top.y());
            p->drawPolygon(QPolygonF({top, top + back, corner + back, base + back, base, corner}));
        }
    }
}

void applydepthlook(QChart* chart, QXYSeries* line, const tchartlook& look, QBarSeries* bars)
{
    tchartdepth* depth = nullptr;
    for (QGraphicsItem* item : chart->childItems())
        if (auto* d = dynamic_cast<tchartdepth*>(item); d && d->line() == line)
            depth = d;
    if (!depth)
        depth = new tchartdepth(chart, line, bars);
    depth->setVisible(look.show3d);
    depth->update();
}
