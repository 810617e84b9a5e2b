#include "f_qqq.h"

#include "u_formparts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

Tf_qqq::Tf_qqq(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_qqq");
    setWindowTitle("幸运敲敲敲");
    ownescape(this); // its own keys: Enter ends the knocking, Esc cancels it
    auto* text = new QLabel("现在可任意在键盘上按键（即敲键盘），按键任意次后，最后按回车键进行确定，或者按Esc键取消"
                            "操作。系统通过统计你的按键信息得出你的幸运组号结果。",
                            this);
    text->setWordWrap(true);
    text->setMinimumWidth(320);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
}

void Tf_qqq::showEvent(QShowEvent* event)
{
    acc_ = 0;
    QDialog::showEvent(event);
}

void Tf_qqq::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: accept(); return;
    case Qt::Key_Escape: reject(); return;
    default: break;
    }
    for (const QChar c : event->text())
        acc_ = (acc_ + c.unicode()) % 100 + 1;
}
