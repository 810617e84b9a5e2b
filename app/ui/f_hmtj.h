#pragma once
// 频率统计器: a window of its own beside the main window, shown without waiting, that counts
// the numbers in pasted text.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct tpublic;

class Tf_hmtj : public QWidget {
    Q_OBJECT
public:
    // No parent: the window is a top-level window of the desktop.
    explicit Tf_hmtj(tpublic& pub, QWidget* parent = nullptr);

    QLabel* Label1;
    QPlainTextEdit* memo1;
    QPushButton* Button1; // 开始统计
    QLabel* Label2;
    QPlainTextEdit* Memo2;
    QLineEdit* e_qzfrom;
    QLabel* Label3;
    QLineEdit* e_qzto;
    QPushButton* Button2; // 关闭

    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    tpublic& pub_;
};
