#include "f_lcfslh.h"

#include "u_dialogparts.h"
#include "u_formparts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tf_lcfslh::Tf_lcfslh(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_lcfslh");
    setWindowTitle("滤除操作");
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* buttons = okcancelrow(this, b_ok, b_cancel);
    b_clear = named(new QPushButton("清空", this), "b_clear");
    buttons->addWidget(b_clear);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("输入要滤除的复式邻号（不同的复式请按回连键换行）", this));
    layout->addWidget(Memo1, 1);
    layout->addLayout(buttons);
    resize(onscreensize(QSize(380, 320)));
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(b_clear, &QPushButton::clicked, Memo1, &QPlainTextEdit::clear);
}

std::vector<std::string> Tf_lcfslh::lines() const
{
    return memolines(Memo1);
}
