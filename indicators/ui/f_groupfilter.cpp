#include "f_groupfilter.h"

#include "u_dialogparts.h"
#include "u_formparts.h"
#include "u_keyclick.h"
#include "u_public.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

Tf_groupfilter::Tf_groupfilter(tpublic& pub, QWidget* parent) : QDialog(parent), pub_(pub)
{
    setObjectName("f_groupfilter");
    setWindowTitle("批量过滤");
    lb_cond = named(new QListWidget(this), "lb_cond");
    lb_cond->setMinimumSize(420, 240);
    b_add = named(new QPushButton("添加条件", this), "b_add");
    Button1 = named(new QPushButton("删除条件", this), "Button1");
    Button4 = named(new QPushButton("清除", this), "Button4");
    Button2 = named(new QPushButton("开始过滤", this), "Button2");
    b_cancel = named(new QPushButton("返回", this), "b_cancel");
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lb_cond, 1);
    layout->addLayout(buttoncolumn({b_add, Button1, Button4, Button2, b_cancel}));

    connect(b_add, &QPushButton::clicked, this, &Tf_groupfilter::b_addClick);
    connect(Button1, &QPushButton::clicked, this, &Tf_groupfilter::Button1Click);
    connect(Button4, &QPushButton::clicked, lb_cond, &QListWidget::clear);
    connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
    connect(b_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::vector<std::string> Tf_groupfilter::files() const
{
    std::vector<std::string> paths;
    for (int r = 0; r < lb_cond->count(); ++r)
        paths.push_back(lb_cond->item(r)->text().toStdString());
    return paths;
}

void Tf_groupfilter::b_addClick()
{
    const std::string file = pub_.notifier->pickfilein(" 加入过滤条件文件", "过滤条件文件(*.zh)", pub_.path("save/"), false);
    if (!file.empty())
        lb_cond->addItem(q(file));
}

void Tf_groupfilter::Button1Click()
{
    if (const int row = chosenrow(lb_cond); row >= 0)
        removeline(lb_cond, row);
}
