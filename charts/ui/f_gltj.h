#pragma once
// 关联统计: which numbers come, and how often, in the draws after those holding a number
// group. The opener sets the group, then shows it; the range and look-ahead are its own.
#include "u_moredb.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class tissuemodel;

class Tf_gltj : public QDialog {
    Q_OBJECT
public:
    explicit Tf_gltj(tpublic& pub, QWidget* parent = nullptr);

    // group, unordered and issuetail as the opener hands them over.
    tgltjinput input;

    void compute();

    QComboBox* cb_qsfrom;
    QComboBox* cb_qsto;
    QComboBox* cb_next;
    QComboBox* cb_from;
    QCheckBox* cb_sort;
    QPlainTextEdit* Memo1;
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    tpublic& pub_;
    tissuemodel* issues_; // the issues of both range boxes
    bool filling_ = false;
};
