#pragma once
// 设置: how many records one page of a trend chart shows at most.
#include <QDialog>

class QComboBox;
class QPushButton;

class Tf_largerset : public QDialog {
    Q_OBJECT
public:
    explicit Tf_largerset(QWidget* parent = nullptr);

    QComboBox* ComboBox1; // "1" .. "500", editable, "60" at first
    QPushButton* b_ok;
    QPushButton* b_cancel;
};
