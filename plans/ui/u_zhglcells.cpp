#include "u_zhglcells.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

void tgridcells::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString text = index.data().toString();
    const bool fits = option.fontMetrics.horizontalAdvance(text) <= option.rect.width();
    if (coloured_ && fits && !(option.state & QStyle::State_Selected)) {
        painter->fillRect(option.rect, index.column() == 0 ? QColor(251, 232, 210) : QColor(206, 255, 255));
        painter->save();
        painter->setPen(index.column() == 0 ? Qt::blue : Qt::black);
        painter->drawText(option.rect.adjusted(0, 4, 0, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text);
        painter->restore();
        return;
    }
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    plain.text.clear();
    option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &plain, painter, option.widget);
    painter->drawText(option.rect.adjusted(0, 4, 0, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                      QString(text).replace("\r\n", " "));
}

void setplanfontsize(QWidget* memo, int size)
{
    if (size <= 0)
        return;
    QFont font = memo->font();
    font.setPointSize(std::min(size, 1000));
    memo->setFont(font);
}
