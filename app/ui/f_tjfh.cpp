#include "f_tjfh.h"

#include "u_formparts.h"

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
    lb_alarm_set = named(new QListWidget(this), "lb_alarm_set");
    column->addWidget(lb_alarm_set);
    auto* radios = new QHBoxLayout;
    rb_and = named(new QRadioButton("与关系", this), "rb_and");
    rb_or = named(new QRadioButton("或关系", this), "rb_or");
    rb_xor = named(new QRadioButton("异或关系", this), "rb_xor");
    rb_and->setChecked(true);
    for (QRadioButton* r : {rb_and, rb_or, rb_xor})
        radios->addWidget(r);
    column->addLayout(radios);
    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel("复合后条件名称", this));
    e_caption = named(new QLineEdit(this), "e_caption");
    name->addWidget(e_caption);
    column->addLayout(name);
    column->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(b_ok, &QPushButton::clicked, this, [this] {
        if (!check || check(e_caption->text()))
            accept();
    });
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(360, 280);
}

int Tf_tjfh::relation() const
{
    return rb_and->isChecked() ? 0 : rb_or->isChecked() ? 1 : 2;
}
