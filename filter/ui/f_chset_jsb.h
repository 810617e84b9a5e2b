#pragma once
// 出号设置(记事版): the 出号设置 rows as lines of text to edit, swap, retag, save and load;
// 写回 replaces the page's whole 出号设置 table. Not modal: it stays on top until 写回 or 取消.
#include <QDialog>

#include <functional>
#include <string>
#include <vector>

struct tpublic;
class QPlainTextEdit;
class QPushButton;
class Tf_text;

class Tf_chset_jsb : public QDialog {
    Q_OBJECT
public:
    explicit Tf_chset_jsb(tpublic& pub, QWidget* parent = nullptr);

    // Called after 写回 replaced the table: the page redraws its list.
    std::function<void()> written;
    // The page's current folder, where the file dialogs start; the program folder when null.
    std::string* folder = nullptr;

    // The memo filled from the table, then shown without waiting.
    void showrows();

    QPlainTextEdit* m_chset;
    QPushButton* b_ok;     // 写回
    QPushButton* b_cancel; // 取消
    QPushButton* Button1;  // 保存记事本
    QPushButton* Button2;  // 载入记事本
    QPushButton* Button3;  // 前后倒置
    QPushButton* Button4;  // 全部不容错
    QPushButton* Button5;  // 全部容错
    QPushButton* Button6;  // 统一出号个数
    Tf_text* f_text;       // the one-line dialog of 统一出号个数

    void b_okClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void tolerance(bool on);
    void Button6Click();

private:
    std::vector<std::string> lines() const;
    void setlines(const std::vector<std::string>& lines);
    std::string pick(const char* title, bool forsave);

    tpublic& pub_;
};
