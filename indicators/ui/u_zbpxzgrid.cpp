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

QTableView* tzbpxzgridview::overlay(const char* suffix)
{
    auto* v = new QTableView(this);
    v->setModel(model());
    v->setItemDelegate(itemDelegate());
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    v->setFrameStyle(QFrame::NoFrame);
    v->setFocusPolicy(Qt::NoFocus);
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setAutoScroll(false);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setHorizontalScrollMode(horizontalScrollMode());
    v->setVerticalScrollMode(verticalScrollMode());
    v->setObjectName(objectName() + suffix);
    v->viewport()->installEventFilter(this);
    frozen_.push_back(v);
    return v;
}

void tzbpxzgridview::freeze(int rows, int columns)
{
    rows_ = rows;
    columns_ = columns;
    if (rows > 0) {
        top_ = overlay("_fixed");
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, top_->horizontalScrollBar(), &QScrollBar::setValue);
    }
    if (columns > 0) {
        left_ = overlay("_fixedcols");
        connect(verticalScrollBar(), &QScrollBar::valueChanged, left_->verticalScrollBar(), &QScrollBar::setValue);
    }
    if (rows > 0 && columns > 0)
        overlay("_fixedcorner");
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int size) {
        for (QTableView* v : frozen_)
            v->setColumnWidth(column, size);
        placefrozen();
    });
}

int tzbpxzgridview::frozenheight() const
{
    return rows_ * verticalHeader()->defaultSectionSize();
}

int tzbpxzgridview::frozenwidth() const
{
    int width = 0;
    for (int c = 0; c < columns_ && c < horizontalHeader()->count(); ++c)
        width += columnWidth(c);
    return width;
}

int tzbpxzgridview::toprow() const
{
    return rowAt(frozenheight());
}

void tzbpxzgridview::settoprow(int row)
{
    verticalScrollBar()->setValue(row - rows_); // the fixed rows lie over the rows scrolled by
}

void tzbpxzgridview::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTableView::scrollTo(index, hint);
    // A cell scrolled into sight is one the fixed rows and columns do not cover.
    if (index.row() >= rows_ && rowViewportPosition(index.row()) < frozenheight())
        settoprow(index.row());
    const int x = columnViewportPosition(index.column());
    if (index.column() >= columns_ && x < frozenwidth())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (frozenwidth() - x));
}

void tzbpxzgridview::updateGeometries()
{
    QTableView::updateGeometries();
    placefrozen();
}

void tzbpxzgridview::placefrozen()
{
    if (frozen_.empty())
        return;
    const QRect vp = viewport()->geometry();
    const int height = std::min(frozenheight(), vp.height()), width = std::min(frozenwidth(), vp.width());
    for (QTableView* v : frozen_)
        for (int c = 0; c < horizontalHeader()->count(); ++c)
            if (v->columnWidth(c) != columnWidth(c))
                v->setColumnWidth(c, columnWidth(c));
    if (top_) {
        top_->setGeometry(vp.left(), vp.top(), vp.width(), height);
        top_->horizontalScrollBar()->setRange(horizontalScrollBar()->minimum(), horizontalScrollBar()->maximum());
        top_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    }
    if (left_) {
        left_->setGeometry(vp.left(), vp.top(), width, vp.height());
        left_->verticalScrollBar()->setRange(verticalScrollBar()->minimum(), verticalScrollBar()->maximum());
        left_->verticalScrollBar()->setValue(verticalScrollBar()->value());
    }
    if (frozen_.size() == 3)
        frozen_.back()->setGeometry(vp.left(), vp.top(), width, height);
}

// The wheel over a fixed part scrolls the grid, not the part.
bool tzbpxzgridview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        QCoreApplication::sendEvent(viewport(), event);
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

tzbpxzgridview* zbpxzgrid(QWidget* parent, const char* name, ttablemodel* model, tcelldelegate* delegate,
                          int rowheight, int frozenrows, int frozencolumns)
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
    if (frozenrows > 0 || frozencolumns > 0)
        grid->freeze(frozenrows, frozencolumns);
    return grid;
}
