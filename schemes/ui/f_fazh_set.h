#pragma once
// 方案组合设置: which of the ten schemes take part in 方案综合, and in which order.
#include <QDialog>

#include <cstdint>
#include <vector>

class QListWidget;
class QPushButton;

class Tf_fazh_set : public QDialog {
    Q_OBJECT
public:
    explicit Tf_fazh_set(QWidget* parent = nullptr);

    QListWidget* lb_using;
    QListWidget* lb_usable;
    QPushButton* b_left;
    QPushButton* b_right;
    QPushButton* b_close;

    void b_leftClick();
    void b_rightClick();
    // The schemes of lb_using in order.
    std::vector<int32_t> selected() const;

protected:
    void showEvent(QShowEvent* event) override;
};
