#pragma once
// The line chart of 信号图: red points with their values on a grey line, the issues along
// the bottom, only the points of the page in view; the forecast point framed by a dashed
// green rectangle and a crosshair under the mouse, both drawn over the chart.
#include "u_chartsets.h"

#include <QChartView>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class QCategoryAxis;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

class tftcchart : public QChartView {
    Q_OBJECT
public:
    explicit tftcchart(QWidget* parent = nullptr);

    // Every point's value and issue; nothing is plotted until a page is shown.
    void setpoints(std::span<const int32_t> values, std::span<const int32_t> issues);
    // Points first..last (indices) on the x axis axismin..axismax; ymax fixes the top of the
    // y axis (the bottom stays), otherwise the y axis fits the points.
    void showpage(int32_t first, int32_t last, double axismin, double axismax, std::optional<int32_t> ymax);
    void settitle(const QString& title);
    int32_t pointsshown() const;
    QPoint crosshair() const { return cross_; }
    // The chart display settings on the line and its points.
    void applylook(const tchartlook& look);

    QLineSeries* line;
    QScatterSeries* points;
    QCategoryAxis* axisx;
    QValueAxis* axisy;

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::vector<int32_t> values_, issues_;
    int32_t first_ = 0, last_ = -1;
    QPoint cross_{-1, -1};
};
