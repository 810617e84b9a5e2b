#pragma once
// The chart display settings on a QtCharts chart: grid lines of its axes, and on one series
// the line pen, the point pictures (all eight styles, some of which QtCharts lacks, drawn as
// marker images) and the value labels. 3D is kept in the settings and drawn flat.
#include "u_chartsets.h"

#include <QImage>

class QChart;
class QXYSeries;

// The picture of a point style (0 方形 .. 7 菱形) in the settings' sizes and colours.
QImage pointmarker(const tchartlook& look);
// Grid lines of every axis of the chart.
void applygridlook(QChart* chart, const tchartlook& look);
// The line pen on line; points, their border and the value labels on marks (the same
// series when the points belong to the line).
void applyserieslook(QXYSeries* line, QXYSeries* marks, const tchartlook& look);
