#pragma once
// 对奖: the user types an issue; its numbers in the working set show in the two boxes,
// which the group filter reads on OK.
#include <QDialog>

struct tpublic;
class QLabel;
class QLineEdit;
class QPushButton;

class Tf_checkreward : public QDialog {
    Q_OBJECT
public:
    explicit Tf_checkreward(tpublic& pub, QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* me_qs;
    QLabel* l_zh;
    QLineEdit* e_zh;
    QLabel* l_spec;
    QLineEdit* e_spec;
    QPushButton* b_ok;
    QPushButton* b_cancel;

public slots:
    void me_qsChange();
    void b_okClick();
    void b_cancelClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    tpublic& pub_;
};
