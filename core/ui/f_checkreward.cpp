#include "f_checkreward.h"

#include "u_drawentry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(name);
    return w;
}

} // namespace

Tf_checkreward::Tf_checkreward(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_checkreward");
    setWindowTitle("对奖");
    Label1 = named(new QLabel("对奖期数", this), "Label1");
    me_qs = named(new QLineEdit(this), "me_qs");
    me_qs->setInputMask("0000000;_");
    l_zh = named(new QLabel("红号:", this), "l_zh");
    e_zh = named(new QLineEdit(this), "e_zh");
    l_spec = named(new QLabel("蓝号:", this), "l_spec");
    e_spec = named(new QLineEdit(this), "e_spec");
    b_ok = named(new QPushButton("确定", this), "b_ok");
    b_cancel = named(new QPushButton("取消", this), "b_cancel");
    b_ok->setDefault(true);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(me_qs, 0, 1);
    grid->addWidget(l_zh, 1, 0);
    grid->addWidget(e_zh, 1, 1);
    grid->addWidget(l_spec, 2, 0);
    grid->addWidget(e_spec, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(b_ok);
    buttons->addWidget(b_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(me_qs, &QLineEdit::textChanged, this, &Tf_checkreward::me_qsChange);
    connect(b_ok, &QPushButton::clicked, this, &Tf_checkreward::b_okClick);
    connect(b_cancel, &QPushButton::clicked, this, &Tf_checkreward::b_cancelClick);
}

void Tf_checkreward::showEvent(QShowEvent* event)
{
    me_qs->clear();
    e_zh->clear();
    e_spec->clear();
    QDialog::showEvent(event);
    me_qs->setFocus();
}

void Tf_checkreward::me_qsChange()
{
    std::string zh, spec;
    if (!checkrewardlookup(pub_, me_qs->text().toStdString(), zh, spec))
        return;
    e_zh->setText(QString::fromStdString(zh));
    e_spec->setText(QString::fromStdString(spec));
}

void Tf_checkreward::b_okClick()
{
    accept();
}

void Tf_checkreward::b_cancelClick()
{
    reject();
}
