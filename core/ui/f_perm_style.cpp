#include "f_perm_style.h"

#include "u_formparts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

Tf_perm_style::Tf_perm_style(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_perm_style");
    setWindowTitle("开奖号码排列顺序设置");

    GroupBox1 = new QGroupBox("排列方式", this);
    GroupBox1->setObjectName("GroupBox1");
    rb_dx = new QRadioButton("单选排列方式，即按开奖号码实际顺序排列", GroupBox1);
    rb_dx->setObjectName("rb_dx");
    rb_zx = new QRadioButton("组选排列方式，即按从小到大方式排列", GroupBox1);
    rb_zx->setObjectName("rb_zx");
    auto* group = new QVBoxLayout(GroupBox1);
    group->addWidget(rb_dx);
    group->addWidget(rb_zx);

    QHBoxLayout* buttons = okcancelrow(this, b_ok, b_cancel);

    auto* all = new QVBoxLayout(this);
    all->addWidget(GroupBox1);
    all->addLayout(buttons);

    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}
