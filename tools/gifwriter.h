#pragma once
// A small animated GIF writer: Qt reads GIF but cannot write it. The frames share one
// palette; the pixel codes are stored without compression (a clear code every few hundred
// codes keeps the code width at 9 bits), which any GIF reader takes.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>

// Each frame as indices into palette (at most 256 colours, RGB32 frames are mapped to the
// nearest palette colour); delay in hundredths of a second; the animation loops forever.
QByteArray encodegif(const QList<QImage>& frames, const QList<QColor>& palette, int delay);
