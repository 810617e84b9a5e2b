#include "u_zbpxzcharts.h"

#include "u_chartlook.h"
#include "u_zbpxz.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsItem>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QScrollBar>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace {

QChartView* chartview(QWidget* parent, const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->hide();
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

double share(int32_t count, int64_t total)
{
    return total == 0 ? 0.0 : std::round(count * 10000.0 / double(total)) / 100.0;
}

// The pie as a disc seen from above: under each slice its outer wall, a rim below the pie.
class tpiedepth final : public QGraphicsItem {
public:
    tpiedepth(QChart* chart, QPieSeries* series) : QGraphicsItem(chart), chart_(chart), series_(series)
    {
        setZValue(chartdepthz);
        QObject::connect(chart, &QGraphicsWidget::geometryChanged, chart, [this] { prepareGeometryChange(); });
        QObject::connect(chart, &QChart::plotAreaChanged, chart, [this] { update(); });
    }
    QRectF boundingRect() const override { return chart_->rect(); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QRectF area = chart_->plotArea();
        const qreal r = series_->pieSize() * std::min(area.width(), area.height()) / 2;
        if (r <= 0)
            return;
        const QPointF centre(area.left() + area.width() * series_->horizontalPosition(),
                             area.top() + area.height() * series_->verticalPosition());
        const QPointF down(0, std::max(r * 0.12, 3.0));
        constexpr qreal radian = std::numbers::pi / 180;
        // Slice angles run clockwise from twelve o'clock.
        const auto at = [r](QPointF c, qreal degrees) {
            return c + QPointF(r * std::sin(degrees * radian), -r * std::cos(degrees * radian));
        };
        p->setPen(Qt::NoPen);
        for (const QPieSlice* slice : series_->slices()) {
            const qreal start = slice->startAngle(), span = slice->angleSpan();
            if (span <= 0)
                continue;
            QPointF c = centre;
            if (slice->isExploded()) {
                const qreal len = r * slice->explodeDistanceFactor();
                c += at(QPointF(), start + span / 2) * (len / r);
            }
            const int steps = std::max(2, int(std::ceil(span / 3)));
            QPolygonF wall;
            for (int i = 0; i <= steps; ++i)
                wall << at(c, start + span * i / steps);
            for (int i = steps; i >= 0; --i)
                wall << at(c, start + span * i / steps) + down;
            p->setBrush(tzbpxzcharts::shade(slice->brush().color()));
            p->drawPolygon(wall);
            p->drawPie(QRectF(c + down - QPointF(r, r), QSizeF(2 * r, 2 * r)), qRound((90 - start - span) * 16),
                       qRound(span * 16));
        }
    }

private:
    QChart* chart_;
    QPieSeries* series_;
};

} // namespace

tzbpxzcharts::tzbpxzcharts(QWidget* parent, const QString& pietitle, const QString& bartitle)
    : QObject(parent)
{
    pie = chartview(parent, pietitle);
    pieseries_ = new QPieSeries;
    pieseries_->setPieSize(0.6);
    pie->chart()->addSeries(pieseries_);

    bar = chartview(parent, bartitle);
    barset_ = new QBarSet(QString());
    barseries_ = new QBarSeries;
    barset_->setLabelColor(Qt::black);
    barseries_->append(barset_);
    barseries_->setLabelsVisible(true);
    barseries_->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    bar->chart()->addSeries(barseries_);
    xaxis_ = new QBarCategoryAxis;
    yaxis_ = new QValueAxis;
    yaxis_->setLabelFormat("%g");
    bar->chart()->addAxis(xaxis_, Qt::AlignBottom);
    bar->chart()->addAxis(yaxis_, Qt::AlignLeft);
    barseries_->attachAxis(xaxis_);
    barseries_->attachAxis(yaxis_);

    sb_bar = new QScrollBar(Qt::Horizontal, parent);
    sb_bar->setMinimum(1);
    sb_bar->setMaximum(1);
    connect(sb_bar, &QScrollBar::valueChanged, this, &tzbpxzcharts::scrollto);

    bardepth_ = new tchartdepth(bar->chart(), nullptr, barseries_);
    piedepth_ = new tpiedepth(pie->chart(), pieseries_);
    setdepth(false);
}

QColor tzbpxzcharts::shade(const QColor& c)
{
    return depthshade(c);
}

void tzbpxzcharts::setdepth(bool on)
{
    depth_ = on;
    bardepth_->setVisible(on);
    piedepth_->setVisible(on);
}

void tzbpxzcharts::fill(const std::vector<tchartpoint>& points, int32_t firstx, bool percent, bool allonepage)
{
    pointcount_ = int(points.size());
    firstx_ = firstx;
    pagesize_ = allonepage ? 0 : perpage;
    const int64_t total = std::accumulate(points.begin(), points.end(), int64_t{0},
                                          [](int64_t sum, const tchartpoint& p) { return sum + p.count; });

    pieseries_->clear();
    barset_->remove(0, barset_->count());
    xaxis_->clear();
    QStringList categories;
    QList<qreal> values;
    int largest = -1;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const tchartpoint& p = points[i];
        const QString label = QString::fromStdString(p.label);
        categories << label;
        values << (percent ? share(p.count, total) : double(p.count));
        const QString text = percent ? QString::fromStdString(zbpxzpercent(p.count, total)) : QString::number(p.count);
        // Every slice is labelled, one of no draws too.
        QPieSlice* slice = pieseries_->append(label + " " + text, p.count);
        slice->setLabelVisible(true);
        if (largest < 0 || p.count > points[std::size_t(largest)].count)
            largest = int(i);
    }
    if (largest >= 0 && points[std::size_t(largest)].count > 0) {
        QPieSlice* slice = pieseries_->slices().at(largest);
        slice->setExploded(true);
        slice->setExplodeDistanceFactor(pie_explode);
    }
    piedepth_->update();
    barset_->append(values);
    xaxis_->append(categories);
    barseries_->setLabelsFormat(percent ? "@value%" : "@value");
    const double top = values.isEmpty() ? 0.0 : *std::max_element(values.begin(), values.end());
    yaxis_->setRange(0, top > 0 ? top * 1.15 : 1.0);
    yaxis_->applyNiceNumbers();

    // More points than a page holds: the scroll bar runs over the points' x; otherwise it
    // stands still. With 0 points per page it always runs.
    const int32_t lastx = firstx + std::max(pointcount_ - 1, 0);
    const bool paged = pointcount_ > 0 && int64_t{pagesize_} + firstx - 1 < lastx;
    const QSignalBlocker quiet(sb_bar);
    sb_bar->setRange(firstx, paged ? lastx : firstx);
    sb_bar->setValue(firstx);
    sb_bar->setEnabled(paged);
    firstpage();
}

// The page the chart scales to by itself: the first points per page, or every point.
void tzbpxzcharts::firstpage()
{
    showbars(0, pagesize_ == 0 ? pointcount_ - 1 : std::min(pagesize_, pointcount_) - 1);
}

void tzbpxzcharts::showbars(int first, int last)
{
    if (pointcount_ == 0)
        return;
    const QStringList categories = xaxis_->categories();
    xaxis_->setRange(categories.at(first), categories.at(last));
    bardepth_->update();
}

// Position p shows x from p to p + points per page + the scroll bar's minimum - 1; at the
// minimum the chart scales itself again. Where that end would lie before p (a minimum of 0
// with 0 points per page, or of -20 and less) the chart keeps scaling itself.
void tzbpxzcharts::scrollto(int position)
{
    if (pointcount_ == 0)
        return;
    const int64_t last = int64_t{position} + pagesize_ + sb_bar->minimum() - 1;
    if (position == sb_bar->minimum() || last < position) {
        firstpage();
        return;
    }
    const auto index = [this](int64_t x) { return int(std::clamp<int64_t>(x - firstx_, 0, pointcount_ - 1)); };
    showbars(index(position), index(last));
}

std::vector<std::string> tzbpxzcharts::barlabels() const
{
    std::vector<std::string> labels;
    for (const QString& c : xaxis_->categories())
        labels.push_back(c.toStdString());
    return labels;
}

std::vector<double> tzbpxzcharts::barvalues() const
{
    std::vector<double> values;
    for (int i = 0; i < barset_->count(); ++i)
        values.push_back(barset_->at(i));
    return values;
}

std::vector<std::string> tzbpxzcharts::slicelabels() const
{
    std::vector<std::string> labels;
    for (const QPieSlice* s : pieseries_->slices())
        labels.push_back(s->label().toStdString());
    return labels;
}

std::pair<int, int> tzbpxzcharts::page() const
{
    const QStringList categories = xaxis_->categories();
    return {int(categories.indexOf(xaxis_->min())), int(categories.indexOf(xaxis_->max()))};
}
