#include "f_condchoice.h"

#include "u_dialogparts.h"
#include "u_formparts.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Tf_condchoice::Tf_condchoice(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_condchoice");
    setWindowTitle("选择");
    auto* group = new QGroupBox(this);
    rb_1 = named(new QRadioButton("全部显示", group), "rb_1");
    rb_2 = named(new QRadioButton("只显示对", group), "rb_2");
    rb_3 = named(new QRadioButton("只显示错", group), "rb_3");
    rb_1->setChecked(true);
    auto* radios = new QVBoxLayout(group);
    for (QRadioButton* rb : {rb_1, rb_2, rb_3})
        radios->addWidget(rb);
    b_ok = named(new QPushButton("确定", this), "b_ok");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(b_ok);
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
}

int Tf_condchoice::choice() const
{
    return rb_2->isChecked() ? 2 : rb_3->isChecked() ? 3 : 1;
}

void Tf_condchoice::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreonscreen(this);
}
