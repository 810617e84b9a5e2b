#include "u_zbpxzgrid.h"

#include "u_formparts.h"
#include "u_selfdraw.h"
#include "u_tablemodel.h"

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

void tzbpxzgridview::freezerows(int rows)
{
    rows_ = rows;
    frozen_ = new QTableView(this);
    frozen_->setModel(model());
    frozen_->setItemDelegate(itemDelegate());
    frozen_->horizontalHeader()->hide();
    frozen_->verticalHeader()->hide();
    frozen_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    frozen_->setFrameStyle(QFrame::NoFrame);
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->setSelectionMode(QAbstractItemView::NoSelection);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setHorizontalScrollMode(horizontalScrollMode());
    frozen_->setObjectName(objectName() + "_fixed");
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, frozen_->horizontalScrollBar(), &QScrollBar::setValue);
    connect(model(), &QAbstractItemModel::modelReset, this, &tzbpxzgridview::hidefrozen);
    setViewportMargins(0, rows * verticalHeader()->defaultSectionSize(), 0, 0);
    hidefrozen();
}

void tzbpxzgridview::hidefrozen()
{
    for (int r = 0; r < rows_ && r < model()->rowCount(); ++r)
        setRowHidden(r, true);
}

int tzbpxzgridview::toprow() const
{
    return rowAt(0);
}

void tzbpxzgridview::settoprow(int row)
{
    verticalScrollBar()->setValue(row - rows_); // the scroll bar counts the rows below the frozen ones
}

void tzbpxzgridview::updateGeometries()
{
    QTableView::updateGeometries();
    if (!frozen_)
        return;
    const QRect vp = viewport()->geometry();
    frozen_->setGeometry(vp.left(), frameWidth(), vp.width(), rows_ * verticalHeader()->defaultSectionSize());
    QHeaderView* mine = horizontalHeader();
    QHeaderView* theirs = frozen_->horizontalHeader();
    theirs->setDefaultSectionSize(mine->defaultSectionSize());
    for (int c = 0; c < mine->count(); ++c)
        if (theirs->sectionSize(c) != mine->sectionSize(c))
            theirs->resizeSection(c, mine->sectionSize(c));
    frozen_->horizontalScrollBar()->setRange(horizontalScrollBar()->minimum(), horizontalScrollBar()->maximum());
    frozen_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
}

tzbpxzgridview* zbpxzgrid(QWidget* parent, const char* name, ttablemodel* model, tcelldelegate* delegate,
                          int rowheight, int frozen)
{
    auto* grid = named(new tzbpxzgridview(parent), name);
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
    if (frozen > 0)
        grid->freezerows(frozen);
    return grid;
}
