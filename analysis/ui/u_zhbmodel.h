#pragma once
// The conversion table as a grid model: the heading row, then one row per working draw with
// its issue, numbers, indicator value and 200 conversions. Cells are made when shown, so a
// long history costs no widget per cell.
#include "u_zhb.h"

#include <QAbstractTableModel>

#include <string>
#include <vector>

constexpr int zhb_gridcolumns = 3 + zhb_levels;

class tzhbmodel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void settable(const std::string& name, std::vector<std::string> issues, std::vector<std::string> numbers,
                  const std::vector<tzhbrow>* table);
    // The cell's text as the grid shows it (row 0 the headings).
    QString text(int row, int column) const;
    // The indicator the table was made from: the heading of column 2.
    const std::string& zbname() const { return name_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::string name_;
    std::vector<std::string> issues_, numbers_;
    const std::vector<tzhbrow>* table_ = nullptr;
};
