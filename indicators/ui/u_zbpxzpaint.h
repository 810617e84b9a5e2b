#pragma once
// The line images of the indicator analysis window: painted into a QImage from the frames
// and points u_zbpxz computes, and shown by a widget that lays the crosshair over the
// picture without changing it.
#include "u_zbpxz.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <array>
#include <vector>

class QFontMetrics;
class QPainter;
class t_s_dm;

// 均值走势图: frame, purple reference line, the ticked lines with their values.
QImage paintjzzs(tjzzsimage& img, t_s_dm& dm, const std::array<bool, jz_lines>& shown, QSize size, const QFont& font);
// 余数走势图: the stacked remainder charts.
QImage paintyszsd(std::vector<tyschart>& charts, t_s_dm& dm, QSize size, const QFont& font);

// What the painters of the window's images share.
namespace zbpxzpaint {
inline const QColor purple(0x80, 0x00, 0x80);
// A white picture of size with p begun on it in font.
QImage blank(QSize size, const QFont& font, QPainter& p);
// The sample label sizes of a frame: width of x and y, one line high.
void samplelabels(tcoordinate& c, const QFontMetrics& fm, const QString& x, const QString& y);
// The value text above a point: centred by the width of sample, one line and 5 pixels up.
void pointtext(QPainter& p, QPoint at, const QString& text, const QString& sample);
// drawcoordpoint of every value ys[i] at x = first + i, the cursor on record first + i
// meanwhile, so that a forecast row is outlined; the pixels.
std::vector<QPoint> points(const tcoordinate& c, QPainter& p, t_s_dm& dm, int32_t first,
                           const std::vector<int32_t>& ys, int32_t radius);
void polyline(QPainter& p, const std::vector<QPoint>& px, QColor color);
} // namespace zbpxzpaint

// An image of the window: its picture stretched to the widget, and a dotted cross at the
// pointer while the pointer moves over it.
class tzbpxzimage : public QWidget {
    Q_OBJECT
public:
    explicit tzbpxzimage(QWidget* parent = nullptr);

    void setpicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    // The cross at (x, y); -1 draws none.
    void setcross(int x, int y);
    QPoint cross() const { return {crossx_, crossy_}; }

signals:
    void mousemoved(int x, int y);
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage picture_;
    int crossx_ = -1, crossy_ = -1;
};
