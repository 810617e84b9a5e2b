#include "u_newslabel.h"

#include <QPainter>

tnewslabel::tnewslabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setAutoFillBackground(true);
}

QSize tnewslabel::sizeHint() const
{
    return {0, fontMetrics().height()};
}

QSize tnewslabel::minimumSizeHint() const
{
    return sizeHint();
}

void tnewslabel::drawtitle(const QString& title, QPoint at)
{
    at_ = at;
    if (title != text())
        setText(title);
    update();
}

void tnewslabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(backgroundRole()));
    p.setPen(palette().color(foregroundRole()));
    p.setFont(font());
    p.drawText(at_.x(), at_.y() + fontMetrics().ascent(), text());
}
