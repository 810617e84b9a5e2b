#pragma once
// How the plans page's grids paint: grid cells as one centred line 4 pixels below the
// cell's top, and the coloured cells of the search result and scheme summary grids. Its
// lists use the shared rounded items.
#include "u_roundeditems.h"

#include <QStyledItemDelegate>

class QWidget;

// Grid cells; coloured: column 0 (251, 232, 210) with blue text, the rest (206, 255, 255),
// selected or not. A text wider than its column keeps the grid's default look.
class tgridcells final : public QStyledItemDelegate {
public:
    tgridcells(bool coloured, QObject* parent) : QStyledItemDelegate(parent), coloured_(coloured) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    bool coloured_;
};

// The header row of the coloured grids.
inline constexpr char gridheadstyle[] = "QHeaderView::section { background-color: rgb(255, 203, 179); color: black; }";

// A plan memo takes the font size of the settings as it stands; a size of 0 or less has no
// meaning here and leaves the font, and a size past 1000 points is held at 1000 (glyphs that
// large would take gigabytes to draw).
void setplanfontsize(QWidget* memo, int size);
