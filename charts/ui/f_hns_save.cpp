#include "f_hns_save.h"

#include "u_formparts.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr const char* ordinals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
}

Tf_hns_save::Tf_hns_save(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_hns_save");
    setWindowTitle("保存");
    rb_1 = named(new QRadioButton("存储为内置行列式", this), "rb_1");
    rb_2 = named(new QRadioButton("另存为", this), "rb_2");
    rb_3 = named(new QRadioButton("暂时不保存", this), "rb_3");
    cb_sort = named(new QComboBox(this), "cb_sort");
    for (const char* n : ordinals)
        cb_sort->addItem(QString("内置行列式") + QString::fromUtf8(n));
    auto* column = new QVBoxLayout(this);
    column->addWidget(rb_1);
    column->addWidget(cb_sort);
    column->addWidget(rb_2);
    column->addWidget(rb_3);
    column->addLayout(okcancelrow(this, b_ok, b_cancel));
    connect(b_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_hns_save::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    cb_sort->setCurrentIndex(0);
    rb_1->setChecked(true);
}
