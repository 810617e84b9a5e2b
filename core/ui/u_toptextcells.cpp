#include "u_toptextcells.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPen>
#include <QStyle>

QColor cellrolecolour(const QModelIndex& index, int role, const QColor& fallback)
{
    const QVariant v = index.data(role);
    if (v.metaType() == QMetaType::fromType<QBrush>())
        return v.value<QBrush>().color();
    if (v.metaType() == QMetaType::fromType<QColor>())
        return v.value<QColor>();
    return fallback;
}

void focusframe(QPainter& painter, const QStyleOptionViewItem& option)
{
    if (!(option.state & QStyle::State_HasFocus))
        return;
    painter.save();
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

void paintpartcell(QPainter& painter, const QStyleOptionViewItem& option, const QBrush& back, const QColor& pen,
                   const QString& text)
{
    painter.save();
    painter.setClipRect(option.rect);
    if (back.style() != Qt::NoBrush)
        painter.fillRect(option.rect, back);
    painter.setFont(option.font);
    painter.setPen(pen);
    painter.drawText(option.rect.adjusted(0, ttoptextcells::texttop, 0, 0),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text);
    painter.restore();
    focusframe(painter, option);
}

void ttoptextcells::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant back = index.data(Qt::BackgroundRole);
    const QBrush brush = back.isValid() ? QBrush(cellrolecolour(index, Qt::BackgroundRole, Qt::white)) : QBrush();
    paintpartcell(*painter, option, brush, cellrolecolour(index, Qt::ForegroundRole, option.palette.color(QPalette::Text)),
                  index.data(Qt::DisplayRole).toString());
}
