#include "u_fxdchart.h"

#include "u_chartlook.h"
#include "u_formparts.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QLinearGradient>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

// The frame and the crosshair over the chart; the mouse passes through to the chart.
class tfxdoverlay : public QWidget {
public:
    explicit tfxdoverlay(tfxdchart* chart) : QWidget(chart->viewport()), chart_(chart)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (const QRect frame = chart_->forecastframe(); !frame.isEmpty()) {
            p.setPen(QPen(QColor(0, 128, 0), 1, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(frame);
        }
        const QPoint c = chart_->cross();
        if (c.x() < 0)
            return;
        const QRect plot = chart_->plotrect();
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawLine(c.x(), plot.top(), c.x(), plot.bottom());
        p.drawLine(plot.left(), c.y(), plot.right(), c.y());
    }

private:
    tfxdchart* chart_;
};

namespace {

constexpr int labelsshown = 8; // issue labels along the draw axis

} // namespace

tfxdchart::tfxdchart(const char* name, QScrollBar* scrollbar, QWidget* parent) : QChartView(parent), sb(scrollbar)
{
    setObjectName(name);
    setRenderHint(QPainter::Antialiasing, false);
    auto* c = new QChart;
    c->legend()->hide();
    c->setTitle("走势图");
    c->setAnimationOptions(QChart::NoAnimation);
    setChart(c);

    barset = new QBarSet("振幅");
    // Silver gradient bars: each bar runs from white at its top to silver at its base.
    QLinearGradient shade(0, 0, 0, 1);
    shade.setCoordinateMode(QGradient::ObjectBoundingMode);
    shade.setColorAt(0, Qt::white);
    shade.setColorAt(1, QColor(192, 192, 192));
    barset->setBrush(shade);
    barset->setBorderColor(QColor(128, 128, 128));
    bars = new QBarSeries;
    bars->setName("振幅");
    bars->append(barset);
    bars->setBarWidth(0.6);
    line = new QLineSeries;
    line->setName("走势图");
    c->addSeries(bars);
    c->addSeries(line);

    axisx = new QCategoryAxis;
    axisx->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    barx = new QBarCategoryAxis;
    barx->setVisible(false);
    axisy = new QValueAxis;
    axisy->setLabelFormat("%d");
    axisy->setTickType(QValueAxis::TicksDynamic);
    axisy->setTickAnchor(0);
    c->addAxis(axisx, Qt::AlignBottom);
    c->addAxis(barx, Qt::AlignBottom);
    c->addAxis(axisy, Qt::AlignLeft);
    bars->attachAxis(barx);
    bars->attachAxis(axisy);
    line->attachAxis(axisx);
    line->attachAxis(axisy);
    bars->setVisible(false);

    overlay_ = new tfxdoverlay(this);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    applylook(look_);
    showpage();

    pm_chart_set = named(new QMenu(this), "pm_chart_set");
    n_chart_set = pm_chart_set->addAction("图表设置");
    n_chart_set->setObjectName("n_chart_set");
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](QPoint at) { pm_chart_set->popup(mapToGlobal(at)); });
    connect(n_chart_set, &QAction::triggered, this, [this] { emit chartsetrequested(); });
    connect(sb, &QScrollBar::valueChanged, this, [this](int v) {
        if (!settingbar_)
            scrollto(v);
    });
}

bool tfxdchart::refresh(tpublic& pub, const std::string& formula)
{
    const bool ok = calcfxdseries(pub, formula, data_);
    window_.refresh(int32_t(data_.values.size()));
    setbar();
    showpage();
    return ok;
}

void tfxdchart::settitle(const QString& title)
{
    chart()->setTitle(title);
}

void tfxdchart::showseries(bool showline, bool showbars)
{
    line->setVisible(showline);
    bars->setVisible(showbars);
    overlay_->update();
}

void tfxdchart::zoomin()
{
    if (window_.zoomin()) {
        setbar();
        showpage();
    }
}

void tfxdchart::zoomout()
{
    if (window_.zoomout()) {
        setbar();
        showpage();
    }
}

void tfxdchart::scrollto(int position)
{
    window_.scroll(position);
    showpage();
}

void tfxdchart::setbar()
{
    settingbar_ = true;
    sb->setRange(window_.sbmin, window_.sbmax);
    sb->setValue(window_.sbpos);
    settingbar_ = false;
}

// The series get the points of the axis window only; the bars fill one slot per draw
// of the window, so that they line up with the line's x.
void tfxdchart::showpage()
{
    const int n = int(data_.values.size());
    const int lo = int(std::ceil(window_.axismin)), hi = int(std::floor(window_.axismax));
    const int first = std::max(lo, 0), last = std::min(hi, n - 1);
    QList<QPointF> points;
    QList<qreal> heights;
    QStringList slotnames;
    int ymin = 0, ymax = 1;
    for (int x = lo; x <= hi; ++x) {
        slotnames << QString::number(x);
        const bool in = x >= 0 && x < n;
        heights << (in ? data_.amps[std::size_t(x)] : 0);
        if (!in)
            continue;
        const int v = data_.values[std::size_t(x)];
        points << QPointF(x, v);
        ymin = std::min({ymin, v, data_.amps[std::size_t(x)]});
        ymax = std::max({ymax, v, data_.amps[std::size_t(x)]});
    }
    line->replace(points);
    barset->remove(0, barset->count());
    barset->append(heights);
    barx->clear();
    barx->append(slotnames);
    axisx->setRange(window_.axismin - 0.5, window_.axismax + 0.5);
    for (const QString& l : axisx->categoriesLabels())
        axisx->remove(l);
    if (last >= first) {
        const int step = std::max(1, (hi - lo + 1) / labelsshown);
        for (int x = first; x <= last; x += step)
            axisx->append(QString::fromStdString(data_.labels[std::size_t(x)]), x);
    }
    const int top = ymax + std::max(1, (ymax - ymin) / 10);
    axisy->setRange(ymin, top);
    // Whole-number ticks only: the values are integers.
    axisy->setTickInterval(std::max(1, (top - ymin + 7) / 8));
    overlay_->update();
}

void tfxdchart::applylook(const tchartlook& look)
{
    look_ = look;
    axisx->setGridLineVisible(look.shownet);
    axisy->setGridLineVisible(look.shownet);
    applyserieslook(line, line, look);
    applydepthlook(chart(), line, look, bars);
    line->setPointLabelsClipping(true);
}

QRect tfxdchart::plotrect() const
{
    return mapFromScene(chart()->mapToScene(chart()->plotArea())).boundingRect();
}

QRect tfxdchart::forecastframe() const
{
    const int n = int(data_.values.size());
    if (n < 2 || data_.labels.back() != fxd_predictlabel || n - 1 < window_.axismin || n - 1 > window_.axismax)
        return {};
    const auto at = [this](int x) {
        return mapFromScene(chart()->mapToScene(chart()->mapToPosition(QPointF(x, 0), line))).x();
    };
    const int px = at(n - 1), h = (px - at(n - 2)) / 2;
    const QRect plot = plotrect();
    return QRect(QPoint(px - h, plot.top() + 5), QPoint(px + h, plot.bottom() - 5));
}

void tfxdchart::setcross(int x, int y)
{
    cross_ = {x, y};
    overlay_->update();
}

void tfxdchart::mouseMoveEvent(QMouseEvent* event)
{
    QChartView::mouseMoveEvent(event);
    emit mousemoved(event->position().toPoint().x(), event->position().toPoint().y());
}

void tfxdchart::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    overlay_->setGeometry(viewport()->rect());
}
