#pragma once
// Grid cells whose text sits as the grids' own painting puts it: one line centred across
// the cell, 4 pixels below its top, in the model's text colour on its background (the
// style's selection look kept).
#include <QStyledItemDelegate>

class ttoptextcells final : public QStyledItemDelegate {
public:
    static constexpr int texttop = 4;

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
