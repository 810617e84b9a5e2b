#pragma once
// A read-only table model whose cells come from functions over the page's own row arrays,
// so a table of many thousand rows holds no item per cell.
#include "u_s_grid.h"

#include <QAbstractTableModel>

#include <functional>
#include <string>

class ttablemodel : public QAbstractTableModel {
public:
    std::function<int()> rows = [] { return 0; };
    std::function<int()> cols = [] { return 0; };
    std::function<std::string(int row, int col)> text;
    std::function<tcolor(int row, int col)> background;
    std::function<tcolor(int row, int col)> foreground;
    std::function<std::string(int col)> header; // none: no header texts

    using QAbstractTableModel::QAbstractTableModel;

    // After the arrays behind the functions changed.
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
};
