#pragma once
// 幸运数字: the lucky number 1..100 of the selected recommendation scheme.
#include <QDialog>

struct tpublic;
class QLineEdit;
class QPushButton;
class Tf_hint;
class tupdown;

class Tf_luckyparam : public QDialog {
    Q_OBJECT
public:
    Tf_luckyparam(tpublic& pub, Tf_hint& hint, QWidget* parent = nullptr);

    QLineEdit* e_lucky;
    tupdown* ud_lucky;
    QPushButton* b_hint;
    QPushButton* b_ok;
    QPushButton* b_cancel;

    // Shows the dialog on lucky; the number taken, or -1 after 取消.
    int32_t ask(int32_t lucky);

private:
    void okclick();

    tpublic& pub_;
    Tf_hint& hint_;
    int32_t value_ = 0;
};
