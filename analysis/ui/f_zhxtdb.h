#pragma once
// 形态图表: one row per draw of an issue range with the drawn numbers, the indicator values
// and the states of eleven shapes, each symbol in its colour. A right click on a shape
// column offers 过滤设置 for that shape.
#include "u_fixedgrid.h"
#include "u_zbzhxt.h"

#include <QWidget>

#include <array>

class QAction;
class QComboBox;
class tissuemodel;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class ttablemodel;
class Tf_zbzhxt;
class tclickedit;
struct tfxdforms;
struct tpublic;

// The colour of a symbol class: 0 blue, 1 green, 2 red.
QColor xt_symbolcolour(int32_t cls);

class Tf_zhxtdb : public QWidget {
    Q_OBJECT
public:
    Tf_zhxtdb(tpublic& pub, const tfxdforms& forms, Tf_zbzhxt& trend, QWidget* parent = nullptr);

    bool three() const;
    void setmode(bool three);
    void fillzhxtdb();
    // The issue pickers refilled, then the current common-list line applied.
    void ts_zhxtdbShow();
    void fillissues();
    void cb_zhxtdb_styleChange();
    void pickindicator(int box);
    // A right-button press at a point of the grid's viewport.
    void sg_zhxtdbRightPress(const QPoint& at);
    void n_xtdb_filterClick();

    std::array<tclickedit*, 3> e_zhxtdb_zb{};
    QRadioButton* rb_zhxtdb_2zb;
    QRadioButton* rb_zhxtdb_3zb;
    QComboBox* cb_zhxtdb_startfrom;
    QComboBox* cb_zhxtdb_to;
    QComboBox* cb_zhxtdb_style;
    QPushButton* b_zhxtdb_set;
    QPushButton* b_zhxtdb_refresh;
    tfixedtableview* sg_zhxtdb;
    ttablemodel* zhxtdbmodel; // its cells, made when painted
    QLabel* l_zhxtdb_hint;
    QMenu* pm_zhxtdb;
    QAction* n_xtdb_filter;
    int32_t xtdb_col = -1, xtdb_row = -1;

private:
    void modechanged();
    void showtable();

    tpublic& pub_;
    tissuemodel* issues_; // the issues of both range boxes
    const tfxdforms& forms_;
    Tf_zbzhxt& trend_;
    tzhxtdb table_; // what the grid shows
};
