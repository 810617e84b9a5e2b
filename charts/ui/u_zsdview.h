#pragma once
// A widget that shows trend painters: it paints the owner's background and then each
// painter onto one picture kept between paints, and passes mouse and wheel on to the owner.
#include "u_s_zsdpaint.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

class t_s_zsd;

class tzsdview : public QWidget {
    Q_OBJECT
public:
    using tbackground = std::function<void(QImage& canvas)>;

    explicit tzsdview(QWidget* parent = nullptr);

    // Painted in this order; not owned.
    void setcharts(std::vector<const t_s_zsd*> charts);
    // Paints the canvas before the charts; white when none is set.
    void setbackground(tbackground background);

    // Repaints the picture at the widget's size now; the owner calls it after changing a
    // painter's data.
    void redraw();
    const QImage& canvas() const { return canvas_; }

signals:
    void mousemoved(QPoint pos);
    void mousepressed(QPoint pos, Qt::MouseButton button);
    void scrolled(int steps); // wheel notches, positive away from the user

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    std::vector<const t_s_zsd*> charts_;
    tbackground background_;
    QImage canvas_;
    t_s_zsdpaint painter_;
};
