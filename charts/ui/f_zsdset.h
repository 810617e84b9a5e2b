#pragma once
// 图表属性设置: display and statistics options of the two trend painters; the opener sets
// the controls from the painters, fills the issue boxes and writes them back after OK.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

class Tf_zsdset : public QDialog {
    Q_OBJECT
public:
    explicit Tf_zsdset(QWidget* parent = nullptr);

    QCheckBox* cb_web;
    QCheckBox* cb_mousecatch;
    QCheckBox* cb_signal;
    QRadioButton* rb_all;
    QRadioButton* rb_show;
    QRadioButton* rb_setfw;
    QComboBox* cb_fxtj_from;
    QComboBox* cb_fxtj_to;
    QRadioButton* rb_cgxs;
    QRadioButton* rb_jcxs;
    QRadioButton* rb_y_max;
    QComboBox* cb_y_max;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};
