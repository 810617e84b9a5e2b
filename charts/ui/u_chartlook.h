#pragma once
// The chart display settings on a QtCharts chart: grid lines of its axes, and on one series
// the line pen, the point pictures (all eight styles, some of which QtCharts lacks, drawn as
// marker images) and the value labels; 3D as depth behind the line and the bars that
// reaches back to the upper right, one painter for every chart with depth.
#include "u_chartsets.h"

#include <QColor>
#include <QGraphicsItem>
#include <QImage>

class QBarSeries;
class QChart;
class QXYSeries;

// The depth layer's place: between the axes and the series, so the series stay in front.
inline constexpr qreal chartdepthz = 3.5;

// The depth of a chart's line and bars, reaching back to the upper right: each line segment
// as a band with its back edge in the line's colour, each bar's top and right side. The
// faces are in depthshade of what they belong to; bars outside the plot area (a paged
// chart) have none. Either series may be null.
class tchartdepth final : public QGraphicsItem {
public:
    tchartdepth(QChart* chart, QXYSeries* line, QBarSeries* bars);
    QRectF boundingRect() const override;
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override;
    QXYSeries* line() const { return line_; }

private:
    void paintline(QPainter* p, QPointF back) const;
    void paintbars(QPainter* p, QPointF back) const;

    QChart* chart_;
    QXYSeries* line_;
    QBarSeries* bars_;
};

// The colour the depth of a face of colour c is drawn in.
QColor depthshade(const QColor& c);

// The picture of a point style (0 方形 .. 7 菱形) in the settings' sizes and colours.
QImage pointmarker(const tchartlook& look);
// Grid lines of every axis of the chart.
void applygridlook(QChart* chart, const tchartlook& look);
// The line pen on line; points, their border and the value labels on marks (the same
// series when the points belong to the line).
void applyserieslook(QXYSeries* line, QXYSeries* marks, const tchartlook& look);
// The 3D view of the chart: line (and bars, when given) drawn with depth while look.show3d
// holds, flat otherwise.
void applydepthlook(QChart* chart, QXYSeries* line, const tchartlook& look, QBarSeries* bars = nullptr);
