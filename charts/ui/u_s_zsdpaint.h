#pragma once
// Paints a trend painter onto a canvas: the chart is drawn in a bitmap that starts as a
// copy of the canvas under chartrect, so it lies over the owner's background, and is then
// copied back. The bitmap is kept between paints.
#include "u_s_zsd.h"

#include <QImage>

class t_s_zsdpaint {
public:
    // Nothing when zsd.enabled is 0. Texts are in the application's font size and the
    // bundled family; the chart sets only their colours.
    void paint(const t_s_zsd& zsd, QImage& canvas);

private:
    QImage bitmap_;
};
