#pragma once
// The three grids of the prediction page as table models: the cells' colours follow from
// the tab and the texts alone, and a delegate paints them (a number group cell number by
// number, the drawn ones red).
#include "u_tdshfx.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

#include <cstdint>

class QTableView;

enum class tpredicttab : uint8_t { mlszh, mldz, dz };

struct tpredictcolour {
    uint32_t back = 0xffffff; // RGB
    uint32_t text = 0x000000;
};
tpredictcolour predictcolour(tpredicttab tab, const tfxgrid& g, int32_t col, int32_t row);
// A number-group cell: painted number by number.
[[nodiscard]] bool predictgroupcell(tpredicttab tab, const tfxgrid& g, int32_t col, int32_t row);

class tpredictmodel : public QAbstractTableModel {
    Q_OBJECT
public:
    tpredictmodel(tpredicttab tab, QObject* parent) : QAbstractTableModel(parent), tab_(tab) {}

    tpredicttab tab() const { return tab_; }
    const tfxgrid& grid() const { return grid_; }
    void setgrid(tfxgrid grid);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    tpredicttab tab_;
    tfxgrid grid_;
};

class tpredictdelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    tpredictdelegate(const tpredictmodel* model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const tpredictmodel* model_;
};

// A grid view as the page shows them: no headers, every row a grid row, the model and
// delegate in place.
QTableView* predictview(tpredictmodel* model, QWidget* parent, const char* name);
// Shows a run's grid: content, column widths, the selected cell.
void showpredictgrid(QTableView* view, tpredictmodel* model, tfxgrid grid);
