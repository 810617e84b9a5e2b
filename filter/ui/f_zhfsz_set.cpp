#include "f_zhfsz_set.h"

#include "u_formparts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QComboBox* timescombo(QWidget* parent, const char* name)
{
    auto* c = named(new QComboBox(parent), name);
    for (int i = 1; i <= 20; ++i)
        c->addItem(QString::number(i));
    c->setCurrentText("2");
    return c;
}

} // namespace

Tf_zhfsz_set::Tf_zhfsz_set(QWidget* parent) : QDialog(parent)
{
    setObjectName("f_zhfsz_set");
    setWindowTitle("转换法杀值标准设置");
    auto* box = new QGroupBox("值特性", this);
    cb_repeat = named(new QCheckBox("重复次数>=", box), "cb_repeat");
    cb_repeat->setChecked(true);
    combo_repeat_cs = timescombo(box, "combo_repeat_cs");
    cb_dj = named(new QCheckBox("等距递增或递减次数>=", box), "cb_dj");
    cb_dj->setChecked(true);
    combo_dj_cs = timescombo(box, "combo_dj_cs");
    cb_dj1 = named(new QCheckBox("仅限等距为1的情况", box), "cb_dj1");
    cb_dj1->setEnabled(false);
    auto* grid = new QGridLayout(box);
    grid->addWidget(cb_repeat, 0, 0);
    grid->addWidget(combo_repeat_cs, 0, 1);
    grid->addWidget(cb_dj, 1, 0);
    grid->addWidget(combo_dj_cs, 1, 1);
    grid->addWidget(cb_dj1, 2, 0, 1, 2);
    Button1 = named(new QPushButton("确定", this), "Button1");
    Button2 = named(new QPushButton("取消", this), "Button2");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* col = new QVBoxLayout(this);
    col->addWidget(box);
    col->addLayout(buttons);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}
