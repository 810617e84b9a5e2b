#pragma once
// 过滤设置: the options with which the analysis window turns its chart's values into a
// condition.
#include <QDialog>

#include <cstdint>

struct tpublic;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Tf_filter_zbpxz : public QDialog {
    Q_OBJECT
public:
    explicit Tf_filter_zbpxz(tpublic& pub, QWidget* parent = nullptr);

    // The zone the condition goes to: 0 the main zone, else the special numbers per draw.
    int32_t fqcount = 0;

    QCheckBox* cb_jo;
    QRadioButton* rb_js;
    QRadioButton* rb_os;
    QCheckBox* cb_zh;
    QRadioButton* rb_zs;
    QRadioButton* rb_hs;
    QCheckBox* cb_updown;
    QRadioButton* rb_up;
    QRadioButton* rb_down;
    QLineEdit* me_qzfwfrom;
    QLineEdit* me_qzfwto;
    QCheckBox* cb_rc;
    QPushButton* b_zqgl;
    QPushButton* b_fqgl;
    QPushButton* b_cancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    tpublic& pub_;
};
