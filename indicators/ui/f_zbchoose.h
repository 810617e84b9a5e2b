#pragma once
// 指标选择: one indicator out of the system and user groups, or a code typed by hand.
#include "u_zbchoose.h"

#include <QDialog>

#include <functional>
#include <string>

struct tpublic;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class Tf_fzsr;

class Tf_zbchoose : public QDialog {
    Q_OBJECT
public:
    explicit Tf_zbchoose(tpublic& pub, QWidget* parent = nullptr);

    // Set by the caller before every showing.
    tzbshowmode showmode = tzbshowmode::all;
    // Whether the chosen name fits where it goes; false keeps the dialog open. Set by a caller
    // for its showing only.
    std::function<bool(const std::string&)> check;

    QLineEdit* e_zbcode;
    QLineEdit* e_zbname;
    QPushButton* b_fzsr; // 辅助输入: shown once the formula assistant is given
    QTreeWidget* tv_zbzs;
    QPushButton* b_ok;
    QPushButton* b_cancel;

    // The formula assistant behind 辅助输入.
    void setfzsr(Tf_fzsr* fzsr);

public slots:
    void b_okClick();
    void b_fzsrClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildtree();

    tpublic& pub_;
    Tf_fzsr* fzsr_ = nullptr;
};
