#pragma once
// The 纵向走势 tab of the analysis page: the chart tree and its library commands, the range
// boxes, the chart image with its scroll bars, zoom, automatic scrolling, the column popup
// menu and the forecast draw. The logic lives in u_vergrid and u_vergridlib; this form
// wires the controls to it and paints the grid.
#include "u_s_gridpaint.h"
#include "u_vergrid.h"
#include "u_xlsx.h"

#include <QImage>
#include <QWidget>

#include <array>

class QAction;
class QComboBox;
class tissuemodel;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
struct tchartforms;

class Tf_ver_zsd : public QWidget {
    Q_OBJECT
public:
    // links reaches the hint and forecast dialogs and the views' notice; it outlives the tab.
    Tf_ver_zsd(tpublic& pub, tchartviewlinks& links, QWidget* parent = nullptr);
    ~Tf_ver_zsd() override;

    // The chart dialogs and the pages above the charts (chooser, filter page, indicator
    // manager, pick-to-filter window); the commands that need them do nothing before.
    void uselinks(tchartlinks& more, tchartforms& forms);

    tverzsd& chart() { return v_; }
    const QImage& image() const { return image_; }

    // The analysis page's handlers.
    void fill_tv_grid();
    void ts_ver_zsdShow();
    void ondatachanged(); // message 1034: refill the range boxes, toprow 0, show again
    void fillrange();     // the range boxes refilled from the working draws, nothing shown

    // Handlers of the tab (names as the controls they serve).
    void tv_gridChange();
    void b_tv_grid_gxClick();
    void b_ver_zsd_refreshClick();
    void b_ver_zsd_largerClick();
    void b_ver_zsd_smallerClick();
    void p_ver_zsd_ifshowClick();
    void t_ver_zsdTimer();
    void paint_ver_zsd();

    QWidget* p_ver_zsd_control;
    QTreeWidget* tv_grid;
    QPushButton* b_ver_zsd_refresh;
    QPushButton* b_ver_zsd_set;
    QPushButton* b_ver_zsd_larger;
    QPushButton* b_ver_zsd_smaller;
    QPushButton* b_tv_grid_gx;
    QPlainTextEdit* m_ver_zsd_help;
    QComboBox* cb_ver_zsd_from;
    QComboBox* cb_ver_zsd_to;
    QPushButton* p_ver_zsd_ifshow;
    QWidget* i_ver_zsd; // the chart image
    QScrollBar* sb_ver_zsd_v;
    QScrollBar* sb_ver_zsd_h;
    QTimer* t_ver_zsd;

    QMenu* pm_ver_zsd;
    QAction* n_ver_zsd_ylz;   // 显示遗漏值
    QAction* n_ver_zsd_zx;    // 显示折线
    QAction* n_ver_zsd_cyli;  // 显示遗漏柱形条
    QAction* n_verzsd_hint;   // 查看提示
    QAction* n_ver_zsd_addpredict;
    QAction* n_ver_zsd_clearpredict;
    QAction* N15;             // 放大
    QAction* N16;             // 缩小
    QAction* mi_ver_zsd_start;
    QAction* mi_ver_zsd_stop;
    QAction* mi_ver_zsd_down;
    QAction* mi_ver_zsd_up;
    std::array<QAction*, 4> mi_ver_zsd_speed{}; // 慢速, 中速, 快速, 特快
    QAction* n_xhq_gl_hint;   // 选号区过滤提示
    QAction* n_ver_zsd_zq;    // 转至过滤
    QAction* mi_ver_zsd_zbpx; // 指标剖析
    QAction* n_verzsd_zbcode; // 查看指标代码
    QAction* excel1;          // 导出数据至excel

    QMenu* pm_ver_zsd_set;
    QAction* mi_addgrid;
    QAction* mi_modifygrid;
    QAction* mi_modifygridclass;
    QAction* mi_deletegrid;
    QAction* n_tv_grid_up;
    QAction* n_tv_grid_down;
    QAction* n_savecurclass;
    QAction* n_loadtbclass;
    QAction* n_deleteltb;
    QAction* n_ltbup;
    QAction* n_ltbdown;
    QAction* n_savetbsys;
    QAction* n_loadtbsys;
    QAction* mi_writegridback;

    int32_t popupx = 0, popupy = 0;

    // A button released on the image. The right one remembers the point and opens
    // pm_ver_zsd over a cell (show = false sets everything up without opening it); the
    // others select a draw row or pick in the pick row.
    void i_ver_zsdMouseUp(Qt::MouseButton button, QPoint at, bool show = true);

    // Library commands of the chart editor and the class editor.
    void mi_addgridClick();
    void mi_modifygridClick();
    void mi_modifygridclassClick();
    // Column exports at the popup point.
    void n_ver_zsd_zqClick();
    void mi_ver_zsd_zbpxClick();
    void n_verzsd_zbcodeClick();
    void excel1Click();
    void n_xhq_gl_hintClick();
    void i_ver_zsdMouseMove(QPoint at);

private:
    void buildcontrols();
    void buildmenus();
    QAction* menuitem(QMenu* menu, const char* name, const char* caption, void (Tf_ver_zsd::*click)(),
                      bool checkable = false);

    void rangechanged();
    void sb_ver_zsd_vChange(int position);
    void sb_ver_zsd_hChange(int position);
    void togglecolumn(QAction* item, tverflag flag);
    void n_ver_zsd_ylzClick() { togglecolumn(n_ver_zsd_ylz, tverflag::showylz); }
    void n_ver_zsd_zxClick() { togglecolumn(n_ver_zsd_zx, tverflag::drawlinkline); }
    void n_ver_zsd_cyliClick() { togglecolumn(n_ver_zsd_cyli, tverflag::showcyli); }
    void n_verzsd_hintClick();
    void n_ver_zsd_addpredictClick();
    void n_ver_zsd_clearpredictClick();
    void mi_ver_zsd_startClick();
    void mi_ver_zsd_stopClick();
    void mi_ver_zsd_downClick();
    void mi_ver_zsd_upClick();
    void setspeed(int index);

    // Tree and library commands.
    int32_t selectedindex() const; // absolute index of the selected node, -1 for none
    const tvernode* selectednode() const;
    void selectindex(int32_t index);
    // The tree node of a chart, -1 when the tree has none.
    int32_t nodeofchart(int32_t chart) const;
    int32_t selectedclass(const char* missing);
    void librarychanged();
    void mi_deletegridClick();
    void movegrid(int32_t dir);
    void n_tv_grid_upClick() { movegrid(-1); }
    void n_tv_grid_downClick() { movegrid(1); }
    void n_savecurclassClick();
    void n_loadtbclassClick();
    void n_deleteltbClick();
    void moveclass(int32_t dir, const char* missing);
    void n_ltbupClick();
    void n_ltbdownClick();
    void n_savetbsysClick();
    void n_loadtbsysClick();
    void mi_writegridbackClick();

    int32_t columnatpopup(bool& oncell) const;
    std::string prefix() const;
    void pickat(Qt::MouseButton button, QPoint at);
    bool editchart(uint8_t mode, int32_t index, int32_t defaultclass);
    void reselect(int32_t index);
    int32_t textwidth(const std::string& text) const;

    tpublic& pub_;
    tchartviewlinks& links_;
    tchartlinks* more_ = nullptr;
    tchartforms* forms_ = nullptr;
    tverzsd v_;
    std::vector<tvernode> nodes_;
    t_s_gridpainter painter_;
    QImage image_;
    bool filling_ = false; // range boxes being refilled
    tissuemodel* range_;   // the issues of both range boxes
};
