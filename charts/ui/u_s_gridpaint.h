#pragma once
// Painting of the self-drawn grid: every used cell is drawn onto an off-screen bitmap in
// three passes (backgrounds and borders, lines, pictures and text), then the fixed left
// columns and the horizontally scrolled rest are copied into the grid's rectangle.
#include "u_s_grid.h"

#include <QColor>
#include <QImage>

class QPainter;

QColor toqcolor(tcolor c);

// One per grid: the bitmap is kept between paints and only grows.
class t_s_gridpainter {
public:
    // Lays the grid out and draws it into grid.rect of the canvas; the canvas's pen,
    // brush and composition mode are kept.
    void paint(t_s_grid& grid, QPainter& canvas);
    // The grid's columns side by side from x 0, clipped at grid_bitmapwidth, at least as
    // high as the rectangle. Only what the last paint copied to the canvas is sure to be
    // drawn: cells that cannot reach the rectangle are skipped.
    const QImage& bitmap() const { return bitmap_; }

private:
    void ensurebitmap(int width, int height);

    QImage bitmap_;
};
