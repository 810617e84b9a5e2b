#pragma once
// 指标组合: up to seven indicator boxes filled by hand or from a common combination, a
// combining function type with its parameters, and the formula charted with its amplitude.
#include "u_zbzhfx.h"

#include <QWidget>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class tclickedit;
class tfxdchartpanel;
struct tfxdforms;
struct tfxdstate;
struct tpublic;

class Tf_zbzhfx : public QWidget {
    Q_OBJECT
public:
    Tf_zbzhfx(tpublic& pub, tfxdstate& fxd, const tfxdforms& forms, QWidget* parent = nullptr);

    int checkedtype() const;
    std::string zbzhfx_formula() const;
    void refresh_zbzhfx();
    void save_zbzhfx_list();
    // The common list from save/zbzhfx_<zcount>.txt (created empty), its first line selected;
    // empty after the message when the file is refused.
    void loadlist();
    void ts_zbzhfxShow() { lb_zbzhfx_styleClick(); }

    void typeClick(int type);
    void lb_zbzhfx_styleClick();
    void e_zbzhfxClick(int box);
    void e_ztjClick();
    void b_zbzhfx_setClick();

    std::array<tclickedit*, 7> e_zbzhfx{};
    std::array<QRadioButton*, zbzhfx_typecount> radios{};
    tclickedit* e_ztj;
    QGroupBox* gb_zbzhfx_tz;
    QListWidget* lb_zbzhfx;
    QGroupBox* gb_zbzh_param;
    std::array<QComboBox*, 5> cb_zbzh_param{};
    std::array<QLabel*, 5> l_zbzh_param{};
    QListWidget* lb_zbzhfx_style;
    QPushButton* b_zbzhfx_set;
    QComboBox* cb_zbzhfx_qs;
    tfxdchartpanel* panel;
    QPushButton* b_zbzhfx_refresh;
    QPushButton* Button10; // 指标剖析
    QPushButton* Button11; // 过滤设置

signals:
    void chartsetrequested();

private:
    void buildleft();

    tpublic& pub_;
    const tfxdforms& forms_;
    bool listread_ = false; // the list holds its file's lines: 设置 may write it back
};
