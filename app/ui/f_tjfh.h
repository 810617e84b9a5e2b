#pragma once
// 条件复合: the alarms being combined, their relation and the new alarm's name.
#include <QDialog>

#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class Tf_tjfh : public QDialog {
    Q_OBJECT
public:
    explicit Tf_tjfh(QWidget* parent = nullptr);

    QListWidget* lb_alarm_set;
    QRadioButton* rb_and;
    QRadioButton* rb_or;
    QRadioButton* rb_xor;
    QLineEdit* e_caption;
    QPushButton* b_ok;
    QPushButton* b_cancel;
    // When set, 确定 closes the dialog only once check passes the name (and tells why not).
    std::function<bool(const QString&)> check;

    // 0 与, 1 或, 2 异或.
    int relation() const;
};
