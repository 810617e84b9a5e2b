#pragma once
// 指标收集: edits the common-indicator list of the shape-kill tab. 确定 hands the list to the
// page, which writes it and only then removes the scheme files of entries no longer listed, so
// 取消 or a list that cannot be written loses nothing.
#include <QDialog>

#include <string>
#include <vector>

struct tpublic;
class QListWidget;
class QPushButton;
class Tf_zbchoose;

class Tf_zbcollect : public QDialog {
    Q_OBJECT
public:
    // zbchoose: the indicator chooser that 添加 shows.
    Tf_zbcollect(tpublic& pub, Tf_zbchoose* zbchoose, QWidget* parent = nullptr);

    // Fills the list.
    void setentries(const std::vector<std::string>& entries);
    std::vector<std::string> entries() const;

    QListWidget* lb_zb;
    QPushButton* Button1; // 添加
    QPushButton* Button2; // 删除
    QPushButton* Button3; // 上移
    QPushButton* Button4; // 下移
    QPushButton* Button7; // 清除
    QPushButton* Button5; // 确定
    QPushButton* Button6; // 取消

private:
    void add();
    void remove();
    void move(int by);
    void confirm();

    tpublic& pub_;
    Tf_zbchoose* zbchoose_;
};
