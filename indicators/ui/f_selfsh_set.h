#pragma once
// 取值范围: a range of indicator values in two editable lists of 0..999. 确定 closes with OK
// whatever the texts: each caller reads them as whole numbers by its own rules.
#include <QDialog>

class QComboBox;
class QPushButton;

class Tf_selfsh_set : public QDialog {
    Q_OBJECT
public:
    explicit Tf_selfsh_set(QWidget* parent = nullptr);

    QComboBox* cb_qzfrom;
    QComboBox* cb_qzto;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};
