#include "u_zhbmodel.h"

#include "u_formparts.h"

#include <QBrush>
#include <QColor>

void tzhbmodel::settable(const std::string& name, std::vector<std::string> issues, std::vector<std::string> numbers,
                         const std::vector<tzhbrow>* table)
{
    beginResetModel();
    name_ = name;
    issues_ = std::move(issues);
    numbers_ = std::move(numbers);
    table_ = table;
    endResetModel();
}

int tzhbmodel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !table_ ? 0 : static_cast<int>(table_->size()) + 1;
}

int tzhbmodel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : zhb_gridcolumns;
}

QString tzhbmodel::text(int row, int column) const
{
    if (row == 0) {
        if (column < 2)
            return column == 0 ? "期数" : "开奖号";
        return column == 2 ? q(name_) : "转换" + QString::number(column - 2);
    }
    const std::size_t r = std::size_t(row - 1);
    if (!table_ || r >= table_->size())
        return {};
    if (column == 0)
        return r < issues_.size() ? q(issues_[r]) : QString();
    if (column == 1)
        return r < numbers_.size() ? q(numbers_[r]) : QString();
    return QString::number((*table_)[r][std::size_t(column - 2)]);
}

QVariant tzhbmodel::data(const QModelIndex& index, int role) const
{
    const int row = index.row(), column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return text(row, column);
    case Qt::TextAlignmentRole:
        return int(Qt::AlignHCenter | Qt::AlignTop);
    case Qt::BackgroundRole:
        if (row == 0)
            return QBrush(QColor(255, 203, 179));
        return QBrush(column == 0 ? QColor(172, 253, 186) : QColor(Qt::white));
    case Qt::ForegroundRole:
        if (row == 0)
            return QBrush(Qt::black);
        return QBrush(column == 0 ? QColor(Qt::blue) : column == 1 ? QColor(Qt::red) : column == 2 ? QColor(223, 95, 245) : QColor(Qt::black));
    default:
        return {};
    }
}
