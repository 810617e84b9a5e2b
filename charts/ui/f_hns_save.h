#pragma once
// 保存: where the determinant view of the analysis page stores its current layout — as one
// of ten built-in layouts, under a file name of the user's, or not at all.
#include <QDialog>

class QComboBox;
class QPushButton;
class QRadioButton;

class Tf_hns_save : public QDialog {
    Q_OBJECT
public:
    explicit Tf_hns_save(QWidget* parent = nullptr);

    QRadioButton* rb_1; // 存储为内置行列式
    QRadioButton* rb_2; // 另存为
    QRadioButton* rb_3; // 暂时不保存
    QComboBox* cb_sort;
    QPushButton* b_ok;
    QPushButton* b_cancel;

protected:
    void showEvent(QShowEvent* event) override;
};
