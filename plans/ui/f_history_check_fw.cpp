#include "f_history_check_fw.h"

#include "u_formparts.h"
#include "u_issuerange.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tf_history_check_fw::Tf_history_check_fw(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_history_check_fw");
    setWindowTitle("历史验证范围（预测期）");
    range = new tissuerange(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("期数范围：从", this));
    row->addWidget(range->cb_from);
    row->addWidget(new QLabel("到", this));
    row->addWidget(range->cb_to);
    row->addWidget(range->l_qs);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_history_check_fw::showEvent(QShowEvent* event)
{
    range->fill(pub_);
    QDialog::showEvent(event);
}
