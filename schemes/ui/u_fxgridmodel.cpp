#include "u_fxgridmodel.h"

#include <QColor>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>

namespace {
const QColor fixedcolour(236, 233, 216);
constexpr int fixedcols = 2;
} // namespace

void tfxgridmodel::setgrid(tfxgrid grid)
{
    beginResetModel();
    grid_ = std::move(grid);
    endResetModel();
}

std::optional<tcellpaint> tfxgridmodel::paint(int col, int row) const
{
    if (!painted_ || col < 0 || row < 0 || col >= grid_.colcount || row >= grid_.rowcount)
        return std::nullopt;
    return cellpaint(grid_, tab_, col, row);
}

int tfxgridmodel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : grid_.rowcount;
}

int tfxgridmodel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : grid_.colcount;
}

bool tfxgridmodel::fixedcell(int col, int row) const
{
    return col < fixedcols || row == 0 || row == grid_.rowcount - 2;
}

QVariant tfxgridmodel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(grid_.cell(index.column(), index.row()));
    if (role == Qt::BackgroundRole && fixedcell(index.column(), index.row()))
        return fixedcolour;
    return {};
}

void showfxgrid(QTableView* view, tfxgridmodel* model, tfxgrid grid)
{
    model->setgrid(std::move(grid));
    const tfxgrid& g = model->grid();
    const QFontMetrics fm(view->font());
    for (int c = 0; c < g.colcount; ++c) {
        const tcolwidth& w = g.widths[static_cast<std::size_t>(c)];
        if (!w.sample.empty() || w.extra > 0)
            view->setColumnWidth(c, fm.horizontalAdvance(QString::fromStdString(w.sample)) + w.extra); // as given
        else
            view->setColumnWidth(c, view->horizontalHeader()->defaultSectionSize());
    }
    if (g.rowcount > 0 && g.selcol < g.colcount) {
        const QModelIndex at = model->index(g.selrow, g.selcol);
        view->setCurrentIndex(at);
        view->scrollTo(at);
    }
}
