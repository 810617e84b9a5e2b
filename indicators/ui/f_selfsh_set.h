#pragma once
// 取值范围: a range of indicator values in two editable lists of 0..999. 确定 takes only a
// sound range (whole numbers, lower bound first) and leaves it in qzfrom and qzto.
#include <QDialog>

#include <cstdint>

class QComboBox;
class QPushButton;
class tnotifier;

class Tf_selfsh_set : public QDialog {
    Q_OBJECT
public:
    explicit Tf_selfsh_set(tnotifier& notifier, QWidget* parent = nullptr);

    QComboBox* cb_qzfrom;
    QComboBox* cb_qzto;
    QPushButton* b_ok;
    QPushButton* b_cancel;

    // The range 确定 took.
    int32_t qzfrom = 0, qzto = 0;

    // 确定: a range that is not sound keeps the dialog open with its message.
    void accept() override;

private:
    tnotifier& notifier_;
};
