#pragma once
// 优化整理: the evenness limit, in percentage points, that a condition's indicator values
// must keep.
#include <QDialog>

class QPushButton;
class QLineEdit;
class tupdown;

class Tf_yhzl : public QDialog {
    Q_OBJECT
public:
    explicit Tf_yhzl(QWidget* parent = nullptr);

    QLineEdit* e_uplimit;
    tupdown* ud_uplimit;
    QPushButton* b_ok;
    QPushButton* b_cancel;

protected:
    void showEvent(QShowEvent* event) override;
};
