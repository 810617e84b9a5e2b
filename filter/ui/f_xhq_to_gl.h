#pragma once
// The pop-up over the selection area of a vertical trend chart: the values typed for the
// chart column's formula become an indicator condition of the number-group page
// (自定义指标, 蓝号过滤 or 副区过滤 by the formula). Not modal; each mouse-up over the area
// refreshes it.
#include <QWidget>

#include <cstdint>
#include <string>

struct tpublic;
class QCheckBox;
class QLineEdit;
class QPushButton;

class Tf_xhq_to_gl : public QWidget {
    Q_OBJECT
public:
    explicit Tf_xhq_to_gl(tpublic& pub, QWidget* parent = nullptr);

    std::string zbcode; // the column's formula
    std::string zbname; // its name: the condition's caption
    int32_t curvalue = 0; // the value under the mouse

    // A mouse-up over a column: the fields set (the typed values kept only for the same
    // formula) and the pop-up shown at the global point (the caller puts it beside the
    // pointer).
    void popup(const std::string& code, const std::string& name, int32_t value, const QPoint& global);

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
};
