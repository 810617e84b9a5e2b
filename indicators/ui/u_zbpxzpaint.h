#pragma once
// The line images of the indicator analysis window: painted into a QImage from the frames
// and points u_zbpxz computes, and shown by a widget that lays the crosshair over the
// picture without changing it.
#include "u_zbpxz.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <vector>

class t_s_dm;

// 均值走势图: frame, purple reference line, the ticked lines with their values.
QImage paintjzzs(tjzzsimage& img, t_s_dm& dm, const std::array<bool, jz_lines>& shown, QSize size, const QFont& font);
// 余数走势图: the stacked remainder charts.
QImage paintyszsd(std::vector<tyschart>& charts, t_s_dm& dm, QSize size, const QFont& font);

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
