#pragma once
// Draws a chart frame and its points on a canvas with the canvas's current pen and font.
#include "u_coordinate.h"

#include <QPoint>
#include <QString>

class QPainter;
class t_s_dm;

// calccoord, then title, ticks, labels and the two axes.
void drawcoordaxes(tcoordinate& c, QPainter& canvas, const QString& title);

// The point (x, y) as a blue disc with a black outline (none for radius 0); when the
// cursor of workdm is on its last record and that is the forecast row, first a red dotted
// box round the point's column. Leaves the pen solid black and the brush solid white, and
// the cursor where it was (end-of-table set on the last record). Returns the pixel.
QPoint drawcoordpoint(const tcoordinate& c, QPainter& canvas, t_s_dm& workdm, int32_t x, int32_t y, int32_t radius);
