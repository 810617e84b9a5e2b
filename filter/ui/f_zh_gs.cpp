#include "f_zh_gs.h"

#include "u_dialogparts.h"
#include "u_formparts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tf_zh_gs::Tf_zh_gs(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_zh_gs");
    setWindowTitle("组号格式");
    Edit1 = named(new QLineEdit("9", this), "Edit1");
    Edit1->setMaximumWidth(60);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inrow(this, {new QLabel("每排", this), Edit1, new QLabel("注组号", this)}));
    layout->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}
