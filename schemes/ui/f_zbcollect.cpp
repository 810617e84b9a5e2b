#include "f_zbcollect.h"

#include "f_zbchoose.h"
#include "u_formparts.h"
#include "u_keyclick.h"
#include "u_public.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

Tf_zbcollect::Tf_zbcollect(tpublic& pub, Tf_zbchoose* zbchoose, QWidget* parent)
    : QDialog(parent), pub_(pub), zbchoose_(zbchoose)
{
    setObjectName("f_zbcollect");
    setWindowTitle("指标收集");
    lb_zb = named(new QListWidget(this), "lb_zb");
    lb_zb->setMinimumSize(260, 240);
    nochoiceonfocus(lb_zb); // 删除 and the moves act on a chosen entry only
    auto button = [this](const char* name, const char* caption) {
        return named(new QPushButton(caption, this), name);
    };
    Button1 = button("Button1", "添加");
    Button2 = button("Button2", "删除");
    Button3 = button("Button3", "上移");
    Button4 = button("Button4", "下移");
    Button7 = button("Button7", "清除");
    Button5 = button("Button5", "确定");
    Button6 = button("Button6", "取消");
    Button1->setEnabled(zbchoose_ != nullptr);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {Button1, Button2, Button3, Button4, Button7, Button5, Button6})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* list = new QVBoxLayout;
    list->addWidget(new QLabel("指标列表：", this));
    list->addWidget(lb_zb);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(list, 1);
    layout->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, &Tf_zbcollect::add);
    connect(Button2, &QPushButton::clicked, this, &Tf_zbcollect::remove);
    connect(Button3, &QPushButton::clicked, this, [this] { move(-1); });
    connect(Button4, &QPushButton::clicked, this, [this] { move(1); });
    connect(Button7, &QPushButton::clicked, lb_zb, &QListWidget::clear);
    connect(Button5, &QPushButton::clicked, this, &Tf_zbcollect::confirm);
    connect(Button6, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_zbcollect::setentries(const std::vector<std::string>& entries)
{
    lb_zb->clear();
    for (const std::string& e : entries)
        lb_zb->addItem(q(e));
}

std::vector<std::string> Tf_zbcollect::entries() const
{
    std::vector<std::string> out;
    for (int i = 0; i < lb_zb->count(); ++i)
        out.push_back(lb_zb->item(i)->text().toStdString());
    return out;
}

void Tf_zbcollect::add()
{
    // The chooser starts empty, whatever its previous caller left in it.
    zbchoose_->e_zbcode->clear();
    zbchoose_->e_zbname->clear();
    zbchoose_->showmode = tzbshowmode::all;
    if (zbchoose_->exec() != QDialog::Accepted)
        return;
    lb_zb->addItem(zbchoose_->e_zbname->text() + "    " + zbchoose_->e_zbcode->text());
}

void Tf_zbcollect::remove()
{
    const int row = chosenrow(lb_zb);
    if (row >= 0)
        removeline(lb_zb, row); // nothing stays chosen for a second 删除
}

void Tf_zbcollect::move(int by)
{
    const int row = chosenrow(lb_zb);
    const int to = row + by;
    if (row < 0 || to < 0 || to >= lb_zb->count())
        return;
    QListWidgetItem* item = lb_zb->takeItem(row);
    lb_zb->insertItem(to, item);
    lb_zb->setCurrentRow(to); // the moved entry stays chosen
}

void Tf_zbcollect::confirm()
{
    accept(); // the page writes the list, then removes what no entry keeps
}
