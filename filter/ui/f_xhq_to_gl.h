#pragma once
// The pop-up over the selection area of a vertical trend chart: the values typed for the
// chart column's formula become an indicator condition of the number-group page
// (自定义指标, 蓝号过滤 or 副区过滤 by the formula). Not modal. Its formula, caption, value and
// collected values are the pick row's state, which every trend pick sets whether or not the
// window shows; the window shows that state and writes what the user types back into it.
#include <QWidget>

struct tpublic;
struct txhqtogl;
class QCheckBox;
class QLineEdit;
class QPushButton;

class Tf_xhq_to_gl : public QWidget {
    Q_OBJECT
public:
    Tf_xhq_to_gl(tpublic& pub, txhqtogl& state, QWidget* parent = nullptr);

    // Shows the state at the global point (the caller puts it beside the pointer).
    void popup(const QPoint& global);

    QLineEdit* e_zb;
    QLineEdit* e_qz;
    QCheckBox* cb_lc; // 滤除
    QCheckBox* cb_rc; // 容错
    QPushButton* b_add;
    QPushButton* Button1; // 转过滤
    QPushButton* Button2; // 取消

    void b_addClick();
    void Button1Click();

private:
    tpublic& pub_;
    txhqtogl& state_;
};
