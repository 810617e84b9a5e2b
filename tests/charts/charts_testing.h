#pragma once
// Shared fixtures of the chart tests: the analysis charts' coordinate frame, a draw table
// ending on the forecast row, and counting painted pixels.
#include "u_coordinate.h"
#include "u_s_dm.h"
#include "ziz_teststate.h"

#include <QImage>

// Draws 1..36 at 10 px, values 0..50 at 3 px from the origin (30, y0); no axis labels.
inline tcoordinate chartframe(int32_t y0)
{
    tcoordinate c;
    c.x0 = 30;
    c.y0 = y0;
    c.xminorstep = 1;
    c.xmajorstep = 5;
    c.yminorstep = 2;
    c.ymajorstep = 10;
    c.minorticklen = 5;
    c.majorticklen = 10;
    c.xmin = 1;
    c.xmax = 36;
    c.ymin = 0;
    c.ymax = 50;
    c.plotwidth = 350;
    c.plotheight = 150;
    return c;
}

// Issues 2008001 and 2008002, then the forecast row; the cursor on it.
inline void addforecastrows(t_s_dm& dm)
{
    for (int32_t qh : {2008001, 2008002, int32_t(qh_predict)})
        adddraw(dm, qh, {});
}

// The pixels of one colour in column x, rows top..bottom.
inline int columnpixels(const QImage& image, int x, int top, int bottom, QRgb colour)
{
    int n = 0;
    for (int y = top; y <= bottom; ++y)
        n += image.pixel(x, y) == colour;
    return n;
}
