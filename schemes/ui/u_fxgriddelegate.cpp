#include "u_fxgriddelegate.h"

#include "u_fxgridmodel.h"

#include <QPainter>

namespace {

QColor colour(const trgb& c)
{
    return {c.r, c.g, c.b};
}

} // namespace

void tfxgriddelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const std::optional<tcellpaint> p = model_->paint(index.column(), index.row());
    if (!p)
        return QStyledItemDelegate::paint(painter, option, index);
    const QRect r = option.rect;
    painter->save();
    painter->fillRect(r, colour(p->fill));
    painter->setFont(option.font);
    const QFontMetrics fm(option.font);
    const int baseline = r.top() + 4 + fm.ascent();
    painter->setClipRect(r);
    if (p->listcell) {
        const int slot = fm.horizontalAdvance(QString::fromStdString(p->slotsample));
        int x = r.left() + p->slotleft;
        for (const tlistitem& item : p->items) {
            const QString text = QString::fromStdString(item.text);
            painter->setPen(colour(item.colour));
            if (p->slotsample.empty()) {
                painter->drawText(QPoint(x, baseline), text);
                x += fm.horizontalAdvance(text + "  ");
            } else {
                painter->drawText(QPoint(r.left() + p->slotleft + item.slot * slot, baseline), text);
            }
        }
    } else {
        const QString text = index.data(Qt::DisplayRole).toString();
        const int x0 = r.left() + (r.width() - fm.horizontalAdvance(text)) / 2;
        painter->setPen(p->normaltext ? option.palette.color(QPalette::Text) : colour(p->text));
        painter->drawText(QPoint(x0, baseline), text);
    }
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter->drawRect(r.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}
