#include "u_ftcchart.h"

#include "u_chartlook.h"
#include "u_s_dm.h"
#include "u_zbpxzftc.h"

#include <QCategoryAxis>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace {

// Issues along the bottom: about this many labels on a page.
constexpr int32_t ftc_labels = 10;

} // namespace

tftcchart::tftcchart(QWidget* parent) : QChartView(parent)
{
    auto* c = new QChart;
    c->setTitle("走势图");
    c->legend()->hide();
    line = new QLineSeries(c);
    line->setName("走势图");
    line->setPen(QPen(Qt::gray, 1));
    points = new QScatterSeries(c);
    points->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    points->setMarkerSize(7);
    points->setColor(Qt::red);
    points->setBorderColor(Qt::red);
    points->setPointLabelsVisible(true);
    points->setPointLabelsFormat("@yPoint");
    points->setPointLabelsClipping(false);
    c->addSeries(line);
    c->addSeries(points);
    axisx = new QCategoryAxis(c);
    axisx->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axisx->setRange(0, 25);
    axisy = new QValueAxis(c);
    axisy->setLabelFormat("%d");
    c->addAxis(axisx, Qt::AlignBottom);
    c->addAxis(axisy, Qt::AlignLeft);
    for (QXYSeries* s : {static_cast<QXYSeries*>(line), static_cast<QXYSeries*>(points)}) {
        s->attachAxis(axisx);
        s->attachAxis(axisy);
    }
    setChart(c);
    setRenderHint(QPainter::Antialiasing, false);
    setRubberBand(QChartView::NoRubberBand);
    setMouseTracking(true);
}

void tftcchart::applylook(const tchartlook& look)
{
    applygridlook(chart(), look);
    applyserieslook(line, points, look);
    applydepthlook(chart(), line, look);
}

void tftcchart::setpoints(std::span<const int32_t> values, std::span<const int32_t> issues)
{
    values_.assign(values.begin(), values.end());
    issues_.assign(issues.begin(), issues.end());
    first_ = 0;
    last_ = -1;
}

void tftcchart::showpage(int32_t first, int32_t last, double axismin, double axismax, std::optional<int32_t> ymax)
{
    first_ = std::max(first, 0);
    last_ = std::min<int32_t>(last, static_cast<int32_t>(values_.size()) - 1);
    QList<QPointF> page;
    int32_t lo = 0, hi = 0;
    for (int32_t i = first_; i <= last_; ++i) {
        const int32_t v = values_[static_cast<std::size_t>(i)];
        page.append(QPointF(i, v));
        lo = i == first_ ? v : std::min(lo, v);
        hi = i == first_ ? v : std::max(hi, v);
    }
    line->replace(page);
    points->replace(page);

    for (const QString& label : axisx->categoriesLabels())
        axisx->remove(label);
    const int32_t step = std::max(1, (last_ - first_ + 1) / ftc_labels);
    for (int32_t i = first_; i <= last_; i += step)
        axisx->append(QString::fromStdString(ftcissuetext(issues_[static_cast<std::size_t>(i)])), i);
    axisx->setRange(axismin, axismax);
    if (ymax)
        axisy->setMax(*ymax);
    else
        axisy->setRange(lo - 1, hi + 1);
    viewport()->update();
}

void tftcchart::settitle(const QString& title)
{
    chart()->setTitle(title);
}

int32_t tftcchart::pointsshown() const
{
    return static_cast<int32_t>(points->count());
}

void tftcchart::drawForeground(QPainter* painter, const QRectF& rect)
{
    QChartView::drawForeground(painter, rect);
    const QRectF plot = chart()->plotArea();
    painter->save();
    // The forecast draw's point, when it is the newest in view.
    if (last_ >= first_ + 1 && last_ == static_cast<int32_t>(issues_.size()) - 1 &&
        issues_[static_cast<std::size_t>(last_)] == qh_predict) {
        const QPointF p1 = chart()->mapToPosition(QPointF(last_, 0), points);
        const QPointF p0 = chart()->mapToPosition(QPointF(last_ - 1, 0), points);
        const int h = static_cast<int>(p1.x() - p0.x()) / 2;
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(QColor(0, 128, 0), 1, Qt::DashLine));
        painter->drawRect(QRectF(QPointF(p1.x() - h, plot.top() + 5), QPointF(p1.x() + h, plot.bottom() - 5)));
    }
    if (cross_.x() >= 0) {
        const QPointF c = mapToScene(cross_);
        painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter->drawLine(QPointF(c.x(), plot.top()), QPointF(c.x(), plot.bottom()));
        painter->drawLine(QPointF(plot.left(), c.y()), QPointF(plot.right(), c.y()));
    }
    painter->restore();
}

void tftcchart::mouseMoveEvent(QMouseEvent* event)
{
    cross_ = event->position().toPoint();
    scene()->update();
    QChartView::mouseMoveEvent(event);
}

void tftcchart::leaveEvent(QEvent* event)
{
    cross_ = {-1, -1};
    scene()->update();
    QChartView::leaveEvent(event);
}
