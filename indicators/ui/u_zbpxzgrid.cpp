#include "u_zbpxzgrid.h"

#include "u_formparts.h"
#include "u_selfdraw.h"
#include "u_tablemodel.h"

#include <algorithm>

#include <QCoreApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

void tcelldelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!paintcell) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    painter->setClipRect(option.rect);
    const auto* view = qobject_cast<const QTableView*>(option.widget);
    if (view)
        paintcell(*painter, option.rect, index, *view);
    painter->restore();
}

void fillcell(QPainter& p, const QRect& r, const QColor& bg)
{
    p.fillRect(r, bg);
}

void celltext(QPainter& p, const QRect& r, const QString& text, const QColor& colour, bool bold)
{
    if (text.isEmpty())
        return;
    QFont f = p.font();
    f.setBold(bold);
    p.setFont(f);
    p.setPen(colour);
    const QFontMetrics fm(f);
    const int x = r.left() + (r.width() - fm.horizontalAdvance(text)) / 2;
    p.drawText(x, r.top() + 4 + fm.ascent(), text);
    f.setBold(false);
    p.setFont(f);
}

void tilecell(QPainter& p, const QRect& r, uint8_t tilestyle, int tile, const QString& text, const QColor& colour)
{
    const bool ball = tilestyle == 0 || tilestyle == 1;
    drawtile(p, r, ball ? 4 : 1, tile);
    if (tilestyle == 0 || tilestyle == 2)
        celltext(p, r, text, colour);
}

tfixedtableview* zbpxzgrid(QWidget* parent, const char* name, ttablemodel* model, tcelldelegate* delegate,
                          int rowheight, int frozenrows, int frozencolumns)
{
    auto* grid = named(new tfixedtableview(parent), name);
    grid->setModel(model);
    grid->setItemDelegate(delegate);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(rowheight);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    grid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    if (frozenrows > 0 || frozencolumns > 0)
        grid->freeze(frozenrows, frozencolumns);
    return grid;
}
