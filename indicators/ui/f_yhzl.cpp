#include "f_yhzl.h"

#include "u_dialogparts.h"
#include "u_formparts.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

Tf_yhzl::Tf_yhzl(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_yhzl");
    setWindowTitle("优化整理");
    e_uplimit = named(new QSpinBox(this), "e_uplimit");
    e_uplimit->setRange(0, 100);
    e_uplimit->setValue(30);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("指标值的出现频率与平均频率的差值要求<=", this));
    layout->addWidget(e_uplimit);
    layout->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_yhzl::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreonscreen(this);
}
