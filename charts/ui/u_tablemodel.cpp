#include "u_tablemodel.h"

#include "u_s_gridpaint.h"

#include <QBrush>

void ttablemodel::reload()
{
    beginResetModel();
    endResetModel();
}

int ttablemodel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows();
}

int ttablemodel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols();
}

QVariant ttablemodel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return text ? QString::fromStdString(text(index.row(), index.column())) : QVariant();
    case Qt::BackgroundRole:
        return background ? QBrush(toqcolor(background(index.row(), index.column()))) : QVariant();
    case Qt::ForegroundRole:
        return foreground ? QBrush(toqcolor(foreground(index.row(), index.column()))) : QVariant();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ttablemodel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && header)
        return QString::fromStdString(header(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}
