#include "u_issuemodel.h"

void tissuemodel::setissues(std::vector<int32_t> issues)
{
    beginResetModel();
    issues_ = std::move(issues);
    endResetModel();
}

int tissuemodel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(issues_.size());
}

QVariant tissuemodel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(issues_.size()))
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return QString::number(issues_[std::size_t(index.row())]);
    return {};
}
