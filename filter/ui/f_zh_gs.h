#pragma once
// 组号格式: how many groups one output row holds. The caller fills Edit1 and reads it on OK.
#include <QDialog>

class QLineEdit;
class QPushButton;

class Tf_zh_gs : public QDialog {
    Q_OBJECT
public:
    explicit Tf_zh_gs(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};
