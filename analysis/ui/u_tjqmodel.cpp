#include "u_tjqmodel.h"

#include "u_tjq.h"

#include <QBrush>
#include <QColor>

namespace {
// 序号 in blue on its own shade, the statistics in black on light cyan.
const QColor numbercolour(251, 232, 210);
const QColor cellcolour(206, 255, 255);
} // namespace

void ttjqmodel::reload()
{
    beginResetModel();
    endResetModel();
}

int ttjqmodel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : tjq_.rowcount();
}

int ttjqmodel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : tjq_colcount;
}

QVariant ttjqmodel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= tjq_.rowcount())
        return {};
    switch (role) {
    case Qt::DisplayRole: return QString::fromStdString(tjq_.cell(index.column(), index.row() + 1));
    case Qt::TextAlignmentRole: return int(Qt::AlignHCenter | Qt::AlignVCenter);
    case Qt::BackgroundRole: return QBrush(index.column() == 0 ? numbercolour : cellcolour);
    case Qt::ForegroundRole: return QBrush(index.column() == 0 ? QColor(Qt::blue) : QColor(Qt::black));
    default: return {};
    }
}

QVariant ttjqmodel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= tjq_colcount)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(tjq_headers[static_cast<std::size_t>(section)]);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    return {};
}
