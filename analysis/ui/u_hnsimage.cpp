#include "u_hnsimage.h"

#include <QMouseEvent>
#include <QPainter>

thnsimage::thnsimage(QWidget* parent) : QWidget(parent) {}

void thnsimage::setpicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void thnsimage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, picture_);
}

void thnsimage::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit pressed(at.x(), at.y(), event->button());
}

void thnsimage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit resized();
}
