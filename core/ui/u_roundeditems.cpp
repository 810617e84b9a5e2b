#include "u_roundeditems.h"

#include <QPainter>

void troundeditems::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(r, Qt::white);
    painter->setPen(QColor(21, 19, 19));
    painter->setBrush(QColor(247, 247, 255));
    painter->drawRoundedRect(QRect(QPoint(r.left() + 3, r.top() + 3), QPoint(r.right() - 2, r.bottom() - 2)), 4, 4);
    const QRect inner(QPoint(r.left() + 3, r.top() + 3), QPoint(r.right() - 3, r.bottom() - 3));
    painter->drawRoundedRect(inner, 2.5, 2.5);
    if (selected) {
        painter->setBrush(QColor(181, 178, 255));
        painter->drawRoundedRect(inner, 2.5, 2.5);
    }
    painter->setPen(selected ? Qt::blue : Qt::black);
    painter->drawText(r, Qt::AlignCenter | Qt::TextSingleLine, index.data().toString());
    if (selected && (option.state & QStyle::State_HasFocus)) {
        painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

QSize troundeditems::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize base = QStyledItemDelegate::sizeHint(option, index);
    return {base.width(), option.fontMetrics.height() + 12};
}
