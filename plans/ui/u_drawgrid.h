#pragma once
// The plans page's draw lists: one row per working draw, read in place from the working
// set through a model, so a history of any length costs no item per row.
#include <QAbstractTableModel>
#include <QTableView>
#include <QTableWidgetItem>

#include <cstdint>
#include <memory>
#include <string>

class t_s_dm;
struct tdraw_rec;
struct tpublic;

class tdrawlistmodel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using ttext = std::string (*)(tpublic&, const tdraw_rec&);
    tdrawlistmodel(tpublic& pub, ttext text, QObject* parent);

    // The rows follow the working draws as they are now.
    void refill();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    tpublic& pub_;
    ttext text_;
    int32_t rows_ = 0;
};

class tdrawgrid final : public QTableView {
    Q_OBJECT
public:
    tdrawgrid(tpublic& pub, tdrawlistmodel::ttext text, QWidget* parent);

    // Refills the rows, then selects the last draw and scrolls to it.
    void filldraws();
    int rowCount() const;
    // A copy of one cell as an item, for reading its text.
    std::unique_ptr<QTableWidgetItem> item(int row, int column) const;

private:
    tdrawlistmodel* model_;
};
