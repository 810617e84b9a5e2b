#include "f_xgzh.h"

#include "u_formparts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString numbersmask(int count, int width)
{
    QStringList fields;
    for (int i = 0; i < count; ++i)
        fields << QString(width, '0');
    return fields.join('-') + ";_";
}

Tf_xgzh::Tf_xgzh(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_xgzh");
    setWindowTitle("修改组号");
    l_qs = named(new QLabel("期数", this), "l_qs");
    e_qs = named(new QLineEdit(this), "e_qs");
    e_qs->setInputMask("0000000;_");
    l_zh = named(new QLabel("开奖号", this), "l_zh");
    e_zh = named(new QLineEdit(this), "e_zh");
    l_spec = named(new QLabel("蓝号", this), "l_spec");
    e_spec = named(new QLineEdit(this), "e_spec");
    QHBoxLayout* buttons = okcancelrow(this, b_ok, b_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(labelledrows({{l_qs, e_qs}, {l_zh, e_zh}, {l_spec, e_spec}}));
    layout->addLayout(buttons);

    connect(b_ok, &QPushButton::clicked, this, &Tf_xgzh::b_okClick);
    connect(b_cancel, &QPushButton::clicked, this, &Tf_xgzh::b_cancelClick);
}

void Tf_xgzh::setnumbers(int zcount, int fcount, const QString& zhlabel, const QString& speclabel)
{
    e_zh->setInputMask(zcount > 0 ? numbersmask(zcount) : QString());
    e_spec->setInputMask(fcount > 0 ? numbersmask(fcount) : QString());
    l_zh->setText(zhlabel);
    l_spec->setText(speclabel);
}

void Tf_xgzh::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!e_qs->isHidden())
        e_qs->setFocus();
    else if (!e_zh->isHidden())
        e_zh->setFocus();
    else
        e_spec->setFocus();
}

void Tf_xgzh::b_okClick()
{
    accept();
}

void Tf_xgzh::b_cancelClick()
{
    reject();
}
