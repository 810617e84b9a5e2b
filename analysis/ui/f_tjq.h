#pragma once
// 统计区: the statistics page. The positions, 直选 or 组选 and the range above, the grid of
// every group's fourteen statistics below; a header click sorts, 查找组号 keeps one group.
// The computation is ttjq; the form wires its controls to it.
#include "u_tjq.h"

#include <QWidget>

#include <array>
#include <cstdint>

struct tpublic;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableView;
class Tf_edit;
class tissuemodel;
class ttjqmodel;

class Tf_tjq : public QWidget {
    Q_OBJECT
public:
    // f_edit: the shared one-line dialog of 查找组号; the page makes its own when none is given.
    explicit Tf_tjq(tpublic& pub, Tf_edit* edit = nullptr, QWidget* parent = nullptr);

    ttjq& tjq() { return tjq_; }

    // The main window's messages: data changed refills the range controls, kind or play way
    // changed sets the positions.
    void wm_datachanged();
    void wm_playwaychanged();

    // 开始查询.
    void tjgroups();

    std::array<QCheckBox*, tjq_positioncount> cb{}; // cb_1 .. cb_10
    QRadioButton* rb_dx;
    QRadioButton* rb_zx;
    QRadioButton* rb_fxtj_nearqs;
    QComboBox* combo_fxtj_nearqs;
    QScrollBar* sb_fxtj;
    QRadioButton* rb_fxtj_self;
    QComboBox* cb_fxtj_from;
    QComboBox* cb_fxtj_to;
    QLabel* l_tjq;
    QPushButton* b_kstj;
    QPushButton* b_findzh;
    QGroupBox* gb_result;
    QTableView* sg_yltj;
    ttjqmodel* model;
    Tf_edit* f_edit;

private:
    QWidget* buildchoices();
    void setcolwidths();
    void headerpressed(int col);
    void b_findzhClick();
    void nearchosen();
    void selfchosen();
    void showself();
    std::array<bool, tjq_positioncount> ticked() const;

    tpublic& pub_;
    ttjq tjq_;
    tissuemodel* issues_;
};
