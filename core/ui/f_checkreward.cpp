#include "f_checkreward.h"

#include "u_drawentry.h"
#include "u_formparts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
    QHBoxLayout* buttons = okcancelrow(this, b_ok, b_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(labelledrows({{Label1, me_qs}, {l_zh, e_zh}, {l_spec, e_spec}}));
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
