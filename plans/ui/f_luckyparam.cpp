#include "f_luckyparam.h"

#include "f_hint.h"
#include "u_formparts.h"
#include "u_numberedit.h"
#include "u_public.h"
#include "u_updown.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tf_luckyparam::Tf_luckyparam(tpublic& pub, Tf_hint& hint, QWidget* parent) : QDialog(parent), pub_(pub), hint_(hint)
{
    setObjectName("f_luckyparam");
    setWindowTitle("幸运数字");
    e_lucky = named(new QLineEdit(this), "e_lucky");
    ud_lucky = new tupdown(e_lucky, this);
    ud_lucky->setrange(1, 100);
    b_hint = named(new QPushButton("提示", this), "b_hint");
    limitedit(e_lucky, 100, "幸运数字取值范围是1~100", *pub.notifier);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("幸运数字", this));
    row->addWidget(e_lucky);
    row->addWidget(ud_lucky);
    row->addWidget(b_hint);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(b_ok, &QPushButton::clicked, this, &Tf_luckyparam::okclick);
    connect(b_hint, &QPushButton::clicked, this, [this] {
        hint_.setWindowTitle("提示");
        hint_.m_hint->setPlainText("用幸运数字对当前单注推荐方案进行整合修改，从而得出你想要的幸运组号。取值范围为1~100。");
        hint_.exec();
    });
}

int32_t Tf_luckyparam::ask(int32_t lucky)
{
    e_lucky->setText(QString::number(lucky));
    return exec() == QDialog::Accepted ? value_ : -1;
}

void Tf_luckyparam::okclick()
{
    if (const std::optional<int32_t> v = editnumber(e_lucky, *pub_.notifier)) {
        value_ = *v;
        accept();
    }
}
