#pragma once
// 数据变换对应原始值: which draw number each transformed value of an issue stands for.
#include <QDialog>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class tissuemodel;
struct tpublic;

class Tf_dyz : public QDialog {
    Q_OBJECT
public:
    explicit Tf_dyz(tpublic& pub, QWidget* parent = nullptr);

    // The issues of the working set and 未开奖期, the last one selected and shown.
    void fill();

    QComboBox* ComboBox1;
    QPlainTextEdit* Memo1;
    QPushButton* b_return;

private:
    void show(int index);
    tpublic& pub_;
    tissuemodel* issues_; // the issues of ComboBox1, then 未开奖期
};
