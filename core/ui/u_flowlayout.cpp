#include "u_flowlayout.h"

#include <QWidget>

#include <algorithm>

tflowlayout::tflowlayout(QWidget* parent) : QLayout(parent) {}

tflowlayout::~tflowlayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void tflowlayout::addItem(QLayoutItem* item)
{
    items_.append(item);
}

QLayoutItem* tflowlayout::takeAt(int index)
{
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int tflowlayout::heightForWidth(int width) const
{
    return place(QRect(0, 0, width, 0), false);
}

QSize tflowlayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem* item : items_)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize tflowlayout::sizeHint() const
{
    // One line when there is room for it.
    int width = 0, height = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        width += item->sizeHint().width() + (width > 0 ? std::max(spacing(), 0) : 0);
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

void tflowlayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    place(rect, true);
}

int tflowlayout::place(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int gap = std::max(spacing(), 0);
    int x = area.x(), y = area.y(), lineheight = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint().boundedTo(QSize(std::max(area.width(), 1), item->sizeHint().height()));
        if (x > area.x() && x + hint.width() > area.right() + 1) {
            x = area.x();
            y += lineheight + gap;
            lineheight = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + gap;
        lineheight = std::max(lineheight, hint.height());
    }
    const QMargins m = contentsMargins();
    return y + lineheight - rect.y() + m.bottom();
}
