#pragma once
// The 蓝号过滤 tab of the number-group window: the thirteen fixed conditions, the tab's
// 自定义指标, the total tolerance, the result list with its menu, and the condition files.
// A thin window over tbluefilter.
#include "u_bluefilter.h"
#include "u_specui.h"

#include <QWidget>

#include <array>

struct tindicatorforms;
struct tzhpage;
class QComboBox;
class QLabel;
class QMenu;
class QTabWidget;

class Tf_zhlhgl : public QWidget {
    Q_OBJECT
public:
    Tf_zhlhgl(tzhpage& page, const tindicatorforms& forms, QWidget* parent = nullptr);

    tbluefilter logic;

    // The page shows: cb_spec_add gets 1..fmax.
    void formshow();
    // Kind or play way changed: resetlhgl.
    void playwaychanged();
    // Every control from the logic.
    void showstate();
    // The rows' controls and the total tolerance only: a tick, 总容错 or a value list leaves
    // the lists and what is chosen in them alone.
    void showrows();

    QTabWidget* pc_lhgl;
    std::array<tspecrowui, lh_rowcount> rowui;
    QCheckBox* cb_bluercnum;
    QComboBox* combo_bluercnum_from;
    QComboBox* combo_bluercnum_to;
    QListWidget* lb_lhgl_selfzb;
    QPushButton* b_lhgl_selfzb_add;
    QPushButton* b_lhgl_selfzb_delete;
    QPushButton* b_lhgl_selfzb_modify;
    QListWidget* lb_bluefilter;
    QLabel* l_lhgl_tzresult;
    QMenu* pm_lhgl_result;
    QPushButton* b_lhgl_reset;
    QPushButton* b_bluefilter;
    QComboBox* cb_spec_add;
    QPushButton* b_spec_add;
    QPushButton* b_spec_delete;
    QPushButton* b_lhgl_savecond;
    QPushButton* b_lhgl_loadcond;

    void b_bluefilterClick();
    void b_lhgl_savecondClick();
    void b_lhgl_loadcondClick();

private:
    QWidget* buildrows();
    void pickvalues(int32_t row);
    void bind();

    tzhpage& page_;
    const tindicatorforms& forms_;
    bool filling_ = false;
};
