#pragma once
// The working draws' issue numbers as one list model, shared by every issue combo of a
// window: filled once, however many combos show it.
#include <QAbstractListModel>

#include <cstdint>
#include <vector>

class tissuemodel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setissues(std::vector<int32_t> issues);
    const std::vector<int32_t>& issues() const { return issues_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<int32_t> issues_;
};
