#pragma once
// 输出组号: the separators between numbers and between the main and the special zone.
// "无" stands for none and "空格" for one blank; any other entry is the separator itself.
#include <QDialog>

class QComboBox;
class QPushButton;

class Tf_printzh : public QDialog {
    Q_OBJECT
public:
    explicit Tf_printzh(QWidget* parent = nullptr);

    QComboBox* cb_redandred;
    QComboBox* cb_redandblue;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};
