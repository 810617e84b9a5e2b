#include "u_zbpxzcharts.h"

#include "u_zbpxz.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QPieSeries>
#include <QPieSlice>
#include <QScrollBar>
#include <QValueAxis>

#include <algorithm>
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
}

void tzbpxzcharts::fill(const std::vector<tchartpoint>& points, int32_t firstx, bool percent, bool allonepage)
{
    pointcount_ = int(points.size());
    pagesize_ = allonepage ? pointcount_ : perpage;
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
        QPieSlice* slice = pieseries_->append(label + " " + text, p.count);
        slice->setLabelVisible(p.count > 0);
        if (largest < 0 || p.count > points[std::size_t(largest)].count)
            largest = int(i);
    }
    if (largest >= 0 && points[std::size_t(largest)].count > 0) {
        QPieSlice* slice = pieseries_->slices().at(largest);
        slice->setExploded(true);
        slice->setExplodeDistanceFactor(0.1);
    }
    barset_->append(values);
    xaxis_->append(categories);
    barseries_->setLabelsFormat(percent ? "@value%" : "@value");
    const double top = values.isEmpty() ? 0.0 : *std::max_element(values.begin(), values.end());
    yaxis_->setRange(0, top > 0 ? top * 1.15 : 1.0);
    yaxis_->applyNiceNumbers();

    // More points than a page: the scroll bar runs over the points' x; otherwise it stands still.
    const int32_t lastx = firstx + std::max(pointcount_ - 1, 0);
    const bool paged = pagesize_ + firstx - 1 < lastx;
    const QSignalBlocker quiet(sb_bar);
    sb_bar->setRange(firstx, paged ? lastx : firstx);
    sb_bar->setValue(firstx);
    sb_bar->setEnabled(paged);
    scrollto(firstx);
}

void tzbpxzcharts::scrollto(int position)
{
    if (pointcount_ == 0)
        return;
    const int first = std::clamp(position - sb_bar->minimum(), 0, pointcount_ - 1);
    const int last = std::min(first + std::max(pagesize_, 1) - 1, pointcount_ - 1);
    const QStringList categories = xaxis_->categories();
    xaxis_->setRange(categories.at(first), categories.at(last));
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
