#include "u_frozentable.h"

#include <QHeaderView>
#include <QScrollBar>

tfrozentable::tfrozentable(QWidget* parent) : QTableView(parent), frozen_(new QTableView(this))
{
    frozen_->setObjectName("frozen");
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->verticalHeader()->hide();
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setStyleSheet("QTableView { border: none; }");
    frozen_->hide();
    viewport()->stackUnder(frozen_);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
        if (col < count_) {
            frozen_->setColumnWidth(col, size);
            updatefrozen();
        }
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int row, int, int size) { frozen_->setRowHeight(row, size); });
    connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(), &QScrollBar::setValue);
}

void tfrozentable::setModel(QAbstractItemModel* model)
{
    QTableView::setModel(model);
    frozen_->setModel(model);
    frozen_->setSelectionModel(selectionModel());
}

void tfrozentable::setfrozencolumns(int count)
{
    count_ = model() ? std::min(count, model()->columnCount()) : 0;
    frozen_->horizontalHeader()->setStyleSheet(horizontalHeader()->styleSheet());
    frozen_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    for (int c = 0; model() && c < model()->columnCount(); ++c) {
        frozen_->setColumnHidden(c, c >= count_);
        if (c < count_)
            frozen_->setColumnWidth(c, columnWidth(c));
    }
    frozen_->setVisible(count_ > 0);
    updatefrozen();
}

int tfrozentable::frozenwidth() const
{
    int w = 0;
    for (int c = 0; c < count_; ++c)
        w += columnWidth(c);
    return w;
}

void tfrozentable::updatefrozen()
{
    frozen_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), frozenwidth(),
                         viewport()->height() + horizontalHeader()->height());
}

void tfrozentable::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    updatefrozen();
}

QModelIndex tfrozentable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTableView::moveCursor(action, modifiers);
    // Moving left onto a column hidden under the fixed ones scrolls it into sight.
    if (action == MoveLeft && current.column() >= count_ && visualRect(current).left() < frozenwidth()) {
        const int by = visualRect(current).left() - frozenwidth();
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + by);
    }
    return current;
}

void tfrozentable::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    if (index.column() >= count_)
        QTableView::scrollTo(index, hint);
}
