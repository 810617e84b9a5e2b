#pragma once
// How the plans page's lists and grids paint: the rounded items of the item and group lists,
// grid cells as one centred line 4 pixels below the cell's top, and the coloured cells of
// the search result and scheme summary grids.
#include <QStyledItemDelegate>

// lb_ssjh_item_style and lb_zhjh_group.
class troundeditems final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Room for the two frames around one line of text.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Grid cells; coloured: column 0 (251, 232, 210) with blue text, the rest (206, 255, 255).
class tgridcells final : public QStyledItemDelegate {
public:
    tgridcells(bool coloured, QObject* parent) : QStyledItemDelegate(parent), coloured_(coloured) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool coloured_;
};

// The header row of the coloured grids.
inline constexpr char gridheadstyle[] = "QHeaderView::section { background-color: rgb(255, 203, 179); color: black; }";
