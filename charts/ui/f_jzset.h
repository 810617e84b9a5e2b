#pragma once
// 矩阵设置: a matrix of up to 10 x 10 boxes, each empty ("空") or a value 0..99, with a
// name. The opener fills it before showing and reads it back after 确定.
#include "u_moredb.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QStringListModel;
class QWidget;

class Tf_jzset : public QDialog {
    Q_OBJECT
public:
    explicit Tf_jzset(QWidget* parent = nullptr);

    // Box (c, r) is boxes[c * 10 + r].
    void setboxes(const tjzboxes& ed);
    tjzboxes boxes() const;
    int32_t columns() const;
    int32_t rows() const;

    void layoutboxes();
    void b_resetClick();

    std::array<QComboBox*, jz_maxside * jz_maxside> jzboxes{};
    QWidget* Panel;
    QGroupBox* gb_jzset;
    QComboBox* cb_jz_c;
    QComboBox* cb_jz_r;
    QLineEdit* e_qm;
    QPushButton* b_reset;
    QPushButton* b_ok;
    QPushButton* b_cancel;
    // When set, 确定 closes the dialog only once check passes the name (and tells why not).
    std::function<bool(const std::string& name)> check;
    // Set by an opener for its own openings: 确定 closes only once it passes the boxes too.
    std::function<bool(const tjzboxes& ed)> checkboxes;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QStringListModel* values_;
};
