#pragma once
// The analysis page 综合分析 ("走势分析"): a page control whose fourteen tabs are the
// analysis views. The frame hears the main window's change messages, keeps the page's
// shared state, and holds the two popup menus and the scroll timers that the omission
// table and the distribution chart share. Each tab holds its own view.
#include "u_fxd.h"
#include "u_chartsets.h"
#include "u_selfzbshell.h"
#include "u_vergrid.h"

#include <QSizePolicy>
#include <QWidget>

#include <array>
#include <vector>

class QAction;
class QDialog;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QTimer;
class Tf_cgd;
class Tf_coldhotset;
class Tf_dgqzylzs;
class Tf_fbd;
class Tf_hns;
class Tf_hns_save;
class Tf_jzset;
class Tf_zhb;
class Tf_fxd_zbpxz;
class Tf_ver_zsd;
class Tf_xtqz;
class Tf_zbpx;
class Tf_zbpxz;
class Tf_zbzs;
class Tf_zhyltb;
class Tf_chart_set;
class Tf_extend;
class Tf_extend2;
class Tf_getchoiceextend_plus;
class Tf_regularzbzhset;
class Tf_selectwh;
class Tf_wz_replace;
class Tf_zbchoose;
class Tf_zbzhfx;
class Tf_zbzhxt;
class Tf_zhxtdb;

// The program's dialogs and pages the views open: the value dialog of 特征转至过滤, the
// indicator manager of 剖析 and the stand-alone analysis window of 号码遗漏走势.
struct tfxdforms {
    Tf_xtqz* f_xtqz = nullptr;
    Tf_zbpx* f_zbpx = nullptr;
    Tf_zbpxz* f_zbpxz = nullptr;
    // The pickers and list dialogs of the line-and-bar tabs and the chart settings.
    Tf_zbchoose* f_zbchoose = nullptr;
    Tf_getchoiceextend_plus* f_getchoiceextend_plus = nullptr;
    Tf_selectwh* f_selectwh = nullptr;
    Tf_wz_replace* f_wz_replace = nullptr;
    Tf_regularzbzhset* f_regularzbzhset = nullptr;
    Tf_chart_set* f_chart_set = nullptr;
    // The determinant's matrix and save dialogs.
    Tf_jzset* f_jzset = nullptr;
    Tf_hns_save* f_hns_save = nullptr;
};

// The embedded analysis window reaches the main window through the page.
class tfxdchartshell final : public tselfzbshell {
public:
    explicit tfxdchartshell(tfxdhost& host) : host_(host) {}
    void selfzbchanged() override { host_.selfzbchanged(); }
    void selfzbrowadded(int32_t zone, const std::string& line) override { host_.selfzbrowadded(zone, line); }
    void applychartset() override { host_.applychartset(); }

private:
    tfxdhost& host_;
};

class Tf_fxd : public QWidget, public tchartviewlinks {
    Q_OBJECT
public:
    // host reaches the main window; coldhotset is the program's 冷热号设置 dialog (may be null).
    Tf_fxd(tpublic& pub, tfxdhost& host, Tf_coldhotset* coldhotset = nullptr, QWidget* parent = nullptr);

    // The main window's messages.
    void onmessage(int32_t message);
    // The kind tabs shown or hidden by the play way (the main window's rule).
    void setkindtabs(bool ordinary, int32_t zcount);
    // Another page brings a tab to the front and chooses the page.
    void showtab(int index);
    void setforms(const tfxdforms& forms);
    // The chart settings on the four line-and-bar charts and the embedded analysis window.
    void applychartset(const tchartlook& look);
    // 图表设置 of the charts' menu: the settings dialog, then every chart of the program.
    void n_chart_setClick();

    // tchartviewlinks
    void showhint(const std::string& note) override;
    [[nodiscard]] bool askforecast(const std::string& mask, std::string& text) override;
    void notifyviews(int32_t message) override;

    tfxdstate fxd;
    QTabWidget* pc_redfxd;
    std::array<QWidget*, fxd_tabcount> sheets{}; // the tab sheets, in the order of fxd_tabs
    Tf_zbzs* ts_zbzs;
    Tf_ver_zsd* ts_ver_zsd;
    Tf_fxd_zbpxz* ts_zbpxz;
    Tf_cgd* ts_cgd;
    Tf_fbd* ts_fbd;
    Tf_zhyltb* ts_zhyltb;
    Tf_dgqzylzs* ts_dgqzylzs;
    Tf_extend* ts_extend;
    Tf_extend2* ts_extend2;
    Tf_zbzhfx* ts_zbzhfx;
    Tf_zbzhxt* ts_zbzhxt;
    Tf_zhxtdb* ts_zhxtdb;
    Tf_hns* ts_hns;
    Tf_zhb* ts_zhb;
    QAction* m_ver_zsd_fq; // 转至副区过滤(待合并）: no action

    // The hint dialog and the forecast dialog with its number edit.
    QDialog* f_hint;
    QPlainTextEdit* m_hint;
    QDialog* f_addpredict;
    QLineEdit* e_predict;

    // The view menu (pm1) and the pick-row menu (pm2) of 遗漏图表 and 分布图.
    QMenu* pm1;
    QAction* pm_item_ballnum;
    QAction* pm_item_ball;
    QAction* pm_item_squarenum;
    QAction* pm_item_square;
    QAction* pm_item_startmove;
    QAction* N_stopmove;
    QAction* N_scroll_down;
    QAction* n_scroll_up;
    std::array<QAction*, 4> pm_item_speed{}; // 慢速, 中速, 快速, 特快
    QAction* n_selfcond;
    QMenu* pm2;
    QAction* n_clearxh;
    QAction* n_xhtoyc;
    QAction* n_clearyc;
    QTimer* t_zhyltb_scroll;
    QTimer* t_redfbd_scroll;

    // The mask of a forecast text ("!99-99:99;1;_") as the number edit takes it.
    static QString editmask(const std::string& mask);

    // Menu and timer handlers.
    void setshowstyle(uint8_t style);
    void refresh_hmview();
    void n_clearxhClick();
    void n_xhtoycClick();
    void n_clearycClick();
    void pm_item_startmoveClick();
    void N_stopmoveClick();
    void setspeed(int index);
    void t_zhyltb_scrollTimer();
    void t_redfbd_scrollTimer();
    // The page's wheel, wherever on the page it turns: every fifth message scrolls the
    // active tab's chart one draw (delta > 0: back).
    void FormMouseWheel(int delta);

protected:
    void showEvent(QShowEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildtabs(Tf_coldhotset* coldhotset);
    void builddialogs();
    void buildmenus();
    void FormShow();
    void pagechanged();
    void showactive();
    void ondatachanged();
    int activetab() const;
    QTimer* activetimer() const;

    void buildcharttabs();
    void kindchanged();
    void wheelonpage();
    void fitcurrenttab();

    tpublic& pub_;
    tfxdhost& host_;
    tfxdforms forms_;
    tfxdchartshell chartshell_{host_};
    bool shown_ = false;
    std::vector<QSizePolicy::Policy> sheetpolicies_; // each tab's own vertical policy
};
