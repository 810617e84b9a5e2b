#pragma once
// A back-test grid as a table model: every row of the grid is a row of the view, the
// caption rows and the first two columns shaded like fixed cells. The view asks for the
// cells it paints: nothing is made per cell when a grid is handed over.
#include "u_tdshfx.h"
#include "u_tdshpaint.h"

#include <QAbstractTableModel>

#include <optional>

class QTableView;

class tfxgridmodel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The tab whose colours the cells take, worked out as a cell is painted.
    void settab(ttdshtab tab) { tab_ = tab, painted_ = true; }
    void setgrid(tfxgrid grid);
    // A cell's colours; none for a model without a tab or a cell outside the grid.
    std::optional<tcellpaint> paint(int col, int row) const;
    const tfxgrid& grid() const { return grid_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    [[nodiscard]] bool fixedcell(int col, int row) const;

    tfxgrid grid_;
    ttdshtab tab_ = ttdshtab::hmsh;
    bool painted_ = false;
};

// Shows the grid in the view: the model's content, the column widths the grid asks for,
// the selected cell.
void showfxgrid(QTableView* view, tfxgridmodel* model, tfxgrid grid);
