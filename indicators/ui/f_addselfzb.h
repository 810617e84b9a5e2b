#pragma once
// 添加自定义指标 / 修改自定义指标: a user indicator's formula (Edit1) and name (Edit2). 确定
// closes only on a formula that passes the pre-check; it comes back without blanks.
#include <QDialog>

struct tpublic;
class QLineEdit;
class QPushButton;
class Tf_fzsr;

class Tf_addselfzb : public QDialog {
    Q_OBJECT
public:
    Tf_addselfzb(tpublic& pub, Tf_fzsr& fzsr, QWidget* parent = nullptr);

    QLineEdit* Edit1; // 自定义指标公式
    QLineEdit* Edit2; // 自定义指标命名
    QPushButton* b_fzsr;
    QPushButton* b_ok;
    QPushButton* b_cancel;

public slots:
    void b_okClick();
    void b_fzsrClick();

private:
    tpublic& pub_;
    Tf_fzsr& fzsr_;
};
