#include "f_edit.h"

#include "u_formparts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tf_edit::Tf_edit(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_edit");
    setWindowTitle("修改");
    label1 = named(new QLabel(this), "label1");
    edit1 = named(new QLineEdit(this), "edit1");
    edit1->setMinimumWidth(260);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addWidget(edit1);
    layout->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(b_ok, &QPushButton::clicked, this, [this] {
        if (!check || check(edit1->text()))
            accept();
    });
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}
