#include "f_largerset.h"

#include "u_formparts.h"
#include "u_typedbox.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Tf_largerset::Tf_largerset(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_largerset");
    setWindowTitle("设置");
    ComboBox1 = named(new QComboBox(this), "ComboBox1");
    typedbox(ComboBox1);
    for (int i = 1; i <= 500; ++i)
        ComboBox1->addItem(QString::number(i));
    ComboBox1->setCurrentText("60");
    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel("一页最多显示的记录数：", this));
    column->addWidget(ComboBox1);
    column->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}
