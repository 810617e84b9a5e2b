#pragma once
// One-pixel anti-aliased straight lines: the walk goes one pixel at a time along the
// longer axis and shares the colour between the two pixels straddling the exact position
// on the other axis. Pixels are read and written one at a time; the lines are short.
#include <QImage>
#include <QRgb>

// Each of red, green and blue: line * weight + pixel * (1 - weight), rounded to the
// nearest integer, halves to even. weight lies in 0..1.
QRgb aablend(QRgb line, QRgb pixel, double weight);

// The pixel pair of one step: column X walking along x (pixels (X, r) and (X, r + 1)
// around y), row Y walking along y (pixels (c, Y) and (c + 1, Y) around x). Pixels
// outside the canvas are skipped.
void aaplotcol(QRgb colour, QImage& canvas, int X, float y);
void aaplotrow(QRgb colour, QImage& canvas, int Y, float x);

// The line from (x1, y1) to (x2, y2); nothing when both points are the same or the longer
// axis is shorter than one pixel. Walking toward larger coordinates the first pixel is one
// step past the start and the last is the end; walking back the start is drawn and the
// end is not.
void aaline(QRgb colour, QImage& canvas, float x1, float y1, float x2, float y2);
