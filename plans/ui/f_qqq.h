#pragma once
// 幸运敲敲敲: every key the user knocks moves a number 1..100; Enter takes it, Esc cancels.
#include <QDialog>

#include <cstdint>

class Tf_qqq : public QDialog {
    Q_OBJECT
public:
    explicit Tf_qqq(QWidget* parent = nullptr);
    int32_t lucky() const { return acc_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int32_t acc_ = 0;
};
