#include "f_zbcook.h"

#include "u_chartsets.h"
#include "u_formparts.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tf_zbcook::Tf_zbcook(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_zbcook");
    setWindowTitle("指标加工");
    cb_style = named(new QComboBox(this), "cb_style");
    for (const char* item : zbcook_items)
        cb_style->addItem(QString::fromUtf8(item));
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel("加工方式：", this));
    column->addWidget(cb_style);
    column->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(b_ok, &QPushButton::clicked, this, [this] { b_okClick(); });
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_zbcook::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    cb_style->setCurrentIndex(0);
}

void Tf_zbcook::b_okClick()
{
    zbcode = zbcookcode(cb_style->currentIndex(), zbcode);
    accept();
}
