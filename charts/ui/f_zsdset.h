#pragma once
// 图表属性设置: the display switches, the statistics range and the scaling of the two trend
// painters of the indicator trend page. The opener sets the controls from the painters and
// writes them back after OK.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class tissuemodel;

class Tf_zsdset : public QDialog {
    Q_OBJECT
public:
    explicit Tf_zsdset(QWidget* parent = nullptr);

    // 图表属性
    QCheckBox* cb_web;        // 网格
    QCheckBox* cb_mousecatch; // 鼠标跟踪 (hidden)
    QCheckBox* cb_signal;     // 标识
    // 统计范围
    QRadioButton* rb_all;
    QRadioButton* rb_show;
    QRadioButton* rb_setfw;
    QComboBox* cb_fxtj_from;
    QComboBox* cb_fxtj_to;
    tissuemodel* issues; // the issues of both range boxes, set by the opener
    // 显示模式
    QRadioButton* rb_cgxs;
    QRadioButton* rb_jcxs;
    QRadioButton* rb_y_max;
    QComboBox* cb_y_max; // enabled with 限制y轴最大值 only

    QPushButton* b_ok;
    QPushButton* b_cancel;
};
