#pragma once
// 条件设置: one hit condition of the recommendation optimiser.
#include "u_dztj_yh.h"

#include <QDialog>

struct tpublic;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class tissuerange;
class tupdown;

class Tf_dztj_set : public QDialog {
    Q_OBJECT
public:
    Tf_dztj_set(tpublic& pub, QWidget* parent = nullptr);

    tissuerange* range;
    QLabel* l_hmzc;
    QComboBox* cb_hmzc;
    QLabel* l_lmzc;
    QComboBox* cb_lmzc;
    QComboBox* cb_tj_sign;
    QLineEdit* e_tj_zs;
    tupdown* ud_tj_zs;
    QPushButton* b_add;
    QPushButton* b_delete;

    // The condition the dialog shows (after 确定).
    tdztj_cond condition() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addclick();

    tpublic& pub_;
    int32_t from_ = 0, to_ = 0; // the range last confirmed
};
