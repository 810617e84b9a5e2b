#include "f_regularzbzhset.h"

#include "f_regularzbzh.h"
#include "u_chartsets.h"
#include "u_formparts.h"
#include "u_keyclick.h"
#include "u_namecheck.h"
#include "u_notifier.h"
#include "u_text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

Tf_regularzbzhset::Tf_regularzbzhset(tnotifier& notifier, QWidget* parent) : QDialog(parent), notifier_(notifier)
{
    setObjectName("f_regularzbzhset");
    setWindowTitle("常用指标组合设置");
    lb_zbzhfx_style = named(new QListWidget(this), "lb_zbzhfx_style");
    nochoiceonfocus(lb_zbzhfx_style); // its commands act on a chosen line only
    const auto button = [this](const char* name, const char* caption) {
        return named(new QPushButton(QString::fromUtf8(caption), this), name);
    };
    b_zbzhfx_add = button("b_zbzhfx_add", "添加");
    b_zbzhfx_modify = button("b_zbzhfx_modify", "修改");
    b_zbzhfx_delete = button("b_zbzhfx_delete", "删除");
    Button3 = button("Button3", "上移");
    Button4 = button("Button4", "下移");
    Button1 = button("Button1", "确定");
    Button2 = button("Button2", "取消");
    f_regularzbzh = new Tf_regularzbzh(this);
    // The list file keeps name and codes on one line, the name ending at the first blank.
    f_regularzbzh->check = [this](const std::string& name) {
        return namefits(notifier_, trim(name), tnamefile::namedline, "指标组合命名");
    };

    auto* row = new QHBoxLayout(this);
    row->addWidget(lb_zbzhfx_style, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {b_zbzhfx_add, b_zbzhfx_modify, b_zbzhfx_delete, Button3, Button4})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    row->addLayout(buttons);
    resize(onscreensize({520, 360}));

    connect(b_zbzhfx_add, &QPushButton::clicked, this, [this] { b_zbzhfx_addClick(); });
    connect(b_zbzhfx_modify, &QPushButton::clicked, this, [this] { b_zbzhfx_modifyClick(); });
    connect(b_zbzhfx_delete, &QPushButton::clicked, this, [this] { b_zbzhfx_deleteClick(); });
    connect(Button3, &QPushButton::clicked, this, [this] { move(-1, "请先选择要上移的指标组合"); });
    connect(Button4, &QPushButton::clicked, this, [this] { move(1, "请先选择要下移的指标组合"); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void Tf_regularzbzhset::b_zbzhfx_addClick()
{
    f_regularzbzh->setWindowTitle("添加常用指标组合");
    f_regularzbzh->Edit1->clear();
    f_regularzbzh->Edit2->clear();
    if (f_regularzbzh->exec() == QDialog::Accepted)
        lb_zbzhfx_style->addItem(q(regularline(f_regularzbzh->Edit1->text().toStdString(),
                                               f_regularzbzh->Edit2->text().toStdString())));
}

void Tf_regularzbzhset::b_zbzhfx_modifyClick()
{
    QListWidgetItem* item = lb_zbzhfx_style->currentItem();
    if (!item || !item->isSelected()) {
        notifier_.showmessage("请先选择你要修改的指标组合");
        return;
    }
    std::string name, codes;
    splitregularline(item->text().toStdString(), name, codes);
    f_regularzbzh->Edit1->setText(q(name));
    f_regularzbzh->Edit2->setText(q(codes));
    f_regularzbzh->setWindowTitle("修改常用指标组合");
    if (f_regularzbzh->exec() == QDialog::Accepted)
        item->setText(q(regularline(f_regularzbzh->Edit1->text().toStdString(),
                                    f_regularzbzh->Edit2->text().toStdString())));
}

void Tf_regularzbzhset::b_zbzhfx_deleteClick()
{
    QListWidgetItem* item = lb_zbzhfx_style->currentItem();
    if (!item || !item->isSelected()) {
        notifier_.showmessage("请先选择你要删除的指标组合");
        return;
    }
    removeline(lb_zbzhfx_style, lb_zbzhfx_style->row(item));
}

void Tf_regularzbzhset::move(int dir, const char* missing)
{
    QListWidgetItem* item = lb_zbzhfx_style->currentItem();
    if (!item || !item->isSelected()) {
        notifier_.showmessage(missing);
        return;
    }
    const int row = lb_zbzhfx_style->row(item);
    const int other = row + dir;
    if (other < 0 || other >= lb_zbzhfx_style->count())
        return;
    lb_zbzhfx_style->insertItem(other, lb_zbzhfx_style->takeItem(row));
    lb_zbzhfx_style->setCurrentRow(other);
}

bool Tf_regularzbzhset::editlines(std::vector<std::string>& lines)
{
    lb_zbzhfx_style->clear();
    for (const std::string& l : lines)
        lb_zbzhfx_style->addItem(q(l));
    if (exec() != QDialog::Accepted)
        return false;
    lines.clear();
    for (int i = 0; i < lb_zbzhfx_style->count(); ++i)
        lines.push_back(lb_zbzhfx_style->item(i)->text().toStdString());
    return true;
}
