#pragma once
// A table view whose first columns stay in place while the others scroll sideways: a
// second view over the left edge shows them, sharing the model, the selection and the
// vertical scrolling.
#include <QTableView>

class tfrozentable : public QTableView {
    Q_OBJECT
public:
    explicit tfrozentable(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // The first count columns stay; call again after the model's columns changed.
    void setfrozencolumns(int count);
    QTableView* frozenview() const { return frozen_; }
    // Columns under the fixed ones scroll into sight; the fixed ones are always in sight.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void updatefrozen();
    int frozenwidth() const;

    QTableView* frozen_;
    int count_ = 0;
};
