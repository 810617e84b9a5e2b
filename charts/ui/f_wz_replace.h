#pragma once
// 替换文字编辑: the library of value-to-text rules in save/wz_replace.txt; the opener sets
// filename and the rule in hand (Edit1) and takes Edit1 after OK.
#include <QDialog>

#include <string>

class QLineEdit;
class QListWidget;
class QPushButton;
class tnotifier;

class Tf_wz_replace : public QDialog {
    Q_OBJECT
public:
    explicit Tf_wz_replace(tnotifier& notifier, QWidget* parent = nullptr);

    std::string filename;

    QListWidget* ListBox1;
    QLineEdit* Edit1;
    QPushButton* Button1; // 添加
    QPushButton* Button2; // 删除
    QPushButton* Button3; // 清空
    QPushButton* Button4; // 确定
    QPushButton* Button5; // 取消

    void Button4Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    tnotifier& notifier_;
    bool unreadable_ = false; // the file is there but was not read: OK must not replace it
};
