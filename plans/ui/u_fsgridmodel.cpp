#include "u_fsgridmodel.h"

#include <QColor>

namespace {

const QColor fs_header(251, 183, 166), fs_last(255, 162, 255);
const QColor fs_text[] = {Qt::blue, QColor(204, 102, 219), Qt::red, QColor(194, 75, 24), QColor(194, 75, 24)};
constexpr int fs_columns = 5;

} // namespace

void tfsgridmodel::setgrid(tzntj_fsgrid grid)
{
    beginResetModel();
    grid_ = std::move(grid);
    endResetModel();
}

int tfsgridmodel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(grid_.rows.size());
}

int tfsgridmodel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || grid_.rows.empty() ? 0 : fs_columns;
}

QVariant tfsgridmodel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int r = index.row(), c = index.column();
    const bool last = r == rowCount() - 1 && r > 0;
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(grid_.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
    case Qt::BackgroundRole: return r == 0 ? fs_header : last ? fs_last : QColor(Qt::white);
    case Qt::ForegroundRole: return r == 0 ? QColor(Qt::black) : fs_text[c];
    default: return {};
    }
}
