#pragma once
// The 分布图 tab: the distribution chart in a self-drawn grid with its scroll bars, the
// choice of chart and pattern, the cold/warm/hot settings and the pick row.
#include "u_fbd.h"
#include "u_fxd.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStackedWidget;
class Tf_coldhotset;
class tgridview;

class Tf_fbd : public QWidget {
    Q_OBJECT
public:
    // coldhotset is the program's 冷热号设置 dialog.
    Tf_fbd(tpublic& pub, tfxdstate& fxd, Tf_coldhotset* coldhotset, QWidget* parent = nullptr);

    tfbd& chart() { return fbd_; }

    void ts_fbdShow();
    void refresh_fbd(); // Tf_fxd.refresh_fbd: the grid rebuilt and repainted
    void b_fbd_refreshClick() { refresh_fbd(); }
    void b_fbd_lwrClick();
    void clearpicks();  // 清除选号区 on this tab

    tgridview* p_fbd;
    QScrollBar* sb_fbd_v;
    QScrollBar* sb_fbd_h;
    QLabel* l_fbd_range; // shown in place of the grid for a kind the chart cannot show
    QWidget* gb_fbd;
    QRadioButton* rb_fbd_gl;
    QRadioButton* rb_fbd_lwr;
    QComboBox* cb_fbd;
    QPushButton* b_fbd_lwr;
    QPushButton* b_fbd_refresh;

signals:
    // A right click: on the pick row (pm2) or elsewhere (pm1), at a screen point.
    void popup(bool pickrow, QPoint at);

private:
    void i_fbdMouseDown(int col, int row, Qt::MouseButton button);
    void sb_fbd_vChange(int position);
    void sethrange(); // sb_fbd_h: 1 to the overhang of the grid over the image + 30
    void chartchanged();

    tpublic& pub_;
    tfxdstate& fxd_;
    Tf_coldhotset* coldhotset_;
    tfbd fbd_;
    QStackedWidget* place_;
};
