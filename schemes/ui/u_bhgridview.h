#pragma once
// The number table of the transform and interval windows (sg_bhdb): the working draws
// painted with number tiles over the zone colours, the pick row at the bottom and its
// popup menu pm2.
#include "u_bhgrid.h"

#include <QTableView>

class QAction;
class QMenu;
struct tpublic;
class tbhgridmodel;

class tbhgridview : public QTableView {
    Q_OBJECT
public:
    explicit tbhgridview(tpublic& pub, QWidget* parent = nullptr);

    // Refills the table from the working set; the picks stay.
    void showgrid();
    // No picks, over the numbers of the current kind.
    void clearpicks();
    // The number of colour zones (分区).
    void setzones(int32_t k);
    int32_t zones() const { return zones_; }
    const tbhtable& table() const { return table_; }

    tbhpicks xhq;
    QMenu* pm2;
    QAction* n_clearxh;
    QAction* n_xhtoyc;
    QAction* n_clearyc;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class tbhgriddelegate;
    void layoutcolumns();

    tpublic& pub_;
    tbhtable table_;
    tbhgridmodel* model_;
    int32_t zones_ = 3;
};
