#pragma once
// The 指标走势 tab: the indicator tree, the feature controls, two stacked trend charts with
// a crosshair over them, the statistics memo and the chart menu that hands the indicator or
// its feature to the number-group page.
#include "u_s_zsdpaint.h"
#include "u_zbzs.h"

#include <QWidget>

#include <array>

class QAction;
class QComboBox;
class QGroupBox;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class Tf_largerset;
class Tf_xtqz;
class Tf_zbpx;
class Tf_zsdset;
class tzbpxzimage;

class Tf_zbzs : public QWidget {
    Q_OBJECT
public:
    Tf_zbzs(tpublic& pub, QWidget* parent = nullptr);

    // The value dialog of the two-state features and the indicator manager of 剖析; either
    // may be null, and its command then does nothing.
    void setdialogs(Tf_xtqz* xtqz, Tf_zbpx* zbpx);

    void fill_tv_zbzs();
    void refresh_zbzs();
    [[nodiscard]] bool calc_zbzs();
    void paint_zbzs();
    void stat_zbzs();
    void ts_zbzsShow();
    // Data changed: the next paint shows the latest draws.
    void datachanged() { zsd_zb.first = 0; }

    // Handlers.
    void b_zbzs_refreshClick();
    void Button6Click();        // 缩小
    void b_zbzs_smallClick();   // 放大
    void b_zbzs_extendtoClick(); // 扩至
    void b_zbzs_pxClick();      // 剖析
    void p_zbzs_ifshowClick();
    void cb_zbzs_showzbtzChange();
    void sb_zbzs_hChange(int position);
    void n_zbtofilterClick();   // 指标转至过滤
    void n_tztofilterClick();   // 特征转至过滤
    void n_chartsetClick();     // 图表属性
    void t_zbzs_scrollTimer();
    void i_zbzsMouseMove(int x, int y);

    // The selected indicator: caption and code; false for none or a group node.
    bool selected(std::string& code, std::string& caption) const;
    tzbzschoice choice() const;

    t_s_zsd zsd_zb, zsd_tz;
    int32_t zbzs_lastx = -1, zbzs_lasty = -1;

    QWidget* p_zbzs_left;
    QTreeWidget* tv_zbzs;
    QGroupBox* gb_zbzs_tzxx;
    QRadioButton* rb_zbzs_tz;
    QComboBox* cb_zbzs_tz;
    QRadioButton* rb_zbzs_dx;
    QComboBox* cb_zbzs_zjz;
    QRadioButton* rb_zbzs_ys;
    QComboBox* cb_zbzs_ys;
    QComboBox* cb_zbzs_showzbtz;
    QPushButton* b_zbzs_refresh;
    QPushButton* Button6;
    QPushButton* b_zbzs_small;
    QPushButton* b_zbzs_extendto;
    QPushButton* b_zbzs_px;
    QPushButton* p_zbzs_ifshow;
    tzbpxzimage* i_zbzs;
    QScrollBar* sb_zbzs_h;
    QPlainTextEdit* m_zbzs_tj;

    QMenu* pm_zbzs;
    QAction* n_zbtofilter;
    QAction* n_tztofilter;
    QAction* n_startscroll;
    QAction* n_stopscroll;
    QAction* n_scrolldown;
    QAction* n_scrollup;
    std::array<QAction*, 4> n_speed{}; // 慢速, 中速, 快速, 特快
    QAction* n_zbpx;
    QAction* n_chartset;
    QAction* n_update;
    QTimer* t_zbzs_scroll;

    Tf_zsdset* f_zsdset;
    Tf_largerset* f_largerset;

private:
    void buildleft();
    void buildmain();
    void buildmenu();
    void setupbar();
    void layoutcharts();
    void repaint_zbzs();

    tpublic& pub_;
    Tf_xtqz* xtqz_ = nullptr;
    Tf_zbpx* zbpx_ = nullptr;
    std::array<t_s_zsdpaint, 2> painters_;
    bool settingbar_ = false;
};
