#pragma once
// 快速取值: the accepted values of one common indicator, typed as a list or given as a
// range.
#include "u_choicesel.h"

#include <QDialog>

#include <string>

struct tpublic;
class Tf_hint;
class tzbpxzview;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Tf_quickqz : public QDialog {
    Q_OBJECT
public:
    // hint: the hint box that 提示 fills.
    Tf_quickqz(tpublic& pub, Tf_hint& hint, QWidget* parent = nullptr);

    // Returned on OK: values[0 .. valuecount - 1], ascending.
    tquickqzvalues result;
    std::string zbcode, zbname;
    int32_t cgmin = 0, cgmax = 0;

    void setzbpxz(tzbpxzview* view);
    void setVisible(bool visible) override;

    QRadioButton* rb_qz;
    QLineEdit* e_qz;
    QRadioButton* rb_setfw;
    QComboBox* gb_from;
    QComboBox* gb_to;
    QPushButton* b_cgfw;
    QPushButton* Button1; // 提示
    QPushButton* Button2; // 过滤助手
    QPushButton* b_ok;
    QPushButton* b_cancel;

public slots:
    void modeChange();
    void b_cgfwClick();
    void Button1Click();
    void Button2Click();
    void b_okClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void focusmode();

    tpublic& pub_;
    Tf_hint& hint_;
    tzbpxzview* zbpxz_ = nullptr;
};
