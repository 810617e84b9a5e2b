#pragma once
// 批量过滤: the list of condition files that the number-group page filters with one after
// the other. The list lasts as long as the program.
#include <QDialog>

#include <string>
#include <vector>

struct tpublic;
class QListWidget;
class QPushButton;

class Tf_groupfilter : public QDialog {
    Q_OBJECT
public:
    explicit Tf_groupfilter(tpublic& pub, QWidget* parent = nullptr);

    // The full paths, in the order added.
    std::vector<std::string> files() const;

    QListWidget* lb_cond;
    QPushButton* b_add;
    QPushButton* Button1; // 删除条件
    QPushButton* Button4; // 清除
    QPushButton* Button2; // 开始过滤
    QPushButton* b_cancel; // 返回

public slots:
    void b_addClick();
    void Button1Click();

private:
    tpublic& pub_;
};
