#pragma once
// Paints the cells of a back-test grid in the colours the model computed with its grid:
// the fill, the text centred with its top four pixels down, list items slot by slot.
#include <QStyledItemDelegate>

class tfxgridmodel;

class tfxgriddelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    tfxgriddelegate(const tfxgridmodel* model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const tfxgridmodel* model_;
};
