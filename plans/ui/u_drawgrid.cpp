#include "u_drawgrid.h"

#include "u_public.h"
#include "u_formparts.h"

#include <QHeaderView>
#include <QTableWidgetItem>

tdrawlistmodel::tdrawlistmodel(tpublic& pub, ttext text, QObject* parent)
    : QAbstractTableModel(parent), pub_(pub), text_(text)
{
}

void tdrawlistmodel::refill()
{
    beginResetModel();
    rows_ = pub_.workdm.recordcount();
    endResetModel();
}

int tdrawlistmodel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int tdrawlistmodel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant tdrawlistmodel::data(const QModelIndex& index, int role) const
{
    const int32_t r = index.row() + 1;
    if (!index.isValid() || role != Qt::DisplayRole || r > pub_.workdm.recordcount())
        return {};
    const tdraw_rec& d = pub_.workdm.record(r);
    return index.column() == 0 ? QString::number(d.fields[0]) : q(text_(pub_, d));
}

QVariant tdrawlistmodel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? QStringLiteral("期号") : QStringLiteral("开奖号");
}

tdrawgrid::tdrawgrid(tpublic& pub, tdrawlistmodel::ttext text, QWidget* parent)
    : QTableView(parent), model_(new tdrawlistmodel(pub, text, this))
{
    setModel(model_);
    // Rows of one height: the view never measures the whole history.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void tdrawgrid::filldraws()
{
    model_->refill();
    const int rows = model_->rowCount();
    if (rows > 0) {
        selectRow(rows - 1);
        scrollToBottom();
    }
}

int tdrawgrid::rowCount() const
{
    return model_->rowCount();
}

std::unique_ptr<QTableWidgetItem> tdrawgrid::item(int row, int column) const
{
    const QModelIndex at = model_->index(row, column);
    if (!at.isValid())
        return nullptr;
    return std::make_unique<QTableWidgetItem>(at.data().toString());
}
