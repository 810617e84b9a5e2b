#pragma once
// 修改组号: issue, main numbers and special numbers in three masked boxes. Callers set
// the masks, fill the boxes, choose which boxes show and the caption, and read the boxes
// back on OK.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Input mask of count numbers of width digits separated by "-" ("00-00-00;_"); count >= 1.
QString numbersmask(int count, int width = 2);

class Tf_xgzh : public QDialog {
    Q_OBJECT
public:
    explicit Tf_xgzh(QWidget* parent = nullptr);

    QLabel* l_qs;
    QLineEdit* e_qs;
    QLabel* l_zh;
    QLineEdit* e_zh;
    QLabel* l_spec;
    QLineEdit* e_spec;
    QPushButton* b_ok;
    QPushButton* b_cancel;

    // Masks of e_zh and e_spec for zcount and fcount numbers (e_spec unmasked when 0),
    // and the labels of the two number boxes.
    void setnumbers(int zcount, int fcount, const QString& zhlabel, const QString& speclabel);

public slots:
    void b_okClick();
    void b_cancelClick();

protected:
    void showEvent(QShowEvent* event) override;
};
