#include "f_text.h"

#include "u_formparts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tf_text::Tf_text(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_text");
    l_text = named(new QLabel("文本内容", this), "l_text");
    e_text = named(new QLineEdit(this), "e_text");
    e_text->setMinimumWidth(320);
    auto* column = new QVBoxLayout(this);
    column->addWidget(l_text);
    column->addWidget(e_text);
    column->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_text::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    e_text->setFocus();
}
