#include "u_keyclick.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListWidget>
#include <QRadioButton>
#include <QPersistentModelIndex>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <memory>
#include <utility>

namespace {
// The keys that move a list's cursor: with nothing selected, the first of them chooses the
// current line where it is.
bool iscursorkey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// A current line nobody selected (after a removal, a Ctrl+click, or the focus) is chosen by
// the first cursor key without moving, as the platform's list box does. Without a current
// line the view itself takes the first line for any of these keys.
bool choosecurrent(QAbstractItemView* view, const QKeyEvent* key)
{
    QItemSelectionModel* model = view->selectionModel();
    if (!model || model->hasSelection() || !iscursorkey(key->key()) ||
        (key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)))
        return false;
    const QModelIndex current = model->currentIndex();
    if (!current.isValid() || !(current.flags() & Qt::ItemIsSelectable))
        return false;
    QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect;
    if (view->selectionBehavior() == QAbstractItemView::SelectRows)
        how |= QItemSelectionModel::Rows;
    else if (view->selectionBehavior() == QAbstractItemView::SelectColumns)
        how |= QItemSelectionModel::Columns;
    model->setCurrentIndex(current, how);
    view->scrollTo(current);
    return true;
}

// Delivers the view's key and focus events itself, so that it sees what they changed.
// Owned by the view.
class tkeychoose : public QObject {
public:
    tkeychoose(QAbstractItemView* view, std::function<void()> moved)
        : QObject(view), watched_(view), view_(view), moved_(std::move(moved))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A view being destroyed is a mere widget by now and still gets focus events.
        if (watched != watched_ || qobject_cast<QAbstractItemView*>(watched) == nullptr)
            return false;
        QObject* target = view_; // QObject::event is public; the view's is protected
        QItemSelectionModel* model = view_->selectionModel();
        if (event->type() == QEvent::FocusIn && model && !model->currentIndex().isValid()) {
            // The view makes its first line current on focus: undo it unseen.
            const QSignalBlocker quiet(model);
            const bool done = target->event(event);
            model->clearCurrentIndex();
            return done;
        }
        if (event->type() != QEvent::KeyPress || !model)
            return false;
        if (choosecurrent(view_, static_cast<QKeyEvent*>(event))) {
            if (moved_)
                moved_();
            return true;
        }
        if (!moved_)
            return false;
        const QPersistentModelIndex before = model->currentIndex();
        const QModelIndexList selectedbefore = model->selectedIndexes();
        // What the key leaves unhandled goes on to the parents (Enter to the default button).
        const bool done = target->event(event);
        const QModelIndex now = model->currentIndex();
        if (now.isValid() && model->isSelected(now) &&
            (now != before || model->selectedIndexes() != selectedbefore))
            moved_();
        return done;
    }

private:
    QObject* watched_; // compared as it came, since a dying view is no longer a view
    QAbstractItemView* view_;
    std::function<void()> moved_;
};
} // namespace

void nochoiceonfocus(QAbstractItemView* view)
{
    view->installEventFilter(new tkeychoose(view, {}));
}

void onkeychoice(QAbstractItemView* view, std::function<void()> moved)
{
    view->installEventFilter(new tkeychoose(view, std::move(moved)));
}

void onchoose(QListWidget* list, std::function<void()> click)
{
    QObject::connect(list, &QListWidget::itemClicked, list, [click] { click(); });
    onkeychoice(list, std::move(click));
}

void onchoose(QTableWidget* grid, std::function<void(int row, int column)> click)
{
    QObject::connect(grid, &QTableWidget::cellClicked, grid, click);
    onkeychoice(grid, [grid, click] { click(grid->currentRow(), grid->currentColumn()); });
}

int chosenrow(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? list->row(item) : -1;
}

int chosenrow(const QAbstractItemView* grid)
{
    const QModelIndex at = grid->currentIndex();
    const QItemSelectionModel* model = grid->selectionModel();
    return at.isValid() && model && model->isSelected(at) ? at.row() : -1;
}

void unselectat(QAbstractItemView* view, int row, int column)
{
    QItemSelectionModel* selection = view->selectionModel();
    const QAbstractItemModel* model = view->model();
    if (!selection || !model)
        return;
    selection->clearSelection();
    const QModelIndex root = view->rootIndex();
    const int rows = model->rowCount(root);
    const int columns = model->columnCount(root);
    if (row < 0 || rows == 0 || columns == 0)
        selection->clearCurrentIndex();
    else
        selection->setCurrentIndex(model->index(std::min(row, rows - 1), std::clamp(column, 0, columns - 1), root),
                                   QItemSelectionModel::NoUpdate);
}

void removeline(QListWidget* list, int row)
{
    delete list->takeItem(row);
    unselectat(list, row);
}

void removechosenrow(QAbstractItemView* grid, const std::function<bool(int row)>& remove,
                     const std::function<void()>& show)
{
    const int row = chosenrow(grid);
    const int column = grid->currentIndex().column();
    const bool removed = remove(row);
    show();
    if (removed)
        unselectat(grid, row, column);
}

void onchosen(QRadioButton* button, std::function<void()> chosen)
{
    QObject::connect(button, &QRadioButton::toggled, button, [chosen = std::move(chosen)](bool checked) {
        if (checked)
            chosen();
    });
}

void onclickchosen(QRadioButton* button, std::function<void()> chosen)
{
    // Every click presses the button first, before it is checked: what it was then decides.
    auto waschecked = std::make_shared<bool>(false);
    QObject::connect(button, &QAbstractButton::pressed, button, [button, waschecked] { *waschecked = button->isChecked(); });
    QObject::connect(button, &QAbstractButton::clicked, button, [waschecked, chosen = std::move(chosen)] {
        if (!*waschecked)
            chosen();
    });
}
