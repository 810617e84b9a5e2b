#pragma once
// 设置: records per page of the indicator trend chart; the opener reads ComboBox1 after OK.
#include <QDialog>

class QComboBox;
class QPushButton;

class Tf_largerset : public QDialog {
    Q_OBJECT
public:
    explicit Tf_largerset(QWidget* parent = nullptr);

    QComboBox* ComboBox1;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};
