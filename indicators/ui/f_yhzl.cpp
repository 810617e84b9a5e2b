#include "f_yhzl.h"

#include "u_dialogparts.h"
#include "u_formparts.h"
#include "u_updown.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tf_yhzl::Tf_yhzl(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_yhzl");
    setWindowTitle("优化整理");
    // Kept as typed: the command converts it after 确定.
    QWidget* limit = updownedit(this, "e_uplimit", "ud_uplimit", "30", 0, 100, e_uplimit, ud_uplimit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("指标值的出现频率与平均频率的差值要求<=", this));
    layout->addWidget(limit);
    layout->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_yhzl::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreonscreen(this);
}
