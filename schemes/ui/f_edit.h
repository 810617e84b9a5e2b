#pragma once
// 修改: one line of text. The caller sets the caption, the label and the text, shows it
// modally and reads edit1 after 确定; the dialog checks nothing.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class Tf_edit : public QDialog {
    Q_OBJECT
public:
    explicit Tf_edit(QWidget* parent = nullptr);

    QLabel* label1;
    QLineEdit* edit1;
    QPushButton* b_ok;
    QPushButton* b_cancel;
};
