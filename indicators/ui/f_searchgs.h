#pragma once
// 公式搜索: the values of one indicator key over the working draws, listed from the last draw
// back, one draw per tick of Timer1, until the first draw or 停止.
#include "u_searchgs.h"

#include <QDialog>

struct tpublic;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class Tf_zbchoose;

class Tf_searchgs : public QDialog {
    Q_OBJECT
public:
    explicit Tf_searchgs(tpublic& pub, QWidget* parent = nullptr);

    // The indicator chooser behind 选择指标; the button stays hidden without one.
    void setzbchoose(Tf_zbchoose* chooser);

    QLineEdit* e_zb;      // the indicator key
    QPushButton* b_zb;    // 选择指标
    QPushButton* b_start; // 开始
    QPushButton* b_stop;  // 停止
    QPlainTextEdit* m_result;
    QTimer* Timer1;

    void b_zbClick();
    void b_startClick();
    void b_stopClick();
    void Timer1Timer();

private:
    void setrunning(bool on);

    tpublic& pub_;
    tsearchgs search_;
    Tf_zbchoose* zbchoose_ = nullptr;
};
