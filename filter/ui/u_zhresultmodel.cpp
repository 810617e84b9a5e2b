#include "u_zhresultmodel.h"

#include "u_formparts.h"
#include "u_zh.h"

#include <QBrush>
#include <QColor>

#include <algorithm>

namespace {

const QColor numberbackground(206, 255, 255);
const QColor indexbackground(251, 232, 210);

} // namespace

tzhresultmodel::tzhresultmodel(const tzhpage& page, QObject* parent) : QAbstractTableModel(parent), page_(page) {}

void tzhresultmodel::reload()
{
    beginResetModel();
    endResetModel();
}

int tzhresultmodel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::max(0, page_.resultrowcount() - 1);
}

int tzhresultmodel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : page_.resultcolcount();
}

QVariant tzhresultmodel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: return q(page_.resultcell(index.column(), index.row() + 1));
    case Qt::BackgroundRole: return index.column() == 0 ? indexbackground : numberbackground;
    case Qt::ForegroundRole: return index.column() == 0 ? QColor(Qt::blue) : QColor(Qt::black);
    default: return {};
    }
}

QVariant tzhresultmodel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return q(page_.resultcell(section, 0));
}
