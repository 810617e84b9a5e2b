#pragma once
// 指标操作: an indicator's code and name with the user groups; 保存指标 closes as OK for the
// caller to store it in the chosen group, 复制代码 puts the code on the clipboard.
#include <QDialog>

struct tpublic;
class QComboBox;
class QLineEdit;
class QPushButton;

class Tf_zbcode : public QDialog {
    Q_OBJECT
public:
    explicit Tf_zbcode(tpublic& pub, QWidget* parent = nullptr);

    QLineEdit* e_zb_code;
    QLineEdit* e_zb_name;
    QComboBox* cb_fz;
    QPushButton* b_save;
    QPushButton* b_copy;
    QPushButton* b_cancel;

public slots:
    void b_saveClick();
    void b_copyClick();

private:
    tpublic& pub_;
};
