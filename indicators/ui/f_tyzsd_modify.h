#pragma once
// 田野走势图修改: the ten rows of one field chart, row 10 at the top.
#include "u_zbpxzfb.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

class Tf_tyzsd_modify : public QDialog {
    Q_OBJECT
public:
    explicit Tf_tyzsd_modify(QWidget* parent = nullptr);

    // e_tyd_1 .. e_tyd_10 at [0..9].
    std::array<QLineEdit*, ty_maxrows> e_tyd{};
    QPushButton* b_ok;
    QPushButton* b_cancel;

protected:
    void showEvent(QShowEvent* event) override;
};
