#pragma once
// A back-test grid as a table model: every row of the grid is a row of the view, the
// caption rows and the first two columns shaded like fixed cells.
#include "u_tdshfx.h"

#include <QAbstractTableModel>

class QTableView;

class tfxgridmodel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setgrid(tfxgrid grid);
    const tfxgrid& grid() const { return grid_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    bool fixedcell(int col, int row) const;

    tfxgrid grid_;
};

// Shows the grid in the view: the model's content, the column widths the grid asks for,
// the selected cell.
void showfxgrid(QTableView* view, tfxgridmodel* model, tfxgrid grid);
