#pragma once
// 转换法杀值标准设置: the criteria of the conversion-method kill values; the caller reads the
// boxes after OK.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

class Tf_zhfsz_set : public QDialog {
    Q_OBJECT
public:
    explicit Tf_zhfsz_set(QWidget* parent = nullptr);

    QCheckBox* cb_repeat;
    QComboBox* combo_repeat_cs;
    QCheckBox* cb_dj;
    QComboBox* combo_dj_cs;
    QCheckBox* cb_dj1;
    QPushButton* Button1; // 确定
    QPushButton* Button2; // 取消
};
