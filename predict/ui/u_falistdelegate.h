#pragma once
// The scheme lines of 魔力定杀组合 drawn as rounded tiles, the selected one shaded and blue.
#include <QStyledItemDelegate>

class tfalistdelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
