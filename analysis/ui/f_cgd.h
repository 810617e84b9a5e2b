#pragma once
// The 常规数据表 tab: the three data tables on their sub-tabs, filled from the working draws
// whenever a sub-tab shows or 刷新 is pressed.
#include "u_fixedgrid.h"
#include "u_cgsjb.h"

#include <QWidget>

#include <array>

struct tpublic;
class QPushButton;
class QTabWidget;
class QTableView;
class ttablemodel;

class Tf_cgd : public QWidget {
    Q_OBJECT
public:
    explicit Tf_cgd(tpublic& pub, QWidget* parent = nullptr);

    void fill_cgsjb1() { fill(0); }
    void fill_cgsjb2() { fill(1); }
    void fill_cgsjb3() { fill(2); }
    // The show handler of the active sub-tab, as 刷新 and the page's data change run it.
    void Button1Click();

    const tcgsjb& table(int i) const { return tables_[std::size_t(i)]; }

    QTabWidget* pc_sjb;
    QTableView* sg_cgsjb;
    QTableView* sg_cgsjb2;
    QTableView* sg_cgsjb3;
    QPushButton* Button1;

private:
    void fill(int i);
    void setwidths(int i);

    tpublic& pub_;
    std::array<tcgsjb, 3> tables_;
    std::array<tfixedtableview*, 3> grids_{};
    std::array<ttablemodel*, 3> models_{};
    bool shown_ = false; // sub-tab changes while the tab is built fill nothing
};
