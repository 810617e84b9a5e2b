#pragma once
// The number-order dialog "开奖号码排列顺序设置": drawn order (rb_dx, b_permstyle 0) or
// ascending order (rb_zx, b_permstyle 1) of the working draws' main numbers. The caller
// checks the button of the current setting and reads the choice back on OK.
#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;

class Tf_perm_style : public QDialog {
    Q_OBJECT
public:
    explicit Tf_perm_style(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QRadioButton* rb_dx;
    QRadioButton* rb_zx;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};
