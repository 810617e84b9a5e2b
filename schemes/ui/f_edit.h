#pragma once
// 修改: one line of text. The caller sets the caption, the label and the text, shows it
// modally and reads edit1 after 确定. When the caller set check, 确定 closes the dialog only
// once check passes the text (check tells the user why not).
#include <QDialog>

#include <functional>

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
    std::function<bool(const QString&)> check;
};
