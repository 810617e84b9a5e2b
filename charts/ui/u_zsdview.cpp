#include "u_zsdview.h"

#include "u_errors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

tzsdview::tzsdview(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // owners draw a crosshair that follows the mouse
}

void tzsdview::setcharts(std::vector<const t_s_zsd*> charts)
{
    charts_ = std::move(charts);
    redraw();
}

void tzsdview::setbackground(tbackground background)
{
    background_ = std::move(background);
    redraw();
}

void tzsdview::redraw()
{
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (canvas_.size() != wanted)
        canvas_ = QImage(wanted, QImage::Format_RGB32);
    canvas_.fill(Qt::white);
    if (background_)
        background_(canvas_);
    // A painter whose owner broke its bounds stops the picture, not the event loop.
    try {
        for (const t_s_zsd* chart : charts_)
            painter_.paint(*chart, canvas_);
    } catch (const ezizerror&) {
    }
    update();
}

void tzsdview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, canvas_);
}

void tzsdview::resizeEvent(QResizeEvent*)
{
    redraw();
}

void tzsdview::mouseMoveEvent(QMouseEvent* event)
{
    emit mousemoved(event->position().toPoint());
}

void tzsdview::mousePressEvent(QMouseEvent* event)
{
    emit mousepressed(event->position().toPoint(), event->button());
}

void tzsdview::wheelEvent(QWheelEvent* event)
{
    emit scrolled(event->angleDelta().y() / 120);
}
