#include "f_selfsh_set.h"

#include "u_dialogparts.h"
#include "u_formparts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tf_selfsh_set::Tf_selfsh_set(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_selfsh_set");
    setWindowTitle("取值范围");
    cb_qzfrom = valuecombo(this, "cb_qzfrom", 999, "0");
    cb_qzto = valuecombo(this, "cb_qzto", 999, "9");
    auto* range = new QHBoxLayout;
    range->addWidget(cb_qzfrom);
    range->addWidget(new QLabel("<=指标取值范围<=", this));
    range->addWidget(cb_qzto);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}
