#pragma once
// 隔期处理: the interval selection of the current kind, stored and applied the moment a
// control changes, with the working set it gives shown in the number table.
#include "u_jgcl.h"

#include <QDialog>

class QComboBox;
class QPushButton;
class QRadioButton;
class tbhgridview;
struct tpublic;

class Tf_jgcl : public QDialog {
    Q_OBJECT
public:
    explicit Tf_jgcl(tpublic& pub, QWidget* parent = nullptr);

    // The main window's 隔期处理: the controls set from the stored choice and the window
    // shown modally over panel.
    void open(QWidget* panel);
    void preset(const tjgclchoice& choice);

    tbhgridview* sg_bhdb;
    QRadioButton* rb_nojg;
    QRadioButton* rb_jgqs;
    QRadioButton* rb_qwh;
    QComboBox* gb_jgqs;
    QComboBox* gb_jgqs_wy;
    QComboBox* gb_qwh;
    QComboBox* cb_fq;
    QPushButton* b_ok;

    // False, with the conversion message, when a value the choice uses is not a whole number.
    [[nodiscard]] bool savejgcl();
    void showgrid();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void enablechoices();
    void changed();

    tpublic& pub_;
};
