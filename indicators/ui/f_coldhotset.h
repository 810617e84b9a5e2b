#pragma once
// 冷热号设置: the window and the two thresholds of a cold/warm/hot classification; the
// caller fills and reads the three edits.
#include <QDialog>

class QLineEdit;
class QPushButton;

class Tf_coldhotset : public QDialog {
    Q_OBJECT
public:
    explicit Tf_coldhotset(QWidget* parent = nullptr);

    QLineEdit* e_qsfield;
    QLineEdit* e_cold;
    QLineEdit* e_hot;
    QPushButton* b_ok;
    QPushButton* b_cancel;

protected:
    void showEvent(QShowEvent* event) override;
};
