#pragma once
// The chart display settings on a QtCharts chart: grid lines of its axes, and on one series
// the line pen, the point pictures (all eight styles, some of which QtCharts lacks, drawn as
// marker images) and the value labels; 3D as depth behind the line and the bars that
// reaches back to the upper right.
#include "u_chartsets.h"

#include <QImage>

class QBarSeries;
class QChart;
class QXYSeries;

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
