#pragma once
// 滤除操作: compounds of adjacent numbers to remove, one a line.
#include <QDialog>

#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

class Tf_lcfslh : public QDialog {
    Q_OBJECT
public:
    explicit Tf_lcfslh(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QPushButton* b_ok;
    QPushButton* b_cancel;
    QPushButton* b_clear;

    std::vector<std::string> lines() const;
};
