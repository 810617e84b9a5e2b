#include "f_addpredict.h"

#include "u_formparts.h"
#include "u_keyclick.h"
#include "u_public.h"
#include "u_zhselcond.h"

#include <QHBoxLayout>

#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

Tf_addpredict::Tf_addpredict(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_addpredict");
    setWindowTitle("添加预测区数据");
    e_zh = named(new QLineEdit(this), "e_zh");
    e_zh->setInputMask("99-99-99-99-99-99;_");
    l_addpredict = named(new QListWidget(this), "l_addpredict");
    b_ok = named(new QPushButton("确定", this), "b_ok");
    Button1 = named(new QPushButton("取消", this), "Button1");
    Button2 = named(new QPushButton("暂存", this), "Button2");
    Button3 = named(new QPushButton("清除", this), "Button3");
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("预测号", this));
    top->addWidget(e_zh, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Button2, Button3})
        buttons->addWidget(b);
    buttons->addStretch();
    for (QPushButton* b : {b_ok, Button1})
        buttons->addWidget(b);
    auto* col = new QVBoxLayout(this);
    col->addLayout(top);
    col->addWidget(l_addpredict, 1);
    col->addLayout(buttons);
    resize(360, 260);

    connect(b_ok, &QPushButton::clicked, this, &Tf_addpredict::b_okClick);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, [this] { l_addpredict->addItem(e_zh->text()); });
    connect(Button3, &QPushButton::clicked, l_addpredict, &QListWidget::clear);
    onchoose(l_addpredict, [this] { e_zh->setText(l_addpredict->currentItem()->text()); });
}

void Tf_addpredict::prepare()
{
    QString mask;
    for (int32_t i = 0; i < pub_.zcount + pub_.fcount; ++i)
        mask += i == 0 ? "99" : i == pub_.zcount ? ":99" : "-99";
    e_zh->setInputMask(mask + ";_");
    e_zh->clear();
}

void Tf_addpredict::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    e_zh->setFocus();
}

void Tf_addpredict::b_okClick()
{
    std::string error;
    // The mask's blanks are no digits: an unfilled field is an empty piece.
    std::string text = e_zh->text().toStdString();
    std::replace(text.begin(), text.end(), '_', ' ');
    if (!predictnumbers(text, numbers, error)) {
        pub_.notifier->showmessage(error);
        return;
    }
    accept();
}
