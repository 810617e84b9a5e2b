#pragma once
// The more-charts page 更多图表: four tabs over the working draws — 关联分析, 田野走势图,
// 相生相克 and 特性分布 — with the popup menu, timers and mouse wheel that scroll the two
// chart tabs. The logic lives in u_moredb; this form wires the controls to it and paints the
// grouped charts. Dialogs and pages above the charts are reached through tchartlinks.
#include "u_fixedgrid.h"
#include "u_moredb.h"
#include "u_returnshow.h"
#include "u_s_gridpaint.h"
#include "u_vergrid.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class tissuemodel;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QTableView;
class QTimer;
class Tf_gltj;
class Tf_jzset;
class ttablemodel;

class Tf_moredb : public QWidget {
    Q_OBJECT
public:
    Tf_moredb(tpublic& pub, tchartlinks& links, Tf_gltj& gltj, Tf_jzset& jzset, QWidget* parent = nullptr);
    ~Tf_moredb() override;

    tmoredb& page() { return m_; }
    const QImage& whfbimage() const { return whfbimage_; }
    const QImage& tyzsdimage() const { return tyzsdimage_; }

    // The main window's messages.
    void onmessage(int32_t message);
    // The main window's play-way rule: the tabs from 相生相克 on are shown or hidden.
    void showplaywaytabs(bool shown);

    void FormShow();
    // The field-trend style names again from their file (a configuration was loaded), the
    // chosen style kept where it still exists.
    void loadstyles();
    // FormMouseWheel, delta > 0 up.
    void FormMouseWheel(int delta);

    // 关联分析
    void ts_glfxShow();
    void calcglfx();
    void b_glfx_okClick();
    void choosezb(int k);
    void choosevalues(int k);
    void sg_glfxDblClick();
    void b_glfx_next_dcClick();
    void b_glfx_tjClick();

    // 相生相克
    void ts_xsxkShow();
    // False when a text was refused (its message shown).
    [[nodiscard]] bool calcxsxk();

    // 特性分布
    void ts_whfbShow();
    void b_txfb_refreshClick();
    void rb_txfb_whClick();
    int32_t txfbmode() const;

    // 田野走势图
    void ts_tyzsdShow();
    void drawtyzsd();
    void cb_tyzsd_styleChange();
    void b_tyzsd_modifyClick();
    void b_tyzsd_saveClick();
    void b_tyzsd_loadClick();
    // Style k's item shows its name as the style list holds it.
    void showstylename(int k);

    // Mouse press on a chart image at a point of its picture.
    void chartmousedown(bool whfb, QPoint at, Qt::MouseButton button);

    // Popup menu and timers.
    void mi_zsd_startClick();
    void mi_zsd_stopClick();
    void setspeed(int index);
    void n_clearClick();
    void scrolltimer(bool whfb);

    QTabWidget* pc_moredb;
    QWidget* ts_glfx;
    QWidget* ts_tyzsd;
    QWidget* ts_xsxk;
    QWidget* ts_whfb;

    QTableView* sg_glfx;
    std::array<QComboBox*, moredb_glfxpositions> cb_glfx{}; // cb_glfx_1 .. cb_glfx_7
    QCheckBox* cb_glfx_bdw;
    QComboBox* cb_glfx_qhw;
    QPushButton* b_glfx_tj;
    std::array<QCheckBox*, 3> cb_glfx_zb{};
    std::array<QLineEdit*, 3> e_glfx_zb_choice{};
    std::array<QPushButton*, 3> b_glfx_zb_choice{};
    std::array<QLineEdit*, 3> e_glfx_zb_qz{};
    std::array<QPushButton*, 3> b_glfx_zb_qz{};
    QPushButton* b_glfx_ok;
    QLabel* l_glfx;
    QPushButton* b_glfx_next_dc;

    tfixedtableview* sg_xsxk;
    QRadioButton* rb_xsxk_nearqs;
    QComboBox* combo_xsxk_nearqs;
    QScrollBar* sb_xsxk;
    QRadioButton* rb_xsxk_self;
    QComboBox* cb_xsxk_from;
    QComboBox* cb_xsxk_to;
    QLabel* l_xsxk;
    QComboBox* cb_xsxk_xs;
    QComboBox* cb_xsxk_xk;
    QLabel* l_xsxk_xs;
    QLabel* l_xsxk_xk;
    QListWidget* lb_xsxk_xs;
    QListWidget* lb_xsxk_xk;
    QPushButton* b_moredb_xsxk;

    QWidget* i_whfb; // the chart images
    QScrollBar* sb_whfb_v;
    QScrollBar* sb_whfb_h;
    QPushButton* b_txfb_refresh;
    std::array<QRadioButton*, txfb_modes.size()> rb_txfb{};

    QWidget* i_tyzsd;
    QScrollBar* sb_tyzsd_v;
    QScrollBar* sb_tyzsd_h;
    QComboBox* cb_tyzsd_style;
    QLineEdit* e_tyzsd_qm;
    QComboBox* cb_tyzsd_jz_c;
    QComboBox* cb_tyzsd_jz_r;
    QCheckBox* cb_tyzsd_wh;
    QPushButton* b_tyzsd_modify;
    QPushButton* b_tyzsd_save;
    QPushButton* b_tyzsd_load;
    QPushButton* b_tyzsd_refresh;

    QMenu* pm_zsd;
    QAction* mi_zsd_start;
    QAction* mi_zsd_stop;
    QAction* n_scroll_down;
    QAction* n_scroll_up;
    std::array<QAction*, 4> mi_zsd_speed{}; // 慢速, 中速, 快速, 特快
    QAction* n_clear;
    QTimer* T_whfb;
    QTimer* t_tyzsd;

protected:
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillstyles(int index);
    void buildglfx();
    void buildxsxk();
    void buildwhfb();
    void buildtyzsd();
    void buildmenu();
    QWidget* chartpanel(QWidget* tab, QWidget*& image, QScrollBar*& v, QScrollBar*& h, bool whfb);
    void tabchanged();
    void showtab(QWidget* tab);
    tglfxinput glfxinput() const;
    // False, with the label as it was, when an issue text was refused.
    [[nodiscard]] bool xsxkwindowlabel();
    // The bar to position v; the computation runs once, through the bar's change when it moves.
    void setxsxkbar(int v);
    void fillxsxkissues();
    void showstyle();
    void setgroupedbars(QScrollBar* v, QScrollBar* h, t_s_grid& g, int imagewidth);
    QTimer* activetimer() const;

    tpublic& pub_;
    tchartlinks& links_;
    Tf_gltj& gltj_;
    Tf_jzset& jzset_;
    tmoredb m_;
    ttablemodel* glfxmodel_;
    ttablemodel* xsxkmodel_;
    std::optional<txsxkresult> xsxk_;
    t_s_gridpainter whfbpainter_, tyzsdpainter_;
    QImage whfbimage_, tyzsdimage_;
    treturnshow returnshow_; // whether a showing shows the active tab afresh
    bool filling_ = false; // controls being set by the page itself
    bool xsxkrefused_ = false; // the bar's last computation refused a text
    int tyzsdshown_ = -1;  // the matrix style whose matrix the page holds (-1: none yet)
    tissuemodel* xsxkissues_; // the issues of both 相生相克 range boxes
};
