#pragma once
// 统计区's result grid as a table model over the page's result arrays: a cell's text is
// written when the view asks for it, so 151,200 rows cost no more than their numbers.
#include <QAbstractTableModel>

class ttjq;

class ttjqmodel : public QAbstractTableModel {
    Q_OBJECT
public:
    ttjqmodel(const ttjq& tjq, QObject* parent = nullptr) : QAbstractTableModel(parent), tjq_(tjq) {}

    // After a run, a sort or a search changed the rows.
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const ttjq& tjq_;
};
