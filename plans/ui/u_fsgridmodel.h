#pragma once
// The duplex recommendation's grid as a table model: a row per draw from the start issue,
// given as it is painted, so that a whole history makes nothing per cell. Colours as the
// page paints them: the header row, the forecast (last) row, and a text colour per column.
#include "u_zntj.h"

#include <QAbstractTableModel>

class tfsgridmodel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setgrid(tzntj_fsgrid grid);
    const tzntj_fsgrid& grid() const { return grid_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    tzntj_fsgrid grid_;
};
