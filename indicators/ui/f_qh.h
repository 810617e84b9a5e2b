#pragma once
// 选择期号: one issue of the working draws, the latest preselected on every showing.
#include <QDialog>

struct tpublic;
class QComboBox;
class QPushButton;
class tissuemodel;

class Tf_qh : public QDialog {
    Q_OBJECT
public:
    explicit Tf_qh(tpublic& pub, QWidget* parent = nullptr);

    QComboBox* cb_qh;
    QPushButton* b_ok;

protected:
    void showEvent(QShowEvent* event) override;

private:
    tpublic& pub_;
    tissuemodel* issues_;
};
