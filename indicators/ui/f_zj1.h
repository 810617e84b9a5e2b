#pragma once
// 组件: the components of the characteristics table in use and those that can be used.
// Closing it, however, rebuilds the program's component list from the list in use.
#include <QDialog>

struct tpublic;
class QListWidget;
class QPushButton;

class Tf_zj1 : public QDialog {
    Q_OBJECT
public:
    explicit Tf_zj1(tpublic& pub, QWidget* parent = nullptr);

    QListWidget* lb_using;
    QListWidget* lb_usable;
    QPushButton* b_left;
    QPushButton* b_right;
    QPushButton* b_close;

    void b_leftClick();
    void b_rightClick();
    // Every way of closing comes here: the list rebuilt, the result OK.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    tpublic& pub_;
};
