#pragma once
// List items drawn as rounded tiles, the selected one shaded with blue text (the plans page's
// item and group lists, the prediction page's scheme list).
#include <QStyledItemDelegate>

class troundeditems final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Room for the two frames around one line of text.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
