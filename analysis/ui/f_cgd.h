#pragma once
// The 常规数据表 tab: the three data tables on their sub-tabs, filled from the working draws
// whenever a sub-tab shows or 刷新 is pressed. A showing keeps the values of the table's
// last fill while the draws, the kind and the settings they came from are unchanged; 刷新
// computes them again.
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

    void fill_cgsjb1() { fill(0, true); }
    void fill_cgsjb2() { fill(1, true); }
    void fill_cgsjb3() { fill(2, true); }
    // The sub-tabs' show handlers.
    void ts_sjb1Show() { fill(0, false); }
    void ts_sjb2Show() { fill(1, false); }
    void ts_sjb3Show() { fill(2, false); }
    // The show handler of the active sub-tab, as the page runs it when the tab shows and on a
    // data change.
    void showactive();
    // 刷新: the active sub-tab's table computed again.
    void Button1Click();
    // How many fills computed their table's values, and how many kept them.
    int64_t computed() const { return computed_; }
    int64_t kept() const { return kept_; }

    const tcgsjb& table(int i) const { return tables_[std::size_t(i)]; }

    QTabWidget* pc_sjb;
    QTableView* sg_cgsjb;
    QTableView* sg_cgsjb2;
    QTableView* sg_cgsjb3;
    QPushButton* Button1;

private:
    void fill(int i, bool recompute);
    void setwidths(int i);

    tpublic& pub_;
    std::array<tcgsjb, 3> tables_;
    std::array<tfixedtableview*, 3> grids_{};
    std::array<ttablemodel*, 3> models_{};
    bool shown_ = false; // sub-tab changes while the tab is built fill nothing
    int64_t computed_ = 0, kept_ = 0;
};
