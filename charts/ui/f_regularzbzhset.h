#pragma once
// 常用指标组合设置: the list of common indicator combinations, one line each (name, eight
// blanks, codes). The opener copies its list in before showing and back after OK.
#include <QDialog>

#include <string>
#include <vector>

class QListWidget;
class QPushButton;
class Tf_regularzbzh;
class tnotifier;

class Tf_regularzbzhset : public QDialog {
    Q_OBJECT
public:
    explicit Tf_regularzbzhset(tnotifier& notifier, QWidget* parent = nullptr);

    QListWidget* lb_zbzhfx_style;
    QPushButton* b_zbzhfx_add;
    QPushButton* b_zbzhfx_modify;
    QPushButton* b_zbzhfx_delete;
    QPushButton* Button3; // 上移
    QPushButton* Button4; // 下移
    QPushButton* Button1; // 确定
    QPushButton* Button2; // 取消
    Tf_regularzbzh* f_regularzbzh;

    // The lines shown for editing; true, with the edited lines, when confirmed.
    [[nodiscard]] bool editlines(std::vector<std::string>& lines);

    void b_zbzhfx_addClick();
    void b_zbzhfx_modifyClick();
    void b_zbzhfx_deleteClick();
    void move(int dir, const char* missing);

private:
    tnotifier& notifier_;
};
