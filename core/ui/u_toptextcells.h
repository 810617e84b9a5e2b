#pragma once
// Grid cells whose text sits as the grids' own painting puts it: one line centred across
// the cell, 4 pixels below its top, in the model's text colour on its background. A grid
// paints its cells in the same colours whether they are selected or not (the selection
// does not cover them); the current cell of a focused grid carries a dotted focus frame.
#include <QStyledItemDelegate>

class QBrush;
class QColor;
class QPainter;
class QString;

class ttoptextcells final : public QStyledItemDelegate {
public:
    static constexpr int texttop = 4;

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// A role's colour, whether the model gives it as a colour or as a brush; fallback when it
// gives none.
QColor cellrolecolour(const QModelIndex& index, int role, const QColor& fallback);

// The one painting of a coloured cell: back (none: the grid's base shows), the text in pen
// one line centred 4 pixels below the top, and the focus frame of the current cell.
void paintpartcell(QPainter& painter, const QStyleOptionViewItem& option, const QBrush& back, const QColor& pen,
                   const QString& text);

// The dotted frame on the current cell of a focused grid, as the grids draw it over the
// cell's own painting.
void focusframe(QPainter& painter, const QStyleOptionViewItem& option);
