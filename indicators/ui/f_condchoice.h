#pragma once
// 选择: which rows a report shows (all, only the right ones, only the wrong ones); the
// choice stays as the user left it.
#include <QDialog>

class QPushButton;
class QRadioButton;

class Tf_condchoice : public QDialog {
    Q_OBJECT
public:
    explicit Tf_condchoice(QWidget* parent = nullptr);

    // 1 全部显示, 2 只显示对, 3 只显示错.
    int choice() const;

    QRadioButton* rb_1;
    QRadioButton* rb_2;
    QRadioButton* rb_3;
    QPushButton* b_ok;

protected:
    void showEvent(QShowEvent* event) override;
};
