#pragma once
// 指标加工: one of 21 processings applied to zbcode, the code handed in and handed back.
#include <QDialog>

#include <string>

class QComboBox;
class QPushButton;

class Tf_zbcook : public QDialog {
    Q_OBJECT
public:
    explicit Tf_zbcook(QWidget* parent = nullptr);

    std::string zbcode;

    QComboBox* cb_style;
    QPushButton* b_ok;
    QPushButton* b_cancel;

    void b_okClick();

protected:
    void showEvent(QShowEvent* event) override;
};
