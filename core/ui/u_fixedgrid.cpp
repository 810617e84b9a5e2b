#include "u_fixedgrid.h"

#include <algorithm>
#include <utility>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

tfixedcells::tfixedcells(QTableView& grid) : QObject(&grid), grid_(grid) {}

QTableView* tfixedcells::overlay(const char* suffix)
{
    auto* v = new QTableView(&grid_);
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->setFrameStyle(QFrame::NoFrame);
    v->setFocusPolicy(Qt::NoFocus);
    // Fixed cells are never selected; the grid's selection stays its own.
    v->setSelectionMode(QAbstractItemView::NoSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setAutoScroll(false);
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setObjectName(grid_.objectName() + suffix);
    v->viewport()->installEventFilter(this);
    v->horizontalHeader()->viewport()->installEventFilter(this);
    v->verticalHeader()->viewport()->installEventFilter(this);
    v->hide();
    views_.push_back(v);
    return v;
}

void tfixedcells::freeze(int rows, int columns)
{
    rows_ = std::max(rows, 0);
    columns_ = std::max(columns, 0);
    if (rows_ > 0 && !top_) {
        top_ = overlay("_fixed");
        connect(grid_.horizontalScrollBar(), &QScrollBar::valueChanged, top_->horizontalScrollBar(),
                &QScrollBar::setValue);
    }
    if (columns_ > 0 && !left_) {
        left_ = overlay("_fixedcols");
        connect(grid_.verticalScrollBar(), &QScrollBar::valueChanged, left_->verticalScrollBar(),
                &QScrollBar::setValue);
        // Their own scroll puts their last row at the foot at the end of their range.
        connect(left_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { followtop(); });
        connect(left_->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { followtop(); });
    }
    if (rows_ > 0 && columns_ > 0 && !corner_)
        corner_ = overlay("_fixedcorner");
    if (!views_.empty() && !sizesfollowed_) {
        sizesfollowed_ = true;
        connect(grid_.horizontalHeader(), &QHeaderView::sectionResized, this,
                [this](int column, int, int size) { followsection(Qt::Horizontal, column, size); });
        connect(grid_.verticalHeader(), &QHeaderView::sectionResized, this,
                [this](int row, int, int size) { followsection(Qt::Vertical, row, size); });
    }
    place();
}

int tfixedcells::height() const
{
    int h = 0;
    for (int r = 0; r < rows_ && r < grid_.verticalHeader()->count(); ++r)
        h += grid_.rowHeight(r);
    return h;
}

int tfixedcells::width() const
{
    int w = 0;
    for (int c = 0; c < columns_ && c < grid_.horizontalHeader()->count(); ++c)
        w += grid_.columnWidth(c);
    return w;
}

// The views follow the grid's model and look, the column widths and the row heights of
// the part each shows; row heights only where they differ from the default (a grid of
// many thousand rows keeps the default).
void tfixedcells::copysizes()
{
    ++copies_;
    QHeaderView* gh = grid_.horizontalHeader();
    QHeaderView* gv = grid_.verticalHeader();
    for (QTableView* v : views_) {
        QHeaderView* mh = v->horizontalHeader();
        QHeaderView* mv = v->verticalHeader();
        if (v->model() != grid_.model())
            v->setModel(grid_.model());
        if (v->itemDelegate() != grid_.itemDelegate())
            v->setItemDelegate(grid_.itemDelegate());
        if (v->font() != grid_.font())
            v->setFont(grid_.font());
        v->setShowGrid(grid_.showGrid());
        v->setGridStyle(grid_.gridStyle());
        v->setWordWrap(grid_.wordWrap());
        v->setHorizontalScrollMode(grid_.horizontalScrollMode());
        v->setVerticalScrollMode(grid_.verticalScrollMode());
        for (auto [mine, theirs] : {std::pair{mh, gh}, std::pair{mv, gv}}) {
            if (mine->minimumSectionSize() != theirs->minimumSectionSize())
                mine->setMinimumSectionSize(theirs->minimumSectionSize());
            if (mine->defaultSectionSize() != theirs->defaultSectionSize())
                mine->setDefaultSectionSize(theirs->defaultSectionSize());
        }
        // A header the grid shows stays above (beside) the fixed columns (rows) too.
        const bool hheader = !gh->isHidden() && v != top_, vheader = !gv->isHidden() && v != left_;
        mh->setVisible(hheader);
        mv->setVisible(vheader);
        if (hheader && mh->styleSheet() != gh->styleSheet())
            mh->setStyleSheet(gh->styleSheet());
        if (hheader && mh->maximumHeight() != gh->height())
            mh->setFixedHeight(gh->height());
        if (vheader && mv->styleSheet() != gv->styleSheet())
            mv->setStyleSheet(gv->styleSheet());
        if (vheader && mv->maximumWidth() != gv->width())
            mv->setFixedWidth(gv->width());
        const int columns = v == top_ ? gh->count() : std::min(columns_, gh->count());
        for (int c = 0; c < columns; ++c) {
            if (v->isColumnHidden(c) != grid_.isColumnHidden(c))
                v->setColumnHidden(c, grid_.isColumnHidden(c));
            if (v->columnWidth(c) != grid_.columnWidth(c))
                v->setColumnWidth(c, grid_.columnWidth(c));
        }
        const int rows = v == left_ ? gv->count() : std::min(rows_, gv->count());
        const int def = gv->defaultSectionSize();
        for (int r = 0; r < rows; ++r) {
            if (v->isRowHidden(r) != grid_.isRowHidden(r))
                v->setRowHidden(r, grid_.isRowHidden(r));
            if ((grid_.rowHeight(r) != def || v->rowHeight(r) != def) && v->rowHeight(r) != grid_.rowHeight(r))
                v->setRowHeight(r, grid_.rowHeight(r));
        }
    }
}

// A new default size reaches the grid's sections one signal each (a grid of a column per draw
// has 100,000 of them): the views take it whole at the first signal, so each later one finds
// its section already in step. Only a fixed section moves the views; the rest reach them when
// the grid lays itself out again (updateGeometries), once for the whole change.
void tfixedcells::followsection(Qt::Orientation orientation, int section, int size)
{
    const bool horizontal = orientation == Qt::Horizontal;
    const QHeaderView* theirs = horizontal ? grid_.horizontalHeader() : grid_.verticalHeader();
    for (QTableView* v : views_) {
        QHeaderView* mine = horizontal ? v->horizontalHeader() : v->verticalHeader();
        if (v->model() != grid_.model())
            continue; // the next place() gives it the grid's model and sizes
        if (mine->defaultSectionSize() != theirs->defaultSectionSize())
            mine->setDefaultSectionSize(theirs->defaultSectionSize());
        if (section < mine->count() && mine->sectionSize(section) != size)
            mine->resizeSection(section, size);
    }
    if (section < (horizontal ? columns_ : rows_))
        placeviews();
}

void tfixedcells::place()
{
    if (views_.empty())
        return;
    copysizes();
    placeviews();
}

void tfixedcells::placeviews()
{
    const QRect vp = grid_.viewport()->geometry();
    const int hh = grid_.horizontalHeader()->isHidden() ? 0 : grid_.horizontalHeader()->height();
    const int vw = grid_.verticalHeader()->isHidden() ? 0 : grid_.verticalHeader()->width();
    // Nothing scrolls under fixed rows (columns) that take every row (column).
    const bool rows = rows_ > 0 && grid_.verticalHeader()->count() > rows_;
    const bool columns = columns_ > 0 && grid_.horizontalHeader()->count() > columns_;
    const int height = std::min(this->height(), vp.height()), width = std::min(this->width(), vp.width());
    if (top_) {
        top_->setVisible(rows);
        top_->setGeometry(vp.left() - vw, vp.top(), vw + vp.width(), height);
        top_->horizontalScrollBar()->setRange(grid_.horizontalScrollBar()->minimum(),
                                              grid_.horizontalScrollBar()->maximum());
        top_->horizontalScrollBar()->setValue(grid_.horizontalScrollBar()->value());
        top_->verticalScrollBar()->setValue(0);
    }
    if (left_) {
        left_->setVisible(columns);
        left_->setGeometry(vp.left(), vp.top() - hh, width, hh + vp.height());
        left_->verticalScrollBar()->setRange(grid_.verticalScrollBar()->minimum(),
                                             grid_.verticalScrollBar()->maximum());
        left_->verticalScrollBar()->setValue(grid_.verticalScrollBar()->value());
        left_->horizontalScrollBar()->setValue(0);
        followtop();
    }
    if (corner_) {
        corner_->setVisible(rows && columns);
        corner_->setGeometry(vp.left() - vw, vp.top() - hh, vw + width, hh + height);
        corner_->horizontalScrollBar()->setValue(0);
        corner_->verticalScrollBar()->setValue(0);
    }
}

QPoint tfixedcells::scrolled() const
{
    return {grid_.horizontalScrollBar()->value(), grid_.verticalScrollBar()->value()};
}

void tfixedcells::followtop()
{
    const QScrollBar* v = grid_.verticalScrollBar();
    if (!left_ || !pastend_ || v->maximum() <= 0 || v->value() != v->maximum())
        return;
    left_->verticalHeader()->setOffsetToSectionPosition(v->value());
    left_->viewport()->update();
}

void tfixedcells::settoprow(int row)
{
    grid_.verticalScrollBar()->setValue(row - rows_);
}

void tfixedcells::scrolledto(const QModelIndex& index, QPoint before)
{
    if (!index.isValid() || views_.empty())
        return;
    QScrollBar* h = grid_.horizontalScrollBar();
    QScrollBar* v = grid_.verticalScrollBar();
    const bool hpixels = grid_.horizontalScrollMode() == QAbstractItemView::ScrollPerPixel;
    const bool vpixels = grid_.verticalScrollMode() == QAbstractItemView::ScrollPerPixel;
    if (index.column() < columns_)
        h->setValue(before.x());
    else
        for (int x; (x = grid_.columnViewportPosition(index.column())) < width() && h->value() > h->minimum();)
            h->setValue(h->value() - (hpixels ? width() - x : 1));
    if (index.row() < rows_)
        v->setValue(before.y());
    else
        for (int y; (y = grid_.rowViewportPosition(index.row())) < height() && v->value() > v->minimum();)
            v->setValue(v->value() - (vpixels ? height() - y : 1));
}

// The wheel over a fixed part scrolls the grid, not the part. Clicks and the context menu
// reach the grid's viewport (its header's, over a header) at the point where the cell
// would lie unscrolled, so the grid and its owner see the fixed cell under the pointer.
bool tfixedcells::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Wheel) {
        QCoreApplication::sendEvent(grid_.viewport(), event);
        return true;
    }
    const bool mouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                       type == QEvent::MouseButtonDblClick;
    if (!mouse && type != QEvent::ContextMenu)
        return QObject::eventFilter(watched, event);
    QWidget* target = nullptr;
    bool xfixed = false, yfixed = false;
    for (QTableView* v : views_) {
        const bool fixedx = v == left_ || v == corner_, fixedy = v == top_ || v == corner_;
        if (watched == v->viewport())
            target = grid_.viewport(), xfixed = fixedx, yfixed = fixedy;
        else if (watched == v->horizontalHeader()->viewport())
            target = grid_.horizontalHeader()->viewport(), xfixed = fixedx;
        else if (watched == v->verticalHeader()->viewport())
            target = grid_.verticalHeader()->viewport(), yfixed = fixedy;
    }
    if (!target)
        return QObject::eventFilter(watched, event);
    const auto moved = [&](QPoint p) {
        return p - QPoint(xfixed ? grid_.horizontalHeader()->offset() : 0,
                          yfixed ? grid_.verticalHeader()->offset() : 0);
    };
    if (mouse) {
        const auto* e = static_cast<QMouseEvent*>(event);
        QMouseEvent forwarded(type, QPointF(moved(e->position().toPoint())), e->globalPosition(), e->button(),
                              e->buttons(), e->modifiers());
        QCoreApplication::sendEvent(target, &forwarded);
    } else {
        const auto* e = static_cast<QContextMenuEvent*>(event);
        QContextMenuEvent forwarded(e->reason(), moved(e->pos()), e->globalPos(), e->modifiers());
        QCoreApplication::sendEvent(target, &forwarded);
    }
    return true;
}
