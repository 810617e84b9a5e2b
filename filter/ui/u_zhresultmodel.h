#pragma once
// The result grid of the number-group page (sg_zqresult): a table over the page of groups
// the page logic shows, with the header of its first row, and the cells' look.
#include <QAbstractTableModel>
#include "u_toptextcells.h"

#include <QStyledItemDelegate>

struct tzhpage;

class tzhresultmodel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit tzhresultmodel(const tzhpage& page, QObject* parent = nullptr);

    // After the page logic changed the page shown.
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const tzhpage& page_;
};

// A cell in its background with its text centred, 4 pixels below the cell's top: the
// shared cell painting of the grids.
using tzhresultdelegate = ttoptextcells;

// The header row's colours, for the header view's style.
inline constexpr char zhresult_headerstyle[] =
    "QHeaderView::section { background-color: rgb(255,203,179); color: black; border: 1px solid rgb(160,160,160); }";
