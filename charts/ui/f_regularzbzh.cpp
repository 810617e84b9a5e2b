#include "f_regularzbzh.h"

#include "u_formparts.h"
#include "u_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tf_regularzbzh::Tf_regularzbzh(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_regularzbzh");
    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit2 = named(new QLineEdit(this), "Edit2");
    b_fzsr = named(new QPushButton("辅助输入", this), "b_fzsr");
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel("指标组合命名：", this));
    column->addWidget(Edit1);
    column->addWidget(new QLabel("指标组合代码设置(多个指标间请以一个或多个空格隔开)：", this));
    column->addWidget(Edit2);
    column->addWidget(b_fzsr);
    column->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(b_fzsr, &QPushButton::clicked, this, [this] { b_fzsrClick(); });
    connect(b_ok, &QPushButton::clicked, this, [this] {
        if (!check || check(Edit1->text().toStdString()))
            accept();
    });
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_regularzbzh::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Edit1->setFocus();
}

void Tf_regularzbzh::b_fzsrClick()
{
    std::string text;
    if (fzsr && fzsr(text))
        Edit2->setText(q(trim(text)));
}
