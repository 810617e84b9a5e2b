#include "u_keyclick.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPersistentModelIndex>
#include <QSignalBlocker>
#include <QTableWidget>

#include <utility>

namespace {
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
        if (event->type() != QEvent::KeyPress || !moved_ || !model)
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
