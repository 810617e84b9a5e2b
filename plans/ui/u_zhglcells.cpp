#include "u_zhglcells.h"

#include "u_toptextcells.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

void tgridcells::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString text = index.data().toString();
    const bool fits = option.fontMetrics.horizontalAdvance(text) <= option.rect.width();
    if (coloured_ && fits) {
        const bool first = index.column() == 0;
        paintpartcell(*painter, option, QBrush(first ? QColor(251, 232, 210) : QColor(206, 255, 255)),
                      first ? Qt::blue : Qt::black, text);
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
