#include "f_tjfh.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Tf_tjfh::Tf_tjfh(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_tjfh");
    setWindowTitle("条件复合");
    auto* column = new QVBoxLayout(this);
    lb_alarm_set = new QListWidget(this);
    lb_alarm_set->setObjectName("lb_alarm_set");
    column->addWidget(lb_alarm_set);
    auto* radios = new QHBoxLayout;
    rb_and = new QRadioButton("与关系", this);
    rb_or = new QRadioButton("或关系", this);
    rb_xor = new QRadioButton("异或关系", this);
    rb_and->setObjectName("rb_and");
    rb_or->setObjectName("rb_or");
    rb_xor->setObjectName("rb_xor");
    rb_and->setChecked(true);
    for (QRadioButton* r : {rb_and, rb_or, rb_xor})
        radios->addWidget(r);
    column->addLayout(radios);
    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel("复合后条件名称", this));
    e_caption = new QLineEdit(this);
    e_caption->setObjectName("e_caption");
    name->addWidget(e_caption);
    column->addLayout(name);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    b_ok = new QPushButton("确定", this);
    b_cancel = new QPushButton("取消", this);
    b_ok->setObjectName("b_ok");
    b_cancel->setObjectName("b_cancel");
    buttons->addWidget(b_ok);
    buttons->addWidget(b_cancel);
    column->addLayout(buttons);
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(360, 280);
}

int Tf_tjfh::relation() const
{
    return rb_and->isChecked() ? 0 : rb_or->isChecked() ? 1 : 2;
}
